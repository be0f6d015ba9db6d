// Discipline penalties, good conduct and the child-day count: dates worked out
// by hand from 5275 md. 48, Geçici 8 and the fixture rule file.
#include "domain/hesap/hesap_disiplin.hpp"

#include <gtest/gtest.h>

#include "domain/hesap/hesap.hpp"
#include "ortak_test_yardim/hesap2_ornek.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

using ek::T;

struct DisiplinDurumu {
    const char* ad;
    DisiplinKaydi kayit;
    const char* kanun;           // the one sentence's law
    const char* madde;
    std::optional<Tarih> iyi_hal;
    const char* gerekce;         // expected reasoning line (exact)
    const char* uyari_parcasi;   // expected warning fragment, or nullptr for no warning
};
// ctest names a row by this rather than by its bytes.
void PrintTo(const DisiplinDurumu& d, std::ostream* os) { *os << d.ad; }

class DisiplinTablosu : public ::testing::TestWithParam<DisiplinDurumu> {};

TEST_P(DisiplinTablosu, KaldirmaTarihiVeGerekce) {
    const auto& c = GetParam();
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    h.disiplinler = {c.kayit};
    Dosya d = ek::dosya(c.madde, T(2016, 5, 1), 4);
    d.kanun = c.kanun;
    const std::vector<TurluDosya> dosyalar{{&d, std::string(c.kanun) == "3713" ? "teror" : "diger"}};
    std::vector<std::string> g, u;
    const IyiHal s = disiplin_iyi_hal(k, h, g, u, dosyalar);
    EXPECT_EQ(s.tarih, c.iyi_hal) << tr(s.tarih);
    EXPECT_TRUE(ek::var(g, c.gerekce)) << ek::hepsi(g);
    // Every record warns that removal periods were added as calendar months.
    const std::vector<std::string> digerleri(u.begin(), u.end() - 1);
    ASSERT_FALSE(u.empty());
    EXPECT_EQ(u.back(), "Disiplin kaldırma süreleri takvim ayı/yılı ile eklendi. Teyit edin.");
    if (c.uyari_parcasi) EXPECT_TRUE(ek::iceren(digerleri, c.uyari_parcasi)) << ek::hepsi(u);
    else EXPECT_TRUE(digerleri.empty()) << ek::hepsi(u);
    EXPECT_FALSE(s.hucre_siniri);
}

