// Questions that need the loaded document (open-institution check, the notes
// section) and every sentence that names a row: a question about it or a correction.
#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/kural_ic.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "application/sorgu/ilam_sorgu.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Answers questions about the loaded document and turns a sentence that names a row into a
// question or a correction. The first three rules need belge_var and give "belge_sor" with the
// topic in ekstra["konu"]. k48_satir does not need it, and once it finds a row reference it always
// returns a command. It tests for a question first, then a date, a mark, the recidivism word and
// finally the values in satir_degeri, which falls back to a plain question about the row.
enum class E : std::size_t {
    acik_kontrol, notlar, satir_atfi, ilam_sorusu, kesinles, kaldir, mukerrir, mukerrir_2, ceza, oran,
    madde, madde_fikrali, bosluk, kanun, kanun_kodu, duzelt_sor, SAYI
};

constexpr std::array<Kalip<E>, static_cast<std::size_t>(E::SAYI)> KALIPLAR{{
    {E::acik_kontrol, R"(acik\w* (?:kontrol|uygunluk|yonetmelig)|(?:acig|acik)\w* (?:uygun|ayril\w*) (?:mi|mu)\b|)"
                      R"(aciga ayrilabilir m|acik sartlarini? (?:kontrol|tasiyor)|yonetmelige gore acik)"},
    {E::notlar, R"(\b(?:not|notu|notta|nottaki|notlar|notlarda|notlari|notunda|notundaki)\b|not bolum|)"
                R"(aciklama kism|aciklama bolum|savcilik notu|savcilikin notu|savcilik aciklama|)"
                R"(savcilikin aciklama|dipnot|alt aciklama|alttaki aciklama)"},
    {E::satir_atfi, R"((\d+)\s*\.?\s*(?:satir|ilam|dosya)\w*)"},
    {E::ilam_sorusu, R"(goster|ayrinti|detay|bilgi)"},
    {E::kesinles, R"(kesinles)"},
    {E::kaldir, R"(degil|kaldir|yok)"},
    {E::mukerrir, R"(mukerrir)"},
    {E::mukerrir_2, R"(2\.? ?kez|ikinci)"},
    {E::ceza, R"((?:\d+\s*(?:yil|ay|gun)\b\s*)+)"},
    {E::oran, R"((?<![\d/])([1-3])/([1-4])(?![\d/]))"},
    // The article value ends at a word boundary ("madde 142 olacak" is 142).
    {E::madde, R"((?:madde|tck|md)\D{0,3}?(\d{1,3}(?!\d)(?:/\d{1,2}(?!\d))?(?:[-.]? ?[a-z](?!\w))?))"},
    {E::madde_fikrali, R"(\b(\d{2,3}/\d{1,2}(?!\d)(?:[-.]? ?[a-z](?!\w))?))"},
    {E::bosluk, R"(\s+)"},
    {E::kanun, R"(kanun)"},
    {E::kanun_kodu, R"(\b(765|3713|tmk|6136|6831|1632|2937|5607|tck)\b)"},
    {E::duzelt_sor, R"(duzelt|degistir|yanlis|hatali|guncelle|olacak|olmali|olsun)"},
}};
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(E s) {
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

bool var(E s, std::string_view t) { return d(s).bulur(t); }

// The marks of an ilam row, in their order: (keywords, mark).
enum class I : std::size_t { ese_karsi, yakina_karsi, savunamayan, etkin_pismanlik, orgutten_ayrildi,
                             orgut_faaliyeti, teror, deprem, SAYI };

constexpr std::array<Kalip<I>, static_cast<std::size_t>(I::SAYI)> ISARETLER{{
    {I::ese_karsi, R"(\bese karsi)"},
    {I::yakina_karsi, R"(yakin karsi|yakina karsi|ustsoy|altsoy|kardes)"},
    {I::savunamayan, R"(savunamay)"},
    {I::etkin_pismanlik, R"(etkin pisman)"},
    {I::orgutten_ayrildi, R"(orgutten ayril)"},
    {I::orgut_faaliyeti, R"(orgut faaliyet|orgutlu)"},
    {I::teror, R"(\bteror)"},
    {I::deprem, R"(deprem)"},
}};
static_assert(kalip_sirasi_dogru(ISARETLER));

// Read with the same index as ISARETLER. The static_assert above checks that table against the
// enum but not these names, so a new mark needs its name at the same position here.
constexpr const char* ISARET_ADLARI[] = {"ese_karsi",        "yakina_karsi",    "savunamayan", "etkin_pismanlik",
                                         "orgutten_ayrildi", "orgut_faaliyeti", "teror",       "deprem"};

const Desen& isaret(I s) {
    static const DerliKaliplar t(kalip_metinleri(ISARETLER));
    return t[static_cast<std::size_t>(s)];
}

std::optional<Komut> k45_acik_kontrol(KuralBaglami& b) {
    if (!b.belge_var || !var(E::acik_kontrol, b.metin)) return std::nullopt;
    Komut k = komut(b, "belge_sor");
    k.ekstra["konu"] = "acik_kontrol";
    return k;
}

std::optional<Komut> k46_notlar(KuralBaglami& b) {
    if (!b.belge_var || !var(E::notlar, b.metin)) return std::nullopt;
    Komut k = komut(b, "belge_sor");
    k.ekstra["konu"] = "not";
    return k;
}

std::optional<Komut> k47_ilam_sorgusu(KuralBaglami& b) {
    if (!b.belge_var) return std::nullopt;
    auto s = sorgu_coz(b.metin);
    if (!s) return std::nullopt;
    Komut k = komut(b, "belge_sor");
    k.ekstra["konu"] = "ilam_sorgu";
    // The object is held in a named variable because the loop runs over its items and needs it
    // alive until the end. Its keys are written into ekstra next to "konu".
    const Json anahtarlar = ilam_sorgusu_json(*s);
    for (const auto& [ad, deger] : anahtarlar.items()) k.ekstra[ad] = deger;
    return k;
}

Komut satir_komutu(const KuralBaglami& b, const char* niyet, int satir) {
    Komut k = komut(b, niyet);
    k.satir = satir;
    return k;
}

Komut satir_duzelt(const KuralBaglami& b, int satir, const char* alan, std::string deger) {
    Komut k = satir_komutu(b, "duzelt", satir);
    k.duzeltme_alani = alan;
    k.deger = std::move(deger);
    return k;
}

Komut ilam_sorusu(const KuralBaglami& b, int satir) {
    Komut k = satir_komutu(b, "belge_sor", satir);
    k.ekstra["konu"] = "ilam";
    return k;
}

// The first mark found in table order wins and further ones in the same sentence are ignored. The
// value names the mark, while ekstra["kaldir"] tells whether to set or remove it: "3. ilam teror
// degil" gives teror with kaldir true.
std::optional<Komut> isaret_duzeltmesi(const KuralBaglami& b, int satir) {
    for (std::size_t i = 0; i < ISARETLER.size(); ++i) {
        if (!isaret(static_cast<I>(i)).bulur(b.metin)) continue;
        Komut k = satir_duzelt(b, satir, "isaret", ISARET_ADLARI[i]);
        k.ekstra["kaldir"] = var(E::kaldir, b.metin);
        return k;
    }
    return std::nullopt;
}

// After a keyword such as "madde" or "tck" a bare number is enough; without one a slash is
// required, so "142/2" counts and a lone "142" does not. Group 1 leaves the keyword out of the
// value, and inner blanks are removed.
std::optional<Komut> madde_duzeltmesi(const KuralBaglami& b, int satir, std::string_view kalan) {
    auto e = d(E::madde).ara(kalan);
    if (!e) e = d(E::madde_fikrali).ara(kalan);
    if (!e) return std::nullopt;
    return satir_duzelt(b, satir, "madde", d(E::bosluk).degistir(e->grup(1), ""));
}

// Steps 6 to 11 of a row sentence: values read from the text without the row reference.
std::optional<Komut> satir_degeri(const KuralBaglami& b, int satir, std::string_view kalan) {
    // The pattern takes a whole run of durations, so "2 yil 6 ay" is one value. The run may end in
    // blanks, which kirp cuts off.
    if (auto e = d(E::ceza).ara(kalan)) return satir_duzelt(b, satir, "ceza", kirp(e->grup()));
    if (auto e = d(E::oran).ara(kalan)) {
        std::string o = e->metin();
        // The pattern also lets through fractions such as 1/3 or 2/4. Those are not accepted as a
        // rate and the search goes on with the article.
        if (o == "1/1" || o == "1/2" || o == "2/3" || o == "3/4") return satir_duzelt(b, satir, "oran", o);
    }
    if (auto m = madde_duzeltmesi(b, satir, kalan)) return m;
    // A law code counts only together with the word "kanun", so a number like 765 alone is not
    // taken for a law. This step comes after the article, which means "tck 142" is read as an
    // article.
    if (auto e = d(E::kanun_kodu).ara(b.metin); e && var(E::kanun, b.metin))
        return satir_duzelt(b, satir, "kanun", buyuk_genel(e->grup(1)));
    // A wish to correct without a readable value leads to "duzelt_sor" for that row; a sentence
    // with neither is treated as a question about the row.
    if (var(E::duzelt_sor, b.metin)) return satir_komutu(b, "duzelt_sor", satir);
    return ilam_sorusu(b, satir);
}

std::optional<Komut> k48_satir(KuralBaglami& b) {
    auto e = d(E::satir_atfi).ara(b.metin);
    if (!e) return std::nullopt;
    int satir = tamsayi(e->grup(1)).value_or(0);
    // The reference, with its case ending, is cut out so that the row number cannot be read as an
    // article or another value. The blank put in its place keeps the words on both sides apart.
    std::string kalan = b.metin.substr(0, e->bas()) + " " + b.metin.substr(e->son());
    const std::string& t = b.metin;
    // Questions are settled before any value is read; otherwise asking whether a row's sentence is
    // 2 years would change that row.
    if (soru_mu(t) || var(E::ilam_sorusu, t)) return ilam_sorusu(b, satir);
    // Dates are handled before the numeric values, because the start of a slashed date such as
    // 12/05/2015 also fits the article pattern. A date beside "kesinles" is the finality date, and
    // any other date is the crime date.
    auto tarih = ilk_tarih(b.ham);
    if (tarih && var(E::kesinles, t)) return satir_duzelt(b, satir, "kesinlesme", *tarih);
    if (tarih) return satir_duzelt(b, satir, "suc_tarihi", *tarih);
    if (auto k = isaret_duzeltmesi(b, satir)) return k;
    if (var(E::mukerrir, t)) {
        // Removal is tested first: "mukerrir degil" gives "0", "2. kez mukerrir" gives "2", and
        // the word without either addition gives "1".
        const char* deger = var(E::kaldir, t) ? "0" : var(E::mukerrir_2, t) ? "2" : "1";
        return satir_duzelt(b, satir, "mukerrir", deger);
    }
    return satir_degeri(b, satir, kalan);
}

}  // namespace

std::vector<std::string_view> kural_belge_kaliplari() {
    auto r = kalip_metinleri(KALIPLAR);
    auto i = kalip_metinleri(ISARETLER);
    r.insert(r.end(), i.begin(), i.end());
    return r;
}

const std::vector<Kural>& belge_kurallari() {
    // k48_satir stands last because it claims every message with a row reference; placed earlier,
    // it would hide such messages from the three document questions.
    static const std::vector<Kural> r = {k45_acik_kontrol, k46_notlar, k47_ilam_sorgusu, k48_satir};
    return r;
}

}  // namespace kovelti
