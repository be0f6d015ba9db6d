// Life and aggravated life sentences: the KS years of one sentence, the
// repealed-code table with escapes, the combined KS period and the full-term
// date, all from the rule set's `muebbet` section.
#pragma once
#include <string_view>

#include "domain/hesap/hesap_baglam.hpp"

namespace kovelti {

// Texts other modules match on, kept next to their writer.
inline constexpr std::string_view MUEBBET_BIHAKKIN_GEREKCESI = "Müebbet bihakkın tahliye: (giriş − mahsup) {} + {} yıl (takvim)";
inline constexpr std::string_view KS_YOK_NOTU = "107/16: koşullu salıverilme yok";

// The full-term date when a life sentence is present; also fills the life
// fields of each per-sentence result.
Tarih muebbet_bihakkin(Baglam& b, Sonuc& s);

}  // namespace kovelti
