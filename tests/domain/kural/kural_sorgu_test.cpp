// Period lists (their checks and the choice by crime date), rates, law codes
// and the currency of the rule set.
#include <gtest/gtest.h>

#include "domain/kural/kural_yukle.hpp"
#include "ortak_test_yardim/kural_test_ornek.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;
using test::ornek_kural;

Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

// Built on the first call and then shared by the tests below. It is const, so a test that needs a
// changed rule set makes its own from ornek_kural().
const KuralSeti& ornek() {
    static const KuralSeti k = dogrula_ve_kur(ornek_kural(), "ornek.json");
    return k;
}

// The message for a rate list (adult list of "diger") or a year list (its ds_yil).
std::string liste_mesaji(const char* liste, bool oran_listesi) {
    // Starts from the complete sample and replaces a single list, so a message that comes back is
    // about that list and not about a gap elsewhere.
    Json j = ornek_kural();
    // The child list is set to null, which the loader accepts, so only the adult list can cause an
    // error here.
    if (oran_listesi) j["suc_turleri"]["diger"]["ks_oran"] = {{"yetiskin", json_coz(liste)}, {"cocuk", nullptr}};
    else j["suc_turleri"]["diger"]["ds_yil"] = json_coz(liste);
    // The list text is parsed before this block, so an exception from json_coz ends the test
    // instead of being returned as if it were a message of the rule check.
    try {
        dogrula_ve_kur(j, "x.json");
    } catch (const KuralHatasi& e) {
        return e.what();
    }
    // Stands for success. KabulEdilenOranlar expects this text, and a row of the error tables
    // fails with it when the loader accepts its list.
    return "(hata yok)";
}

TEST(DonemListesi, OranListesiDenetimi) {
    // A fault of the list as a whole is reported with this path alone. A fault of one row adds the
    // row's index, counted from 0.
    const std::string y = "suc_turleri.diger.ks_oran.yetiskin";
    struct D { const char* liste; std::string beklenen; };
    // The accepted range is above 0 and up to 1: "0" and "4/3" are refused, while
    // KabulEdilenOranlar takes "1". The JSON number 0.5 is a format error although the text "0.5"
    // passes, whereas the integer 2 is read as a rate and fails on its range. Dates must rise
    // strictly, so two equal dates count as out of order.
    const D durumlar[] = {
        {R"({"deger": "1/2"})", y + ": boş olmayan bir liste olmalı."},
        {"[]", y + ": boş olmayan bir liste olmalı."},
        {R"([{"suc_tarihi_once": "2014-06-28"}, {"deger": "3/4"}])", y + "[0]: 'deger' alanı yok."},
        {R"([{"deger": "iki bölü üç"}])", y + "[0]: 'iki bölü üç' geçerli bir oran değil (ör. \"2/3\")."},
        {R"([{"deger": 0.5}])", y + "[0]: '0.5' geçerli bir oran değil (ör. \"2/3\")."},
        {R"([{"deger": true}])", y + "[0]: 'true' geçerli bir oran değil (ör. \"2/3\")."},
        {R"([{"deger": null}])", y + "[0]: 'null' geçerli bir oran değil (ör. \"2/3\")."},
        {R"([{"deger": "0"}])", y + "[0]: oran 0 ile 1 arasında olmalı, '0' verilmiş."},
        {R"([{"deger": "4/3"}])", y + "[0]: oran 0 ile 1 arasında olmalı, '4/3' verilmiş."},
        {R"([{"deger": "-1/2"}])", y + "[0]: oran 0 ile 1 arasında olmalı, '-1/2' verilmiş."},
        {R"([{"deger": 2}])", y + "[0]: oran 0 ile 1 arasında olmalı, '2' verilmiş."},
        {R"([{"suc_tarihi_once": "28.06.2014", "deger": "2/3"}, {"deger": "3/4"}])",
         y + "[0]: tarih 'YYYY-AA-GG' biçiminde olmalı, '28.06.2014' verilmiş."},
        {R"([{"suc_tarihi_once": 20140628, "deger": "2/3"}, {"deger": "3/4"}])",
         y + "[0]: tarih 'YYYY-AA-GG' biçiminde olmalı, '20140628' verilmiş."},
        {R"([{"suc_tarihi_once": "2014-06-28", "deger": "2/3"}, {"suc_tarihi_once": "2014-06-28", "deger": "3/4"}, {"deger": "1"}])",
         y + ": tarihler eskiden yeniye sıralı olmalı."},
        {R"([{"suc_tarihi_once": "2016-01-01", "deger": "2/3"}, {"suc_tarihi_once": "2014-06-28", "deger": "3/4"}, {"deger": "1"}])",
         y + ": tarihler eskiden yeniye sıralı olmalı."},
        {R"([{"deger": "2/3"}, {"suc_tarihi_once": "2014-06-28", "deger": "3/4"}])",
         y + "[0]: tarihsiz (varsayılan) satır listenin EN SONUNDA olmalı."},
        {R"([{"suc_tarihi_once": "2014-06-28", "deger": "2/3"}])", y + ": son satır tarihsiz (varsayılan) olmalı."},
        {R"([{"suc_tarihi_once": "2014-06-28", "deger": "2/3"}, {"suc_tarihi_once": "2016-06-28", "deger": "3/4"}])",
         y + ": son satır tarihsiz (varsayılan) olmalı."},
        {R"(["2/3"])", y + "[0]: bir nesne ({…}) olmalı."},
        // A bad value is reported before a bad date of the same row.
        {R"([{"suc_tarihi_once": "dün", "deger": "5/3"}, {"deger": "3/4"}])",
         y + "[0]: oran 0 ile 1 arasında olmalı, '5/3' verilmiş."},
    };
    for (const auto& d : durumlar) EXPECT_EQ(liste_mesaji(d.liste, true), d.beklenen) << d.liste;
}

