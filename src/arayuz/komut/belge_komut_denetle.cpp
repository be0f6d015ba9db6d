// kovelti-belge denetle FILE... [--json]: each file read, parsed and checked as
// when a document is added to the conversation, with no questions asked; one
// block (or JSON object) per file. Exit 0 when every file was checked, 2 when
// one was not a müddetname or could not be read.
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "application/belge/belge_isle.hpp"
#include "application/rapor/rapor_yontemi.hpp"
#include "arayuz/komut/belge_komutlari.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/muddetname/muddetname_json.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"
#include "application/kural/kural_dosya.hpp"

namespace kovelti {

namespace {

constexpr const char* KULLANIM = "Kullanım: kovelti-belge denetle DOSYA... [--json]\n";

// A missing date becomes null, so its key is still present in the object.
Json tarih_json(const std::optional<Tarih>& t) { return t ? Json(iso_yaz(*t)) : Json(nullptr); }

Json sonuc_ozeti_json(const Sonuc& s) {
    return Json{{"kosullu_salivere", iso_yaz(s.kosullu_salivere)},
                {"denetimli_serbestlik", tarih_json(s.denetimli_serbestlik)},
                {"acik_tarihi", tarih_json(s.acik_tarihi)},
                {"hakederek", tarih_json(s.hakederek)},
                {"toplam_ceza_gun", s.toplam_ceza_gun},
                {"ks_gun", s.ks_gun},
                {"ds_yil", s.ds_yil},
                {"acik_yil", s.acik_yil ? Json(*s.acik_yil) : Json(nullptr)}};
}

// The outcome for one file. At most one of the three reasons is set, and `bs` has a value exactly
// when none is. `sonuclar` may still hold entries beside a `ret`, so readers look at the reasons
// or at `bs` first.
struct Denetim {
    std::string dosya;
    std::optional<std::string> okunamadi, ret, eksik;
    std::optional<BelgeSonucu> bs;
    std::map<std::string, Sonuc> sonuclar;
};

Denetim denetle(const std::filesystem::path& yol, const KuralSeti& k) {
    Denetim d;
    d.dosya = yol.filename().string();
    try {
        // The call fills `sonuclar`, which the text and JSON writers read later. If it throws,
        // `bs` stays empty.
        d.bs = belgeyi_isle(yol, k, bugun(), std::nullopt, d.sonuclar);
    } catch (const BelgeHatasi& e) {
        // Caught here so that one unreadable file does not end the loop over the others;
        // exceptions of other types still leave the command.
        d.okunamadi = e.what();
        return d;
    } catch (const EksikBilgi& e) {
        d.eksik = e.what();
        return d;
    }
    // The test reads the result, so the reset may only follow it. Dropping `bs` keeps the writers
    // from showing findings for such a file.
    if (auto neden = muddetname_degil(*d.bs, d.dosya)) {
        d.ret = *neden;
        d.bs.reset();
    }
    return d;
}

// Indents only what follows a line break; the caller indents the first line. With four spaces
// "a\nb" becomes "a\n    b", two deeper than the finding's own two spaces.
std::string girintili(const std::string& metin, const std::string& girinti) {
    return degistir(metin, "\n", "\n" + girinti);
}

std::string metin_blogu(const Denetim& d) {
    std::string s = "=== " + d.dosya + " ===\n";
    if (d.okunamadi) return s + "Belge okunamadı: " + *d.okunamadi + "\n";
    if (d.ret) return s + "Müddetname değil: " + *d.ret + "\n";
    if (d.eksik) return s + "Eksik bilgi: " + *d.eksik + "\n";
    // The three returns above cover each case in which `bs` is empty, so it can be dereferenced
    // here.
    const BelgeSonucu& bs = *d.bs;
    s += "Bulgular:\n";
    for (const auto& b : bs.bulgular) s += "  " + girintili(b.metin(), "    ") + "\n";
    s += "Belgenin yöntemi: " +
         (bs.belge_yontemi ? std::string(yontem_adi(*bs.belge_yontemi)) : std::string("belirlenemedi")) + "\n";
    // Without a computed method the block ends after the findings and the document's method.
    if (d.sonuclar.empty()) return s;
    s += "Hesap (robot | belge):\n";
    // Walking the fixed list gives its order rather than the map's alphabetical one; methods
    // without a result are skipped.
    for (std::string_view y : YONTEMLER) {
        auto it = d.sonuclar.find(std::string(y));
        if (it == d.sonuclar.end()) continue;
        const Sonuc& r = it->second;
        // Only KS and hakederek have a value from the document after the bar; DS and açık show the
        // computed date alone.
        s += "  " + std::string(yontem_adi(y)) + ": KS " + tr(r.kosullu_salivere) + " | " + tr(bs.md.ks_belge) +
             "; DS " + tr(r.denetimli_serbestlik) + "; açık " + tr(r.acik_tarihi) + "; hakederek " + tr(r.hakederek) +
             " | " + tr(bs.md.hakederek_belge) + "\n";
    }
    if (auto l = lehe_yontemi(d.sonuclar)) s += "Lehe yöntem: " + std::string(yontem_adi(*l)) + "\n";
    return s;
}

Json json_nesnesi(const Denetim& d) {
    Json j{{"dosya", d.dosya}};
    if (d.okunamadi) j["okunamadi"] = *d.okunamadi;
    if (d.ret) j["muddetname_degil"] = *d.ret;
    if (d.eksik) j["eksik_bilgi"] = *d.eksik;
    // A file with a reason yields just two keys, its name and that reason.
    if (!d.bs) return j;
    const BelgeSonucu& bs = *d.bs;
    j["muddetname"] = muddetname_json(bs.md);
    Json bulgular = Json::array();
    for (const auto& b : bs.bulgular) bulgular.push_back(Json{{"seviye", b.seviye}, {"mesaj", b.mesaj}});
    j["bulgular"] = std::move(bulgular);
    j["belge_yontemi"] = bs.belge_yontemi ? Json(*bs.belge_yontemi) : Json(nullptr);
    Json hesap = Json::object();
    for (std::string_view y : YONTEMLER)
        if (auto it = d.sonuclar.find(std::string(y)); it != d.sonuclar.end())
            hesap[std::string(y)] = sonuc_ozeti_json(it->second);
    j["hesap"] = std::move(hesap);
    auto l = lehe_yontemi(d.sonuclar);
    // Null says that no method was picked, where the text form leaves the line out.
    j["lehe"] = l ? Json(*l) : Json(nullptr);
    return j;
}

}  // namespace

int belge_komut_denetle(const std::vector<std::string>& argumanlar) {
    std::vector<std::string> yollar;
    bool json = false;
    for (const auto& a : argumanlar) {
        if (a == "--json") json = true;
        else if (baslar(a, "--")) {
            std::fputs(KULLANIM, stderr);
            // An unknown option ends the run before any file is read.
            return 2;
        } else yollar.push_back(a);
    }
    if (yollar.empty()) {
        std::fputs(KULLANIM, stderr);
        return 2;
    }
    // Loaded once, so that each file is checked against the same rules.
    const KuralSetiPtr kurallar = yukle();
    int durum = 0;
    Json hepsi = Json::array();
    for (const auto& y : yollar) {
        const Denetim d = denetle(y, *kurallar);
        // Missing information leaves the status alone. Once 2, it stays 2 even if later files
        // pass.
        if (d.okunamadi || d.ret) durum = 2;
        if (json) hepsi.push_back(json_nesnesi(d));
        else std::fputs(metin_blogu(d).c_str(), stdout);
        // Flushed per file, so a finished text block is visible while the next document is still
        // being read.
        std::fflush(stdout);
    }
    // The shape depends on the count: one file prints a bare object, two or more an array. The
    // list has at least one entry, since an empty file list was refused above.
    if (json) std::puts(json_yaz(hepsi.size() == 1 ? hepsi[0] : hepsi, 2).c_str());
    return durum;
}

}  // namespace kovelti
