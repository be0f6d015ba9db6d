// Drawing primitives of the layout layer: text laid out by pango at 72 dpi (so
// one unit is one point), rectangles, and the page frame (header, footer).
#include <algorithm>

#include "adapters/pdf/pdf_duzen_ic.hpp"
#include "ortak/metin.hpp"

namespace kovelti::duzen_ic {

namespace {

// Invalid bytes replaced, then NFC, so decomposed letters draw as one glyph.
std::string cizilecek(const std::string& metin) { return nfc(utf8_onar(metin)); }

// The default branch covers Hiza::sol and also any value without a case, so text falls back to the
// left edge.
PangoAlignment hizalama(Hiza h) {
    switch (h) {
        case Hiza::orta: return PANGO_ALIGN_CENTER;
        case Hiza::sag: return PANGO_ALIGN_RIGHT;
        default: return PANGO_ALIGN_LEFT;
    }
}

}  // namespace

// Works in pango units and relies on satir_sonlari rising. With ends 10240, 20480, 30720, bas
// 10240 and en_cok 15000, the first end is skipped, 20480 is 10240 away and fits, 30720 is 20480
// away and does not, so 20480 is returned.
int Yerlesim::kesim(int bas, int en_cok) const {
    int son = bas;
    for (int s : satir_sonlari) {
        if (s <= bas) continue;
        if (s - bas <= en_cok) {
            son = s;
            continue;
        }
        // The next line is taken even when it is taller than the room; otherwise the splitting
        // loop in bol_ciz would never move on.
        if (son == bas) son = s;
        break;
    }
    // No line end lies past `bas`: the full height is returned, so a remainder below the last
    // recorded end still counts as drawn.
    return son == bas ? yukseklik : son;
}

// Only a reference to the template is kept, so it must outlive this object; the fonts are copied.
Cizici::Cizici(cairo_t* cr, const SayfaSablonu& s, const YaziTipleri& y)
    : cr_(cr), pc_(pango_cairo_create_context(cr)), sablon_(s), yazi_(y) {
    // Pango would otherwise assume 96 dpi, and 9 pt text would come out 12 units high.
    pango_cairo_context_set_resolution(pc_, 72.0);
    // The parameter `y` hides the member, hence `this->`.
    this->y = ust();
}

// Releases the pango context made in the constructor; the cairo context stays with the caller.
Cizici::~Cizici() { g_object_unref(pc_); }

// The result owns its layout. Nothing is drawn here, so the same call serves both measuring and
// drawing.
Yerlesim Cizici::yerlestir(const std::string& metin, const Stil& stil, double genislik) const {
    Yerlesim y;
    y.l = pango_layout_new(pc_);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, (stil.kalin ? yazi_.kalin : yazi_.normal).c_str());
    pango_font_description_set_weight(fd, stil.kalin ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Pango counts in 1/1024 of a point: 8.3 pt becomes 8499.
    pango_font_description_set_size(fd, static_cast<int>(stil.boyut * PANGO_SCALE));
    pango_layout_set_font_description(y.l, fd);
    pango_font_description_free(fd);
    PangoAttrList* al = pango_attr_list_new();
    // The list takes over the attribute, so only the list is released below. The absolute height
    // fixes the line pitch whatever the font's own metrics are.
    pango_attr_list_insert(al, pango_attr_line_height_new_absolute(static_cast<int>(stil.satir * PANGO_SCALE)));
    pango_layout_set_attributes(y.l, al);
    pango_attr_list_unref(al);
    // The indent only narrows the text here; whoever draws must add it to x. The floor of 1 pt
    // keeps the width from going negative, which would turn wrapping off.
    pango_layout_set_width(y.l, static_cast<int>(std::max(1.0, genislik - stil.sol_girinti) * PANGO_SCALE));
    // A word wider than its column is broken inside, so it cannot run into the next cell.
    pango_layout_set_wrap(y.l, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(y.l, hizalama(stil.hiza));
    const std::string t = cizilecek(metin);
    pango_layout_set_text(y.l, t.c_str(), static_cast<int>(t.size()));
    PangoLayoutIter* it = pango_layout_get_iter(y.l);
    do {
        int y0 = 0, y1 = 0;
        pango_layout_iter_get_line_yrange(it, &y0, &y1);
        y.satir_sonlari.push_back(y1);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    int w = 0;
    pango_layout_get_size(y.l, &w, &y.yukseklik);
    // Pango gives even an empty text one line of height; zeroing it lets an empty cell take no
    // room and count as finished at once.
    if (t.empty()) y.yukseklik = 0, y.satir_sonlari.clear();
    return y;
}

// Shifts the whole layout up and clips it to the slice. With bas 20480, son 40960 and ust_y 100,
// the origin is 80 and the clip runs from 100 to 120. The caller sets the text colour beforehand.
void Cizici::ciz(const Yerlesim& yl, double x, double ust_y, int bas, int son) const {
    if (!yl.l || son <= bas) return;
    cairo_save(cr_);
    // Only the vertical limits matter: 2 pt on the left leave room for overhanging glyphs, and the
    // width is larger than the page.
    cairo_rectangle(cr_, x - 2, ust_y, 1e4, double(son - bas) / PANGO_SCALE);
    cairo_clip(cr_);
    cairo_move_to(cr_, x, ust_y - double(bas) / PANGO_SCALE);
    pango_cairo_show_layout(cr_, yl.l);
    cairo_restore(cr_);
}

// Leaves its colour as the current source, so text drawn next needs its own colour set again.
void Cizici::dikdortgen(double x, double y0, double w, double h, const Renk& r) const {
    cairo_set_source_rgb(cr_, r.r, r.g, r.b);
    cairo_rectangle(cr_, x, y0, w, h);
    cairo_fill(cr_);
}

// The stroke is centred on the edge, half of `kalinlik` falling on each side; neighbouring cells
// therefore share one line.
void Cizici::cerceve(double x, double y0, double w, double h, const Renk& r, double kalinlik) const {
    cairo_set_source_rgb(cr_, r.r, r.g, r.b);
    cairo_set_line_width(cr_, kalinlik);
    cairo_rectangle(cr_, x, y0, w, h);
    cairo_stroke(cr_);
}

// One line of frame text whose baseline lies at `taban`.
void Cizici::metin_yaz(const std::string& metin, double x, double taban, double boyut, Hiza hiza, double w) const {
    if (metin.empty()) return;
    Stil s;
    s.boyut = boyut;
    s.satir = boyut * 1.2;
    s.hiza = hiza;
    Yerlesim yl = yerlestir(metin, s, w);
    // Pango places a layout by its top, so the distance to the first baseline is taken off to put
    // the text on `taban`.
    const double ilk_taban = double(pango_layout_get_baseline(yl.l)) / PANGO_SCALE;
    // A wrapped line grows upwards so its last line keeps the baseline.
    const double ek = double(yl.yukseklik) / PANGO_SCALE - s.satir;
    cairo_set_source_rgb(cr_, sablon_.alt_renk.r, sablon_.alt_renk.g, sablon_.alt_renk.b);
    ciz(yl, x, taban - ilk_taban - std::max(0.0, ek), 0, yl.yukseklik);
}

// Runs when a page ends, while sayfa_ still holds that page's number.
void Cizici::sayfa_cerceve() const {
    const std::string no = degistir(sablon_.alt_sag, "{n}", std::to_string(sayfa_));
    const double w = genislik();
    metin_yaz(sablon_.ust, sol(), ust() - 3 * MM, sablon_.alt_boyut, Hiza::sol, w);
    // Left text and page number share the line: the left text stops before the number.
    metin_yaz(sablon_.alt_sol, sol(), sayfa_h_ - 8 * MM, sablon_.alt_boyut, Hiza::sol, w - 20 * MM);
    metin_yaz(no, sol(), sayfa_h_ - 8 * MM, sablon_.alt_boyut, Hiza::sag, w);
    metin_yaz(sablon_.alt_iz, sol(), sayfa_h_ - 5 * MM, sablon_.iz_boyutu, Hiza::sol, w);
}

void Cizici::yeni_sayfa() {
    sayfa_cerceve();
    // Ends the current page, so the frame must be drawn before this and the counter moved after
    // it.
    cairo_show_page(cr_);
    ++sayfa_;
    y = ust();
}

// Closes the last page without advancing sayfa_, which then equals the page count. Call it once,
// since a second call would add a page with only the frame.
void Cizici::bitir() {
    sayfa_cerceve();
    cairo_show_page(cr_);
}

}  // namespace kovelti::duzen_ic