TEST(DonemListesi, YilListesiDenetimi) {
    const std::string y = "suc_turleri.diger.ds_yil";
    struct D { const char* liste; std::string beklenen; };
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer, and must be refused
    // rather than wrapped to -1. The last row has a good first entry, so its index [1] shows that
    // the check goes on past it.
    const D durumlar[] = {
        {R"([{"deger": 1.5}])", y + "[0]: yıl tam sayı olmalı."},
        {R"([{"deger": "1"}])", y + "[0]: yıl tam sayı olmalı."},
        {R"([{"deger": -1}])", y + "[0]: yıl tam sayı olmalı."},
        {R"([{"deger": 18446744073709551615}])", y + "[0]: yıl tam sayı olmalı."},
        {R"([{"suc_tarihi_once": "2020-03-31", "deger": 3}, {"deger": false}])", y + "[1]: yıl tam sayı olmalı."},
    };
    for (const auto& d : durumlar) EXPECT_EQ(liste_mesaji(d.liste, false), d.beklenen) << d.liste;
}

TEST(DonemListesi, KabulEdilenOranlar) {
    // Spaces around a rate are ignored, and a null date counts as no date, so such a row can close
    // the list.
    for (const char* l : {R"([{"deger": "1"}])", R"([{"deger": 1}])", R"([{"deger": "0.5"}])", R"([{"deger": " 2/3 "}])",
                          R"([{"suc_tarihi_once": null, "deger": "1/2"}])"})
        EXPECT_EQ(liste_mesaji(l, true), "(hata yok)") << l;
}

TEST(DonemListesi, SucTarihineGoreSecim) {
    const auto& k = ornek();
    // The limit is exclusive: a crime on the limit date takes the next row.
    EXPECT_EQ(ks_orani(k, "cinsel_3_4", false, T(2014, 6, 27)), Oran(2, 3));
    EXPECT_EQ(ks_orani(k, "cinsel_3_4", false, T(2014, 6, 28)), Oran(3, 4));
    EXPECT_EQ(ks_orani(k, "cinsel_3_4", false, T(2030, 1, 1)), Oran(3, 4));
    EXPECT_FALSE(ks_orani(k, "cinsel_3_4", true, T(2014, 6, 27)).has_value());  // null list
    EXPECT_EQ(ks_orani(k, "diger", true, T(2020, 1, 1)), Oran(1, 2));
    EXPECT_EQ(ds_yili(k, "cinsel_3_4", T(2020, 3, 30)), 3);
    // From the limit date on, the years drop from 3 to 0. Zero is a stored value here, not a sign
    // that nothing was found; an unknown type throws, as the next check shows.
    EXPECT_EQ(ds_yili(k, "cinsel_3_4", T(2020, 3, 31)), 0);
    EXPECT_THROW(ds_yili(k, "yok", T(2020, 3, 31)), KuralHatasi);
}

TEST(DonemListesi, VarsayilanSatirsizListe) {
    // Built by hand because the loader refuses a list whose last row has a date. This exercises
    // the check inside donem_sec itself.
    DonemListesi<int> l{{T(2014, 6, 28), 1}};
    EXPECT_EQ(donem_sec(l, T(2014, 6, 27)), 1);
    try {
        // The limit is exclusive, so 28.06.2014 is already past the only row and there is no later
        // row to take a value from.
        donem_sec(l, T(2014, 6, 28));
        // Reached only when nothing was thrown. FAIL records the failure and returns, so it does
        // not end up in the catch below.
        FAIL();
    } catch (const KuralHatasi& e) {
        EXPECT_STREQ(e.what(), "Dönem listesinde varsayılan (sınırsız) satır yok.");
    }
}

