// Reading values out of the rule sections the loader keeps as JSON (discipline,
// life sentences, board, open-institution regulation, special execution).
// A value of the wrong shape is a KuralHatasi naming its place.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/kural/kural_seti.hpp"
#include "ortak/json.hpp"
#include "ortak/oran.hpp"
#include "ortak/tarih.hpp"

namespace kovelti::bolum {

// The member, or nullptr when it is absent or null.
const Json* alan(const Json& j, const char* ad);
std::optional<std::int64_t> tam(const Json& j, const char* ad, const std::string& yer);
std::int64_t tam(const Json& j, const char* ad, const std::string& yer, std::int64_t varsayilan);
std::string metin(const Json& j, const char* ad, const std::string& yer, const std::string& varsayilan = {});
bool bayrak(const Json& j, const char* ad, const std::string& yer);
std::optional<Tarih> tarih(const Json& j, const char* ad, const std::string& yer);
std::optional<Oran> oran(const Json& j, const char* ad, const std::string& yer);
std::vector<std::string> metinler(const Json& j, const char* ad, const std::string& yer);
// An article row ({madde, fikra, bent, kanun}), cleaned as the mapping is.
MaddeSatiri madde_satiri(const Json& j, const std::string& yer);
// A list member (empty list when absent); KuralHatasi when not a list.
const Json& liste(const Json& j, const char* ad, const std::string& yer);

}  // namespace kovelti::bolum