INSTANTIATE_TEST_SUITE_P(
    Kayitlar, DisiplinTablosu,
    ::testing::Values(
        // One month from 31 January is clipped to the end of February.
        DisiplinDurumu{"ay_kirpilir", {"etkinlik", T(2025, 1, 31), std::nullopt}, "TCK", "157", T(2025, 2, 28),
                       "Disiplin: Etkinlikten alıkoyma — infaz bitişi 31.01.2025 → kaldırma/iyi hal 28.02.2025 (5275 md. 48)",
                       nullptr},
        DisiplinDurumu{"gecici8_eylem", {"etkinlik", T(2017, 8, 15), T(2017, 7, 15)}, "TCK", "157", T(2017, 8, 15),
                       "Disiplin (Etkinlikten alıkoyma): eylem 15.07.2017 01.08.2017 öncesi → Geçici 8: 48. madde süresi "
                       "ARANMAZ; infaz edildiği için iyi hal kararıyla kaldırılabilir → en erken 15.08.2017",
                       "Geçici 8: 'Etkinlikten alıkoyma' disiplin cezası 48. madde süresi beklenmeden kaldırılabilir"},
        // Without an act date the end date decides, and the text says so.
        DisiplinDurumu{"gecici8_bitis", {"kinama", T(2017, 7, 10), std::nullopt}, "TCK", "157", T(2017, 7, 10),
                       "Disiplin (Kınama): infaz bitişi 10.07.2017 (eylem bu tarihten önce) 01.08.2017 öncesi → Geçici 8: "
                       "48. madde süresi ARANMAZ; infaz edildiği için iyi hal kararıyla kaldırılabilir → en erken 10.07.2017",
                       "Geçici 8: 'Kınama'"},
        // A 3713 sentence keeps the 48th-article period.
        DisiplinDurumu{"gecici8_3713", {"etkinlik", T(2017, 8, 15), T(2017, 7, 15)}, "3713", "7", T(2017, 9, 15),
                       "Geçici 8: eylem 15.07.2017 01.08.2017 öncesi, ancak 3713 s.K. 7 (teror) Geçici 8 kapsamı dışında "
                       "→ 48. madde süresi uygulanır",
                       nullptr},
        DisiplinDurumu{"eylem_sor", {"etkinlik", T(2018, 12, 30), std::nullopt}, "TCK", "157", T(2019, 1, 30),
                       "Disiplin: Etkinlikten alıkoyma — infaz bitişi 30.12.2018 → kaldırma/iyi hal 30.01.2019 (5275 md. 48)",
                       "Disiplin (Etkinlikten alıkoyma) infaz bitişi 30.12.2018: eylem tarihi 01.08.2017 öncesiyse Geçici 8 "
                       "ile 48. madde süresi aranmaz. Eylem tarihini girin (örn. 'eylem 15.07.2017')."},
        DisiplinDurumu{"eylem_sorma", {"etkinlik", T(2019, 1, 1), std::nullopt}, "TCK", "157", T(2019, 2, 1),
                       "Disiplin: Etkinlikten alıkoyma — infaz bitişi 01.01.2019 → kaldırma/iyi hal 01.02.2019 (5275 md. 48)",
                       nullptr}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(Disiplin, CocukTablosuBitisTarihindekiYasaGore) {
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(2008, 1, 1), T(2024, 1, 1));
    std::vector<std::string> g, u;
    h.disiplinler = {{"oda", T(2025, 3, 10), std::nullopt}};
    EXPECT_EQ(disiplin_iyi_hal(k, h, g, u).tarih, T(2025, 6, 8));   // 90 days
    h.disiplinler = {{"uyarma", T(2025, 3, 10), std::nullopt}};
    EXPECT_EQ(disiplin_iyi_hal(k, h, g, u).tarih, T(2025, 3, 10));  // lifted with the decision
    // Code missing from the child table: the adult entry is used.
    h.disiplinler = {{"kinama", T(2025, 3, 10), std::nullopt}};
    EXPECT_EQ(disiplin_iyi_hal(k, h, g, u).tarih, T(2025, 3, 25));
    // After the 18th birthday the adult table is read first; it has no "oda".
    h.disiplinler = {{"oda", T(2026, 3, 10), std::nullopt}};
    EXPECT_EQ(disiplin_iyi_hal(k, h, g, u).tarih, T(2026, 6, 8));   // falls back to the child entry
}

TEST(Disiplin, BilinmeyenKodEksikBilgi) {
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    h.disiplinler = {{"xyz", T(2025, 3, 10), std::nullopt}};
    std::vector<std::string> g, u;
    try {
        disiplin_iyi_hal(k, h, g, u);
        FAIL() << "EksikBilgi bekleniyordu";
    } catch (const EksikBilgi& e) {
        EXPECT_STREQ(e.what(), "Disiplin cezası türü tanınmadı: 'xyz'. Geçerli türler: kinama, etkinlik, hucre, hucre_uzun");
    }
}

TEST(Disiplin, BesHucreCezasiAcikSiniri) {
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    const std::vector<Tarih> bitisler{T(2024, 3, 1), T(2024, 6, 1), T(2024, 9, 1), T(2025, 2, 1), T(2025, 11, 10)};
    for (std::size_t n : {4u, 5u}) {
        h.disiplinler.clear();
        for (std::size_t i = 0; i < n; ++i) h.disiplinler.push_back({"hucre", bitisler[i], std::nullopt});
        std::vector<std::string> g, u;
        const IyiHal s = disiplin_iyi_hal(k, h, g, u);
        EXPECT_EQ(s.tarih, n == 5 ? T(2026, 5, 10) : T(2025, 8, 1));
        if (n == 5) EXPECT_EQ(s.hucre_siniri, T(2027, 5, 10));
        else EXPECT_FALSE(s.hucre_siniri) << n;
    }
    // Penalties removed under Geçici 8 do not count toward the five.
    h.disiplinler.clear();
    for (int i = 0; i < 5; ++i) h.disiplinler.push_back({"hucre", T(2017, 7, 1 + i), T(2017, 6, 1)});
    std::vector<std::string> g, u;
    const IyiHal s = disiplin_iyi_hal(k, h, g, u);
    EXPECT_FALSE(s.hucre_siniri);
    EXPECT_EQ(s.tarih, T(2017, 7, 5));
    EXPECT_TRUE(ek::var(g, "Geçici 8 ile kaldırılan hücre cezası (Hücreye koyma) Açık Yön. 8 '5 ve üzeri hücre' "
                           "engelinde SAYILMADI"));
}

// --- in the main flow ---

TEST(DisiplinHesapta, IyiHalDSVeAcigiErteler) {
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    h.disiplinler = {{"etkinlik", T(2025, 1, 31), std::nullopt}};
    // 4 years at 1/2: KS 730 days → 31.12.2025; DS 31.12.2024; open at entry.
    const Sonuc s = hesapla(h, {ek::dosya("157", T(2023, 5, 1), 4)}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2025, 12, 31));
    EXPECT_EQ(s.denetimli_serbestlik, T(2025, 2, 28));
    EXPECT_EQ(s.acik_tarihi, T(2025, 2, 28));
    EXPECT_TRUE(ek::var(s.gerekce, "DİSİPLİN: iyi hal kazanma tarihi 28.02.2025 → denetimli serbestlik, açığa ayrılma ertelendi"))
        << ek::hepsi(s.gerekce);
    EXPECT_TRUE(ek::var(s.uyarilar, "Disiplin cezası nedeniyle denetimli serbestlik, açığa ayrılma iyi hal tarihine "
                                    "(28.02.2025) ertelendi."));
}

