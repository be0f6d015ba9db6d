// Where the legislation library, the OCR tool and the language-model files
// are looked for under the data root; each look-up gives a path or nothing.
#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "ortak/json.hpp"

namespace kovelti {

// `mevzuat` of the data root; when it holds no PDF in a packaged installation
// and the resource copy does, the resource copy.
std::filesystem::path mevzuat_klasoru();
std::filesystem::path mevzuat_klasoru(const std::filesystem::path& dis, const std::filesystem::path& kaynak,
                                      bool dondurulmus);
// PDF files (".pdf" in any letter case) directly in `klasor`, sorted by path.
std::vector<std::filesystem::path> pdf_dosyalari(const std::filesystem::path& klasor);

// Files in araclar/tesseract whose names begin with "tesseract", with no
// extension or ".exe"; sorted by path.
std::vector<std::filesystem::path> tesseract_dosyalari();
std::vector<std::filesystem::path> tesseract_dosyalari(const std::filesystem::path& dis);

// The configured "llm"."model" file when it exists (relative to the data root),
// else the first "*.gguf" of araclar/modeller, else the first below araclar.
std::optional<std::filesystem::path> model_dosyasi(const Json& ayarlar);
std::optional<std::filesystem::path> model_dosyasi(const Json& ayarlar, const std::filesystem::path& dis);

// The configured "llm"."sunucu" program when it exists, else the first
// "llama-server.exe" below araclar, else the first "llama-server".
std::optional<std::filesystem::path> sunucu_programi(const Json& ayarlar);
std::optional<std::filesystem::path> sunucu_programi(const Json& ayarlar, const std::filesystem::path& dis);

}  // namespace kovelti
