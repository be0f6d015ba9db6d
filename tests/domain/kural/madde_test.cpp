// Article → crime type, open-institution exceptions and article-row matching.
#include <gtest/gtest.h>

#include "domain/kural/kural_yukle.hpp"
#include "domain/kural/madde.hpp"
#include "ortak_test_yardim/kural_test_ornek.hpp"

namespace kovelti {
namespace {

// Checks three lookups that take an article, a paragraph and a bent as text: the crime type, the
// open-institution exception, and whether a row covers a citation. The tests read one rule set,
// built from the sample on the first call to ornek() and held in a function-local static, so
// references into it stay valid for the whole run. If building it throws, the static stays unset
// and the next caller tries again. The set is const, so the tests do not depend on the order in
// which they run.
const KuralSeti& ornek() {
    static const KuralSeti k = dogrula_ve_kur(test::ornek_kural(), "ornek.json");
    return k;
}

using Opt = std::optional<std::string_view>;

TEST(SucTuruBul, Tablo) {
    struct D { std::string_view m; Opt f, b; const char* tur; };
    const D durumlar[] = {
        {"81", {}, {}, "kasten_oldurme"},
        {"81", "1", {}, "kasten_oldurme"},   // whole-article mapping covers every paragraph
        {"142", {}, {}, "diger"},            // no entry at all
        {"142", "1", "a", "diger"},
        {" 86 ", "3", "A", "kasten_oldurme"},  // trimmed and lower-cased
        {"86", " 3 ", "b", "cinsel_3_4"},
        {"86", "1", {}, "diger"},            // mapped to diger explicitly
        {"86", "1", "c", "diger"},           // two-part key when the bent is not listed
        {"102", "2", {}, "cinsel_3_4"},
        {"102", "1", {}, "kasten_oldurme"},  // unlisted paragraph falls back to the article
        {"104", "2", {}, "cinsel_3_4"},
        {"303", {}, {}, "devlet_guvenligi"},  // from the range 302–304
        {"303", "2", "a", "devlet_guvenligi"},
        {"304", "", "", "devlet_guvenligi"},  // empty parts count as none
    };
    // The most specific listed key decides: 86/3-b gives cinsel_3_4 although 86/3-a gives
    // kasten_oldurme. The "-" in the failure text tells an absent part from an empty one.
    for (const auto& d : durumlar)
        EXPECT_EQ(suc_turu_bul(ornek(), d.m, d.f, d.b), d.tur) << d.m << " " << d.f.value_or("-") << " " << d.b.value_or("-");
}

TEST(SucTuruBul, EksikBilgiMesajlari) {
    struct D { std::string_view m; Opt f, b; const char* mesaj; };
    const D durumlar[] = {
        {"104", {}, {}, "TCK 104. madde için FIKRA girilmeli (oran fıkraya göre değişiyor)."},
        {"104", "  ", {}, "TCK 104. madde için FIKRA girilmeli (oran fıkraya göre değişiyor)."},
        // Mapped as a whole and with paragraphs: still needs the paragraph.
        {"102", {}, {}, "TCK 102. madde için FIKRA girilmeli (oran fıkraya göre değişiyor)."},
        {" 86", {}, "a", "TCK 86. madde için FIKRA girilmeli (oran fıkraya göre değişiyor)."},
        {"86", "3", {}, "TCK 86/3 için BENT girilmeli (oran bende göre değişiyor)."},
        // Listed only with paragraphs: an unlisted paragraph is never "diger".
        {"104", "1", {}, "TCK 104/1 kural dosyasında tanımlı değil, kontrol edin."},
        {"104", "IV", "A", "TCK 104/iv kural dosyasında tanımlı değil, kontrol edin."},
        {"86", "2", {}, "TCK 86/2 kural dosyasında tanımlı değil, kontrol edin."},
    };
    // Each row must throw EksikBilgi; a normal return is reported with the type it gave, and the
    // loop goes on. Another kind of exception would leave the loop and end the test.
    for (const auto& d : durumlar) {
        try {
            auto tur = suc_turu_bul(ornek(), d.m, d.f, d.b);
            ADD_FAILURE() << d.m << ": hata beklenirken " << tur;
        } catch (const EksikBilgi& e) {
            // Compares the whole text, not pointers. The message shows the parts after trimming
            // and lower-casing, so " 86" appears as 86 and "IV" as iv.
            EXPECT_STREQ(e.what(), d.mesaj);
        }
    }
}

TEST(AcikIstisnasi, EnOzelAnahtarKazanir) {
    const auto& k = ornek();
    EXPECT_EQ(acik_istisnasi(k, "82", "1", "d"), 3);
    EXPECT_EQ(acik_istisnasi(k, "82", "1", "D"), 3);
    // Bent d has an exception but e does not, so a bent's value must not spread to its paragraph
    // or article.
    EXPECT_FALSE(acik_istisnasi(k, "82", "1", "e"));
    EXPECT_FALSE(acik_istisnasi(k, "82", {}, {}));
    EXPECT_EQ(acik_istisnasi(k, "81", "2", {}), 4);
    EXPECT_FALSE(acik_istisnasi(k, "86", "3", "a"));  // listed with null: no change
    // Paragraph and bent may be left out; an unknown article gives no exception and does not
    // throw.
    EXPECT_FALSE(acik_istisnasi(k, "999"));
}

TEST(MaddeEslesir, FikraVeBentKapsami) {
    // The row's fields are article, paragraph, bent and law. A part the row leaves empty sets no
    // limit, so 104/2 also covers 104/2-a.
    MaddeSatiri s{"104", "2", std::nullopt, std::nullopt};
    EXPECT_TRUE(madde_eslesir(s, "104", "2"));
    EXPECT_TRUE(madde_eslesir(s, " 104 ", "2", "a"));
    EXPECT_FALSE(madde_eslesir(s, "104", "1"));
    // A citation less precise than the row does not match: without a paragraph, it is not known to
    // be 104/2.
    EXPECT_FALSE(madde_eslesir(s, "104"));
    MaddeSatiri tum{"104", std::nullopt, std::nullopt, std::nullopt};
    EXPECT_TRUE(madde_eslesir(tum, "104"));
    EXPECT_TRUE(madde_eslesir(tum, "104", "3", "b"));
    // Articles are compared whole, so "104" must not match as a prefix of "1040".
    EXPECT_FALSE(madde_eslesir(tum, "1040"));
    MaddeSatiri bentli{"82", "1", "d", std::nullopt};
    EXPECT_TRUE(madde_eslesir(bentli, "82", "1", "D"));
    EXPECT_FALSE(madde_eslesir(bentli, "82", "1"));
    EXPECT_FALSE(madde_eslesir(bentli, "82", "1", "e"));
}

TEST(MaddeEslesir, KanunuOlmayanSatirYalnizTck) {
    // Article 13 is cited here under two laws, so the number alone cannot decide. A missing law
    // counts as TCK on both sides, in the row and in the call.
    MaddeSatiri tck{"13", std::nullopt, std::nullopt, std::nullopt};
    EXPECT_TRUE(madde_eslesir(tck, "13"));
    EXPECT_TRUE(madde_eslesir(tck, "13", {}, {}, "TCK"));
    EXPECT_FALSE(madde_eslesir(tck, "13", {}, {}, "6136"));
    MaddeSatiri silah{"13", std::nullopt, std::nullopt, "6136"};
    EXPECT_TRUE(madde_eslesir(silah, "13", {}, {}, "6136"));
    EXPECT_FALSE(madde_eslesir(silah, "13"));
    // The row read from the file carries the law as a code ("6136 S.K." → "6136").
    const auto& gm6 = ornek().ek_haklar[0];
    EXPECT_TRUE(madde_eslesir(gm6.haric_maddeler[0], "13", {}, {}, kanun_kodu(ornek(), "6136 SK")));
    EXPECT_FALSE(madde_eslesir(gm6.haric_maddeler[0], "13"));
}

TEST(MaddeEslesir, JsonSatiri) {
    const auto& k = ornek();
    // The article may be a JSON integer or a string, and a null paragraph, as below, means the
    // whole article.
    EXPECT_TRUE(madde_eslesir(json_coz(R"({"madde": 104, "fikra": "2"})"), "104", "2", "b"));
    EXPECT_FALSE(madde_eslesir(json_coz(R"({"madde": "104", "fikra": "2"})"), "104"));
    EXPECT_TRUE(madde_eslesir(json_coz(R"({"madde": "104", "fikra": null})"), "104"));
    // Passing the rule set lets a law's name be resolved to its code: "mülga tck" becomes 765, so
    // the same row does not match under TCK.
    EXPECT_TRUE(madde_eslesir(json_coz(R"({"madde": "449", "kanun": "mülga tck"})"), "449", {}, {}, "765", &k));
    EXPECT_FALSE(madde_eslesir(json_coz(R"({"madde": "449", "kanun": "mülga tck"})"), "449", {}, {}, "TCK", &k));
    EXPECT_TRUE(madde_eslesir(json_coz(R"({"madde": "13", "kanun": "6136 s.k."})"), "13", {}, {}, "6136"));
    // Malformed rows count as no match and must not throw: an array, a bare string, a missing
    // article, a floating-point 104.0 and an empty article.
    for (const char* bozuk : {"[]", "\"104\"", R"({"fikra": "2"})", R"({"madde": 104.0})", R"({"madde": ""})"})
        EXPECT_FALSE(madde_eslesir(json_coz(bozuk), "104", "2")) << bozuk;
}

}  // namespace
}  // namespace kovelti
