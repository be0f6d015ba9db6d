// Word runs and whole-word matching on folded text.
#include "application/anlama/normalize_kelime.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace kovelti {
namespace {

// Splits text into runs of a–z bytes and finds or replaces a phrase only where both of its ends
// fall on a word boundary. The run functions look at single bytes, while the boundary tests decode
// UTF-8, so a letter outside a–z still counts as part of a word. Replacement is built on the
// search, and the search on the boundary test. Offsets are bytes into the caller's text, and no
// state is kept between calls.
bool kelime_karakteri(UChar32 c) {
    if (c < 0) return false;
    if (c == '_') return true;
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

// The offset must lie inside the text, which both callers check first. Malformed UTF-8 comes back
// as a negative value, which kelime_karakteri treats as no word character.
UChar32 coz_at(std::string_view s, std::size_t konum) {
    UChar32 c;
    int32_t i = static_cast<int32_t>(konum);
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), i, static_cast<int32_t>(s.size()), c);
    return c;
}

}  // namespace

bool sinir(std::string_view s, std::size_t konum) { return kelime_once(s, konum) != kelime_sonra(s, konum); }

std::string harf_dizilerini_degistir(std::string_view metin,
                                     const std::function<std::string(std::string_view)>& yeni) {
    std::string sonuc;
    sonuc.reserve(metin.size());
    std::size_t i = 0;
    while (i < metin.size()) {
        if (!kucuk_harf(metin[i])) {
            sonuc += metin[i++];
            continue;
        }
        std::size_t j = i;
        while (j < metin.size() && kucuk_harf(metin[j])) ++j;
        sonuc += yeni(metin.substr(i, j - i));
        i = j;
    }
    return sonuc;
}

std::vector<std::string_view> harf_dizileri(std::string_view metin) {
    std::vector<std::string_view> r;
    std::size_t i = 0;
    while (i < metin.size()) {
        if (!kucuk_harf(metin[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < metin.size() && kucuk_harf(metin[j])) ++j;
        r.push_back(metin.substr(i, j - i));
        i = j;
    }
    return r;
}

// The piece is cut at konum, so a character that would run past the offset decodes as malformed
// and gives false.
bool kelime_once(std::string_view s, std::size_t konum) {
    if (konum == 0 || konum > s.size()) return false;
    std::size_t bas = konum - 1;
    // Back over at most three continuation bytes to the lead byte.
    for (int n = 0; n < 3 && bas > 0 && (static_cast<unsigned char>(s[bas]) & 0xC0) == 0x80; ++n) --bas;
    std::string_view parca = s.substr(bas, konum - bas);
    return kelime_karakteri(coz_at(parca, 0));
}

bool kelime_sonra(std::string_view s, std::size_t konum) {
    if (konum >= s.size()) return false;
    return kelime_karakteri(coz_at(s, konum));
}

std::size_t tam_kelime_bul(std::string_view metin, std::string_view ifade, std::size_t bas) {
    if (ifade.empty()) return std::string_view::npos;
    // Moving on by one byte keeps overlapping candidates: for "ala" in "alala ala", offsets 0 and
    // 2 fail the boundary test and 6 is returned.
    for (std::size_t p = metin.find(ifade, bas); p != std::string_view::npos; p = metin.find(ifade, p + 1)) {
        if (sinir(metin, p) && sinir(metin, p + ifade.size())) return p;
    }
    return std::string_view::npos;
}

std::string tam_kelime_degistir(std::string_view metin, std::string_view ifade, std::string_view yeni) {
    std::string sonuc;
    std::size_t i = 0;
    for (std::size_t p = tam_kelime_bul(metin, ifade, 0); p != std::string_view::npos;
         p = tam_kelime_bul(metin, ifade, i)) {
        sonuc.append(metin.substr(i, p - i));
        sonuc.append(yeni);
        i = p + ifade.size();
    }
    // A match moves i past a non-empty phrase, so zero here means nothing was found. Inserted text
    // is not searched again.
    if (i == 0) return std::string(metin);
    sonuc.append(metin.substr(i));
    return sonuc;
}

}  // namespace kovelti
