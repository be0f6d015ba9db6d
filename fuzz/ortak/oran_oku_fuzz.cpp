// Fuzzes reading exact rates: never a crash, and what was read prints and
// reads back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ortak/oran.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    const std::string_view girdi(reinterpret_cast<const char*>(veri), boy);
    auto o = kovelti::oran_oku(girdi);
    if (!o) return 0;
    if (o->denominator() <= 0) std::abort();
    auto geri = kovelti::oran_oku(kovelti::oran_yaz(*o));
    if (!geri || *geri != *o) std::abort();
    (void)kovelti::asagi_yuvarla(*o);
    return 0;
}
