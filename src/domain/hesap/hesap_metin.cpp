// Text helpers of the calculation's reasoning lines.
#include "domain/hesap/hesap_metin.hpp"

namespace kovelti {

// Builds the texts of the reasoning lines from patterns and exact rates, without floating point.
// Slots fill from left to right; once the values run out, a further "{}" stays as text, and
// surplus values are dropped. Inserted text is not scanned for slots again.
std::string bicimle(std::string_view kalip, std::initializer_list<std::string_view> degerler) {
    std::string s;
    s.reserve(kalip.size() + 32);
    auto it = degerler.begin();
    for (std::size_t i = 0; i < kalip.size(); ++i) {
        if (kalip[i] == '{' && i + 1 < kalip.size() && kalip[i + 1] == '}' && it != degerler.end()) {
            s += *it++;
            ++i;
        } else {
            s += kalip[i];
        }
    }
    return s;
}

std::string oran_metni(const Oran& o) {
    if (o.denominator() == 1) return std::to_string(o.numerator());
    return std::to_string(o.numerator()) + "/" + std::to_string(o.denominator());
}

std::string ondalik(const Oran& o, int basamak) {
    std::int64_t olcek = 1;
    for (int i = 0; i < basamak; ++i) olcek *= 10;
    const bool eksi = o < 0;
    // Adding 1/2 and dropping the remainder rounds the magnitude: 2/3 with one decimal gives 20/3
    // + 1/2 = 43/6, so 7 and "0.7".
    const Oran m = (eksi ? -o : o) * olcek + Oran(1, 2);
    const std::int64_t n = m.numerator() / m.denominator();
    std::string s = std::to_string(n / olcek);
    if (basamak > 0) {
        std::string k = std::to_string(n % olcek);
        // The padding keeps leading zeros: 105 at scale 100 gives "1.05", not "1.5".
        s += "." + std::string(static_cast<std::size_t>(basamak) - k.size(), '0') + k;
    }
    // A negative value that rounds to zero loses its sign.
    return eksi && n != 0 ? "-" + s : s;
}

std::string birlestir(const std::vector<std::string>& parcalar, std::string_view ayrac) {
    std::string s;
    for (std::size_t i = 0; i < parcalar.size(); ++i) {
        if (i) s += ayrac;
        s += parcalar[i];
    }
    return s;
}

}  // namespace kovelti
