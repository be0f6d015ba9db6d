// Text helpers of the calculation's reasoning lines: filling "{}" slots,
// rates in their short form and exact numbers with fixed decimals.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/oran.hpp"

namespace kovelti {

// Replaces each "{}" of the pattern, in order, by the next value.
std::string bicimle(std::string_view kalip, std::initializer_list<std::string_view> degerler);
// "2/3"; "1" when the denominator is 1 (the form every message uses).
std::string oran_metni(const Oran& o);
// Exact value with n decimals, rounded half away from zero ("123.4").
std::string ondalik(const Oran& o, int basamak);
// Joins with the separator.
std::string birlestir(const std::vector<std::string>& parcalar, std::string_view ayrac);
inline std::string sayi(std::int64_t n) { return std::to_string(n); }

}  // namespace kovelti
