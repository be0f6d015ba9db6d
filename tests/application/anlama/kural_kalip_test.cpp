// The pattern tables: every text compiles, and the protected words come from them.
#include <gtest/gtest.h>

#include <algorithm>

#include "application/anlama/kural_kalip.hpp"

namespace kovelti::test {
namespace {

TEST(KuralKaliplari, HepsiDerlenir) {
    auto metinler = alt_tanima_kaliplari();
    auto kural = kural_kaliplari();
    metinler.insert(metinler.end(), kural.begin(), kural.end());
    // Guards the loop below, which would pass without testing anything if the tables came back
    // empty.
    ASSERT_GT(metinler.size(), 200u);
    for (auto m : metinler) EXPECT_NO_THROW(Desen{m}) << m;
}

TEST(KuralKaliplari, KelimelerKacislariAtlar) {
    // An escape is skipped together with its letter, so \b and \w add nothing to a word, and
    // \x{0130} goes as a whole, leaving "stanbul".
    EXPECT_EQ(kalip_kelimeleri(R"(\bsatir\w*\s+(?:ilam|dosya)|\x{0130}stanbul)"),
              (std::vector<std::string>{"satir", "ilam", "dosya", "stanbul"}));
    // Words of three letters or fewer are not returned, so this pattern gives none.
    EXPECT_EQ(kalip_kelimeleri(R"(\d+\s*(?:yil|ay|gun)\b)"), std::vector<std::string>{});
}

TEST(KuralKaliplari, KorunanKelimelerSiraSozcukleriniVeAnahtarlariTasir) {
    const auto& k = korunan_kelimeler();
    for (const char* w : {"besinci", "altinci", "birinci", "aciktan", "kapalidan", "ilam", "satir", "dosya",
                          "mukerrir", "hepsini", "disiplin", "egitimev", "numarali", "sekizinci"})
        EXPECT_TRUE(std::binary_search(k.begin(), k.end(), std::string(w))) << w;
    // The binary search above is valid only on a sorted list; the next check adds that no word
    // appears twice.
    EXPECT_TRUE(std::is_sorted(k.begin(), k.end()));
    EXPECT_EQ(std::adjacent_find(k.begin(), k.end()), k.end());
}

}  // namespace
}  // namespace kovelti::test
