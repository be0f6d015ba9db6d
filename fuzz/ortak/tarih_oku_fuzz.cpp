// Fuzzes the date parsers (ISO, typed, either): never a crash, only real
// calendar dates, and each date written back reads as the same date.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ortak/tarih.hpp"

namespace {
void denetle(const std::optional<kovelti::Tarih>& t) {
    if (!t) return;
    if (!t->ok()) std::abort();
    if (kovelti::iso_oku(kovelti::iso_yaz(*t)) != t) std::abort();
    if (kovelti::tarih_oku(kovelti::tr(*t)) != t) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    const std::string_view girdi(reinterpret_cast<const char*>(veri), boy);
    auto iso = kovelti::iso_oku(girdi);
    auto yazili = kovelti::tarih_oku(girdi);
    auto esnek = kovelti::tarih_oku_esnek(girdi);
    denetle(iso);
    denetle(yazili);
    denetle(esnek);
    // Either form read alone must agree with the combined reader.
    if (iso && esnek != iso) std::abort();
    if (!iso && esnek != yazili) std::abort();
    return 0;
}
