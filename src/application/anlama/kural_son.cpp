// Reports and entries (discipline, special circumstances, good conduct,
// violations, document fields), hypothetical and document questions, legislation
// questions and the general requests, down to the catalogue and prepared answers.
#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/alt_tanima_hazir_cevap.hpp"
#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/katalog.hpp"
#include "application/anlama/kural_ic.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "application/anlama/suc_adi.hpp"
#include "application/sorgu/kanun_bul.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Turns a sentence into a command with keyword patterns and small parsers. A rule gets a
// KuralBaglami and returns a Komut, or nullopt to decline; son_kurallari() lists the rules in the
// order they are meant to be tried. The enumerators index KALIPLAR, whose patterns d() compiles
// once and var() searches for. Keywords are looked up in b.metin, while dates are read from b.ham.
// Order matters because broad patterns further down also match sentences meant for the narrower
// rules above them.
enum class N : std::size_t {
    disiplin, kadin_0_6, kadin_cocug, kaldir, agir_hasta, agir_hasta_haric, iyi_hal, iyi_hal_bos, ihlal,
    ihlal_yok, sayi, ihlal_haric, vaka_kelimesi, varsayim_kelimesi, disiplin_sorusu, serbest_soru, dogum,
    gerekce, uyari, tablo, acik, ds, ks, hakederek, hepsi, satir_atfi, hesap_kelimesi, kanun_kelimesi, yardim, cikis,
    SAYI
};

// Rows stand in enumerator order, and the patterns use unaccented letters, so they fit folded
// text. Adjacent raw strings join into one pattern: a piece that continues ends in "|", but the
// last one must not, since an empty alternative would match any sentence.
constexpr std::array<Kalip<N>, static_cast<std::size_t>(N::SAYI)> KALIPLAR{{
    {N::disiplin, R"(disiplin)"},
    {N::kadin_0_6, R"(0\s*-\s*6|sifir.?alti)"},
    {N::kadin_cocug, R"(kadin|cocug)"},
    {N::kaldir, R"(degil|yok|kaldir)"},
    {N::agir_hasta, R"(agir hasta|engelli|kocama)"},
    {N::agir_hasta_haric, R"(\?|nedir|sartlar)"},
    {N::iyi_hal, R"(iyi hal|iyihal|disiplin)"},
    {N::iyi_hal_bos, R"(disiplin yok|disiplin cezasi yok|(?:iyi hal|iyihal|iyi halli|iyihalli)\s*$|kaldir)"},
    {N::ihlal, R"(\bihlal)"},
    {N::ihlal_yok, R"(yok|etmedi|degil)"},
    {N::sayi, R"(\d+)"},
    {N::ihlal_haric, R"(nedir|ne demek|sonuc|ne olur|nasil)"},
    {N::vaka_kelimesi, R"(ilam|dosya|satir|belge|muddetname|\b(?:bu adam|bu hukumlu|bu sahis)|hukumlunun)"},
    {N::varsayim_kelimesi, R"(oran|kac|ne kadar|yatar|kosullu|denetimli|\bacik\b|hakederek|\d+\s*(?:yil|ay))"},
    {N::disiplin_sorusu, R"(\bkac (?:gun|ay)\b|olur mu|verilir|nedir|ne demek)"},
    {N::serbest_soru, R"(^mevzuat\b|nedir\b|ne demek|ne der\b|sartlar|kimler|hangi madde|hangi hal|\bmadde\s*\d|)"
                      R"(\d\s*\.?\s*madde|gecici\s*(?:madde\s*)?\d|yonetmelik|kanunda|kanuna gore|uygulanir mi|)"
                      R"(yararlanabilir mi|ozel kurul|mevcut kurul|disiplin|iyi hal)"},
    {N::dogum, R"(dogum)"},
    {N::gerekce, R"(neden|niye|nasil hesap|gerekce|aciklar misin|hangi kural)"},
    {N::uyari, R"(uyari)"},
    {N::tablo, R"(tablo|ilamlar|ilamlari|dosyalari goster|liste|her ilam|her bir ilam|tum ilam|butun ilam)"},
    {N::acik, R"(acig|\bacik\b|acik cezaevi|acik kurum)"},
    {N::ds, R"(denetim|\bds\b|denetimli)"},
    {N::ks, R"(kosullu|\bks\b|sartli)"},
    {N::hakederek, R"(hakederek|hak ederek|yatar cik|tamamen|bitis|cezasi biter)"},
    {N::hepsi, R"(ozet|sonuc|hepsi|tum tarih|ne zaman cik|tahliye)"},
    {N::satir_atfi, R"(\b\d+\s*\.?\s*(?:ilam|satir|dosya))"},
    {N::hesap_kelimesi, R"(oran|kac|ne kadar|yatar|kosullu|denetimli|\bacik|hakederek|\bks\b|\bds\b)"},
    {N::kanun_kelimesi, R"(kanun|sayili)"},
    {N::yardim, R"(^(?:yardim|\?|ne yapabilirsin|komutlar|help))"},
    {N::cikis, R"(^(?:cik|cikis|kapat|exit|quit)\b)"},
}};
// d() indexes by enumerator value, so a row out of order would make a rule test another rule's
// pattern.
static_assert(kalip_sirasi_dogru(KALIPLAR));

