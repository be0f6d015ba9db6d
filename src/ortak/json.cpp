// JSON reading with line numbers, and safe dumping.
#include "ortak/json.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ortak/metin.hpp"

namespace kovelti {

Json json_coz(std::string_view metin) {
    metin = bom_at(metin);
    try {
        return Json::parse(metin.begin(), metin.end());
    } catch (const nlohmann::json::parse_error& e) {
        std::size_t bayt = std::min<std::size_t>(e.byte, metin.size());
        int satir = 1 + static_cast<int>(std::count(metin.begin(), metin.begin() + bayt, '\n'));
        std::string neden = e.what();
        // Drop the library's "[json.exception.parse_error.101] parse error at line x, column y: " head.
        auto k = neden.find(": ");
        if (k != std::string::npos && neden.find("parse error") < k + 2) {
            auto k2 = neden.find(": ", k + 2);
            neden = neden.substr((k2 != std::string::npos ? k2 : k) + 2);
        }
        throw JsonYazimHatasi(satir, neden);
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for any JSON number type ("1e999"): the library
        // names the token but not its place, so find the token in the text.
        std::string neden = e.what();
        int satir = 1;
        auto bas = neden.find("parsing '");
        auto son = neden.rfind('\'');
        if (bas != std::string::npos && son != std::string::npos && son > bas + 9) {
            std::string belirtec = neden.substr(bas + 9, son - bas - 9);
            auto yer = metin.find(belirtec);
            if (yer != std::string_view::npos)
                satir = 1 + static_cast<int>(std::count(metin.begin(), metin.begin() + yer, '\n'));
            neden = "sayı çok büyük: " + belirtec;
        } else {
            neden = "sayı çok büyük";
        }
        throw JsonYazimHatasi(satir, neden);
    }
}

std::string json_yaz(const Json& j, int girinti) {
    return j.dump(girinti, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kovelti
