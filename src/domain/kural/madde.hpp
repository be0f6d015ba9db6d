// Article → crime type: the penal-code mapping and open-institution
// exceptions of the rule set, and whether an article row covers an article.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "domain/kural/kural_seti.hpp"

namespace kovelti {

// Cleaned part: trimmed and lower-cased; absent when absent or empty.
std::optional<std::string> madde_temizle(std::optional<std::string_view> parca);

// Crime type code of a penal-code article; EksikBilgi when the paragraph or
// sub-paragraph decides the type and is missing, or is not in the rule file.
std::string suc_turu_bul(const KuralSeti& k, std::string_view madde,
                         std::optional<std::string_view> fikra = std::nullopt,
                         std::optional<std::string_view> bent = std::nullopt);

// The article's own open-institution years, or absent.
std::optional<int> acik_istisnasi(const KuralSeti& k, std::string_view madde,
                                  std::optional<std::string_view> fikra = std::nullopt,
                                  std::optional<std::string_view> bent = std::nullopt);

// Whether the row covers the article of a sentence under law `kanun` (a law
// code as kanun_kodu gives it). A row without `kanun` covers TCK articles only.
bool madde_eslesir(const MaddeSatiri& satir, std::string_view madde,
                   std::optional<std::string_view> fikra = std::nullopt,
                   std::optional<std::string_view> bent = std::nullopt,
                   std::string_view kanun = "TCK");
// The same for a row held as JSON (sections kept as read). The row's `kanun`
// is turned into a law code through `k` (aliases) when given.
bool madde_eslesir(const Json& satir, std::string_view madde,
                   std::optional<std::string_view> fikra = std::nullopt,
                   std::optional<std::string_view> bent = std::nullopt,
                   std::string_view kanun = "TCK", const KuralSeti* k = nullptr);

// Texts of the missing-information questions (the conversation matches on them).
std::string fikra_gerekli_mesaji(std::string_view m);
std::string bent_gerekli_mesaji(std::string_view m, std::string_view f);
std::string tanimsiz_fikra_mesaji(std::string_view m, std::string_view f);

}  // namespace kovelti
