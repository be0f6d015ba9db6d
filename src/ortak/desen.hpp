// PCRE2 patterns compiled once (UTF + UCP, JIT with a 1 MiB stack): search,
// find-all, replace, numbered and named groups. Offsets are bytes.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovelti {

class Desen;

// One match: group 0 is the whole match; an unset group has no span.
class Eslesme {
public:
    bool var(std::size_t grup = 0) const { return grup < araliklar_.size() && araliklar_[grup].has_value(); }
    bool var(std::string_view ad) const;
    std::string_view grup(std::size_t n = 0) const;     // empty when unset
    std::string_view grup(std::string_view ad) const;
    std::string metin(std::size_t n = 0) const { return std::string(grup(n)); }
    std::string metin(std::string_view ad) const { return std::string(grup(ad)); }
    std::size_t bas(std::size_t n = 0) const { return var(n) ? araliklar_[n]->first : 0; }
    std::size_t son(std::size_t n = 0) const { return var(n) ? araliklar_[n]->second : 0; }
    std::size_t bas(std::string_view ad) const;
    std::size_t son(std::string_view ad) const;

private:
    friend class Desen;
    std::string_view konu_;
    const Desen* desen_ = nullptr;
    std::vector<std::optional<std::pair<std::size_t, std::size_t>>> araliklar_;
};

class Desen {
public:
    // std::invalid_argument when the pattern does not compile (a programming error).
    explicit Desen(std::string_view kalip, bool harf_duyarsiz = false);
    ~Desen();
    Desen(const Desen&) = delete;
    Desen& operator=(const Desen&) = delete;

    // First match at or after byte `bas`.
    std::optional<Eslesme> ara(std::string_view konu, std::size_t bas = 0) const;
    bool bulur(std::string_view konu) const { return ara(konu).has_value(); }
    // Match anchored at the start and running to the end of the text.
    std::optional<Eslesme> tam(std::string_view konu) const;
    // Every non-overlapping match, left to right.
    std::vector<Eslesme> hepsi(std::string_view konu) const;
    // Every match replaced by what `yeni` returns for it.
    std::string degistir(std::string_view konu, const std::function<std::string(const Eslesme&)>& yeni) const;
    // Every match replaced by a fixed text (no group references).
    std::string degistir(std::string_view konu, std::string_view yeni) const;

    int grup_no(std::string_view ad) const;   // -1 when there is no such group

    // A match points into its text: a temporary text would leave it dangling.
    std::optional<Eslesme> ara(std::string&&, std::size_t = 0) const = delete;
    std::optional<Eslesme> tam(std::string&&) const = delete;
    std::vector<Eslesme> hepsi(std::string&&) const = delete;
    std::optional<Eslesme> ara(const char* s, std::size_t bas = 0) const { return ara(std::string_view(s), bas); }
    std::optional<Eslesme> tam(const char* s) const { return tam(std::string_view(s)); }
    std::vector<Eslesme> hepsi(const char* s) const { return hepsi(std::string_view(s)); }

private:
    std::optional<Eslesme> eslestir(std::string_view konu, std::size_t bas, unsigned secenek) const;
    struct Ic;
    std::unique_ptr<Ic> ic_;
    std::string kalip_;
};

// Byte offset in UTF-8 text → number of code points before it.
std::size_t kod_nokta_konumu(std::string_view s, std::size_t bayt);

}  // namespace kovelti
