// Tesseract's word table: any bytes give lines of non-empty words, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "adapters/belge_okuyucu/belge_okuyucu_tesseract.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    auto satirlar = kovelti::tsv_satirlari(std::string_view(reinterpret_cast<const char*>(veri), boy));
    for (const auto& s : satirlar) {
        if (s.kelimeler.empty()) std::abort();
        for (const auto& k : s.kelimeler)
            if (k.metin.empty()) std::abort();
    }
    return 0;
}
