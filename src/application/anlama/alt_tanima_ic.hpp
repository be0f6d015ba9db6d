// Inside the sub-recognisers and the rule grammar: each file's pattern table,
// gathered for the protected-word list, and a few shared readings.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/kural/kural_seti.hpp"

namespace kovelti {

std::vector<std::string_view> alt_tanima_soru_kaliplari();
std::vector<std::string_view> alt_tanima_disiplin_kaliplari();
std::vector<std::string_view> alt_tanima_belge_kaliplari();
std::vector<std::string_view> alt_tanima_genel_kaliplari();
std::vector<std::string_view> alt_tanima_varsayim_kaliplari();

std::vector<std::string_view> kural_satir_kaliplari();
std::vector<std::string_view> kural_surucu_kaliplari();
std::vector<std::string_view> kural_acilis_kaliplari();
std::vector<std::string_view> kural_bekleyen_kaliplari();
std::vector<std::string_view> kural_secim_kaliplari();
std::vector<std::string_view> kural_belge_kaliplari();
std::vector<std::string_view> kural_son_kaliplari();

// The rule set used for law codes: loaded once, null when it cannot be loaded.
const KuralSeti* anlama_kural_seti();

// A decimal integer of at most 9 digits, or nothing.
std::optional<int> tamsayi(std::string_view s);

}  // namespace kovelti
