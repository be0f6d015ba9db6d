// Old "Örnek:14" sheets: recognition, line rules, the two computations and findings.
#include <gtest/gtest.h>

#include "application/belge/eski_ornek14.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;
using V = std::vector<std::string>;

// Arguments go year, month, day, the reverse of the printed sheets: T(2003, 3, 10) stands for
// 10.03.2003.
Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

// Line positions matter here: the findings test overwrites index 8 (conditional release) and index
// 9 (full term), so a line added above them must move those indices too.
const V ORNEK = {
    "T.C. ADALET BAKANLIĞI",
    "Örnek:14 (Mahkumlar için)",
    "MÜDDETNAME",
    "Cezaevine girdiği tarih : 10.03.2003",
    "Tevkif Bilgileri : 03.03.2003 – 10.03.2003 7-gözaltı",
    "Mahkumiyet Müddeti : 36 Yıl - 765 s.k 450. md 1/6",
    "24 Ay 30 Gün - 647 sk 19 md 1/4",
    "Hükümlü hakkında verilen MÜEBBET ağır hapis cezası 36 yıl olarak hesaplanmış, ayrıca hapis cezası eklenmiştir.",
    "Şartla Tahliye Tarihi : 20.04.2034",
    "Bihakkın Tahliye Tarihi : 01.01.2040",
};

TEST(EskiOrnek14, Tanima) {
    EXPECT_TRUE(eski_ornek14_mi(ORNEK));
    EXPECT_FALSE(eski_ornek14_mi(V{"MÜDDETNAME", "Mahkumiyet Müddeti : 5 Yıl 1/6"}));
    // Fifteen fillers take indices 0 to 14, so both marks land at 15 and 16, just past the part
    // that is searched.
    V uzak(15, "satır");
    uzak.push_back("Örnek:14");
    uzak.push_back("Mahkumiyet Müddeti");
    EXPECT_FALSE(eski_ornek14_mi(uzak));   // only the first 15 lines count
    // Plain ASCII letters, a missing colon and words run together must still be recognised.
    EXPECT_TRUE(eski_ornek14_mi(V{"ORNEK 14", "MAHKUMIYETMUDDETI"}));
}

TEST(EskiOrnek14, OkumaVeHesap) {
    EskiMuddetname md = ayristir_eski(ORNEK);
    EXPECT_EQ(md.giris, T(2003, 3, 10));
    EXPECT_EQ(md.gozalti_gun, 7);
    ASSERT_EQ(md.cezalar.size(), 2u);
    // The sentence row itself does not say life imprisonment. The flag has to come from the later
    // prose line that counts MÜEBBET as 36 years.
    EXPECT_TRUE(md.cezalar[0].muebbet);
    EXPECT_EQ(md.cezalar[0].yil, 36);
    EXPECT_EQ(md.cezalar[0].indirim, Oran(1, 6));
    EXPECT_EQ(md.cezalar[0].dayanak, "765 S.K 450. MD");
    EXPECT_FALSE(md.cezalar[1].muebbet);
    EXPECT_EQ(md.cezalar[1].ay, 24);
    EXPECT_EQ(md.cezalar[1].gun, 30);
    EXPECT_EQ(md.cezalar[1].ham, "24 Ay 30 Gün - 647 sk 19 md 1/4");
    EXPECT_EQ(md.sartla_belge, T(2034, 4, 20));
    EXPECT_EQ(md.bihakkin_belge, T(2040, 1, 1));
    EXPECT_EQ(md.aciklama.size(), 1u);

    EskiHesap h = hesapla_eski(md);
    // Seven days of custody are taken off the entry date: 10.03.2003 becomes 03.03.2003.
    EXPECT_EQ(h.baslangic, T(2003, 3, 3));
    // 10950 + 562.5 served days: the whole part, 11512.
    EXPECT_EQ(h.sartla, Tarih{sys_days{T(2003, 3, 3)} + days{11512}});
    // 36 calendar years, then 24 × 30 + 30 = 750 days.
    EXPECT_EQ(h.bihakkin, Tarih{sys_days{T(2039, 3, 3)} + days{750}});
    // The start line, two sentence lines and the release line are checked below; the fifth is
    // covered by its count alone.
    ASSERT_EQ(h.gerekce.size(), 5u);
    EXPECT_EQ(h.gerekce[0], "Başlangıç: cezaevine giriş 10.03.2003 − 7 gün gözaltı/tevkif = 03.03.2003");
    EXPECT_EQ(h.gerekce[1],
              "MÜEBBET (36 yıl sayıldı) — 765 S.K 450. MD: 13140 gün (yıl 365, ay 30); indirilen 1/6 = 2190 gün → yatar 10950 gün");
    EXPECT_EQ(h.gerekce[2],
              "0 yıl 24 ay 30 gün — 647 SK 19 MD: 750 gün (yıl 365, ay 30); indirilen 1/4 = 187.5 gün → yatar 562.5 gün");
    EXPECT_EQ(h.gerekce[3].rfind("Şartla tahliye: 03.03.2003 + 11512 gün = ", 0), 0u);
}

