// The rule grammar's driver: the opening greeting, the text every rule reads,
// and the rule groups tried in order until one fires.
#include "application/anlama/kural.hpp"

#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/kural_ic.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "application/anlama/normalize.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Recognises a message by trying rule groups in a fixed order and taking the first command
// produced. kuralla_anla enters at depth 0; anla_ic repairs and trims the text, lets
// selamdan_sonra strip a greeting, then hands each rule the same KuralBaglami. Rules build their
// result with komut and may start again on other text through yeniden_anla. Both ways back into
// anla_ic raise the depth, and this limit ends the recursion.
constexpr int EN_COK_DERINLIK = 4;

enum class A : std::size_t { selam, satir_atfi, SAYI };

// Entries stand in the order of A, because d uses the enumerator as an index. The patterns are
// lower case without Turkish letters, so they expect folded text.
constexpr std::array<Kalip<A>, static_cast<std::size_t>(A::SAYI)> KALIPLAR{{
    {A::selam, R"(^\W*(?:merhaba|merhabalar|selam|selamlar|selamun aleykum|slm|mrb|gunaydin|iyi gunler|hocam|)"
               R"(kovelti|hey|bak|baksana|peki)\b[\s,!.:;-]*)"},
    {A::satir_atfi, R"(\d+\s*\.?\s*(?:satir|ilam|dosya))"},
}};
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(A s) {
    // Compiled once, on first use, and shared by all later calls.
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

// The raw text after the first `n` code points of its folded form (folding keeps
// every code point except the combining dot above, which it drops).
std::string katlanmis_sonrasi(std::string_view ham, std::size_t n) {
    std::u32string k = kod_noktalari(ham);
    std::size_t i = 0;
    for (std::size_t sayilan = 0; i < k.size() && sayilan < n; ++i)
        if (k[i] != U'\u0307') ++sayilan;
    while (i < k.size() && k[i] == U'\u0307') ++i;
    return utf8_yaz(std::u32string_view(k).substr(i));
}

// Counts the steps from white space into a word, so repeated spaces add nothing; a lone
// punctuation mark counts as a word.
std::size_t kelime_sayisi(std::string_view s) {
    std::size_t n = 0;
    bool icinde = false;
    for (unsigned char c : s) {
        bool bosluk = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
        if (!bosluk && !icinde) ++n;
        icinde = !bosluk;
    }
    return n;
}

std::optional<Komut> anla_ic(std::string_view metin, const std::optional<std::string>& bekleyen, bool belge_var,
                             int derinlik);

// Rule 1: a greeting before a real message is dropped and the rest recognised.
std::optional<std::optional<Komut>> selamdan_sonra(const std::string& ham, const std::optional<std::string>& bekleyen,
                                                   bool belge_var, int derinlik) {
    std::string katli = katla(ham);
    auto e = d(A::selam).ara(std::string_view(katli));
    if (!e) return std::nullopt;
    // The match end is a byte offset in the folded text. It is converted to a code point count,
    // because folding can change byte lengths.
    std::string kalan = kirp(katlanmis_sonrasi(ham, kod_nokta_konumu(katli, e->son())));
    // A greeting followed by fewer than two words stays whole for the ordinary rules.
    if (kelime_sayisi(kalan) < 2 || derinlik >= EN_COK_DERINLIK) return std::nullopt;
    return anla_ic(kalan, bekleyen, belge_var, derinlik + 1);
}

std::optional<Komut> anla_ic(std::string_view metin, const std::optional<std::string>& bekleyen, bool belge_var,
                             int derinlik) {
    std::string ham = kirp(utf8_onar(metin));
    // The result for the rest is final, even when empty: the rules are not tried again on the text
    // with its greeting.
    if (auto r = selamdan_sonra(ham, bekleyen, belge_var, derinlik)) return *r;
    KuralBaglami b{ham, satir_bicimle(normalize(ham)), bekleyen, belge_var, derinlik};
    // The order of the groups is their priority, so moving one changes which rule wins when
    // several fit.
    for (const auto* grup : {&acilis_kurallari(), &bekleyen_kurallari(), &secim_kurallari(), &belge_kurallari(),
                             &son_kurallari()})
        for (Kural k : *grup)
            if (auto r = k(b)) return r;
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> kural_surucu_kaliplari() { return kalip_metinleri(KALIPLAR); }

Komut komut(const KuralBaglami& b, std::string niyet) {
    Komut k;
    k.niyet = std::move(niyet);
    k.kaynak = "kural";
    // This is the text of the current level, so after a dropped greeting it no longer contains
    // that greeting.
    k.ham = b.ham;
    return k;
}

Komut komut(const KuralBaglami& b, std::string niyet, std::string deger) {
    Komut k = komut(b, std::move(niyet));
    k.deger = std::move(deger);
    return k;
}

bool bekleyen_mi(const KuralBaglami& b, std::string_view anahtar) { return b.bekleyen && *b.bekleyen == anahtar; }

std::optional<int> bekleyen_satir(const KuralBaglami& b, std::string_view anahtar) {
    if (!b.bekleyen) return std::nullopt;
    std::string_view s = *b.bekleyen;
    // With anahtar madde, madde:3 gives 3, while madde: is too short and maddeler:3 has no colon
    // at that place. The length test comes first and keeps the index in range.
    if (s.size() <= anahtar.size() + 1 || s.substr(0, anahtar.size()) != anahtar || s[anahtar.size()] != ':')
        return std::nullopt;
    return tamsayi(s.substr(anahtar.size() + 1));
}

// The caller chooses the pending key and document flag for the new pass; at the depth limit the
// answer is no command.
std::optional<Komut> yeniden_anla(const KuralBaglami& b, std::string_view metin,
                                  const std::optional<std::string>& bekleyen, bool belge_var) {
    if (b.derinlik >= EN_COK_DERINLIK) return std::nullopt;
    return anla_ic(metin, bekleyen, belge_var, b.derinlik + 1);
}

bool satir_atfi_var(std::string_view metin) { return d(A::satir_atfi).bulur(metin); }

std::optional<Komut> kuralla_anla(std::string_view metin, const std::optional<std::string>& bekleyen,
                                  bool belge_var) {
    try {
        return anla_ic(metin, bekleyen, belge_var, 0);
    } catch (...) {
        // A recogniser never fails the conversation: an internal failure is no command.
        return std::nullopt;
    }
}

}  // namespace kovelti
