// The comparison of two müddetnames as an A4 report: why the dates moved, the
// ilams side by side, totals and credits, and the printed and computed dates.
#include <nlohmann/json.hpp>

#include "adapters/pdf/pdf_cikti.hpp"
#include "adapters/pdf/pdf_metinler.hpp"
#include "adapters/pdf/pdf_rapor_ortak.hpp"
#include "adapters/pdf/pdf_yazi_tipi.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/isaretli.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

using namespace rapor_ic;
namespace M = pdf_metin;

// Row tints: green for an added entry, yellow for a changed one, red for a removed one.
const Renk YESIL = Renk::hex(0xe6f5ea);
const Renk SARI = Renk::hex(0xfff4d6);
const Renk KIRMIZI = Renk::hex(0xfdeceb);

// The shared report styles plus three used only here: the warning, the indented first cell and the
// group heading.
struct KStiller {
    Stiller s;
    Stil uyari, girintili, grup;
};

// Starts from a copy of the shared styles, so the tighter spacing set here does not reach other
// reports. Stil is filled by position, so a change in the order of its fields would silently
// change these.
KStiller stiller() {
    KStiller k{rapor_stilleri(), {}, {}, {}};
    k.s.bolum.once = 8;
    k.s.normal.satir = k.s.kalin.satir = 10.4;
    k.uyari = Stil{true, 9, 11, Renk::hex(0xc0352b), Hiza::sol, 0, 0, 0};
    k.girintili = Stil{false, 8.3, 10.4, {}, Hiza::sol, 0, 0, 9};
    k.grup = Stil{true, 8, 10, Renk::hex(0x1d2b45), Hiza::sol, 0, 0, 0};
    return k;
}

// Reads one side of a two-element list, 0 for the previous document and 1 for the new one. A list
// too short for the index gives an empty text.
std::string cift_deger(const Json& j, const char* anahtar, std::size_t i) {
    const Json& l = liste(j, anahtar);
    return i < l.size() ? deger(l[i]) : "";
}

// Keeps an unknown difference apart from a zero one: a missing or non-numeric "gun" gives no
// value, which tarih_farki prints as an empty cell instead of "aynı".
std::optional<long long> gun_ya(const Json& fark) {
    if (!fark.is_object() || !fark.contains("gun") || !fark["gun"].is_number()) return std::nullopt;
    return fark["gun"].get<long long>();
}

// An empty reason list prints the sentence that everything is the same; the result line is added
// on its own condition, so it can follow either.
void nedenler(Duzen& d, const KStiller& k, const Json& r) {
    d.paragraf(std::string(M::K_NEDEN), k.s.bolum);
    const Json& n = liste(r, "nedenler");
    if (n.empty()) d.paragraf("• " + std::string(M::K_HEPSI_AYNI), k.s.normal);
    for (const auto& x : n) d.paragraf("• " + deger(x, "metin"), k.s.normal);
    const std::string sonuc = metin_ya(r, "sonuc", "");
    if (!sonuc.empty()) d.paragraf("• " + doldur(M::K_SONUC, {sonuc}), k.s.normal);
}

// Gives a two-line cell, the article and crime date above, the sentence below. A side that is not
// an object, as for an added or removed entry, reads "— yok —".
std::string ilam_tarafi(const Json& i) {
    if (!i.is_object()) return std::string(M::K_YOK);
    std::string s = deger(i, "madde") + " · suç " + metin_ya(i, "suc_tarihi", "?") + "\n" + deger(i, "ceza");
    const std::string oran = metin_ya(i, "oran", "");
    // The ratio joins the second line only when present, so no separator is left hanging.
    return oran.empty() ? s : s + " · " + oran;
}

// Any status other than the three known ones, a missing one included, reads "aynı".
std::string ilam_durumu(const Json& r) {
    const std::string durum = metin_ya(r, "durum", "");
    if (durum == "eklendi") return "EKLENDİ";
    if (durum == "cikti") return "ÇIKARILDI";
    if (durum != "degisti") return "aynı";
    std::string alanlar;
    for (const auto& a : liste(r, "degisen")) {
        // Only this field name needs its Turkish spelling; the others print as they come. Changed
        // fields "ceza" and "suc_tarihi" give "DEĞİŞTİ (ceza, suç tarihi)".
        const std::string ad = deger(a) == "suc_tarihi" ? "suç tarihi" : deger(a);
        alanlar += (alanlar.empty() ? "" : ", ") + ad;
    }
    return "DEĞİŞTİ (" + alanlar + ")";
}

// Indexes are not checked, so the row must already hold every cell named.
void boya(TabloSatiri& t, std::initializer_list<std::size_t> hucreler, const Renk& r) {
    for (std::size_t i : hucreler) t.hucreler[i].zemin = r;
}

