// Dates in JSON: ISO text, or null when absent.
#pragma once
#include <optional>

#include "ortak/json.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

Json tarih_json(const std::optional<Tarih>& t);

}  // namespace kovelti
