// The process-wide progress record of the one long operation that may run
// (OCR of a scanned document); guarded by its own lock, read by the progress route.
#pragma once
#include <optional>
#include <string>

#include "ortak/json.hpp"

namespace kovelti::ilerleme {

// Marks the record active (taking the start instant if it was not), replaces the
// text and, when given, stores the fraction clamped to 0.0–1.0.
void bildir(const std::string& metin, std::optional<double> oran = std::nullopt);
// Resets every field.
void bitir();
// {"aktif", "metin", "oran", "sure_sn"}; sure_sn is the seconds since the start
// rounded to one decimal while active, 0 otherwise.
Json oku();

// Calls bitir() when it leaves scope, on success and on failure alike.
class BitirBekcisi {
public:
    BitirBekcisi() = default;
    BitirBekcisi(const BitirBekcisi&) = delete;
    BitirBekcisi& operator=(const BitirBekcisi&) = delete;
    ~BitirBekcisi() { bitir(); }
};

}  // namespace kovelti::ilerleme
