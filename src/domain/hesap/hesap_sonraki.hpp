// Call sites of the steps that life sentences, open-institution conditions and
// the board, discipline and child-day counting own, in the order the main flow
// calls them. They are defined in hesap_muebbet, hesap_acik* and hesap_disiplin*.
#pragma once
#include <cstdint>

#include "domain/hesap/hesap_baglam.hpp"

namespace kovelti {

// Life sentences and sentences merged into one: the per-sentence step of the
// day loop (may change the sentence days and the exact KS part).
void muebbet_dosya_adimi(Baglam& b, std::size_t i, std::int64_t& gun, Oran& kesirli);
bool muebbet_var(const Baglam& b);
// Combined KS period when a life sentence is present (replaces the limits).
void muebbet_birlesik(Baglam& b, std::int64_t& ks_gun);
// Days by which childhood time in institutions moves the KS date earlier.
std::int64_t cocuk_gun_bonusu(Baglam& b, const Tarih& ks_tarihi);
// Open-institution conditions: minimum time inside, extra-right conditions,
// transitional early-open rights.
void acik_kosullari(Baglam& b, Sonuc& s);
// Regulation checklist: final open date and the checklist rows.
void acik_yonetmeligi(Baglam& b, Sonuc& s);
// Discipline penalties and good conduct: may postpone the KS, DS and open dates.
void disiplin_ve_iyi_hal(Baglam& b, Sonuc& s);
// Evaluating board for the given total sentence days.
void kurul_belirle(Baglam& b, Sonuc& s, std::int64_t toplam_gun);

}  // namespace kovelti
