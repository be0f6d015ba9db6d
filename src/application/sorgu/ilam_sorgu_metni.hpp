// The answer to an ilam query, over the ilam information rows of the loaded
// müddetname: the ilams found, one line each, or a sentence naming what is missing.
#pragma once
#include <string>
#include <vector>

#include "application/cevap/ilam_bilgisi.hpp"
#include "application/sorgu/ilam_sorgu.hpp"
#include "ortak/json.hpp"

namespace kovelti {

std::string sorgu_metni(const IlamSorgusu& sorgu, const std::vector<IlamBilgisi>& satirlar);
// The same from the query's keys as the command carries them; "Bu sorguyu
// anlayamadım." for an unknown kind.
std::string sorgu_metni(const Json& sorgu, const std::vector<IlamBilgisi>& satirlar);

}  // namespace kovelti
