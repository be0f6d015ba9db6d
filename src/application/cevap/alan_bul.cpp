// The document's own field lines that answer a question, and the one-line
// answers for the main fields.
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "application/cevap/belge_cevaplari.hpp"
#include "application/cevap/cevap_metinler.hpp"
#include "application/cevap/cevap_yardim.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

using Alan = std::pair<std::string, std::string>;

// Entries are at most five characters, as they are compared with stems cut to that length: "goste"
// removes every longer form that begins so.
constexpr std::array<std::string_view, 18> SORU_KELIMELERI = {
    "bu", "mi", "mu", "ne", "kac", "var", "yaz", "bana", "nedi", "yazi", "belge", "goste", "hangi", "mudde",
    "nasil", "nedir", "neres", "soyle"};
struct KimlikDeseni {
    std::string_view parca;
    int sira;
};
// sira is the place in the identity block. The first pattern found in a field name decides, so a
// name holding "soyad" ranks 0 whatever else it contains.
constexpr std::array<KimlikDeseni, 7> KIMLIK_DESENLERI = {{{"soyad", 0}, {"kimlik", 1}, {"baba", 2}, {"ana ad", 3},
                                                           {"anne", 3}, {"dogum tarih", 4}, {"dogum yer", 5}}};
// Holds both five-letter stems and whole words, because alan_bul tests it against both sets;
// "anasin" can only match as a whole word.
constexpr std::array<std::string_view, 5> ANNE_SOZLERI = {"ana", "anne", "anasi", "annes", "anasin"};
constexpr std::array<std::string_view, 8> AD_SOZLERI = {"ad", "adi", "isim", "ismi", "adini", "soyad", "ismini", "soyadi"};

// Turkish letters to ASCII, lower case, white space collapsed.
std::string sade(std::string_view s) {
    const std::string a = kucuk_ascii(_norm(s));
    std::string r;
    for (char c : a) {
        const bool bosluk = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (bosluk) {
            if (!r.empty() && r.back() != ' ') r += ' ';
        } else r += c;
    }
    return kirp(r);
}

std::vector<std::string> kelimeler(std::string_view s) {
    const std::string a = sade(s);
    std::vector<std::string> r;
    std::string k;
    // Runs one step past the end with a space in place of a character, so the last word is stored
    // too. Single characters are dropped: "108/2" gives only "108".
    for (std::size_t i = 0; i <= a.size(); ++i) {
        const char c = i < a.size() ? a[i] : ' ';
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) k += c;
        else {
            if (k.size() >= 2) r.push_back(k);
            k.clear();
        }
    }
    return r;
}

std::set<std::string> kokler(std::string_view s) {
    std::set<std::string> r;
    // Five letters absorb most endings, so "tahliye" and "tahliyesi" both become "tahli" and count
    // once in the set.
    for (const auto& k : kelimeler(s)) r.insert(k.substr(0, 5));
    return r;
}

template <class Dizi>
bool biri_var(const std::set<std::string>& kume, const Dizi& sozler) {
    return std::any_of(sozler.begin(), sozler.end(), [&](std::string_view s) { return kume.count(std::string(s)); });
}

std::vector<Alan> kimlik_blogu(const Muddetname& md) {
    std::vector<std::pair<int, Alan>> r;
    for (const auto& a : md.alanlar) {
        const std::string ad = sade(a.first);
        for (const auto& d : KIMLIK_DESENLERI)
            if (ad.find(d.parca) != std::string::npos) {
                r.push_back({d.sira, a});
                break;
            }
    }
    // Must be stable: fields of equal rank, such as the two patterns for the mother, keep their
    // document order.
    std::stable_sort(r.begin(), r.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Alan> s;
    for (auto& [_, a] : r) s.push_back(a);
    return s;
}

// Returns one field or none. The condition sees the simplified name, so it must be written in
// lower-case ASCII.
std::vector<Alan> ilk_alan(const Muddetname& md, auto kosul) {
    for (const auto& a : md.alanlar)
        if (kosul(sade(a.first))) return {a};
    return {};
}

// Scores a field by the share of its name's stems that the question contains. For "tahliye
// tarihi", a field of that name scores 2/2 and "hakederek tahliye tarihi" 2/3, so the more exact
// name wins.
std::vector<Alan> puanla(const Muddetname& md, const std::set<std::string>& istenen) {
    struct Aday {
        std::size_t ortak, toplam;
        const Alan* alan;
    };
    std::vector<Aday> adaylar;
    for (const auto& a : md.alanlar) {
        const auto k = kokler(a.first);
        std::size_t ortak = 0;
        for (const auto& s : k) ortak += istenen.count(s);
        if (ortak) adaylar.push_back({ortak, k.size(), &a});
    }
    // Score descending (exact: shared ÷ stems), then name, then value, descending.
    std::sort(adaylar.begin(), adaylar.end(), [](const Aday& x, const Aday& y) {
        // Cross-multiplied to compare the fractions without rounding; in that example 2 * 3 is
        // greater than 2 * 2.
        if (x.ortak * y.toplam != y.ortak * x.toplam) return x.ortak * y.toplam > y.ortak * x.toplam;
        return *x.alan > *y.alan;
    });
    std::vector<Alan> r;
    for (const auto& a : adaylar) {
        // Only fields that tie with the best score are returned, three at most.
        if (r.size() == 3 || a.ortak * adaylar[0].toplam != adaylar[0].ortak * a.toplam) break;
        r.push_back(*a.alan);
    }
    return r;
}

}  // namespace

