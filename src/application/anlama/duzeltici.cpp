// Spelling correction of one word: nearest target by the deletion index and the
// optimal-string-alignment distance, a prefix guard for inflected known words,
// and the similarity-ratio fallback.
#include "application/anlama/duzeltici.hpp"

#include <algorithm>
#include <set>
#include <tuple>
#include <unordered_set>

#include "application/anlama/sozluk.hpp"

namespace kovelti {
namespace {

// Turns a misspelt word into its vocabulary spelling or hands it back unchanged. yazim_duzelt
// settles short and known words at once and consults the cache; otherwise duzelt asks en_yakin for
// the nearest target and turns to en_benzer when there is none. en_yakin gathers the targets that
// share a deletion variant with the word, measures them with osa_uzaklik and lets kabul veto them
// before ranking. The cache belongs to the Sozluk and is touched only under its mutex.
constexpr double BENZERLIK_ESIGI = 0.84;
constexpr std::size_t EN_KISA_DUZELTILEN = 4;

// One error is allowed up to six bytes, two from seven on; en_yakin uses the same number as its
// deletion depth.
int izin(std::size_t boy) { return boy >= 7 ? 2 : 1; }

std::size_t ortak_onek(std::string_view a, std::string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

std::string sirali(std::string_view s) {
    std::string r(s);
    std::sort(r.begin(), r.end());
    return r;
}

// Every run of a repeated letter collapsed to one letter.
std::string tekrarsiz(std::string_view s) {
    std::string r;
    for (char c : s)
        if (r.empty() || r.back() != c) r += c;
    return r;
}

std::size_t fark(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

// Different deletion orders can reach the same string, and the set keeps it once.
void silerek(const std::string& s, int kalan, std::unordered_set<std::string>& cikti) {
    cikti.insert(s);
    if (kalan == 0) return;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::string t = s.substr(0, i) + s.substr(i + 1);
        silerek(t, kalan - 1, cikti);
    }
}

// Step 4 of the nearest target: is the candidate acceptable for the word?
bool kabul(std::string_view kelime, std::string_view aday, int uzaklik) {
    if (uzaklik > izin(kelime.size())) return false;
    const std::size_t onek = ortak_onek(aday, kelime);
    const std::size_t kisa = std::min(aday.size(), kelime.size());
    // A beginning shared this far suggests another ending of the same stem, so only rearranged or
    // repeated letters, or one missing or extra letter, still pass. For tahliya against tahliye
    // the prefix is 6 and the limit max(5, 7 - 3) = 5; a plain substitution is none of these, so
    // the pair is refused.
    const std::size_t sinir = std::max<std::size_t>(5, kisa >= 3 ? kisa - 3 : 0);
    if (onek >= sinir) {
        const bool oyun = (aday.size() == kelime.size() && sirali(aday) == sirali(kelime)) ||
                          tekrarsiz(aday) == tekrarsiz(kelime);
        const bool eksik = uzaklik == 1 && aday.size() != kelime.size();
        if (!oyun && !eksik) return false;
    }
    // Short words: only swaps, never substitutions.
    if (kelime.size() <= 6 && aday.size() == kelime.size() && sirali(aday) != sirali(kelime)) return false;
    return true;
}

}  // namespace

int osa_uzaklik(std::string_view a, std::string_view b) {
    const std::size_t n = a.size(), m = b.size();
    // d[i][j] is the distance between the first i bytes of a and the first j of b; row and column
    // zero stand for an empty side.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const int maliyet = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + maliyet});
            // Swapped neighbours cost one step, not two substitutions: mahekme is at distance 1
            // from mahkeme.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

std::vector<std::string> silme_varyantlari(std::string_view kelime, int en_cok) {
    std::unordered_set<std::string> kume;
    silerek(std::string(kelime), en_cok, kume);
    return {kume.begin(), kume.end()};
}

std::optional<std::string> en_yakin(std::string_view kelime, const Sozluk& sozluk) {
    const int hata = izin(kelime.size());
    // A target is never shorter than the word by more than the allowed errors:
    // longer words have no candidates (and are not expanded at all).
    if (kelime.size() > sozluk.en_uzun_hedef + static_cast<std::size_t>(hata)) return std::nullopt;
    // The views point into the vocabulary's own strings; the winner is copied before returning.
    std::set<std::string_view> adaylar;
    for (const std::string& v : silme_varyantlari(kelime, hata)) {
        auto it = sozluk.silme_dizini.find(v);
        if (it == sozluk.silme_dizini.end()) continue;
        for (const std::string& h : it->second) adaylar.insert(h);
    }
    std::optional<std::tuple<int, long, std::size_t, std::string_view>> en_iyi;
    for (std::string_view aday : adaylar) {
        // A shared variant does not prove closeness, because each side may have lost different
        // letters, so the real distance is measured.
        const int u = osa_uzaklik(kelime, aday);
        if (!kabul(kelime, aday, u)) continue;
        // The smallest tuple wins: fewest errors, then longest common prefix (hence the minus
        // sign), then closest length, then alphabetical order, which settles every remaining tie.
        const auto anahtar = std::make_tuple(u, -static_cast<long>(ortak_onek(aday, kelime)),
                                             fark(aday.size(), kelime.size()), aday);
        if (!en_iyi || anahtar < *en_iyi) en_iyi = anahtar;
    }
    if (!en_iyi) return std::nullopt;
    return std::string(std::get<3>(*en_iyi));
}

namespace {

std::string duzelt(const std::string& w, const Sozluk& sozluk) {
    const std::optional<std::string> hedef = en_yakin(w, sozluk);
    // A near target with the same first two letters is taken before the inflection guard below can
    // stop the correction.
    if (hedef && fark(hedef->size(), w.size()) <= 1 && hedef->compare(0, 2, w, 0, 2) == 0) return *hedef;
    // An inflected form of a known word (a known word plus a suffix) stays.
    for (std::size_t n = EN_KISA_DUZELTILEN; n < w.size(); ++n)
        if (sozluk.bilinen.count(w.substr(0, n))) return w;
    std::optional<std::string> aday = hedef;
    if (!aday) aday = en_benzer(w, sozluk, BENZERLIK_ESIGI);
    if (!aday) return w;
    // Same first five letters but two or more letters of length difference is read as another form
    // of the word, not as a typo.
    if (aday->substr(0, 5) == w.substr(0, 5) && fark(aday->size(), w.size()) >= 2) return w;
    return *aday;
}

constexpr std::size_t ONBELLEK_SINIRI = 50000;
constexpr std::size_t ONBELLEGE_EN_UZUN = 40;

}  // namespace

std::string yazim_duzelt(std::string_view kelime, const Sozluk& sozluk) {
    const std::string w(kelime);
    if (w.size() < EN_KISA_DUZELTILEN || sozluk.bilinen.count(w)) return w;
    DuzeltmeOnbellegi* o = sozluk.onbellek.get();
    if (!o || w.size() > ONBELLEGE_EN_UZUN) return duzelt(w, sozluk);
    {
        std::lock_guard<std::mutex> k(o->kilit);
        // The result is copied out while the lock is held, since another thread may clear the map.
        if (auto it = o->sonuclar.find(w); it != o->sonuclar.end()) return it->second;
    }
    // Computed outside the lock so that slow corrections do not block other threads. Two threads
    // may both compute a word; emplace then keeps the first result.
    std::string sonuc = duzelt(w, sozluk);
    std::lock_guard<std::mutex> k(o->kilit);
    if (o->sonuclar.size() >= ONBELLEK_SINIRI) o->sonuclar.clear();
    o->sonuclar.emplace(w, sonuc);
    return sonuc;
}

}  // namespace kovelti
