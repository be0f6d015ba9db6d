// Recognising an ilam query: typos of the query words repaired, then ordered
// rules, the first that fires deciding the kind of query and its value.
#include "application/sorgu/ilam_sorgu.hpp"

#include <exception>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "application/anlama/suc_adi.hpp"
#include "ortak/desen.hpp"

namespace kovelti {

namespace {

// Whole words mistyped → the word meant.
constexpr std::pair<std::string_view, std::string_view> TEK[] = {
    {"sc", "suc"},         {"scu", "suc"},       {"sux", "suc"},        {"hangsi", "hangisi"},
    {"hangiis", "hangisi"}, {"hagisi", "hangisi"}, {"olanlr", "olanlar"}, {"olnlar", "olanlar"},
    {"olnalr", "olanlar"}, {"agr", "agir"},       {"agri", "agir"},      {"aqir", "agir"},
    {"yksek", "yuksek"},   {"yuksk", "yuksek"},  {"esk", "eski"},       {"eksi", "eski"},
    {"ksa", "kisa"},       {"kisaa", "kisa"},    {"enn", "en"},         {"yeniis", "yenisi"},
    {"kc", "kac"},         {"tne", "tane"},      {"mukerir", "mukerrir"},
};

// Correct stem → its mistyped beginnings, tried in this order.
struct Kok {
    std::string_view dogru;
    // An initializer_list does not own its strings. The arrays behind it live as long as KOK
    // because the rows are brace-initialised in place at namespace scope; a Kok filled from a
    // temporary list would dangle.
    std::initializer_list<std::string_view> yanlislar;
};
// Within a row a longer beginning must stand before its own prefix. "ilanlar" meets "ilan" first
// and becomes "ilam" + "lar"; if "ila" came first, the result would be "ilamnlar".
const Kok KOK[] = {
    {"ilam", {"ilamm", "ilma", "ialm", "ilm", "ilan", "ila", "iam"}},
    {"ceza", {"ceaz", "czea", "cesa", "cza", "cez", "cea"}},
    {"suc", {"scu", "suuc", "sçu", "sc"}},
    {"hangi", {"hagni", "hnagi", "hngi", "hang", "hng"}},
};

constexpr std::string_view EN_YUKSEK[] = {"en yuksek", "en buyuk", "en fazla",  "en agir",    "en uzun",  "en cok",
                                          "en agiri",  "en uzunu", "en buyugu", "en yuksegi", "maksimum", "azami"};
constexpr std::string_view EN_DUSUK[] = {"en dusuk",  "en kucuk",  "en az",     "en hafif", "en kisa", "en hafifi",
                                         "en kisasi", "en kucugu", "en azi",    "minimum",  "asgari"};
constexpr std::string_view CEZA[] = {"ceza", "sure", "yil", "hapis", "mahkumiyet"};
constexpr std::string_view SUC_TARIHI[] = {"suc", "tarih", "islen", "islemis"};
constexpr std::string_view ESKI_KELIMELERI[] = {"en eski", "en ilk", "en once", "ilk suc", "ilk islen", "en erken"};
constexpr std::string_view YENI_KELIMELERI[] = {"en yeni", "en son", "en gec", "son suc", "son islen", "en guncel"};
constexpr std::string_view SORGU_KELIMELERI[] = {"ilam", "dosya",  "suc",     "hangi", "olan",
                                                 "var mi", "listele", "goster", "kac"};
constexpr std::string_view ORAN_KELIMELERI[] = {"olan", "hangi", "ilam", "listele", "kac", "oranli", "dosya", "var mi"};
constexpr std::string_view OZEL_KANUN[] = {"ozel kanun", "tck disi", "diger kanun"};
constexpr std::string_view KANUN_KODLARI[] = {"6136", "5607", "2313", "3713", "5941", "213",
                                              "6222", "1072", "4733", "2863", "3167"};
constexpr std::string_view YIL_KELIMELERI[] = {"once", "oncesi", "sonra", "sonrasi", "yilinda"};
constexpr std::string_view PARA[] = {"para cezas", "paradan"};
constexpr std::string_view MADDE_ILAM[] = {"hangi ilam", "olan ilam", "ilamlari"};
constexpr std::string_view SUC_ADI_KELIMELERI[] = {"ilam", "dosya", "kac", "hangi", "var mi", "listele", "olan"};
constexpr std::string_view FIKRA_KELIMELERI[] = {"olan", "hangi", "var mi", "ilam", "dosya", "listele", "kac"};

// Plain substring test, also inside words, so a stem in the lists covers its suffixed forms:
// "ilam" is found in "ilamlarda".
bool icerir(std::string_view t, std::string_view p) { return t.find(p) != std::string_view::npos; }

template <std::size_t N>
bool biri(std::string_view t, const std::string_view (&liste)[N]) {
    for (auto p : liste)
        if (icerir(t, p)) return true;
    return false;
}

// `p` beginning a word of `t`: "en son" must not be read inside "den sonra",
// nor "en once" inside "den once".
bool basta(std::string_view t, std::string_view p) {
    // Looks at the last character before the hit. At the start of the text that prefix is empty,
    // the pattern cannot match, and the hit counts.
    static const Desen onceki(R"([\p{L}\p{N}]\z)");
    // A rejected hit does not end the search. In "den sonra en son ilam" the first "en son"
    // follows a "d" and is skipped, the second follows a space and is accepted. The end of the
    // phrase is left open, so suffixes are allowed.
    for (std::size_t i = t.find(p); i != std::string_view::npos; i = t.find(p, i + 1))
        if (!onceki.bulur(t.substr(0, i))) return true;
    return false;
}

template <std::size_t N>
bool biri_basta(std::string_view t, const std::string_view (&liste)[N]) {
    for (auto p : liste)
        if (basta(t, p)) return true;
    return false;
}

// Alternatives that must stand as whole words (letters and digits make words).
std::string kelimeler(std::string_view alternatifler) {
    // The group keeps both boundary checks around the whole list; without it, in "den|dan" the
    // first check would bind to "den" alone and the second to "dan". The argument goes in as a
    // pattern, unescaped.
    return R"((?<![\p{L}\p{N}])(?:)" + std::string(alternatifler) + R"()(?![\p{L}\p{N}]))";
}

// Leaves the remaining fields empty or at their default; yil_listesi, madde_listesi and
// suc_adi_listesi fill in what they need afterwards.
IlamSorgusu tur(SorguTuru s, std::string deger = "") { return IlamSorgusu{s, std::move(deger), {}, {}, {}}; }

// Whole-word repairs come first, then stems. A word that fits neither comes back unchanged.
std::string kelime_duzelt(std::string_view w) {
    for (const auto& [yanlis, dogru] : TEK)
        if (w == yanlis) return std::string(dogru);
    for (const auto& kok : KOK) {
        // A word that already begins with a correct stem is left alone, before any mistyped
        // beginning is tried on it.
        if (w.substr(0, kok.dogru.size()) == kok.dogru) return std::string(w);
        // The rest of the word is kept: "hngisi" gives "hangi" + "si". A word that is itself the
        // start of the correct stem, such as "cez" or "hang", is not completed.
        for (auto yanlis : kok.yanlislar)
            if (w.substr(0, yanlis.size()) == yanlis && kok.dogru.substr(0, w.size()) != w)
                return std::string(kok.dogru) + std::string(w.substr(yanlis.size()));
    }
    return std::string(w);
}

// A rule's decision: nothing when it does not fire; when it fires, the query
// or no query at all.
using Karar = std::optional<std::optional<IlamSorgusu>>;
// The outer optional is filled and the inner one empty. sorgu_coz tests the outer one, so this
// ends the search with no query, whereas a plain nullopt passes the sentence to the next rule.
const Karar SORGU_YOK = std::optional<IlamSorgusu>();

// The "oran" check leaves "en yuksek ceza orani" to en_yuksek_oran, which runs later; without it
// this rule would answer max_ceza.
Karar en_yuksek_ceza(std::string_view t) {
    if (biri_basta(t, EN_YUKSEK) && biri(t, CEZA) && !icerir(t, "oran")) return tur(SorguTuru::max_ceza);
    return std::nullopt;
}

Karar en_dusuk_ceza(std::string_view t) {
    if (biri_basta(t, EN_DUSUK) && biri(t, CEZA) && !icerir(t, "oran")) return tur(SorguTuru::min_ceza);
    return std::nullopt;
}

// "ilk işlediği suç", "son işlenen": the first or last word close before a form of "işle".
Karar ilk_isledigi(std::string_view t) {
    static const Desen d(kelimeler("ilk") + R"(.{0,25}?(?<![\p{L}\p{N}])isle)");
    if (d.bulur(t)) return tur(SorguTuru::en_eski);
    return std::nullopt;
}

Karar son_isledigi(std::string_view t) {
    static const Desen d(kelimeler("son") + R"(.{0,25}?(?<![\p{L}\p{N}])isle)");
    static const Desen sonra(R"((?<![\p{L}\p{N}])sonra)");
    // A word beginning with "sonra" anywhere blocks the rule, so "2015 ten sonra son isledigi suc"
    // goes on to yil_listesi and becomes the year 2015 with direction sonra.
    if (d.bulur(t) && !sonra.bulur(t)) return tur(SorguTuru::en_yeni);
    return std::nullopt;
}

Karar en_eski(std::string_view t) {
    // The first two phrases are enough alone; the looser ones in the list also need a crime or
    // date word, or "ilam".
    if (basta(t, "en eskisi") || basta(t, "en ilki") ||
        (biri_basta(t, ESKI_KELIMELERI) && (biri(t, SUC_TARIHI) || icerir(t, "ilam"))))
        return tur(SorguTuru::en_eski);
    return std::nullopt;
}

Karar en_yeni(std::string_view t) {
    if (basta(t, "en yenisi") || basta(t, "en sonuncusu") ||
        (biri_basta(t, YENI_KELIMELERI) && (biri(t, SUC_TARIHI) || icerir(t, "ilam"))))
        return tur(SorguTuru::en_yeni);
    return std::nullopt;
}

Karar en_yuksek_oran(std::string_view t) {
    if (biri_basta(t, EN_YUKSEK) && icerir(t, "oran")) return tur(SorguTuru::max_oran);
    return std::nullopt;
}

// "3. ilam": a question about one row.
const Desen& sira_deseni() {
    static const Desen d(R"((?<![\p{L}\p{N}])\d{1,2}\s*\.\s*(?:ilam|satir|dosya))");
    return d;
}

Karar tek_ilam(std::string_view t) {
    // The number may not be followed by another digit or a slash, so "ilam 2/3" is not taken for
    // row 2 and can still reach oran_listesi.
    static const Desen sonra(R"((?<![\p{L}\p{N}])(?:ilam|satir|dosya)\s*\d{1,2}(?![\p{L}\p{N}/]))");
    if (sira_deseni().bulur(t) || sonra.bulur(t)) return SORGU_YOK;
    return std::nullopt;
}

// A gate for the rules after it: they see only sentences holding a query word. The superlative
// rules run earlier because "en yuksek ceza" has none.
Karar sorgu_kelimesi_yok(std::string_view t) {
    if (!biri(t, SORGU_KELIMELERI)) return SORGU_YOK;
    return std::nullopt;
}

Karar oran_listesi(std::string_view t) {
    // The outer checks refuse a piece of a longer number or date: neither "142/2" nor "1/2/2013"
    // yields a fraction. Spaces around the slash are dropped in the value, so "2 / 3" becomes
    // "2/3".
    static const Desen d(R"((?<![\d/])([1-3])\s*/\s*([1-4])(?![\d/]))");
    auto e = d.ara(t);
    if (e && biri(t, ORAN_KELIMELERI)) return tur(SorguTuru::oran, e->metin(1) + "/" + e->metin(2));
    return std::nullopt;
}

// Must run before madde_listesi, which would read the 647 in "647 olan ilamlar" as an article
// number.
Karar kanun_listesi(std::string_view t) {
    static const Desen d647(kelimeler("647") + "|ayda 6 gun");
    static const Desen d765(kelimeler("765") + "|eski tck|mulga");
    if (d647.bulur(t)) return tur(SorguTuru::kanun, "647");
    if (d765.bulur(t)) return tur(SorguTuru::kanun, "765");
    if (biri(t, OZEL_KANUN)) return tur(SorguTuru::kanun, "ozel");
    // Built once, in the order of KANUN_KODLARI; the loop below relies on equal indexes to name
    // the law that matched.
    static const auto kodlar = [] {
        std::vector<std::unique_ptr<Desen>> v;
        for (auto kod : KANUN_KODLARI) v.push_back(std::make_unique<Desen>(kelimeler(kod)));
        return v;
    }();
    for (std::size_t i = 0; i < kodlar.size(); ++i)
        if (kodlar[i]->bulur(t)) return tur(SorguTuru::kanun, std::string(KANUN_KODLARI[i]));
    return std::nullopt;
}

Karar yil_listesi(std::string_view t) {
    static const Desen yil(kelimeler(R"((?:19|20)\d\d)"));
    static const Desen ek(kelimeler("den|dan|ten|tan"));
    auto e = yil.ara(t);
    // A year alone is not enough: it needs a time word or a detached suffix, as in "2015 ten".
    if (!e || !(biri(t, YIL_KELIMELERI) || ek.bulur(t))) return std::nullopt;
    IlamSorgusu s = tur(SorguTuru::yil, e->metin());
    // "once" is tested before "sonra" and wins if both occur; with neither, as in "2015 yilinda",
    // the year itself is meant.
    s.yon = icerir(t, "once") ? YilYonu::once : icerir(t, "sonra") ? YilYonu::sonra : YilYonu::yil;
    return s;
}

Karar muebbet(std::string_view t) {
    if (icerir(t, "muebbet")) return tur(SorguTuru::muebbet);
    return std::nullopt;
}

// Fines converted to imprisonment are answered elsewhere.
Karar para_cezasi(std::string_view t) {
    // Has to precede madde_listesi, where "106/9 olan ilamlar" would turn into article 106, fikra
    // 9.
    static const Desen d(R"(106\s*/\s*9)");
    if (biri(t, PARA) || d.bulur(t)) return SORGU_YOK;
    return std::nullopt;
}

Karar madde_listesi(std::string_view t) {
    // Groups: 1 the "tck" prefix, 2 the article, 3 the fikra, 4 the word "madde" or "md". "tck
    // 142/2 hangi ilam" gives article 142 and fikra 2.
    static const Desen d(R"((?<![\p{L}\p{N}])(tck\s+)?(\d{2,3})(?:\s*/\s*(\d{1,2}))?\s*(madde\p{L}*|md)?)"
                         R"((?![\p{L}\p{N}]))");
    static const Desen ilam_hangi(R"(ilam\S*\s+hangi)");
    auto e = d.ara(t);
    if (!e) return std::nullopt;
    const bool acik = e->var(1) || e->var(4);
    const bool ilam_sorusu = biri(t, MADDE_ILAM) || ilam_hangi.bulur(t);
    const bool fikrali = e->var(3) && biri(t, FIKRA_KELIMELERI);
    // A bare number needs support from its surroundings, so "15 dosya var mi" is not read as
    // article 15, while "142/2 var mi" passes because of its fikra.
    if (!acik && !ilam_sorusu && !fikrali) return std::nullopt;
    IlamSorgusu s = tur(SorguTuru::madde, e->metin(2));
    if (e->var(3)) s.fikra = e->metin(3);
    return s;
}

// "hangi ilamlar hirsizlik": the article of a crime name.
Karar suc_adi_listesi(std::string_view t) {
    if (!biri(t, SUC_ADI_KELIMELERI)) return std::nullopt;
    auto ad = suc_adi_bul(t);
    // A name found without an article cannot be turned into a madde query, so it counts as no
    // match.
    if (!ad || ad->madde.empty()) return std::nullopt;
    IlamSorgusu s = tur(SorguTuru::madde, ad->madde);
    s.ad = ad->ad;
    return s;
}

}  // namespace

std::optional<IlamSorgusu> sorgu_coz(std::string_view normal) {
    try {
        const std::string t = gevset(normal);
        // The order decides between rules that fit the same sentence, so a new rule's place
        // matters as much as its pattern.
        for (auto kural : {en_yuksek_ceza, en_dusuk_ceza, ilk_isledigi, son_isledigi, en_eski, en_yeni,
                           en_yuksek_oran, tek_ilam, sorgu_kelimesi_yok, oran_listesi, kanun_listesi, yil_listesi,
                           muebbet, para_cezasi, madde_listesi, suc_adi_listesi})
            if (Karar k = kural(t)) return *k;
        // A std::exception from the repair or from a rule ends the same way as no rule firing: the
        // caller gets no query.
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Rewrites runs of a to z and leaves digits, spaces and punctuation in place: "hangsi ilanlar
// 142/2" becomes "hangisi ilamlar 142/2". Capitals and accented letters split a word, so the text
// should already be normalised.
std::string gevset(std::string_view t) {
    static const Desen harfler("[a-z]+");
    return harfler.degistir(t, [](const Eslesme& e) { return kelime_duzelt(e.grup()); });
}

}  // namespace kovelti
