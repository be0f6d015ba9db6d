// UTF-8 helpers over ICU.
#include "ortak/metin.hpp"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace kovelti {
namespace {

// Decodes one code point at i, advancing it; U+FFFD for a bad sequence.
char32_t sonraki(std::string_view s, std::size_t& i) {
    UChar32 c;
    int32_t konum = static_cast<int32_t>(i);
    // U8_NEXT moves konum past at least one byte even on a bad sequence, so loops that call this
    // until i reaches s.size() end. It reports a bad sequence as a negative c, which is why c is
    // the signed UChar32 until it has been tested.
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), konum, static_cast<int32_t>(s.size()), c);
    i = static_cast<std::size_t>(konum);
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

std::string icu_yaz(const icu::UnicodeString& u) {
    std::string r;
    u.toUTF8String(r);
    return r;
}

icu::UnicodeString icu_oku(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

}  // namespace

// Calls U8_NEXT directly instead of sonraki, because sonraki turns an error into U+FFFD, which
// well-formed text may also contain. Empty text is valid.
bool gecerli_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        UChar32 c;
        int32_t konum = static_cast<int32_t>(i);
        U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), konum, static_cast<int32_t>(s.size()), c);
        if (c < 0) return false;
        i = static_cast<std::size_t>(konum);
    }
    return true;
}

// A decode and encode round trip: well-formed text comes back byte for byte, and the U+FFFD that
// sonraki put in for a bad sequence is written as EF BF BD.
std::string utf8_onar(std::string_view s) { return utf8_yaz(kod_noktalari(s)); }

// Each bad sequence counts as one, so the result equals the length of kod_noktalari(s).
std::size_t karakter_say(std::string_view s) {
    std::size_t n = 0, i = 0;
    while (i < s.size()) {
        sonraki(s, i);
        ++n;
    }
    return n;
}

// Walks n code points to find a byte offset, then copies the bytes before it. The cut never splits
// a character, bad bytes are copied as they are, and an n past the end gives the whole text.
std::string ilk_karakterler(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < s.size(); ++k) sonraki(s, i);
    return std::string(s.substr(0, i));
}

// The width is compared in code points, not bytes: "şık" is 5 bytes but 3 characters, so a width
// of 5 adds 2 spaces.
std::string sola_yasla(std::string_view s, std::size_t genislik) {
    const std::size_t n = karakter_say(s);
    std::string r(s);
    if (n < genislik) r.append(genislik - n, ' ');
    return r;
}

std::string saga_yasla(std::string_view s, std::size_t genislik) {
    const std::size_t n = karakter_say(s);
    // Must come before the subtraction below: the sizes are unsigned, so a longer text would wrap
    // to a huge padding count.
    if (n >= genislik) return std::string(s);
    return std::string(genislik - n, ' ') + std::string(s);
}

std::u32string kod_noktalari(std::string_view s) {
    std::u32string r;
    // A code point takes at least one byte, so the byte count is an upper bound and the loop never
    // reallocates.
    r.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) r.push_back(sonraki(s, i));
    return r;
}

// Picks the length by range, puts the top bits in the lead byte and six bits in each following
// byte. U+0131 (ı) falls in the two-byte range: 0xC0 | 4 is C4 and 0x80 | 0x31 is B1.
std::string utf8_yaz(char32_t c) {
    std::string r;
    if (c < 0x80) {
        r += char(c);
    } else if (c < 0x800) {
        r += char(0xC0 | (c >> 6));
        r += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        r += char(0xE0 | (c >> 12));
        r += char(0x80 | ((c >> 6) & 0x3F));
        r += char(0x80 | (c & 0x3F));
    } else {
        r += char(0xF0 | (c >> 18));
        r += char(0x80 | ((c >> 12) & 0x3F));
        r += char(0x80 | ((c >> 6) & 0x3F));
        r += char(0x80 | (c & 0x3F));
    }
    return r;
}

