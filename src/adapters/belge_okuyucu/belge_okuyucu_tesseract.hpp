// One Tesseract run on a prepared page, the program's lookup, and its
// tab-separated word table grouped into lines.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "adapters/belge_okuyucu/belge_okuyucu_resim.hpp"
#include "domain/muddetname/okunan_belge.hpp"

namespace kovelti {

// Writes the page to a fresh temporary folder, runs Tesseract with the page
// segmentation mode and returns the page's lines; BelgeHatasi "OCR hatası: …".
std::vector<Satir> tesseract_oku(const std::filesystem::path& program, const GriResim& sayfa, int psm);

// The command-line arguments of one run.
std::vector<std::string> tesseract_argumanlari(const std::string& resim_yolu, int psm);

// Words grouped by (page, block, paragraph, line), groups in ascending key order,
// words in table order, each with its confidence. Malformed rows are skipped.
std::vector<Satir> tsv_satirlari(std::string_view tsv);

inline constexpr const char* TESSERACT_YOK =
    "Tesseract bulunamadı. araclar/tesseract/ klasörüne koyun (resim ve taranmış PDF okumak için gerekli).";
// Seconds one run may take before its process group is stopped.
inline constexpr int TESSERACT_SURE_SN = 300;

}  // namespace kovelti
