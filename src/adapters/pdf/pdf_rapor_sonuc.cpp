// The lower half of the sheet: results, the method variants with their reasons,
// the comparison with the document, the findings, the reasons table, the
// annexes and the signature block.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "adapters/pdf/pdf_metinler.hpp"
#include "adapters/pdf/pdf_rapor_ic.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"

namespace kovelti::rapor_ic {

namespace M = pdf_metin;

namespace {

// Draws the part of the sheet that follows the credits, one public function per block, on the
// Duzen it is given. A block whose key is missing or empty draws nothing, with two exceptions:
// sonuclar prints a notice when there is no result, and ekler_ve_imza draws the signature table
// regardless. Tables are filled first and handed over with std::move, since they are not needed
// afterwards. Calls to birlikte_basla and birlikte_bitir enclose pieces that form one group, so a
// new early return must not fall between them.
const Renk IKINCI_SATIR = Renk::hex(0xf7f9fb);

// Gives a two-cell row the look of a cift_tablo row, for tables whose rows are written one by one
// in code.
TabloSatiri kalin_ilk(const Stiller& s, const std::string& a, const std::string& b) {
    TabloSatiri r = satir({a, b});
    r.hucreler[0].stil = s.kalin;
    r.hucreler[0].zemin = ILK_SUTUN_ZEMINI;
    return r;
}

// The date followed by the record's own parenthesis ("…_aciklama": what decided the
// date, as the conversation said it); absent in records that do not carry one.
std::optional<std::string> aciklamali(const Json& m, const char* tarih, std::string_view yok) {
    // The companion key is built from the date key, so "ds" looks for "ds_aciklama". Its presence
    // decides, not its content: a present but empty explanation returns the bare date, and nullopt
    // tells the caller to compose the text itself.
    const std::string anahtar = std::string(tarih) + "_aciklama";
    if (!m.is_object() || !m.contains(anahtar)) return std::nullopt;
    std::string t = metin_ya(m, tarih, yok);
    if (const std::string a = metin_ya(m, anahtar.c_str(), ""); !a.empty()) t += "  " + a;
    return t;
}

// "{date or YOK} ({years} yıl)" and the like; the years only when present.
std::string tarih_yil(const Json& m, const char* tarih, const char* yil, std::string_view yok, bool yil_sart) {
    // The record's own explanation replaces the years in parentheses; the two are not combined.
    if (auto a = aciklamali(m, tarih, yok)) return *a;
    std::string t = metin_ya(m, tarih, yok);
    const std::string y = metin_ya(m, yil, "");
    if (!y.empty()) t += " (" + y + " yıl)";
    else if (!yil_sart) t += " (" + deger(m, yil) + " yıl)";
    return t;
}

}  // namespace

void sonuclar(Duzen& d, const Stiller& s, const Json& k) {
    // The conditional mixes a reference with a temporary, so sn is a copy of the result, or null
    // when the key is missing. The test for an object below covers both null and a wrongly typed
    // value.
    const Json sn = k.is_object() && k.contains("sonuc") ? k["sonuc"] : Json();
    if (!sn.is_object()) {
        d.paragraf(std::string(M::HESAP_SONUCLARI), s.bolum);
        d.paragraf(std::string(M::YONTEM_SECILMEDI), s.kucuk);
        return;
    }
    Tablo t = standart_tablo(s, {50, 134}, {});
    t.satirlar.push_back(kalin_ilk(s, "Seçilen yöntem", deger(sn, "yontem")));
    t.satirlar.push_back(kalin_ilk(s, "Geri sayım", deger(sn, "geri_sayim")));
    t.satirlar.push_back(kalin_ilk(s, "Hakederek tahliye", deger(sn, "hakederek")));
    t.satirlar.push_back(kalin_ilk(s, "Koşullu salıverme", deger(sn, "ks")));
    // The argument of value_or is evaluated even when an explanation exists, so the fallback text
    // has to be buildable from any result; metin_ya and deger make it so by accepting missing
    // keys.
    t.satirlar.push_back(kalin_ilk(s, "Denetimli serbestlik",
                                   aciklamali(sn, "ds", "YOK")
                                       .value_or(doldur(M::DS_HAKKI, {metin_ya(sn, "ds", "YOK"), deger(sn, "ds_yil")}))));
    std::string acik;
    if (auto a = aciklamali(sn, "acik", M::HAKKI_YOK)) acik = *a;
    else {
        acik = metin_ya(sn, "acik", M::HAKKI_YOK);
        // The years before conditional release are added only if the record has them, so HAKKI_YOK
        // can stand alone.
        if (!metin_ya(sn, "acik_yil", "").empty()) acik += doldur(M::KS_DEN_ONCE, {deger(sn, "acik_yil")});
    }
    t.satirlar.push_back(kalin_ilk(s, "Açığa ayrılma", acik));
    t.satirlar.push_back(
        kalin_ilk(s, "Değerlendiren kurul", deger(sn, "kurul") + "\n" + metin_ya(sn, "kurul_gerekce", "")));
    // The table is complete before the group is opened, so the group holds just the heading and
    // the table.
    d.birlikte_basla();
    d.paragraf(std::string(M::HESAP_SONUCLARI), s.bolum);
    d.tablo(std::move(t));
    d.birlikte_bitir();
}

namespace {

// Joins the flags that apply in a fixed order: lehe and secili together give "lehe, seçilen". A
// sanal record ignores "belge", as it has no document to agree with.
std::string yontem_notu(const Json& m, bool sanal) {
    std::string n;
    auto ekle = [&](const char* a) { n += (n.empty() ? "" : ", ") + std::string(a); };
    if (dogru(m, "lehe")) ekle("lehe");
    if (!sanal && dogru(m, "belge")) ekle("belgeyle aynı");
    if (dogru(m, "secili")) ekle("seçilen");
    return n;
}

// Prints the method's name with its suffixes, then its reasons under up to three labels. A label
// whose list is empty is skipped, but the name is printed even when all three are.
void yontem_gerekcesi(Duzen& d, const Stiller& s, const Json& m) {
    std::string ad = deger(m, "ad");
    if (dogru(m, "secili")) ad += M::SECILEN_EKI;
    if (dogru(m, "lehe")) ad += M::LEHE_EKI;
    d.paragraf(ad, s.kalin);
    const std::pair<const char*, const char*> gerekceler[] = {
        {"Koşullu salıverme", "ks_gerekce"}, {"Denetimli serbestlik", "ds_gerekce"}, {"Açığa ayrılma", "acik_gerekce"}};
    for (const auto& [etiket, anahtar] : gerekceler) {
        const Json& satirlar = liste(m, anahtar);
        if (satirlar.empty()) continue;
        d.paragraf(std::string(etiket) + ":", s.kucuk);
        for (const auto& st : satirlar) d.paragraf("    • " + deger(st), s.kucuk);
    }
    d.bosluk(2);
}

}  // namespace

// Draws the comparison table first and then the reasons of the methods, in the same order as the
// rows. An empty list returns before the spacing, so no gap is left on the page.
void yontemler(Duzen& d, const Stiller& s, const Json& k) {
    const Json& ym = liste(k, "yontemler");
    if (ym.empty()) return;
    const bool sanal = dogru(k, "sanal");
    d.bosluk(1.5);
    Tablo t = standart_tablo(s, {52, 22, 22, 33, 30, 25},
                             {"Yöntem", "Hakederek", "Koşullu", "Denetimli serbestlik", "Açık", "Not"});
    // The two date columns treat missing years differently: for ds the parentheses stay with a
    // placeholder in them, for acik they disappear.
    for (const auto& m : ym)
        t.satirlar.push_back(satir({deger(m, "ad"), deger(m, "hakederek"), deger(m, "ks"),
                                    tarih_yil(m, "ds", "ds_yil", "YOK", false),
                                    tarih_yil(m, "acik", "acik_yil", "yok", true), yontem_notu(m, sanal)}));
    d.tablo(std::move(t));
    for (std::size_t i = 0; i < ym.size(); ++i) {
        d.birlikte_basla();
        // The heading is printed inside the first method's group, so it appears once and belongs
        // with the text it introduces.
        if (i == 0) d.paragraf(std::string(M::GEREKCELER), s.bolum);
        yontem_gerekcesi(d, s, ym[i]);
        d.birlikte_bitir();
    }
}

// The comparison and the findings are independent: without "denetim" the findings are still drawn.
void denetim_ve_bulgular(Duzen& d, const Stiller& s, const Json& k) {
    const Json& dn = liste(k, "denetim");
    if (!dn.empty()) {
        Tablo t = standart_tablo(s, {40, 40, 40, 64}, {"", "Müddetnamede", "Kovelti", std::string(M::DENETIM_SONUC_BASLIGI)});
        for (const auto& r : dn) {
            std::vector<std::string> h;
            // Rows are forced to the four columns. A row of three items gets "—" as its fourth
            // cell, items past the fourth are dropped, and an entry that is not an array becomes
            // four dashes.
            for (std::size_t i = 0; i < 4; ++i) h.push_back(r.is_array() && i < r.size() ? deger(r[i]) : "—");
            t.satirlar.push_back(satir(h));
        }
        d.birlikte_basla();
        d.paragraf(std::string(M::MUDDETNAME_DENETIMI), s.bolum);
        d.tablo(std::move(t));
        d.birlikte_bitir();
    }
    const Json& bl = liste(k, "bulgular");
    if (bl.empty()) return;
    d.bosluk(1.5);
    Tablo t = standart_tablo(s, {184}, {std::string(M::KONTROLLER)});
    for (const auto& b : bl) t.satirlar.push_back(satir({deger(b)}));
    d.tablo(std::move(t));
}

namespace {

// Differs from deger in that an empty string also prints a dash.
std::string bos_cizgi(const Json& m, const char* a) { return metin_ya(m, a, "—"); }

Tablo gerekce_ilam_tablosu(const Stiller& s, const Json& ilamlar) {
    // The row and date columns are a little wider than a narrow font would need, so
    // "İlam" and a whole date fit on one line in DejaVu Sans; the notes column gives the room.
    Tablo t = standart_tablo(s, {10, 20, 19, 35, 22, 11, 11, 56},
                             {"İlam", "Madde", "Suç tarihi", "Suç türü", "KS oranı", "DS", "Açık",
                              "Ek haklar ve açıklama"});
    // The standard body style and inner margins are replaced for this table alone, after
    // standart_tablo has set them; the header keeps its bold style. The eight widths still add up
    // to 184 mm.
    t.govde = s.kucuk;
    t.ic_sol = t.ic_sag = 2.5;
    t.ic_ust = t.ic_alt = 1.5;
    t.ikinci_satir_zemini = IKINCI_SATIR;
    for (const auto& g : ilamlar) {
        std::string suc = bos_cizgi(g, "suc_tarihi");
        // The age is shown only for the exact value "Çocuk", as a second line under the offence
        // date. Other values print nothing here.
        if (metin_ya(g, "yas", "") == "Çocuk") suc += "\nÇocuk";
        std::string notlar;
        // Notes share one cell, a line each: two notes a and b become "• a", a line break and "•
        // b". An empty list prints a dash.
        for (const auto& n : liste(g, "notlar")) notlar += (notlar.empty() ? "• " : "\n• ") + deger(n);
        t.satirlar.push_back(satir({bos_cizgi(g, "ilam"), bos_cizgi(g, "madde"), suc, bos_cizgi(g, "suc_turu"),
                                    bos_cizgi(g, "oran"), bos_cizgi(g, "ds"), bos_cizgi(g, "acik"),
                                    notlar.empty() ? "—" : notlar}));
    }
    return t;
}

Tablo gerekce_genel_tablosu(const Stiller& s, const Json& genel) {
    Tablo t = standart_tablo(s, {40, 144}, {"Hesap adımı", "Açıklama"});
    t.ic_ust = t.ic_alt = 1.5;
    for (const auto& g : genel) {
        TabloSatiri r = satir({bos_cizgi(g, "konu"), bos_cizgi(g, "aciklama")});
        r.hucreler[0].stil = s.kalin;
        r.hucreler[0].zemin = ILK_SUTUN_ZEMINI;
        r.hucreler[1].stil = s.kucuk;
        t.satirlar.push_back(std::move(r));
    }
    return t;
}

}  // namespace

// Prints the heading and the method line, then up to two tables and the rule text, each of these
// if present. The lists passed on are references into the local g, which lives until the function
// ends.
void gerekce_tablosu(Duzen& d, const Stiller& s, const Json& k) {
    const Json g = k.is_object() && k.contains("gerekce_tablosu") ? k["gerekce_tablosu"] : Json();
    if (!g.is_object()) return;
    d.birlikte_basla();
    d.paragraf(std::string(M::ROBOT_GEREKCESI), s.bolum);
    d.paragraf(doldur(M::YONTEM_SATIRI, {deger(g, "yontem")}), s.kucuk);
    d.bosluk(1);
    // The group closes before the tables, so it covers the heading, the method line and the gap,
    // not the rows.
    d.birlikte_bitir();
    if (!liste(g, "ilamlar").empty()) {
        d.tablo(gerekce_ilam_tablosu(s, liste(g, "ilamlar")));
        d.bosluk(1.5);
    }
    if (!liste(g, "genel").empty()) d.tablo(gerekce_genel_tablosu(s, liste(g, "genel")));
    const std::string kural = metin_ya(g, "kural", "");
    if (!kural.empty()) d.paragraf(kural, s.kucuk);
}

void ekler_ve_imza(Duzen& d, const Stiller& s, const Json& k) {
    for (const auto& ek : liste(k, "ekler")) {
        // An annex is a title followed by an array of lines. The checks run left to right, so
        // ek[1] is read only once the size is known. A title with an empty list, such as ["Ek 1",
        // []], prints nothing.
        if (!ek.is_array() || ek.size() < 2 || !ek[1].is_array() || ek[1].empty()) continue;
        d.birlikte_basla();
        d.paragraf(deger(ek[0]), s.bolum);
        for (const auto& st : ek[1]) d.paragraf("• " + deger(st), s.kucuk);
        d.birlikte_bitir();
    }
    // Reached whether or not there were annexes, so the signature table closes the sheet in both
    // cases.
    d.bosluk(8);
    d.birlikte_basla();
    d.tablo(imza_blogu({std::string(M::HESAPLAYAN), std::string(M::KONTROL_EDEN)}, std::string(M::IMZA), 92,
                       s.kalin, s.kucuk));
    d.birlikte_bitir();
}

}  // namespace kovelti::rapor_ic
