// Personal-record lines: "NVD1:" (operating-system protection), "NVK2:"
// (packet under the program key), anything else an older plain record.
#include "sistem/kasa/kasa.hpp"
#include "sistem/kasa/kasa_ic.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

inline constexpr std::string_view ISLETIM_ONEKI = "NVD1:";
inline constexpr std::string_view ANAHTAR_ONEKI = "NVK2:";

std::string kisisel_sifrele(std::string_view metin) {
    // Records are text: invalid bytes become U+FFFD so the line always opens again.
    const std::string bayt = gecerli_utf8(metin) ? std::string(metin) : utf8_onar(metin);
    if (auto blob = kasa_ic::isletim_koru(bayt)) return std::string(ISLETIM_ONEKI) + kasa_ic::base64_yaz(*blob);
    return std::string(ANAHTAR_ONEKI) + kasa_ic::base64_yaz(sifrele(bayt));
}

std::optional<std::string> kisisel_coz(std::string_view satir) {
    const std::string s = kirp(satir);
    std::optional<std::string> acik;
    if (baslar(s, ISLETIM_ONEKI)) {
        if (auto blob = kasa_ic::base64_oku(std::string_view(s).substr(ISLETIM_ONEKI.size())))
            acik = kasa_ic::isletim_ac(*blob);
    } else if (baslar(s, ANAHTAR_ONEKI)) {
        if (auto paket = kasa_ic::base64_oku(std::string_view(s).substr(ANAHTAR_ONEKI.size()))) {
            try {
                acik = coz(*paket);
            } catch (const KasaHatasi&) {
                return std::nullopt;
            }
        }
    } else {
        return s;
    }
    if (!acik || !gecerli_utf8(*acik)) return std::nullopt;
    return acik;
}

}  // namespace kovelti
