// Small text steps of normalisation shared inside understanding: runs of a–z
// letters and whole-word search and replacement on folded UTF-8 text.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kovelti {

inline bool kucuk_harf(char c) { return c >= 'a' && c <= 'z'; }

// Each maximal run of a–z replaced by what `yeni` returns for it.
std::string harf_dizilerini_degistir(std::string_view metin,
                                     const std::function<std::string(std::string_view)>& yeni);
// The maximal runs of a–z, in order.
std::vector<std::string_view> harf_dizileri(std::string_view metin);
// The runs point into the text: a temporary text would leave them dangling.
std::vector<std::string_view> harf_dizileri(std::string&&) = delete;

// True when a Unicode letter, digit or "_" ends just before byte `konum`
// (or starts at it), i.e. no word boundary there.
bool kelime_once(std::string_view s, std::size_t konum);
bool kelime_sonra(std::string_view s, std::size_t konum);

// A word boundary at byte `konum` (a word character on exactly one side).
bool sinir(std::string_view s, std::size_t konum);

// Every whole-word occurrence of `ifade` (boundary on both sides) replaced.
std::string tam_kelime_degistir(std::string_view metin, std::string_view ifade, std::string_view yeni);
// Byte offset of the first whole-word occurrence at or after `bas`, or npos.
std::size_t tam_kelime_bul(std::string_view metin, std::string_view ifade, std::size_t bas = 0);

}  // namespace kovelti
