// Questions over the ilams of the loaded müddetname: the heaviest or lightest
// sentence, the oldest or newest crime, the ilams of a rate, law, year, article.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/json.hpp"

namespace kovelti {

enum class SorguTuru { max_ceza, min_ceza, en_eski, en_yeni, max_oran, oran, kanun, yil, muebbet, madde };
std::string_view ad(SorguTuru t);
std::optional<SorguTuru> sorgu_turu_oku(std::string_view s);

enum class YilYonu { once, sonra, yil };
std::string_view ad(YilYonu y);
std::optional<YilYonu> yil_yonu_oku(std::string_view s);

// One recognised ilam query. `deger`: the rate "n/d" (oran), the law code,
// "ozel" or "647" (kanun), the year (yil), the article number (madde).
struct IlamSorgusu {
    SorguTuru sorgu = SorguTuru::max_ceza;
    std::string deger;
    std::optional<YilYonu> yon;        // yil only
    std::optional<std::string> fikra;  // madde only
    std::optional<std::string> ad;     // madde found by a crime name: that name
};

// {"sorgu", "deger", "yon", "fikra", "ad"} (absent keys left out; the year as an
// integer): the keys the "belge_sor" command carries with the topic "ilam_sorgu".
Json ilam_sorgusu_json(const IlamSorgusu& s);
// Back from those keys; nothing when "sorgu" is missing or unknown.
std::optional<IlamSorgusu> ilam_sorgusu_oku(const Json& j);

// Typos of the query words repaired, on normalised text.
std::string gevset(std::string_view normal);

// The ilam query of a normalised question (repaired here first), or nothing
// (no query, or a question about one ilam such as "3. ilam"). Never throws.
std::optional<IlamSorgusu> sorgu_coz(std::string_view normal);

}  // namespace kovelti
