// The report fonts: the first candidate pair of font files that exists, made
// known to fontconfig once per process; the built-in sans face without any.
#pragma once
#include <filesystem>
#include <optional>

#include "adapters/pdf/pdf_duzen.hpp"

namespace kovelti {

// Candidates in order: DIS/araclar/yazitipi/{normal,kalin}.ttf, then the system
// fonts of Windows, Linux (DejaVu Sans) and macOS. Never fails.
YaziTipleri _yazi_tipi_kaydet(const std::optional<std::filesystem::path>& dis = std::nullopt);

}  // namespace kovelti
