// The decision order of understanding: rules, then (document loaded, nothing
// pending) the catalogue at the lower threshold, then the model, then "anlasilmadi".
#include "application/anlama/anlama.hpp"

#include <exception>

#include "application/anlama/katalog.hpp"
#include "application/anlama/kural.hpp"

namespace kovelti {
namespace {

Komut anlasilmadi(std::string_view metin) {
    Komut k;
    k.niyet = NIYET_ANLASILMADI;
    k.ham = std::string(metin);
    return k;
}

// The model is optional: anything it throws means it did not help.
std::optional<Komut> modele_sor(DilModeli* llm, std::string_view metin) {
    if (!llm) return std::nullopt;
    try {
        return modelle_anla(*llm, metin);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

Komut anla(std::string_view metin, DilModeli* llm, const std::optional<std::string>& bekleyen, bool belge_var) {
    try {
        if (auto k = kuralla_anla(metin, bekleyen, belge_var)) return *k;
        if (belge_var && !bekleyen)
            if (auto k = katalogla_anla(metin, KATALOG_ESIGI_BELGE)) return *k;
    } catch (const std::exception&) {
        // The recognisers do not throw; should one ever do, the model still gets its turn.
    }
    if (auto k = modele_sor(llm, metin)) return *k;
    return anlasilmadi(metin);
}

}  // namespace kovelti
