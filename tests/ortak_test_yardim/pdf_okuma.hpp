// Reading back the PDFs our code writes, as a user's viewer would: text per page
// (poppler, row-preserving layout), page count and size, and page images (pdftoppm).
#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kovelti::test {

struct OkunanPdf {
    bool acildi = false;
    std::vector<std::string> sayfalar;   // text of each page
    double genislik_pt = 0, yukseklik_pt = 0;   // of page 1
    std::string baslik, yazar;
    std::string metin() const;            // all pages, in order
    // All pages with every run of white space made one space (the text
    // extractor does not keep double spaces, nor where a cell wrapped).
    std::string sade() const;
};

std::string bosluk_sade(std::string_view s);

OkunanPdf pdf_oku(const std::string& bayt);

// The texts occur in `metin` in this order (each after the previous one); the
// first that does not, or empty when all do.
std::string sirada_olmayan(const std::string& metin, std::initializer_list<std::string_view> parcalar);

// One page rendered in colour by pdftoppm at `dpi` (RGB, 3 bytes a pixel).
struct SayfaResmi {
    int genislik = 0, yukseklik = 0;
    std::vector<unsigned char> piksel;
    const unsigned char* at(int x, int y) const { return &piksel[(std::size_t(y) * genislik + x) * 3]; }
    bool murekkep(int x, int y) const { auto p = at(x, y); return p[0] + p[1] + p[2] < 3 * 160; }
};
SayfaResmi sayfa_resmi(const std::filesystem::path& pdf, int sayfa, int dpi);

}  // namespace kovelti::test
