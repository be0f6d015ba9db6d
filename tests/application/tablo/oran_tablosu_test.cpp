// The rate table on the small fixture rule file (tests/veri/tablolar): every
// row worked out by hand from the fixture's rates, periods and recidivism
// tables, the legitimate errors, the filter and the text layout.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "application/tablo/oran_tablosu.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Computes the rate table from the fixture rules and compares it with rows written out by hand.
// The result is one flat list in which each crime type takes ten rows, five periods with the adult
// before the child, and the tests find a row by that arithmetic. A type can be picked by its key,
// which gives the same ten rows alone. The rule set is loaded on the first call and shared by all
// the tests, which only read it. The text and JSON tests then check how such rows, including
// failed ones, are written out.
const KuralSeti& kurallar() {
    static const KuralSeti k =
        dogrula_ve_kur(json_coz(dosya_oku(KOVELTI_TEST_VERI "/tablolar/kurallar_tablo.json")),
                       "kurallar_tablo.json");
    return k;
}

// Expected cells of one row. The first rate is the normal one, followed by those for the first and
// the second recidivism.
struct Beklenen {
    std::array<const char*, 3> oranlar;
    // Empty in failed rows. An empty acik also occurs in a computed row, where the type has no
    // open-prison period, as with "teror".
    std::optional<int> ds, acik;
    // True by default, so only the failed row has to spell it out.
    bool hesaplandi = true;
};

// Expected rows of one type: the adult and the child of each period.
struct TurBeklenen {
    const char* tur;
    // A plain pointer, so the text behind it must outlive the list. Literals do, and so does
    // KASTEN_AD as a namespace constant.
    const char* tur_ad;
    const char* ornek;
    std::array<Beklenen, 10> satirlar;   // period 0 adult, period 0 child, period 1 adult, …
};

// Long on purpose for these tests: with the error text added it passes the 80-character limit of
// the notes.
const std::string KASTEN_AD = "Kasten öldürme — çocuk oranı bu deneme dosyasında bilerek tanımlanmadı";

// Builds the expected rows from a few patterns, one per age and outcome. The adult rates follow
// the recidivism tables: 1/2 rises to 2/3 and then 3/4, 2/3 rises to 3/4 in both, and 3/4 stays
// where it is.
std::vector<TurBeklenen> beklenenler() {
    const Beklenen diger_y{{"1/2", "2/3", "3/4"}, 1, 7};
    const Beklenen diger_c{{"1/2", "1/2", "1/2"}, 1, 7};   // no recidivism for children
    // A failed calculation fills all three rates with the same word and leaves both periods empty.
    const Beklenen hata{{"HATA", "HATA", "HATA"}, std::nullopt, std::nullopt, false};
    const Beklenen kasten_y{{"2/3", "3/4", "3/4"}, 1, 7};
    const Beklenen teror_y{{"3/4", "3/4", "3/4"}, 0, std::nullopt};
    const Beklenen teror_c{{"2/3", "2/3", "2/3"}, 0, std::nullopt};
    const Beklenen mit_y{{"2/3", "3/4", "3/4"}, 1, std::nullopt};
    const Beklenen mit_c{{"2/3", "2/3", "2/3"}, 1, std::nullopt};
    // Ağır suçlar: 2/3 before 28.06.2014 then 3/4; DS 2 before 2020, then 1.
    const Beklenen agir_2013{{"2/3", "3/4", "3/4"}, 2, 5};
    // The second period needs its own pattern because the two changes have different dates: the
    // rate has already moved to 3/4 in 2014, while DS stays at two years until 2020.
    const Beklenen agir_2018{{"3/4", "3/4", "3/4"}, 2, 5};
    const Beklenen agir_sonra{{"3/4", "3/4", "3/4"}, 1, 5};
    // The child rate of this type is the same in all periods, so only DS is a parameter.
    auto agir_c = [](int ds) { return Beklenen{{"1/2", "1/2", "1/2"}, ds, 5}; };
    // Repeats one adult and child pair for the five periods, for types whose rules do not change
    // with the date.
    auto ayni = [](Beklenen y, Beklenen c) { return std::array<Beklenen, 10>{y, c, y, c, y, c, y, c, y, c}; };
    // The order matters, since the rows are matched by position and not by key.
    return {
        {"diger", "Diğer suçlar", "TCK 157", ayni(diger_y, diger_c)},
        {"agir", "Ağır suçlar", "TCK 188",
         {agir_2013, agir_c(2), agir_2018, agir_c(2), agir_sonra, agir_c(1), agir_sonra, agir_c(1), agir_sonra, agir_c(1)}},
        {"kasten", KASTEN_AD.c_str(), "TCK 81", ayni(kasten_y, hata)},
        {"bentli", "Bentli suç", "TCK 86/3", ayni(hata, hata)},
        {"teror", "Terör", "TCK 314/2 (terör)", ayni(teror_y, teror_c)},
        {"mit_kanunu", "MİT", "2937 s.K. 27", ayni(mit_y, mit_c)},
    };
}

