// Small formatting helpers of the document answers: ages, durations, article
// names and the reason lines behind one date. Read records only; never throw.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

// (years, months) completed on `t`; 0 when `t` lies before the birth. A month
// counts as completed on the last day of a shorter month (born on the 31st, a
// month on 30 April; born on 29 February, a year on 28 February), as yas_gunu.
std::pair<int, int> yas_ay(const Tarih& dogum, const Tarih& t);
// "17 yaş 11 ay", "18 yaş", "?" when a date is missing.
std::string yas_metni(const std::optional<Tarih>& dogum, const std::optional<Tarih>& t);
// "ÇOCUK (15-18 yaş)", "yetişkin", "bilinmiyor", …
std::string yas_grubu(const std::optional<Tarih>& dogum, const std::optional<Tarih>& t);
// True when both dates are known and the age in whole years is below 18.
bool cocuk_mu(const std::optional<Tarih>& dogum, const std::optional<Tarih>& t);
// "1 yıl 1 ay 5 gün" (365-day years, 30-day months), "0 gün".
std::string gun_metni(std::int64_t gun);
// Name of the article from the rule set's tables, else the law's name, else the
// crime-type name without its trailing parenthesis, else "".
std::string madde_adi(const KuralSeti& kurallar, std::string_view kanun, const std::optional<std::string>& madde,
                      const std::optional<std::string>& suc_turu_adi = std::nullopt);
// The parts of the calculation's reason lines behind one date: alan "ks", "ds" or "acik".
std::vector<std::string> tarih_gerekcesi(const Sonuc& sonuc, std::string_view alan);
// Numbers joined with ", ".
std::string sayilar(const std::vector<int>& n);

}  // namespace kovelti