void ilamlar(Duzen& d, const KStiller& k, const Json& r) {
    d.paragraf(doldur(M::K_ILAMLAR, {cift_deger(r, "ilam_sayisi", 0), cift_deger(r, "ilam_sayisi", 1)}), k.s.bolum);
    // The widths add up to 184, as in the other two tables of this report; keep the sum when
    // changing one column.
    Tablo t = standart_tablo(k.s, {8, 74, 74, 28}, {"#", "Önceki", "Yeni", "Durum"});
    for (const auto& s : liste(r, "ilamlar")) {
        // A missing side becomes a null value, which ilam_tarafi turns into its "none" text.
        const Json o = s.contains("onceki") ? s["onceki"] : Json(), y = s.contains("yeni") ? s["yeni"] : Json();
        // The number comes from the new document, and from the previous one only when the entry
        // was removed.
        const std::string no = deger(y.is_object() ? y : o, "sira");
        TabloSatiri row = satir({no, ilam_tarafi(o), ilam_tarafi(y), ilam_durumu(s)});
        const std::string durum = metin_ya(s, "durum", "");
        // The tint falls on the side that carries the news: the new side and the status for added
        // or changed entries, the old side alone for removed ones.
        if (durum == "eklendi") boya(row, {2, 3}, YESIL);
        else if (durum == "cikti") boya(row, {1}, KIRMIZI);
        else if (durum == "degisti") boya(row, {2, 3}, SARI);
        t.satirlar.push_back(std::move(row));
    }
    d.tablo(std::move(t));
}

// The difference text doubles as the signal: anything but K_AYNI tints the row. Callers must
// therefore pass exactly that constant when nothing changed.
TabloSatiri genel_satiri(const std::string& kalem, const std::string& o, const std::string& y, const std::string& f) {
    TabloSatiri row = satir({kalem, o, y, f});
    if (f != M::K_AYNI) boya(row, {2, 3}, SARI);
    return row;
}

void genel(Duzen& d, const KStiller& k, const Json& r) {
    d.paragraf(std::string(M::K_GENEL), k.s.bolum);
    Tablo t = standart_tablo(k.s, {38, 56, 56, 34}, {"Kalem", "Önceki", "Yeni", std::string(M::K_FARK_BASLIGI)});
    // The sentence difference arrives as finished text, unlike the day counts below, which are
    // numbers given their sign here.
    const std::string cf = metin_ya(r, "ceza_fark", "");
    t.satirlar.push_back(genel_satiri("Toplam ceza", cift_deger(r, "ceza_toplam", 0), cift_deger(r, "ceza_toplam", 1),
                                      cf.empty() ? std::string(M::K_AYNI) : cf));
    const Json g = r.contains("giris") ? r["giris"] : Json();
    const auto gg = gun_ya(g);
    t.satirlar.push_back(genel_satiri("Giriş tarihi", metin_ya(g, "onceki", ""), metin_ya(g, "yeni", ""),
                                      !gg || *gg == 0 ? std::string(M::K_AYNI) : isaretli_gun(*gg) + " gün"));
    const long long mf = r.contains("mahsup_fark") && r["mahsup_fark"].is_number() ? r["mahsup_fark"].get<long long>() : 0;
    t.satirlar.push_back(genel_satiri("Mahsup toplamı", cift_deger(r, "mahsup_gun", 0) + " gün",
                                      cift_deger(r, "mahsup_gun", 1) + " gün",
                                      mf == 0 ? std::string(M::K_AYNI) : isaretli_gun(mf) + " gün"));
    // One row per credit under the total. A range absent on one side prints "— yok —", and a
    // status other than added or removed leaves the last cell blank and the row untinted.
    for (const auto& m : liste(r, "mahsuplar")) {
        const std::string durum = metin_ya(m, "durum", "");
        TabloSatiri row = satir({deger(m, "tur"), metin_ya(m, "onceki_aralik", M::K_YOK),
                                 metin_ya(m, "yeni_aralik", M::K_YOK),
                                 durum == "eklendi" ? "eklendi" : durum == "cikti" ? "çıkarıldı" : ""});
        row.hucreler[0].stil = k.girintili;
        if (durum == "eklendi") boya(row, {2, 3}, YESIL);
        else if (durum == "cikti") boya(row, {1}, KIRMIZI);
        t.satirlar.push_back(std::move(row));
    }
    d.tablo(std::move(t));
}

// Three outcomes: unknown gives an empty cell, zero gives "aynı", and anything else gives the
// signed days with the duration and direction in brackets.
std::string tarih_farki(const Json& f) {
    const auto g = gun_ya(f);
    if (!g) return "";
    if (*g == 0) return std::string(M::K_AYNI);
    return isaretli_gun(*g) + " gün (" + metin_ya(f, "sure", "") + " " + metin_ya(f, "yon", "") + ")";
}

