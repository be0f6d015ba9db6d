// The document of the layout layer: the element list, keep-together groups, the
// page flow of paragraphs and spaces, and the PDF stream written into memory.
#include "adapters/pdf/pdf_duzen.hpp"

#include <cairo-pdf.h>

#include "adapters/pdf/pdf_duzen_ic.hpp"

namespace kovelti {

using namespace duzen_ic;

// Collects the document as a flat list of elements and lays it out only when the PDF is asked for.
// Groups are kept as start and end markers within that list; before drawing one, its height is
// measured to decide whether it should begin on a new page. Paragraphs are split between lines,
// and tables are drawn by helpers that share the same drawing object. cairo delivers the finished
// bytes through a callback into a string.
struct Duzen::Ic {
    SayfaSablonu sablon;
    YaziTipleri yazi;
    std::vector<Oge> ogeler;
};

Duzen::Duzen(SayfaSablonu sablon, YaziTipleri yazi) : ic_(std::make_unique<Ic>()) {
    ic_->sablon = std::move(sablon);
    ic_->yazi = std::move(yazi);
}
// Defined here because unique_ptr needs the complete Ic to delete it, and the header only declares
// that type.
Duzen::~Duzen() = default;

void Duzen::paragraf(const std::string& metin, const Stil& stil) { ic_->ogeler.emplace_back(std::in_place_type<Paragraf>, Paragraf{metin, stil}); }
// Millimetres become points on entry: 10 mm is stored as about 28.35.
void Duzen::bosluk(double mm) { ic_->ogeler.emplace_back(std::in_place_type<Bosluk>, Bosluk{mm * MM}); }
void Duzen::tablo(Tablo t) { ic_->ogeler.emplace_back(std::in_place_type<Tablo>, std::move(t)); }
void Duzen::birlikte_basla() { ic_->ogeler.emplace_back(std::in_place_type<GrupBasi>); }
void Duzen::birlikte_bitir() { ic_->ogeler.emplace_back(std::in_place_type<GrupSonu>); }

namespace duzen_ic {

// Full height in points; Pango's own units are divided by PANGO_SCALE. A paragraph counts its
// space before even though drawing drops it at a page top, so the measure can be slightly too
// large there. Group markers count as 0.
double yukseklik(const Cizici& c, const Oge& o) {
    if (const auto* p = std::get_if<Paragraf>(&o)) {
        Yerlesim y = c.yerlestir(p->metin, p->stil, c.genislik());
        return p->stil.once + double(y.yukseklik) / PANGO_SCALE + p->stil.sonra;
    }
    if (const auto* b = std::get_if<Bosluk>(&o)) return b->pt;
    if (const auto* t = std::get_if<Tablo>(&o)) return tablo_yuksekligi(c, *t);
    return 0;
}

// Height of the smallest opening piece of an element: for a paragraph, its space before and its
// first line. Spaces and markers need none.
double bas_yuksekligi(const Cizici& c, const Oge& o) {
    if (const auto* t = std::get_if<Tablo>(&o)) return tablo_bas_yuksekligi(c, *t);
    if (const auto* p = std::get_if<Paragraf>(&o)) {
        Yerlesim y = c.yerlestir(p->metin, p->stil, c.genislik());
        return p->stil.once + (y.satir_sonlari.empty() ? 0.0 : double(y.satir_sonlari[0]) / PANGO_SCALE);
    }
    return 0;
}

// A paragraph flows line by line; its space before is dropped at a page top.
void paragraf_ciz(Cizici& c, const Paragraf& p) {
    if (!c.sayfa_basinda()) c.y += p.stil.once;
    Yerlesim y = c.yerlestir(p.metin, p.stil, c.genislik());
    int bas = 0;
    // bas and son mark the slice of the layout being drawn, in Pango units; each round draws one
    // page's share.
    while (bas < y.yukseklik) {
        int son = y.kesim(bas, static_cast<int>(c.kalan() * PANGO_SCALE));
        // When even the next piece is too tall for the space left, it is tried again on a new
        // page. At a page top it is drawn regardless, since another new page would offer no more
        // room and the loop would never end. The 0.01 pt absorbs rounding.
        if (double(son - bas) / PANGO_SCALE > c.kalan() + 0.01 && !c.sayfa_basinda()) {
            c.yeni_sayfa();
            continue;
        }
        c.renk(p.stil.renk);
        c.ciz(y, c.sol() + p.stil.sol_girinti, c.y, bas, son);
        c.y += double(son - bas) / PANGO_SCALE;
        bas = son;
        if (bas < y.yukseklik) c.yeni_sayfa();
    }
    c.y += p.stil.sonra;
}

}  // namespace duzen_ic

namespace {

void oge_ciz(Cizici& c, const Oge& o) {
    if (const auto* p = std::get_if<Paragraf>(&o)) paragraf_ciz(c, *p);
    else if (const auto* b = std::get_if<Bosluk>(&o)) {
        // A space never opens a page and never pushes the position below the bottom edge; what
        // does not fit is lost.
        if (!c.sayfa_basinda()) c.y = std::min(c.y + b->pt, c.alt());
    } else if (const auto* t = std::get_if<Tablo>(&o)) tablo_ciz(c, *t);
}

// Draws the elements; a group that does not fit below but fits on a page starts one.
void ogeleri_ciz(Cizici& c, const std::vector<Oge>& ogeler) {
    for (std::size_t i = 0; i < ogeler.size(); ++i) {
        if (!std::holds_alternative<GrupBasi>(ogeler[i])) {
            oge_ciz(c, ogeler[i]);
            continue;
        }
        std::size_t son = i + 1;
        double h = 0;
        // The first end marker closes the group; without one the group runs to the end of the
        // list.
        for (; son < ogeler.size() && !std::holds_alternative<GrupSonu>(ogeler[son]); ++son)
            h += yukseklik(c, ogeler[son]);
        // A group never ends a page alone: the start of what follows comes with it.
        if (son + 1 < ogeler.size()) h += bas_yuksekligi(c, ogeler[son + 1]);
        // With 200 pt left on a 700 pt body, a group of 300 moves to a new page, while one of 800
        // starts where it is, since it would be split anyway.
        if (!c.sayfa_basinda() && h > c.kalan() && h <= c.govde_yuksekligi()) c.yeni_sayfa();
        for (std::size_t k = i + 1; k < son; ++k) oge_ciz(c, ogeler[k]);
        // Leaves the index on the end marker, which the loop's increment then steps over.
        i = son;
    }
}

cairo_status_t yaz(void* hedef, const unsigned char* veri, unsigned int uzunluk) {
    static_cast<std::string*>(hedef)->append(reinterpret_cast<const char*>(veri), uzunluk);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string Duzen::pdf(int* sayfa_sayisi) const {
    std::string cikti;
    // A4 in points: 210 mm × 72 / 25.4 = 595.28 and 297 mm gives 841.89.
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(yaz, &cikti, 595.28, 841.89);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw YaziciYok("PDF yazıcısı başlatılamadı");
    }
    cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, ic_->sablon.baslik.c_str());
    cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_AUTHOR, ic_->sablon.yazar.c_str());
    cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATOR, "Kovelti");
    cairo_t* cr = cairo_create(s);
    int sayfa = 0;
    {
        // The inner block ends the drawing object's life before the cairo context it draws on is
        // destroyed.
        Cizici c(cr, ic_->sablon, ic_->yazi);
        ogeleri_ciz(c, ic_->ogeler);
        c.bitir();
        sayfa = c.sayfa();
    }
    // Read before the context is destroyed; it holds the first error of all the drawing.
    const cairo_status_t durum = cairo_status(cr);
    cairo_destroy(cr);
    // Writes out what is still pending, so the surface status is taken only after it and the
    // string is complete from here on.
    cairo_surface_finish(s);
    const cairo_status_t son = cairo_surface_status(s);
    cairo_surface_destroy(s);
    if (durum != CAIRO_STATUS_SUCCESS || son != CAIRO_STATUS_SUCCESS)
        throw YaziciYok(std::string("PDF yazılamadı: ") + cairo_status_to_string(durum != 0 ? durum : son));
    // Set only on success; after an exception the caller's variable is unchanged.
    if (sayfa_sayisi) *sayfa_sayisi = sayfa;
    return cikti;
}

Tablo imza_blogu(const std::vector<std::string>& basliklar, const std::string& alt_metin, double sutun_mm,
                 const Stil& kalin, const Stil& kucuk) {
    Tablo t;
    t.izgara = false;
    t.genislikler_mm.assign(basliklar.size(), sutun_mm);
    Stil k = kalin, u = kucuk;
    // Works on copies, so the caller's styles keep their own alignment.
    k.hiza = u.hiza = Hiza::orta;
    TabloSatiri ust, alt;
    // These are minimum heights; the 16 mm of the lower row leave the room to sign.
    ust.en_az_yukseklik_mm = 6;
    alt.en_az_yukseklik_mm = 16;
    for (const auto& b : basliklar) {
        // Every title adds one cell to both rows, so the cells match the column widths set above.
        ust.hucreler.push_back({b, k, std::nullopt, 1});
        alt.hucreler.push_back({alt_metin, u, std::nullopt, 1});
    }
    t.satirlar = {ust, alt};
    return t;
}

}  // namespace kovelti
