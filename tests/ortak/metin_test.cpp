// Padding and "first N characters" count code points, not bytes: Turkish labels
// hold two-byte letters that would otherwise shift every column.
#include <gtest/gtest.h>

#include "ortak/metin.hpp"

namespace kovelti {
namespace {

struct Dolgu {
    const char* ad;
    const char* metin;
    std::size_t genislik;
    const char* sola, *saga;
};

// Rows print as their names in test output.
void PrintTo(const Dolgu& d, std::ostream* os) { *os << d.ad; }

class Yasla : public ::testing::TestWithParam<Dolgu> {};

TEST_P(Yasla, KodNoktasiSayar) {
    const auto& d = GetParam();
    EXPECT_EQ(sola_yasla(d.metin, d.genislik), d.sola);
    EXPECT_EQ(saga_yasla(d.metin, d.genislik), d.saga);
}

INSTANTIATE_TEST_SUITE_P(
    Etiketler, Yasla,
    ::testing::Values(Dolgu{"Ascii", "No", 4, "No  ", "  No"},
                      Dolgu{"SucTarihinde", "Suç tarihinde", 15, "Suç tarihinde  ", "  Suç tarihinde"},
                      Dolgu{"Acik", "Açık", 5, "Açık ", " Açık"},
                      Dolgu{"BuyukHarfler", "ÇOCUK İĞŞÜÖ", 12, "ÇOCUK İĞŞÜÖ ", " ÇOCUK İĞŞÜÖ"},
                      Dolgu{"TamGenislik", "Uygulanan haklar", 16, "Uygulanan haklar", "Uygulanan haklar"},
                      Dolgu{"UzunKesilmez", "Denetimli serbestlik", 10, "Denetimli serbestlik", "Denetimli serbestlik"},
                      Dolgu{"Bos", "", 2, "  ", "  "}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(IlkKarakterler, TurkceHarfBolunmez) {
    EXPECT_EQ(ilk_karakterler("Çocukluk mahsubu", 5), "Çocuk");
    EXPECT_EQ(ilk_karakterler("İĞŞ", 2), "İĞ");
    EXPECT_EQ(ilk_karakterler("ab", 10), "ab");
    EXPECT_EQ(karakter_say(sola_yasla("Şüpheli", 10)), 10u);
}

}  // namespace
}  // namespace kovelti
