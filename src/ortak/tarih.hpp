// Calendar dates: the helpers every calculation shares (years and months with
// clipping, age, calendar days, the "01.06.2005" form) and date parsing.
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovelti {

using Tarih = std::chrono::year_month_day;

// Same month and day n years later (n may be negative); 29.02 becomes 28.02
// in a year without it.
Tarih yil_ekle(const Tarih& t, int yil);
// n whole months later, the day clipped to the last day of the target month.
Tarih ay_ekle(const Tarih& t, int ay);
// The day someone born on `dogum` turns n: yil_ekle, so a 29 February birth
// turns n on 28 February in a year without that day. Every age limit uses it.
Tarih yas_gunu(const Tarih& dogum, int n);
// Completed years on `t` of someone born on `dogum`.
int yas(const Tarih& dogum, const Tarih& t);
// Days from `baslangic` to yil_ekle(baslangic, y), plus m × ay_uzunlugu + g.
std::int64_t takvim_gun(const Tarih& baslangic, int y, int m, int g, int ay_uzunlugu = 30);

Tarih gun_ekle(const Tarih& t, std::int64_t gun);
// b − a in days.
std::int64_t gun_farki(const Tarih& a, const Tarih& b);

// "01.06.2005"; "-" for an absent date.
std::string tr(const std::optional<Tarih>& t);
// "2005-06-01".
std::string iso_yaz(const Tarih& t);

// Strict "YYYY-AA-GG" (a real calendar date); absent otherwise.
std::optional<Tarih> iso_oku(std::string_view metin);
// Typed form "G.A.YYYY" (one or two digits for day and month, "/" accepted in
// place of "."); absent when not a real date.
std::optional<Tarih> tarih_oku(std::string_view metin);
// ISO or typed, whichever the text is.
std::optional<Tarih> tarih_oku_esnek(std::string_view metin);

// Today in local time.
Tarih bugun();

}  // namespace kovelti
