// One convict, one childhood count: a 29 February birth gives the same days
// before 18 in the check's options, the engine and the credit summary; and the
// option marked as selected is the one whose extra the calculation keeps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "application/belge/belge_cocuk.hpp"
#include "application/cevap/cevap_ornek.hpp"

namespace kovelti {
namespace {
using namespace cevap_test;
using ::testing::HasSubstr;
using ::testing::Not;

std::string bulgular(const BelgeSonucu& bs) {
    std::string s;
    for (const auto& b : bs.bulgular) s += b.metin() + "\n";
    return s;
}

TEST(Subat29, KontrolMotorVeMahsupOzetiAyniGunler) {
    // Born 29.02.2004: 18 on 28.02.2022; credit 01.02.2022–10.03.2022 → 27 days before 18.
    const Belge b = belge("cevap/subat29.txt");
    const std::string s = bulgular(b.bs);
    EXPECT_THAT(s, HasSubstr("0 gün 15 yaş altı, 27 gün 15-18 yaş"));
    EXPECT_THAT(s, HasSubstr("Seçenek 1 — DÖNEM 1 — 30.03.2020 ve öncesi suçlar (Geçici 6/4): ek +27 gün"));
    EXPECT_THAT(s, HasSubstr("18 yaşından önce 27 gün × 2 → 27 gün fazladan sayıldı"));
    const MahsupBilgisi m = mahsup_bilgileri(b.bs.md, kurallar(), BUGUN);
    ASSERT_EQ(m.satirlar.size(), 1u);
    EXPECT_EQ(m.satirlar[0].cocuk18, 27);
    EXPECT_THAT(mahsup_metni(b.bs.md, kurallar(), MahsupOdagi::cocukluk, std::nullopt, BUGUN),
                HasSubstr("15 yaşını doldurduğu tarih: 28.02.2019   18 yaşını doldurduğu tarih: 28.02.2022\n"
                          "Çocukken kurumda (tutuklu/hükümlü) geçen mahsup: 27 gün 18 yaşından önce, bunun 0 günü 15 "
                          "yaşından önce."));
}

TEST(CocukSecili, BelgeninEkiyleAyniSecenekIsaretlenir) {
    // Crime in period 2, but the document doubled the 15-18 days (option 1's +60).
    const Belge b = belge("cevap/cocuk_donem2_katlanmis.txt");
    const std::string s = bulgular(b.bs);
    EXPECT_THAT(s, HasSubstr("ek +60 gün → KS 01.02.2022 (belgeyle aynı) ◄ SEÇİLİ."));
    EXPECT_THAT(s, Not(HasSubstr("KS 02.04.2022 ◄ SEÇİLİ")));
    EXPECT_THAT(s, HasSubstr("⚠ Belgenin çocukluk eki Seçenek 1 ile hesaplanmış, ama bu seçenek suç tarihinin dönemine "
                             "uymuyor: uygun olan Seçenek 2 (KS 02.04.2022)."));
    // The calculation is unchanged: it keeps the document's extra and agrees with its KS.
    EXPECT_THAT(s, HasSubstr("✓ Koşullu salıverme belgeyle aynı: 01.02.2022"));
    const CocukSecenekleri cs = cocuk_secenekleri(b.bs.md, b.bs.md.dogum_tarihi);
    EXPECT_EQ(cs.onerilen, 2);
    EXPECT_EQ(cocuk_secili(b.bs.md, cs, b.bs.md.dogum_tarihi), 1);
    EXPECT_THAT(cocuk_metni(b.bs, b.satirlar, BUGUN), HasSubstr("  ► Seçenek 1: DÖNEM 1"));
}

TEST(CocukSecili, KullanicininSecimiOnde) {
    Belge b = belge("cevap/cocuk_donem2_katlanmis.txt");
    b.bs.md.cocuk_secim = 2;
    const CocukSecenekleri cs = cocuk_secenekleri(b.bs.md, b.bs.md.dogum_tarihi);
    EXPECT_EQ(cocuk_secili(b.bs.md, cs, b.bs.md.dogum_tarihi), 2);
    // A document with no childhood extra: the suggested option.
    Belge t = belge("cevap/subat29.txt");
    const CocukSecenekleri ts = cocuk_secenekleri(t.bs.md, t.bs.md.dogum_tarihi);
    EXPECT_EQ(cocuk_secili(t.bs.md, ts, t.bs.md.dogum_tarihi), ts.onerilen);
}

}  // namespace
}  // namespace kovelti
