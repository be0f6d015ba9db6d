// Rules that need no context (feedback list, comparison, childhood option, the
// procedure choices) and the escape reports.
#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/kural_ic.hpp"
#include "application/anlama/kural_kalip.hpp"

namespace kovelti {

namespace {

// Recognises opening-stage requests that stand on their own and turns them into commands. A rule
// is a plain function that tests b.metin against one entry of the pattern table and returns a
// command, or nothing so that the next rule gets its turn. acilis_kurallari lists the rules in the
// order they are tried. The enumerators double as indexes into KALIPLAR and into its compiled
// form, and SAYI gives the size of the array. None of these rules looks at the pending question or
// at belge_var.
enum class C : std::size_t {
    geri_bildirim, karsilastir, cocuk_secenek, mukerrir_usul, baraj, baraj_evet, usul28, usul28_adli,
    firar_egitimevi_degil, firar_egitimevi, firar_kapali, firar_acik_ilk, firar_yok, SAYI
};

constexpr std::array<Kalip<C>, static_cast<std::size_t>(C::SAYI)> KALIPLAR{{
    {C::geri_bildirim, R"(\W*(?:geri\s*bildirim\w*|yanlis\s*cevap\s*bildirim\w*)(?:\s*(?:goster|listele)\w*)?\W*)"},
    {C::karsilastir, R"((?:onceki|eski|ilk|diger|iki)\s+(?:muddetname|belge)\w*.{0,25}?(?:karsilastir|fark)|)"
                     R"((?:karsilastir|fark)\w*.{0,25}?(?:onceki|eski|ilk|diger)\s+(?:muddetname|belge)|)"
                     R"(muddetnameler\w*\s+(?:karsilastir|fark)|)"
                     R"(neden (?:tarih\w* )?(?:degisti|kaydi).{0,20}?(?:yeni|onceki|eski) muddetname)"},
    {C::cocuk_secenek, R"(cocuk\w*\s*(?:(?:mahsub|mahsup)\w*\s*)?(?:secenek|donem)\w*\s*([1-3])\b|)"
                       R"((?:secenek|donem)\w*\s*([1-3])\s*cocuk)"},
    {C::mukerrir_usul, R"(\W*mukerrir\w*\s*(?:tavan\w*\s*)?usul\w*\s*([abc])\b.{0,25})"},
    {C::baraj, R"(\W*(?:42\s*(?:yil\w*\s*)?)?baraj\w*\s*(42|yok|kapat|kaldir|ac|uygula)\w*\W*)"},
    {C::baraj_evet, R"(^(?:42|ac|uygula)$)"},
    {C::usul28, R"(\W*(?:bihakkin\w*\s*|28\s*yil\w*\s*)?usul\w*\s*([abc])\b.{0,25})"},
    {C::usul28_adli, R"(\W*(?:usul\w*\s*)?(?:(farksiz\s*tavan)|(kismi\s*fark)|(tam\s*fark))\w*(?:\s+usul\w*)?\W*)"},
    {C::firar_egitimevi_degil, R"(egitimev\w* (?:degil|disinda)|egitimevinde degil)"},
    {C::firar_egitimevi, R"(firar\w* egitimev|egitimev\w*.{0,15}?firar)"},
    {C::firar_kapali, R"(kapalidan (?:\w+ )?firar)"},
    {C::firar_acik_ilk, R"(aciktan (?:ilk|1\.?|bir) ?(?:kez|defa)? ?firar|ilk (?:kez )?firar (?:etti|etmis)|ilk (?:kez )?firar\W*$)"},
    {C::firar_yok, R"(\W*firar (?:yok|etmedi|etmemis)\W*)"},
}};
// d() indexes by enumerator value, so row i must carry enumerator i. A forgotten row also fails
// here: the array is padded with a zero-valued entry whose name is the first enumerator.
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(C s) {
    // A function-local static compiles the whole table on the first call and keeps it to the end
    // of the program, so the returned reference stays valid.
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

bool var(C s, std::string_view t) { return d(s).bulur(t); }

std::optional<Komut> k3_geri_bildirim(KuralBaglami& b) {
    if (d(C::geri_bildirim).tam(b.metin)) return komut(b, "geri_bildirim_liste");
    return std::nullopt;
}

std::optional<Komut> k4_karsilastir(KuralBaglami& b) {
    if (var(C::karsilastir, b.metin)) return komut(b, "belge_karsilastir");
    return std::nullopt;
}

// The number sits in group 1 when the child word comes first ("cocuk secenek 2") and in group 2
// when it comes last ("secenek 2 cocuk"), so the code asks which group took part. A question falls
// through to later rules.
std::optional<Komut> k5_cocuk_secenek(KuralBaglami& b) {
    auto e = d(C::cocuk_secenek).ara(b.metin);
    if (!e || soru_mu(b.metin)) return std::nullopt;
    return komut(b, "cocuk_secenek", e->var(1) ? e->metin(1) : e->metin(2));
}

// The whole message must fit, with up to 25 characters allowed after the letter: "mukerrir usul b
// olsun" gives "b". The word boundary after the letter keeps "mukerrir usul bu" from being read as
// choice b.
std::optional<Komut> k6_mukerrir_usul(KuralBaglami& b) {
    auto e = d(C::mukerrir_usul).tam(b.metin);
    if (!e || soru_mu(b.metin)) return std::nullopt;
    return komut(b, "mukerrir_usul_sec", e->metin(1));
}

std::optional<Komut> k7_baraj(KuralBaglami& b) {
    auto e = d(C::baraj).tam(b.metin);
    if (!e || soru_mu(b.metin)) return std::nullopt;
    // baraj_evet is anchored at both ends and sees just the captured word: "baraj 42" gives
    // "evet", "baraj kaldir" gives "hayir".
    return komut(b, "baraj42_sec", var(C::baraj_evet, e->grup(1)) ? "evet" : "hayir");
}

std::optional<Komut> k8_usul28(KuralBaglami& b) {
    auto e = d(C::usul28).tam(b.metin);
    if (!e || soru_mu(b.metin)) return std::nullopt;
    return komut(b, "usul28_sec", e->metin(1));
}

std::optional<Komut> k9_usul28_adli(KuralBaglami& b) {
    auto e = d(C::usul28_adli).tam(b.metin);
    if (!e || soru_mu(b.metin)) return std::nullopt;
    // A full match needs one of the three names, so when groups 1 and 2 are empty the third one
    // matched: "kismi fark" gives "b", "tam fark" gives "c".
    return komut(b, "usul28_sec", e->var(1) ? "a" : e->var(2) ? "b" : "c");
}

// Shared body of rules 10 to 13. With soru_olmaz set, a sentence that reads as a question yields
// nothing even though the pattern is found.
std::optional<Komut> firar(KuralBaglami& b, C desen, const char* deger, bool soru_olmaz) {
    if (!var(desen, b.metin) || (soru_olmaz && soru_mu(b.metin))) return std::nullopt;
    return komut(b, "firar_bildir", deger);
}

// Must run before k11_egitimevi: "firar egitimevi degil" fits both patterns, and the other order
// would report the opposite value.
std::optional<Komut> k10_egitimevi_degil(KuralBaglami& b) {
    return firar(b, C::firar_egitimevi_degil, "egitimevi_degil", false);
}
std::optional<Komut> k11_egitimevi(KuralBaglami& b) { return firar(b, C::firar_egitimevi, "egitimevi", true); }
std::optional<Komut> k12_kapali(KuralBaglami& b) { return firar(b, C::firar_kapali, "kapali", true); }
std::optional<Komut> k13_acik_ilk(KuralBaglami& b) { return firar(b, C::firar_acik_ilk, "acik_ilk", true); }
std::optional<Komut> k14_yok(KuralBaglami& b) {
    if (!d(C::firar_yok).tam(b.metin)) return std::nullopt;
    return komut(b, "firar_bildir", "yok");
}

}  // namespace

std::vector<std::string_view> kural_acilis_kaliplari() { return kalip_metinleri(KALIPLAR); }

const std::vector<Kural>& acilis_kurallari() {
    static const std::vector<Kural> r = {k3_geri_bildirim, k4_karsilastir, k5_cocuk_secenek, k6_mukerrir_usul,
                                         k7_baraj,         k8_usul28,      k9_usul28_adli,   k10_egitimevi_degil,
                                         k11_egitimevi,    k12_kapali,     k13_acik_ilk,     k14_yok};
    return r;
}

}  // namespace kovelti
