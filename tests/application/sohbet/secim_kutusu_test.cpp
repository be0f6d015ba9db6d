/*
 * Checks the exact text of rendered choice boxes: a box is filled with a title, rows and optional
 * texts, then turned into text with secim_kutusu or yalniz_kutu. The tests cover heading, option
 * and free-entry rows, the required, optional and full-title headings, and the sentence about
 * settings that is added for a fixed list of titles.
 */
#include <gtest/gtest.h>

#include "application/sohbet/secim_kutusu.hpp"
#include "application/sohbet/sohbet_metinler.hpp"

namespace kovelti {
namespace {

// A std::string, so that the + chains below can start from a literal.
const std::string CIZGI(SECIM_CIZGI);

TEST(SecimKutusu, ZorunluKutuHerSatirTuruyle) {
    SecimKutusu k{"DOĞUM TARİHİ",
                  {alt_baslik("Bir alt başlık"), secenek("evet", "Öneri uygulansın", "ipucu metni"),
                   secenek("hayır", "Belgedeki haliyle"), yazilacak("Tarihi yazın")}};
    k.aciklama = "Neden sorulduğu.";
    k.alt = "Kapanış satırı";
    EXPECT_EQ(secim_kutusu(k), "\n" + CIZGI +
                                   "\n❓ SİZDEN İSTENEN — DOĞUM TARİHİ"
                                   "\n  ⓘ Neden sorulduğu."
                                   "\nBir alt başlık"
                                   "\n  ▸ [evet] Öneri uygulansın"
                                   "\n      ⓘ ipucu metni"
                                   "\n  ▸ [hayır] Belgedeki haliyle"
                                   "\n  ▸ ✎ Tarihi yazın"
                                   "\nKapanış satırı");
}

TEST(SecimKutusu, BaslikBicimleri) {
    SecimKutusu istege{"X", {secenek("1", "bir")}};
    istege.zorunlu = false;
    EXPECT_EQ(secim_kutusu(istege), "\n" + CIZGI + "\n❓ İSTERSENİZ DEĞİŞTİREBİLİRSİNİZ — X\n  ▸ [1] bir");
    SecimKutusu tam{"EKSİK BİLGİYİ TAMAMLAYIN", {yazilacak("a")}};
    tam.tam_baslik = true;
    EXPECT_EQ(secim_kutusu(tam), "\n" + CIZGI + "\n❓ EKSİK BİLGİYİ TAMAMLAYIN\n  ▸ ✎ a");
    // The same box without the leading newline that secim_kutusu puts in front of the rule.
    EXPECT_EQ(yalniz_kutu(tam), CIZGI + "\n❓ EKSİK BİLGİYİ TAMAMLAYIN\n  ▸ ✎ a");
}

// The questions a setting can fix always name the settings, also without an explanation.
TEST(SecimKutusu, AyardanSabitlenenBasliklarAyarCumlesiAlir) {
    for (auto baslik : AYARDAN_SABITLENIR) {
        SCOPED_TRACE(std::string(baslik));
        SecimKutusu k{std::string(baslik), {secenek("1", "bir")}};
        EXPECT_EQ(secim_kutusu(k), "\n" + CIZGI + "\n❓ SİZDEN İSTENEN — " + std::string(baslik) +
                                       "\n  ⓘ Kurumunuz hep aynısını uyguluyorsa üstteki ⚙ Ayarlar'dan "
                                       "sabitleyebilirsiniz; o zaman bu soru sorulmaz.\n  ▸ [1] bir");
        k.aciklama = "Açıklama.";
        // The box's own explanation comes first and the settings sentence follows it on the same
        // line.
        EXPECT_NE(secim_kutusu(k).find("\n  ⓘ Açıklama. Kurumunuz hep aynısını"), std::string::npos);
    }
    // A title outside the list must not promise a setting.
    SecimKutusu baska{"DOĞUM TARİHİ", {yazilacak("a")}};
    EXPECT_EQ(secim_kutusu(baska).find("Ayarlar"), std::string::npos);
}

}  // namespace
}  // namespace kovelti