TEST(Mukerrirlik, OranTablosu) {
    const auto& k = ornek();
    EXPECT_EQ(mukerrir_orani(k, 1, Oran(1, 2)), Oran(2, 3));
    EXPECT_EQ(mukerrir_orani(k, 1, Oran(2, 4)), Oran(2, 3));  // same rate, other spelling
    EXPECT_EQ(mukerrir_orani(k, 1, Oran(3, 4)), Oran(3, 4));  // not listed: unchanged
    // The count picks the table and the rate picks the row: 1/2 becomes 2/3 for count 1 and 3/4
    // for count 2.
    EXPECT_EQ(mukerrir_orani(k, 2, Oran(1, 2)), Oran(3, 4));
    try {
        // A count without a table is an error. Only a rate missing under a known count is handed
        // back unchanged, as 3/4 is above.
        mukerrir_orani(k, 3, Oran(1, 2));
        FAIL();
    } catch (const KuralHatasi& e) {
        EXPECT_STREQ(e.what(), "3. kez mükerrirlik kural dosyasında tanımlı değil.");
    }
}

TEST(KanunKodu, Tablo) {
    const auto& k = ornek();
    struct D { std::optional<std::string_view> ad; const char* kod; };
    // Outer spaces and letter case do not matter, and a closing "SK" or "S.K." is dropped. When
    // nothing is left the answer is TCK, which is why "SK" alone gives it. A name that is no alias
    // is not an error: it comes back in its upper-case form.
    const D durumlar[] = {
        {std::nullopt, "TCK"},
        {"", "TCK"},
        {"   ", "TCK"},
        {"765 S.K.", "765"},
        {"765 s.k.", "765"},
        {"765 SK", "765"},
        {"765 sk", "765"},
        {"3713 S.K. ", "3713"},
        {"TÜRK CEZA KANUNU", "TCK"},
        {"türk ceza kanunu", "TCK"},
        {"Türk Ceza Kanunu", "TCK"},
        {"Mülga TCK", "765"},
        {" tmk ", "3713"},
        {"İİK", "2004"},
        {"Eski TCK", "765"},          // "ESKI": the S and K inside the word stay
        {"ESKİ TCK", "ESKİ TCK"},     // not an alias here, and not damaged
        {"ASKERİ CEZA KANUNU", "ASKERİ CEZA KANUNU"},
        {"askeri ceza kanunu", "ASKERI CEZA KANUNU"},  // general casing: i → I
        {"SK", "TCK"},
        {"5237", "5237"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(kanun_kodu(k, d.ad), d.kod) << (d.ad ? *d.ad : "(yok)");
}

TEST(Guncellik, NotlardanVeYururluktan) {
    const auto& k = ornek();
    auto [t, gun] = guncellik(k, T(2026, 12, 31));
    EXPECT_EQ(t, T(2026, 12, 1));  // newest valid leading date; 2027-02-30 is skipped
    EXPECT_EQ(gun, 30);

    Json j = ornek_kural();
    j.erase("degisiklik_notu");
    KuralSeti notsuz = dogrula_ve_kur(j, "x.json");
    // Without notes the date falls back to another one in the rule set, 2026-11-01. Asked on the
    // day before, the age is -1: it is signed and not clamped to 0.
    auto [t2, gun2] = guncellik(notsuz, T(2026, 10, 31));
    EXPECT_EQ(t2, T(2026, 11, 1));
    EXPECT_EQ(gun2, -1);
}

TEST(Guncellik, NotTarihleri) {
    // A date counts only at the start of a note, after optional blanks, so "x 2026-01-01" is
    // passed over, as is month 13. Of 2025-01-05 and 2025-03-01 the later one wins.
    EXPECT_EQ(son_guncelleme_bul(json_coz(R"(["2025-01-05 a", "\t 2025-03-01: b", "x 2026-01-01", "2025-13-01"])")),
              T(2025, 3, 1));
    // An empty note, a bare year and a day-first date give no date at all, and the result is empty
    // rather than an error.
    EXPECT_FALSE(son_guncelleme_bul(json_coz(R"(["", "2025", "05.01.2025 eski biçim"])")));
}

}  // namespace
}  // namespace kovelti
