// Sentences about the loaded document: a field typed in (entry date, credit
// total, total sentence), the focus of a credit question, and the document topic.
#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Recognises by keyword what a message says or asks about the loaded document. The enum numbers
// the patterns in KALIPLAR; d fetches one by that number and var tells whether it occurs in the
// text. alan_girisi takes statements and returns a field with its value, while belge_sorusu takes
// questions and returns a topic, getting help from mahsup_odagi, konu_sorusu and alan_sorusu. In
// all of them the first match wins, so the order of the tests is part of the grammar: moving a
// broad pattern up hides the narrower ones after it. Keywords are looked for in the normalised
// text and dates in the raw message.
enum class B : std::size_t {
    giris, hakederek, ks, mahsup_toplam, ceza_toplam, ceza_haric,
    odak_dogru, odak_denetim, odak_cocuk, odak_kurum, odak_kac,
    acik_sayim, mahsup, tanim, tanim_degil, denetim, kurum, cocukluk, cocuk, oran_farkli, mukerrir,
    mukerrir_tanim, yuksek_guvenlik, yg_tanim, para, haklar, ilam_ozeti, kurul, kurul_tanim, ozel_infaz,
    ozel_tanim, yontem, okunamayan, dogru_mu, dogum, giris_alani, ceza_alani, belge_eki, belge_ks,
    belge_hakederek, SAYI
};