TEST(EskiOrnek14, TevkifSatiriIkiTarih) {
    // Without a day count in the line, the days come from the two dates: 10 March less 3 March is
    // 7.
    EskiMuddetname md = ayristir_eski(V{"Tevkif Bilgileri : 03.03.2003 – 10.03.2003 (gözaltı)"});
    EXPECT_EQ(md.gozalti_gun, 7);
}

TEST(EskiOrnek14, Bulgular) {
    auto b = eski_bulgular(ORNEK);
    ASSERT_GE(b.size(), 8u);
    EXPECT_EQ(b[0].first, "uyari");
    EXPECT_EQ(b[0].second, "ESKİ TİP MÜDDETNAME (Örnek:14) algılandı. " + std::string(GEREKCE_EKI));
    EXPECT_EQ(b[1].first, "tamam");
    EXPECT_EQ(b[1].second.rfind("  Başlangıç:", 0), 0u);
    Tarih sartla = Tarih{sys_days{T(2003, 3, 3)} + days{11512}};
    Tarih bihakkin = Tarih{sys_days{T(2039, 3, 3)} + days{750}};
    // The computed date is 08.09.2034, so the sheet's 20.04.2034 gives −141. std::to_string writes
    // the minus itself, which is why a plus sign is added by hand for positive values.
    auto fark = (sys_days{T(2034, 4, 20)} - sys_days{sartla}).count();
    // One recognition warning and five reasoning lines come first, which puts the conditional
    // release at index 6 and the full term at 7.
    EXPECT_EQ(b[6].first, "fark");
    EXPECT_EQ(b[6].second, "Şartla tahliye: robot " + tr(sartla) + ", belge 20.04.2034 (" + (fark > 0 ? "+" : "") +
                               std::to_string(fark) + " gün) — eski tip kuralıyla tutmuyor, belgeyi kontrol edin");
    EXPECT_EQ(b[7].first, "fark");

    V ayni = ORNEK;
    // The sheet now carries the computed date, so the difference turns into an agreement; the next
    // line loses its date and must be reported as unreadable.
    ayni[8] = "Şartla Tahliye Tarihi : " + tr(sartla);
    ayni[9] = "Bihakkın Tahliye";
    auto c = eski_bulgular(ayni);
    EXPECT_EQ(c[6], (std::pair<std::string, std::string>{"tamam", "Şartla tahliye belgeyle aynı: " + tr(sartla)}));
    EXPECT_EQ(c[7], (std::pair<std::string, std::string>{"uyari", "Bihakkın tahliye: robot " + tr(bihakkin) +
                                                                      "; belgede tarih okunamadı"}));

    // Both recognition marks are present, but there is no entry date. eski_bulgular must answer
    // with a fixed error finding, while hesapla_eski, called directly on empty data, throws.
    auto h = eski_bulgular(V{"Örnek:14", "Mahkumiyet Müddeti : 5 Yıl - 765 1/6"});
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1], (std::pair<std::string, std::string>{"hata", std::string(ESKI_HESAP_HATASI)}));
    EXPECT_THROW(hesapla_eski(EskiMuddetname{}), DegerHatasi);
}

TEST(EskiOrnek14, SubatYirmiDokuzTakvimYilinda) {
    EskiMuddetname md;
    md.giris = T(2004, 2, 29);
    EskiCeza c;
    c.yil = 1;
    c.indirim = Oran(0);
    md.cezalar.push_back(c);
    // One calendar year after 29.02.2004 would be 29.02.2005, which does not exist. The date must
    // roll forward to 1 March and not back to 28 February.
    EXPECT_EQ(hesapla_eski(md).bihakkin, T(2005, 3, 1));
}

}  // namespace
}  // namespace kovelti
