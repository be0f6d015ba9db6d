// Inside the rule grammar: the context a rule sees, the command builder, and the
// rule groups in their order.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application/anlama/komut.hpp"

namespace kovelti {

struct KuralBaglami {
    std::string ham;                              // the raw message, trimmed
    std::string metin;                            // normalised, rows formatted
    const std::optional<std::string>& bekleyen;
    bool belge_var = false;
    int derinlik = 0;                             // re-entries of the grammar so far
};

using Kural = std::optional<Komut> (*)(KuralBaglami&);

// A command of this call: source "kural", `ham` the raw message of this call.
Komut komut(const KuralBaglami& b, std::string niyet);
Komut komut(const KuralBaglami& b, std::string niyet, std::string deger);

// True when the pending question is exactly `anahtar`.
bool bekleyen_mi(const KuralBaglami& b, std::string_view anahtar);
// The row of a pending "{anahtar}:{row}" key.
std::optional<int> bekleyen_satir(const KuralBaglami& b, std::string_view anahtar);

// The grammar again on another message (rules 1, 15 and 42), at most a few levels deep.
std::optional<Komut> yeniden_anla(const KuralBaglami& b, std::string_view metin,
                                  const std::optional<std::string>& bekleyen, bool belge_var);

// The rules of each group, in order.
const std::vector<Kural>& acilis_kurallari();    // 3–14
const std::vector<Kural>& bekleyen_kurallari();  // 15–20
const std::vector<Kural>& secim_kurallari();     // 21–44
const std::vector<Kural>& belge_kurallari();     // 45–48
const std::vector<Kural>& son_kurallari();       // 49–70

// A row reference: number, ws, optional point, ws, satir/ilam/dosya.
bool satir_atfi_var(std::string_view metin);

}  // namespace kovelti
