// Topical answers on the institution: high security, the open-institution
// counting, the evaluating board and the special execution methods.
#include <string>

#include "application/cevap/cevap_metinler.hpp"
#include "application/cevap/konu_metinleri.hpp"
#include "domain/hesap/hesap_metin.hpp"

namespace kovelti {

namespace {

// A counting absent from the map is 0 days; find is used because operator[] would insert and
// cannot be called on a const map.
int gun(const std::map<std::string, int>& g, const std::string& k) {
    auto it = g.find(k);
    return it == g.end() ? 0 : it->second;
}

// Adds the date only when one was computed for this counting; otherwise the option keeps its day
// count alone.
std::string tarihli(std::string s, const std::map<std::string, Tarih>& tarihler, const std::string& k) {
    if (auto it = tarihler.find(k); it != tarihler.end()) s += " → açık " + tr(it->second);
    return s;
}

// The numbers follow the order in which acik_sayim_metni offers the options. An unknown choice is
// shown as written.
std::string secim_adi(const std::string& s) {
    if (s == "kapali") return "1) sadece kapalı";
    if (s == "tum") return "2) bütün mahsup";
    if (s == "kurum") return "3) kapalı + açık + tutukluluk";
    return s;
}

std::string_view usul_isareti(const std::string& durum) {
    if (durum == "uygun") return "✓";
    if (durum == "uygun_degil") return "✗";
    return "?";
}

}  // namespace

// The start date is followed by a note saying whether it was assumed or taken from the entry, so
// an assumed date is not read as a known one.
std::string yuksek_guvenlik_metni(const YuksekGuvenlik* yg) {
    if (!yg) return std::string(YG_EKSIK);
    std::string s = bicimle(YG_BASLIK, {yg->dayanak}) + "\n  Başlangıç: " + tr(yg->baslangic) +
                    std::string(yg->baslangic_varsayildi ? YG_VARSAYILDI : YG_GIRIS);
    for (const auto& l : yg->satirlar) s += "\n  • " + l;
    return s;
}

std::string acik_sayim_metni(const std::map<std::string, int>& gunler, const std::optional<std::string>& secim,
                             const std::map<std::string, Tarih>& tarihler) {
    std::string s(AS_SORU);
    s += "\n" + tarihli(bicimle(AS_KAPALI, {sayi(gun(gunler, "kapali"))}), tarihler, "kapali");
    s += "\n" + tarihli(bicimle(AS_TUM, {sayi(gun(gunler, "tum"))}), tarihler, "tum");
    // The third counting is offered only if there are open-institution days. The same flag governs
    // the closing hint, so the text never suggests a choice that it did not list.
    const bool ucuncu = gun(gunler, "acik") > 0;
    if (ucuncu) {
        s += "\n" + tarihli(bicimle(AS_KURUM, {sayi(gun(gunler, "kurum"))}), tarihler, "kurum");
        s += "\n" + std::string(AS_KURUM_NOT);
    }
    if (secim) s += "\n" + bicimle(AS_SECILI, {secim_adi(*secim)}) + (ucuncu ? " veya 'açık sayımı kurum'" : "") + " yazın.";
    return s;
}

std::string kurul_metni(const Sonuc* sonuc) {
    // A calculation that named no board gets the same answer as no calculation at all.
    if (!sonuc || sonuc->kurul.empty()) return std::string(KU_YOK);
    return "Değerlendiren kurul: " + sonuc->kurul + "\nSebebi: " + sonuc->kurul_gerekce + "\n" + std::string(KU_DAYANAK);
}

std::string ozel_infaz_metni(const OzelInfazDegerlendirme* d) {
    if (!d) return std::string(OI_EKSIK);
    std::string s(OI_BASLIK);
    s += "\n  ";
    s += d->belge;
    for (const auto& u : d->usuller) {
        s += "\n  ";
        // The mark is a string_view, which += accepts directly; hence the line is built in steps.
        // A state other than "uygun" or "uygun_degil" shows as "?".
        s += usul_isareti(u.durum);
        s += " " + u.ad + " (" + u.fikra + "): " + u.gerekce;
    }
    s += "\n\n";
    s += d->ozet;
    return s;
}

}  // namespace kovelti
