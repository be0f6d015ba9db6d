// The Ratcliff/Obershelp similarity ratio of the classic sequence matcher: the
// longest matching block, recursively on both sides; b is the indexed sequence,
// and with 200 or more elements its most frequent elements leave the index.
#include <algorithm>
#include <unordered_map>

#include "application/anlama/duzeltici.hpp"
#include "application/anlama/sozluk.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Finds the known word most similar to a query word. en_benzer feeds candidates to an EnIyiAday,
// whose dene discards those that cheap upper bounds prove too far away; olc scores the rest
// through benzerlik_orani and keeps the best. The score comes from an Eslestirici, which indexes
// the positions of b, finds the longest common block and repeats on what lies left and right of
// it. It holds only views, so both texts must outlive it.
struct Eslestirici {
    std::u32string_view a, b;
    std::unordered_map<char32_t, std::vector<std::size_t>> b2j;

    Eslestirici(std::u32string_view a_, std::u32string_view b_) : a(a_), b(b_) {
        for (std::size_t j = 0; j < b.size(); ++j) b2j[b[j]].push_back(j);
        if (b.size() >= 200) {
            // With 250 elements the limit is 3, so an element occurring four times or more is
            // dropped from the index.
            const std::size_t sinir = b.size() / 100 + 1;
            for (auto it = b2j.begin(); it != b2j.end();) {
                it = it->second.size() > sinir ? b2j.erase(it) : std::next(it);
            }
        }
    }

    struct Blok {
        std::size_t i, j, k;
    };

    // Longest block common to a[alo, ahi) and b[blo, bhi). A size of zero means nothing is shared.
    Blok en_uzun(std::size_t alo, std::size_t ahi, std::size_t blo, std::size_t bhi) const {
        std::size_t besti = alo, bestj = blo, bestsize = 0;
        // j2len[j] is the length of the match ending at b[j] and the previous element of a; yeni
        // collects the same for the current one.
        std::unordered_map<std::size_t, std::size_t> j2len, yeni;
        for (std::size_t i = alo; i < ahi; ++i) {
            yeni.clear();
            auto it = b2j.find(a[i]);
            if (it != b2j.end()) {
                for (std::size_t j : it->second) {
                    if (j < blo) continue;
                    // Positions were indexed in ascending order, so the remaining ones are out of
                    // range too.
                    if (j >= bhi) break;
                    auto onceki = j > 0 ? j2len.find(j - 1) : j2len.end();
                    const std::size_t k = (onceki == j2len.end() ? 0 : onceki->second) + 1;
                    yeni[j] = k;
                    // Strictly greater keeps the earliest block in a, then in b, among equally
                    // long ones.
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

    // For abcd against bcd the block is bcd; nothing of b remains to its left, so the total is 3
    // and the ratio 2 * 3 / 7 = 0.857.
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
    // Each element of b can be matched once only. For abc against cab this bound is 1.0 while the
    // real ratio is 0.667, so it can rule a candidate out but not in.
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
    // Matching uses the counts up, so it works on a copy and leaves the caller's table ready for
    // the next candidate.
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
    // Two empty texts count as identical, which also avoids dividing by zero.
    if (uzunluk == 0) return 1.0;
    const Eslestirici e(a, b);
    return 2.0 * static_cast<double>(e.eslesen(0, a.size(), 0, b.size())) / static_cast<double>(uzunluk);
}

double benzerlik_orani(std::string_view a, std::string_view b) {
    return benzerlik_orani(kod_noktalari(a), kod_noktalari(b));
}

namespace {

// The best candidate so far by (ratio, candidate); candidates under the cut-off
// are dropped by cheap upper bounds before the ratio itself is computed.
class EnIyiAday {
public:
    // kelime_ is a view, so the word must outlive this object. The letter counts are filled only
    // for an ASCII word, which keeps every index below 128.
    EnIyiAday(std::string_view kelime, double esik)
        : kelime_(kelime), b_(kod_noktalari(kelime)), b_ascii_(ascii(kelime)), esik_(esik) {
        if (b_ascii_)
            for (unsigned char c : kelime) ++b_sayi_[c];
    }

    void dene(const std::string& aday) {
        if (b_ascii_ && ascii(aday)) {
            // In ASCII, bytes and code points coincide, so byte lengths serve directly. The length
            // bound is tested first because it is cheapest; neither bound can lose a candidate
            // that would reach esik_.
            const std::size_t toplam = aday.size() + kelime_.size();
            if (toplam > 0 && (2.0 * static_cast<double>(std::min(aday.size(), kelime_.size())) /
                                       static_cast<double>(toplam) < esik_ ||
                               hizli_oran_ascii(aday, b_sayi_, kelime_.size()) < esik_))
                return;
            olc(aday, std::u32string(aday.begin(), aday.end()));
            return;
        }
        std::u32string a = kod_noktalari(aday);
        // With both sides empty the bounds would divide by zero, so that pair goes straight to
        // olc.
        if (!a.empty() || !b_.empty()) {
            const double boy_orani = 2.0 * static_cast<double>(std::min(a.size(), b_.size())) /
                                     static_cast<double>(a.size() + b_.size());
            if (boy_orani < esik_ || hizli_oran(a, b_) < esik_) return;
        }
        olc(aday, std::move(a));
    }

    const std::optional<std::string>& sonuc() const { return en_iyi_; }

private:
    void olc(const std::string& aday, std::u32string a) {
        const double oran = benzerlik_orani(a, b_);
        if (oran < esik_) return;
        // Ties are settled by code point order, so the winner does not depend on the order in
        // which candidates are tried. This is what lets the bucketed search agree with a full
        // scan.
        if (!en_iyi_ || oran > oran_ || (oran == oran_ && a > kod_)) {
            oran_ = oran;
            kod_ = std::move(a);
            en_iyi_ = aday;
        }
    }

    std::string_view kelime_;
    std::u32string b_;
    bool b_ascii_;
    double esik_;
    int b_sayi_[128] = {};
    double oran_ = -1.0;
    std::u32string kod_;
    std::optional<std::string> en_iyi_;
};

}  // namespace

std::optional<std::string> en_benzer(std::string_view kelime, const std::vector<std::string>& adaylar,
                                     double esik) {
    EnIyiAday e(kelime, esik);
    for (const std::string& aday : adaylar) e.dene(aday);
    return e.sonuc();
}

std::optional<std::string> en_benzer(std::string_view kelime, const Sozluk& sozluk, double esik) {
    // The length bound 2·min/(m+n) ≥ esik leaves only nearby lengths to look at;
    // the best of the whole list is the best of these.
    const std::size_t n = karakter_say(kelime);
    EnIyiAday e(kelime, esik);
    const auto& kovalar = sozluk.bilinen_boylara_gore;
    // The bucket index m is taken as the word length. For n = 6 and a threshold of 0.84, lengths 5
    // to 8 are searched: 4 gives 8 / 10 = 0.8 and 9 gives 12 / 15 = 0.8.
    for (std::size_t m = 0; m < kovalar.size(); ++m) {
        const double boy_orani = n + m == 0 ? 1.0 : 2.0 * static_cast<double>(std::min(m, n)) /
                                                        static_cast<double>(m + n);
        if (boy_orani < esik) continue;
        for (const std::string& aday : kovalar[m]) e.dene(aday);
    }
    return e.sonuc();
}

}  // namespace kovelti
