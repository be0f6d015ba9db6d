// Finding marks and the derived error flag of a processed document.
#include "application/belge/belge_bulgu.hpp"

#include <algorithm>

namespace kovelti {

std::string_view bulgu_isareti(std::string_view seviye) {
    if (seviye == TAMAM) return "✓";
    if (seviye == UYARI) return "!";
    if (seviye == HATA) return "✗";
    if (seviye == FARK) return "≠";
    return "";
}

std::string Bulgu::metin() const {
    std::string s(bulgu_isareti(seviye));
    s += ' ';
    s += mesaj;
    return s;
}

bool BelgeSonucu::hata_var() const {
    return std::any_of(bulgular.begin(), bulgular.end(), [](const Bulgu& b) { return b.seviye == HATA; });
}

}  // namespace kovelti
