// The NOT section as sentences, and the search and answer over them.
#include "application/belge/not_denetimi.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Notification and appeal wording that says nothing about the calculation.
constexpr std::array<std::string_view, 6> TEBLIG = {"TEBLIG",       "ITIRAZDA BULUNABILECEG", "ELDEN TESLIM",
                                                    "SURET ALDIM", "ITIRAZ EDEBILECEG",      "ITIRAZDA BULUNULABILIR"};

// Words of a question that name nothing to look for (compared normalised, in lower case).
const std::set<std::string, std::less<>>& dolgu_kelimeleri() {
    static const std::set<std::string, std::less<>> s = {
        "ne",     "nedir",  "neler",      "var",       "mi",        "mu",         "hangi",    "kac",
        "nasil",  "icin",   "ile",        "ve",        "veya",      "bu",         "su",       "o",
        "yaziyor", "yazmis", "yazilmis",  "not",       "notta",     "notu",       "nottaki",  "bolum",
        "bolumunde", "kisminda", "muddetname", "muddetnamede", "hukumlu", "hukumlunun", "midir", "acaba",
        "lutfen", "soyle",  "bak",        "bakar",     "misin"};
    return s;
}

// A run of asterisks, the sign ֎, a "NOT 2:" label, or a sentence-ending point
// (after three letters, a closing parenthesis or a quote, before a capital or an asterisk).
const Desen& ayirici() {
    static const Desen d(
        R"d(\s*(?:\*+|\x{058E}|(?<!\p{L})NOT\s*\d*\s*:|(?:(?<=\p{L}{3})|(?<=[)"]))\.\s+(?=[\p{Lu}*]))\s*)d");
    return d;
}

bool teblig_mi(std::string_view norm) {
    return std::any_of(TEBLIG.begin(), TEBLIG.end(),
                       [&](std::string_view t) { return norm.find(t) != std::string_view::npos; });
}

// Spaces, points, asterisks and hyphens off both ends.
std::string uclari_temizle(std::string_view s) {
    auto temizlenir = [](char32_t c) {
        return c == '.' || c == '*' || c == '-' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
               c == '\v' || c == 0xA0 || c == 0x2007 || c == 0x202F || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
    };
    std::u32string k = kod_noktalari(s);
    std::size_t a = 0, b = k.size();
    while (a < b && temizlenir(k[a])) ++a;
    while (b > a && temizlenir(k[b - 1])) --b;
    return utf8_yaz(std::u32string_view(k).substr(a, b - a));
}

// The stems of a question: words of three or more capitals, digits or slashes
// that are not filler, cut to five characters; each once, in question order.
std::vector<std::string> kokler(std::string_view soru) {
    static const Desen kelime(R"([\p{Lu}\d/]{3,})");
    const std::string n = _norm(soru);
    std::vector<std::string> v;
    for (const auto& e : kelime.hepsi(n)) {
        const std::string k = e.metin();
        if (dolgu_kelimeleri().count(kucuk_genel(k))) continue;
        std::string kok = ilk_karakterler(k, 5);
        if (std::find(v.begin(), v.end(), kok) == v.end()) v.push_back(std::move(kok));
    }
    return v;
}

// A question that asks for the whole section: "not" and later "ne", "göster", "oku"…,
// or only a word beginning "not".
bool tumu_isteniyor(std::string_view soru) {
    static const Desen goster(R"(\bnot\w*\b.*\b(?:ne|neler|goster|göster|oku|tamami|tamamı)\b)");
    static const Desen yalniz(R"(\s*not\w*\s*)");
    const std::string k = kucuk_tr(utf8_onar(soru));
    return goster.bulur(k) || yalniz.tam(k).has_value();
}

}  // namespace

std::vector<std::string> cumleler(const Muddetname& md) {
    std::string metin;
    for (const auto& satir : md.belge_notlari) {
        if (!metin.empty()) metin += ' ';
        metin += satir;
    }
    metin = utf8_onar(metin);
    std::vector<std::string> parcalar;
    std::size_t bas = 0;
    for (const auto& e : ayirici().hepsi(metin)) {
        parcalar.emplace_back(metin.substr(bas, e.bas() - bas));
        bas = e.son();
    }
    parcalar.emplace_back(metin.substr(bas));

    std::vector<std::string> sonuc;
    for (const auto& p : parcalar) {
        std::string c = uclari_temizle(p);
        if (karakter_say(c) <= 15) continue;
        if (teblig_mi(_norm(c))) continue;
        sonuc.push_back(std::move(c));
    }
    return sonuc;
}

std::vector<std::string> not_ara(const Muddetname& md, std::string_view soru, int en_cok, int en_az_puan) {
    const std::vector<std::string> kok = kokler(soru);
    if (kok.empty()) return {};
    const std::vector<std::string> cs = cumleler(md);
    if (cs.empty()) return {};

    struct Aday {
        int puan;
        std::size_t sira;
    };
    std::vector<Aday> adaylar;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const std::string n = _norm(cs[i]);
        int puan = 0;
        for (const auto& k : kok)
            if (n.find(k) != std::string::npos) ++puan;
        if (puan > 0) adaylar.push_back({puan, i});
    }
    if (adaylar.empty()) return {};
    std::stable_sort(adaylar.begin(), adaylar.end(), [](const Aday& a, const Aday& b) { return a.puan > b.puan; });
    const int en_iyi = adaylar.front().puan;
    if (en_iyi < en_az_puan) return {};
    const int esik = std::max(en_iyi - 1, 1);
    std::vector<std::string> sonuc;
    for (const auto& a : adaylar) {
        if (static_cast<int>(sonuc.size()) >= en_cok) break;
        if (a.puan < esik) break;
        sonuc.push_back(cs[a.sira]);
    }
    return sonuc;
}

std::string not_metni(const Muddetname& md, const Sonuc* sonuc, const std::optional<std::string>& yontem,
                      std::string_view soru) {
    const std::vector<std::string> cs = cumleler(md);
    if (cs.empty()) return "Bu müddetnamede NOT bölümü yok (veya yalnız tebliğ/itiraz kalıbı var).";

    std::vector<std::string> satirlar;
    std::vector<std::string> bulunan;
    if (!tumu_isteniyor(soru)) bulunan = not_ara(md, soru);
    if (!bulunan.empty()) {
        satirlar.push_back("NOT bölümünde sorunuzla ilgili kısım:");
        for (const auto& c : bulunan) satirlar.push_back("  • " + c);
    } else {
        satirlar.push_back("NOT bölümü (" + std::to_string(cs.size()) + " cümle):");
        for (const auto& c : cs) satirlar.push_back("  • " + c);
    }
    if (sonuc) {
        const std::vector<Bulgu> bulgular = not_bulgulari(md, *sonuc, yontem);
        if (!bulgular.empty()) {
            satirlar.emplace_back();
            satirlar.push_back("NOT ile hesap karşılaştırması:");
            for (const auto& b : bulgular) {
                const std::string_view isaret = b.seviye == TAMAM ? "✓" : b.seviye == FARK ? "≠" : "!";
                satirlar.push_back("  " + std::string(isaret) + " " + b.mesaj);
            }
        }
    }
    std::string s;
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        if (i) s += '\n';
        s += satirlar[i];
    }
    return s;
}

}  // namespace kovelti
