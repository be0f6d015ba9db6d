// Upload names: the cleaning cases, the extension check, the counter for a
// name taken within the same second, and the stored copy's deletion.
#include <gtest/gtest.h>

#include <future>
#include <set>

#include "arayuz/uygulama/yukleme.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"

namespace kovelti {
namespace {

// Checks the path an uploaded file name takes: percent-decoding, cleaning, the extension check,
// and storing under a unique name. The table gives each raw name with its cleaned form and whether
// the extension is then accepted. The storage tests write real files in a temporary folder, once
// from eight threads together and once through SakliYukleme, which deletes its file when it goes
// out of scope.
struct AdSatiri {
    const char* ad;
    std::string gelen, temiz;
    bool kabul;
};

// Rows print as their names in test output.
void PrintTo(const AdSatiri& d, std::ostream* os) { *os << d.ad; }

class YuklemeAdi : public ::testing::TestWithParam<AdSatiri> {};

TEST_P(YuklemeAdi, TemizlenirVeUzantisiDenetlenir) {
    const AdSatiri& r = GetParam();
    EXPECT_EQ(yukleme_adi_temizle(r.gelen), r.temiz);
    // The extension is judged on the cleaned name, because cleaning may cut it off.
    EXPECT_EQ(uzanti_kabul(yukleme_adi_temizle(r.gelen)), r.kabul);
}

const std::string UZUN = std::string(96, 'a') + ".pdf";  // 100 characters

// Only the part after the last slash or backslash is kept, and an empty result becomes "belge".
// Each unwanted character gives one underscore without merging, so "$(" becomes "__". The cut at
// 80 explains the long rows: 96 letters lose their ".pdf", while 76 + 4 keeps it. Literals are
// split after a hex escape because a following b or d would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Satirlar, YuklemeAdi,
    ::testing::Values(
        AdSatiri{"windows_yolu_parantezli", "C:\\temp\\müddetname (1).PDF", "müddetname _1_.PDF", true},
        AdSatiri{"unix_yolu", "/home/a/b/ilam.docx", "ilam.docx", true},
        AdSatiri{"yalniz_ust_klasor", "../..", "..", false},
        AdSatiri{"egik_cizgiyle_biten", "klasor/", "belge", false},
        AdSatiri{"bos", "", "belge", false},
        AdSatiri{"baska_yazi_harfleri", "приговор_١٢.tif", "приговор_١٢.tif", true},
        AdSatiri{"ayrik_harf_birlesir", "mu\xcc\x88" "ddetname.pdf", "müddetname.pdf", true},
        AdSatiri{"kabuk_karakterleri", "a;b|c$(d)`e'.txt", "a_b_c__d__e_.txt", true},
        AdSatiri{"gecersiz_bayt", "a\xff" "b.pdf", "a_b.pdf", true},
        AdSatiri{"uzun_ad_uzantiyi_kaybeder", UZUN, std::string(80, 'a'), false},
        AdSatiri{"yuz_karakterden_ilk_seksen", std::string(76, 'b') + ".pdf" + std::string(20, 'c'),
                 std::string(76, 'b') + ".pdf", true},
        AdSatiri{"desteklenmeyen_uzanti", "rapor.exe", "rapor.exe", false},
        AdSatiri{"buyuk_harfli_uzanti", "TARAMA.JPEG", "TARAMA.JPEG", true}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(YuklemeAdi, YuzdeKodlamasiCozulur) {
    EXPECT_EQ(yuzde_coz("m%C3%BCddetname%20(1).pdf"), "müddetname (1).pdf");
    // Broken escapes stay as they are: "zz" is not hexadecimal and "%4" lacks its second digit.
    EXPECT_EQ(yuzde_coz("%zz%4"), "%zz%4");
    // These bytes do not form valid UTF-8, yet the decoded result must.
    EXPECT_TRUE(gecerli_utf8(yuzde_coz("%FF%FE.pdf")));
    EXPECT_EQ(son_bilesen("C:\\temp\\müddetname (1).PDF"), "müddetname (1).PDF");
}

TEST(YuklemeSaklama, AyniAdAyniSaniyedeUzerineYazilmaz) {
    test::GeciciKlasor k;
    // The folder does not exist yet, so yukleme_sakla has to create it, here with eight callers at
    // once.
    const auto klasor = k / "yuklenenler";
    std::vector<std::future<std::filesystem::path>> isler;
    for (int i = 0; i < 8; ++i)
        isler.push_back(std::async(std::launch::async, [&, i] {
            return yukleme_sakla(klasor, "ilam.pdf", "icerik " + std::to_string(i));
        }));
    std::set<std::string> icerikler, adlar;
    for (auto& f : isler) {
        const auto yol = f.get();
        adlar.insert(yol.filename().string());
        icerikler.insert(test::dosya_metni(yol));
    }
    EXPECT_EQ(adlar.size(), 8u);
    // Distinct contents show that no caller wrote over another's file, which distinct returned
    // names alone would not prove.
    EXPECT_EQ(icerikler.size(), 8u);
    for (const auto& ad : adlar) EXPECT_TRUE(biter(ad, "_ilam.pdf")) << ad;
}

TEST(YuklemeSaklama, OnEkliVeBosDosyaSaklanirKapsamDisindaSilinir) {
    test::GeciciKlasor k;
    std::filesystem::path yol;
    {
        SakliYukleme s(yukleme_sakla(k.yol(), "bos.pdf", "", "k_"));
        yol = s.yol();
        // The prefix goes directly before the cleaned name, after the part that makes the name
        // unique.
        EXPECT_TRUE(biter(yol.filename().string(), "_k_bos.pdf"));
        EXPECT_EQ(std::filesystem::file_size(yol), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(yol));
    SakliYukleme zaten_gitti(k / "yok.pdf");  // removing a missing file is no error
}

}  // namespace
}  // namespace kovelti
