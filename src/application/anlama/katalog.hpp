// The example-question catalogue: word-stem overlap between a message and the
// examples of each topic; the best example's topic becomes a command ("katalog").
#pragma once
#include <optional>
#include <string_view>

#include "application/anlama/komut.hpp"

namespace kovelti {

struct Sozluk;

inline constexpr double KATALOG_ESIGI = 0.6;        // the rule grammar's last resort
inline constexpr double KATALOG_ESIGI_BELGE = 0.45; // a document is loaded, nothing pending

// With the process catalogue and vocabulary (built once on first use).
std::optional<Komut> katalogla_anla(std::string_view ham, double esik = KATALOG_ESIGI);

}  // namespace kovelti
