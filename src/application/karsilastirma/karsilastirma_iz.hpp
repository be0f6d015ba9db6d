// The audit line of a comparison report: program version and the rule file's
// name, version, last update and digest, as the comparison PDF prints them.
#pragma once
#include "domain/kural/kural_seti.hpp"
#include "ortak/json.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

// {"kovelti_surumu", "kural_dosyasi", "kural_surumu", "kural_tarihi", "kural_ozet"}; "?" for no digest.
Json karsilastirma_izi(const KuralSeti& k, const Tarih& bugun);

}  // namespace kovelti
