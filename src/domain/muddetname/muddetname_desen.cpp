/*
 * Turns date-shaped text and digit runs of normalised lines into values. ilk_tarih searches with
 * the shared date pattern and hands the match to tarih_grubu, which builds the date and rejects
 * impossible ones. A text like "31.02.2020" therefore gives bulundu true with tarih absent, and
 * callers must test the two separately. birlestir joins pattern pieces before a pattern is built
 * from them.
 */
#include "domain/muddetname/muddetname_desen.hpp"

#include <chrono>

namespace kovelti::muddetname_ic {

const Desen& tarih_deseni() {
    static const Desen d(TARIH);
    return d;
}

std::optional<Tarih> tarih_grubu(const Eslesme& e, std::size_t g) {
    auto sayi = [&](std::size_t i) {
        int v = 0;
        for (char c : e.grup(i)) v = v * 10 + (c - '0');
        return v;
    };
    // A date in an optional part of a pattern may not have taken part in the match.
    if (!e.var(g) || !e.var(g + 1) || !e.var(g + 2)) return std::nullopt;
    Tarih t{std::chrono::year{sayi(g + 2)}, std::chrono::month{unsigned(sayi(g + 1))}, std::chrono::day{unsigned(sayi(g))}};
    if (!t.ok()) return std::nullopt;
    return t;
}

IlkTarih ilk_tarih(std::string_view n) {
    IlkTarih s;
    if (auto e = tarih_deseni().ara(n)) {
        s.bulundu = true;
        s.tarih = tarih_grubu(*e);
        s.bas = e->bas();
        s.son = e->son();
    }
    return s;
}

bool bosluk_mu(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string kirp_ascii(std::string_view s, std::string_view k) {
    std::size_t a = s.find_first_not_of(k);
    if (a == std::string_view::npos) return {};
    std::size_t b = s.find_last_not_of(k);
    return std::string(s.substr(a, b - a + 1));
}

std::optional<long long> rakamlardan_sayi(std::string_view s) {
    long long v = 0;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') continue;
        // Fifteen digits stay far below the limit of long long, so the sum can't overflow.
        if (++n > 15) return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (n == 0) return std::nullopt;
    return v;
}

}  // namespace kovelti::muddetname_ic

namespace kovelti::muddetname_ic {
std::string birlestir(std::initializer_list<std::string_view> parcalar) {
    std::string s;
    for (auto p : parcalar) s += p;
    return s;
}
}  // namespace kovelti::muddetname_ic
