// DOCX archive bytes through the line builder: any input ends in lines or BelgeHatasi.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "adapters/belge_okuyucu/belge_okuyucu_xml.hpp"
#include "ortak/hatalar.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    try {
        kovelti::docx_bayt_satirlari(std::string_view(reinterpret_cast<const char*>(veri), boy));
    } catch (const kovelti::BelgeHatasi&) {
    }
    return 0;
}
