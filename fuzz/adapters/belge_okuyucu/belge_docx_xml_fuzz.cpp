// The DOCX XML part alone (most fuzzed zips never reach the XML): lines or BelgeHatasi.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "adapters/belge_okuyucu/belge_okuyucu_xml.hpp"
#include "ortak/hatalar.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    try {
        kovelti::docx_xml_satirlari(std::string_view(reinterpret_cast<const char*>(veri), boy));
    } catch (const kovelti::BelgeHatasi&) {
    }
    return 0;
}
