// Builders of the typed sections of the rule set (crime types, extra rights,
// child-day rules, laws, open-institution rights); each checks as it reads.
#pragma once
#include <string>

#include "domain/kural/kural_seti.hpp"

namespace kovelti::kural_okuma {

// One entry of `suc_turleri` (the existence checks of its keys included).
SucTuru suc_turu_kur(const std::string& kod, const Json& giris);
// The sections below need the crime types of `k` already built.
EkHak ek_hak_kur(const KuralSeti& k, const Json& giris, std::size_t i);
CocukGunKurali cocuk_gun_kurali_kur(const Json& giris, std::size_t i);
Kanun kanun_kur(const KuralSeti& k, const std::string& kod, const Json& giris);
AcikGeciciHak acik_gecici_hak_kur(const KuralSeti& k, const Json& giris, std::size_t i);

// Default `kanunlar` when the file has none.
Kanun varsayilan_tck();

}  // namespace kovelti::kural_okuma
