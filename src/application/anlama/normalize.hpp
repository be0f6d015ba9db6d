// The normalised question text every recogniser matches on: Turkish folding,
// spelling correction of each a–z word, then the synonym list (whole words).
// Never fails; any bytes in, valid UTF-8 out.
#pragma once
#include <string>
#include <string_view>

namespace kovelti {

struct Sozluk;

// Turkish folding: combining dots removed, ç ğ ı ö ş ü (and capitals) to ASCII,
// lower case, â î û to a i u. Length unchanged except for removed dots.
std::string katla(std::string_view metin);

// With the process vocabulary (built on first use from the knowledge files).
std::string normalize(std::string_view metin);
// With a given vocabulary (tests, tools).
std::string normalize(std::string_view metin, const Sozluk& sozluk);

}  // namespace kovelti