// Patterns are spelled in lower case without Turkish letters, to fit the normalised text they are
// tested on. Where a pattern is split over two literals, the "|" at the end of the first keeps the
// alternatives apart; without it the last and the first word would fuse. alan_girisi reads group 1
// of mahsup_toplam and ceza_toplam, so further brackets in those two must stay non-capturing.
constexpr std::array<Kalip<B>, static_cast<std::size_t>(B::SAYI)> KALIPLAR{{
    {B::giris, R"(giris|cezaevine gir|yakalan|teslim ol)"},
    {B::hakederek, R"(hakederek|hak ederek)"},
    {B::ks, R"(kosullu|\bks\b|sartli tahliye)"},
    {B::mahsup_toplam, R"(mahsup\w*\s*(?:toplam\w*)?\s*:?\s*(\d+)\s*gun)"},
    {B::ceza_toplam, R"((?:toplam ceza\w*|cezasi\s*:)\s*:?\s*((?:\d+\s*(?:yil|ay|gun)\s*)+))"},
    {B::ceza_haric, R"(\btck\b|madde|\bmd\b)"},
    {B::odak_dogru, R"(dogru|yanlis|hatali|hata var|kontrol|tutuyor|tutarli|uyusuyor)"},
    {B::odak_denetim, R"(denetim)"},
    {B::odak_cocuk, R"(cocuk)"},
    {B::odak_kurum, R"(gozalti|tutuk|kurumda|cezaevinde|dagilim|turler)"},
    {B::odak_kac, R"(kac|ne kadar|toplam|gun)"},
    {B::acik_sayim, R"(acik\w*.*(?:dusul|sayil)|(?:dusul|sayil).*acik|kapalida gecen sure.*(?:dusul|sayil))"},
    {B::mahsup, R"(mahsup)"},
    {B::tanim, R"(nedir|ne demek|ne anlama)"},
    {B::tanim_degil, R"(\bbu\b|kac|var mi|dogru)"},
    {B::denetim, R"(denetimde (?:gecen|gecir|kal|kalmis|kaldi|bulun)|(?:denetim|denetimde) (?:gecen )?sure|denetim gecmis|)"
                 R"(daha once denetim|denetime cikmis|denetimden yararlanmis|denetimde ne kadar|denetimde kac)"},
    {B::kurum, R"(gozalti|(?:tutuklu|tutuklulukta|tutuklulukda|tutuklukda|tutukluluk|tutukluda|tutukluta) ?(?:sure|gecen|kac|ne kadar|kal)|tutuklulukta)"},
    {B::cocukluk, R"(cocukluk|cocukken (?:gecen|kurumda|cezaevinde|yattig|kaldig|tutuk))"},
    {B::cocuk, R"(cocukken (?:islen|islemis|isledig|suc)|suc tarihinde|cocuk mu|yetiskin mi|cocuk mudur|)"
               R"(yasi kac|kac yasinda|cocuk ?(?:/|ve|veya) ?yetiskin|cocuk suc|yaslari)"},
    {B::oran_farkli, R"(oran\w*.*(?:farkli|yanlis|hata|tutuyor|uyus|dogru)|(?:farkli|yanlis).*oran)"},
    {B::mukerrir, R"(mukerrir|tekerrur|\b108\b)"},
    {B::mukerrir_tanim, R"(nedir|ne demek|sartlar)"},
    {B::yuksek_guvenlik, R"(yuksek guvenlik|\b9\s*/\s*5\b|f tipi)"},
    {B::yg_tanim, R"(nedir|ne demek|kimler)"},
    {B::para, R"(para cezasi\w*\s*(?:dan|ndan)?\s*cevril|106\s*/\s*9|paradan cevril)"},
    {B::haklar, R"((?:gm|gecici)\s*(?:madde\s*)?(?:10|6)\b.*(?:uygula|yararlan|var mi)|ek hak|3 yil erken|)"
                R"(uc yil erken)"},
    {B::ilam_ozeti, R"(kac ilam|kac dosya|kac suc|hangi suc|suclari ne|suc turleri|en agir|en uzun ceza|)"
                    R"(en eski suc|en son suc|en yeni suc|suc tarihleri)"},
    {B::kurul, R"(kurul)"},
    {B::kurul_tanim, R"(nedir|ne demek|kimlerden|olusur|nasil toplan)"},
    {B::ozel_infaz, R"(ozel infaz|konutta infaz|konutta ceza|hafta ?sonu infaz|hafta ?sonu ceza|geceleri infaz|)"
                    R"(evde infaz|evde ceza|evde kal|110\. madde)"},
    {B::ozel_tanim, R"(nedir|ne demek|sartlar|kimler|nasil uygulanir|kimlere)"},
    {B::yontem, R"(hangi yontem|hangi hesaplama|hangi secenek|(?:yontem|yontemi) (?:ne|hangi)|(?:hangi|hangisi) ?ile hesap|)"
                R"(hangisiyle|nasil hesaplanmali|hangi yontemle|hangi yontemi|yontem oner)"},
    {B::okunamayan, R"(okunamay|okuyamad|okunmay|eksik bilgi|eksik okun|okuyabildin mi|neleri okudun|ne okudun|)"
                    R"(neyi okudun)"},
    {B::dogru_mu, R"((?:muddetname|belge).*(?:dogru|yanlis|hatali|hata var|kontrol)|^dogru mu|hatali mi|)"
                  R"(yanlis var|kontroller|bulgular|kontrol et|hata var mi)"},
    {B::dogum, R"(dogum tarih|dogum ne zaman|ne zaman dog)"},
    {B::giris_alani, R"(giris tarih|cezaevine gir|cezaevine ne zaman gir|ne zaman girdi|ne zaman yakalan)"},
    {B::ceza_alani, R"(toplam ceza|cezasi ne kadar|ne kadar ceza|kac yil ceza|ceza toplam|cezasi kac|)"
                    R"(toplam ne kadar ceza)"},
    {B::belge_eki, R"((?:muddetname|belge)(?:de|deki|ye gore|nin))"},
    {B::belge_ks, R"(kosullu|\bks\b|sartli)"},
    {B::belge_hakederek, R"(hakederek|hak ederek|tahliye)"},
}};
// d uses the enum value as an index, so a row out of enum order would make one name answer with
// another's pattern. The order is therefore tied to a compile-time check.
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(B s) {
    // Built on the first call and kept for the life of the process; the language makes this
    // initialisation thread-safe.
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

bool var(B s, std::string_view t) { return d(s).bulur(t); }

Json konu(const char* k) { return Json{{"konu", k}}; }
// The "mahsup" topic carries its focus in "odak", as alan_konu carries the field name in "alan";
// the other topics consist of "konu" alone.
Json mahsup_konu(const std::string& odak) { return Json{{"konu", "mahsup"}, {"odak", odak}}; }
Json alan_konu(const char* alan) { return Json{{"konu", "alan"}, {"alan", alan}}; }

// Step 18: a document field asked, only without a date.
std::optional<Json> alan_sorusu(std::string_view t) {
    if (var(B::dogum, t)) return alan_konu("dogum");
    if (var(B::giris_alani, t)) return alan_konu("giris");
    // Questions about a disciplinary penalty can use the same words as those about the sentence,
    // so discipline keywords keep them from being answered with the sentence total.
    if (var(B::ceza_alani, t) && !disiplin_turu_var(t)) return alan_konu("ceza_toplam");
    // Words for release dates count as a document field only if the message also refers to the
    // document: "belgedeki kosullu" gives ks_belge, "kosullu" alone gives nothing here.
    if (var(B::belge_eki, t)) {
        // Tested before belge_hakederek, which also accepts a bare "tahliye"; otherwise "belgedeki
        // kosullu tahliye" would end as hakederek_belge.
        if (var(B::belge_ks, t)) return alan_konu("ks_belge");
        if (var(B::belge_hakederek, t)) return alan_konu("hakederek_belge");
    }
    return std::nullopt;
}

// Steps 8 to 17: a topic named by keywords, some of them only when not a definition question.
std::optional<Json> konu_sorusu(std::string_view t) {
    // A definition question such as "mukerrir nedir" only fails this one test. It does not end the
    // search, so the later topics still get their chance.
    if (var(B::mukerrir, t) && !var(B::mukerrir_tanim, t)) return konu("mukerrir");
    if (var(B::yuksek_guvenlik, t) && !var(B::yg_tanim, t)) return konu("yuksek_guvenlik");
    if (var(B::para, t)) return konu("para");
    if (var(B::haklar, t)) return konu("haklar");
    if (var(B::ilam_ozeti, t)) return konu("ilam_ozeti");
    if (var(B::kurul, t) && !var(B::kurul_tanim, t)) return konu("kurul");
    if (var(B::ozel_infaz, t) && !var(B::ozel_tanim, t)) return konu("ozel_infaz");
    if (var(B::yontem, t)) return konu("yontem");
    if (var(B::okunamayan, t)) return konu("okunamayan");
    // Kept last because its words are broad. "belgede mukerrir dogru mu" fits here too, but has to
    // reach the mukerrir topic first.
    if (var(B::dogru_mu, t)) return konu("dogru_mu");
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> alt_tanima_belge_kaliplari() { return kalip_metinleri(KALIPLAR); }

// Turns a statement into a field and its text value: "mahsup toplam 45 gun" becomes mahsup_toplam
// with "45". The value is returned as text, not as a number or a parsed date.
std::optional<std::pair<std::string, std::string>> alan_girisi(std::string_view t, std::string_view ham,
                                                               const std::optional<std::string>& bekleyen) {
    auto tarih = ilk_tarih(ham);
    bool soru = soru_mu(t);
    // When the entry date is the awaited answer, a bare date is enough and no keyword is needed. A
    // question is excluded even then.
    if (bekleyen && *bekleyen == "giris" && tarih && !soru) return std::pair{std::string("giris"), *tarih};
    if (soru) return std::nullopt;
    if (tarih) {
        // With a date present, one keyword chooses the field, and the entry date comes first if
        // several occur. A date without a matching keyword does not end the search; the two totals
        // below are still tried.
        if (var(B::giris, t)) return std::pair{std::string("giris"), *tarih};
        if (var(B::hakederek, t)) return std::pair{std::string("hakederek_belge"), *tarih};
        if (var(B::ks, t)) return std::pair{std::string("ks_belge"), *tarih};
    }
    if (auto e = d(B::mahsup_toplam).ara(t)) return std::pair{std::string("mahsup_toplam"), e->metin(1)};
    // A sentence that names an article or the TCK is not taken as the total. Otherwise "toplam
    // ceza 5 yil 6 ay" yields "5 yil 6 ay"; the group can also take in the space after the last
    // unit, hence kirp.
    if (auto e = d(B::ceza_toplam).ara(t); e && !var(B::ceza_haric, t))
        return std::pair{std::string("ceza_toplam"), kirp(e->grup(1))};
    return std::nullopt;
}

// Runs from specific to general. "mahsup toplami dogru mu" contains both "dogru" and "toplam" and
// gives dogru_mu; odak_kac would catch it if tested earlier, as it accepts words as common as
// "gun". With no match the answer is "liste".
std::string mahsup_odagi(std::string_view t) {
    if (var(B::odak_dogru, t)) return "dogru_mu";
    if (var(B::odak_denetim, t)) return "denetim";
    if (var(B::odak_cocuk, t)) return "cocukluk";
    if (var(B::odak_kurum, t)) return "kurum";
    if (var(B::odak_kac, t)) return "kac_gun";
    return "liste";
}

std::optional<Json> belge_sorusu(std::string_view t, std::string_view ham) {
    // A date in the message rules out the kurum test and the field questions below; the other
    // topics are recognised with or without one.
    bool tarih = ilk_tarih(ham).has_value();
    if (var(B::acik_sayim, t)) return konu("acik_sayim");
    if (var(B::mahsup, t)) {
        // A plain "mahsup nedir" ends the search with nothing instead of trying further topics.
        // "bu mahsup nedir" is about the document at hand, so tanim_degil keeps it as a credit
        // question.
        if (var(B::tanim, t) && !var(B::tanim_degil, t)) return std::nullopt;
        return mahsup_konu(mahsup_odagi(t));
    }
    if (var(B::denetim, t)) return mahsup_konu("denetim");
    if (!tarih && var(B::kurum, t)) return mahsup_konu("kurum");
    // Separates time spent in custody as a child from an offence committed as one: "cocukken
    // yattigi" gives the credit focus cocukluk, "cocukken isledigi" the topic cocuk on the next
    // line.
    if (var(B::cocukluk, t)) return mahsup_konu("cocukluk");
    if (var(B::cocuk, t)) return konu("cocuk");
    // Comes before konu_sorusu, where "belgede oran yanlis" would match the general dogru_mu and
    // lose the ratio.
    if (var(B::oran_farkli, t)) return konu("oran_farkli");
    if (auto k = konu_sorusu(t)) return k;
    if (!tarih) return alan_sorusu(t);
    return std::nullopt;
}

}  // namespace kovelti
