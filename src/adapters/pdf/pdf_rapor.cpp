// The check-and-calculation sheet of one müddetname: header lines, identity,
// the ilam table, general figures and credits, then the results (pdf_rapor_sonuc).
#include <nlohmann/json.hpp>

#include "adapters/pdf/pdf_cikti.hpp"
#include "adapters/pdf/pdf_metinler.hpp"
#include "adapters/pdf/pdf_rapor_ic.hpp"
#include "adapters/pdf/pdf_yazi_tipi.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/metin.hpp"

namespace kovelti::rapor_ic {

namespace M = pdf_metin;

namespace {

// Draws the check sheet from one JSON record onto a Duzen and returns it as PDF bytes. pdf_olustur
// fixes the moment of writing, builds the Duzen from the page template and the registered fonts,
// and hands both to rapor_ciz. From there the section functions append to the same Duzen, so the
// order of the calls is the order on the page. They share the Stiller built once in rapor_ciz and
// read the record through the tolerant helpers deger, metin_ya, liste and dogru. The flag "sanal"
// in the record switches titles, columns and wording to a calculation that has no source document.
const Renk IHLAL_ZEMINI = Renk::hex(0xfde8e6);

// A sanal record gets a fixed source line, while the others have their "dosya" value filled into
// KAYNAK_BELGE. If that key is missing, the placeholder of deger is printed in its place.
void ust_kisim(Duzen& d, const Stiller& s, const Json& k, const std::string& an) {
    const bool sanal = dogru(k, "sanal");
    d.paragraf(std::string(sanal ? M::BASLIK_SANAL : M::BASLIK), s.baslik);
    d.paragraf(std::string(sanal ? M::ALT_BASLIK_SANAL : M::ALT_BASLIK), s.alt_baslik);
    const std::string kaynak = sanal ? std::string(M::KAYNAK_SANAL) : doldur(M::KAYNAK_BELGE, {deger(k, "dosya")});
    // The two texts are joined without a separator, so any space or punctuation between them has
    // to come from the texts themselves.
    d.paragraf(kaynak + doldur(M::DUZENLENME, {an, metin_ya(k, "kural_surumu", "?")}), s.alt_baslik);
    // The rule warning is optional: an absent, null or empty value adds no paragraph, and so no
    // blank line either.
    const std::string uyari = metin_ya(k, "kural_uyari", "");
    if (!uyari.empty()) d.paragraf(uyari, s.alt_baslik);
    d.bosluk(4);
}

// Lays the label and value pairs two to a row, as label, value, label, value. Five pairs give
// three rows, the last with its right half blank. With no pairs even the heading is left out.
void kimlik(Duzen& d, const Stiller& s, const Json& k) {
    const Json& ciftler = liste(k, "kimlik");
    if (ciftler.empty()) return;
    d.paragraf(std::string(M::HUKUMLU_BILGILERI), s.bolum);
    Tablo t = standart_tablo(s, {34, 57, 34, 59}, {});
    for (std::size_t i = 0; i < ciftler.size(); i += 2) {
        std::vector<std::string> h;
        for (std::size_t j = i; j < i + 2; ++j) {
            // A pair that is malformed or past the end still pushes two empty strings. This keeps
            // h at four cells, so the pairs after it stay in their columns and the cell indexes 0
            // and 2 below exist.
            if (j < ciftler.size() && ciftler[j].is_array() && ciftler[j].size() >= 2)
                h.push_back(deger(ciftler[j][0])), h.push_back(deger(ciftler[j][1]));
            else h.push_back(""), h.push_back("");
        }
        TabloSatiri r = satir(h);
        r.hucreler[0].stil = r.hucreler[2].stil = s.kalin;
        t.satirlar.push_back(std::move(r));
    }
    d.tablo(std::move(t));
}

// Builds a cell of two or three lines: the article, its name and, if any flag applies, one line of
// notes. With para_106_9 and duzeltildi both set, the third line is "► " followed by the two texts
// joined by " · ".
std::string madde_hucresi(const Json& il) {
    std::string m = deger(il, "madde") + "\n" + deger(il, "madde_adi");
    std::vector<std::string> notlar;
    if (dogru(il, "ds_ihlal")) notlar.emplace_back(M::DS_IHLALI);
    // The type is tested before get<int>, which would throw on a string. A count of 0 adds no
    // note.
    if (il.contains("mukerrir") && il["mukerrir"].is_number() && il["mukerrir"].get<int>() != 0)
        notlar.push_back(doldur(M::KEZ_MUKERRIR, {deger(il, "mukerrir")}));
    if (dogru(il, "para_106_9")) notlar.emplace_back(M::PARA_106_9);
    if (dogru(il, "duzeltildi")) notlar.emplace_back(M::DUZELTILDI);
    if (notlar.empty()) return m;
    std::string birlesik;
    for (const auto& n : notlar) birlesik += (birlesik.empty() ? "" : " · ") + n;
    return m + "\n► " + birlesik;
}

// Shows the document's ratio, then the calculated one. With oran_belge "1/2", oran_robot "2/3" and
// oran_durum "farklı" the cell reads "1/2 / 2/3 ≠". The mark follows oran_durum alone; the two
// ratios are not compared here, and any other status leaves the cell unmarked.
std::string oran_hucresi(const Json& il, bool sanal) {
    const std::string robot = metin_ya(il, "oran_robot", "?");
    if (sanal) return robot;
    std::string o = metin_ya(il, "oran_belge", "?") + " / " + robot;
    const std::string durum = metin_ya(il, "oran_durum", "");
    if (durum == "aynı") o += " ✓";
    else if (durum == "farklı") o += " ≠";
    return o;
}

// An unknown age ("?") is not called adult: the sheet would claim what nobody knows.
std::string yas_hucresi(const Json& il) {
    const std::string yas = deger(il, "yas");
    // The child flag outweighs an unknown age: "?" with cocuk set still gets the child label on
    // its second line.
    if (yas == "?" && !dogru(il, "cocuk")) return yas;
    return yas + "\n" + std::string(dogru(il, "cocuk") ? M::COCUK : M::YETISKIN);
}

// Returns eight cells in the column order of the table in ilamlar, so a column added, dropped or
// moved there needs the same change here.
std::vector<std::string> ilam_hucreleri(const Json& il, bool sanal) {
    const std::string ds = metin_ya(il, "ds_yil", "");
    // Three outcomes are kept apart: "?" when no ratio was calculated, "yok" when there is a ratio
    // but no acik_yil, and otherwise the years, so acik_yil 3 prints "3 yıl".
    std::string acik = "?";
    if (!metin_ya(il, "oran_robot", "").empty())
        acik = metin_ya(il, "acik_yil", "").empty() ? "yok" : deger(il, "acik_yil") + " yıl";
    return {deger(il, "no"),
            metin_ya(il, "suc_tarihi", "?"),
            madde_hucresi(il),
            metin_ya(il, "ceza", "?"),
            yas_hucresi(il),
            oran_hucresi(il, sanal),
            ds.empty() ? "?" : ds + " yıl",
            acik};
}

// The heading and the table are drawn even when the record has no ilamlar; the table then has its
// header row and no body rows.
void ilamlar(Duzen& d, const Stiller& s, const Json& k) {
    const bool sanal = dogru(k, "sanal");
    d.paragraf(std::string(M::CEZA_BILGILERI), s.bolum);
    // The article column takes the 10 mm that make the table as wide as the others.
    Tablo t = standart_tablo(s, {8, 19, 52, 25, 23, 28, 14, 15},
                             {"No", "Suç Tarihi", "Ceza Maddesi", "Ceza", "Suç tarihinde",
                              std::string(sanal ? M::ORAN_SANAL : M::ORAN_BELGE), "DS", "Açık"});
    int ihlal = 0;
    for (const auto& il : liste(k, "ilamlar")) {
        TabloSatiri r = satir(ilam_hucreleri(il, sanal));
        // The flag that colours the row also makes madde_hucresi add its note and raises the count
        // printed below the table, so the three agree.
        if (dogru(il, "ds_ihlal")) r.zemin = IHLAL_ZEMINI, ++ihlal;
        t.satirlar.push_back(std::move(r));
    }
    d.tablo(std::move(t));
    if (ihlal > 0) d.paragraf(doldur(M::KIRMIZI_SATIRLAR, {std::to_string(ihlal)}), s.kucuk);
}

// Without credit rows the whole section is skipped, the total included.
void mahsup(Duzen& d, const Stiller& s, const Json& k) {
    const Json& satirlar = liste(k, "mahsup");
    if (satirlar.empty()) return;
    d.paragraf(std::string(M::MAHSUP_BILGILERI), s.bolum);
    Tablo t = standart_tablo(s, {42, 44, 14, 84}, {"Tür", "Başlangıç – Bitiş", "Gün", "Kontrol"});
    for (const auto& m : satirlar) {
        std::string aciklama = deger(m, "aciklama");
        // "belgedeki" first: replacing only "belgede" would print "girilenki".
        if (dogru(k, "sanal")) aciklama = degistir(degistir(aciklama, "belgedeki", "girilen"), "belgede", "girilen");
        t.satirlar.push_back(
            satir({deger(m, "tur"), deger(m, "baslangic") + " – " + deger(m, "bitis"), deger(m, "gun"), aciklama}));
    }
    // The total is printed as the record carries it and is not summed from the rows above, so
    // whoever fills the record must keep the two in step.
    t.satirlar.push_back(satir({std::string(M::TOPLAM), "", deger(k, "mahsup_toplam"), ""}));
    d.tablo(std::move(t));
}

}  // namespace

// Styles are created once here and passed by reference to the sections. The moment of writing goes
// to the header only, since the audit line already received it through the page template.
void rapor_ciz(Duzen& d, const Json& k, const std::string& an) {
    const Stiller s = rapor_stilleri();
    ust_kisim(d, s, k, an);
    kimlik(d, s, k);
    ilamlar(d, s, k);
    d.bosluk(1.5);
    // The two widths add up to 184 mm, the same as the other tables of the sheet. A missing
    // "genel" arrives as an empty list and gives a table without rows.
    d.tablo(cift_tablo(s, 62, 122, liste(k, "genel")));
    mahsup(d, s, k);
    sonuclar(d, s, k);
    yontemler(d, s, k);
    denetim_ve_bulgular(d, s, k);
    gerekce_tablosu(d, s, k);
    ekler_ve_imza(d, s, k);
}

}  // namespace kovelti::rapor_ic

namespace kovelti {

std::string pdf_olustur(const Json& kayit, const PdfSecenekleri& secenek, int* sayfa_sayisi) {
    // The moment is taken once and used for both the header and the audit line. Two separate calls
    // could straddle a minute and print different times on one sheet.
    const std::string an = rapor_ic::uretim_ani(secenek);
    Duzen d(rapor_ic::sablon(pdf_metin::BELGE_BASLIGI, doldur(pdf_metin::ALT_SOL, {secenek.iletisim}),
                             rapor_ic::denetim_izi(kayit, an), Renk::hex(0x666666)),
            _yazi_tipi_kaydet(secenek.dis));
    rapor_ic::rapor_ciz(d, kayit, an);
    return d.pdf(sayfa_sayisi);
}

}  // namespace kovelti