std::string utf8_yaz(std::u32string_view s) {
    std::string r;
    r.reserve(s.size());
    for (char32_t c : s) r += utf8_yaz(c);
    return r;
}

// Can work byte by byte on UTF-8, since every byte of a multi-byte character is 0x80 or above and
// so never falls in A-Z.
std::string kucuk_ascii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// Works on decoded code points so that multi-byte spaces such as U+00A0 are recognised too. Text
// made only of white space gives an empty string.
std::string kirp(std::string_view s) {
    auto cp = kod_noktalari(s);
    std::size_t bas = 0, son = cp.size();
    while (bas < son && u_isUWhiteSpace(static_cast<UChar32>(cp[bas]))) ++bas;
    while (son > bas && u_isUWhiteSpace(static_cast<UChar32>(cp[son - 1]))) --son;
    // Untouched valid text is returned without encoding it again. In the other cases the result is
    // built from code points, so bad bytes inside it come out as U+FFFD.
    if (bas == 0 && son == cp.size() && gecerli_utf8(s)) return std::string(s);
    return utf8_yaz(std::u32string_view(cp).substr(bas, son - bas));
}

// The result is a view into the caller's memory, valid only as long as that memory is.
std::string_view bom_at(std::string_view s) {
    if (s.size() >= 3 && s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    return s;
}

std::string nfc(std::string_view s) {
    UErrorCode hata = U_ZERO_ERROR;
    // ICU owns this shared instance; it must not be deleted.
    const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(hata);
    // An ICU failure is not reported: here and after normalize the input comes back unchanged.
    if (U_FAILURE(hata)) return std::string(s);
    icu::UnicodeString sonuc = n->normalize(icu_oku(s), hata);
    if (U_FAILURE(hata)) return std::string(s);
    return icu_yaz(sonuc);
}

// The root locale keeps these two independent of the machine's language setting. Casing can change
// the length, as "ß" becomes "SS", so offsets into the input do not carry over.
std::string buyuk_genel(std::string_view s) { return icu_yaz(icu_oku(s).toUpper(icu::Locale::getRoot())); }
std::string kucuk_genel(std::string_view s) { return icu_yaz(icu_oku(s).toLower(icu::Locale::getRoot())); }
std::string buyuk_tr(std::string_view s) { return icu_yaz(icu_oku(s).toUpper(icu::Locale("tr"))); }
std::string kucuk_tr(std::string_view s) { return icu_yaz(icu_oku(s).toLower(icu::Locale("tr"))); }

// n separators give n + 1 pieces: "a;;b" gives "a", "" and "b", and empty text gives one empty
// piece, never an empty vector.
std::vector<std::string> bol(std::string_view s, char ayrac) {
    std::vector<std::string> r;
    std::size_t bas = 0;
    while (true) {
        auto k = s.find(ayrac, bas);
        if (k == std::string_view::npos) {
            r.emplace_back(s.substr(bas));
            break;
        }
        r.emplace_back(s.substr(bas, k - bas));
        bas = k + 1;
    }
    return r;
}

// substr shortens the count to what is there, so a text shorter than the prefix just compares
// unequal.
bool baslar(std::string_view s, std::string_view on) { return s.substr(0, on.size()) == on; }
bool biter(std::string_view s, std::string_view son) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix, and substr would throw.
    return s.size() >= son.size() && s.substr(s.size() - son.size()) == son;
}

std::string degistir(std::string_view s, std::string_view eski, std::string_view yeni) {
    // An empty pattern is found at every position without moving bas forward, so the loop below
    // would not end.
    if (eski.empty()) return std::string(s);
    std::string r;
    std::size_t bas = 0;
    while (true) {
        auto k = s.find(eski, bas);
        if (k == std::string_view::npos) break;
        r.append(s.substr(bas, k - bas));
        r.append(yeni);
        // The search goes on after the match in the source text, so inserted text is not searched
        // again and matches do not overlap: "aaa" with "aa" to "b" gives "ba".
        bas = k + eski.size();
    }
    r.append(s.substr(bas));
    return r;
}

}  // namespace kovelti
