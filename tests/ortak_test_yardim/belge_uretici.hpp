// Real test documents made on the spot: text PDFs (cairo/pango), scanned pages
// rendered from text, image files of every kind, zips, and encrypted PDFs.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "adapters/belge_okuyucu/belge_okuyucu_resim.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"

namespace kovelti::test {

// Lines of tests/veri/belge/<ad>.
std::vector<std::string> ornek_satirlar(const std::string& ad);

// A PDF with a text layer: one list of lines per page, monospaced so columns stay.
void metin_pdf_yaz(const std::filesystem::path& yol, const std::vector<std::vector<std::string>>& sayfalar,
                   double punto = 9, double genislik_pt = 595, double yukseklik_pt = 842);

// Text rendered as a scan: white page, black text, `dpi` pixels per inch,
// optionally turned by `egim` degrees; width from the text unless given.
GriResim metin_resmi(const std::vector<std::string>& satirlar, int dpi, double punto = 10, double egim = 0,
                     int genislik_px = 0);
// A blank white page.
GriResim bos_resim(int genislik, int yukseklik);

enum class ResimBicimi { png, jpeg, bmp, tiff };
// One image file; `bir_bit` writes a one-bit image.
void resim_yaz(const std::filesystem::path& yol, const GriResim& r, ResimBicimi bicim, bool bir_bit = false);
// A multi-frame TIFF, one-bit (G4) or grey.
void tiff_yaz(const std::filesystem::path& yol, const std::vector<GriResim>& kareler, bool bir_bit);
// A PDF without a text layer: each image a page, placed at `dpi`.
void resim_pdf_yaz(const std::filesystem::path& yol, const std::vector<GriResim>& sayfalar, int dpi);

// A zip archive with the given (name, bytes) entries.
void zip_yaz(const std::filesystem::path& yol, const std::vector<std::pair<std::string, std::string>>& girdiler);

// A one-page PDF (standard security handler, RC4 40-bit) whose text is `satirlar`
// (ASCII); an empty user password opens without asking. Copying is forbidden.
void sifreli_pdf_yaz(const std::filesystem::path& yol, const std::vector<std::string>& satirlar,
                     const std::string& kullanici_parolasi, const std::string& sahip_parolasi);

}  // namespace kovelti::test
