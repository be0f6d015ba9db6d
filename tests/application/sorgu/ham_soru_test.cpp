// Questions as the user types them (Turkish letters, capitals, typos), through
// the shared normalisation: the law lookup and the ilam query, including the
// crime names of the synonyms file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "application/anlama/normalize.hpp"
#include "application/anlama/sozluk.hpp"
#include "application/kural/kural_dosya.hpp"
#include "application/sorgu/ilam_sorgu.hpp"
#include "application/sorgu/kanun_bul.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"

namespace kovelti {
namespace {

// Feeds raw Turkish questions through normalisation and into the two recognisers, so a fault in
// either step shows up here. The suite setup loads the knowledge folder once, before the first
// test, because the lookups take no word list as an argument. The helpers turn a missing answer
// into "-", which lets each test compare plain strings.
class HamSoru : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        bilgi_klasorunden_kur(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "application");
    }
    static const KuralSeti& kurallar() {
        static const KuralSetiPtr k =
            yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
        return *k;
    }
    static std::string kanun(const char* soru) { return kanun_bul(soru, kurallar()).value_or("-"); }
    static std::string sorgu(const char* soru) {
        // kanun_bul takes the raw question, while sorgu_coz expects folded text, so only this
        // helper normalises first. Comparing the dumped JSON also fixes the key order and the
        // value types: a year is the number 2014, an article the string "142".
        const auto s = sorgu_coz(normalize(soru));
        return s ? ilam_sorgusu_json(*s).dump() : "-";
    }
};

TEST_F(HamSoru, KanunSorulari) {
    EXPECT_EQ(kanun("6136 sayılı kanun hakkında bilgi"), "6136");
    // The same law as above, but asking for article 13 makes it an article question, which is
    // refused.
    EXPECT_EQ(kanun("6136 sayılı kanun 13. madde"), "-");
    EXPECT_EQ(kanun("6136 S.K. nedir?"), "6136");
    EXPECT_EQ(kanun("1234 sayılı kanun"), "1234");
    // 2019 is read as a year and not as a law number, so the name after it decides and gives 6831.
    EXPECT_EQ(kanun("2019 sayılı orman kanunu nasıl uygulanıyor"), "6831");
    EXPECT_EQ(kanun("Orman Kanunu nasıl uygulanıyor"), "6831");
    EXPECT_EQ(kanun("TCK/5237"), "TCK");
    EXPECT_EQ(kanun("5237 sayılı Türk Ceza Kanunu"), "TCK");
    EXPECT_EQ(kanun("Eski TCK hakkında bilgi"), "765");
    EXPECT_EQ(kanun("İİK nasıl uygulanır"), "2004");
    EXPECT_EQ(kanun("Terörle Mücadele Kanunu nedir"), "3713");
    EXPECT_EQ(kanun("bıçakla yakalandım şimdi ne olacak"), "-");
    // The single word is enough to name the law, while the sentence above holds the same word and
    // is refused for its length without a question word.
    EXPECT_EQ(kanun("bıçak"), "6136");
}

// An alias of the rule file written with Turkish letters is found in folded text.
TEST_F(HamSoru, TurkceHarfliTakmaAd) {
    // Uses the small test table instead of the shipped rules, since its aliases contain Turkish
    // letters that must be folded before they can match.
    Json j = json_coz(dosya_oku(KOVELTI_TEST_VERI "/tablolar/kurallar_tablo.json"));
    const KuralSeti k = dogrula_ve_kur(j, "kurallar_tablo.json");
    EXPECT_EQ(kanun_bul("Terörle Mücadele hakkında", k).value_or("-"), "3713");
    EXPECT_EQ(kanun_bul("Çek nedir", k).value_or("-"), "5941");
    // Folded, this word begins with the alias "cek", so the alias must match a whole word and not
    // just the start of one.
    EXPECT_EQ(kanun_bul("çekiç nedir", k).value_or("-"), "-");
}

TEST_F(HamSoru, IlamSorgulari) {
    EXPECT_EQ(sorgu("En ağır ceza hangisi?"), R"({"sorgu":"max_ceza","deger":""})");
    EXPECT_EQ(sorgu("2/3 olan ilamlar"), R"({"sorgu":"oran","deger":"2/3"})");
    EXPECT_EQ(sorgu("2014 öncesi suçlar"), R"({"sorgu":"yil","deger":2014,"yon":"once"})");
    EXPECT_EQ(sorgu("2014'ten önce işlenen suçlar"), R"({"sorgu":"yil","deger":2014,"yon":"once"})");
    EXPECT_EQ(sorgu("TCK 142/1 olan ilamlar"), R"({"sorgu":"madde","deger":"142","fikra":"1"})");
    // Pointing at one row by its number is not a query over the ilams.
    EXPECT_EQ(sorgu("3. ilam"), "-");
    EXPECT_EQ(sorgu("Müebbet ilam var mı"), R"({"sorgu":"muebbet","deger":""})");
}

TEST_F(HamSoru, SucAdiylaMadde) {
    // The crime name becomes article 141 without a paragraph, and its folded form is kept in ad so
    // that an answer can still name the crime.
    const auto s = sorgu_coz(normalize("hangi ilamlar hırsızlık"));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->sorgu, SorguTuru::madde);
    EXPECT_EQ(s->deger, "141");
    EXPECT_FALSE(s->fikra.has_value());
    EXPECT_EQ(s->ad, "hirsizlik");
    // A crime name alone, with no query word, asks nothing about the ilams.
    EXPECT_FALSE(sorgu_coz(normalize("hırsızlık")).has_value());
}

}  // namespace
}  // namespace kovelti
