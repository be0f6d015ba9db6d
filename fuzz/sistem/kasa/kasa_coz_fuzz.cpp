// Fuzzes opening of protected packets and personal-record lines under a fixed
// key, and checks that protecting then opening gives the input back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sistem/kasa/kasa.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    static const bool hazir = [] {
        kovelti::Anahtar a{};
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>(3 * i + 1);
        kovelti::anahtar_ayarla(a);
        return true;
    }();
    (void)hazir;
    const std::string girdi(reinterpret_cast<const char*>(veri), boy);

    try {
        kovelti::coz(girdi);
    } catch (const kovelti::KasaHatasi&) {
    }
    const auto satir = kovelti::kisisel_coz(girdi);
    if (satir && !kovelti::gecerli_utf8(*satir)) std::abort();

    if (kovelti::coz(kovelti::sifrele(girdi)) != girdi) std::abort();
    if (kovelti::gecerli_utf8(girdi) && kovelti::kisisel_coz(kovelti::kisisel_sifrele(girdi)) != girdi)
        std::abort();
    return 0;
}
