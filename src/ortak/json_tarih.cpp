// Dates in JSON: ISO text, or null when absent.
#include "ortak/json_tarih.hpp"

#include <nlohmann/json.hpp>

namespace kovelti {

Json tarih_json(const std::optional<Tarih>& t) { return t ? Json(iso_yaz(*t)) : Json(nullptr); }

}  // namespace kovelti
