// The user guide's file names.
#include "arayuz/http/kilavuz.hpp"

#include "arayuz/http/http_metinler.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Turns a raw request target into nothing, a redirect or a file with its content type. The name
// must match an allowed pattern before it is joined to the folder, so one holding a separator or
// ".." is turned away first. The answer starts as "yok" and changes only after the file is found
// to exist.
bool sayfa_adi_mi(std::string_view ad) {
    return ad.size() == 12 && baslar(ad, "sayfa_") && std::isdigit(static_cast<unsigned char>(ad[6])) &&
           std::isdigit(static_cast<unsigned char>(ad[7])) && biter(ad, ".jpg");
}

std::string_view uclari_kirp(std::string_view s, char c) {
    while (!s.empty() && s.front() == c) s.remove_prefix(1);
    while (!s.empty() && s.back() == c) s.remove_suffix(1);
    return s;
}

}  // namespace

KilavuzYaniti kilavuz_coz(std::string_view hedef, const std::filesystem::path& klasor) {
    const std::string_view yol = hedef.substr(0, hedef.find('?'));
    // "/kilavuz/sayfa_03.jpg?x=1" loses its query above and gives "sayfa_03.jpg" here.
    std::string_view ad = uclari_kirp(yol.substr(std::string_view("/kilavuz").size()), '/');
    if (ad.empty()) ad = "index.html";
    KilavuzYaniti y;
    if (ad != "index.html" && !sayfa_adi_mi(ad)) return y;
    std::error_code h;
    const std::filesystem::path dosya = klasor / std::string(ad);
    if (!std::filesystem::is_regular_file(dosya, h)) return y;
    // Without the final slash, a browser would resolve the page's relative links one level too
    // high.
    if (ad == "index.html" && !biter(yol, "/")) {
        y.tur = KilavuzYaniti::Tur::yonlendir;
        return y;
    }
    y.tur = KilavuzYaniti::Tur::dosya;
    y.dosya = dosya;
    y.icerik_turu = ad == "index.html" ? HTML_TURU : "image/jpeg";
    return y;
}

}  // namespace kovelti