TEST(DisiplinHesapta, HicbirTarihiEtkilemeyenIyiHal) {
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    h.iyi_hal_tarihi = T(2023, 6, 1);
    const Sonuc s = hesapla(h, {ek::dosya("157", T(2023, 5, 1), 4)}, "tefrik", k);
    EXPECT_EQ(s.acik_tarihi, T(2024, 1, 1));
    EXPECT_TRUE(ek::var(s.gerekce, "Disiplin: iyi hal tarihi 01.06.2023 hiçbir tarihi etkilemiyor"));
}

TEST(DisiplinHesapta, KSErtelemesiHakederekteDurur) {
    Hukumlu h = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    h.iyi_hal_tarihi = T(2026, 6, 1);
    const std::vector<Dosya> dosyalar{ek::dosya("157", T(2023, 5, 1), 2)};   // KS 31.12.2024, full term 31.12.2025
    {
        const KuralSeti k = ek::kurallar();
        const Sonuc s = hesapla(h, dosyalar, "tefrik", k);
        EXPECT_EQ(s.kosullu_salivere, T(2025, 12, 31));
        EXPECT_TRUE(ek::var(s.gerekce, "48/3-b: disiplin nedeniyle KS ertelemesi hakederek tarihini geçemez"));
        // DS and open postponed past the KS date: the convict goes straight to KS.
        EXPECT_FALSE(s.denetimli_serbestlik);
        EXPECT_FALSE(s.acik_tarihi);
        EXPECT_TRUE(ek::iceren(s.gerekce, "Açık tarihi (01.06.2026) koşullu salıverme tarihini (31.12.2025) geçiyor"))
            << ek::hepsi(s.gerekce);
    }
    const KuralSeti k = ek::kurallar([](Json& j) { j["disiplin"]["ks_hakederek_siniri"] = false; });
    const Sonuc s = hesapla(h, dosyalar, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2026, 6, 1));
    EXPECT_EQ(s.denetimli_serbestlik, T(2026, 6, 1));
}

