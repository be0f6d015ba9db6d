// Open-institution conditions after the first open date: minimum time inside,
// extra-right conditions, transitional early-open rights, the regulation
// checklist and the evaluating board.
#pragma once
#include "domain/hesap/hesap_baglam.hpp"

namespace kovelti {

// A DS or open date later than the KS date has no meaning: the convict goes
// straight to conditional release. Drops such a date with its reasoning line.
void ks_sonrasi_tarihler(Baglam& b, Sonuc& s);

}  // namespace kovelti
