// Settings text of any bytes: either merged settings with the three sections
// as objects, or a value error naming the fault; nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "sistem/yollar/ayarlar.hpp"
#include "ortak/hatalar.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    using namespace kovelti;
    try {
        Json a = ayarlari_birlestir(std::string_view(reinterpret_cast<const char*>(veri), boyut));
        if (a.size() != 4 || !a["llm"].is_object() || !a["arayuz"].is_object() || !a["hesap"].is_object() ||
            !a.contains("masaustu_kisayolu"))
            std::abort();
        (void)json_yaz(a);
    } catch (const DegerHatasi&) {
    }
    return 0;
}
