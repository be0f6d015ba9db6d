// Date arithmetic on C++20 calendar types and date parsing.
#include "ortak/tarih.hpp"

#include <cstdio>
#include <ctime>

namespace kovelti {
using namespace std::chrono;

Tarih yil_ekle(const Tarih& t, int yil) {
    Tarih r = t + years{yil};
    // Adding years leaves the day alone, so the sum may be no real date: 29.02.2024 plus 1 gives
    // 29.02.2025, which becomes the last day of that February.
    if (!r.ok()) r = r.year() / r.month() / last;
    return r;
}

// Months carry into the year, backwards too for a negative count. Clipping loses the original day:
// 31.01.2023 plus 1 is 28.02.2023, and 1 more is 28.03.2023, so adding in steps can differ from
// adding 2 at once.
Tarih ay_ekle(const Tarih& t, int ay) {
    Tarih r = t + months{ay};
    if (!r.ok()) r = r.year() / r.month() / last;
    return r;
}

Tarih yas_gunu(const Tarih& dogum, int n) { return yil_ekle(dogum, n); }

int yas(const Tarih& dogum, const Tarih& t) {
    int fark = int(t.year()) - int(dogum.year());
    if (t.month() < dogum.month() || (t.month() == dogum.month() && t.day() < dogum.day())) --fark;
    return fark;
}

std::int64_t takvim_gun(const Tarih& baslangic, int y, int m, int g, int ay_uzunlugu) {
    // Only the years follow the calendar; months count as a fixed ay_uzunlugu days. From
    // 01.01.2023 with y = 1, m = 2, g = 5 and 30-day months this is 365 + 60 + 5 = 430.
    return gun_farki(baslangic, yil_ekle(baslangic, y)) + std::int64_t(m) * ay_uzunlugu + g;
}

Tarih gun_ekle(const Tarih& t, std::int64_t gun) { return Tarih{sys_days{t} + days{gun}}; }

// Signed, with the first day not counted: equal dates give 0, and b before a gives a negative
// number.
std::int64_t gun_farki(const Tarih& a, const Tarih& b) {
    return (sys_days{b} - sys_days{a}).count();
}

std::string tr(const std::optional<Tarih>& t) {
    if (!t) return "-";
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%02u.%02u.%04d", unsigned(t->day()), unsigned(t->month()),
                  int(t->year()));
    return tampon;
}

std::string iso_yaz(const Tarih& t) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%04d-%02u-%02u", int(t.year()), unsigned(t.month()),
                  unsigned(t.day()));
    return tampon;
}

namespace {

bool sayi_oku(std::string_view s, int& deger) {
    // The four-character limit keeps d at 9999 or less, so the sum below needs no overflow check.
    if (s.empty() || s.size() > 4) return false;
    int d = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        d = d * 10 + (c - '0');
    }
    deger = d;
    return true;
}

std::optional<Tarih> kur(int y, int a, int g) {
    // Range tests come before the calendar types are built, as those hold only small values. ok()
    // then refuses days the month lacks, such as 31.04.
    if (y < 1 || y > 9999 || a < 1 || a > 12 || g < 1 || g > 31) return std::nullopt;
    Tarih t{year{y}, month{unsigned(a)}, day{unsigned(g)}};
    if (!t.ok()) return std::nullopt;
    return t;
}

}  // namespace

std::optional<Tarih> iso_oku(std::string_view s) {
    // Fixes the length and both dashes first, so the substr calls below stay in range and
    // "2005-6-1" is refused.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    int y, a, g;
    if (!sayi_oku(s.substr(0, 4), y) || !sayi_oku(s.substr(5, 2), a) || !sayi_oku(s.substr(8, 2), g))
        return std::nullopt;
    return kur(y, a, g);
}

std::optional<Tarih> tarih_oku(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    auto ayrac = [](char c) { return c == '.' || c == '/'; };
    std::size_t i1 = std::string_view::npos, i2 = std::string_view::npos;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (ayrac(s[i])) {
            if (i1 == std::string_view::npos) i1 = i;
            else if (i2 == std::string_view::npos) i2 = i;
            else return std::nullopt;
        }
    }
    // Exactly two separators are needed: a third returned above, and fewer leave i2 unset. They
    // need not match, so "1/6.2005" is read as 1 June 2005.
    if (i2 == std::string_view::npos) return std::nullopt;
    auto gs = s.substr(0, i1), as = s.substr(i1 + 1, i2 - i1 - 1), ys = s.substr(i2 + 1);
    // Two-digit years are refused, not completed. An empty day or month passes this test but fails
    // in sayi_oku.
    if (gs.size() > 2 || as.size() > 2 || ys.size() != 4) return std::nullopt;
    int y, a, g;
    if (!sayi_oku(gs, g) || !sayi_oku(as, a) || !sayi_oku(ys, y)) return std::nullopt;
    return kur(y, a, g);
}

std::optional<Tarih> tarih_oku_esnek(std::string_view s) {
    // The order cannot change the result, because ISO text has no "." or "/" for tarih_oku to
    // split at. Surrounding spaces are accepted only in the typed form.
    if (auto t = iso_oku(s)) return t;
    return tarih_oku(s);
}

Tarih bugun() {
    std::time_t simdi = std::time(nullptr);
    std::tm yerel{};
    localtime_r(&simdi, &yerel);
    // std::tm counts years from 1900 and months from 0.
    return Tarih{year{yerel.tm_year + 1900}, month{unsigned(yerel.tm_mon + 1)}, day{unsigned(yerel.tm_mday)}};
}

}  // namespace kovelti