TEST(DisiplinHesapta, BesHucreAcigiBirYilErteler) {
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    for (int i = 0; i < 5; ++i) h.disiplinler.push_back({"hucre", T(2025, 11, 6 + i), std::nullopt});
    // 10 years at 1/2: KS 1825 days → 30.12.2028.
    const Sonuc s = hesapla(h, {ek::dosya("157", T(2023, 5, 1), 10)}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2028, 12, 30));
    EXPECT_EQ(s.denetimli_serbestlik, T(2027, 12, 30));
    EXPECT_EQ(s.acik_tarihi, T(2027, 5, 10));
    EXPECT_TRUE(ek::var(s.gerekce, "Açık Yön. 8/1-c: 5 ve daha fazla hücre cezası → son hücre cezasının kaldırılmasından "
                                   "1 yıl sonra → açık 10.05.2027"));
    h.disiplinler.pop_back();
    EXPECT_EQ(hesapla(h, {ek::dosya("157", T(2023, 5, 1), 10)}, "tefrik", k).acik_tarihi, T(2026, 5, 9));
}

// --- child days ---

TEST(CocukGunu, GuncelDonemdeCocukGunleri) {
    const KuralSeti k = ek::kurallar();
    // Entered at 16; the 18th birthday is 731 days later. 10 years at the
    // child rate 1/2: KS 1825 days → 29.06.2028, then 731 days earlier.
    const Hukumlu h = ek::hukumlu(T(2007, 7, 1), T(2023, 7, 1));
    const Sonuc s = hesapla(h, {ek::dosya("157", T(2023, 5, 1), 10)}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2026, 6, 29));
    EXPECT_TRUE(ek::var(s.gerekce, "Kural B: 18 yaşından önce 731 gün × 2 → 731 gün fazladan sayıldı")) << ek::hepsi(s.gerekce);
    EXPECT_TRUE(ek::var(s.gerekce, "Çocukken kurumda geçen günler fazla sayıldı: KS 731 gün öne alındı → 29.06.2026"));
    EXPECT_EQ(s.hakederek, T(2033, 6, 28));   // the full term is not moved
}

TEST(CocukGunu, KaydirmaCocukGunlerineGirerseDengeNoktasi) {
    const KuralSeti k = ek::kurallar();
    // Entered at 17, 365 childhood days; 2 years at 1/2: KS 365 days →
    // 01.07.2025. 183 days served as a child count 366 ≥ 365; 182 do not.
    const Hukumlu h = ek::hukumlu(T(2007, 7, 1), T(2024, 7, 1));
    const Sonuc s = hesapla(h, {ek::dosya("157", T(2023, 6, 1), 2)}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2024, 12, 31));
    EXPECT_TRUE(ek::var(s.gerekce, "Çocukken kurumda geçen günler fazla sayıldı: KS 182 gün öne alındı → 31.12.2024"));
}

struct MahsupDurumu {
    const char* ad;
    std::int64_t mahsup, eki;   // the document's credit and the childhood extra inside it
};
// ctest names a row by this rather than by its bytes.
void PrintTo(const MahsupDurumu& d, std::ostream* os) { *os << d.ad; }

class CocukMahsup : public ::testing::TestWithParam<MahsupDurumu> {};

