// Finding the law a question asks about: a law number, an alias of the rule
// file, "tck"/"5237", or a built-in law name; refused for article questions.
#include "application/sorgu/kanun_bul.hpp"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "application/anlama/normalize.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Built-in law names (folded phrase → code), tried longest first.
constexpr std::pair<std::string_view, std::string_view> DIGER_ADLAR[] = {
    {"infaz kanunu", "5275"}, {"ceza infaz kanunu", "5275"}, {"cgtihk", "5275"},
    {"turk ceza kanunu", "TCK"}, {"ceza kanunu", "TCK"}, {"eski tck", "765"}, {"mulga tck", "765"},
    {"terorle mucadele", "3713"}, {"atesli silah", "6136"}, {"silah kanunu", "6136"}, {"bicak", "6136"},
    {"orman kanunu", "6831"}, {"kacakcilik", "5607"}, {"uyusturucu kanunu", "2313"}, {"cek kanunu", "5941"},
    {"karsiliksiz cek", "5941"}, {"icra iflas", "2004"}, {"icra ve iflas", "2004"}, {"ceza muhakemesi", "5271"},
    {"amme alacak", "6183"}, {"vergi usul", "213"}, {"askeri ceza", "1632"}, {"kadina karsi siddet", "6284"},
    {"ailenin korunmasi", "6284"}, {"hayvanlari koruma", "5199"}, {"sporda siddet", "6222"},
    {"kultur ve tabiat", "2863"}, {"toplanti ve gosteri", "2911"}, {"fikir ve sanat", "5846"},
    {"sinai mulkiyet", "6769"}, {"bankacilik kanunu", "5411"}, {"sermaye piyasasi", "6362"},
    {"kara avciligi", "4915"}, {"su urunleri", "1380"}, {"cevre kanunu", "2872"}, {"milli parklar", "2873"},
    {"dernekler kanunu", "5253"}, {"kooperatifler", "1163"}, {"elektronik imza", "5070"}, {"tababet", "1219"},
    {"organ ve doku", "2238"}, {"petrol piyasasi", "5015"}, {"mal bildirimi", "3628"}, {"teror finansman", "6415"},
    {"terorizmin finansman", "6415"}, {"cikar amacli", "4422"}, {"mit kanunu", "2937"}, {"tutun", "4733"},
    {"suc gelirleri", "5549"}, {"aklama", "5549"}, {"bahis", "7258"}, {"rulet", "1072"}, {"secim", "298"},
    {"ataturk aleyhine", "5816"}, {"askeri yasak", "2565"}, {"elektronik haberlesme", "5809"},
};

// Words that make a sentence a question about the law.
constexpr std::string_view SORU_IPUCU[] = {
    "bilgi", "hakkinda", "nedir",   "ne demek", "nasil",   "anlat",    "yorum", "uygula", "kural", "oran",
    "kosullu", "denetimli", "tazyik", "nerede", "ne olur", "ozellik", "kapsam", "sayili", "kanun",
};

constexpr std::string_view INFAZ_KODU = "5275";