// Adds a heading row and then one row per date, labelled with the object's key. `bos` stands in
// for a date absent on either side, so each group can say why it is missing.
void tarih_grubu(Tablo& t, const KStiller& k, std::string_view baslik, const Json& farklar, std::string_view bos) {
    TabloSatiri g;
    // The cell spans all four columns; a table with another column count would need this number
    // changed.
    g.hucreler.push_back(Hucre{std::string(baslik), k.grup, ILK_SUTUN_ZEMINI, 4});
    t.satirlar.push_back(std::move(g));
    // The heading is already in the table here, so a group without data still shows its title.
    if (!farklar.is_object()) return;
    for (const auto& [ad, f] : farklar.items()) {
        TabloSatiri row = satir({ad, metin_ya(f, "onceki", bos), metin_ya(f, "yeni", bos), tarih_farki(f)});
        row.hucreler[0].stil = k.girintili;
        t.satirlar.push_back(std::move(row));
    }
}

void tarihler(Duzen& d, const KStiller& k, const Json& r) {
    d.paragraf(std::string(M::K_TARIHLER), k.s.bolum);
    Tablo t = standart_tablo(k.s, {52, 34, 34, 64}, {"Tarih", "Önceki", "Yeni", std::string(M::K_FARK_BASLIGI)});
    tarih_grubu(t, k, M::K_MUDDETNAMEDE, r.contains("belge_tarihleri") ? r["belge_tarihleri"] : Json(), M::K_YAZMIYOR);
    const Json h = r.contains("kovelti_tarihleri") ? r["kovelti_tarihleri"] : Json();
    // This group is dropped entirely when nothing was computed, while the group above always shows
    // at least its heading.
    if (h.is_object() && !h.empty()) tarih_grubu(t, k, M::K_HESAP, h, M::K_HESAPLANAMADI);
    d.tablo(std::move(t));
}

// Prints one sentence per date of the new document, and not even the spacing when the list is
// empty.
void uyum(Duzen& d, const KStiller& k, const Json& r) {
    const Json& u = liste(r, "uyum");
    if (u.empty()) return;
    d.bosluk(2);
    for (const auto& x : u) {
        const long long f = x.contains("fark") && x["fark"].is_number() ? x["fark"].get<long long>() : 0;
        std::string p = doldur(M::K_UYUM, {kucuk_tr(deger(x, "ad")), deger(x, "belge"), deger(x, "kovelti")});
        // Only the size of the difference is printed: both -3 and 3 read "3 gün fark".
        p += f == 0 ? std::string(M::K_UYUMLU) : doldur(M::K_UYUM_FARK, {std::to_string(f < 0 ? -f : f)});
        d.paragraf(p, k.s.kucuk);
    }
}

}  // namespace

// Sections appear on the page in the order of these calls. The template, with its title, footer
// and audit line, must be ready before the first paragraph, since Duzen takes it on construction.
std::string karsilastirma_pdf(const Json& sonuc, const Json& iz, const PdfSecenekleri& secenek, int* sayfa_sayisi) {
    // Taken once, so the subtitle and the audit line show the same moment.
    const std::string an = uretim_ani(secenek);
    Duzen d(sablon(M::K_BELGE_BASLIGI, doldur(M::K_ALT_SOL, {secenek.iletisim}), denetim_izi(iz, an),
                   Renk::hex(0x777777)),
            _yazi_tipi_kaydet(secenek.dis));
    const KStiller k = stiller();
    d.paragraf(std::string(M::K_BASLIK), k.s.baslik);
    d.paragraf(doldur(M::K_ALT_BASLIK, {deger(sonuc, "onceki_ad"), deger(sonuc, "yeni_ad"), an}), k.s.alt_baslik);
    d.bosluk(3);
    // The warning precedes every section, because differing birth dates put the whole comparison
    // in doubt.
    if (dogru(sonuc, "farkli_kisi"))
        d.paragraf(doldur(M::K_DOGUM_FARKLI, {cift_deger(sonuc, "dogum", 0), cift_deger(sonuc, "dogum", 1)}), k.uyari);
    nedenler(d, k, sonuc);
    ilamlar(d, k, sonuc);
    genel(d, k, sonuc);
    tarihler(d, k, sonuc);
    uyum(d, k, sonuc);
    d.bosluk(3);
    d.paragraf(std::string(M::K_SON_NOT), k.s.kucuk);
    // Called last, after every section has been added; the page count goes back through the
    // caller's pointer.
    return d.pdf(sayfa_sayisi);
}

}  // namespace kovelti