TEST(OranTablosu, SatirlarElleHesaplananlarla) {
    const auto rows = satirlar(kurallar());
    const auto bek = beklenenler();
    // "eslemesiz" has no mapped article and no fixed sample: not shown.
    ASSERT_EQ(rows.size(), bek.size() * 10);
    for (std::size_t t = 0; t < bek.size(); ++t)
        for (std::size_t i = 0; i < 10; ++i) {
            const OranSatiri& s = rows[t * 10 + i];
            const Beklenen& b = bek[t].satirlar[i];
            SCOPED_TRACE(std::string(bek[t].tur) + " satır " + std::to_string(i));
            EXPECT_EQ(s.tur, bek[t].tur);
            EXPECT_EQ(s.tur_ad, bek[t].tur_ad);
            EXPECT_EQ(s.ornek, bek[t].ornek);
            // Two rows share a period, so i / 2 is the period and i % 2 the age: row 5 is the
            // child of the third period.
            EXPECT_EQ(s.donem, DONEMLER[i / 2].etiket);
            EXPECT_EQ(s.yas, i % 2 ? "Çocuk" : "Yetişkin");
            for (int k = 0; k < 3; ++k) EXPECT_EQ(s.oranlar[k], b.oranlar[k]) << "kez " << k;
            EXPECT_EQ(s.ds, b.ds);
            EXPECT_EQ(s.acik, b.acik);
            EXPECT_EQ(s.hesaplandi, b.hesaplandi);
            // A note must be there exactly when the calculation failed.
            EXPECT_EQ(s.not_.empty(), b.hesaplandi);
        }
}

TEST(OranTablosu, HataNotlari) {
    const auto rows = satirlar(kurallar(), "bentli");
    ASSERT_EQ(rows.size(), 10u);
    // The sample 86/3 needs a sub-paragraph (86/3-a is mapped elsewhere).
    EXPECT_EQ(rows[0].not_, "TCK 86/3 için BENT girilmeli (oran bende göre değişiyor).");
    // The child rate is undefined; the message is cut at 80 characters.
    const auto kasten = satirlar(kurallar(), "kasten");
    ASSERT_EQ(kasten.size(), 10u);
    const std::string tam = KASTEN_AD + " için çocuk oranı tanımlı değil.";
    // Without a text longer than the limit, the comparison below would pass even if nothing were
    // cut.
    ASSERT_GT(karakter_say(tam), 80u);
    // The limit counts characters, not bytes. In UTF-8 the Turkish letters and the dash take more
    // than one byte, so a cut by bytes would end earlier and could split a letter.
    EXPECT_EQ(kasten[1].not_, ilk_karakterler(tam, 80));
    EXPECT_EQ(karakter_say(kasten[1].not_), 80u);
    // The adult of the same type has a rate, so the failure stays with the child rows.
    EXPECT_TRUE(kasten[0].not_.empty());
}

TEST(OranTablosu, SuzgecVeBilinmeyenTur) {
    const auto agir = satirlar(kurallar(), "agir");
    ASSERT_EQ(agir.size(), 10u);
    for (const auto& s : agir) EXPECT_EQ(s.tur, "agir");
    // An unknown key gives an empty list, not an exception. A known type that has no sample gives
    // the same result.
    EXPECT_TRUE(satirlar(kurallar(), "yok_boyle").empty());
    EXPECT_TRUE(satirlar(kurallar(), "eslemesiz").empty());
    // The child of the 2013 period is born 01.01.1997 and is 16 on 10.05.2013.
    EXPECT_EQ(agir[1].yas, "Çocuk");
    EXPECT_EQ(agir[1].oranlar[0], "1/2");
}

