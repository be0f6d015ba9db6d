// Checks of the rule file: one broken place per row, and the message that
// names it; the typed sections built from a valid file.
#include <gtest/gtest.h>

#include <functional>

#include "domain/kural/kural_yukle.hpp"
#include "ortak_test_yardim/kural_test_ornek.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;
using test::ornek_kural;

// Month and day are unsigned because the std::chrono types take them that way. Nothing is checked
// here, so pass real calendar dates.
Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

// Reaches a place by JSON pointer. On a non-const value the library creates a missing member, so a
// row can add a key as well as overwrite one, as ek_iki_tarih does with a second date. The price
// is that a mistyped path raises no error here. A slash inside a key is written ~1, so
// "/mukerrirlik/1/2~13" means the key "2/3" in table "1".
Json& yol(Json& j, const std::string& p) { return j[Json::json_pointer(p)]; }
// Removes a member through its parent, since erasing needs the container and the key. back() gives
// the key as text, so this works for object members; erasing a list element this way would throw.
// That is why the rows name a field at the end, such as "/madde_esleme/0/tur".
void sil(Json& j, const std::string& p) {
    auto jp = Json::json_pointer(p);
    j[jp.parent_pointer()].erase(jp.back());
}

// Turns the outcome of a validation into text so that a row can compare it with one EXPECT_EQ.
// Only KuralHatasi is caught; a different exception, such as one from the JSON library, escapes
// and fails the test instead of passing for a validation message.
std::string hata_mesaji(const Json& veri) {
    try {
        // The built rule set is dropped, because only the throw matters here.
        dogrula_ve_kur(veri, "deneme.json");
    } catch (const KuralHatasi& e) {
        return e.what();
    }
    // This text equals none of the expected messages, so a broken file that is accepted shows up
    // as a plain mismatch.
    return "(hata yok)";
}

// One row of the table: a change that spoils a valid rule file and the exact message it must
// produce.
struct Durum {
    // Also becomes the last part of the test name, so it must be unique and use only ASCII
    // letters, digits and underscores; GoogleTest refuses to register other names. Hence
    // "ikisi_yok_ilki_soylenir" without Turkish letters.
    const char* ad;
    // Receives a private copy of the sample, so it may change it freely and need not restore
    // anything.
    std::function<void(Json&)> bozan;
    // Compared as a whole, path and punctuation included, so rewording a message in the validator
    // means changing its row too.
    std::string beklenen;
};
// ctest names a row by this rather than by its bytes.
void PrintTo(const Durum& d, std::ostream* os) { *os << d.ad; }

