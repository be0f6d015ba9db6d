// JSON writer of the recognised command.
#include "application/anlama/komut_json.hpp"

#include <nlohmann/json.hpp>

namespace kovelti {
namespace {

// Writes a command as a JSON object with a fixed set of keys, so a reader finds each key even when
// its value is absent.
template <class T>
Json ya_da_null(const std::optional<T>& v) {
    return v ? Json(*v) : Json(nullptr);
}

}  // namespace

Json komut_json(const Komut& k) {
    Json j = Json::object();
    j["niyet"] = k.niyet;
    j["alan"] = ya_da_null(k.alan);
    j["yontem"] = ya_da_null(k.yontem);
    j["geri_sayim"] = ya_da_null(k.geri_sayim);
    j["dosya_yolu"] = ya_da_null(k.dosya_yolu);
    j["satir"] = ya_da_null(k.satir);
    j["duzeltme_alani"] = ya_da_null(k.duzeltme_alani);
    j["deger"] = ya_da_null(k.deger);
    j["kaynak"] = k.kaynak;
    j["ham"] = k.ham;
    // Anything but an object, null included, is replaced by an empty object.
    j["ekstra"] = k.ekstra.is_object() ? k.ekstra : Json::object();
    return j;
}

}  // namespace kovelti
