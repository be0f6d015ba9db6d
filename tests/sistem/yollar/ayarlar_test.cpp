// Settings file: merging over the defaults, and the warning for each kind of
// unusable file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "sistem/yollar/ayarlar.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"

namespace kovelti {
namespace {

// A warning is this beginning, a reason, and the ending below with its line break. The reason
// varies with the fault, so the tests fix only the two ends.
constexpr const char* UYARI_BASI = "UYARI: ayarlar.json okunamadı (";
constexpr const char* UYARI_SONU = "); varsayılan ayarlar kullanılıyor.\n";

// One row of the merge table: icerik is written to the settings file as raw bytes, the merged
// result is compared with beklenen, and uyari says whether a warning must appear on the console.
struct Durum {
    const char* ad;
    std::string icerik;
    // Expected result as JSON text (key order matters); empty = defaults.
    const char* beklenen;
    bool uyari;
};

// The null test has to come first, since reading *metin through a null pointer is undefined.
Json beklenen_json(const char* metin) {
    return (metin && *metin) ? Json::parse(metin) : varsayilan_ayarlar();
}

TEST(Ayarlar, VarsayilanlarSiraylaVeTam) {
    // Comparing the written text catches a missing key, an extra key and a changed order in one
    // step.
    EXPECT_EQ(json_yaz(varsayilan_ayarlar()),
              R"({"llm":{"etkin":"otomatik","sunucu":"araclar/llama/llama-server.exe","model":"","port":8080,)"
              R"("baglam":4096,"is_parcacigi":0,"zaman_asimi_sn":600},"arayuz":{"port":8765},)"
              R"("hesap":{"acik_sayim":null},"masaustu_kisayolu":true})");
}

TEST(Ayarlar, BirlestirmeTablosu) {
    // Sections are merged key by key, so a file with only llm.port keeps the other llm defaults.
    // Known keys stay in their default place and new ones follow: hesap gives acik_sayim before
    // yeni although the file has them reversed. The unknown top-level zzz is dropped. A section of
    // the wrong type discards the whole file: in llm_liste the valid arayuz port 1 is lost too,
    // and 8765 remains.
    const Durum durumlar[] = {
        {"yalniz_llm_portu", R"({"llm": {"port": 9090}})",
         R"({"llm":{"etkin":"otomatik","sunucu":"araclar/llama/llama-server.exe","model":"","port":9090,)"
         R"("baglam":4096,"is_parcacigi":0,"zaman_asimi_sn":600},"arayuz":{"port":8765},)"
         R"("hesap":{"acik_sayim":null},"masaustu_kisayolu":true})",
         false},
        {"kisayol_false_bolumsuz", R"({"masaustu_kisayolu": false})",
         R"({"llm":{"etkin":"otomatik","sunucu":"araclar/llama/llama-server.exe","model":"","port":8080,)"
         R"("baglam":4096,"is_parcacigi":0,"zaman_asimi_sn":600},"arayuz":{"port":8765},)"
         R"("hesap":{"acik_sayim":null},"masaustu_kisayolu":false})",
         false},
        {"yeni_anahtar_sona_eklenir_bilinmeyen_ust_anahtar_alinmaz",
         R"({"zzz": 1, "hesap": {"yeni": "a", "acik_sayim": "x"}, "arayuz": {"port": 9000}})",
         R"({"llm":{"etkin":"otomatik","sunucu":"araclar/llama/llama-server.exe","model":"","port":8080,)"
         R"("baglam":4096,"is_parcacigi":0,"zaman_asimi_sn":600},"arayuz":{"port":9000},)"
         R"("hesap":{"acik_sayim":"x","yeni":"a"},"masaustu_kisayolu":true})",
         false},
        {"bom_kabul", "\xEF\xBB\xBF{\"llm\": {\"etkin\": \"kapali\"}}",
         R"({"llm":{"etkin":"kapali","sunucu":"araclar/llama/llama-server.exe","model":"","port":8080,)"
         R"("baglam":4096,"is_parcacigi":0,"zaman_asimi_sn":600},"arayuz":{"port":8765},)"
         R"("hesap":{"acik_sayim":null},"masaustu_kisayolu":true})",
         false},
        {"bos_nesne", "{}", "", false},
        {"llm_liste", R"({"llm": [1, 2], "arayuz": {"port": 1}})", "", true},
        {"hesap_metin", R"({"hesap": "x"})", "", true},
        {"json_degil", "port = 8080", "", true},
        {"bos_dosya", "", "", true},
        {"ust_duzey_liste", "[]", "", true},
        {"sinirsiz_sayi", R"({"arayuz": {"port": 1e999}})", "", true},
        {"gecersiz_utf8", "{\"llm\": {\"model\": \"a\xFF\"}}", "", true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each row gets its own folder, so no settings file is left over from the row before.
        test::GeciciKlasor k;
        auto dosya = k.yaz("ayarlar.json", d.icerik);
        std::ostringstream konsol;
        Json sonuc = ayarlari_oku(dosya, &konsol);
        EXPECT_EQ(json_yaz(sonuc), json_yaz(beklenen_json(d.beklenen)));
        if (d.uyari) {
            const std::string u = konsol.str();
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            EXPECT_EQ(u.rfind(UYARI_BASI, 0), 0u) << u;
            // This has to stop the test when it fails: with a shorter text the unsigned
            // subtraction below would wrap around and substr would throw.
            ASSERT_GE(u.size(), std::string(UYARI_SONU).size());
            EXPECT_EQ(u.substr(u.size() - std::string(UYARI_SONU).size()), UYARI_SONU) << u;
            // The reason is named between the parentheses.
            EXPECT_GT(u.size(), std::string(UYARI_BASI).size() + std::string(UYARI_SONU).size()) << u;
        } else {
            // Falling back to defaults is not a fault in itself; the row with an empty object gets
            // them without a word.
            EXPECT_EQ(konsol.str(), "");
        }
    }
}

TEST(Ayarlar, DosyaYoksaSessizVarsayilan) {
    test::GeciciKlasor k;
    std::ostringstream konsol;
    EXPECT_EQ(json_yaz(ayarlari_oku(k / "ayarlar.json", &konsol)), json_yaz(varsayilan_ayarlar()));
    // A missing file is the normal case of an unconfigured program, so nothing is printed.
    EXPECT_EQ(konsol.str(), "");
}

TEST(Ayarlar, KlasorOlanAyarDosyasiUyarir) {
    test::GeciciKlasor k;
    // A folder bearing the file's name exists but cannot be read. Unlike a missing file this gives
    // a warning, and the defaults still apply.
    k.klasor("ayarlar.json");
    std::ostringstream konsol;
    EXPECT_EQ(json_yaz(ayarlari_oku(k / "ayarlar.json", &konsol)), json_yaz(varsayilan_ayarlar()));
    EXPECT_EQ(konsol.str().rfind(UYARI_BASI, 0), 0u);
}

TEST(Ayarlar, HerCagridaYenidenOkunur) {
    test::GeciciKlasor k;
    auto dosya = k.yaz("ayarlar.json", R"({"arayuz": {"port": 1000}})");
    EXPECT_EQ(ayarlari_oku(dosya)["arayuz"]["port"], 1000);
    // The same path gets new content between two calls. A result kept from the first call would
    // still show 1000.
    k.yaz("ayarlar.json", R"({"arayuz": {"port": 2000}})");
    EXPECT_EQ(ayarlari_oku(dosya)["arayuz"]["port"], 2000);
}

}  // namespace
}  // namespace kovelti
