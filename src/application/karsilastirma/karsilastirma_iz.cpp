/*
 * Builds a five-field JSON record from the program version and one rule set, dating the rules by
 * the first part of what guncellik returns for the given day.
 */
#include "application/karsilastirma/karsilastirma_iz.hpp"

#include <nlohmann/json.hpp>

#include "application/surum/surum.hpp"
#include "domain/kural/kural_yukle.hpp"

namespace kovelti {

Json karsilastirma_izi(const KuralSeti& k, const Tarih& bugun) {
    return Json{{"kovelti_surumu", std::string(KOVELTI_SURUM)}, {"kural_dosyasi", k.dosya},
                {"kural_surumu", k.surum}, {"kural_tarihi", tr(guncellik(k, bugun).first)},
                {"kural_ozet", k.ozet.empty() ? "?" : k.ozet}};
}

}  // namespace kovelti
