// UTF-8 text helpers: characters counted as code points, trimming, NFC,
// and the two casings (general Unicode and Turkish), named after their rule.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kovelti {

// True when the bytes are well-formed UTF-8.
bool gecerli_utf8(std::string_view s);
// Invalid byte sequences replaced by U+FFFD.
std::string utf8_onar(std::string_view s);
// Number of code points.
std::size_t karakter_say(std::string_view s);
// The first n code points.
std::string ilk_karakterler(std::string_view s, std::size_t n);
// Padded with spaces to `genislik` code points: text on the left (sola_yasla) or on
// the right (saga_yasla); a longer text is returned whole.
std::string sola_yasla(std::string_view s, std::size_t genislik);
std::string saga_yasla(std::string_view s, std::size_t genislik);
// Code points, decoded (invalid bytes become U+FFFD).
std::u32string kod_noktalari(std::string_view s);
std::string utf8_yaz(std::u32string_view s);
std::string utf8_yaz(char32_t c);

// Trims Unicode white space at both ends.
std::string kirp(std::string_view s);
// One leading byte-order mark dropped.
std::string_view bom_at(std::string_view s);

// NFC normal form (document text before matching).
std::string nfc(std::string_view s);

// General Unicode casing ("i" → "I", "İ" → "i̇").
std::string buyuk_genel(std::string_view s);
std::string kucuk_genel(std::string_view s);
// Turkish casing ("i" → "İ", "ı" → "I", "I" → "ı", "İ" → "i").
std::string buyuk_tr(std::string_view s);
std::string kucuk_tr(std::string_view s);

// Splits at a one-byte separator; empty pieces kept.
std::vector<std::string> bol(std::string_view s, char ayrac);
bool baslar(std::string_view s, std::string_view on);
// A-Z to a-z; every other byte as it is (file extensions, OCR letters).
std::string kucuk_ascii(std::string_view s);
bool biter(std::string_view s, std::string_view son);
// Every occurrence of `eski` replaced.
std::string degistir(std::string_view s, std::string_view eski, std::string_view yeni);

}  // namespace kovelti
