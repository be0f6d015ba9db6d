// Exact rates and the shared date helpers.
#include <gtest/gtest.h>

#include "ortak/oran.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;

// Pins down exact fractions, calendar arithmetic, date parsing and the line numbers in JSON syntax
// errors, mostly through tables of input and expected result. The tables put the failing input
// into the message, since one loop covers many cases. T builds dates without checking them, so the
// values written here must be real calendar days.
Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

TEST(Oran, OkumaTablosu) {
    struct Durum { const char* metin; std::int64_t pay, payda; };
    // Results are expected in lowest terms with the sign on the numerator, so 4/6 is read as 2/3
    // and 0.125 as 1/8.
    const Durum durumlar[] = {
        {"2/3", 2, 3}, {"1", 1, 1}, {"0.5", 1, 2}, {" 3 / 4 ", 3, 4}, {"4/6", 2, 3},
        {"0.125", 1, 8}, {"-1/2", -1, 2}, {"1/1", 1, 1}, {".5", 1, 2},
    };
    for (const auto& d : durumlar) {
        auto o = oran_oku(d.metin);
        ASSERT_TRUE(o.has_value()) << d.metin;
        EXPECT_EQ(o->numerator(), d.pay) << d.metin;
        EXPECT_EQ(o->denominator(), d.payda) << d.metin;
    }
}

TEST(Oran, GecersizMetinler) {
    // The long numbers test overflow, not syntax: .90990990019549909/193 needs a denominator of
    // 10^17 × 193, about 1.9e19, while int64 ends near 9.2e18. Dividing the int64 maximum by 0.5
    // would double it.
    for (const char* m : {"", "/", "1/0", "a", "2/3x", "1..2", "1/2/3", ".", "99999999999999999999",
                          "0.00000000000000000001", "2//3",
                          ".90990990019549909/193", "9223372036854775807/0.5"})
        EXPECT_FALSE(oran_oku(m).has_value()) << m;
}

TEST(Oran, YazmaVeYuvarlama) {
    EXPECT_EQ(oran_yaz(Oran(4, 6)), "2/3");
    EXPECT_EQ(oran_yaz(Oran(1)), "1/1");
    // 3650 / 3 is 1216.67, and the fraction is dropped.
    EXPECT_EQ(asagi_yuvarla(Oran(1825 * 2, 3)), 1216);
    EXPECT_EQ(asagi_yuvarla(Oran(7, 1)), 7);
    // The product does not fit in 64 bits and must throw, not wrap round to a wrong value.
    EXPECT_THROW(oran_carp(Oran(INT64_MAX / 2), Oran(3)), std::exception);
    EXPECT_EQ(oran_carp(Oran(3650), Oran(2, 3)), Oran(7300, 3));
}

TEST(Tarih, YilVeAyEkleme) {
    // A day missing from the target month falls back to that month's last day and does not spill
    // into March.
    EXPECT_EQ(yil_ekle(T(2024, 2, 29), 1), T(2025, 2, 28));
    EXPECT_EQ(yil_ekle(T(2024, 2, 29), 4), T(2028, 2, 29));
    EXPECT_EQ(yil_ekle(T(2024, 2, 29), -1), T(2023, 2, 28));
    EXPECT_EQ(ay_ekle(T(2025, 1, 31), 1), T(2025, 2, 28));
    EXPECT_EQ(ay_ekle(T(2024, 1, 31), 1), T(2024, 2, 29));
    EXPECT_EQ(ay_ekle(T(2025, 3, 31), -1), T(2025, 2, 28));
    EXPECT_EQ(ay_ekle(T(2025, 11, 15), 3), T(2026, 2, 15));
}

TEST(Tarih, YasVeTakvimGun) {
    EXPECT_EQ(yas(T(2000, 6, 15), T(2018, 6, 14)), 17);
    EXPECT_EQ(yas(T(2000, 6, 15), T(2018, 6, 15)), 18);
    // Someone born on 29 February is still 17 on 28 February of a common year.
    EXPECT_EQ(yas(T(2000, 2, 29), T(2018, 2, 28)), 17);
    EXPECT_EQ(takvim_gun(T(2020, 1, 1), 1, 0, 0), 366);
    // The year is a real calendar year, but each month counts as 30 days: 365 + 2 × 30 + 3. The
    // optional last argument in the next check makes a month 31 days.
    EXPECT_EQ(takvim_gun(T(2021, 1, 1), 1, 2, 3), 365 + 60 + 3);
    EXPECT_EQ(takvim_gun(T(2021, 1, 1), 0, 1, 0, 31), 31);
}

TEST(Tarih, YazmaVeOkuma) {
    EXPECT_EQ(tr(T(2005, 6, 1)), "01.06.2005");
    EXPECT_EQ(tr(std::nullopt), "-");
    EXPECT_EQ(iso_yaz(T(2005, 6, 1)), "2005-06-01");
    EXPECT_EQ(iso_oku("2014-06-28"), T(2014, 6, 28));
    EXPECT_EQ(tarih_oku("1.6.2005"), T(2005, 6, 1));
    EXPECT_EQ(tarih_oku("01/06/2005"), T(2005, 6, 1));
    EXPECT_EQ(tarih_oku_esnek("2005-06-01"), T(2005, 6, 1));
    // These must fail in both formats: impossible days, missing padding in ISO form, two-digit
    // years and trailing characters.
    for (const char* m : {"2014-02-30", "2014-6-28", "14-06-28", "2014-06-28x", "31.02.2020", "1.6.05",
                          "01.06.2005.", "", "aa.bb.cccc", "0.1.2000"}) {
        EXPECT_FALSE(tarih_oku_esnek(m).has_value()) << m;
    }
}

}  // namespace
}  // namespace kovelti

#include "ortak/json.hpp"

namespace kovelti {
namespace {

TEST(JsonCoz, YazimHatalariSatiriylaBildirilir) {
    struct Durum { const char* metin; int satir; };
    const Durum durumlar[] = {
        {"{\n\"a\": 1,\n}", 3},          // trailing comma
        {"{\"a\":\n 1e999}", 2},          // number out of range
        {"\xEF\xBB\xBF[1,\n2,\n", 3},     // BOM, then unterminated
    };
    for (const auto& d : durumlar) {
        try {
            json_coz(d.metin);
            // Reached only if the bad text was accepted, which would otherwise pass unnoticed.
            ADD_FAILURE() << d.metin;
        } catch (const JsonYazimHatasi& e) {
            EXPECT_EQ(e.satir, d.satir) << d.metin;
            EXPECT_NE(std::string(e.what()).find("JSON yazım hatası, satır"), std::string::npos);
        }
    }
    EXPECT_EQ(json_coz("\xEF\xBB\xBF{\"b\": [1, 2]}")["b"][1], 2);
}

}  // namespace
}  // namespace kovelti
