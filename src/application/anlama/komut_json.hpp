// The one JSON writer of `Komut`: the eleven fields in record order, an absent
// field written as null, `ekstra` always an object. Used by the CLI and the server.
#pragma once
#include "application/anlama/komut.hpp"
#include "ortak/json.hpp"

namespace kovelti {

Json komut_json(const Komut& k);

}  // namespace kovelti