// Goes from the most specific request to the loosest: identity, mother, father, name, then scoring
// by stems. The order matters, since a question about a parent's name also contains a word for
// "name".
std::vector<Alan> alan_bul(const Muddetname& md, std::string_view soru) {
    std::set<std::string> istenen = kokler(soru);
    for (auto s : SORU_KELIMELERI) istenen.erase(std::string(s));
    // Nothing but filler was asked, so no field can be meant.
    if (istenen.empty()) return {};
    const auto kv = kelimeler(soru);
    const std::set<std::string> sozler(kv.begin(), kv.end());
    if (istenen.count("kimli") || istenen.count("kimdi") || sozler.count("kim"))
        if (auto b = kimlik_blogu(md); !b.empty()) return b;
    const bool baba = istenen.count("baba") || istenen.count("babas");
    // Unlike the other branches, this one returns even when no such field exists, so a question
    // about the mother never falls through to scoring.
    if ((biri_var(istenen, ANNE_SOZLERI) || biri_var(sozler, ANNE_SOZLERI)) && !baba)
        return ilk_alan(md, [](const std::string& ad) { return baslar(ad, "ana ") || baslar(ad, "anne"); });
    if (baba)
        if (auto a = ilk_alan(md, [](const std::string& ad) { return baslar(ad, "baba"); }); !a.empty()) return a;
    // Looks in the whole words, because short forms such as "adi" have to match exactly.
    if (biri_var(sozler, AD_SOZLERI) && !baba)
        if (auto a = ilk_alan(md, [](const std::string& ad) { return ad.find("soyad") != std::string::npos; });
            !a.empty())
            return a;
    return puanla(md, istenen);
}

std::string belge_alani_metni(const Muddetname& md, std::string_view alan, const Tarih& bugun) {
    if (alan == "ceza_toplam") {
        const std::string etiket = "Müddetnamedeki toplam ceza (CEZASI)";
        if (!md.ceza_toplam) return bicimle(AL_OKUNAMADI, {etiket});
        return etiket + ": " + std::to_string(md.ceza_toplam->yil) + " yıl " + std::to_string(md.ceza_toplam->ay) +
               " ay " + std::to_string(md.ceza_toplam->gun) + " gün";
    }
    std::string etiket;
    // Points at the optional itself, so a known field that was not read is told apart from an
    // unknown key. Both end in the unread message, with the label or with the key as given.
    const std::optional<Tarih>* t = nullptr;
    if (alan == "dogum") etiket = "Doğum tarihi", t = &md.dogum_tarihi;
    else if (alan == "giris") etiket = "Cezaevine giriş tarihi", t = &md.giris_tarihi;
    else if (alan == "hakederek_belge") etiket = "Müddetnamedeki hakederek tahliye", t = &md.hakederek_belge;
    else if (alan == "ks_belge") etiket = "Müddetnamedeki koşullu salıverme", t = &md.ks_belge;
    else return bicimle(AL_OKUNAMADI, {std::string(alan)});
    if (!*t) return bicimle(AL_OKUNAMADI, {etiket});
    std::string s = etiket + ": " + tr(*t);
    if (alan == "dogum") s += "  (bugün " + yas_metni(md.dogum_tarihi, bugun) + ")";
    // The age at entry needs both dates; without a birth date the entry date is given alone.
    if (alan == "giris" && md.dogum_tarihi) s += "  (girişte " + yas_metni(md.dogum_tarihi, md.giris_tarihi) + ")";
    return s;
}

}  // namespace kovelti
