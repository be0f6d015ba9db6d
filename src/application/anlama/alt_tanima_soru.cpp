// Is the sentence a question; is it small talk; the dates of a raw message.
#include <algorithm>

#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Classifies everyday language: question or not, kind of small talk, what is left once courtesies
// are removed, and the dates in a message. The functions share one pattern table and keep no other
// state. gunluk_tur and nezaket_disi complement each other, since a greeting may open a sentence
// that also carries a request. The date readers take the raw message, the others the normalised
// text.
enum class S : std::size_t { soru, rakam, tarih, gorev, hal, tesekkur, veda, selam, hitap, SAYI };

constexpr std::array<Kalip<S>, static_cast<std::size_t>(S::SAYI)> KALIPLAR{{
    {S::soru, R"(\?|\b(?:mi|mu)(?:dir|ydi|ymus|yum|sun)?\b|\b(?:nedir|ne|kac|nasil|neden)\b|\bhangi|\bvar mi)"},
    {S::rakam, R"(\d)"},
    {S::tarih, R"(\d{1,2}[./]\d{1,2}[./]\d{4})"},
    {S::gorev, R"(gorevin|ne is yap|ne yaparsin|sen kimsin|^kimsin|\bnesin\b|amacin|ne ise yarar|adin ne|ismin ne|)"
               R"(kendini tanit|kovelti (?:ne|nedir|kim)|seni kim)"},
    {S::hal, R"(nasilsin|naber|ne haber|iyi misin|nasil gidiyor|keyfin)"},
    {S::tesekkur, R"(tesekkur|sagol|sag ol|eyvallah|eline saglik|ellerine saglik|harikasin|super\b|supersin\b|cok iyi)"},
    {S::veda, R"(gorusuruz|hosca kal|kolay gelsin|iyi aksamlar|iyi geceler|iyi calismalar)"},
    {S::selam, R"(^\W*(?:merhaba|merhabalar|selam|selamlar|selamun aleykum|slm|mrb|gunaydin|iyi gunler|hey|hello|hi)\b)"},
    // Words of address and courtesy that carry no request of their own.
    {S::hitap, R"(\b(?:merhaba|merhabalar|selam|selamlar|selamun aleykum|slm|mrb|gunaydin|iyi gunler|hey|hello|hi|)"
               R"(hocam|dostum|kardesim|arkadasim|kovelti|peki|bak|baksana|lutfen|rica ederim|)"
               R"(tesekkurler|tesekkur ederim|cok tesekkurler|sagolun|sag olun|sagol|sag ol|eyvallah|)"
               R"(kolay gelsin|iyi calismalar|iyi aksamlar|iyi geceler|gorusuruz|hosca kal|)"
               R"(nasilsin|nasilsiniz|naber|ne haber|iyi misin|nasil gidiyor)\b)"},
}};
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(S s) {
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

// Counts the steps from blank to non-blank, so repeated spaces add nothing and empty text gives 0.
std::size_t kelime_sayisi(std::string_view s) {
    std::size_t n = 0;
    bool icinde = false;
    for (char c : s) {
        bool bosluk = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
        if (!bosluk && !icinde) ++n;
        icinde = !bosluk;
    }
    return n;
}

}  // namespace

std::vector<std::string_view> alt_tanima_soru_kaliplari() { return kalip_metinleri(KALIPLAR); }

bool soru_mu(std::string_view normal) { return d(S::soru).bulur(normal); }

std::optional<std::string> gunluk_tur(std::string_view normal) {
    // A digit or more than ten words suggests a real request, so such a sentence is not small talk
    // even if it opens with a greeting.
    if (d(S::rakam).bulur(normal) || kelime_sayisi(normal) > 10) return std::nullopt;
    // The greeting comes last because it often precedes something more specific: "merhaba sen
    // kimsin" gives "gorev", and "selam nasilsin" gives "hal".
    static const std::pair<S, const char*> TURLER[] = {
        {S::gorev, "gorev"}, {S::hal, "hal"}, {S::tesekkur, "tesekkur"}, {S::veda, "veda"}, {S::selam, "selam"}};
    for (const auto& [s, ad] : TURLER)
        if (d(s).bulur(normal)) return std::string(ad);
    return std::nullopt;
}

std::string nezaket_disi(std::string_view normal) {
    // Matches are replaced by a space, not by nothing, so that the words on either side do not run
    // together.
    std::string r = d(S::hitap).degistir(normal, " ");
    // S::selam is not in this list because S::hitap already contains its greetings. From "merhaba
    // hocam tahliye ne zaman" the words "tahliye ne zaman" remain.
    for (S s : {S::gorev, S::hal, S::tesekkur, S::veda}) r = d(s).degistir(std::string_view(r), " ");
    return kirp(r);
}

std::vector<std::string> tarihler(std::string_view ham) {
    std::vector<std::string> r;
    // Dates are kept as written, in text order and with repeats. Only the shape is matched, not
    // the calendar, so a caller that computes with them must validate them.
    for (const auto& e : d(S::tarih).hepsi(ham)) r.push_back(e.metin());
    return r;
}

std::optional<std::string> ilk_tarih(std::string_view ham) {
    auto e = d(S::tarih).ara(ham);
    if (!e) return std::nullopt;
    return e->metin();
}

}  // namespace kovelti
