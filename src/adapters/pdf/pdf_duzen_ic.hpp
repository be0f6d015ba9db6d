// Inside the layout layer: the drawing state of one run over the pages (cairo
// context, pango context, the current height) shared by paragraphs and tables.
#pragma once
#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <variant>
#include <vector>

#include "adapters/pdf/pdf_duzen.hpp"

namespace kovelti::duzen_ic {

struct Paragraf {
    std::string metin;
    Stil stil;
};
struct Bosluk {
    double pt;
};
struct GrupBasi {};
struct GrupSonu {};
using Oge = std::variant<Paragraf, Bosluk, Tablo, GrupBasi, GrupSonu>;

// A laid-out text and the places where it may be cut between lines (pango units).
struct Yerlesim {
    PangoLayout* l = nullptr;
    std::vector<int> satir_sonlari;
    int yukseklik = 0;
    Yerlesim() = default;
    Yerlesim(Yerlesim&& o) noexcept : l(o.l), satir_sonlari(std::move(o.satir_sonlari)), yukseklik(o.yukseklik) {
        o.l = nullptr;
    }
    Yerlesim& operator=(Yerlesim&& o) noexcept {
        std::swap(l, o.l);
        satir_sonlari = std::move(o.satir_sonlari);
        yukseklik = o.yukseklik;
        return *this;
    }
    Yerlesim(const Yerlesim&) = delete;
    ~Yerlesim() {
        if (l) g_object_unref(l);
    }
    // The furthest line end reachable from `bas` within `en_cok`; at least one line.
    int kesim(int bas, int en_cok) const;
};

class Cizici {
public:
    Cizici(cairo_t* cr, const SayfaSablonu& s, const YaziTipleri& y);
    ~Cizici();

    Yerlesim yerlestir(const std::string& metin, const Stil& stil, double genislik) const;
    // Draws lines [bas, son) of the text with its top at (x, y).
    void ciz(const Yerlesim& y, double x, double ust, int bas, int son) const;
    void renk(const Renk& r) const { cairo_set_source_rgb(cr_, r.r, r.g, r.b); }
    void dikdortgen(double x, double y, double w, double h, const Renk& r) const;
    void cerceve(double x, double y, double w, double h, const Renk& r, double kalinlik) const;

    double y = 0;
    double sol() const { return sablon_.sol_mm * MM; }
    double genislik() const { return sayfa_w_ - (sablon_.sol_mm + sablon_.sag_mm) * MM; }
    double ust() const { return sablon_.ust_mm * MM; }
    double alt() const { return sayfa_h_ - sablon_.alt_mm * MM; }
    double govde_yuksekligi() const { return alt() - ust(); }
    bool sayfa_basinda() const { return y <= ust() + 0.01; }
    double kalan() const { return alt() - y; }
    void yeni_sayfa();
    void bitir();
    int sayfa() const { return sayfa_; }

private:
    void sayfa_cerceve() const;
    void metin_yaz(const std::string& metin, double x, double taban, double boyut, Hiza hiza, double w) const;

    cairo_t* cr_;
    PangoContext* pc_;
    const SayfaSablonu& sablon_;
    YaziTipleri yazi_;
    double sayfa_w_ = 595.28, sayfa_h_ = 841.89;
    int sayfa_ = 1;
};

// Height (pt) of an element as laid out on an empty page.
double yukseklik(const Cizici& c, const Oge& o);
void paragraf_ciz(Cizici& c, const Paragraf& p);
void tablo_ciz(Cizici& c, const Tablo& t);
double tablo_yuksekligi(const Cizici& c, const Tablo& t);
// What must stand on a page for the element to start there: a table's header and
// first row, a paragraph's first line.
double bas_yuksekligi(const Cizici& c, const Oge& o);
double tablo_bas_yuksekligi(const Cizici& c, const Tablo& t);

}  // namespace kovelti::duzen_ic
