// Exact rational numbers (rates, exact day counts): parsing with checked
// overflow, printing as "n/d", and rounding toward zero.
#pragma once
#include <boost/rational.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovelti {

using Oran = boost::rational<std::int64_t>;

// Reads "2/3", "1", "0.5", "-3/4" exactly (spaces around the parts allowed).
// Absent when the text is no number or a part overflows 64 bits.
std::optional<Oran> oran_oku(std::string_view metin);

// "n/d", always with the denominator ("1/1" for one).
std::string oran_yaz(const Oran& o);

// Rounds toward zero (the calculation only rounds non-negative values).
std::int64_t asagi_yuvarla(const Oran& o);
// The ceiling: the next whole number unless the value is one.
std::int64_t yukari_yuvarla(const Oran& o);

// Checked product and sum; DegerHatasi on 64-bit overflow.
Oran oran_carp(const Oran& a, const Oran& b);
Oran oran_topla(const Oran& a, const Oran& b);

}  // namespace kovelti
