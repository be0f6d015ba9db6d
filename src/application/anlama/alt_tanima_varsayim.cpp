// Hypothetical question: a sentence length with an article, a law or a crime
// name, asked without a document ("10 yıl hırsızlık koşullu ne zaman").
#include <algorithm>

#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "application/anlama/normalize.hpp"
#include "application/anlama/suc_adi.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Turns a hypothetical sentence question into a JSON object naming law, article, duration and
// circumstances. varsayim_cozumle normalises the message and tries the sources in order of
// precedence: a named article or law, a bare article number, a crime name, and finally a general
// article for a plain sentence question. The result counts only if the text also has a calculation
// word or a duration, after which harita reads the remaining details. Law codes come from the rule
// set, or from a fixed list when it is not available, and their pattern is built once per process.
enum class V : std::size_t {
    madde_anilan, ciplak, suc_var, tck, ciplak_hesap, genel_sure, genel_ceza, genel_soru, genel_haric,
    hesap_kelimesi, yil, ay, gun, ds, acik, ks, hakederek, oran, cocuk, yas, mukerrir_2, mukerrir, ese_karsi,
    orgut, SAYI
};

// V::madde_anilan and V::ciplak must keep the same group layout (article, paragraph, letter),
// because anma_oku reads both. V::ciplak refuses a number followed by a unit, so the 10 in "10
// yil" is not taken for an article.
constexpr std::array<Kalip<V>, static_cast<std::size_t>(V::SAYI)> KALIPLAR{{
    {V::madde_anilan, R"(\b(?:tck|madde|md)\b\.?\s*(\d{1,3})(?!\d)(?:\s*/\s*(\d{1,2})(?!\d))?(?:\s*[-.]\s*([a-z])\b)?)"},
    {V::ciplak, R"((?<![\d./])\b(\d{2,3})(?:\s*/\s*(\d{1,2})(?:[-.]([a-z]))?)?\b)"
                R"((?!\s*(?:yil|ay\b|gun|yas|sayili|sk|s\.k|kisi|defa|kez|saat|tl\b|lira|\.|/\s*(?:[a-z]|\d{4}))))"},
    {V::suc_var, R"(\bsuc)"},
    {V::tck, R"(tck)"},
    {V::ciplak_hesap, R"(oran|kac|yatar|kosullu|denetimli|\bks\b|\bds\b|\bacik\b|acig|hakederek)"},
    {V::genel_sure, R"(\d+\s*(?:yil|ay)\b)"},
    {V::genel_ceza, R"(ceza|hapis|mahkum|almis|aldi|\w*alan\b)"},
    {V::genel_soru, R"(kac|ne kadar|yatar|ne zaman|kosullu|denetimli|\b(?:ks|ds)\b|)"
                    R"(\b(?:acik|acig|cikar|cikabilir|gider|tahliye|hakederek|kaldiktan|kalir|kalacak))"},
    {V::genel_haric, R"(ilam|satir|belge|muddetname|toplam ceza|mahsup)"},
    {V::hesap_kelimesi, R"(oran|kac|ne kadar|yatar|hesapla|kosullu|denetim|acig|acik|cikar|\b(?:ks|ds)\b|hakederek|)"
                        R"(tahliye)"},
    {V::yil, R"((\d+)\s*yil)"},
    {V::ay, R"((\d+)\s*ay\b)"},
    {V::gun, R"((\d+)\s*gun)"},
    {V::ds, R"(denetimli|\bds\b)"},
    {V::acik, R"(\bacik\b|\bacig)"},
    {V::ks, R"(kosullu|\bks\b)"},
    {V::hakederek, R"(hakederek)"},
    {V::oran, R"(oran|yatar|kacta)"},
    {V::cocuk, R"(cocuk)"},
    {V::yas, R"((?<!\d)(\d{1,2})\s*yas)"},
    {V::mukerrir_2, R"((?:2\.?|ikinci) ?kez mukerrir)"},
    {V::mukerrir, R"(mukerrir)"},
    {V::ese_karsi, R"(\bese karsi)"},
    {V::orgut, R"(orgut)"},
}};
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(V s) {
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

bool var(V s, std::string_view t) { return d(s).bulur(t); }

const std::vector<std::string> YEDEK_KANUNLAR = {"765", "3713", "tmk", "6136", "6831", "1632", "2937", "5607"};

// Codes, aliases and article numbers are pasted into larger expressions. Unescaped, a dot in an
// alias would match any character.
std::string kacisli(std::string_view s) {
    std::string r;
    for (char c : s) {
        if (std::string_view("\\^$.|?*+()[]{}/-").find(c) != std::string_view::npos) r.push_back('\\');
        r.push_back(c);
    }
    return r;
}

bool rakamli(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The law codes known to the parser: digit codes of the law table and the folded
// aliases, longest first.
std::vector<std::string> kanun_kodlari() {
    const KuralSeti* k = anlama_kural_seti();
    if (!k) return YEDEK_KANUNLAR;
    std::vector<std::string> r;
    // Only digit codes are taken from the law table; names in letters enter through the aliases,
    // folded because they are searched for in normalised text.
    for (const auto& kanun : k->kanunlar)
        if (rakamli(kanun.kod)) r.push_back(kanun.kod);
    for (const auto& [takma, kod] : k->kanun_takma) r.push_back(katla(takma));
    // An alternation takes the first branch that fits. An alias that begins with another whole
    // alias must therefore come earlier, or the shorter one would win.
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// Group 1 is the code, 2 the article and 3 the paragraph; "5607 sayili kanun 3/5" gives 5607, 3
// and 5. The static keeps the pattern from the first call, so later changes to the law codes would
// have no effect.
const Desen& kanun_deseni() {
    static const Desen desen = [] {
        std::string secenek;
        for (const auto& kod : kanun_kodlari()) secenek += (secenek.empty() ? "" : "|") + kacisli(kod);
        return Desen(R"(\b()" + secenek +
                     R"()\b(?:\s*sayili)?(?:\s*(?:kanun\w*|tck|s\.?k\b\.?))?(?:\s*(?:md\b\.?|madde))?)"
                     R"((?:\s*(\d{1,3})(?!\d)(?:\s*/\s*(\d{1,2})(?!\d))?)?)");
    }();
    return desen;
}

// One mention of an article. An empty madde means that a law was named without an article, while
// an unset fikra or bent means that this part was not written. bas is the position in the text, by
// which anilan_madde tells which mention comes first.
struct Anma {
    std::size_t bas = 0;
    std::string kanun, madde;
    std::optional<std::string> fikra, bent;
};

// "tck 142/2-h" gives article 142, paragraph 2 and letter h. The law is left empty for the caller
// to fill in.
std::optional<Anma> anma_oku(const std::optional<Eslesme>& e) {
    if (!e) return std::nullopt;
    Anma a;
    a.bas = e->bas();
    a.madde = e->metin(1);
    if (e->var(2)) a.fikra = e->metin(2);
    if (e->var(3)) a.bent = e->metin(3);
    return a;
}

// Step 3: a bare article number with a calculation word; "yalin" when taken.
std::optional<Anma> ciplak_madde(std::string_view t) {
    if (!var(V::ciplak_hesap, t)) return std::nullopt;
    bool yasa_maddesi_serbest = var(V::suc_var, t) || var(V::tck, t);
    for (const auto& e : d(V::ciplak).hepsi(t)) {
        int n = tamsayi(e.grup(1)).value_or(0);
        // Numbers outside 76 to 345 are passed over, and so is one that cannot be read, since it
        // counts as 0. The loop then tries the next number.
        if (n < 76 || n > 345) continue;
        // These five are accepted only if the text also has "tck" or a word beginning with "suc":
        // "107 kac yatar" finds nothing, "107 sucu kac yatar" takes 107.
        if (!yasa_maddesi_serbest && (n == 105 || n == 106 || n == 107 || n == 108 || n == 110)) continue;
        return anma_oku(e);
    }
    return std::nullopt;
}

std::string kanun_adi(std::string_view kod) {
    const KuralSeti* k = anlama_kural_seti();
    return k ? kanun_kodu(*k, kod) : kanun_kodu(kod);
}

// Steps 1 to 5: the article, law and paragraph named in the text.
std::optional<Anma> anilan_madde(std::string_view t, bool& yalin, bool& bulundu) {
    auto madde = anma_oku(d(V::madde_anilan).ara(t));
    std::optional<Anma> kanun;
    if (auto e = kanun_deseni().ara(t)) {
        kanun = Anma{e->bas(), kanun_adi(e->grup(1)), e->metin(2), std::nullopt, std::nullopt};
        if (e->var(3)) kanun->fikra = e->metin(3);
    }
    if (!madde && !kanun) {
        madde = ciplak_madde(t);
        yalin = madde.has_value();
    }
    // Set even when only a law was named. The function then returns nothing, yet the caller must
    // not go on to guess from a crime name.
    bulundu = madde || kanun;
    // The earlier mention wins, and on a tie the article reading stands, with TCK as its law.
    if (kanun && (!madde || kanun->bas < madde->bas)) {
        // In "5607 kacakcilik madde 3/5" the law pattern stops before the article, so article,
        // paragraph and letter are borrowed from the separate match.
        if (kanun->madde.empty() && madde) {
            kanun->madde = madde->madde;
            kanun->fikra = madde->fikra;
            kanun->bent = madde->bent;
        }
        if (kanun->madde.empty()) return std::nullopt;
        return kanun;
    }
    if (madde) madde->kanun = "TCK";
    return madde;
}

// "10 yil ceza aldim ne zaman cikarim" meets all three conditions. A word such as "ilam" or
// "toplam ceza" rules it out.
bool genel_soru(std::string_view t) {
    return var(V::genel_sure, t) && var(V::genel_ceza, t) && var(V::genel_soru, t) && !var(V::genel_haric, t);
}

// Step 6: by crime name, else the general article for a plain sentence question.
std::optional<Anma> adla_madde(std::string_view t, bool& genel) {
    Anma a;
    if (auto s = suc_adi_bul(t)) {
        a.kanun = s->kanun;
        a.madde = s->madde;
    } else if (genel_soru(t)) {
        a.kanun = "TCK";
        a.madde = "141";
        // Tells the caller that 141 was assumed and not named in the text.
        genel = true;
    } else {
        return std::nullopt;
    }
    // Built on each call because it contains the article just found. For article 141, "141/1" sets
    // the paragraph to 1, while a paragraph written after another number is ignored.
    Desen fikra(R"(\b)" + kacisli(a.madde) + R"(\s*/\s*(\d{1,2})(?!\d)(?:[-.]([a-z])\b)?)");
    if (auto e = fikra.ara(t)) {
        a.fikra = e->metin(1);
        if (e->var(2)) a.bent = e->metin(2);
    }
    if (a.kanun != "TCK") a.kanun = buyuk_genel(a.kanun);
    return a;
}

// Returns 0 both when the unit does not occur and when its number has more than 9 digits.
int ilk_sayi(V s, std::string_view t) {
    auto e = d(s).ara(t);
    return e ? tamsayi(e->grup(1)).value_or(0) : 0;
}

// Only one focus is reported, and the order of the tests settles it: "kosullu ve denetimli" gives
// "ds".
std::optional<std::string> odak(std::string_view t) {
    if (var(V::ds, t)) return "ds";
    if (var(V::acik, t)) return "acik";
    if (var(V::ks, t)) return "ks";
    if (var(V::hakederek, t)) return "hakederek";
    if (var(V::oran, t)) return "oran";
    return std::nullopt;
}

bool cocuk_mu(std::string_view t) {
    if (var(V::cocuk, t)) return true;
    // Every age in the text is checked and one below 18 is enough, so "25 yas, 17 yas" counts as a
    // child.
    for (const auto& e : d(V::yas).hepsi(t))
        if (tamsayi(e.grup(1)).value_or(99) < 18) return true;
    return false;
}

// fikra, bent, odak and suc_tarihi are left out when not found, so readers must test for them; the
// other keys are always set. "10 yil 6 ay" gives yil 10, ay 6 and gun 0.
Json harita(const Anma& a, std::string_view t, std::string_view ham, bool yalin, bool genel) {
    Json r = Json::object();
    r["kanun"] = a.kanun;
    r["madde"] = a.madde;
    if (a.fikra) r["fikra"] = *a.fikra;
    if (a.bent) r["bent"] = *a.bent;
    if (auto o = odak(t)) r["odak"] = *o;
    r["yil"] = ilk_sayi(V::yil, t);
    r["ay"] = ilk_sayi(V::ay, t);
    r["gun"] = ilk_sayi(V::gun, t);
    if (auto st = ilk_tarih(ham)) r["suc_tarihi"] = *st;
    r["cocuk"] = cocuk_mu(t);
    // "ikinci kez mukerrir" also matches the plain pattern, so the second-time test has to come
    // first or the value would be 1, not 2.
    r["mukerrir"] = var(V::mukerrir_2, t) ? 2 : var(V::mukerrir, t) ? 1 : 0;
    r["ese_karsi"] = var(V::ese_karsi, t);
    r["orgut"] = var(V::orgut, t);
    r["yalin"] = yalin;
    r["genel"] = genel;
    return r;
}

}  // namespace

std::vector<std::string_view> alt_tanima_varsayim_kaliplari() { return kalip_metinleri(KALIPLAR); }

std::optional<Json> varsayim_cozumle(std::string_view ham) {
    std::string t = normalize(ham);
    bool yalin = false, bulundu = false, genel = false;
    std::optional<Anma> a = anilan_madde(t, yalin, bulundu);
    if (!bulundu) a = adla_madde(t, genel);
    if (!a) return std::nullopt;
    bool sure = var(V::yil, t) || var(V::ay, t) || var(V::gun, t);
    // An article or crime name alone is not a calculation: "tck 142 nedir" ends here, while "tck
    // 142 5 yil" goes on.
    if (!var(V::hesap_kelimesi, t) && !sure) return std::nullopt;
    return harita(*a, t, ham, yalin, genel);
}

}  // namespace kovelti
