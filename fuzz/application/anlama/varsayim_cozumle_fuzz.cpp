// Arbitrary bytes as a hypothetical question: no throw, and a result always
// names a law and an article with non-negative sentence parts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "application/anlama/alt_tanima.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    auto v = varsayim_cozumle(std::string_view(reinterpret_cast<const char*>(veri), boy));
    if (!v) return 0;
    if (v->value("kanun", "").empty() || v->value("madde", "").empty()) std::abort();
    for (const char* k : {"yil", "ay", "gun"})
        if (v->value(k, -1) < 0) std::abort();
    return 0;
}