// The patterns are compiled on the first call and then shared, so the returned reference stays
// valid while the program runs.
const Desen& d(N s) {
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

bool var(N s, std::string_view t) { return d(s).bulur(t); }

// Joins the digit runs in text order and keeps duplicates: "2 ve 3" gives "2,3".
std::string sayilar(std::string_view t) {
    std::string r;
    for (const auto& e : d(N::sayi).hepsi(t)) r += (r.empty() ? "" : ",") + e.metin();
    return r;
}

std::optional<Komut> k49_disiplin_ekle(KuralBaglami& b) {
    if (!var(N::disiplin, b.metin)) return std::nullopt;
    auto t = ilk_tarih(b.ham);
    // The code is looked up only when a date was found, so a set kod also proves that *t below is
    // valid.
    auto kod = t ? disiplin_kodu(b.metin) : std::nullopt;
    if (!kod) return std::nullopt;
    Komut k = komut(b, "disiplin_ekle", *t);
    k.ekstra["kod"] = *kod;
    return k;
}

// The value names the circumstance and "kaldir" tells whether to remove it: "agir hasta degil"
// gives agir_hasta with kaldir true.
Komut ozel_durum(const KuralBaglami& b, const char* deger) {
    Komut k = komut(b, "ozel_durum", deger);
    k.ekstra["kaldir"] = var(N::kaldir, b.metin);
    return k;
}

// Both patterns must match; the 0-6 range without a woman or child word is declined.
std::optional<Komut> k50_kadin_0_6(KuralBaglami& b) {
    if (var(N::kadin_0_6, b.metin) && var(N::kadin_cocug, b.metin)) return ozel_durum(b, "kadin_0_6");
    return std::nullopt;
}

// A question is declined here, so "agir hasta nedir" stays available to k60, whose pattern has
// "nedir".
std::optional<Komut> k51_agir_hasta(KuralBaglami& b) {
    if (var(N::agir_hasta, b.metin) && !var(N::agir_hasta_haric, b.metin)) return ozel_durum(b, "agir_hasta");
    return std::nullopt;
}

// The pattern also accepts "disiplin", so a dated discipline sentence in which k49 found no code
// can still match here. A date is tested first; the empty value is given only without one.
std::optional<Komut> k52_iyi_hal(KuralBaglami& b) {
    if (!var(N::iyi_hal, b.metin)) return std::nullopt;
    if (auto t = ilk_tarih(b.ham)) return komut(b, "iyi_hal", *t);
    if (var(N::iyi_hal_bos, b.metin)) return komut(b, "iyi_hal", "");
    return std::nullopt;
}

// The tests run from denial to number to bare mention: "ihlal yok" gives an empty value, "ihlal 2
// ve 3" gives "2,3", and "ihlal" alone asks back with ihlal_sor. "ihlal nedir" is declined.
std::optional<Komut> k53_ihlal(KuralBaglami& b) {
    if (!var(N::ihlal, b.metin)) return std::nullopt;
    if (var(N::ihlal_yok, b.metin)) return komut(b, "ihlal", "");
    if (var(N::sayi, b.metin)) return komut(b, "ihlal", sayilar(b.metin));
    if (!var(N::ihlal_haric, b.metin)) return komut(b, "ihlal_sor");
    return std::nullopt;
}

// The parser also gets b.bekleyen; its pair holds the field name first and the value second.
std::optional<Komut> k54_alan_girisi(KuralBaglami& b) {
    auto a = alan_girisi(b.metin, b.ham, b.bekleyen);
    if (!a) return std::nullopt;
    Komut k = komut(b, "alan_gir", a->second);
    k.alan = a->first;
    return k;
}

std::optional<Komut> k55_kanun_bilgisi(KuralBaglami& b) {
    // A number tied to a row, as in "3. dosya", points at the case and not at a law.
    if (var(N::satir_atfi, b.metin)) return std::nullopt;
    bool suc_hesabi = suc_adi_bul(b.metin) && var(N::hesap_kelimesi, b.metin);
    // A crime name with a calculation word is left to the hypothetical rules, unless the sentence
    // also says "kanun" or "sayili".
    if (suc_hesabi && !var(N::kanun_kelimesi, b.metin)) return std::nullopt;
    const KuralSeti* k = anlama_kural_seti();
    if (!k) return std::nullopt;
    std::optional<std::string> kod;
    try {
        kod = kanun_bul(b.ham, *k);
    } catch (...) {
        // A failing lookup counts as no law.
    }
    if (!kod) return std::nullopt;
    return komut(b, "kanun_bilgi", *kod);
}

// Shared by k56, which first checks the wording, and k58, which does not.
std::optional<Komut> varsayim(const KuralBaglami& b) {
    auto v = varsayim_cozumle(b.ham);
    if (!v) return std::nullopt;
    Komut k = komut(b, "varsayim");
    k.ekstra = std::move(*v);
    return k;
}

// The text without the crime name (from its word start, with the rest of that word).
std::string suc_adi_disi(const std::string& t, const std::optional<SucAdi>& ad) {
    // An empty name must leave here: find() would match it without moving forward, and the loop
    // below could run forever.
    if (!ad || ad->ad.empty()) return t;
    std::string r;
    std::size_t i = 0;
    // With the name "yagma", "yagmadan 5 yil" loses its whole first word, suffix included, and
    // keeps " 5 yil" after one inserted space.
    while (i < t.size()) {
        std::size_t j = t.find(ad->ad, i);
        if (j == std::string::npos) break;
        bool kelime_basi = j == 0 || !std::isalnum(static_cast<unsigned char>(t[j - 1]));
        std::size_t son = j + ad->ad.size();
        // A hit inside a longer word is copied unchanged, and i moves past it so that the search
        // goes on.
        if (!kelime_basi) {
            r += t.substr(i, son - i);
            i = son;
            continue;
        }
        while (son < t.size() && (std::isalnum(static_cast<unsigned char>(t[son])) || t[son] == '_')) ++son;
        // The space keeps the text on both sides from joining into a new word that a pattern could
        // match.
        r += t.substr(i, j - i) + " ";
        i = son;
    }
    return r + t.substr(std::min(i, t.size()));
}

std::optional<Komut> k56_varsayim(KuralBaglami& b) {
    // Case words are tested without the crime name, because a name containing "belge", for
    // example, would otherwise look like a reference to a document.
    std::string kalan = suc_adi_disi(b.metin, suc_adi_bul(b.metin));
    if (var(N::vaka_kelimesi, kalan) || !var(N::varsayim_kelimesi, b.metin)) return std::nullopt;
    return varsayim(b);
}

std::optional<Komut> k57_belge_sorusu(KuralBaglami& b) {
    auto konu = belge_sorusu(b.metin, b.ham);
    if (!konu) return std::nullopt;
    Komut k = komut(b, "belge_sor");
    k.ekstra = std::move(*konu);
    return k;
}

// Second try for sentences k56 turned away by their words; it comes after k57 so that document
// questions go first.
std::optional<Komut> k58_varsayim(KuralBaglami& b) { return varsayim(b); }

std::optional<Komut> k59_disiplin_sorusu(KuralBaglami& b) {
    if (disiplin_turu_var(b.metin) && var(N::disiplin_sorusu, b.metin)) return komut(b, "serbest_soru");
    return std::nullopt;
}

// The pattern includes plain "disiplin" and "iyi hal", so this rule must stay behind k49, k52 and
// k59 or it would take their sentences.
std::optional<Komut> k60_serbest_soru(KuralBaglami& b) {
    if (var(N::serbest_soru, b.metin)) return komut(b, "serbest_soru");
    return std::nullopt;
}

std::optional<Komut> k61_dogum(KuralBaglami& b) {
    auto t = ilk_tarih(b.ham);
    if (t && var(N::dogum, b.metin)) return komut(b, "dogum_gir", *t);
    return std::nullopt;
}

std::optional<Komut> anahtar_kelime(const KuralBaglami& b, N s, const char* niyet) {
    if (var(s, b.metin)) return komut(b, niyet);
    return std::nullopt;
}

std::optional<Komut> k62_gerekce(KuralBaglami& b) { return anahtar_kelime(b, N::gerekce, "gerekce"); }
std::optional<Komut> k63_uyarilar(KuralBaglami& b) { return anahtar_kelime(b, N::uyari, "uyarilar"); }
std::optional<Komut> k64_tablo(KuralBaglami& b) { return anahtar_kelime(b, N::tablo, "tablo"); }

// One named date gives its own field, two or more give "hepsi". General words count only when no
// date is named: "tahliye" gives "hepsi", but "hakederek tahliye" gives "hakederek".
std::optional<Komut> k65_tarih_sorusu(KuralBaglami& b) {
    std::vector<const char*> alanlar;
    for (auto [s, alan] : {std::pair{N::acik, "acik"}, {N::ds, "ds"}, {N::ks, "ks"}, {N::hakederek, "hakederek"}})
        if (var(s, b.metin)) alanlar.push_back(alan);
    if (alanlar.empty() && var(N::hepsi, b.metin)) alanlar.push_back("hepsi");
    if (alanlar.empty()) return std::nullopt;
    Komut k = komut(b, "sor");
    k.alan = alanlar.size() == 1 ? alanlar[0] : "hepsi";
    return k;
}

std::optional<Komut> k66_yardim(KuralBaglami& b) { return anahtar_kelime(b, N::yardim, "yardim"); }
// The pattern is tied to the start and to a word end, so "cikar mi" does not quit.
std::optional<Komut> k67_cikis(KuralBaglami& b) { return anahtar_kelime(b, N::cikis, "cikis"); }

std::optional<Komut> k68_katalog(KuralBaglami& b) { return katalogla_anla(b.ham, KATALOG_ESIGI); }

// The prepared answer is only tested for; the command carries the intent and not the answer found.
std::optional<Komut> k69_hazir_cevap(KuralBaglami& b) {
    if (hazir_cevap_bulucu().bul(b.ham)) return komut(b, "serbest_soru");
    return std::nullopt;
}

}  // namespace

// The views point into string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> kural_son_kaliplari() { return kalip_metinleri(KALIPLAR); }

// A new rule has to be placed by how broad its pattern is, ahead of those that would also match
// its sentences.
const std::vector<Kural>& son_kurallari() {
    static const std::vector<Kural> r = {
        k49_disiplin_ekle, k50_kadin_0_6,      k51_agir_hasta,      k52_iyi_hal,      k53_ihlal,
        k54_alan_girisi,   k55_kanun_bilgisi,  k56_varsayim,       k57_belge_sorusu,    k58_varsayim,     k59_disiplin_sorusu,
        k60_serbest_soru,  k61_dogum,          k62_gerekce,         k63_uyarilar,     k64_tablo,
        k65_tarih_sorusu,  k66_yardim,         k67_cikis,           k68_katalog,      k69_hazir_cevap};
    return r;
}

}  // namespace kovelti
