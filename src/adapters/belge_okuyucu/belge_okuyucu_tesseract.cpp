// Tesseract as an outside program: where it is, how it is called, what it prints.
#include "adapters/belge_okuyucu/belge_okuyucu_tesseract.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "sistem/yollar/yollar.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"
#include "ortak/surec.hpp"

namespace kovelti {
namespace fs = std::filesystem;

namespace {

// Runs Tesseract as a separate process on one page image and turns its word table into lines.
// tesseract_bul picks the program and may point TESSDATA_PREFIX at a model folder, so it has to
// come before the runs that depend on that setting. tesseract_oku writes the page to its own
// temporary folder, runs the program and passes the standard output to tsv_satirlari. A failed
// start, a timeout and a non-zero exit code all surface as BelgeHatasi.
bool dosya_var(const fs::path& p) {
    std::error_code h;
    return !p.empty() && fs::is_regular_file(p, h);
}

// An unset variable and an empty one look the same to callers.
std::string ortam(const char* ad) {
    const char* v = std::getenv(ad);
    return v ? v : "";
}

// Changes the environment of the whole process and replaces an existing value.
void ortam_ayarla(const char* ad, const std::string& deger) {
#ifdef _WIN32
    _putenv_s(ad, deger.c_str());
#else
    ::setenv(ad, deger.c_str(), 1);
#endif
}

// Returns the first match in PATH order, or an empty path, which dosya_var rejects. Empty PATH
// entries are skipped and do not stand for the current folder.
fs::path yolda_ara(const std::string& program) {
#ifdef _WIN32
    const char ayrac = ';';
    const std::string ek = ".exe";
#else
    const char ayrac = ':';
    const std::string ek;
#endif
    for (const auto& klasor : bol(ortam("PATH"), ayrac)) {
        if (klasor.empty()) continue;
        fs::path p = fs::path(klasor) / (program + ek);
        if (dosya_var(p)) return p;
    }
    return {};
}

// A fresh folder of our own under the system's temporary folder.
fs::path gecici_klasor() {
    static std::atomic<unsigned> sayac{0};
    std::random_device rd;
    for (int deneme = 0; deneme < 100; ++deneme) {
        fs::path p = fs::temp_directory_path() /
                     ("kovelti-ocr-" + std::to_string(rd()) + "-" + std::to_string(sayac++));
        std::error_code h;
        // create_directory returns false for a folder that already exists, so success means this
        // call made it. A taken name leads to another try.
        if (fs::create_directory(p, h)) return p;
    }
    throw BelgeHatasi("OCR hatası: geçici klasör oluşturulamadı");
}

// Deletes the folder and its contents when the scope ends, also through an exception. The error
// code form keeps a failed delete from throwing out of the destructor.
struct KlasorSil {
    fs::path yol;
    ~KlasorSil() {
        std::error_code h;
        fs::remove_all(yol, h);
    }
};

// The whole text must be a number: "12" passes, while "12a" and an empty string give nothing.
std::optional<long long> tam(std::string_view s) {
    long long v = 0;
    auto [son, h] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (h != std::errc() || son != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

fs::path tesseract_bul() {
    // Candidates in order of preference: the environment variable, our tools folder, PATH, then
    // the usual Windows install folder. The first existing file wins, so a variable naming a
    // missing file falls through to the next.
    std::vector<fs::path> adaylar;
    if (std::string e = ortam("INFAZ_TESSERACT"); !e.empty()) adaylar.emplace_back(e);
    adaylar.push_back(DIS() / "araclar" / "tesseract" / "tesseract.exe");
    adaylar.push_back(DIS() / "araclar" / "tesseract" / "tesseract");
    adaylar.push_back(yolda_ara("tesseract"));
    adaylar.emplace_back("C:\\Program Files\\Tesseract-OCR\\tesseract.exe");
    for (const auto& p : adaylar) {
        if (!dosya_var(p)) continue;
        const fs::path en_iyi = DIS() / "araclar" / "tessdata_best";
        // The tessdata_best folder replaces any TESSDATA_PREFIX already set, unless
        // INFAZ_TESSDATA_HIZLI is non-empty. The other branch only fills in the variable when it
        // is not set at all.
        if (dosya_var(en_iyi / "tur.traineddata") && ortam("INFAZ_TESSDATA_HIZLI").empty()) {
            ortam_ayarla("TESSDATA_PREFIX", en_iyi.string());
        } else {
            std::error_code h;
            fs::path yanindaki = p.parent_path() / "tessdata";
            if (fs::is_directory(yanindaki, h) && std::getenv("TESSDATA_PREFIX") == nullptr)
                ortam_ayarla("TESSDATA_PREFIX", yanindaki.string());
        }
        return p;
    }
    throw BelgeHatasi(TESSERACT_YOK);
}

// "stdout" takes the place of the output file name and sends the result to standard output, where
// tesseract_oku reads it. The last option makes that result the tab-separated table tsv_satirlari
// expects.
std::vector<std::string> tesseract_argumanlari(const std::string& resim_yolu, int psm) {
    return {resim_yolu, "stdout", "-l", "tur", "--psm", std::to_string(psm), "--dpi", "300",
            "-c", "tessedit_create_tsv=1"};
}

std::vector<Satir> tesseract_oku(const fs::path& program, const GriResim& sayfa, int psm) {
    // Guarded before anything is written, so the folder also goes away when writing the PNG fails.
    KlasorSil klasor{gecici_klasor()};
    const fs::path resim = klasor.yol / "sayfa.png";
    png_yaz(sayfa, resim);
    SurecAyari ayar;
    // One thread per run: OpenMP spinning on few cores made a page 2.5× slower.
    ayar.ortam["OMP_THREAD_LIMIT"] = "1";
    ayar.sure = std::chrono::seconds(TESSERACT_SURE_SN);
    SurecSonucu s;
    try {
        s = surec_calistir(program.string(), tesseract_argumanlari(resim.string(), psm), ayar);
    } catch (const SurecBaslatilamadi& e) {
        throw BelgeHatasi(std::string("OCR hatası: ") + e.what());
    }
    // Tested before the exit code, so a stopped run is reported as a timeout and not by whatever
    // code it ended with.
    if (s.zaman_asimi)
        throw BelgeHatasi("OCR hatası: Tesseract " + std::to_string(TESSERACT_SURE_SN) +
                          " saniyede bitmedi ve durduruldu");
    if (s.cikis_kodu != 0)
        throw BelgeHatasi("OCR hatası: " + ilk_karakterler(kirp(utf8_onar(s.hata)), 300));
    return tsv_satirlari(s.cikti);
}

std::vector<Satir> tsv_satirlari(std::string_view tsv) {
    const std::string metin = utf8_onar(tsv);
    std::vector<std::string> satirlar = bol(metin, '\n');
    // Column positions from the header; Tesseract's usual order when it is missing.
    std::map<std::string, std::size_t> sutun = {{"page_num", 1}, {"block_num", 2}, {"par_num", 3},
                                                {"line_num", 4}, {"conf", 10},     {"text", 11}};
    std::size_t ilk = 0;
    if (!satirlar.empty()) {
        std::string bas = satirlar[0];
        if (!bas.empty() && bas.back() == '\r') bas.pop_back();
        auto adlar = bol(bas, '\t');
        // A first row with a "text" column is the header, and its positions override the defaults.
        // Otherwise `ilk` stays 0 and that row is read as data.
        if (std::find(adlar.begin(), adlar.end(), "text") != adlar.end()) {
            ilk = 1;
            for (std::size_t i = 0; i < adlar.size(); ++i)
                if (sutun.count(adlar[i])) sutun[adlar[i]] = i;
        }
    }
    const std::array<std::size_t, 4> anahtar_sutunlari = {sutun["page_num"], sutun["block_num"], sutun["par_num"],
                                                         sutun["line_num"]};
    const std::size_t metin_sutunu = sutun["text"], guven_sutunu = sutun["conf"];
    std::map<std::array<long long, 4>, Satir> gruplar;
    for (std::size_t i = ilk; i < satirlar.size(); ++i) {
        std::string satir = satirlar[i];
        if (!satir.empty() && satir.back() == '\r') satir.pop_back();
        auto alanlar = bol(satir, '\t');
        if (metin_sutunu >= alanlar.size()) continue;
        std::string kelime = kirp(alanlar[metin_sutunu]);
        // Tesseract also prints rows for pages, blocks and lines; these have no text and drop out
        // here.
        if (kelime.empty()) continue;
        std::array<long long, 4> anahtar{};
        bool gecerli = true;
        // All four numbers must parse. A row starting 5, 1, 2, 1, 3, 4 in the usual column order
        // gets the key {1,2,1,3}.
        for (std::size_t k = 0; k < 4 && gecerli; ++k) {
            auto v = anahtar_sutunlari[k] < alanlar.size() ? tam(alanlar[anahtar_sutunlari[k]]) : std::nullopt;
            if (v) anahtar[k] = *v;
            else gecerli = false;
        }
        if (!gecerli) continue;
        // A missing or unreadable confidence does not cost the word; it is kept with no value.
        std::optional<double> guven;
        if (guven_sutunu < alanlar.size()) {
            const std::string& g = alanlar[guven_sutunu];
            double v = 0;
            auto [son, h] = std::from_chars(g.data(), g.data() + g.size(), v);
            if (h == std::errc() && son == g.data() + g.size()) guven = v;
        }
        gruplar[anahtar].kelimeler.push_back(Kelime{std::move(kelime), guven});
    }
    std::vector<Satir> r;
    for (auto& [k, s] : gruplar) r.push_back(std::move(s));
    return r;
}

}  // namespace kovelti
