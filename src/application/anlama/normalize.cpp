// Turkish folding and the normalised question text.
#include "application/anlama/normalize.hpp"

#include <unicode/uchar.h>

#include "application/anlama/duzeltici.hpp"
#include "application/anlama/normalize_kelime.hpp"
#include "application/anlama/sozluk.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Reduces a sentence to plain lower-case letters and then to the dictionary's wording, so that
// later matching need not handle Turkish spelling variants. katla() does the folding alone;
// normalize() adds spelling correction and synonyms.
constexpr char32_t NOKTA_UST = U'\u0307';

char32_t turkce_harf(char32_t c) {
    switch (c) {
        case U'ç': return U'c';
        case U'ğ': return U'g';
        case U'ı': return U'i';
        case U'ö': return U'o';
        case U'ş': return U's';
        case U'ü': return U'u';
        case U'Ç': return U'C';
        case U'Ğ': return U'G';
        case U'İ': return U'I';
        case U'Ö': return U'O';
        case U'Ş': return U'S';
        case U'Ü': return U'U';
        default: return c;
    }
}

// Runs after lowering in katla(); its capital cases give lower-case letters as well.
char32_t sapkali(char32_t c) {
    switch (c) {
        case U'â': case U'Â': return U'a';
        case U'î': case U'Î': return U'i';
        case U'û': case U'Û': return U'u';
        default: return c;
    }
}

}  // namespace

std::string katla(std::string_view metin) {
    std::u32string sonuc;
    for (char32_t c : kod_noktalari(metin)) {
        if (c == NOKTA_UST) continue;
        c = turkce_harf(c);
        // One code point to one: the length stays (only U+0307 goes).
        c = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
        if (c == NOKTA_UST) continue;
        sonuc += sapkali(c);
    }
    return utf8_yaz(sonuc);
}

std::string normalize(std::string_view metin) { return normalize(metin, sozluk()); }

std::string normalize(std::string_view metin, const Sozluk& sozluk) {
    // Folding comes first, so the correction works on folded words.
    std::string s = harf_dizilerini_degistir(katla(metin),
                                             [&](std::string_view k) { return yazim_duzelt(k, sozluk); });
    // Synonyms are applied one after another to the same text, so a later entry can also match
    // what an earlier one inserted.
    for (const auto& [ifade, karsilik] : sozluk.es_anlamlilar) s = tam_kelime_degistir(s, ifade, karsilik);
    return s;
}

}  // namespace kovelti
