// One finding of the müddetname check, and the result of processing one document:
// what was read, what the check found, and what the conversation may ask next.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/muddetname/okunan_belge.hpp"
#include "application/belge/belge_gerekce.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/muddetname/muddetname.hpp"
#include "ortak/json.hpp"

namespace kovelti {

// Finding levels.
inline constexpr std::string_view TAMAM = "tamam";
inline constexpr std::string_view UYARI = "uyari";
inline constexpr std::string_view HATA = "hata";
inline constexpr std::string_view FARK = "fark";

struct Bulgu {
    std::string seviye;
    std::string mesaj;
    std::optional<GerekceTablosu> tablo;   // the reasons finding only

    // "✓", "!", "✗" or "≠" for the level, then a space and the message.
    std::string metin() const;
};
// The mark of a level ("" for an unknown one).
std::string_view bulgu_isareti(std::string_view seviye);

// Corrections under which the document's dates would agree: row number (from 1)
// → field name → value (true, or a whole number).
using Oneriler = std::map<int, std::map<std::string, Json>>;

struct BelgeSonucu {
    OkunanBelge belge;
    Muddetname md;
    std::vector<Bulgu> bulgular;
    std::optional<std::string> belge_yontemi;
    Oneriler oneriler;
    bool eski_tip = false;
    std::optional<Sonuc> son_sonuc;

    bool hata_var() const;
};

}  // namespace kovelti
