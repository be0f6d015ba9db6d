// Random choices on a conversation holding a test document, each followed by the panel
// and the report data: the first byte picks the document, every further byte one command
// (counting choices, procedures, method, countdown, violation rows, date questions).
// The panel and the report never fail and keep their fixed leading keys.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"
#include "belgeli_oturum.hpp"
#include "ortak/hatalar.hpp"

namespace {

using namespace kovelti;

constexpr const char* BELGELER[] = {"denetim/uyumlu_tefrik.txt", "denetim/ds_ihlal.txt",  "sohbet/acik_sayim.txt",
                                    "sohbet/onda_bir.txt",       "sohbet/kesinlesme.txt", "sohbet/mukerrir_tavan.txt",
                                    "sohbet/muebbet.txt",        "denetim/dogum_yok.txt"};

const Oturum& baslangic(std::size_t i) { return fuzz::belgeli_oturum(BELGELER[i], false); }

Komut komut(std::uint8_t b) {
    static const char* DEGERLER[] = {"kapali", "tum", "kurum", "son_giris", "onceki_dus", "yukari", "asagi",
                                     "a",      "B",   "c",     "d",         "evet",       "",      "1,2"};
    static const char* NIYETLER[] = {"acik_sayim", "gm_sayim", "onda_sayim", "mukerrir_usul_sec", "baraj42_sec",
                                     "usul28_sec", "sor",      "gerekce",    "uyarilar",          "tablo",
                                     "yontem_sec", "geri_sayim_sec", "ihlal", "onay", "red"};
    static const char* YONTEMLER[] = {"tefrik", "toplam", "artik_yil", "oran_grubu", "karsilastir"};
    static const char* ALANLAR[] = {"ks", "ds", "acik", "hakederek", "hepsi"};
    Komut k;
    k.niyet = NIYETLER[b % std::size(NIYETLER)];
    k.deger = DEGERLER[(b / 16) % std::size(DEGERLER)];
    k.yontem = YONTEMLER[(b / 8) % std::size(YONTEMLER)];
    k.geri_sayim = (b & 1) ? "gun" : "takvim";
    k.alan = ALANLAR[(b / 4) % std::size(ALANLAR)];
    k.ham = *k.deger;
    return k;
}

bool panel_duzgun(const Json& p) {
    static const char* ILK[] = {"ad", "belge", "bekleyen", "kural_surumu", "kural_tarihi", "kural_eski", "kural_gun"};
    auto it = p.begin();
    for (const char* a : ILK) {
        if (it == p.end() || it.key() != a) return false;
        ++it;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    if (boy == 0) return 0;
    Oturum o = baslangic(veri[0] % std::size(BELGELER));
    for (std::size_t i = 1; i < boy && i < 64; ++i) {
        try {
            o.komut_isle(komut(veri[i]));
        } catch (const EksikBilgi&) {
        }
        if (!panel_duzgun(o.panel())) std::abort();
        const auto r = o.rapor_verisi();
        if (!r || r->size() != 19 || !(*r)["ekler"].is_array()) std::abort();
    }
    return 0;
}
