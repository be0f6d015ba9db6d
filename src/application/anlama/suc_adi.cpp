// Crime names in normalised text: an exact pass at word starts, then a fuzzy
// pass of long single-word names over the unknown long words of the text.
#include "application/anlama/suc_adi.hpp"

#include <algorithm>

#include "application/anlama/duzeltici.hpp"
#include "application/anlama/normalize_kelime.hpp"
#include "application/anlama/sozluk.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Finds a listed crime name in normalised text and turns its value into a law and an article. The
// exact pass accepts a name at the start of a word whatever ending follows; the typo pass runs
// only when that finds nothing. Both walk the names longest first, so the longest match wins, not
// the earliest in the text. A value such as "6136:13" splits at its last colon, and one without a
// colon belongs to TCK.
SucAdi sonuc(const std::pair<std::string, std::string>& ad_deger) {
    const std::string& deger = ad_deger.second;
    const auto iki_nokta = deger.rfind(':');
    SucAdi s;
    s.ad = ad_deger.first;
    if (iki_nokta == std::string::npos) {
        s.kanun = "TCK";
        s.madde = deger;
    } else {
        s.kanun = deger.substr(0, iki_nokta);
        s.madde = deger.substr(iki_nokta + 1);
        if (s.kanun.empty()) s.kanun = "TCK";
    }
    return s;
}

bool kelime_basinda(std::string_view metin, std::string_view ad) {
    for (std::size_t p = metin.find(ad); p != std::string_view::npos; p = metin.find(ad, p + 1))
        if (!kelime_once(metin, p)) return true;
    return false;
}

// Some prefix of the word, one letter shorter to one longer than the name, is
// within the allowed distance.
bool yakin_onek(std::string_view kelime, std::string_view ad, int izin) {
    // For a name of eight letters the prefixes of seven, eight and nine are tried, so a suffix
    // after them costs nothing. A word too short for the first length skips the loop and fails.
    // The name must not be empty, which the length test in bulanik ensures.
    const std::size_t en_az = ad.size() - 1;
    const std::size_t en_cok = std::min(ad.size() + 1, kelime.size());
    for (std::size_t n = en_az; n <= en_cok; ++n)
        if (osa_uzaklik(kelime.substr(0, n), ad) <= izin) return true;
    return false;
}

bool aday_kelime(std::string_view w, std::string_view ad, const Sozluk& sozluk) {
    if (sozluk.bilinen.count(std::string(w)) || baslar(w, "yakala") || baslar(w, "yaklas")) return false;
    // The first letter has to agree, or the first two be swapped: "ihrsizlik" still qualifies for
    // "hirsizlik".
    return w[0] == ad[0] || (w.size() >= 2 && w[0] == ad[1] && w[1] == ad[0]);
}

std::optional<SucAdi> bulanik(std::string_view metin, const Sozluk& sozluk) {
    std::vector<std::string_view> kelimeler;
    for (auto w : harf_dizileri(metin))
        if (w.size() >= 5) kelimeler.push_back(w);
    if (kelimeler.empty()) return std::nullopt;
    for (const auto& cift : sozluk.suc_adlari) {
        const std::string& ad = cift.first;
        // A name with a space cannot equal one letter run, and short names would come within one
        // typo of too many words.
        if (ad.size() < 6 || ad.find(' ') != std::string::npos) continue;
        const int izin = ad.size() >= 9 ? 2 : 1;
        for (auto w : kelimeler)
            if (aday_kelime(w, ad, sozluk) && yakin_onek(w, ad, izin)) return sonuc(cift);
    }
    return std::nullopt;
}

}  // namespace

std::optional<SucAdi> suc_adi_bul(std::string_view normal_metin) { return suc_adi_bul(normal_metin, sozluk()); }

std::optional<SucAdi> suc_adi_bul(std::string_view normal_metin, const Sozluk& sozluk) {
    for (const auto& cift : sozluk.suc_adlari)
        if (kelime_basinda(normal_metin, cift.first)) return sonuc(cift);
    return bulanik(normal_metin, sozluk);
}

}  // namespace kovelti
