// Spelling correction of one folded a–z word against the vocabulary: deletion
// index candidates ranked by optimal-string-alignment distance, with a
// Ratcliff/Obershelp similarity fallback over the sorted known words.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovelti {

struct Sozluk;

// Damerau–Levenshtein distance in its optimal-string-alignment form (bytes).
int osa_uzaklik(std::string_view a, std::string_view b);
// Every string obtained by deleting up to `en_cok` characters (the word included).
std::vector<std::string> silme_varyantlari(std::string_view kelime, int en_cok);
// Similarity ratio 2·M/(|a|+|b|) of the sequence matcher, on code points; `b` is
// the indexed sequence (in close matches, the query word).
double benzerlik_orani(std::u32string_view a, std::u32string_view b);
double benzerlik_orani(std::string_view a, std::string_view b);
// The single best of `adaylar` with ratio(aday, kelime) ≥ esik; equal ratios go
// to the larger candidate.
std::optional<std::string> en_benzer(std::string_view kelime, const std::vector<std::string>& adaylar,
                                     double esik);
// The same over the vocabulary's known words (by length, the same result).
std::optional<std::string> en_benzer(std::string_view kelime, const Sozluk& sozluk, double esik);

// The nearest correction target, or none.
std::optional<std::string> en_yakin(std::string_view kelime, const Sozluk& sozluk);
// The word as the corrector leaves it.
std::string yazim_duzelt(std::string_view kelime, const Sozluk& sozluk);

}  // namespace kovelti
