// Settings: defaults, merging per section, and the console warning.
#include "sistem/yollar/ayarlar.hpp"

#include <iostream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "sistem/yollar/yollar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace fs = std::filesystem;
namespace {

// Builds the settings the program runs with by laying the file's values over built-in defaults.
// ayarlari_birlestir is the strict half and throws DegerHatasi on unusable text; ayarlari_oku
// wraps it and turns that into a console warning plus plain defaults. The sections named here are
// the ones merged key by key.
constexpr const char* BOLUMLER[] = {"llm", "arayuz", "hesap"};

using AyarHatasi = DegerHatasi;

}  // namespace

Json ayarlari_birlestir(std::string_view metin) {
    if (!gecerli_utf8(metin)) throw AyarHatasi("UTF-8 olarak çözülemedi");
    Json dosya;
    try {
        dosya = json_coz(metin);
    } catch (const JsonYazimHatasi& e) {
        throw AyarHatasi(e.what());
    } catch (const nlohmann::json::exception&) {
        // The parser's other refusals (a number beyond double, say).
        throw AyarHatasi("JSON okunamadı: sayı sınır dışında ya da geçersiz değer");
    }
    if (!dosya.is_object()) throw AyarHatasi("üst düzey bir JSON nesnesi değil");
    Json sonuc = varsayilan_ayarlar();
    // A missing section keeps its defaults, and a top-level name outside this list is ignored,
    // apart from the shortcut flag below. Merging is one key deep: {"llm": {"port": 9000}} changes
    // the port and leaves baglam at 4096, but an object given as a value replaces the old value
    // whole.
    for (const char* ad : BOLUMLER) {
        auto b = dosya.find(ad);
        if (b == dosya.end()) continue;
        if (!b->is_object()) throw AyarHatasi(std::string("\"") + ad + "\" bölümü bir JSON nesnesi değil");
        // The file's keys replace the defaults in place; new keys follow.
        for (auto it = b->begin(); it != b->end(); ++it) sonuc[ad][it.key()] = it.value();
    }
    // This flag stands outside the sections and is copied with whatever type the file gives it,
    // null included.
    if (auto k = dosya.find("masaustu_kisayolu"); k != dosya.end()) sonuc["masaustu_kisayolu"] = *k;
    return sonuc;
}

Json varsayilan_ayarlar() {
    Json a = Json::object();
    a["llm"] = Json::object();
    a["llm"]["etkin"] = "otomatik";
    a["llm"]["sunucu"] = "araclar/llama/llama-server.exe";
    a["llm"]["model"] = "";
    a["llm"]["port"] = 8080;
    a["llm"]["baglam"] = 4096;
    a["llm"]["is_parcacigi"] = 0;
    a["llm"]["zaman_asimi_sn"] = 600;
    a["arayuz"] = Json::object();
    a["arayuz"]["port"] = 8765;
    a["hesap"] = Json::object();
    a["hesap"]["acik_sayim"] = nullptr;
    a["masaustu_kisayolu"] = true;
    return a;
}

Json ayarlari_oku(const std::optional<fs::path>& dosya, std::ostream* konsol) {
    const fs::path yol = dosya ? *dosya : DIS() / AYARLAR_DOSYASI;
    std::error_code ec;
    // If the existence test itself fails, the result is false too, so that case also ends in
    // silent defaults.
    if (!fs::exists(yol, ec)) return varsayilan_ayarlar();
    try {
        std::string metin;
        try {
            metin = dosya_oku(yol);
        } catch (const DosyaYok&) {
            throw AyarHatasi("dosya okunamadı");
        }
        return ayarlari_birlestir(metin);
    } catch (const std::exception& e) {
        std::ostream& c = konsol ? *konsol : std::cerr;
        c << "UYARI: ayarlar.json okunamadı (" << e.what() << "); varsayılan ayarlar kullanılıyor." << std::endl;
        // Fresh defaults, so nothing of a half-done merge survives: a valid "llm" section is
        // dropped too when "arayuz" turns out not to be an object.
        return varsayilan_ayarlar();
    }
}

}  // namespace kovelti
