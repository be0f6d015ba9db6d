// The spelling corrector: distance, deletion variants, the similarity ratio
// (checked against a committed table from the reference matcher) and the
// correction rules of one word.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "application/anlama/duzeltici.hpp"
#include "application/anlama/sozluk.hpp"
#include "ortak/metin.hpp"
#include "application/anlama/anlama_test_yardim.hpp"

namespace kovelti {
namespace {

using test::kucuk_sozluk;

TEST(OsaUzaklik, KomsuHarfDegisimiBirAdimdir) {
    EXPECT_EQ(osa_uzaklik("mahsup", "mahsup"), 0);
    EXPECT_EQ(osa_uzaklik("mahsup", "mahspu"), 1);     // swap
    EXPECT_EQ(osa_uzaklik("mukerir", "mukerrir"), 1);  // insertion
    EXPECT_EQ(osa_uzaklik("ceza", "cexa"), 1);         // substitution
    EXPECT_EQ(osa_uzaklik("", "abc"), 3);
    // Optimal string alignment: no substring is edited twice (full Damerau gives 2).
    EXPECT_EQ(osa_uzaklik("ca", "abc"), 3);
}

TEST(SilmeVaryantlari, KelimeVeSilinmisBicimleri) {
    auto v = silme_varyantlari("abc", 1);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<std::string>{"ab", "abc", "ac", "bc"}));
    auto iki = silme_varyantlari("aab", 2);
    std::sort(iki.begin(), iki.end());
    EXPECT_EQ(iki, (std::vector<std::string>{"a", "aa", "aab", "ab", "b"}));
}

// Every row of the table was written by the reference sequence matcher; the
// port must give the same double, bit for bit.
TEST(BenzerlikOrani, KayitliTabloylaBireBir) {
    std::ifstream f(std::string(KOVELTI_TEST_VERI) + "/anlama/oran_ciftleri.tsv");
    ASSERT_TRUE(f) << "tablo yok";
    std::string satir;
    int sayi = 0;
    while (std::getline(f, satir)) {
        if (satir.empty() || satir[0] == '#') continue;
        const auto p = bol(satir, '\t');
        ASSERT_EQ(p.size(), 3u) << satir;
        const double beklenen = std::stod(p[2]);
        EXPECT_EQ(benzerlik_orani(p[0], p[1]), beklenen) << "a=" << p[0] << " b=" << p[1];
        ++sayi;
    }
    EXPECT_GT(sayi, 300);
}

TEST(EnBenzer, EsikAltindaYokEsitlikteBuyukAday) {
    const std::vector<std::string> adaylar{"abcf", "abce", "xyz"};
    EXPECT_FALSE(en_benzer("qqqq", adaylar, 0.84).has_value());
    // "abcd" is 0.75 from both: with the cut-off at 0.7 the larger candidate wins.
    EXPECT_EQ(en_benzer("abcd", adaylar, 0.7), std::optional<std::string>("abcf"));
}

struct DuzeltmeDurumu {
    std::string ad;
    std::vector<std::string> yazim;
    std::string kelime;
    std::string beklenen;
};

// Rows print as their names in test output.
void PrintTo(const DuzeltmeDurumu& d, std::ostream* os) { *os << d.ad; }

class YazimDuzelt : public ::testing::TestWithParam<DuzeltmeDurumu> {};

TEST_P(YazimDuzelt, Kelime) {
    const auto& d = GetParam();
    const Sozluk s = kucuk_sozluk(d.yazim);
    EXPECT_EQ(yazim_duzelt(d.kelime, s), d.beklenen);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, YazimDuzelt,
    ::testing::Values(
        DuzeltmeDurumu{"bir_harf_eksik", {"mukerrir"}, "mukerir", "mukerrir"},
        DuzeltmeDurumu{"bilinen_kelime_ve_ek_kalir", {"mahsup"}, "mahsuplarin", "mahsuplarin"},
        DuzeltmeDurumu{"uc_harfli_kelime_dokunulmaz", {"ceza"}, "cez", "cez"},
        DuzeltmeDurumu{"kisa_kelimede_harf_degisimi_duzeltilmez", {"hapis"}, "hapiz", "hapiz"},
        DuzeltmeDurumu{"kisa_kelimede_yer_degisimi_duzeltilir", {"hapis"}, "haips", "hapis"},
        DuzeltmeDurumu{"uzun_kelimede_iki_hata", {"denetimli"}, "dentmli", "denetimli"},
        DuzeltmeDurumu{"ilk_iki_harf_farkli_ama_yakin", {"tahliye"}, "athliye", "tahliye"},
        DuzeltmeDurumu{"bilinen_kelime_aynen", {"tahliye", "tahliyesi"}, "tahliyesi", "tahliyesi"},
        DuzeltmeDurumu{"hedef_yoksa_benzerlik_ile", {"kesinlesme"}, "kesinlesmee", "kesinlesme"},
        DuzeltmeDurumu{"benzer_degilse_kalir", {"kesinlesme"}, "pencere", "pencere"},
        DuzeltmeDurumu{"ortak_onek_uzun_ve_boy_farki_iki", {"hukumlu"}, "hukumlulerin", "hukumlulerin"},
        DuzeltmeDurumu{"tekrarli_harf_oyunu", {"tekerrur"}, "tekkerrur", "tekerrur"}),
    [](const auto& i) { return i.param.ad; });

TEST(EnYakin, SiralamaUzaklikSonraOnekSonraBoy) {
    // Both are one edit from "kosulu"; "kosullu" shares the longer prefix.
    const Sozluk s = kucuk_sozluk({"kosullu", "kosula"});
    EXPECT_EQ(en_yakin("kosulu", s), std::optional<std::string>("kosullu"));
}

TEST(EnYakin, KorunanKelimeHedefDegildir) {
    // Without protection "besinci" becomes "birinci" (row 5 read as row 1).
    const Sozluk acik = kucuk_sozluk({"birinci"});
    EXPECT_EQ(yazim_duzelt("besinci", acik), "birinci");
    const Sozluk korunmus = kucuk_sozluk({"birinci"}, Json::object(), Json::object(), {"besinci"});
    EXPECT_EQ(yazim_duzelt("besinci", korunmus), "besinci");
}

TEST(YazimDuzelt, CokUzunKelimeHizliVeAynen) {
    const Sozluk s = kucuk_sozluk({"tahliye", "mahsup"});
    const std::string uzun(2000, 'a');
    EXPECT_EQ(yazim_duzelt(uzun, s), uzun);
}

}  // namespace
}  // namespace kovelti
