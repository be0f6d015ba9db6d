// Ordered JSON (keys keep file order) and reading JSON text with a Turkish
// message that names the line of a syntax error.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kovelti {

using Json = nlohmann::ordered_json;

// A JSON syntax error: line (from 1) and the parser's reason.
struct JsonYazimHatasi : std::runtime_error {
    JsonYazimHatasi(int satir_no, const std::string& neden_metni)
        : std::runtime_error("JSON yazım hatası, satır " + std::to_string(satir_no) + ": " + neden_metni),
          satir(satir_no), neden(neden_metni) {}
    int satir;
    std::string neden;
};

// Parses UTF-8 JSON text (one leading BOM allowed); JsonYazimHatasi on error.
Json json_coz(std::string_view metin);
// Compact dump that never throws on invalid UTF-8 (replaced).
std::string json_yaz(const Json& j, int girinti = -1);

}  // namespace kovelti
