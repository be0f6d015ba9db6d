// Turns one uploaded file (PDF, UDF, DOCX, image, TXT) into its candidate readings;
// scanned pages go through Tesseract with the preparation settings below.
// Reading only: it does not parse a müddetname or judge what it read.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/muddetname/okunan_belge.hpp"

namespace kovelti {

// One preparation setting of a scanned page for recognition.
struct OcrAyari {
    std::string ad;
    std::optional<int> esik;        // pixels brighter than this become white, the rest black
    bool keskin = false;            // 3×3 sharpen
    int psm = 6;                    // Tesseract page segmentation mode
    std::optional<double> yumusat;  // Gaussian blur radius, then enlargement by `kat`
    int kat = 1;
    bool sadece_dusuk = false;      // only for low-quality scans
};

inline constexpr std::array<std::string_view, 6> RESIM_UZANTILARI = {".bmp", ".jpg", ".jpeg",
                                                                     ".png", ".tif", ".tiff"};
inline constexpr int OCR_DPI = 400;
inline constexpr int OCR_EN_COK_SAYFA = 10;
// A page rendered or loaded for recognition is kept within this many pixels
// (a wrong page size in a PDF once asked for 155 million).
inline constexpr long long OCR_EN_COK_PIKSEL = 40'000'000;
// An entry of a UDF or DOCX archive is read up to this uncompressed size.
inline constexpr long long EN_BUYUK_XML_BAYT = 32LL * 1024 * 1024;

// The five settings, in their order of use.
const std::vector<OcrAyari>& OCR_AYARLARI();

// Every candidate reading of the file (never empty); BelgeHatasi when it cannot
// be read. An empty settings list means all five.
std::vector<OkunanBelge> belge_oku_adaylar(const std::filesystem::path& yol,
                                           const std::vector<OcrAyari>& ayarlar = {},
                                           bool ocr_zorla = false);
// The first candidate read with the first setting alone.
OkunanBelge belge_oku(const std::filesystem::path& yol);

// The PDF's text layer three ways: (reading name, text); a way that fails is left out.
std::vector<std::pair<std::string, std::string>> pdf_metinleri(const std::filesystem::path& yol);

// Text lines of a UDF or DOCX file.
std::vector<std::string> udf_satirlari(const std::filesystem::path& yol);
std::vector<std::string> docx_satirlari(const std::filesystem::path& yol);

// The Tesseract program; also points TESSDATA_PREFIX at the language data.
std::filesystem::path tesseract_bul();

// Texts of this module that callers and tests match on.
inline constexpr const char* NEDEN_METIN_KATMANI_YOK =
    "PDF'te metin katmanı yok (taranmış veya resim olarak kaydedilmiş PDF) → OCR ile okundu";
inline constexpr const char* NEDEN_OCR_ZORLA =
    "PDF metni var ama müddetname satırları çıkarılamadı (bozuk yazı tipi kodlaması) → OCR da denendi";
inline constexpr const char* NEDEN_RESIM = "Resim dosyası → OCR ile okundu";
inline constexpr const char* NEDEN_UDF = "UYAP editör (UDF) belgesi — metni doğrudan okundu, OCR yok";
inline constexpr const char* NEDEN_DOCX = "Word (.docx) belgesi — metni doğrudan okundu, OCR yok";

}  // namespace kovelti
