// Answering an ilam query: pick the rows (heaviest, oldest, of a rate, law,
// year or article) and write one line per ilam.
#include "application/sorgu/ilam_sorgu_metni.hpp"

#include <algorithm>
#include <functional>

#include "application/sorgu/sorgu_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"
#include "ortak/oran.hpp"

namespace kovelti {

namespace {

using namespace sorgu_metin;
using Satirlar = std::vector<const IlamBilgisi*>;

bool icerir(std::string_view t, std::string_view p) { return t.find(p) != std::string_view::npos; }

// SATIR_BASI ends with the article name, so a row without one would leave a blank before the comma
// that opens SATIR_GOVDE.
std::string sag_kirp(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

// The first source that fits wins: a rate the document words as a reduction, its plain rate, the
// 106/9 note, then "?". The reduction form shows both texts, with "?" in place of a missing
// document rate.
std::string oran_kismi(const IlamBilgisi& r) {
    if (!r.oran_indirim.empty()) return bicimle(INDIRIM_YAZILI, {r.oran_belge.value_or("?"), r.oran_indirim});
    if (r.oran_belge) return *r.oran_belge;
    if (r.para_106_9) return std::string(BIHAKKIN_106_9);
    return "?";
}

// "2. ilam — TCK 142/1 Hırsızlık, 2 yıl 0 ay 0 gün, suç 01.02.2015, oran 1/2".
std::string satir(const IlamBilgisi& r) {
    return sag_kirp(bicimle(SATIR_BASI, {std::to_string(r.no), r.madde, r.madde_adi})) +
           bicimle(SATIR_GOVDE, {r.ceza.value_or("?"), r.suc_tarihi ? tr(r.suc_tarihi) : "?"}) + oran_kismi(r);
}

std::string girintili(const Satirlar& v) {
    std::string r;
    for (const auto* s : v) r += "\n  " + satir(*s);
    return r;
}

bool muebbet_mi(const IlamBilgisi& r) { return r.ceza && icerir(*r.ceza, MUEBBET); }

// The result holds pointers into v, in the order of v, so v must outlive it and must not grow or
// move meanwhile.
Satirlar sec(const std::vector<IlamBilgisi>& v, const std::function<bool(const IlamBilgisi&)>& uyar) {
    Satirlar r;
    for (const auto& s : v)
        if (uyar(s)) r.push_back(&s);
    return r;
}

// The rows whose key is the largest (or smallest) among the rows given.
template <class Anahtar>
Satirlar uctakiler(const Satirlar& v, Anahtar anahtar, bool en_buyuk) {
    auto kucuk = [&](const IlamBilgisi* a, const IlamBilgisi* b) { return anahtar(*a) < anahtar(*b); };
    // Needs at least one row, since the end iterator of an empty list must not be dereferenced.
    // The callers rule out the empty case before they get here.
    const auto* uc = en_buyuk ? *std::max_element(v.begin(), v.end(), kucuk) : *std::min_element(v.begin(), v.end(), kucuk);
    Satirlar r;
    // The second pass gathers ties. With 300, 730 and 730 days and en_buyuk set, both rows of 730
    // come back in their given order.
    for (const auto* s : v)
        if (anahtar(*s) == anahtar(*uc)) r.push_back(s);
    return r;
}

std::string ceza_metni(const std::vector<IlamBilgisi>& v, bool en_agir) {
    const Satirlar muebbetler = sec(v, muebbet_mi);
    // A life sentence outranks a sentence in days, so when there is one, the day counts are not
    // compared for the heaviest.
    if (en_agir && !muebbetler.empty()) {
        std::vector<std::string> satirlar;
        for (const auto* s : muebbetler) satirlar.push_back(satir(*s));
        return std::string(EN_AGIR_MUEBBET) + birlestir(satirlar, "; ");
    }
    // Life sentences stay out even if they carry a day count, so one is not listed as the
    // lightest. Rows without a count are dropped, which lets the key below dereference ceza_gun.
    const Satirlar gunlu = sec(v, [](const IlamBilgisi& r) { return r.ceza_gun && !muebbet_mi(r); });
    if (gunlu.empty()) return std::string(CEZA_OKUNAMADI);
    const Satirlar uc = uctakiler(gunlu, [](const IlamBilgisi& r) { return *r.ceza_gun; }, en_agir);
    std::string bas(en_agir ? EN_AGIR : EN_HAFIF);
    if (uc.size() > 1) bas += bicimle(ESIT, {std::to_string(uc.size())});
    return bas + ":" + girintili(uc);
}

std::string tarih_metni(const std::vector<IlamBilgisi>& v, bool en_eski) {
    const Satirlar tarihli = sec(v, [](const IlamBilgisi& r) { return r.suc_tarihi.has_value(); });
    if (tarihli.empty()) return std::string(TARIH_OKUNAMADI);
    // The last argument asks for the largest date, hence the negation: the oldest crime needs the
    // smallest. The filter above guarantees that each row has a date.
    const Satirlar uc = uctakiler(tarihli, [](const IlamBilgisi& r) { return *r.suc_tarihi; }, !en_eski);
    return std::string(en_eski ? EN_ESKI : EN_YENI) + ":" + girintili(uc);
}

// The rate a row shows: the document's, else the computed one.
std::string gosterilen_oran(const IlamBilgisi& r) {
    // A document rate made only of blanks counts as missing, and the computed rate takes its
    // place.
    if (r.oran_belge && !kirp(*r.oran_belge).empty()) return kirp(*r.oran_belge);
    return kirp(r.oran_robot.value_or(""));
}

// "2/3" → 2/3, "3/4+" → 3/4 + 1/100; 0 when unreadable.
Oran oran_degeri(const IlamBilgisi& r) {
    static const Desen d(R"(^(\d)/(\d)(\+)?)");
    const std::string o = gosterilen_oran(r);
    auto e = d.ara(o);
    // A zero denominator is turned away before the fraction is built.
    if (!e || e->grup(2) == "0") return Oran(0);
    Oran deger(e->grup(1)[0] - '0', e->grup(2)[0] - '0');
    // The added hundredth only serves the ranking: "3/4+" becomes 76/100, above "3/4" at 75/100
    // and below "4/5" at 80/100.
    return e->var(3) ? deger + Oran(1, 100) : deger;
}

std::string oran_metni_en_yuksek(const std::vector<IlamBilgisi>& v) {
    // No row is filtered out, so the list is non-empty because sorgu_metni has already answered an
    // empty v. Unreadable rates rank as 0 and show up only when no row has a higher one.
    Satirlar hepsi = sec(v, [](const IlamBilgisi&) { return true; });
    return std::string(EN_YUKSEK_ORAN) + girintili(uctakiler(hepsi, oran_degeri, true));
}

std::string bosluksuz(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '\t') r += c;
    return r;
}

struct Liste {
    std::string bas;
    Satirlar satirlar;
};

Liste oran_listesi(const std::vector<IlamBilgisi>& v, const std::string& deger) {
    const std::string aranan = bosluksuz(deger);
    return {bicimle(BAS_ORAN, {deger}), sec(v, [&](const IlamBilgisi& r) {
                // Rates are compared as text without blanks, not as values: "1 / 2" finds "1/2",
                // but "3/4" does not find "3/4+". The wording of a reduction can match as well.
                return bosluksuz(gosterilen_oran(r)) == aranan || bosluksuz(r.oran_indirim) == aranan;
            })};
}

Liste kanun_listesi(const std::vector<IlamBilgisi>& v, const std::string& kod) {
    // This value selects by execution regime as well as by law, so a row of law 765 belongs here
    // even without the infaz_647 mark.
    if (kod == "647")
        return {std::string(BAS_647), sec(v, [](const IlamBilgisi& r) { return r.infaz_647 || r.kanun == "765"; })};
    if (kod == "ozel")
        return {std::string(BAS_OZEL), sec(v, [](const IlamBilgisi& r) {
                    // A row whose law was not read is left out rather than counted as a special
                    // law.
                    return !r.kanun.empty() && r.kanun != "TCK" && r.kanun != "765";
                })};
    return {kod == "765" ? std::string(BAS_765) : bicimle(BAS_KANUN, {kod}),
            sec(v, [&](const IlamBilgisi& r) { return r.kanun == kod; })};
}

Liste yil_listesi(const std::vector<IlamBilgisi>& v, const IlamSorgusu& s) {
    const int yil = std::atoi(s.deger.c_str());
    const YilYonu yon = s.yon.value_or(YilYonu::yil);
    const std::string_view bas = yon == YilYonu::once ? BAS_YIL_ONCE : yon == YilYonu::sonra ? BAS_YIL_SONRA : BAS_YIL;
    return {bicimle(bas, {s.deger}), sec(v, [&](const IlamBilgisi& r) {
                if (!r.suc_tarihi) return false;
                const int y = static_cast<int>(r.suc_tarihi->year());
                // Both directions are strict: for 2015, once takes up to 2014 and sonra starts at
                // 2016.
                return yon == YilYonu::once ? y < yil : yon == YilYonu::sonra ? y > yil : y == yil;
            })};
}

// A value from the query as literal text inside a pattern.
std::string harfiyen(std::string_view s) { return "\\Q" + degistir(s, "\\E", "") + "\\E"; }

Liste madde_listesi(const std::vector<IlamBilgisi>& v, const IlamSorgusu& s) {
    // The guards keep the number whole: "142" matches "TCK 142/1" but not "1142" or "1421".
    // harfiyen quotes the value, so characters such as "." or "(" have no pattern meaning.
    std::string kalip = R"((?<![\p{L}\p{N}]))" + harfiyen(s.deger) + R"((?!\d))";
    // Blanks around the slash are allowed and the paragraph must end there: fikra "2" matches "142
    // / 2-h" but not "142/21".
    if (s.fikra) kalip += R"(\s*/\s*)" + harfiyen(*s.fikra) + R"((?![\p{L}\p{N}]))";
    const Desen d(kalip);
    Liste l{"", sec(v, [&](const IlamBilgisi& r) { return d.bulur(r.madde); })};
    std::string ad = s.ad.value_or("");
    // The first named row among the matches replaces the crime name from the query; that one
    // remains only when no match has a name.
    for (const auto* r : l.satirlar)
        if (!r->madde_adi.empty()) {
            ad = r->madde_adi;
            break;
        }
    l.bas = bicimle(BAS_MADDE, {s.deger});
    if (s.fikra) l.bas += "/" + *s.fikra;
    if (!ad.empty()) l.bas += " (" + ad + ")";
    // The dash joins the heading to the rest of LISTE_YOK or LISTE_VAR, as in "Madde 142/2
    // (Hırsızlık) — 3 ilam var:".
    l.bas += " —";
    return l;
}

std::string liste_metni(const Liste& l) {
    if (l.satirlar.empty()) return bicimle(LISTE_YOK, {l.bas});
    return bicimle(LISTE_VAR, {l.bas, std::to_string(l.satirlar.size())}) + girintili(l.satirlar);
}

}  // namespace

std::string sorgu_metni(const IlamSorgusu& s, const std::vector<IlamBilgisi>& v) {
    // This must come before the switch, because the max_oran branch hands all rows to uctakiler,
    // which needs at least one.
    if (v.empty()) return std::string(ILAM_YOK);
    switch (s.sorgu) {
        case SorguTuru::max_ceza: return ceza_metni(v, true);
        case SorguTuru::min_ceza: return ceza_metni(v, false);
        case SorguTuru::en_eski: return tarih_metni(v, true);
        case SorguTuru::en_yeni: return tarih_metni(v, false);
        case SorguTuru::max_oran: return oran_metni_en_yuksek(v);
        case SorguTuru::oran: return liste_metni(oran_listesi(v, s.deger));
        case SorguTuru::kanun: return liste_metni(kanun_listesi(v, s.deger));
        case SorguTuru::yil: return liste_metni(yil_listesi(v, s));
        case SorguTuru::muebbet: return liste_metni({std::string(BAS_MUEBBET), sec(v, muebbet_mi)});
        case SorguTuru::madde: return liste_metni(madde_listesi(v, s));
    }
    return std::string(ANLASILMADI);
}

std::string sorgu_metni(const Json& sorgu, const std::vector<IlamBilgisi>& v) {
    // An empty document is reported before the query is read, so even an unknown kind gets
    // ILAM_YOK here.
    if (v.empty()) return std::string(ILAM_YOK);
    auto s = ilam_sorgusu_oku(sorgu);
    return s ? sorgu_metni(*s, v) : std::string(ANLASILMADI);
}

}  // namespace kovelti
