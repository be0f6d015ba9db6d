// Arbitrary bytes through folding and normalisation with the shipped knowledge
// files: never a failure, always valid UTF-8, and folding keeps every code point
// but the combining dot above.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "application/anlama/normalize.hpp"
#include "application/anlama/sozluk.hpp"
#include "ortak/metin.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    static const bool hazir = [] {
        bilgi_klasorunden_kur(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "application");
        return true;
    }();
    (void)hazir;
    const std::string_view girdi(reinterpret_cast<const char*>(veri), boy);
    const std::string katli = katla(girdi);
    std::size_t noktalar = 0;
    for (char32_t c : kod_noktalari(girdi)) noktalar += c == U'\u0307';
    if (!gecerli_utf8(katli) || karakter_say(katli) + noktalar < karakter_say(girdi)) std::abort();
    const std::string n = normalize(girdi);
    if (!gecerli_utf8(n)) std::abort();
    return 0;
}
