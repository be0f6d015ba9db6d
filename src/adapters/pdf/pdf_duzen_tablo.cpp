// Tables of the layout layer: cells laid out in their columns, rows kept whole
// (moved to the next page under a repeated header), a row taller than a page
// split between lines, and the cell backgrounds and grid.
#include <algorithm>
#include <numeric>

#include "adapters/pdf/pdf_duzen_ic.hpp"

namespace kovelti::duzen_ic {

namespace {

// Smallest room (pt, inside the margins) worth starting a split row in.
constexpr double EN_AZ_DILIM = 12.0;

// One cell's place in its row, in points; `w` includes the padding. `hucre` is not owned and
// points into the table or at the shared empty cell, so the table must outlive it.
struct HucreYeri {
    Yerlesim y;
    double x = 0, w = 0;
    const Hucre* hucre = nullptr;
    Stil stil;
};

// A row ready to draw, movable but not copyable because its layouts are. `en_az` is the least
// height asked for, `yukseklik` the height needed to draw it whole.
struct SatirYeri {
    std::vector<HucreYeri> hucreler;
    std::optional<Renk> zemin;
    double en_az = 0;
    double yukseklik = 0;
};

// The row's own colour wins, then the header's, then the stripe. `sira` counts from zero, so the
// second, fourth and further even rows are striped; a cell's own background later overrides all of
// these.
std::optional<Renk> satir_zemini(const Tablo& t, const TabloSatiri& s, bool baslik, std::size_t sira) {
    if (s.zemin) return s.zemin;
    if (baslik) return t.baslik_zemini;
    if (t.ikinci_satir_zemini && sira % 2 == 1) return t.ikinci_satir_zemini;
    return std::nullopt;
}

// Walks the columns rather than the cells: a short row is filled up with empty cells so
// backgrounds and grid reach the last column, and cells beyond the last column are left out.
SatirYeri yerlestir_satir(const Cizici& c, const Tablo& t, const TabloSatiri& s, bool baslik, std::size_t sira) {
    // Static because the returned row keeps a pointer to it.
    static const Hucre BOS{};
    SatirYeri sy;
    sy.zemin = satir_zemini(t, s, baslik, sira);
    sy.en_az = s.en_az_yukseklik_mm * MM;
    double x = c.sol();
    std::size_t sutun = 0, h = 0;
    while (sutun < t.genislikler_mm.size()) {
        const Hucre& hc = h < s.hucreler.size() ? s.hucreler[h] : BOS;
        ++h;
        // With four columns and two already used, a span of 4 becomes 2 and a span of 0 becomes 1.
        // The loop condition leaves at least one column, so the bounds stay in order and the walk
        // moves on.
        const std::size_t kapsam = std::clamp<std::size_t>(hc.kapsam, 1, t.genislikler_mm.size() - sutun);
        double w = 0;
        for (std::size_t k = 0; k < kapsam; ++k) w += t.genislikler_mm[sutun + k] * MM;
        HucreYeri hy;
        hy.stil = hc.stil ? *hc.stil : (baslik ? t.baslik_stili : t.govde);
        hy.y = c.yerlestir(hc.metin, hy.stil, w - t.ic_sol - t.ic_sag);
        hy.x = x, hy.w = w, hy.hucre = &hc;
        sy.hucreler.push_back(std::move(hy));
        x += w;
        sutun += kapsam;
    }
    double icerik = 0;
    for (const auto& hy : sy.hucreler) icerik = std::max(icerik, double(hy.y.yukseklik) / PANGO_SCALE);
    // The padding is added to the tallest text, while the minimum already stands for the whole
    // row: 10 pt of text with 2 pt above and below gives 14, raised to 20 if the minimum is 20.
    sy.yukseklik = std::max(sy.en_az, icerik + t.ic_ust + t.ic_alt);
    return sy;
}

// Draws the part of the row from `bas` (per cell) that fits in `yer` pt; moves
// `bas` on and returns the height used. `bas` all zero and enough room: the whole row.
double dilim_ciz(Cizici& c, const Tablo& t, const SatirYeri& sy, std::vector<int>& bas, double yer) {
    const int icerik = static_cast<int>((yer - t.ic_ust - t.ic_alt) * PANGO_SCALE);
    std::vector<int> son(sy.hucreler.size());
    double h = 0;
    for (std::size_t i = 0; i < sy.hucreler.size(); ++i) {
        const Yerlesim& y = sy.hucreler[i].y;
        // A finished cell keeps its position and adds no height while its neighbours go on. kesim
        // takes at least one line, so a slice can exceed `yer`.
        son[i] = bas[i] >= y.yukseklik ? bas[i] : y.kesim(bas[i], icerik);
        h = std::max(h, double(son[i] - bas[i]) / PANGO_SCALE);
    }
    const bool ilk = std::all_of(bas.begin(), bas.end(), [](int b) { return b == 0; });
    h += t.ic_ust + t.ic_alt;
    // The minimum height holds for the first slice only and is cut to the room: with a minimum of
    // 30, 14 of content and 20 of room, the slice is 20 high.
    if (ilk) h = std::max(h, std::min(sy.en_az, yer));
    // All backgrounds come first, as a later fill would cover half of a neighbour's border.
    for (const auto& hy : sy.hucreler) {
        const auto z = hy.hucre->zemin ? hy.hucre->zemin : sy.zemin;
        if (z) c.dikdortgen(hy.x, c.y, hy.w, h, *z);
    }
    for (std::size_t i = 0; i < sy.hucreler.size(); ++i) {
        const HucreYeri& hy = sy.hucreler[i];
        // Set again for each cell, because the fills and the previous cell's border change the
        // source colour.
        c.renk(hy.stil.renk);
        c.ciz(hy.y, hy.x + t.ic_sol + hy.stil.sol_girinti, c.y + t.ic_ust, bas[i], son[i]);
        if (t.izgara) c.cerceve(hy.x, c.y, hy.w, h, t.izgara_rengi, t.izgara_kalinligi);
    }
    // The caller's positions move on, so the next call continues after the last line drawn in each
    // cell.
    bas = son;
    c.y += h;
    return h;
}

// The row is done when no cell has text left; empty cells have zero height and never hold it back.
bool bitti(const SatirYeri& sy, const std::vector<int>& bas) {
    for (std::size_t i = 0; i < sy.hucreler.size(); ++i)
        if (bas[i] < sy.hucreler[i].y.yukseklik) return false;
    return true;
}

// The header rows are laid out once and drawn again on each page the table reaches. `baslik_h`
// must be their summed height before satir_ciz runs, since it decides what fits on a fresh page.
struct TabloCizimi {
    Cizici& c;
    const Tablo& t;
    std::vector<SatirYeri> baslik;
    double baslik_h = 0;

