// JSON of the assessments that go with a calculation result: special
// execution methods, the high-security stay and the finality check.
#pragma once
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"
#include "domain/hesap/ozel_infaz.hpp"
#include "ortak/json.hpp"

namespace kovelti {

Json ozel_infaz_json(const OzelInfazDegerlendirme& d);
Json yuksek_guvenlik_json(const YuksekGuvenlik& y);
// Adds "ozel_infaz", "yuksek_guvenlik" and "kesinlesme" (one entry per
// sentence: the reason a finality date is needed, or null) to a result.
void ek_degerlendirmeler_ekle(Json& cikti, const KuralSeti& k, const Hukumlu& h, const std::vector<Dosya>& dosyalar,
                              const Sonuc& s);

}  // namespace kovelti
