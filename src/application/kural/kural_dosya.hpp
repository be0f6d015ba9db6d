// Finding the newest rule file (data root, then the resource root's protected
// copies), reading it through the protected-file layer, and its digest.
// The only place a rule file is read; callers load once at their edge.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "domain/kural/kural_seti.hpp"

namespace kovelti {

// Without a path: the newest rule file of DIS/kurallar (fallback KAYNAK/kurallar).
// KuralHatasi when nothing can be read or validated.
KuralSetiPtr yukle(const std::optional<std::filesystem::path>& dosya = std::nullopt);
// First 12 lowercase hex digits of SHA-256 of the bytes.
std::string ozet_hesapla(std::string_view bayt);

}  // namespace kovelti
