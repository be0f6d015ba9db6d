// Validating a parsed rule file into a rule set, and the small queries on the
// rule set (period lists, rates, law codes). No file is read here. Errors are KuralHatasi.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "domain/kural/kural_seti.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {

// Checks a parsed rule file and builds the set; `ozet` stays empty.
KuralSeti dogrula_ve_kur(const Json& veri, const std::string& dosya_adi);
// Last update date and its age in days on `bugun`.
std::pair<Tarih, std::int64_t> guncellik(const KuralSeti& k, const Tarih& bugun);
// Law name → law code ("765 S.K." → "765"; empty → "TCK").
std::string kanun_kodu(const KuralSeti& k, std::optional<std::string_view> ad);
// The same without an alias table: casing and "S.K."/"SK" removal only.
std::string kanun_kodu(std::optional<std::string_view> ad);
// Newest ISO date at the start of a change note, or absent.
std::optional<Tarih> son_guncelleme_bul(const Json& notlar);
Oran mukerrir_orani(const KuralSeti& k, int kez, const Oran& oran);
std::optional<Oran> ks_orani(const KuralSeti& k, const std::string& tur, bool cocuk, const Tarih& suc_tarihi);
int ds_yili(const KuralSeti& k, const std::string& tur, const Tarih& suc_tarihi);

template <class T>
const T& donem_sec(const DonemListesi<T>& liste, const Tarih& suc_tarihi) {
    for (const auto& s : liste)
        if (!s.suc_tarihi_once || *s.suc_tarihi_once > suc_tarihi) return s.deger;
    throw KuralHatasi("Dönem listesinde varsayılan (sınırsız) satır yok.");
}

}  // namespace kovelti
