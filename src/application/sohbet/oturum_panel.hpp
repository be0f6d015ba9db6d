// The pieces of the panel that the report data reuses: the result map, the method
// maps and the finality scenarios. Built anew from the conversation on every call.
#pragma once
#include <optional>
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "ortak/json.hpp"

namespace kovelti {

class Oturum;

inline constexpr std::string_view MUEBBET_YOK = "YOK (müebbet)";

// {"yontem", "geri_sayim", "hakederek", "ks", "ds", "acik", "ds_yil", "acik_yil", "kurul", "uyari_sayisi"}.
Json sonuc_haritasi(const Sonuc& s);
// The rows of the finality scenarios: those answered "bilmiyorum" and the one asked now.
std::vector<int> senaryo_satirlari(const Oturum& o);

}  // namespace kovelti
