// The installation self-check (`kovelti --kontrol`): one report line per
// item, then the gathered errors and the result; returns the exit status.
#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "domain/kural/kural_seti.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

// Rule files older than this many days get the caution line.
inline constexpr int KURAL_YASI_SINIRI = 90;

// The sample-calculation item belongs to the calculation engine, which
// registers it at start-up. It gets the rule set of the rule-file item (null
// when loading failed, with that failure's message), writes its report line
// to `cikti` and appends its errors to `hatalar`.
using DenemeHesabi = std::function<void(const KuralSetiPtr& kurallar, const std::string& kural_hatasi,
                                        std::ostream& cikti, std::vector<std::string>& hatalar)>;
void deneme_hesabi_kaydet(DenemeHesabi kanca);

// Reports on the current roots (yollar); `bugun` defaults to today.
int kontrol(std::ostream& cikti, std::optional<Tarih> bugun = std::nullopt);

}  // namespace kovelti