// The table is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid.
const std::vector<Durum>& durumlar() {
    // Rows point into the sample by position, so reordering its lists breaks them: madde_esleme[8]
    // must stay the 302 to 304 range. Rows that spoil two places pin the order of the checks,
    // since only the first fault is reported. In dosya_sirasi both devlet_guvenligi and
    // kasten_oldurme lose a key, and the message must name kasten_oldurme, which stands earlier in
    // the file.
    static const std::vector<Durum> d = {
        // Required keys, in their order.
        {"surum_yok", [](Json& j) { j.erase("surum"); }, "Kural dosyasında 'surum' alanı eksik."},
        {"ikisi_yok_ilki_soylenir", [](Json& j) { j.erase("madde_esleme"); j.erase("yururluk_tarihi"); },
         "Kural dosyasında 'yururluk_tarihi' alanı eksik."},
        {"suc_turleri_yok", [](Json& j) { j.erase("suc_turleri"); }, "Kural dosyasında 'suc_turleri' alanı eksik."},
        {"madde_esleme_yok", [](Json& j) { j.erase("madde_esleme"); }, "Kural dosyasında 'madde_esleme' alanı eksik."},
        {"ust_sinir_yok", [](Json& j) { j.erase("ks_ust_sinir_yil"); },
         "Kural dosyasında 'ks_ust_sinir_yil' alanı eksik."},
        {"yururluk_bicimi", [](Json& j) { j["yururluk_tarihi"] = "01.11.2026"; },
         "Kural dosyasında yururluk_tarihi 'YYYY-AA-GG' biçiminde olmalı."},
        {"surum_sayi", [](Json& j) { j["surum"] = 3; }, "surum: metin olmalı."},
        // Crime types.
        {"diger_yok", [](Json& j) { j["suc_turleri"].erase("diger"); },
         "'diger' suç türü zorunludur (listede olmayan maddeler için)."},
        {"suc_turleri_liste", [](Json& j) { j["suc_turleri"] = Json::array(); }, "suc_turleri: bir nesne ({…}) olmalı."},
        {"tur_ad_yok", [](Json& j) { sil(j, "/suc_turleri/kasten_oldurme/ad"); },
         "suc_turleri.kasten_oldurme: 'ad' alanı eksik."},
        {"tur_acik_yil_yok", [](Json& j) { sil(j, "/suc_turleri/diger/acik_yil"); },
         "suc_turleri.diger: 'acik_yil' alanı eksik."},
        {"tur_ilk_eksik_anahtar", [](Json& j) { sil(j, "/suc_turleri/diger/ds_yil"); sil(j, "/suc_turleri/diger/ks_oran"); },
         "suc_turleri.diger: 'ks_oran' alanı eksik."},
        {"dosya_sirasi", [](Json& j) { sil(j, "/suc_turleri/devlet_guvenligi/ad"); sil(j, "/suc_turleri/kasten_oldurme/ds_yil"); },
         "suc_turleri.kasten_oldurme: 'ds_yil' alanı eksik."},
        {"cocuk_grubu_yok", [](Json& j) { sil(j, "/suc_turleri/kasten_oldurme/ks_oran/cocuk"); },
         "suc_turleri.kasten_oldurme.ks_oran: 'cocuk' alanı eksik (yoksa null yazın)."},
        {"yetiskin_once_cocuk", [](Json& j) {
             // A missing child group is a fault by itself, as the row above shows. Here it must
             // stay unreported, because the adult list is looked at first.
             sil(j, "/suc_turleri/kasten_oldurme/ks_oran/cocuk");
             // An empty list is refused, so this is the second fault of the row and the one that
             // must be named.
             yol(j, "/suc_turleri/kasten_oldurme/ks_oran/yetiskin") = Json::array();
         }, "suc_turleri.kasten_oldurme.ks_oran.yetiskin: boş olmayan bir liste olmalı."},
        {"ks_oran_liste", [](Json& j) { yol(j, "/suc_turleri/diger/ks_oran") = Json::array(); },
         "suc_turleri.diger.ks_oran: bir nesne ({…}) olmalı."},
        {"ks_orandan_once_ds", [](Json& j) {
             // The same -1 gives its own message in the next row; here the fault in ks_oran has to
             // win over it.
             yol(j, "/suc_turleri/diger/ds_yil/0/deger") = -1;
             // "5/4" can be read as a ratio but exceeds 1, so it reaches the range check and not
             // the "geçerli bir oran değil" message that unreadable text gets.
             yol(j, "/suc_turleri/diger/ks_oran/cocuk/0/deger") = "5/4";
         }, "suc_turleri.diger.ks_oran.cocuk[0]: oran 0 ile 1 arasında olmalı, '5/4' verilmiş."},
        {"ds_yil_negatif", [](Json& j) { yol(j, "/suc_turleri/diger/ds_yil/0/deger") = -1; },
         "suc_turleri.diger.ds_yil[0]: yıl tam sayı olmalı."},
        {"acik_yil_metin", [](Json& j) { yol(j, "/suc_turleri/diger/acik_yil") = "7"; },
         "suc_turleri.diger.acik_yil: tam sayı ya da null olmalı, '7' verilmiş."},
        {"ad_sayi", [](Json& j) { yol(j, "/suc_turleri/diger/ad") = 5; }, "suc_turleri.diger.ad: metin olmalı."},
        // The penal-code mapping.
        {"esleme_bilinmeyen_tur", [](Json& j) { yol(j, "/madde_esleme/1/tur") = "yok_boyle"; },
         "madde_esleme[1]: 'yok_boyle' diye bir suç türü yok."},
        {"esleme_tur_yok", [](Json& j) { sil(j, "/madde_esleme/0/tur"); }, "madde_esleme[0]: 'tur' alanı eksik."},
        {"esleme_aralik_cakisma", [](Json& j) { j["madde_esleme"].push_back({{"madde", "303"}, {"tur", "diger"}}); },
         "TCK 303 iki farklı suç türüne eşlenmiş: devlet_guvenligi ve diger."},
        {"esleme_bent_cakisma",
         [](Json& j) { j["madde_esleme"].push_back({{"madde", "86"}, {"fikra", "3"}, {"bent", "a"}, {"tur", "diger"}}); },
         "TCK 86/3/a iki farklı suç türüne eşlenmiş: kasten_oldurme ve diger."},
        {"esleme_maddesiz", [](Json& j) { sil(j, "/madde_esleme/0/madde"); },
         "madde_esleme[0]: 'madde' veya 'madde_aralik' gerekli."},
        {"esleme_ters_aralik", [](Json& j) { yol(j, "/madde_esleme/8/madde_aralik") = Json::array({304, 302}); },
         "madde_esleme[8]: madde_aralik iki tam sayıdan oluşmalı [ilk, son] (ilk ≤ son, en çok 10000 madde), "
         "'[304,302]' verilmiş."},
        {"esleme_dev_aralik", [](Json& j) { yol(j, "/madde_esleme/8/madde_aralik") = Json::array({0, 2000000000}); },
         "madde_esleme[8]: madde_aralik iki tam sayıdan oluşmalı [ilk, son] (ilk ≤ son, en çok 10000 madde), "
         "'[0,2000000000]' verilmiş."},
        {"esleme_madde_ondalik", [](Json& j) { yol(j, "/madde_esleme/0/madde") = 81.5; },
         "madde_esleme[0]: madde metin ya da tam sayı olmalı, '81.5' verilmiş."},
        {"esleme_nesne_degil", [](Json& j) { j["madde_esleme"][2] = "86/3-b"; }, "madde_esleme[2]: bir nesne ({…}) olmalı."},
        {"istisna_deger_metin", [](Json& j) { yol(j, "/acik_madde_istisna/0/deger") = "3"; },
         "acik_madde_istisna[0]: deger tam sayı ya da null olmalı, '3' verilmiş."},
        // Recidivism tables.
        {"mukerrir_oran_degil", [](Json& j) { yol(j, "/mukerrirlik/1/2~13") = "üç çeyrek"; },
         "mukerrirlik.1: 'üç çeyrek' geçerli bir oran değil."},
        {"mukerrir_anahtar_oran_degil", [](Json& j) { yol(j, "/mukerrirlik/2/yarım") = "3/4"; },
         "mukerrirlik.2: 'yarım' geçerli bir oran değil."},
        {"mukerrir_aralik_disi", [](Json& j) { yol(j, "/mukerrirlik/1/2~13") = "4/3"; },
         "mukerrirlik.1: oran 0 ile 1 arasında olmalı."},
        {"mukerrir_ondalik_json", [](Json& j) { yol(j, "/mukerrirlik/1/1~12") = 0.75; },
         "mukerrirlik.1: '0.75' geçerli bir oran değil."},
        {"mukerrir_sayi_degil", [](Json& j) { j["mukerrirlik"]["birinci"] = Json::object(); },
         "mukerrirlik.birinci: mükerrirlik sayısı \"1\", \"2\" gibi bir tam sayı olmalı."},
        // Extra rights.
        {"ek_kod_yok", [](Json& j) { sil(j, "/ek_haklar/0/kod"); }, "ek_haklar[0] (?): 'kod' alanı eksik."},
        {"ek_yil_yok", [](Json& j) { sil(j, "/ek_haklar/1/yil"); }, "ek_haklar[1] (GM10_6): 'yil' alanı eksik."},
        {"ek_etki", [](Json& j) { yol(j, "/ek_haklar/0/etki") = "arttir"; },
         "ek_haklar[0] (GM6): etki 'esitle' veya 'ekle' olmalı."},
        {"ek_alanlar", [](Json& j) { yol(j, "/ek_haklar/1/alanlar/1") = "ks"; },
         "ek_haklar[1] (GM10_6): alanlar sadece 'ds' ve/veya 'acik' olabilir."},
        {"ek_alanlar_metin", [](Json& j) { yol(j, "/ek_haklar/1/alanlar") = "ds"; },
         "ek_haklar[1] (GM10_6): alanlar sadece 'ds' ve/veya 'acik' olabilir."},
        {"ek_iki_tarih", [](Json& j) { yol(j, "/ek_haklar/0/suc_tarihi_once") = "2020-03-31"; },
         "ek_haklar[0] (GM6): 'suc_tarihi_once' VEYA 'suc_tarihi_en_gec' alanlarından biri olmalı."},
        {"ek_tarihsiz", [](Json& j) { sil(j, "/ek_haklar/1/suc_tarihi_once"); },
         "ek_haklar[1] (GM10_6): 'suc_tarihi_once' VEYA 'suc_tarihi_en_gec' alanlarından biri olmalı."},
        {"ek_tarih_bicimi", [](Json& j) { yol(j, "/ek_haklar/0/suc_tarihi_en_gec") = "2020-02-30"; },
         "ek_haklar[0] (GM6): suc_tarihi_en_gec 'YYYY-AA-GG' biçiminde olmalı."},
        {"ek_haric_tur", [](Json& j) { yol(j, "/ek_haklar/0/haric_turler/0") = "teror"; },
         "ek_haklar[0] (GM6): haric_turler içinde 'teror' diye bir suç türü yok."},
        {"ek_haric_isaret", [](Json& j) { yol(j, "/ek_haklar/0/haric_isaretler/0") = "terör"; },
         "ek_haklar[0] (GM6): haric_isaretler içinde 'terör' diye bir işaret yok."},
        {"ek_yil_metin", [](Json& j) { yol(j, "/ek_haklar/0/yil") = "3"; },
         "ek_haklar[0] (GM6).yil: 0 veya daha büyük bir tam sayı olmalı, '3' verilmiş."},
        {"ek_haric_madde_bozuk", [](Json& j) { yol(j, "/ek_haklar/0/haric_maddeler/0") = Json::object(); },
         "ek_haklar[0] (GM6).haric_maddeler[0]: 'madde' alanı eksik."},
        {"ek_kosul_gun", [](Json& j) { sil(j, "/ek_haklar/1/kosullar/kapali_min_gun/1/gun"); },
         "ek_haklar[1] (GM10_6).kosullar.kapali_min_gun[1]: 'gun' alanı eksik."},
        {"ek_haklar_nesne", [](Json& j) { j["ek_haklar"] = Json::object(); }, "ek_haklar: bir liste ([…]) olmalı."},
        // Days per year and month.
        {"yil_gun_sifir", [](Json& j) { yol(j, "/sure_birimleri/yil_gun") = 0; },
         "sure_birimleri.yil_gun: 1 veya daha büyük bir tam sayı olmalı, '0' verilmiş."},
        {"ay_gun_eksi", [](Json& j) { yol(j, "/sure_birimleri/ay_gun") = -30; },
         "sure_birimleri.ay_gun: 1 veya daha büyük bir tam sayı olmalı, '-30' verilmiş."},
        {"ay_gun_metin", [](Json& j) { yol(j, "/sure_birimleri/ay_gun") = "30"; },
         "sure_birimleri.ay_gun: 1 veya daha büyük bir tam sayı olmalı, '30' verilmiş."},
        // Child-day rules.
        {"cocuk_katsayi_bos", [](Json& j) { yol(j, "/cocuk_gun_sayimi/1/katsayilar") = Json::array(); },
         "cocuk_gun_sayimi[1]: 'katsayilar' boş olamaz."},
        {"cocuk_katsayi_yok", [](Json& j) { sil(j, "/cocuk_gun_sayimi/0/katsayilar"); },
         "cocuk_gun_sayimi[0]: 'katsayilar' boş olamaz."},
        {"cocuk_kat_sifir", [](Json& j) { yol(j, "/cocuk_gun_sayimi/0/katsayilar/1/kat") = 0; },
         "cocuk_gun_sayimi[0]: katsayılar yaşa göre artan sırada, kat ≥ 1 tam sayı olmalı."},
        {"cocuk_yas_azalan", [](Json& j) { yol(j, "/cocuk_gun_sayimi/0/katsayilar/1/yas_alti") = 15; },
         "cocuk_gun_sayimi[0]: katsayılar yaşa göre artan sırada, kat ≥ 1 tam sayı olmalı."},
        {"cocuk_ilk_yas_sifir", [](Json& j) { yol(j, "/cocuk_gun_sayimi/1/katsayilar/0/yas_alti") = 0; },
         "cocuk_gun_sayimi[1]: katsayılar yaşa göre artan sırada, kat ≥ 1 tam sayı olmalı."},
        {"cocuk_kat_ondalik", [](Json& j) { yol(j, "/cocuk_gun_sayimi/1/katsayilar/0/kat") = 1.5; },
         "cocuk_gun_sayimi[1]: katsayılar yaşa göre artan sırada, kat ≥ 1 tam sayı olmalı."},
        {"cocuk_iki_donem", [](Json& j) { yol(j, "/cocuk_gun_sayimi/0/suc_tarihi_sonra") = "2010-01-01"; },
         "cocuk_gun_sayimi[0]: 'suc_tarihi_en_gec' VEYA 'suc_tarihi_sonra' alanlarından biri olmalı."},
        {"cocuk_tarih_bicimi", [](Json& j) { yol(j, "/cocuk_gun_sayimi/1/suc_tarihi_once") = "2026/08/18"; },
         "cocuk_gun_sayimi[1]: suc_tarihi_once 'YYYY-AA-GG' biçiminde olmalı."},
        // Laws.
        {"kanun_kural", [](Json& j) { yol(j, "/kanunlar/3713/kural") = "sabit"; },
         "kanunlar.3713: kural 'madde_esleme', 'sabit_tur' veya 'mulga' olmalı."},
        {"kanun_kural_yok", [](Json& j) { sil(j, "/kanunlar/TCK/kural"); },
         "kanunlar.TCK: kural 'madde_esleme', 'sabit_tur' veya 'mulga' olmalı."},
        {"kanun_sabit_tur", [](Json& j) { yol(j, "/kanunlar/3713/tur") = "teror"; },
         "kanunlar.3713: 'teror' diye bir suç türü yok."},
        {"kanun_mulga_oran", [](Json& j) { yol(j, "/kanunlar/765/ks_oran") = "3/2"; },
         "kanunlar.765.ks_oran: oran 0 ile 1 arasında olmalı."},
        {"kanun_mulga_oran_bozuk", [](Json& j) { yol(j, "/kanunlar/765/ks_oran") = "yarı"; },
         "kanunlar.765.ks_oran: 'yarı' geçerli bir oran değil."},
        {"kanun_indirim", [](Json& j) { yol(j, "/kanunlar/765/indirim_hesabi") = "ay"; },
         "kanunlar.765: indirim_hesabi 'orantili' veya 'tam_ay' olmalı."},
        {"kanun_varsayilan_tur", [](Json& j) { yol(j, "/kanunlar/765/varsayilan_tur") = "hic"; },
         "kanunlar.765: varsayilan_tur geçerli bir suç türü olmalı."},
        {"kanun_esleme_maddesiz", [](Json& j) { sil(j, "/kanunlar/765/madde_esleme/1/madde"); },
         "kanunlar.765.madde_esleme[1]: 'madde' veya 'madde_aralik' gerekli."},
        {"kanun_esleme_tur", [](Json& j) { yol(j, "/kanunlar/765/madde_esleme/0/tur") = "adam_oldurme"; },
         "kanunlar.765.madde_esleme[0]: 'adam_oldurme' diye bir suç türü yok."},
        {"kanun_esleme_cakisma",
         [](Json& j) { yol(j, "/kanunlar/765/madde_esleme").push_back({{"madde", "449"}, {"tur", "diger"}}); },
         "765 449 iki farklı suç türüne eşlenmiş: kasten_oldurme ve diger."},
        {"kanun_indirim_gun_yok", [](Json& j) { sil(j, "/kanunlar/765/aylik_indirim_gun"); },
         "kanunlar.765: 'aylik_indirim_gun' alanı eksik."},
        {"kanun_tekerrur_metin", [](Json& j) { yol(j, "/kanunlar/3713/tekerrur_uygulanmaz") = "evet"; },
         "kanunlar.3713.tekerrur_uygulanmaz: true ya da false olmalı."},
        {"kanunlar_liste", [](Json& j) { j["kanunlar"] = Json::array(); }, "kanunlar: bir nesne ({…}) olmalı."},
        // Converted-fine rate.
        {"para_sifir", [](Json& j) { j["para_cezasindan_cevrilen_oran"] = "0"; },
         "para_cezasindan_cevrilen_oran: oran 0 ile 1 arasında olmalı."},
        {"para_ondalik_json", [](Json& j) { j["para_cezasindan_cevrilen_oran"] = 1.0; },
         "para_cezasindan_cevrilen_oran: '1.0' geçerli bir oran değil."},
        // Sections the steps leave unchecked but the calculation reads.
        {"ust_sinir_genel_yok", [](Json& j) { sil(j, "/ks_ust_sinir_yil/genel"); },
         "ks_ust_sinir_yil: 'genel' alanı eksik."},
        {"ust_sinir_metin", [](Json& j) { yol(j, "/ks_ust_sinir_yil/orgut_yetiskin") = "40"; },
         "ks_ust_sinir_yil.orgut_yetiskin: 1 veya daha büyük bir tam sayı olmalı, '40' verilmiş."},
        {"takma_ad_sayi", [](Json& j) { yol(j, "/kanun_takma_adlari/tmk") = 3713; },
         "kanun_takma_adlari.tmk: metin olmalı."},
        {"firar_nesne", [](Json& j) { j["firar_maddeleri"] = Json::object(); }, "firar_maddeleri: bir liste ([…]) olmalı."},
        {"gecici_hak_ek_yil", [](Json& j) { sil(j, "/acik_gecici_haklar/0/ek_yil"); },
         "acik_gecici_haklar[0] (GM9_6): 'ek_yil' alanı eksik."},
        {"gecici_hak_tur", [](Json& j) { yol(j, "/acik_gecici_haklar/0/haric_turler/0") = "x"; },
         "acik_gecici_haklar[0] (GM9_6): haric_turler içinde 'x' diye bir suç türü yok."},
        {"disiplin_liste", [](Json& j) { j["disiplin"] = Json::array(); }, "disiplin: bir nesne ({…}) olmalı."},
        {"ds_105A_metin", [](Json& j) { j["ds_105A"] = "yok"; }, "ds_105A: bir nesne ({…}) olmalı."},
        {"not_sayi", [](Json& j) { j["degisiklik_notu"].push_back(20261201); }, "degisiklik_notu[4]: metin olmalı."},
    };
    return d;
}

