// General legislation question: true only when a prepared answer exists and the
// sentence asks about the law, not about the loaded case.
#include <mutex>

#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/alt_tanima_hazir_cevap.hpp"
#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/katalog.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "application/anlama/suc_adi.hpp"

namespace kovelti {

namespace {

// Decides whether a message asks about the law in general and has a prepared answer good enough to
// give. genel_mevzuat_sorusu first lets vaka_sorusu reject sentences about a case, then applies
// limits for short sentences, and last weighs the result of the installed finder. That finder is
// one shared pointer for the process, read and replaced under a mutex. The patterns run on
// normalised text, while the finder, the catalogue and the date reading get the raw message.
enum class G : std::size_t {
    vaka, soru_kelimesi, degisiklik_tarihi, sure, vaka_kelimesi, itiraz, suc_sorusu, yontem_hesabi,
    var_mi, var_mi_istisna, ne_zaman, ne_zaman_istisna, tanim, kisa_soru, jeton, kisa_istisna, madde_gecici,
    tanim_ek, SAYI
};

constexpr std::array<Kalip<G>, static_cast<std::size_t>(G::SAYI)> KALIPLAR{{
    {G::vaka, R"(\w*(?:ildi|uldu|andi|endi|anmis|enmis|ilmis|ulmus)\b|mis mi\b|mus mu\b|\bgider\b|\bcikar m|)"
              R"(\b(?:var|yok) (?:mi|mu)\b|(?:uygulan|yararlan)\w+ (?:mi|mu)\b|\b(?:bunun|bu)\b)"},
    {G::soru_kelimesi, R"(\b(?:sartlari|nelerdir|madde|kimler)\b)"},
    {G::degisiklik_tarihi, R"((?:30\D?03\D?2020|31\D?07\D?2023|04\D?06\D?2025|28\D?06\D?2014|08\D?08\D?2026))"},
    {G::sure, R"(\d+\s*(?:yil|ay|gun)\b(?!\s*(?:erken|kala|veya|ve daha|ve fazla|uzeri|ustu|alti)))"},
    {G::vaka_kelimesi, R"(ilam|dosya|satir|belge|muddetname|\b(?:bu adam|bu hukumlu|bu sahis|bu kisi|bu ceza)|)"
                       R"(hukumlunun|\bhesapla\b|\b(?:benim|bizim)\b|)"
                       R"(\b(?:ne zaman cikar|ne zaman cikacak|ne zaman tahliye ol|ne zaman tahliye edil))"},
    {G::itiraz, R"((?:muddetname|ilam)\w* (?:itiraz|sikayet))"},
    {G::suc_sorusu, R"(oran|kac|ne kadar|yatar|hakederek)"},
    {G::yontem_hesabi, R"(hangi yontem\w* (?:ile )?hesaplan)"},
    {G::var_mi, R"(\b(?:var|yok) (?:mi|mu)\b)"},
    {G::var_mi_istisna, R"(arasinda|indirim|hakki|istisna|hak ederek|hakederek|mueb)"},
    {G::ne_zaman, R"(\bne zaman\b)"},
    {G::ne_zaman_istisna, R"(ne zaman (?:kalk|silin|kaldiril|toplan|cikil|izne|gonderil|bitti|ertel|bas))"},
    {G::tanim, R"(silin|kalkar|nedir|nelerdir|ne demek|ne diyor|ne der\b|ne getir|sartlar|kimler|kimlere|kime\b|)"
               R"(hangi|nasil hesaplan|nasil yapil|nasil sayil|nasil degerlendir|nasil uygulan|ne olur|uygulanir m|)"
               R"(esas olur|yararlan|ayrilabilir|ayrilamaz|gidemez|cikabilir|verilir|ertelen|dusulur m|sayilir m|)"
               R"(ne zaman|kac yil|kac gun|kac ay|kac sene|en az|en fazla|madde|kural|\boran)"},
    {G::kisa_soru, R"((?:uygulan|yararlan|dusul|ayril|cikar|girer|sayil)\w+\s+(?:mi|mu)\b)"},
    {G::jeton, R"([a-z0-9/]{2,})"},
    {G::kisa_istisna, R"(kimler|hukumlu|kadin|cocuk|hasta|firar|mueb|suc|cezadan|hapis|hapse|disiplin|puan|itiraz)"},
    {G::madde_gecici, R"(madde|gecici)"},
    {G::tanim_ek, R"(\b(?:nasil)\b|ne kadar|\w*(?:irse|arsa|erse)\b|etkiler)"},
}};
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(G s) {
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

bool var(G s, std::string_view t) { return d(s).bulur(t); }

// Guards the shared pointer in bulucu_yeri(), so that function must be called only with this lock
// held.
std::mutex bulucu_kilidi;
std::shared_ptr<const HazirCevapBulucu>& bulucu_yeri() {
    static std::shared_ptr<const HazirCevapBulucu> b = std::make_shared<BosHazirCevapBulucu>();
    return b;
}

// Steps 1 to 9: sentences about the case, or not asked as a question about the law.
bool vaka_sorusu(std::string_view t, std::string_view ham, bool belge_var) {
    // These two tests apply only when a document is loaded. Without one, a phrase such as "var mi"
    // does not count as a reference to a case here.
    if (belge_var && (var(G::vaka, t) || katalogla_anla(ham, KATALOG_ESIGI))) return true;
    if (!soru_mu(t) && !var(G::soru_kelimesi, t)) return true;
    // The listed change dates are blanked out before looking for a date, so "30.03.2020" alone
    // does not turn a law question into a case. Any other full date does, and so does a duration
    // such as "10 yil", unless a limiting word follows, as in "1 yil kala".
    std::string tarihsiz = d(G::degisiklik_tarihi).degistir(ham, " ");
    if (ilk_tarih(tarihsiz) || var(G::sure, t)) return true;
    // "muddetnameye itiraz" contains a case word but asks about a procedure, so the objection
    // pattern cancels this test.
    if (var(G::vaka_kelimesi, t) && !var(G::itiraz, t)) return true;
    if (var(G::suc_sorusu, t) && suc_adi_bul(t)) return true;
    if (var(G::yontem_hesabi, t)) return true;
    // "yalin" is set when varsayim_cozumle took a bare number as an article, which marks a
    // calculation and not a question about the rule.
    if (auto v = varsayim_cozumle(ham); v && v->value("yalin", false)) return true;
    if (var(G::var_mi, t) && !var(G::var_mi_istisna, t)) return true;
    // "ne zaman" alone is read as asking for someone's own date. With a verb from the exception
    // list, as in "ne zaman silinir", it stays a law question.
    if (var(G::ne_zaman, t) && !var(G::ne_zaman_istisna, t)) return true;
    return false;
}

}  // namespace

std::vector<std::string_view> alt_tanima_genel_kaliplari() { return kalip_metinleri(KALIPLAR); }

const HazirCevapBulucu& hazir_cevap_bulucu() {
    std::lock_guard<std::mutex> kilit(bulucu_kilidi);
    // The lock is released on return and the reference shares no ownership, so a caller must not
    // keep it across a call to hazir_cevap_bulucu_ata.
    return *bulucu_yeri();
}

void hazir_cevap_bulucu_ata(std::shared_ptr<const HazirCevapBulucu> bulucu) {
    std::lock_guard<std::mutex> kilit(bulucu_kilidi);
    bulucu_yeri() = bulucu ? std::move(bulucu) : std::make_shared<BosHazirCevapBulucu>();
}

bool genel_mevzuat_sorusu(std::string_view t, std::string_view ham, const std::optional<std::string>&,
                          bool belge_var) {
    if (vaka_sorusu(t, ham, belge_var)) return false;
    bool tanim = var(G::tanim, t);
    std::size_t jeton = d(G::jeton).hepsi(t).size();
    // "uygulanir mi" has two tokens and no subject, so it is refused as too vague. A word from the
    // exception list, such as "disiplin", lets it go on.
    if (var(G::kisa_soru, t) && jeton <= 5 && !var(G::kisa_istisna, t)) return false;
    auto cevap = hazir_cevap_bulucu().bul(ham);
    // This must read tanim before the next line widens it. Afterwards soru_mu alone would make it
    // true, and short questions would escape the three-token limit.
    if (!tanim && jeton <= 3 && !var(G::madde_gecici, t)) return false;
    tanim = tanim || soru_mu(t) || var(G::tanim_ek, t);
    // A hit by pattern is enough whatever its score; a hit found otherwise needs at least 0.75.
    return cevap && tanim && (cevap->desenle || cevap->puan >= 0.75);
}

}  // namespace kovelti
