// The Ratcliff/Obershelp similarity ratio of the classic sequence matcher: the
// longest matching block, recursively on both sides; b is the indexed sequence,
// and with 200 or more elements its most frequent elements leave the index.
#include <algorithm>
#include <unordered_map>

#include "application/anlama/duzeltici.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

struct Eslestirici {
    std::u32string_view a, b;
    std::unordered_map<char32_t, std::vector<std::size_t>> b2j;

    Eslestirici(std::u32string_view a_, std::u32string_view b_) : a(a_), b(b_) {
        for (std::size_t j = 0; j < b.size(); ++j) b2j[b[j]].push_back(j);
        if (b.size() >= 200) {
            const std::size_t sinir = b.size() / 100 + 1;
            for (auto it = b2j.begin(); it != b2j.end();) {
                it = it->second.size() > sinir ? b2j.erase(it) : std::next(it);
            }
        }
    }

    struct Blok {
        std::size_t i, j, k;
    };

    Blok en_uzun(std::size_t alo, std::size_t ahi, std::size_t blo, std::size_t bhi) const {
        std::size_t besti = alo, bestj = blo, bestsize = 0;
        std::unordered_map<std::size_t, std::size_t> j2len, yeni;
        for (std::size_t i = alo; i < ahi; ++i) {
            yeni.clear();
            auto it = b2j.find(a[i]);
            if (it != b2j.end()) {
                for (std::size_t j : it->second) {
                    if (j < blo) continue;
                    if (j >= bhi) break;
                    auto onceki = j > 0 ? j2len.find(j - 1) : j2len.end();
                    const std::size_t k = (onceki == j2len.end() ? 0 : onceki->second) + 1;
                    yeni[j] = k;
                    if (k > bestsize) besti = i - k + 1, bestj = j - k + 1, bestsize = k;
                }
            }
            std::swap(j2len, yeni);
        }
        // No junk here: extend over equal elements, the frequent ones included.
        while (besti > alo && bestj > blo && a[besti - 1] == b[bestj - 1]) --besti, --bestj, ++bestsize;
        while (besti + bestsize < ahi && bestj + bestsize < bhi && a[besti + bestsize] == b[bestj + bestsize])
            ++bestsize;
        return {besti, bestj, bestsize};
    }

    std::size_t eslesen(std::size_t alo, std::size_t ahi, std::size_t blo, std::size_t bhi) const {
        const Blok m = en_uzun(alo, ahi, blo, bhi);
        if (m.k == 0) return 0;
        std::size_t toplam = m.k;
        if (alo < m.i && blo < m.j) toplam += eslesen(alo, m.i, blo, m.j);
        if (m.i + m.k < ahi && m.j + m.k < bhi) toplam += eslesen(m.i + m.k, ahi, m.j + m.k, bhi);
        return toplam;
    }
};

// Upper bound of the ratio from the shared elements regardless of order.
double hizli_oran(std::u32string_view a, std::u32string_view b) {
    std::unordered_map<char32_t, int> sayi;
    for (char32_t c : b) ++sayi[c];
    std::size_t ortak = 0;
    for (char32_t c : a) {
        auto it = sayi.find(c);
        if (it != sayi.end() && it->second > 0) --it->second, ++ortak;
    }
    return 2.0 * static_cast<double>(ortak) / static_cast<double>(a.size() + b.size());
}

// The same bound for ASCII words, with no allocation.
double hizli_oran_ascii(std::string_view a, const int (&b_sayi)[128], std::size_t b_boy) {
    int sayi[128];
    std::copy(std::begin(b_sayi), std::end(b_sayi), sayi);
    std::size_t ortak = 0;
    for (unsigned char c : a) {
        if (c < 128 && sayi[c] > 0) --sayi[c], ++ortak;
    }
    return 2.0 * static_cast<double>(ortak) / static_cast<double>(a.size() + b_boy);
}

bool ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

}  // namespace

double benzerlik_orani(std::u32string_view a, std::u32string_view b) {
    const std::size_t uzunluk = a.size() + b.size();
    if (uzunluk == 0) return 1.0;
    const Eslestirici e(a, b);
    return 2.0 * static_cast<double>(e.eslesen(0, a.size(), 0, b.size())) / static_cast<double>(uzunluk);
}

double benzerlik_orani(std::string_view a, std::string_view b) {
    return benzerlik_orani(kod_noktalari(a), kod_noktalari(b));
}

std::optional<std::string> en_benzer(std::string_view kelime, const std::vector<std::string>& adaylar,
                                     double esik) {
    const std::u32string b = kod_noktalari(kelime);
    const bool b_ascii = ascii(kelime);
    int b_sayi[128] = {};
    if (b_ascii) for (unsigned char c : kelime) ++b_sayi[c];
    std::optional<std::string> en_iyi;
    double en_iyi_oran = -1.0;
    std::u32string en_iyi_kod;
    for (const std::string& aday : adaylar) {
        // Upper bounds first (lengths, then shared letters): most candidates stop here.
        if (b_ascii && ascii(aday)) {
            const std::size_t toplam = aday.size() + kelime.size();
            if (toplam > 0 && 2.0 * static_cast<double>(std::min(aday.size(), kelime.size())) /
                                      static_cast<double>(toplam) < esik)
                continue;
            if (toplam > 0 && hizli_oran_ascii(aday, b_sayi, kelime.size()) < esik) continue;
        }
        const std::u32string a = kod_noktalari(aday);
        if (!a.empty() || !b.empty()) {
            if (2.0 * static_cast<double>(std::min(a.size(), b.size())) / static_cast<double>(a.size() + b.size()) <
                    esik ||
                hizli_oran(a, b) < esik)
                continue;
        }
        const double oran = benzerlik_orani(a, b);
        if (oran < esik) continue;
        if (oran > en_iyi_oran || (oran == en_iyi_oran && a > en_iyi_kod)) {
            en_iyi_oran = oran;
            en_iyi_kod = a;
            en_iyi = aday;
        }
    }
    return en_iyi;
}

}  // namespace kovelti
