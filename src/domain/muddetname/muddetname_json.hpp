// The parsed müddetname as JSON with the records' own field names (dates ISO,
// a sentence as [years, months, days]); used by the command line and tests.
#pragma once
#include "domain/muddetname/muddetname.hpp"
#include "ortak/json.hpp"

namespace kovelti {

Json ceza_json(const std::optional<CezaSuresi>& c);
Json okunan_dosya_json(const OkunanDosya& d);
Json mahsup_satiri_json(const MahsupSatiri& m);
Json muddetname_json(const Muddetname& md);

}  // namespace kovelti
