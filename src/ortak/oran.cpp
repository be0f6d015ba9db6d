// Exact rationals: checked parsing and arithmetic over boost::rational<int64_t>.
#include "ortak/oran.hpp"

#include <numeric>

#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// Strips spaces and tabs only; a line break stays and makes sayi reject the text.
std::string_view kirp(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Unsigned digits into int64 with overflow check; false when empty or not digits.
bool rakamlar(std::string_view s, std::int64_t& deger, int& basamak) {
    if (s.empty()) return false;
    std::int64_t d = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        // Both steps are checked, so a value above 9223372036854775807 is refused instead of
        // wrapping. The outputs are written only on success.
        if (__builtin_mul_overflow(d, 10, &d) || __builtin_add_overflow(d, c - '0', &d)) return false;
    }
    deger = d;
    // Counts leading zeros too, which sayi needs to scale a fraction: the "05" of "0.05" has value
    // 5 but 2 digits, giving 5/100.
    basamak = static_cast<int>(s.size());
    return true;
}

// Signed whole or decimal number, e.g. "-12", "0.5", "3.".
std::optional<Oran> sayi(std::string_view s) {
    s = kirp(s);
    bool eksi = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        eksi = s.front() == '-';
        s.remove_prefix(1);
    }
    auto nokta = s.find('.');
    std::int64_t tam = 0, kesir = 0, payda = 1;
    int b = 0;
    if (nokta == std::string_view::npos) {
        if (!rakamlar(s, tam, b)) return std::nullopt;
    } else {
        auto sol = s.substr(0, nokta), sag = s.substr(nokta + 1);
        // A point needs digits on at least one side: ".5" and "3." are read, "." is not. A second
        // point ends up in sag, where rakamlar refuses it.
        if (sol.empty() && sag.empty()) return std::nullopt;
        if (!sol.empty() && !rakamlar(sol, tam, b)) return std::nullopt;
        if (!sag.empty()) {
            if (!rakamlar(sag, kesir, b)) return std::nullopt;
            // payda becomes 10 to the number of fraction digits. 18 digits fit in 64 bits; a 19th
            // overflows and makes the number absent, even if it is a zero.
            for (int i = 0; i < b; ++i)
                if (__builtin_mul_overflow(payda, 10, &payda)) return std::nullopt;
        }
    }
    std::int64_t pay = 0;
    if (__builtin_mul_overflow(tam, payda, &pay) || __builtin_add_overflow(pay, kesir, &pay))
        return std::nullopt;
    // The sign is applied last, to the whole numerator, because in "-0.5" the whole part is 0 and
    // could not carry it. "-2.50" gives 250/100, then -250/100, which Oran reduces to -5/2.
    if (eksi) pay = -pay;
    return Oran(pay, payda);
}

}  // namespace

// Each side of the slash goes through sayi, so "0.5/2" is read as 1/4. A second slash stays in the
// right part and is refused there.
std::optional<Oran> oran_oku(std::string_view metin) {
    auto bolu = metin.find('/');
    if (bolu == std::string_view::npos) return sayi(metin);
    auto pay = sayi(metin.substr(0, bolu));
    auto payda = sayi(metin.substr(bolu + 1));
    // A zero divisor has to stop here, since it would become the denominator of the reciprocal
    // below.
    if (!pay || !payda || payda->numerator() == 0) return std::nullopt;
    // Checked: boost's own division overflows silently on long decimals.
    try {
        return oran_carp(*pay, Oran(payda->denominator(), payda->numerator()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string oran_yaz(const Oran& o) {
    return std::to_string(o.numerator()) + "/" + std::to_string(o.denominator());
}

// Integer division drops the fraction: 7/2 gives 3 and -7/2 gives -3.
std::int64_t asagi_yuvarla(const Oran& o) { return o.numerator() / o.denominator(); }

std::int64_t yukari_yuvarla(const Oran& o) {
    // boost keeps the denominator positive, so the remainder has the numerator's sign. 7/2 gives 3
    // + 1 = 4; for -7/2 the remainder is -1, nothing is added, and -3 is already the ceiling.
    return o.numerator() / o.denominator() + (o.numerator() % o.denominator() > 0 ? 1 : 0);
}

Oran oran_carp(const Oran& a, const Oran& b) {
    // Cross-reduce first, as boost does, then check the products.
    std::int64_t g1 = std::gcd(a.numerator(), b.denominator());
    // Each numerator is reduced against the other's denominator, which keeps the products small.
    // For 4/9 × 3/8, g1 is 4 and g2 is 3, giving p = 1 × 1 and q = 3 × 2, so 1/6.
    std::int64_t g2 = std::gcd(b.numerator(), a.denominator());
    if (g1 == 0) g1 = 1;
    if (g2 == 0) g2 = 1;
    std::int64_t p, q;
    if (__builtin_mul_overflow(a.numerator() / g1, b.numerator() / g2, &p) ||
        __builtin_mul_overflow(a.denominator() / g2, b.denominator() / g1, &q))
        throw DegerHatasi("Sayı taşması: " + oran_yaz(a) + " × " + oran_yaz(b));
    return Oran(p, q);
}

Oran oran_topla(const Oran& a, const Oran& b) {
    // Brings both to the least common denominator. For 1/6 + 1/4, g is 2, ad is 3 and bd is 2, so
    // p = 2 + 3 and q = 6 × 2, giving 5/12. The overflow checks apply to these values before Oran
    // reduces them.
    std::int64_t g = std::gcd(a.denominator(), b.denominator());
    std::int64_t ad = a.denominator() / g, bd = b.denominator() / g;
    std::int64_t x, y, p, q;
    if (__builtin_mul_overflow(a.numerator(), bd, &x) || __builtin_mul_overflow(b.numerator(), ad, &y) ||
        __builtin_add_overflow(x, y, &p) || __builtin_mul_overflow(a.denominator(), bd, &q))
        throw DegerHatasi("Sayı taşması: " + oran_yaz(a) + " + " + oran_yaz(b));
    return Oran(p, q);
}

}  // namespace kovelti