// Carries no state, only the row. The plain TESTs below share its name but do not derive from it,
// so GetParam() is not available there; the parameterized ones are listed under
// Mesajlar/KuralDenetimi.
class KuralDenetimi : public ::testing::TestWithParam<Durum> {};

// Runs once per row: take the valid sample, spoil it, and expect exactly the first message.
TEST_P(KuralDenetimi, IlkHataAdiylaBildirilir) {
    Json j = ornek_kural();
    // j is a local copy, so one row cannot affect the next.
    GetParam().bozan(j);
    EXPECT_EQ(hata_mesaji(j), GetParam().beklenen);
}

// The lambda replaces the default numeric suffix, so a failing row can be found and run by its
// name, for example ending in /surum_yok. Adding a row to durumlar() is enough to register it.
INSTANTIATE_TEST_SUITE_P(Mesajlar, KuralDenetimi, ::testing::ValuesIn(durumlar()),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(KuralDenetimi, OrnekDosyaHatasizKurulur) {
    // The counterpart of the table: the unspoiled sample must load. If this fails, look here
    // first, since the rows above start from the same sample.
    KuralSeti k = dogrula_ve_kur(ornek_kural(), "ornek.json");
    EXPECT_EQ(k.dosya, "ornek.json");
    EXPECT_EQ(k.surum, "test-1");
    EXPECT_EQ(k.yururluk_tarihi, T(2026, 11, 1));
    EXPECT_TRUE(k.ozet.empty());
    // Stops the test here if the size is wrong, because the next line indexes into the list.
    ASSERT_EQ(k.suc_turleri.size(), 4u);
    EXPECT_EQ(k.suc_turleri[1].kod, "kasten_oldurme");  // file order
    EXPECT_EQ(k.suc_turu("kasten_oldurme")->acik_ese_karsi, 3);
    // A null in the file becomes an empty optional, which is different from 0 years. The same
    // holds for the child group, which may be null but must be written, as the cocuk_grubu_yok row
    // shows.
    EXPECT_FALSE(k.suc_turu("cinsel_3_4")->acik_yil.has_value());
    EXPECT_FALSE(k.suc_turu("cinsel_3_4")->ks_cocuk.has_value());
    EXPECT_EQ(k.suc_turu("kasten_oldurme")->ks_cocuk->at(0).deger, Oran(1));
    // Oran(1) above is the whole term and Oran(1, 2) is one half; values are compared as exact
    // fractions, not as floating point.
    EXPECT_EQ(k.suc_turu("devlet_guvenligi")->ks_cocuk->at(0).deger, Oran(1, 2));
    // An unknown code gives a null pointer and does not throw, so callers have to test the result
    // before they use it.
    EXPECT_EQ(k.suc_turu("yok"), nullptr);
}

TEST(KuralDenetimi, EslemeAnahtarlari) {
    KuralSeti k = dogrula_ve_kur(ornek_kural(), "ornek.json");
    const auto& e = k.madde_esleme;
    // A range is spread into one entry per article, each keyed by its number as text. This is why
    // a separate entry for 303 can clash with the range in the esleme_aralik_cakisma row.
    for (const char* m : {"302", "303", "304"}) EXPECT_EQ(e.at({m}), "devlet_guvenligi") << m;
    // Both ends belong to the range, but its neighbours 301 and 305 do not.
    EXPECT_EQ(e.count({"301"}), 0u);
    EXPECT_EQ(e.count({"305"}), 0u);
    // Parts are trimmed and lower-cased; numbers become their decimal text.
    EXPECT_EQ(e.at({"86", "3", "a"}), "kasten_oldurme");
    // A key has as many parts as the entry names, here article and paragraph.
    EXPECT_EQ(e.at({"102", "2"}), "cinsel_3_4");
    EXPECT_EQ(k.acik_istisna.at({"82", "1", "d"}), 3);
    // at() throws for a missing key, so this proves that 86 is present with a null value. An
    // exception with null and no exception at all are two different answers.
    EXPECT_FALSE(k.acik_istisna.at({"86"}).has_value());
}

TEST(KuralDenetimi, TipliBolumler) {
    KuralSeti k = dogrula_ve_kur(ornek_kural(), "ornek.json");
    EXPECT_EQ(k.ks_ust_sinir_genel, 28);
    EXPECT_EQ(k.ks_ust_sinir_orgut, 40);
    EXPECT_EQ(k.ks_ust_sinir_mukerrir, 32);
    EXPECT_EQ(k.yil_gun, 365);
    EXPECT_EQ(k.ay_gun, 30);
    EXPECT_EQ(k.para_orani, Oran(1));
    EXPECT_EQ(k.mukerrirlik.size(), 2u);
    // The outer key is the text "1" read as an integer, the inner key the text "2/3" read as a
    // ratio. Lookups therefore go by value and not by spelling.
    EXPECT_EQ(k.mukerrirlik.at(1).at(Oran(2, 3)), Oran(3, 4));

    ASSERT_EQ(k.ek_haklar.size(), 2u);
    // A reference into k, so k has to stay alive and its list unchanged while gm6 is in use.
    const EkHak& gm6 = k.ek_haklar[0];
    EXPECT_EQ(gm6.kod, "GM6");
    EXPECT_EQ(gm6.suc_tarihi_en_gec, T(2020, 3, 30));
    // Exactly one of the two crime-date fields may be set. This entry uses suc_tarihi_en_gec, so
    // the other stays empty; giving both or neither is refused in the ek_iki_tarih and ek_tarihsiz
    // rows.
    EXPECT_FALSE(gm6.suc_tarihi_once);
    ASSERT_EQ(gm6.haric_maddeler.size(), 1u);
    EXPECT_EQ(gm6.haric_maddeler[0].kanun, "6136");  // "6136 S.K." read as a law code
    const EkHak& gm10 = k.ek_haklar[1];
    EXPECT_EQ(gm10.alanlar, (std::vector<std::string>{"ds", "acik"}));
    EXPECT_TRUE(gm10.tum_dosyalar_sarti);
    // Checked with ASSERT because the next line reads through the optional.
    ASSERT_TRUE(gm10.kesinlesme_sartli);
    EXPECT_EQ(gm10.kesinlesme_sartli->kesinlesme_en_gec, T(2023, 7, 31));
    // The conditions stay raw JSON. gm10 is const, and on a const value the library requires the
    // key to exist, so test for a key before reading it this way.
    EXPECT_EQ(gm10.kosullar["ds_icin_acikta_min_gun"], 5);

    ASSERT_EQ(k.cocuk_gun_sayimi.size(), 2u);
    EXPECT_EQ(k.cocuk_gun_sayimi[0].katsayilar.size(), 2u);
    // Factors are kept in rising order of age, with each factor a whole number of at least 1; the
    // rows for child days show what is refused.
    EXPECT_EQ(k.cocuk_gun_sayimi[0].katsayilar[1].kat, 2);
    EXPECT_EQ(k.cocuk_gun_sayimi[1].suc_tarihi_once, T(2026, 8, 18));

    // A null pointer must stop the test before the dereference below.
    ASSERT_NE(k.kanun("765"), nullptr);
    const Kanun& m = *k.kanun("765");
    EXPECT_EQ(m.ks_oran, Oran(1, 2));
    EXPECT_EQ(m.aylik_indirim_gun, 6);
    // Each law has its own article table, separate from k.madde_esleme, so article 449 of law 765
    // does not mix with a penal-code article of the same number.
    EXPECT_EQ(m.madde_esleme.at({"449"}), "kasten_oldurme");
    EXPECT_EQ(k.kanun("6183")->para_cevrilen_maddeler, std::vector<std::string>{"5"});
    EXPECT_EQ(k.kanun("3713")->tur, "devlet_guvenligi");
    // As with crime types, an unknown law is a null pointer and not an error.
    EXPECT_EQ(k.kanun("9999"), nullptr);

    EXPECT_EQ(k.firar_maddeleri.size(), 1u);
    ASSERT_EQ(k.acik_gecici_haklar.size(), 1u);
    EXPECT_EQ(k.acik_gecici_haklar[0].kapali_min_gun[0].gun, 30);
    // Read from raw JSON as well. k is not const, so a missing key would be created as null and
    // fail the comparison.
    EXPECT_EQ(k.muebbet["tek"]["agir"], 30);
    // kurul is an empty object and not null, so readers can look for keys in it without a type
    // check first.
    EXPECT_TRUE(k.kurul.is_object() && k.kurul.empty());
    // A different date from yururluk_tarihi, which is 01.11.2026, and an optional one: the next
    // test expects it to be empty.
    EXPECT_EQ(k.son_guncelleme, T(2026, 12, 1));
}

// Shows which sections may be left out and what then takes their place. A section that becomes
// required has to leave this list and gain a row in the table.
TEST(KuralDenetimi, VarsayilanlarBosDosyada) {
    Json j = ornek_kural();
    for (const char* a : {"acik_madde_istisna", "mukerrirlik", "ek_haklar", "sure_birimleri", "cocuk_gun_sayimi",
                          "kanunlar", "para_cezasindan_cevrilen_oran", "kanun_takma_adlari", "firar_maddeleri",
                          "acik_gecici_haklar", "disiplin", "muebbet", "yuksek_guvenlik_9_5", "degisiklik_notu"})
        j.erase(a);
    KuralSeti k = dogrula_ve_kur(j, "az.json");
    // The same 365, 30 and 1 that TipliBolumler expects from the full sample, so only this test
    // shows that they are filled in when absent.
    EXPECT_EQ(k.yil_gun, 365);
    EXPECT_EQ(k.ay_gun, 30);
    EXPECT_EQ(k.para_orani, Oran(1));
    // Without a kanunlar section the penal code is still there as the single law, using the
    // madde_esleme rule.
    ASSERT_EQ(k.kanunlar.size(), 1u);
    EXPECT_EQ(k.kanunlar[0].kod, "TCK");
    EXPECT_EQ(k.kanunlar[0].ad, "5237 sayılı TCK");
    EXPECT_EQ(k.kanunlar[0].kural, "madde_esleme");
    EXPECT_FALSE(k.son_guncelleme);
    EXPECT_TRUE(k.ek_haklar.empty() && k.mukerrirlik.empty() && k.acik_istisna.empty());
}

TEST(KuralDenetimi, AralikSinirlari) {
    Json j = ornek_kural();
    // Entry 8 now covers three articles ending at the largest 64-bit integer. A loop that adds one
    // after the last article would overflow, so the expansion has to stop on reaching the end.
    j["madde_esleme"][8]["madde_aralik"] = {9223372036854775805LL, 9223372036854775807LL};
    KuralSeti k = dogrula_ve_kur(j, "x.json");
    EXPECT_EQ(k.madde_esleme.at({"9223372036854775807"}), "devlet_guvenligi");
    // The range was replaced, not added, so its former articles are gone.
    EXPECT_EQ(k.madde_esleme.count({"302"}), 0u);
    // 20000 to 29999 with both ends is 10000 articles, exactly the maximum; one more would be
    // refused.
    j["madde_esleme"][8]["madde_aralik"] = {20000, 29999};  // the widest range allowed
    EXPECT_NO_THROW(dogrula_ve_kur(j, "x.json"));
}

TEST(KuralDenetimi, AyniTureIkinciEslemeSerbest) {
    Json j = ornek_kural();
    // 303 already comes from the 302 to 304 range with the same type. Only two different types for
    // one article are a clash, and a range of a single article is valid.
    j["madde_esleme"].push_back({{"madde_aralik", {303, 303}}, {"tur", "devlet_guvenligi"}});
    // The article is given as a JSON integer here and is accepted like text; a decimal such as
    // 81.5 is not.
    j["madde_esleme"].push_back({{"madde", 81}, {"tur", "kasten_oldurme"}});
    EXPECT_NO_THROW(dogrula_ve_kur(j, "x.json"));
}

TEST(KuralDenetimi, NesneOlmayanDosya) {
    // A list, a number, a text and null must give the same message about the root, before the
    // search for required keys such as 'surum' begins.
    for (const char* metin : {"[]", "3", "\"kural\"", "null"})
        EXPECT_EQ(hata_mesaji(json_coz(metin)), "Kural dosyası bir JSON nesnesi ({…}) olmalı.") << metin;
}

TEST(KuralDenetimi, CokDerinYapiReddedilir) {
    const std::string beklenen = "Kural dosyasında iç içe yapı çok derin (en çok 64 düzey olabilir).";
    Json j = ornek_kural();
    // A list in disiplin is a fault by itself, yet the depth message is expected, so depth is
    // checked before the sections are.
    j["disiplin"] = json_coz(std::string(200000, '[') + std::string(200000, ']'));
    EXPECT_EQ(hata_mesaji(j), beklenen);
    // This nesting is still allowed, so validation goes on and stops at the ordinary type check of
    // disiplin instead.
    j["disiplin"] = json_coz(std::string(62, '[') + std::string(62, ']'));  // 64 levels with the root
    EXPECT_EQ(hata_mesaji(j), "disiplin: bir nesne ({…}) olmalı.");
}

}  // namespace
}  // namespace kovelti
