// The small helpers: ages (29 February included), durations, article names and
// the reason lines behind one date.
#include <gtest/gtest.h>

#include "application/cevap/cevap_ornek.hpp"

namespace kovelti {
namespace {
using namespace cevap_test;

// Checks the helpers that turn dates and day counts into ages, durations, names and reasons. The
// age table gives a birth date, a second date and the expected result; the Yas fixture runs
// yas_ay, yas_grubu and cocuk_mu on each row, so the three must agree on the same boundary. The
// plain tests after it cover missing dates, the birthday rule shared with the engine, and text
// built from parts.
struct YasDurumu {
    const char* ad;
    Tarih dogum, tarih;
    int yil, ay;
    const char* grup;
};

// Rows print as their names in test output.
void PrintTo(const YasDurumu& d, std::ostream* os) { *os << d.ad; }

class Yas : public ::testing::TestWithParam<YasDurumu> {};

TEST_P(Yas, YilAyVeGrup) {
    const auto& d = GetParam();
    // Years and months are completed ones: from 10.06.2004 to 20.05.2022 is 17 years to 10.06.2021
    // and 11 months to 10.05.2022.
    EXPECT_EQ(yas_ay(d.dogum, d.tarih), std::make_pair(d.yil, d.ay));
    EXPECT_EQ(yas_grubu(d.dogum, d.tarih), d.grup);
    // The child flag is derived from the row's years, so it turns false on the 18th birthday
    // itself.
    EXPECT_EQ(cocuk_mu(d.dogum, d.tarih), d.yil < 18);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, Yas,
    ::testing::Values(
        YasDurumu{"OnSekizAyEksik", T(2004, 6, 10), T(2022, 5, 20), 17, 11, "ÇOCUK (15-18 yaş)"},
        YasDurumu{"DogumGunu", T(2004, 6, 10), T(2022, 6, 10), 18, 0, "yetişkin"},
        YasDurumu{"DogumGunundenBirGunOnce", T(2004, 6, 10), T(2022, 6, 9), 17, 11, "ÇOCUK (15-18 yaş)"},
        // The engine's yil_ekle puts a 29 February birthday on 28 February.
        YasDurumu{"Subat29OrtakYilda", T(2004, 2, 29), T(2022, 2, 28), 18, 0, "yetişkin"},
        YasDurumu{"Subat29BirGunOnce", T(2004, 2, 29), T(2022, 2, 27), 17, 11, "ÇOCUK (15-18 yaş)"},
        YasDurumu{"Subat29ArtikYilda", T(2004, 2, 29), T(2024, 2, 28), 19, 11, "yetişkin"},
        YasDurumu{"OnIkiAlti", T(2010, 1, 1), T(2021, 12, 31), 11, 11, "ÇOCUK (12 yaş altı — cezai sorumluluk yok!)"},
        YasDurumu{"OnIkiOnBes", T(2010, 1, 1), T(2022, 1, 1), 12, 0, "ÇOCUK (12-15 yaş)"},
        YasDurumu{"DogumdanOnce", T(2010, 1, 1), T(2009, 1, 1), 0, 0, "ÇOCUK (12 yaş altı — cezai sorumluluk yok!)"}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(Yas, EksikTarihteSoruIsareti) {
    EXPECT_EQ(yas_metni(std::nullopt, T(2020, 1, 1)), "?");
    EXPECT_EQ(yas_metni(T(2000, 1, 1), std::nullopt), "?");
    EXPECT_EQ(yas_grubu(std::nullopt, T(2020, 1, 1)), "bilinmiyor");
    // False here does not mean adult: with no birth date yas_grubu says "bilinmiyor", and that is
    // how a caller can tell the two apart.
    EXPECT_FALSE(cocuk_mu(std::nullopt, T(2020, 1, 1)));
    EXPECT_EQ(yas_metni(T(2000, 1, 1), T(2020, 1, 1)), "20 yaş");
    EXPECT_EQ(yas_metni(T(2000, 1, 1), T(2020, 3, 1)), "20 yaş 2 ay");
}

TEST(YasGunu, Subat29MotorlaAyni) {
    EXPECT_EQ(yas_gunu(T(2004, 2, 29), 18), T(2022, 2, 28));
    // 2024 is a leap year, so the birthday stays on 29 February; it moves to the 28th just in
    // years without that day.
    EXPECT_EQ(yas_gunu(T(2004, 2, 29), 20), T(2024, 2, 29));
    EXPECT_EQ(yas_gunu(T(2004, 2, 29), 18), yil_ekle(T(2004, 2, 29), 18));
}

TEST(GunMetni, Parcalar) {
    // A year counts as 365 days and a month as 30: 400 = 365 + 30 + 5. Zero parts are left out,
    // and zero or negative input gives "0 gün".
    EXPECT_EQ(gun_metni(400), "1 yıl 1 ay 5 gün");
    EXPECT_EQ(gun_metni(0), "0 gün");
    EXPECT_EQ(gun_metni(365), "1 yıl");
    EXPECT_EQ(gun_metni(31), "1 ay 1 gün");
    EXPECT_EQ(gun_metni(-3), "0 gün");
}

TEST(MaddeAdi, TablodanKanundanSucTurunden) {
    const auto& k = kurallar();
    EXPECT_EQ(madde_adi(k, "TCK", std::string("86")), "Kasten yaralama");
    // An article missing from the table falls back to the crime type without its parenthesis.
    EXPECT_EQ(madde_adi(k, "TCK", std::string("999"), std::string("Diğer suçlar (genel)")), "Diğer suçlar");
    EXPECT_EQ(madde_adi(k, "TCK", std::nullopt), "");
}

TEST(TarihGerekcesi, ParcalarAlanaGore) {
    Sonuc s;
    // The second entry holds two reasons joined by " | " and must be split, each half going to its
    // own date. The GM10_6 line belongs to ds, the discipline line to both ds and acik, and the
    // board line to none of the three.
    s.gerekce = {"Toplam ceza 730 gün, KS 365 gün, mahsup 120 gün",
                 "DS: KS'den 4 yıl önce | Açık: KS'den 8 yıl önce",
                 "GM10_6: DS için açıkta en az 90 gün kalma şartı",
                 "Disiplin: 1 kayıt",
                 "Kurul: İdare ve Gözlem Kurulu"};
    EXPECT_EQ(tarih_gerekcesi(s, "ks"), std::vector<std::string>{"Toplam ceza 730 gün, KS 365 gün, mahsup 120 gün"});
    EXPECT_EQ(tarih_gerekcesi(s, "ds"),
              (std::vector<std::string>{"DS: KS'den 4 yıl önce", "GM10_6: DS için açıkta en az 90 gün kalma şartı",
                                        "Disiplin: 1 kayıt"}));
    EXPECT_EQ(tarih_gerekcesi(s, "acik"), (std::vector<std::string>{"Açık: KS'den 8 yıl önce", "Disiplin: 1 kayıt"}));
}

}  // namespace
}  // namespace kovelti
