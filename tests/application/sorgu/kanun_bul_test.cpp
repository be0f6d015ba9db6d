// Law questions: a number with "sayılı" and its other forms, the rule file's
// aliases, "tck"/"5237", the built-in law names, and the questions refused
// (an article of the law, a long sentence without a question word).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "application/sorgu/kanun_bul.hpp"
#include "application/kural/kural_dosya.hpp"

namespace kovelti {
namespace {

const KuralSeti& kurallar() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return *k;
}

struct KanunSorusu {
    const char* ad;
    const char* soru;     // already normalised (folded, lower case)
    const char* beklenen; // nullptr: no law
};

void PrintTo(const KanunSorusu& s, std::ostream* os) { *os << s.ad; }

class KanunBulNormal : public ::testing::TestWithParam<KanunSorusu> {};

TEST_P(KanunBulNormal, Kod) {
    const auto& s = GetParam();
    const auto r = kanun_bul_normal(s.soru, kurallar());
    if (s.beklenen) {
        ASSERT_TRUE(r.has_value()) << s.soru;
        EXPECT_EQ(*r, s.beklenen) << s.soru;
    } else {
        EXPECT_FALSE(r.has_value()) << s.soru << " → " << r.value_or("");
    }
}

const KanunSorusu KANUN_SORULARI[] = {
    // A number, known to the rule file.
    {"sayili_hakkinda", "6136 sayili kanun hakkinda bilgi", "6136"},
    {"sk_noktali", "6136 s.k. nedir", "6136"},
    {"sk_bosluklu", "6136 s. k. nasil uygulaniyor", "6136"},
    {"sk_bitisik", "6136 sk", "6136"},
    {"nolu", "2004 nolu kanun", "2004"},
    {"numarali", "2004 numarali kanun nedir", "2004"},
    {"yalin_numara", "6136 nedir", "6136"},
    {"infaz_kanunu_numarasi", "5275 nedir", "5275"},
    {"mulga_numarasi", "765 sayili kanun", "765"},
    {"uc_haneli", "213 sayili kanun", "213"},
    // A number written as a law but unknown: the number itself.
    {"bilinmeyen_sayili", "1234 sayili kanun", "1234"},
    {"bilinmeyen_sk", "9999 s.k. ne diyor", "9999"},
    {"bilinmeyen_kanun_kelimesi", "4321 kanunu", "4321"},
    // ... but not a bare unknown number, nor a year.
    {"bilinmeyen_yalin", "1234 nedir", nullptr},
    {"yil_sayili_degil", "2019 sayili kanun", nullptr},
    {"yil_sonra_ad", "2019 sayili orman kanunu", "6831"},
    {"bes_haneli_degil", "12345 sayili kanun", nullptr},
    // 5237 is the penal code, however written.
    {"5237_sayili", "5237 sayili kanun hakkinda", "TCK"},
    {"5237_yalin", "5237 nedir", "TCK"},
    {"tck_kelimesi", "tck nedir", "TCK"},
    {"tck_bolu_5237", "tck/5237", "TCK"},
    {"tck_kelime_icinde_degil", "tckx nedir", nullptr},
    // Aliases of the rule file, not inside another word.
    {"takma_tmk", "tmk hakkinda bilgi", "3713"},
    {"takma_iik", "iik nasil uygulanir", "2004"},
    {"takma_uzun", "terorle mucadele kanunu nedir", "3713"},
    {"takma_harf_bitisik", "atmkb nedir", nullptr},
    {"takma_turk_ceza", "turk ceza kanunu hakkinda", "TCK"},
    {"takma_mulga_tck", "mulga tck nasil", "765"},
    // Built-in names, longest first, at a word start.
    {"ad_orman", "orman kanunu nasil uygulaniyor", "6831"},
    {"ad_ceza_infaz", "ceza infaz kanunu nedir", "5275"},
    {"ad_cgtihk", "cgtihk", "5275"},
    {"ad_eski_tck", "eski tck hakkinda bilgi", "765"},
    {"ad_bicak_ekli", "bicakla ilgili kural", "6136"},
    {"ad_kelime_ortasi_degil", "hbicak kanun", nullptr},
    {"ad_kacakcilik", "kacakcilik nedir", "5607"},
    {"ad_karsiliksiz_cek", "karsiliksiz cek kanunu", "5941"},
    // Article questions are not law questions.
    {"madde_noktali", "6136 sayili kanun 13. madde", nullptr},
    {"madde_fikrali", "6136 13/1 nedir", nullptr},
    {"madde_md", "orman kanunu md. 93", nullptr},
    {"madde_bitisik", "6136 sayili kanun 13.madde", nullptr},
    {"madde_tck", "tck 142 nedir", nullptr},
    {"madde_uzakta_sayilmaz", "6136 sayili kanunda ruhsatsiz silah tasimanin cezasi 13", "6136"},
    {"dort_haneli_madde_degil", "orman kanunu 1234 ne", "6831"},
    // Long sentences need a question word.
    {"uzun_ipucusuz", "bicak ile yakalandim simdi ne olacak", nullptr},
    {"uzun_ipuclu_ks", "bicak ile yakalandim ks ne zaman", "6136"},
    {"uzun_ipuclu_acik", "6136 ile yatan acik cezaevine gider mi", "6136"},
    {"kisa_ipucusuz", "6136 ile yakalandim", "6136"},
    {"kanunsuz", "bugun hava nasil", nullptr},
    {"bos", "", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Tablo, KanunBulNormal, ::testing::ValuesIn(KANUN_SORULARI),
                         [](const auto& i) { return std::string(i.param.ad); });

}  // namespace
}  // namespace kovelti
