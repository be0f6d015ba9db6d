// Pieces the three steps of the date comparison share (credit cross-check,
// KS comparison, full-term comparison); not for use outside them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "application/belge/belge_karsilastirma.hpp"

namespace kovelti::karsilastirma_ic {

// "+3", "-3", "+0".
std::string isaretli(std::int64_t n);
// Whether some reason line of the result contains the text.
bool gerekcede(const Sonuc& s, std::string_view parca);
void ekle(BelgeSonucu& bs, std::string_view seviye, std::string mesaj);
// hesapla with the comparison's rule set and the default countdown.
Sonuc hesap(const KarsilastirmaGirdisi& g, const Hukumlu& h, const std::vector<Dosya>& d, std::string_view yontem);
// "ya" after the letter A, "ye" after B and C.
std::string_view ek(std::string_view harf);

void ks_karsilastir(KarsilastirmaGirdisi& g);
void hakederek_karsilastir(KarsilastirmaGirdisi& g);

}  // namespace kovelti::karsilastirma_ic
