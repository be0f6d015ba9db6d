// Keyword-pattern tables of the rule grammar and its sub-recognisers: each table
// pairs a name with a PCRE2 text, compiled once on first use; the protected words
// of the spelling corrector are read from the same texts, so they cannot drift.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ortak/desen.hpp"

namespace kovelti {

template <class E>
struct Kalip {
    E ad;
    std::string_view metin;
};

// True when row i of the table is named by the i-th enumerator (checked at compile time).
template <class E, std::size_t N>
constexpr bool kalip_sirasi_dogru(const std::array<Kalip<E>, N>& t) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(t[i].ad) != i) return false;
    return true;
}

// The compiled patterns of one table, in its order.
class DerliKaliplar {
public:
    explicit DerliKaliplar(std::vector<std::string_view> metinler);
    const Desen& operator[](std::size_t i) const { return *desenler_[i]; }

private:
    std::vector<std::unique_ptr<Desen>> desenler_;
};

template <class E, std::size_t N>
std::vector<std::string_view> kalip_metinleri(const std::array<Kalip<E>, N>& t) {
    std::vector<std::string_view> r;
    for (const auto& k : t) r.push_back(k.metin);
    return r;
}

// Every run of four or more letters a-z in a pattern text, escapes (\b, \s, \x{..})
// skipped so that "\bsatir" yields "satir".
std::vector<std::string> kalip_kelimeleri(std::string_view kalip);

// The pattern texts of every table of the recognisers in this folder.
std::vector<std::string_view> alt_tanima_kaliplari();
std::vector<std::string_view> kural_kaliplari();

// The words no spelling correction may change: every run of four or more
// lower-case ASCII letters of the tables above, plus the ordinal words; sorted, unique.
const std::vector<std::string>& korunan_kelimeler();

}  // namespace kovelti
