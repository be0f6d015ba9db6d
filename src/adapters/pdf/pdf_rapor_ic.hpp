// Inside the check-and-calculation sheet: one function per part of the page,
// each drawing its keys of the report record (absent keys print nothing or "—").
#pragma once
#include <string>

#include "adapters/pdf/pdf_duzen.hpp"
#include "adapters/pdf/pdf_rapor_ortak.hpp"
#include "ortak/json.hpp"

namespace kovelti::rapor_ic {

void rapor_ciz(Duzen& d, const Json& kayit, const std::string& an);
void sonuclar(Duzen& d, const Stiller& s, const Json& k);
void yontemler(Duzen& d, const Stiller& s, const Json& k);
void denetim_ve_bulgular(Duzen& d, const Stiller& s, const Json& k);
void gerekce_tablosu(Duzen& d, const Stiller& s, const Json& k);
void ekler_ve_imza(Duzen& d, const Stiller& s, const Json& k);

}  // namespace kovelti::rapor_ic