// A law number with what may follow it: "6136 sayili kanun", "6136 s. k.", "2004 nolu".
const Desen& numara_deseni() {
    // Group 1 is the number and the full match takes in the words after it, so for "6136 sayili
    // kanun 13. madde" the rest starts at " 13. madde". The guards refuse a piece of a longer
    // number: "12345" gives no match.
    static const Desen d(
        R"((?<![\p{L}\p{N}])(\d{3,4})(?!\d)(\s*(?:sayili|s\.?\s?k(?:\.|(?!\p{L}))|nolu|numarali))?)"
        R"((\s*(?:kanun\p{L}*|k\.))?)");
    return d;
}
// Tells a number written as a law from a bare one. "nolu" and "numarali" are missing here, so they
// do not suffice for an unknown number.
const Desen& sk_deseni() {
    static const Desen d(R"(sayili|s\.?\s?k(?:\.|(?!\p{L}))|kanun)");
    return d;
}
// Four digits starting with 19 or 20 may be a year.
const Desen& yil_deseni() {
    static const Desen d(R"(^(?:19|20)\d\d$)");
    return d;
}
// "eski tck" and "mulga tck" name the repealed code: left to the law names.
const Desen& tck_deseni() {
    static const Desen d(R"((?<![\p{L}\p{N}])(?<!eski )(?<!mulga )(?:tck|5237)(?![\p{L}\p{N}]))");
    return d;
}
// An article right after the law: "13. madde", "md. 13", "13/1".
const Desen& madde_deseni() {
    // At most three digits count as an article, and the closing boundary stops a match inside a
    // longer number, so a year such as "2015" after the law does not look like one.
    static const Desen d(R"(^\D{0,20}?(?:md\.?|madde\p{L}*)?\s*\d{1,3}(?:/\d{1,2}|\.?madde|\b))");
    return d;
}
// Matches of takma_addan and tck_den end right after the name, so "sayili" can still follow, as in
// "5237 sayili".
const Desen& sayili_basi_deseni() {
    static const Desen d(R"(^\s*(?:sayili|s\.?\s?k(?:\.|(?!\p{L}))))");
    return d;
}
// "ks" and "ds" are short enough to occur inside other words and must stand alone. "acik" is only
// tied to a word start, so it may carry suffixes.
const Desen& kelime_ipucu_deseni() {
    static const Desen d(R"((?<![\p{L}\p{N}])(?:ks|ds)(?![\p{L}\p{N}])|(?<![\p{L}\p{N}])acik)");
    return d;
}

// The law found and the byte just after the text that named it.
struct Bulunan {
    std::string kod;
    std::size_t son = 0;
    bool kesin = false;   // an unknown number written as a law number: no further checks
};

// What the rule set knows, prepared for comparison with normalised text.
struct Bilinen {
    std::vector<std::string> kodlar;
    std::vector<std::pair<std::string, std::string>> takma;   // folded alias → code, longest first
};

Bilinen bilinenler(const KuralSeti& k) {
    Bilinen b;
    for (const auto& kn : k.kanunlar) b.kodlar.push_back(kn.kod);
    // The execution law is known even if the rule set does not list it, because kanun_metni has
    // its own text for it.
    b.kodlar.emplace_back(INFAZ_KODU);
    // Aliases are folded because the question text is folded too. The longest go first so that a
    // short alias does not win over a longer one containing it; the stable sort keeps the given
    // order among equals.
    for (const auto& [takma, kod] : k.kanun_takma) b.takma.emplace_back(katla(takma), kod);
    std::stable_sort(b.takma.begin(), b.takma.end(), [](const auto& x, const auto& y) {
        return karakter_say(x.first) > karakter_say(y.first);
    });
    return b;
}

bool bilinir(const Bilinen& b, std::string_view kod) {
    return std::find(b.kodlar.begin(), b.kodlar.end(), kod) != b.kodlar.end();
}

// A number that is an alias of a known law ("5237" → TCK) counts as that law.
std::optional<std::string> numaranin_kanunu(const Bilinen& b, const std::string& no) {
    // A code of its own comes before an alias, and an alias counts only if its target is a known
    // code.
    if (bilinir(b, no)) return no;
    for (const auto& [takma, kod] : b.takma)
        if (takma == no && bilinir(b, kod)) return kod;
    return std::nullopt;
}

std::optional<Bulunan> numaradan(const Bilinen& b, std::string_view t) {
    auto e = numara_deseni().ara(t);
    if (!e) return std::nullopt;
    const std::string no = e->metin(1);
    // Known laws are tried before the year test, so a listed code that looks like a year, such as
    // 2004, is still found.
    if (auto kod = numaranin_kanunu(b, no)) return Bulunan{*kod, e->son(), false};
    // An unlisted number must be written as a law: "7000 sayili kanun" yields 7000 with kesin set,
    // while a bare "7000" or "2015 sayili" yields nothing.
    if (sk_deseni().bulur(e->grup()) && !yil_deseni().bulur(no)) return Bulunan{no, e->son(), true};
    return std::nullopt;
}

// A letter (of any script) directly before byte `bas` or at byte `son`.
bool harf_bitisik(std::string_view t, std::size_t bas, std::size_t son) {
    static const Desen onceki(R"(\p{L}\z)");
    static const Desen sonraki(R"(^\p{L})");
    return onceki.bulur(t.substr(0, bas)) || sonraki.bulur(t.substr(son));
}

