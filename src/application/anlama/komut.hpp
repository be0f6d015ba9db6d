// The recognised command: every message of the conversation becomes exactly one
// `Komut`. Recognisers fill it; the conversation carries it out. No behaviour here.
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ortak/json.hpp"

namespace kovelti {

struct Komut {
    std::string niyet;                           // command name
    std::optional<std::string> alan;             // date field asked (sor) or document field entered (alan_gir)
    std::optional<std::string> yontem;           // counting method chosen
    std::optional<std::string> geri_sayim;       // countdown style chosen
    std::optional<std::string> dosya_yolu;       // document to load
    std::optional<int> satir;                    // 1-based ilam row
    std::optional<std::string> duzeltme_alani;   // corrected field of an ilam row
    std::optional<std::string> deger;            // the value given, as typed
    std::string kaynak = "kural";                // "kural", "katalog" or "model"
    std::string ham;                             // the user's message
    Json ekstra = Json::object();                // further arguments
};

}  // namespace kovelti
