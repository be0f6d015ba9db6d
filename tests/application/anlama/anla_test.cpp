// The decision order of `anla` and its behaviour on bad input.
#include <gtest/gtest.h>

#include "application/anlama/anlama.hpp"
#include "application/anlama/anlama_test_yardim.hpp"
#include "application/anlama/sozluk.hpp"

namespace kovelti {
namespace {

using test::SahteModel;

// Every test here runs with the shipped knowledge files.
class Anla : public ::testing::Test {
protected:
    // Runs once per suite, not per test. AnlaBozukGirdi inherits it and so gets the same
    // knowledge.
    static void SetUpTestSuite() { bilgi_klasorunden_kur(test::kaynak_bilgi_klasoru()); }
};

TEST_F(Anla, KuralBulursaModeleSorulmaz) {
    // The model would answer "cikis", so an unwanted call would show in the call count even if the
    // intent came out right.
    SahteModel m(Json{{"niyet", "cikis"}});
    const Komut k = anla("evet", &m, std::string("onay"), true);
    EXPECT_EQ(k.niyet, "onay");
    EXPECT_EQ(k.kaynak, "kural");
    EXPECT_EQ(m.cagri, 0);
}

TEST_F(Anla, BelgeVarkenKatalogDusukEsikle) {
    // Two of the four stems of "taramada çıkmayan alanlar neler": 0.5, under the
    // rules' own 0.6 but over the 0.45 of a loaded document.
    const std::string mesaj = "taramada çıkmayan bir şey oldu mu söyle";
    SahteModel m(Json{{"niyet", "cikis"}});
    const Komut k = anla(mesaj, &m, std::nullopt, true);
    EXPECT_EQ(k.kaynak, "katalog");
    EXPECT_EQ(k.niyet, "belge_sor");
    EXPECT_EQ(k.ekstra["konu"], "okunamayan");
    EXPECT_EQ(k.ham, mesaj);
    EXPECT_EQ(m.cagri, 0);
    // The same message fails once either condition goes: here no document is loaded, and in the
    // next line a question is pending, which skips the catalogue.
    EXPECT_EQ(anla(mesaj, nullptr, std::nullopt, false).niyet, "anlasilmadi");
    EXPECT_EQ(anla(mesaj, nullptr, std::string("dogum"), true).niyet, "anlasilmadi");
}

TEST_F(Anla, BekleyenSoruVarkenKatalogAtlanirModeleGider) {
    SahteModel m(Json{{"niyet", "sor"}, {"alan", "ks"}});
    const Komut k = anla("zzkq wwpx", &m, std::string("dogum"), true);
    EXPECT_EQ(m.cagri, 1);
    EXPECT_EQ(k.niyet, "sor");
    EXPECT_EQ(k.kaynak, "model");
}

TEST_F(Anla, ModelYoksaYaDaHataVerirseAnlasilmadi) {
    const Komut yok = anla("zzkq wwpx", nullptr, std::nullopt, false);
    EXPECT_EQ(yok.niyet, "anlasilmadi");
    EXPECT_EQ(yok.ham, "zzkq wwpx");
    SahteModel m(Json{{"niyet", "sor"}});
    m.hata = true;
    const Komut hata = anla("zzkq wwpx", &m, std::nullopt, false);
    // The double counts before it throws, so 1 proves that the model was asked and that its
    // exception was turned into "anlasilmadi".
    EXPECT_EQ(m.cagri, 1);
    EXPECT_EQ(hata.niyet, "anlasilmadi");
    SahteModel bilinmeyen(Json{{"niyet", "uydurma"}});
    const Komut b = anla("zzkq wwpx", &bilinmeyen, std::nullopt, false);
    EXPECT_EQ(b.niyet, "anlasilmadi");
    // An intent outside the known set is replaced, but kaynak still records that the model
    // answered.
    EXPECT_EQ(b.kaynak, "model");
}

struct BozukGirdi {
    std::string ad;
    std::string metin;
};

// Rows print as their names in test output.
void PrintTo(const BozukGirdi& d, std::ostream* os) { *os << d.ad; }

// Anla already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AnlaBozukGirdi : public Anla, public ::testing::WithParamInterface<BozukGirdi> {};

std::string on_bin_kelime() {
    std::string s;
    const char* kelimeler[] = {"ilam", "mahsup", "ne", "zaman", "3.", "25.06.2023", "kosullu", "hrsizlik"};
    // Cycles through eight words, 1,250 times each, mixing row words, a date and a misspelling so
    // that a long input reaches both the rules and the corrector.
    for (int i = 0; i < 10000; ++i) s += std::string(kelimeler[i % 8]) + " ";
    return s;
}

TEST_P(AnlaBozukGirdi, HicHataVermez) {
    for (bool belge : {false, true}) {
        // Each input runs six times: with and without a document, and with three pending states.
        // "madde:x" has a letter where a number is expected.
        for (auto bekleyen : {std::optional<std::string>(), std::optional<std::string>("ihlal"),
                              std::optional<std::string>("madde:x")}) {
            // Declared outside the macro, because ASSERT_NO_THROW runs its statement in a block of
            // its own and k is read afterwards.
            Komut k;
            ASSERT_NO_THROW(k = anla(GetParam().metin, nullptr, bekleyen, belge));
            EXPECT_FALSE(k.niyet.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Durumlar, AnlaBozukGirdi,
                         ::testing::Values(BozukGirdi{"bos", ""}, BozukGirdi{"bosluk", "   \t\n "},
                                           BozukGirdi{"tek_harf_2000", std::string(2000, 'a')},
                                           BozukGirdi{"denetim_karakterleri", std::string("ks\x01\x02\x1b[0m\x7f ne")},
                                           BozukGirdi{"gecersiz_utf8", "ilam \xff\xfe\xc3 \xe2\x82 suc"},
                                           BozukGirdi{"on_bin_kelime", on_bin_kelime()}),
                         [](const auto& i) { return i.param.ad; });

}  // namespace
}  // namespace kovelti