std::optional<Bulunan> takma_addan(const Bilinen& b, std::string_view t) {
    for (const auto& [takma, kod] : b.takma) {
        // An empty text is found at every position and would match questions that name no law.
        if (takma.empty()) continue;
        // After a hit inside a longer word the search goes on one byte later, since the same alias
        // may stand alone further along.
        for (std::size_t i = t.find(takma); i != std::string_view::npos; i = t.find(takma, i + 1))
            if (!harf_bitisik(t, i, i + takma.size())) return Bulunan{kod, i + takma.size(), false};
    }
    return std::nullopt;
}

std::optional<Bulunan> tck_den(std::string_view t) {
    if (auto e = tck_deseni().ara(t)) return Bulunan{"TCK", e->son(), false};
    return std::nullopt;
}

// Only the start is checked, so Turkish suffixes may follow: "kacakciliktan" still names
// "kacakcilik", while "aklama" is not found inside "yasaklama".
bool kelime_basi(std::string_view t, std::size_t i) {
    if (i == 0) return true;
    static const Desen onceki(R"([\p{L}\p{N}]\z)");
    return !onceki.bulur(t.substr(0, i));
}

std::optional<Bulunan> addan(std::string_view t) {
    // Sorted once, on first use. Length decides, not the position in the question, and table order
    // breaks ties. The names are plain ASCII, so bytes equal characters here.
    static const std::vector<std::pair<std::string_view, std::string_view>> adlar = [] {
        std::vector<std::pair<std::string_view, std::string_view>> v(std::begin(DIGER_ADLAR), std::end(DIGER_ADLAR));
        std::stable_sort(v.begin(), v.end(), [](const auto& x, const auto& y) { return x.first.size() > y.first.size(); });
        return v;
    }();
    for (const auto& [ad, kod] : adlar)
        for (std::size_t i = t.find(ad); i != std::string_view::npos; i = t.find(ad, i + 1))
            if (kelime_basi(t, i)) return Bulunan{std::string(kod), i + ad.size(), false};
    return std::nullopt;
}

// The order is a priority: an explicit number, then the aliases of the rule set, then the criminal
// code, and the built-in names as the last resort.
std::optional<Bulunan> kanunu_bul(const Bilinen& b, std::string_view t) {
    if (auto r = numaradan(b, t)) return r;
    if (auto r = takma_addan(b, t)) return r;
    if (auto r = tck_den(t)) return r;
    return addan(t);
}

bool madde_sorusu(std::string_view sonrasi) {
    return madde_deseni().bulur(sonrasi) && !sayili_basi_deseni().bulur(sonrasi);
}

// The hints are matched as substrings, so suffixed forms count as well: "orani" contains "oran".
bool ipucu_var(std::string_view t) {
    for (auto ip : SORU_IPUCU)
        if (t.find(ip) != std::string_view::npos) return true;
    return kelime_ipucu_deseni().bulur(t);
}

std::size_t kelime_sayisi(std::string_view t) {
    static const Desen kelime(R"(\S+)");
    return kelime.hepsi(t).size();
}

}  // namespace

std::optional<std::string> kanun_bul_normal(std::string_view t, const KuralSeti& k) {
    try {
        const Bilinen b = bilinenler(k);
        auto r = kanunu_bul(b, t);
        if (!r) return std::nullopt;
        // Returned before the article and length checks, so "7000 sayili kanun 13. madde" still
        // gives 7000.
        if (r->kesin) return r->kod;
        // Only the text after the law is examined; otherwise the digits of the law itself could
        // pass for an article.
        if (madde_sorusu(t.substr(r->son))) return std::nullopt;
        // Up to four words are accepted without a hint. "dun 6136 icin karakola gittim" has five
        // and no hint, so the number counts as a passing mention.
        if (!ipucu_var(t) && kelime_sayisi(t) > 4) return std::nullopt;
        return r->kod;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> kanun_bul(std::string_view soru, const KuralSeti& k) {
    try {
        // normalize runs inside the try as well, so its standard exceptions also end as no law.
        return kanun_bul_normal(normalize(soru), k);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace kovelti
