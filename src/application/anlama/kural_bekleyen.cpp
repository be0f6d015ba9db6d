// Answers to a pending question about one row: a correction started, the finality
// date, the act date of a discipline punishment, the recidivism basis, the article
// and the crime date. Each answer carries the row of its pending key.
#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/kural_ic.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Reads a message as the answer to the pending question about a row or a discipline act. A rule
// first checks that its own key is pending, then looks for a value in the message, then for words
// of skipping or not knowing. When neither is found it returns nothing, so a user may ask
// something else while a question is open. Dates are taken from the raw text b.ham, keywords from
// the normalised b.metin.
enum class P : std::size_t {
    duzeltme_degeri, rakam, kesinlesme_bilinmiyor, eylem_gec, sure, tekerrur_gec, madde_fikrali, madde_yalin,
    hepsini_gec, gec, suc_tarihi_gec, bosluk, SAYI
};

constexpr std::array<Kalip<P>, static_cast<std::size_t>(P::SAYI)> KALIPLAR{{
    {P::duzeltme_degeri, R"(\d|mukerrir|karsi|orgut|pisman|teror|deprem|savunamay|kesinles)"},
    {P::rakam, R"(\d)"},
    {P::kesinlesme_bilinmiyor, R"(bilmiyorum|bilinmiyor|yok|sonra|bilgi yok)"},
    {P::eylem_gec, R"(\b(?:gec|atla|bilmiyorum|bilinmiyor|yok|devam)\b)"},
    {P::sure, R"(\d+\s*(?:yil|ay|gun))"},
    {P::tekerrur_gec, R"(\b(?:gec|atla|devam|bilmiyorum|bilinmiyor|istemiyorum|hayir|yok)\b)"},
    // The article value ends at a word boundary ("madde 142 olacak" is 142).
    {P::madde_fikrali, R"(\d{2,3}\s*/\s*\d{1,2}(?!\d)(?:\s*[-.]?\s*[a-z](?!\w))?)"},
    {P::madde_yalin, R"(\b\d{2,3}\b)"},
    {P::hepsini_gec, R"(\b(?:hepsini|hepsi|tumunu|tumu)\b.{0,10}?\b(?:gec|atla|devam|varsay)|)"
                     R"(\b(?:gec|atla)\b.{0,5}?\b(?:hepsi|tumu))"},
    {P::gec, R"(\b(?:gec|atla|devam|bilmiyorum|varsay))"},
    {P::suc_tarihi_gec, R"(bilmiyorum|bilinmiyor|gec|atla|varsay|ayni kalsin|yok)"},
    {P::bosluk, R"(\s+)"},
}};
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(P s) {
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

bool var(P s, std::string_view t) { return d(s).bulur(t); }

// Builds a "duzelt" command from its three parts: the row of the pending key, the field to change
// and the new value. An empty value goes with the fields that mean the question was skipped.
Komut duzeltme(const KuralBaglami& b, int satir, const char* alan, std::string deger) {
    Komut k = komut(b, "duzelt", std::move(deger));
    k.satir = satir;
    k.duzeltme_alani = alan;
    return k;
}

// Turns a bare value into a full row sentence and runs the grammar on it: with row 3 pending,
// "mukerrir" becomes "3. ilam mukerrir". A message that names a row itself is left to the later
// rules, so the pending row cannot override it.
std::optional<Komut> k15_duzelt_devami(KuralBaglami& b) {
    auto satir = bekleyen_satir(b, "duzelt");
    if (!satir || satir_atfi_var(b.metin) || soru_mu(b.metin) || !var(P::duzeltme_degeri, b.metin))
        return std::nullopt;
    std::string yeni = std::to_string(*satir) + ". ilam " + b.ham;
    // Passing no pending question keeps this rule from firing again on its own output. With
    // belge_var false, the rules that need a loaded document cannot claim the sentence before the
    // row rule does.
    return yeniden_anla(b, yeni, std::nullopt, false);
}

std::optional<Komut> k16_kesinlesme(KuralBaglami& b) {
    auto satir = bekleyen_satir(b, "kesinlesme");
    if (!satir) return std::nullopt;
    if (auto t = ilk_tarih(b.ham)) return duzeltme(b, *satir, "kesinlesme", *t);
    if (var(P::kesinlesme_bilinmiyor, b.metin)) return duzeltme(b, *satir, "kesinlesme", "bilinmiyor");
    return std::nullopt;
}

// The key has no row part here, so it is compared whole and the command is built without a row. An
// empty value stands for a skipped or unknown date.
std::optional<Komut> k17_disiplin_eylem(KuralBaglami& b) {
    if (!bekleyen_mi(b, "disiplin_eylem")) return std::nullopt;
    if (auto t = ilk_tarih(b.ham)) return komut(b, "disiplin_eylem", *t);
    if (var(P::eylem_gec, b.metin)) return komut(b, "disiplin_eylem", "");
    return std::nullopt;
}

std::optional<Komut> k18_tekerrur_esas(KuralBaglami& b) {
    auto satir = bekleyen_satir(b, "tekerrur_esas");
    if (!satir) return std::nullopt;
    // The pattern just proves that a duration is present; the value handed on is the whole raw
    // message. It is tested before the skip words, so an answer holding both counts as a duration.
    if (var(P::sure, b.metin)) return duzeltme(b, *satir, "tekerrur_esas", b.ham);
    if (var(P::tekerrur_gec, b.metin)) return duzeltme(b, *satir, "tekerrur_esas_gec", "");
    return std::nullopt;
}

// Tries the form with a slash first, since the bare pattern would cut "142/2" down to "142".
// Blanks are then removed: "142 / 2 - b" gives "142/2-b", while "142/2 olacak" gives "142/2"
// because the letter must stand alone.
std::optional<std::string> madde_degeri(std::string_view t) {
    auto e = d(P::madde_fikrali).ara(t);
    if (!e) e = d(P::madde_yalin).ara(t);
    if (!e) return std::nullopt;
    return d(P::bosluk).degistir(e->grup(), "");
}

std::optional<Komut> k19_madde(KuralBaglami& b) {
    auto satir = bekleyen_satir(b, "madde");
    if (!satir) return std::nullopt;
    if (auto m = madde_degeri(b.metin)) return duzeltme(b, *satir, "madde", *m);
    // Tested before P::gec, because "hepsini gec" contains "gec" too and would otherwise skip a
    // single row.
    if (var(P::hepsini_gec, b.metin)) return duzeltme(b, *satir, "madde_gec_hepsi", "");
    if (var(P::gec, b.metin)) return duzeltme(b, *satir, "madde_gec", "");
    return std::nullopt;
}

std::optional<Komut> k20_suc_tarihi(KuralBaglami& b) {
    auto satir = bekleyen_satir(b, "suc_tarihi");
    if (!satir) return std::nullopt;
    // Skipping all rows wins over a date in the same message. Further down, skipping one row keeps
    // the field suc_tarihi and sends the value "varsayilan".
    if (var(P::hepsini_gec, b.metin)) return duzeltme(b, *satir, "suc_tarihi_gec_hepsi", "");
    if (auto t = ilk_tarih(b.ham)) return duzeltme(b, *satir, "suc_tarihi", *t);
    if (var(P::suc_tarihi_gec, b.metin)) return duzeltme(b, *satir, "suc_tarihi", "varsayilan");
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> kural_bekleyen_kaliplari() { return kalip_metinleri(KALIPLAR); }

const std::vector<Kural>& bekleyen_kurallari() {
    static const std::vector<Kural> r = {k15_duzelt_devami, k16_kesinlesme, k17_disiplin_eylem,
                                         k18_tekerrur_esas, k19_madde,      k20_suc_tarihi};
    return r;
}

}  // namespace kovelti
