// A request body of any bytes: either an object whose message text comes out
// valid UTF-8 within 2000 characters and writes as JSON, or a value error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "arayuz/http/http_metinler.hpp"
#include "arayuz/http/yanit.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    using namespace kovelti;
    try {
        const Json govde = govde_coz(std::string_view(reinterpret_cast<const char*>(veri), boyut));
        const std::string metin = metin_alani(govde, "metin", MESAJ_SINIRI);
        if (karakter_say(metin) > MESAJ_SINIRI || !gecerli_utf8(metin)) std::abort();
        if (!govde.is_object() && !metin.empty()) std::abort();
        (void)hata_cevabi(DegerHatasi(metin)).dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const DegerHatasi&) {
    }
    return 0;
}
