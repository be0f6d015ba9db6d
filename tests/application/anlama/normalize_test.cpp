// Turkish folding and normalisation: what every recogniser matches on.
#include <gtest/gtest.h>

#include <algorithm>

#include "application/anlama/anlama_test_yardim.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "application/anlama/normalize.hpp"
#include "application/anlama/sozluk.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

using test::kucuk_sozluk;

struct KatlamaDurumu {
    std::string ad, girdi, beklenen;
};

// Rows print as their names in test output.
void PrintTo(const KatlamaDurumu& d, std::ostream* os) { *os << d.ad; }

class Katlama : public ::testing::TestWithParam<KatlamaDurumu> {};

TEST_P(Katlama, Metin) { EXPECT_EQ(katla(GetParam().girdi), GetParam().beklenen); }

INSTANTIATE_TEST_SUITE_P(
    Durumlar, Katlama,
    ::testing::Values(KatlamaDurumu{"kucuk_turkce", "çğıöşü", "cgiosu"},
                      KatlamaDurumu{"buyuk_turkce", "ÇĞİÖŞÜ", "cgiosu"},
                      KatlamaDurumu{"noktasiz_buyuk_i", "IĞDIR", "igdir"},
                      KatlamaDurumu{"ayrik_nokta_silinir", "I\u0307lam", "ilam"},
                      KatlamaDurumu{"sapkali", "hâkim îlan Ûmit", "hakim ilan umit"},
                      KatlamaDurumu{"rakam_ve_isaret_kalir", "3. İLAMIN Suç Tarihi 25/06/2023",
                                    "3. ilamin suc tarihi 25/06/2023"},
                      KatlamaDurumu{"bos", "", ""}),
    [](const auto& i) { return i.param.ad; });

TEST(Katlama, UzunlukDegismezYalnizAyrikNoktaGider) {
    const std::string m = "Şartlı tahliye İÇİN ne zaman? ✓";
    EXPECT_EQ(karakter_say(katla(m)), karakter_say(m));
    EXPECT_EQ(karakter_say(katla("i\u0307")), 1u);
}

TEST(Katlama, GecersizUtf8GecerliCikar) {
    const std::string bozuk = "ilam\xff\xfe suc \xc3";
    EXPECT_TRUE(gecerli_utf8(katla(bozuk)));
}

TEST(Normalize, KelimeleriDuzeltirEsAnlamlilariUygular) {
    Json es = {{"sartli tahliye", "kosullu saliverme"}, {"ne zmn", "ne zaman"}};
    const Sozluk s = kucuk_sozluk({"mukerrir", "kosullu", "saliverme"}, es);
    EXPECT_EQ(normalize("Şartlı Tahliye ne zmn?", s), "kosullu saliverme ne zaman?");
    EXPECT_EQ(normalize("Mükerir mi?", s), "mukerrir mi?");
}

TEST(Normalize, EsAnlamliYalnizTamKelime) {
    const Sozluk s = kucuk_sozluk({}, {{"ds", "denetimli"}});
    EXPECT_EQ(normalize("ds ne zaman, dsx ve ads", s), "denetimli ne zaman, dsx ve ads");
    // A letter outside a–z is still a word character: no boundary before it.
    EXPECT_EQ(normalize("ds\u00e9", s), "ds\u00e9");
}

TEST(Normalize, UzunIfadeOnceSonrakilerSonucuGorur) {
    // "acik cezaevi" (longer) first; then "cezaevi" sees the result.
    Json es = {{"cezaevi", "kurum"}, {"acik ceza evi", "acik cezaevi"}};
    const Sozluk s = kucuk_sozluk({}, es);
    EXPECT_EQ(normalize("acik ceza evi", s), "acik kurum");
}

TEST(Normalize, SayilarVeIsaretlerKalir) {
    const Sozluk s = kucuk_sozluk({"ilam"});
    EXPECT_EQ(normalize("3. ilamın suç tarihi 25.06.2023", s), "3. ilamin suc tarihi 25.06.2023");
}

// The corrector may change no word a pattern relies on, with or without the
// knowledge files. The misspellings the ilam query repairs are the exception:
// they are never known words, and becoming the word they stand for is their repair.
TEST(Normalize, KorunanKelimelerDegismez) {
    const auto& yanlislar = ilam_sorgu_yanlislari();
    const Sozluk bos = sozluk_kur(BilgiDosyalari{}, korunan_kelimeler());
    const Sozluk dolu =
        sozluk_kur(bilgi_dosyalarini_oku(test::kaynak_bilgi_klasoru()), korunan_kelimeler());
    ASSERT_FALSE(korunan_kelimeler().empty());
    for (const std::string& w : korunan_kelimeler()) {
        if (std::find(yanlislar.begin(), yanlislar.end(), w) != yanlislar.end()) continue;
        EXPECT_EQ(normalize(w, bos), w) << "bilgi dosyası yokken";
        EXPECT_EQ(normalize(w, dolu), w) << "bilgi dosyalarıyla";
    }
}

TEST(Normalize, SiraKelimeleriKorunur) {
    const Sozluk bos = sozluk_kur(BilgiDosyalari{}, korunan_kelimeler());
    EXPECT_EQ(normalize("beşinci altıncı açıktan", bos), "besinci altinci aciktan");
}

}  // namespace
}  // namespace kovelti
