// Normalised text, number and sentence candidates, and the derived values of
// the müddetname records.
#include "domain/muddetname/muddetname.hpp"

#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

#include <algorithm>
#include <cctype>

namespace kovelti {

namespace {

// Upper bound on the sentence combinations kept, so a garbled line cannot
// make a row carry millions of readings.
constexpr std::size_t EN_COK_CEZA_ADAYI = 4096;
// Limits the readings tried for one number. Each "S" has three options, so six of them would give
// 729 combinations, of which the first 256 are tried.
constexpr int EN_COK_SAYI_KOMBINASYONU = 256;

// Knows single code points only, so the text must be composed beforehand. Dotted and dotless i
// fall together on purpose of comparison: both cases lose the distinction.
char32_t turkce_harf_ascii(char32_t c) {
    switch (c) {
        case U'ç': return U'c';
        case U'ğ': return U'g';
        case U'ı': return U'i';
        case U'ö': return U'o';
        case U'ş': return U's';
        case U'ü': return U'u';
        case U'Ç': return U'C';
        case U'Ğ': return U'G';
        case U'İ': return U'I';
        case U'Ö': return U'O';
        case U'Ş': return U'S';
        case U'Ü': return U'U';
        case U'â': return U'a';
        case U'î': return U'i';
        case U'û': return U'u';
        default: return c;
    }
}

// Digits a confusable character may stand for, in table order.
std::string_view karakter_rakamlari(char c) {
    // Lists upper-case forms only; a lower-case "l" has no reading here, so text should pass
    // through _norm first.
    switch (c) {
        case 'I': case 'L': case '|': case '!': case ']': return "1";
        case 'O': case 'D': case 'Q': return "0";
        case 'S': return "58";
        case 'B': return "8";
        case 'Z': return "2";
        default: return "";
    }
}

bool birim_mi(std::string_view t) { return t == "YIL" || t == "AY" || t == "GUN"; }

}  // namespace

std::string _norm(std::string_view metin) {
    bool ascii = std::all_of(metin.begin(), metin.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        std::string s(metin);
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
    // NFC joins a letter and its combining mark, such as g and a breve, into the one code point
    // that the folding table knows.
    std::u32string k = kod_noktalari(nfc(metin));
    for (char32_t& c : k) c = turkce_harf_ascii(c);
    return buyuk_genel(utf8_yaz(k));
}

// Runs through the combinations like an odometer, one wheel per character. "1S" gives 15, 18 and,
// with the S dropped as a stray mark, 1. The set removes duplicates and returns the readings in
// ascending order.
std::set<long long> _sayi_adaylari(std::string_view belirtec) {
    std::set<long long> sonuc;
    if (belirtec.empty()) return sonuc;
    std::vector<std::vector<std::string>> secenekler;
    for (char c : belirtec) {
        if (c >= '0' && c <= '9') {
            secenekler.push_back({std::string(1, c)});
            continue;
        }
        std::string_view r = karakter_rakamlari(c);
        // One character without a reading makes the whole token unreadable: "1X" gives no
        // candidates, not 1.
        if (r.empty()) return sonuc;
        std::vector<std::string> s;
        for (char d : r) s.emplace_back(1, d);
        s.emplace_back();   // a stray mark: no digit at all
        secenekler.push_back(std::move(s));
    }
    std::vector<std::size_t> sec(secenekler.size(), 0);
    for (int adim = 0; adim < EN_COK_SAYI_KOMBINASYONU; ++adim) {
        std::string rakamlar;
        for (std::size_t i = 0; i < sec.size(); ++i) rakamlar += secenekler[i][sec[i]];
        std::size_t ilk = rakamlar.find_first_not_of('0');
        std::string_view anlamli = ilk == std::string::npos ? std::string_view("0") : std::string_view(rakamlar).substr(ilk);
        // Leading zeros are stripped before the length is checked. Eighteen digits fit a long
        // long, so std::stoll cannot overflow; a combination in which every mark was dropped is
        // skipped.
        if (!rakamlar.empty() && anlamli.size() <= 18) sonuc.insert(std::stoll(std::string(anlamli)));
        // next combination, the last character varying fastest
        std::size_t i = sec.size();
        // A wheel that runs out returns to its first option and carries to the left. When the
        // leftmost one runs out, all combinations have been seen.
        while (i > 0) {
            --i;
            if (++sec[i] < secenekler[i].size()) break;
            sec[i] = 0;
            if (i == 0) return sonuc;
        }
        if (sec.empty()) break;
    }
    return sonuc;
}

std::pair<std::vector<CezaSuresi>, bool> ceza_adaylari(std::string_view metin) {
    static const Desen BIRIM("YIL|AY|GUN");
    // Spaces around the units split text written together: "2YIL6AY" becomes the tokens 2, YIL, 6,
    // AY.
    std::string n = BIRIM.degistir(_norm(metin), [](const Eslesme& e) { return " " + e.metin() + " "; });
    std::vector<std::string> belirtecler;
    {
        std::string cur;
        for (char c : n) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
                if (!cur.empty()) belirtecler.push_back(std::move(cur)), cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.empty()) belirtecler.push_back(std::move(cur));
    }
    std::map<std::string, std::vector<long long>> birimler;
    bool duzeltildi = false;
    for (std::size_t i = 1; i < belirtecler.size(); ++i) {
        const std::string& t = belirtecler[i];
        // A unit directly after another unit has no number of its own and is ignored.
        if (!birim_mi(t) || birim_mi(belirtecler[i - 1])) continue;
        const std::string& onceki = belirtecler[i - 1];
        if (!std::all_of(onceki.begin(), onceki.end(), [](char c) { return c >= '0' && c <= '9'; })) duzeltildi = true;
        auto ad = _sayi_adaylari(onceki);
        // The last mention of a unit decides. If its number is unreadable, an earlier reading of
        // the same unit is dropped as well.
        if (ad.empty()) birimler.erase(t);
        else birimler[t] = std::vector<long long>(ad.begin(), ad.end());
    }
    if (birimler.empty()) return {{}, false};
    auto liste = [&](const char* b) {
        auto it = birimler.find(b);
        // A unit that is not mentioned counts as a single 0, so the loops below still run: "6 AY"
        // gives 0 years, 6 months, 0 days.
        return it == birimler.end() ? std::vector<long long>{0} : it->second;
    };
    auto yillar = liste("YIL"), aylar = liste("AY"), gunler = liste("GUN");
    auto sigar = [](long long v) { return v >= 0 && v <= 100000; };
    std::vector<CezaSuresi> makul, hepsi;
    for (long long y : yillar)
        for (long long a : aylar)
            for (long long g : gunler) {
                // This bound also keeps the casts to int within range.
                if (!sigar(y) || !sigar(a) || !sigar(g)) continue;   // beyond any real sentence
                CezaSuresi c{int(y), int(a), int(g)};
                // Readings in normal form are preferred. "1S AY" can be 1, 15 or 18 months, and
                // only 1 is returned; plain "18 AY" has no such reading, so 18 is returned from
                // the second list.
                if (a < 12 && g < 30) {
                    if (makul.size() < EN_COK_CEZA_ADAYI) makul.push_back(c);
                } else if (hepsi.size() < EN_COK_CEZA_ADAYI) {
                    hepsi.push_back(c);
                }
            }
    if (!makul.empty()) return {makul, duzeltildi};
    return {hepsi, duzeltildi};
}

// Counts 30 days to a month and 12 months to a year. Days must be carried first, since they can
// fill a year: 1y 11a 45g becomes 1y 12a 15g, then 2y 0a 15g.
CezaSuresi ceza_normal(const CezaSuresi& c) {
    CezaSuresi r = c;
    r.ay += r.gun / 30;
    r.gun %= 30;
    r.yil += r.ay / 12;
    r.ay %= 12;
    return r;
}

// Compares normalised values, so 18 months equal 1 year 6 months. An absent sentence equals
// nothing, not even another absent one.
bool ceza_esit(const std::optional<CezaSuresi>& a, const std::optional<CezaSuresi>& b) {
    return a && b && ceza_normal(*a) == ceza_normal(*b);
}

std::string ceza_yaz_kisa(const CezaSuresi& c) {
    return std::to_string(c.yil) + "y " + std::to_string(c.ay) + "a " + std::to_string(c.gun) + "g";
}

std::string OkunanDosya::ceza_kisa() const {
    if (muebbet) {
        std::string s = *muebbet == "agir" ? "AĞ.MÜEBBET" : "MÜEBBET";
        // A fixed term is added only when it is not zero, as in "MÜEBBET+5y0a0g".
        if (secilen && (secilen->yil || secilen->ay || secilen->gun))
            s += "+" + std::to_string(secilen->yil) + "y" + std::to_string(secilen->ay) + "a" + std::to_string(secilen->gun) + "g";
        return s;
    }
    return secilen ? ceza_yaz_kisa(*secilen) : "?";
}

std::string OkunanDosya::madde_metni() const {
    if (!madde) return "?";
    std::string on;
    // An empty law code is written as TCK. Other codes give forms such as "3713 s.K. 7/2".
    if (kanun.empty() || kanun == "TCK") on = "TCK";
    else if (kanun == "765") on = "765 TCK";
    else on = kanun + " s.K.";
    std::string s = on + " " + *madde;
    if (fikra) s += "/" + *fikra;
    if (bent) s += "-" + *bent;
    return s;
}

// The first field with the label wins. The pointer refers into `alanlar` and is valid only while
// that list is unchanged.
const std::string* Muddetname::alan(std::string_view etiket) const {
    for (const auto& [e, d] : alanlar)
        if (e == etiket) return &d;
    return nullptr;
}

bool Muddetname::denetim_gecmisi() const {
    return std::any_of(mahsuplar.begin(), mahsuplar.end(),
                       [](const MahsupSatiri& m) { return _norm(m.tur).find("DENETIM") != std::string::npos; });
}

namespace {
long long satir_toplami(const std::vector<MahsupSatiri>& m, bool yalniz_tek) {
    long long t = 0;
    for (const auto& s : m)
        if (!yalniz_tek || s.tek_tarih) t += s.gun;
    return t;
}
}  // namespace

int Muddetname::toplam_tek_tarih_eksik() const {
    if (!mahsup_toplam) return 0;
    long long tek = satir_toplami(mahsuplar, true);
    long long hepsi = satir_toplami(mahsuplar, false);
    // Detects a written total that left out exactly the single-date rows. Rows of 10, 5 and a
    // single-date 1 add up to 16; with a written total of 15 the difference is 1, so 1 is
    // returned. Any other difference gives 0.
    return (tek > 0 && hepsi - *mahsup_toplam == tek) ? int(tek) : 0;
}

int Muddetname::mahsup_gun() const {
    long long hepsi = satir_toplami(mahsuplar, false);
    if (!mahsup_toplam) return int(hepsi);
    // The row sum replaces the written total only in that case, giving 16 in the example.
    // Otherwise the written total stands, even if the rows add up differently.
    return toplam_tek_tarih_eksik() ? int(hepsi) : *mahsup_toplam;
}

}  // namespace kovelti
