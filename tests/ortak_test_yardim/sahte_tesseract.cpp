// The stand-in is a POSIX shell script; the PNG width is read from its header.
#include "ortak_test_yardim/sahte_tesseract.hpp"

#include <cstdlib>

#include "ortak/dosya.hpp"
#include "ortak/metin.hpp"

namespace kovelti::test {

// The old value is copied before the change, as setenv may invalidate the pointer from getenv. No
// `deger` removes the variable; an empty string sets it to empty.
OrtamDegiskeni::OrtamDegiskeni(const char* ad, const std::optional<std::string>& deger) : ad_(ad) {
    if (const char* e = std::getenv(ad)) eski_ = e;
    if (deger) ::setenv(ad, deger->c_str(), 1);
    else ::unsetenv(ad);
}

OrtamDegiskeni::~OrtamDegiskeni() {
    if (eski_) ::setenv(ad_.c_str(), eski_->c_str(), 1);
    else ::unsetenv(ad_.c_str());
}

namespace {

std::string betik(const std::string& kayit, const std::string& mod, const std::string& hata_metni) {
    std::string s = "#!/bin/sh\n";
    // One write for both lines: parallel workers must not interleave them.
    s += "printf 'ARGS %s\\nENV OMP=%s TESSDATA=%s\\n' \"$*\" \"${OMP_THREAD_LIMIT-unset}\" "
         "\"${TESSDATA_PREFIX-unset}\" >> '" + kayit + "'\n";
    if (mod == "hata") {
        s += "cat >&2 <<'SON'\n" + hata_metni + "\nSON\nexit 1\n";
        return s;
    }
    // Staggered so that parallel workers finish one after another and every
    // progress step stays visible, whatever the number of cores.
    if (mod == "uyu")
        s += "n=1; while ! mkdir '" + kayit + "'.$n 2>/dev/null; do n=$((n + 1)); done\nsleep \"0.$((n * 2))\"\n";
    s += "w=$(od -An -j16 -N4 -tu1 \"$1\" | awk '{print $1*16777216+$2*65536+$3*256+$4}')\n";
    s += "printf 'level\\tpage_num\\tblock_num\\tpar_num\\tline_num\\tword_num\\tleft\\ttop\\twidth\\theight"
         "\\tconf\\ttext\\n'\n";
    s += "printf '1\\t1\\t0\\t0\\t0\\t0\\t0\\t0\\t100\\t100\\t-1\\t\\n'\n";
    s += "printf '5\\t1\\t1\\t1\\t1\\t1\\t0\\t0\\t10\\t10\\t91.5\\tG%s\\n' \"$w\"\n";
    s += "printf '5\\t1\\t1\\t1\\t1\\t2\\t0\\t0\\t10\\t10\\t88\\tP%s\\n' \"$6\"\n";
    return s;
}

}  // namespace

// Member order matters: klasor_ must exist before the paths, and ortam_, destroyed first, restores
// the variable before the folder goes.
SahteTesseract::SahteTesseract(const std::string& mod, const std::string& hata_metni)
    : program_(klasor_ / "tesseract"), kayit_(klasor_ / "kayit.txt"),
      ortam_("INFAZ_TESSERACT", (klasor_ / "tesseract").string()) {
    dosya_yaz(program_, betik(kayit_.string(), mod, hata_metni));
    std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
    // Creating the log empty lets kayitlar() read it before the first run.
    dosya_yaz(kayit_, "");
}

std::vector<std::string> SahteTesseract::kayitlar() const {
    std::vector<std::string> r;
    for (auto& s : bol(dosya_oku(kayit_), '\n'))
        if (!s.empty()) r.push_back(s);
    return r;
}

std::vector<std::string> SahteTesseract::calismalar() const {
    std::vector<std::string> r;
    for (auto& s : kayitlar())
        if (baslar(s, "ARGS ")) r.push_back(s);
    return r;
}

}  // namespace kovelti::test
