// A small page-layout layer over cairo + pango: A4 pages with a header and a
// footer with page numbers, paragraphs, fixed-width tables, a signature block.
// Draws what it is given and computes nothing; YaziciYok when cairo cannot write.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kovelti {

// The PDF writer could not produce a document; the caller falls back to HTML.
struct YaziciYok : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Renk {
    double r = 0, g = 0, b = 0;
    static Renk hex(std::uint32_t rgb) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }
};

enum class Hiza { sol, orta, sag };

// A paragraph style; sizes in points.
struct Stil {
    bool kalin = false;
    double boyut = 8.3;
    double satir = 10.2;        // leading
    Renk renk{};
    Hiza hiza = Hiza::sol;
    double once = 0, sonra = 0;
    double sol_girinti = 0;
};

struct Hucre {
    std::string metin;          // plain text; line feeds break lines
    std::optional<Stil> stil;   // else the table's body (or header) style
    std::optional<Renk> zemin;
    int kapsam = 1;             // columns spanned
};

struct TabloSatiri {
    std::vector<Hucre> hucreler;
    std::optional<Renk> zemin;
    double en_az_yukseklik_mm = 0;
};

// A table of fixed column widths (mm). Header rows repeat on every page; a row
// moves whole to the next page, and only a row taller than a page is split.
struct Tablo {
    std::vector<double> genislikler_mm;
    std::vector<TabloSatiri> baslik;
    std::vector<TabloSatiri> satirlar;
    Stil govde{};
    Stil baslik_stili{};
    std::optional<Renk> baslik_zemini;
    std::optional<Renk> ikinci_satir_zemini;   // the 2nd, 4th, … body rows
    bool izgara = true;
    Renk izgara_rengi{};
    double izgara_kalinligi = 0.4;
    double ic_sol = 3, ic_sag = 3, ic_ust = 2, ic_alt = 2;   // inner margins, pt
};

// Header and footer drawn on every page; {n} in `sag` is the page number.
struct SayfaSablonu {
    double sol_mm = 13, sag_mm = 13, ust_mm = 12, alt_mm = 16;
    std::string ust;                  // running header, empty for none
    std::string alt_sol;              // 8 mm from the bottom
    std::string alt_sag = "Sayfa {n}";
    std::string alt_iz;               // 5 mm from the bottom
    Renk alt_renk = Renk::hex(0x666666);
    double alt_boyut = 7, iz_boyutu = 6.3;
    std::string baslik, yazar;        // document metadata
};

// Family names of the regular and bold fonts in use ("Sans" when no file was found).
struct YaziTipleri {
    std::string normal = "Sans";
    std::string kalin = "Sans";
};

// A document built element by element, then laid out at once by `pdf()`.
class Duzen {
public:
    explicit Duzen(SayfaSablonu sablon, YaziTipleri yazi = {});
    ~Duzen();
    Duzen(const Duzen&) = delete;
    Duzen& operator=(const Duzen&) = delete;

    void paragraf(const std::string& metin, const Stil& stil);
    void bosluk(double mm);
    void tablo(Tablo t);
    // Elements between these two stay on one page when they fit on one.
    void birlikte_basla();
    void birlikte_bitir();

    // Lays out every page; the PDF bytes and the page count. YaziciYok on failure.
    std::string pdf(int* sayfa_sayisi = nullptr) const;

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

// Two (or more) unruled signature columns: a bold title row and a row to sign in.
Tablo imza_blogu(const std::vector<std::string>& basliklar, const std::string& alt_metin, double sutun_mm,
                 const Stil& kalin, const Stil& kucuk);

inline constexpr double MM = 72.0 / 25.4;   // points per millimetre

}  // namespace kovelti
