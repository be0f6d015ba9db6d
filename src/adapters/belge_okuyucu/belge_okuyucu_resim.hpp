// Page images for recognition: 8-bit grey pages loaded from image files, and the
// preparation steps (blur, enlargement, sharpen, threshold, deskew, PNG writing).
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace kovelti {

struct GriResim {
    int genislik = 0;
    int yukseklik = 0;
    std::vector<std::uint8_t> piksel;  // row by row, one byte per pixel
    std::uint8_t at(int x, int y) const { return piksel[static_cast<std::size_t>(y) * genislik + x]; }
};

// One page to recognise and what was true of it before it became grey.
struct Sayfa {
    GriResim resim;
    int ozgun_genislik = 0;
    bool bir_bit = false;
};

// Every frame of an image file (BelgeHatasi when none can be read); at most
// `en_cok` frames are decoded, `toplam` gets the full frame count.
std::vector<Sayfa> resim_sayfalari(const std::filesystem::path& yol, int en_cok, int& toplam);

// Both sides enlarged by `kat` with a Lanczos-3 or a bicubic kernel.
GriResim lanczos_buyut(const GriResim& r, double kat);
GriResim bikubik_buyut(const GriResim& r, double kat);
// Gaussian blur with the given standard deviation.
GriResim gauss_bulanik(const GriResim& r, double yaricap);
// 3×3 sharpen: centre 32, neighbours −2, divided by 16, clipped; border kept.
GriResim keskinlestir(const GriResim& r);
// Brighter than the threshold: 255; the rest: 0.
void esikle(GriResim& r, int esik);
// Measures the skew and turns the page level when it exceeds half a degree.
// Returns the angle found (degrees), 0 when none was measured.
double egimi_duzelt(GriResim& r);
// Shrinks the page to at most `en_cok` pixels (area averaging); unchanged if within.
GriResim piksel_sinirla(const GriResim& r, long long en_cok);
// 8-bit grey PNG.
void png_yaz(const GriResim& r, const std::filesystem::path& yol);

}  // namespace kovelti
