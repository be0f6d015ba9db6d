// An upload name of any bytes: the cleaned name is never empty, at most 80
// characters of valid UTF-8, holds no folder separator or control character,
// and cleaning it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "arayuz/uygulama/yukleme.hpp"
#include "ortak/metin.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    using namespace kovelti;
    const std::string ad(reinterpret_cast<const char*>(veri), boyut);
    const std::string temiz = yukleme_adi_temizle(yuzde_coz(ad));
    if (temiz.empty() || !gecerli_utf8(temiz) || karakter_say(temiz) > YUKLEME_ADI_SINIRI) std::abort();
    for (unsigned char c : temiz)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) std::abort();
    if (yukleme_adi_temizle(temiz) != temiz) std::abort();
    (void)uzanti_kabul(temiz);
    return 0;
}
