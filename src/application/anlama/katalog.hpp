// The example-question catalogue: word-stem overlap between a message and the
// examples of each topic; the best example's topic becomes a command ("katalog").
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application/anlama/komut.hpp"
#include "ortak/json.hpp"

namespace kovelti {

struct Sozluk;

inline constexpr double KATALOG_ESIGI = 0.6;        // the rule grammar's last resort
inline constexpr double KATALOG_ESIGI_BELGE = 0.45; // a document is loaded, nothing pending

// One example question: its topic key and its stems.
struct KatalogOrnegi {
    std::string konu;
    std::vector<std::string> kokler;   // sorted, unique
};
using Katalog = std::vector<KatalogOrnegi>;

// Stems of a text: normalised words (a–z, 0–9, "/") without the filler words and
// one-letter words, each cut to five characters; sorted, unique.
std::vector<std::string> kokler(std::string_view metin, const Sozluk& sozluk);
// Every example of every topic in file order; "_" keys are comments.
Katalog katalog_kur(const Json& soru_katalogu, const Sozluk& sozluk);

// The process catalogue (built on first use, with the process vocabulary).
const Katalog& katalog();

// With the process catalogue and vocabulary (built once on first use).
std::optional<Komut> katalogla_anla(std::string_view ham, double esik = KATALOG_ESIGI);
std::optional<Komut> katalogla_anla(std::string_view ham, double esik, const Katalog& katalog,
                                    const Sozluk& sozluk);

}  // namespace kovelti