    // Each drawing starts from fresh zero positions, because dilim_ciz moves them.
    void baslik_ciz() {
        for (const auto& sy : baslik) {
            std::vector<int> bas(sy.hucreler.size(), 0);
            dilim_ciz(c, t, sy, bas, sy.yukseklik);
        }
    }
    void sayfa_gec() {
        c.yeni_sayfa();
        baslik_ciz();
    }
    // Ends because every slice takes at least one line from some unfinished cell.
    void bol_ciz(const SatirYeri& sy) {
        std::vector<int> bas(sy.hucreler.size(), 0);
        while (true) {
            // With 2 pt of padding above and below, less than 16 pt left means starting on the
            // next page.
            if (c.kalan() < EN_AZ_DILIM + t.ic_ust + t.ic_alt) sayfa_gec();
            dilim_ciz(c, t, sy, bas, c.kalan());
            // Tested before turning the page, so no page with only a header follows the last
            // slice.
            if (bitti(sy, bas)) return;
            sayfa_gec();
        }
    }
    // Draws the row here if it fits, on the next page if it fits there, and otherwise splits it
    // from the current position. With a 700 pt body and a 40 pt header, a 600 pt row moves but a
    // 680 pt row is split.
    void satir_ciz(const SatirYeri& sy) {
        // The 0.01 pt absorbs rounding from the running additions to y.
        if (sy.yukseklik <= c.kalan() + 0.01) {
            std::vector<int> bas(sy.hucreler.size(), 0);
            dilim_ciz(c, t, sy, bas, sy.yukseklik);
            return;
        }
        if (sy.yukseklik <= c.govde_yuksekligi() - baslik_h) {
            sayfa_gec();
            std::vector<int> bas(sy.hucreler.size(), 0);
            dilim_ciz(c, t, sy, bas, sy.yukseklik);
            return;
        }
        bol_ciz(sy);
    }
};

}  // namespace

// Counts the header once and ignores page breaks; the layouts are thrown away and made again for
// drawing.
double tablo_yuksekligi(const Cizici& c, const Tablo& t) {
    double h = 0;
    for (const auto& s : t.baslik) h += yerlestir_satir(c, t, s, true, 0).yukseklik;
    for (std::size_t i = 0; i < t.satirlar.size(); ++i) h += yerlestir_satir(c, t, t.satirlar[i], false, i).yukseklik;
    return h;
}

double tablo_bas_yuksekligi(const Cizici& c, const Tablo& t) {
    double h = 0;
    for (const auto& s : t.baslik) h += yerlestir_satir(c, t, s, true, 0).yukseklik;
    if (!t.satirlar.empty()) h += std::min(yerlestir_satir(c, t, t.satirlar[0], false, 0).yukseklik, 30.0);
    return h;
}

// A table without columns draws nothing. Header layouts are kept for repeating, while each body
// row is laid out just before it is drawn and then released.
void tablo_ciz(Cizici& c, const Tablo& t) {
    if (t.genislikler_mm.empty()) return;
    TabloCizimi tc{c, t, {}, 0};
    for (const auto& s : t.baslik) {
        tc.baslik.push_back(yerlestir_satir(c, t, s, true, 0));
        tc.baslik_h += tc.baslik.back().yukseklik;
    }
    // A header never stands alone at the foot of a page.
    if (!c.sayfa_basinda() && c.kalan() < tablo_bas_yuksekligi(c, t)) c.yeni_sayfa();
    tc.baslik_ciz();
    for (std::size_t i = 0; i < t.satirlar.size(); ++i) tc.satir_ciz(yerlestir_satir(c, t, t.satirlar[i], false, i));
}

}  // namespace kovelti::duzen_ic