// Custody at 14 (181 days, all before the 15th birthday; Kural A counts
// them × 3). However much of it the document already counted, the KS date
// is the same: 730 KS days − 543 counted custody days = 187 days after entry.
TEST_P(CocukMahsup, CocuklukGunuBirKezSayilir) {
    const auto& c = GetParam();
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(2006, 7, 1), T(2024, 7, 1));
    h.kurum_donemleri = {{T(2021, 1, 1), T(2021, 7, 1)}};
    h.mahsup_gun = c.mahsup;
    h.cocuk_mahsup_eki = c.eki;
    const Sonuc s = hesapla(h, {ek::dosya("157", T(2020, 1, 1), 4)}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2025, 1, 4)) << ek::hepsi(s.gerekce);
    EXPECT_EQ(s.hakederek, T(2028, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Belge, CocukMahsup,
                         ::testing::Values(MahsupDurumu{"katlanmamis", 181, 0}, MahsupDurumu{"uc_kat", 543, 362},
                                           MahsupDurumu{"iki_kat", 362, 181}),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST(CocukGunu, BelgeKatladiysaYenidenSayilmaz) {
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(2006, 7, 1), T(2024, 7, 1));
    h.kurum_donemleri = {{T(2021, 1, 1), T(2021, 7, 1)}};
    h.mahsup_gun = 543;
    h.cocuk_mahsup_eki = 362;
    const Sonuc s = hesapla(h, {ek::dosya("157", T(2020, 1, 1), 4)}, "tefrik", k);
    EXPECT_FALSE(ek::iceren(s.gerekce, "Çocukken kurumda geçen günler fazla sayıldı")) << ek::hepsi(s.gerekce);
    EXPECT_TRUE(ek::var(s.gerekce, "Çocukluk eki: belgedeki mahsup önceki kurum dönemlerinde çocukken geçen süreyi zaten "
                                   "362 gün fazla saymış; bu dönemlerin 362 günlük eki yeniden sayılmadı"));
}

TEST(CocukGunu, IstisnaSucVeKarisikDonem) {
    const KuralSeti k = ek::kurallar();
    const Hukumlu h = ek::hukumlu(T(2010, 7, 1), T(2024, 7, 1));
    // Kural C excepts article 81: no bonus at all.
    Sonuc s = hesapla(h, {ek::dosya("81", T(2024, 6, 1), 4)}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2026, 7, 1));   // 730 KS days at 1/2 for a child
    EXPECT_TRUE(ek::var(s.gerekce, "Kural C: TCK 81 istisna suç olduğu için çocuk gün sayımı uygulanmadı"));
    EXPECT_TRUE(ek::var(s.uyarilar, "Çocukken kurumda geçen günler var ama TCK 81 istisna olduğu için Kural C uygulanmadı. Teyit edin."));

    // Crimes under Kural A (factors 3+2) and Kural B (2): the smaller sum wins.
    const Hukumlu h2 = ek::hukumlu(T(2007, 7, 1), T(2024, 7, 1));
    s = hesapla(h2, {ek::dosya("157", T(2019, 6, 1), 2), ek::dosya("157", T(2022, 6, 1), 2)}, "tefrik", k);
    EXPECT_TRUE(ek::var(s.uyarilar, "Dosyaların suç tarihleri farklı çocuk gün sayımı dönemlerine düşüyor; Kural B uygulandı. "
                                    "Teyit edin."));
    EXPECT_TRUE(ek::iceren(s.gerekce, "Kural B: 18 yaşından önce 365 gün × 2 → 365 gün fazladan sayıldı")) << ek::hepsi(s.gerekce);
}

TEST(CocukGunu, HerGiriseYetiskinkenBonusYok) {
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(2000, 1, 1), T(2024, 7, 1));
    h.kurum_donemleri = {{T(2019, 1, 1), T(2019, 6, 1)}};
    const Sonuc s = hesapla(h, {ek::dosya("157", T(2023, 6, 1), 2)}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2025, 7, 1));
    EXPECT_FALSE(ek::iceren(s.gerekce, "fazla sayıldı"));
}

}  // namespace
}  // namespace kovelti