TEST(OranTablosu, Metin) {
    const std::string m = metin(kurallar(), "kasten");
    const auto satir = bol(m, '\n');
    // The one-type text has a fixed frame: title, columns, blank, heading, ten rows at 4 to 13,
    // blank, then two note lines at 15 and 16. The last index read is 16, hence 17 lines.
    ASSERT_GE(satir.size(), 17u) << m;
    EXPECT_EQ(satir[0], "İNFAZ ORAN TABLOSU (kural dosyasından hesap motoruyla üretildi)");
    EXPECT_EQ(satir[1],
              "Sütunlar: KS oranı (normal / 1. kez mükerrir / 2. kez mükerrir) · DS yılı · açık yılı (KS'den önce)");
    EXPECT_EQ(satir[2], "");
    EXPECT_EQ(satir[3], "■ " + KASTEN_AD + "  (örnek: TCK 81)");
    // Label padded to 24 characters (the en dash counts as one), age to 9, rates right-aligned in 4.
    EXPECT_EQ(satir[4], "   28.06.2014 öncesi        Yetişkin   2/3 /  3/4 /  3/4   DS 1y  açık 7y");
    // In a failed row both periods show a question mark, and the note follows the warning sign.
    // "açık yok", seen further down for terror crimes, means something else: the row was computed
    // and there is no such period.
    EXPECT_EQ(satir[5], "   28.06.2014 öncesi        Çocuk     HATA / HATA / HATA   DS ?y  açık ?  ⚠ " +
                            ilk_karakterler(KASTEN_AD + " için çocuk oranı tanımlı değil.", 80));
    EXPECT_EQ(satir[6], "   28.06.2014 – 30.03.2020  Yetişkin   2/3 /  3/4 /  3/4   DS 1y  açık 7y");
    EXPECT_EQ(satir[14], "");
    EXPECT_EQ(satir[15].rfind("Notlar: çocuklarda tekerrür uygulanmaz (TCK 58/5).", 0), 0u);
    EXPECT_EQ(satir[16],
              "Dönem sınırları: 28.06.2014 → 6545 s.K.: 102/2, 103, 104/2-3 ve 188 için 3/4 (öncesi 2/3 — GM 9/4); "
              "30.03.2020 → 7242 s.K.: GM 6 (DS 3 yıl, 0-6 yaş çocuklu kadın / 70 yaş 4 yıl; çocuk gün sayımı 1=3 / "
              "1=2); 31.07.2023 → 7456 s.K.: GM 10/6 (DS ve açık +3 yıl; 7571 s.K. kesinleşme şartı); GM 9/6 bitişi; "
              "04.06.2025 → 7550 s.K.: 105/A/1 — DS için KS süresinin en az 1/10'u (≥5 gün) kurumda");

    const std::string teror = metin(kurallar(), "teror");
    EXPECT_NE(teror.find("■ Terör  (örnek: TCK 314/2 (terör))\n"), std::string::npos) << teror;
    EXPECT_NE(teror.find("   04.06.2025 ve sonrası    Çocuk      2/3 /  2/3 /  2/3   DS 0y  açık yok\n"), std::string::npos)
        << teror;
    // The whole table has one heading per shown type, in rule-set order.
    const std::string hepsi = metin(kurallar());
    // Each heading must be found further on than the one before, which checks the order without
    // fixing the distance between them.
    std::size_t onceki = 0;
    for (const char* b : {"■ Diğer suçlar", "■ Ağır suçlar", "■ Kasten", "■ Bentli suç", "■ Terör", "■ MİT"}) {
        const std::size_t p = hepsi.find(b);
        ASSERT_NE(p, std::string::npos) << b;
        EXPECT_GT(p, onceki) << b;
        onceki = p;
    }
    EXPECT_EQ(hepsi.find("Eşlemesiz"), std::string::npos);
}

TEST(OranTablosu, Json) {
    const auto rows = satirlar(kurallar(), "kasten");
    // Compares the whole object as text, so key order counts too. A successful row still has its
    // "not" key, with an empty string.
    EXPECT_EQ(oran_satiri_json(rows[0]).dump(),
              R"({"tur":"kasten","tur_ad":")" + KASTEN_AD +
                  R"(","ornek":"TCK 81","donem":"28.06.2014 öncesi","yas":"Yetişkin","oranlar":["2/3","3/4","3/4"],)"
                  R"("ds":1,"acik":7,"not":""})");
    const Json c = oran_satiri_json(rows[1]);
    // A missing period is written as null under its own key, so a reader can tell it from a DS of
    // 0.
    EXPECT_TRUE(c["ds"].is_null());
    EXPECT_TRUE(c["acik"].is_null());
    EXPECT_EQ(c["oranlar"][2], "HATA");
}

}  // namespace
}  // namespace kovelti
