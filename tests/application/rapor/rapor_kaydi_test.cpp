// The report record built from the check and the engine for test documents:
// identity lines, general lines, the comparison rows with their signed day
// counts, the ilam rows, the method shown and the annexes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "application/belge/belge_isle.hpp"
#include "application/kural/kural_dosya.hpp"
#include "application/rapor/rapor_kaydi.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;

// Year comes first, then month and day; the expected strings show the same date the other way
// round.
Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

const KuralSeti& kurallar() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return *k;
}

// Keeps the processed document together with the results by method, because the report record is
// built from both. A test can change either part before it calls kayit.
struct Denetlenen {
    BelgeSonucu bs;
    std::map<std::string, Sonuc> sonuclar;
};

// belgeyi_isle fills d.sonuclar through the argument, so the map must belong to the object that is
// returned.
Denetlenen denetle(const std::string& klasor, const std::string& ad) {
    Denetlenen d;
    d.bs = belgeyi_isle(std::filesystem::path(KOVELTI_TEST_VERI) / klasor / ad, kurallar(), T(2026, 12, 30),
                        std::nullopt, d.sonuclar);
    return d;
}

// File name and version are fixed texts, so they can be compared exactly. The report date is
// separate from the date used for processing, which lets a test age the rule file without
// recalculating.
Json kayit(const Denetlenen& d, const Tarih& bugun = T(2026, 12, 30)) {
    return rapor_kaydi(d.bs, d.sonuclar, kurallar(), bugun, "belge.txt", "0.1.0");
}

TEST(RaporKaydi, UyumluBelge) {
    const auto d = denetle("denetim", "uyumlu_tefrik.txt");
    const Json k = kayit(d);
    EXPECT_EQ(k["dosya"], "belge.txt");
    EXPECT_EQ(k["kovelti_surumu"], "0.1.0");
    EXPECT_EQ(k["kural_surumu"], kurallar().surum);
    EXPECT_EQ(k["kural_uyari"], "");
    // From 15.03.1990 to the report date 30.12.2026 it is 36 full years and 9 full months.
    EXPECT_EQ(k["kimlik"], json_coz(R"J([["Adı Soyadı","ALİ DEMİR"],["Baba Adı","HASAN"],
        ["Doğum Tarihi","15.03.1990  (bugün 36 yaş 9 ay)"],["Doğum Yeri","ANKARA"]])J"));
    EXPECT_EQ(k["genel"][0], Json::array({"Toplam ceza (müddetname)", "2 yıl 0 ay 0 gün"}));
    // The computed total is in days, 2 × 365 = 730, while the line before keeps the years, months
    // and days of the document.
    EXPECT_EQ(k["genel"][1], Json::array({"Toplam ceza (Kovelti)", "730 gün"}));
    EXPECT_EQ(k["genel"][4][1], "Tefrik (her dosya ayrı, küsurat aşağı)");
    EXPECT_EQ(k["mahsup_toplam"], "124 gün");
    EXPECT_EQ(k["sonuc"]["ks"], "07.06.2023");
    EXPECT_EQ(k["sonuc"]["hakederek"], "07.06.2024");
    EXPECT_EQ(k["denetim"][1], Json::array({"Koşullu salıverme", "07.06.2023", "07.06.2023", "✓ aynı"}));
    ASSERT_EQ(k["ilamlar"].size(), 2u);
    EXPECT_EQ(k["ilamlar"][0]["madde"], "TCK 142/1-a");
    EXPECT_EQ(k["ilamlar"][0]["oran_robot"], "1/2");
    EXPECT_EQ(k["ilamlar"][0]["oran_durum"], "aynı");
    EXPECT_EQ(k["ilamlar"][0]["cocuk"], false);
    ASSERT_EQ(k["yontemler"].size(), 4u);
    // The first method is at once the one selected, the favourable one and the one the document
    // used; the second checks that the document mark is not set for the others as well.
    EXPECT_EQ(k["yontemler"][0]["secili"], true);
    EXPECT_EQ(k["yontemler"][0]["lehe"], true);
    EXPECT_EQ(k["yontemler"][0]["belge"], true);
    EXPECT_EQ(k["yontemler"][1]["belge"], false);
    EXPECT_TRUE(k["gerekce_tablosu"].is_object());
    // The method has its own place in the record, so no finding may repeat it.
    for (const auto& b : k["bulgular"]) EXPECT_EQ(b.get<std::string>().find("Yöntem: "), std::string::npos);
    EXPECT_EQ(k["ekler"].back()[0], "UYARILAR");
}

TEST(RaporKaydi, FarkGunleriIsaretliYazilir) {
    const Json k = kayit(denetle("rapor", "otuz_ilam.txt"));
    EXPECT_EQ(k["denetim"][0][3], "≠ FARK +78 gün — kontrol edilmeli");       // document later than computed
    EXPECT_EQ(k["denetim"][1][3], "≠ FARK \u2212144 gün — kontrol edilmeli");  // document earlier
    // No method could be matched to this document. The record says so here, yet still shows a
    // result.
    EXPECT_EQ(k["genel"][4][1], "tespit edilemedi");
    EXPECT_EQ(k["sonuc"]["yontem"], "Tefrik (her dosya ayrı, küsurat aşağı)");   // the favourable one
    EXPECT_EQ(k["ilamlar"].size(), 30u);
}

TEST(RaporKaydi, CocukIlamVeCocuklukMahsubu) {
    const Json k = kayit(denetle("denetim", "cocuk_katlanmis.txt"));
    EXPECT_EQ(k["ilamlar"][0]["cocuk"], true);
    EXPECT_EQ(k["ilamlar"][0]["yas"], "16 yaş 7 ay");
    EXPECT_NE(k["mahsup"][0]["aciklama"].get<std::string>().find("ÇOCUKKEN"), std::string::npos);
}

// A field of blanks gives no identity row. The birth date row remains although alanlar no longer
// has it, so it comes from elsewhere in the document result. The warning depends on the report
// date: empty on 30.12.2026 above, present on 01.01.2028.
TEST(RaporKaydi, EskiKuralDosyasiUyarisiVeYalnizAdSoyad) {
    auto d = denetle("denetim", "uyumlu_tefrik.txt");
    d.bs.md.alanlar = {{"Adı Soyadı", "ALİ DEMİR"}, {"Baba Adı", "  "}};
    const Json k = kayit(d, T(2028, 1, 1));
    EXPECT_EQ(k["kimlik"].size(), 2u);
    EXPECT_EQ(k["kimlik"][1][0], "Doğum Tarihi");
    // rfind with start position 0 can match at the beginning alone, so this is a test for the
    // prefix.
    EXPECT_EQ(k["kural_uyari"].get<std::string>().rfind("⚠ Kural dosyası ", 0), 0u);
}

// Without results the record keeps its shape: the result is null, the comparison is an empty list,
// and the computed total is a dash. The ilam rows stay, with "?" as state and null as the computed
// rate.
TEST(RaporKaydi, HesapYoksaSonucBosDenetimBos) {
    auto d = denetle("denetim", "uyumlu_tefrik.txt");
    d.sonuclar.clear();
    const Json k = kayit(d);
    EXPECT_TRUE(k["sonuc"].is_null());
    EXPECT_TRUE(k["denetim"].empty());
    EXPECT_EQ(k["genel"][1][1], "—");
    EXPECT_EQ(k["ilamlar"][0]["oran_durum"], "?");
    EXPECT_TRUE(k["ilamlar"][0]["oran_robot"].is_null());
}

}  // namespace
}  // namespace kovelti
