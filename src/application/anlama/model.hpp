// The language-model layer of understanding: the interface a model server offers
// (`DilModeli`) and `modelle_anla`, which asks it for one structured command.
// The model never supplies a date; it only names a command and its fields.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "application/anlama/komut.hpp"
#include "ortak/json.hpp"

namespace kovelti {

// A local language model that answers a JSON command request. Implemented by the
// model-server adapter; tests use a double speaking the same request.
class DilModeli {
public:
    virtual ~DilModeli() = default;
    // System text, examples (sentence, command object), the user's text and the JSON
    // schema in; the parsed JSON answer out. ModelYok when there is no usable answer.
    virtual Json json_iste(const std::string& sistem,
                           const std::vector<std::pair<std::string, Json>>& ornekler,
                           const std::string& kullanici, const Json& sema) = 0;
};

// The command the model names for `metin` (source "model"). Lets the model's
// failures (ModelYok and others) through; `anla` swallows them.
Komut modelle_anla(DilModeli& llm, std::string_view metin);

}  // namespace kovelti
