// How the program applies one law, as an answer: the fixed text for the
// execution law, otherwise one row of the law table read aloud.
#include "application/sorgu/kanun_bul.hpp"

#include <algorithm>

#include "application/sorgu/sorgu_metinler.hpp"
#include "application/tablo/kanun_tablosu.hpp"
#include "domain/hesap/hesap_metin.hpp"

namespace kovelti {

namespace {

using namespace sorgu_metin;

// Limits the group lines only; the heading above them still shows the full count.
constexpr std::size_t EN_COK_GRUP = 20;
constexpr std::size_t EN_COK_MADDE = 12;

// The first `n` pieces joined, with " …" when some were left out.
std::string ilkleri(const std::vector<std::string>& v, std::size_t n, std::string_view ayrac) {
    // min keeps the end iterator within the list when it is shorter than n. With n = 12, a list of
    // 12 is printed whole and one of 14 gets the ellipsis after the twelfth.
    std::vector<std::string> ilk(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.size())));
    std::string r = birlestir(ilk, ayrac);
    if (v.size() > n) r += DEVAMI;
    return r;
}

std::string infaz_metni() {
    std::vector<std::string> satirlar(std::begin(INFAZ_5275), std::end(INFAZ_5275));
    return birlestir(satirlar, "\n");
}

void kural_satirlari(const KanunSatiri& s, std::vector<std::string>& r) {
    // A law with one fixed crime type has a single set of figures, so three lines say it all and
    // the group list is skipped.
    if (s.kural == "sabit_tur") {
        r.push_back(bicimle(SABIT_TUR, {s.tur_ad}));
        r.push_back(bicimle(SABIT_ORAN, {s.oran_yetiskin, s.oran_cocuk}));
        r.push_back(bicimle(SABIT_DS_ACIK, {s.ds, s.acik}));
        return;
    }
    r.push_back(bicimle(KURAL_GRUPLAR, {s.kural_ad, std::to_string(s.gruplar.size())}));
    for (std::size_t i = 0; i < s.gruplar.size() && i < EN_COK_GRUP; ++i) {
        const auto& g = s.gruplar[i];
        // The six values must follow the slot order of GRUP_SATIRI; the shortened article list
        // goes into the brackets at the end.
        r.push_back(bicimle(GRUP_SATIRI, {g.ozet.tur_ad, g.ozet.oran_yetiskin, g.ozet.oran_cocuk, g.ozet.ds,
                                          g.ozet.acik, ilkleri(g.maddeler, EN_COK_MADDE, ", ")}));
    }
}

// Optional parts, each left out when its field is empty. An empty string pushed to r becomes a
// blank line once satir_metni joins the pieces with line breaks.
void ek_satirlar(const KanunSatiri& s, std::vector<std::string>& r) {
    if (!s.ozel.empty()) r.push_back(bicimle(OZEL_DURUM, {birlestir(s.ozel, ", ")}));
    if (!s.aciklama.empty()) {
        r.emplace_back();
        r.push_back(bicimle(ACIKLAMA, {s.aciklama}));
    }
    if (!s.uyari.empty()) r.push_back(bicimle(UYARI, {s.uyari}));
    // For madde_esleme the separate list of article names is dropped; the group lines already
    // carry articles.
    if (!s.maddeler.empty() && s.kural != "madde_esleme") {
        std::vector<std::string> adlar;
        for (const auto& m : s.maddeler) adlar.push_back(m.m + " " + m.ad);
        r.emplace_back();
        r.push_back(bicimle(MADDE_ADLARI, {ilkleri(adlar, EN_COK_MADDE, "; ")}));
    }
    if (!s.takma.empty()) r.push_back(bicimle(TAKMA_ADLAR, {birlestir(s.takma, ", ")}));
}

// "6136 13": the code and the first article the law lists ("1" when none).
std::string ornek_madde(const KanunSatiri& s) {
    return s.kod + " " + (s.maddeler.empty() ? std::string("1") : s.maddeler.front().m);
}

std::string satir_metni(const KanunSatiri& s) {
    // Heading, use, rule lines, extras and the two closing notes come in this fixed order, with ""
    // as the blank line between blocks.
    std::vector<std::string> r = {bicimle(KANUN_BASLIK, {s.ad}), "", bicimle(KANUN_UYGULAMA, {s.uygulama}), ""};
    kural_satirlari(s, r);
    ek_satirlar(s, r);
    const bool tck = s.kod == "TCK";
    r.emplace_back();
    // TCK uses a fixed example; another law builds one from its own code, such as "6136 13".
    r.push_back(bicimle(GECICI_NOT, {tck ? std::string(TCK_DS_ORNEGI) : ornek_madde(s)}));
    r.emplace_back();
    r.push_back(bicimle(ORAN_ORNEGI, {tck ? std::string(TCK_ORAN_ORNEGI) : ornek_madde(s) + std::string(ORAN_ORNEGI_EKI)}));
    return birlestir(r, "\n");
}

}  // namespace

std::string kanun_metni(const KuralSeti& k, std::string_view kod) {
    // Answered before the table is built, so this text does not depend on the rule set.
    if (kod == "5275") return infaz_metni();
    const KanunTablosu t = kanun_tablosu(k);
    for (const auto& s : t.satirlar)
        if (s.kod == kod) return satir_metni(s);
    // For a code without a row, the figures of the "diger" type show what would apply instead.
    const TurOzeti diger = tur_ozeti(k, "diger");
    return bicimle(KANUN_TANIMSIZ, {kod, diger.oran_yetiskin, diger.ds, diger.acik});
}

}  // namespace kovelti
