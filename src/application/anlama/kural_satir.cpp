// Row-reference formatting: ordinal words, "ilam no: 8", "8 nolu dosya" and typos
// of "ilam" after a row number all become "8. ilam" (or satir / dosya).
#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/duzeltici.hpp"
#include "application/anlama/kural.hpp"
#include "application/anlama/kural_kalip.hpp"

namespace kovelti {

namespace {

// Rewrites the ways of naming a row into the single form "N. noun" by four replacements, each
// working on the result of the one before. Ordinal words become numbers first, then a number
// behind the noun and a number with "nolu" are moved into place. The last pass looks at any word
// after "N." and lets ilam_yazimi repair misspellings of "ilam". Text that fits none of the
// patterns passes through unchanged.
enum class R : std::size_t { sira, isim_sayi, sayi_nolu, sayi_kelime, SAYI };

// The lookahead in isim_sayi rejects numbers that belong to something else. In "3. ilam 2 yil 6
// ay" the 2 is a duration, and without the check it would be taken for a row number.
constexpr std::array<Kalip<R>, static_cast<std::size_t>(R::SAYI)> KALIPLAR{{
    {R::sira, R"(\b(on birinci|on ikinci|on ucuncu|on dorduncu|on besinci|birinci|ikinci|ucuncu|dorduncu|)"
              R"(besinci|altinci|yedinci|sekizinci|dokuzuncu|onuncu|ilk)\w*\s+(satir|ilam|dosya))"},
    {R::isim_sayi, R"(\b(satir|ilam|dosya)\w*\s*(?:numarasi|numarali|numara|nolu|no\.?)?\s*:?\s*(\d{1,2})\b)"
                   R"((?!\s*(?:yil|ay|gun|/|\.\s*\d|\.\s*(?:kez|defa)\b)))"},
    {R::sayi_nolu, R"(\b(\d{1,2})\s*(?:numarali|nolu|no['’]lu)\s+(satir|ilam|dosya))"},
    {R::sayi_kelime, R"(\b(\d{1,2})\s*\.\s*([a-z]{3,9})\b)"},
}};
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(R s) {
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

// Both "ilk" and "birinci" give 1. The table holds all the ordinals that R::sira can capture, so
// the final 0 is not reached from satir_bicimle; an ordinal added to the pattern needs an entry
// here too.
int sira_sayisi(std::string_view s) {
    static const std::pair<std::string_view, int> SIRA[] = {
        {"on birinci", 11}, {"on ikinci", 12}, {"on ucuncu", 13}, {"on dorduncu", 14}, {"on besinci", 15},
        {"birinci", 1},     {"ikinci", 2},     {"ucuncu", 3},     {"dorduncu", 4},     {"besinci", 5},
        {"altinci", 6},     {"yedinci", 7},    {"sekizinci", 8},  {"dokuzuncu", 9},    {"onuncu", 10},
        {"ilk", 1}};
    for (const auto& [ad, n] : SIRA)
        if (s == ad) return n;
    return 0;
}

std::string satir_yaz(std::string_view sayi, std::string_view isim) {
    return std::string(sayi) + ". " + std::string(isim);
}

bool biter(std::string_view s, std::string_view son) {
    return s.size() >= son.size() && s.substr(s.size() - son.size()) == son;
}

// Step 4: a typo of "ilam" after "N." keeps its case ending; other words stay.
std::string ilam_yazimi(std::string_view kelime) {
    std::string k(kelime);
    // "ila" is a real word ("3 ila 5 yıl"), never a typo of "ilam".
    if (k.rfind("ilam", 0) == 0 || k[0] != 'i' || k == "ila") return k;
    // Longer endings come before the shorter ones they contain, and the empty one comes last so
    // that the whole word is tried as a stem. For "ilma" the ending "a" leaves "ilm"; if that is
    // close enough to "ilam", the result is "ilama". A stem that fails moves on to the next
    // ending.
    for (std::string_view ek : {"nin", "dan", "den", "in", "da", "de", "i", "a", ""}) {
        if (!biter(k, ek)) continue;
        std::string_view kok = std::string_view(k).substr(0, k.size() - ek.size());
        if (kok.size() < 2 || kok.size() > 6) continue;
        if (benzerlik_orani(kok, std::string_view("ilam")) >= 0.66) return "ilam" + std::string(ek);
    }
    return k;
}

}  // namespace

std::vector<std::string_view> kural_satir_kaliplari() { return kalip_metinleri(KALIPLAR); }

std::string satir_bicimle(std::string_view normal) {
    std::string t = d(R::sira).degistir(normal, [](const Eslesme& e) {
        return satir_yaz(std::to_string(sira_sayisi(e.grup(1))), e.grup(2));
    });
    // The noun is group 1 and the number group 2, so they swap places: "ilam no: 8" becomes "8.
    // ilam". The next pass has them the other way round.
    t = d(R::isim_sayi).degistir(std::string_view(t), [](const Eslesme& e) { return satir_yaz(e.grup(2), e.grup(1)); });
    t = d(R::sayi_nolu).degistir(std::string_view(t), [](const Eslesme& e) { return satir_yaz(e.grup(1), e.grup(2)); });
    // Words that are not repaired are written back too, with exactly one blank after the point:
    // "3.kez" becomes "3. kez".
    t = d(R::sayi_kelime).degistir(std::string_view(t), [](const Eslesme& e) {
        return std::string(e.grup(1)) + ". " + ilam_yazimi(e.grup(2));
    });
    return t;
}

}  // namespace kovelti
