// Article → crime type and article-row matching.
#include "domain/kural/madde.hpp"

#include "domain/kural/kural_yukle.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Resolves an article with optional paragraph and sub-paragraph to a crime type or an
// open-institution exception, and tests whether an article row covers it. Query parts go through
// madde_temizle first, because the stored keys and rows hold cleaned text and are compared
// exactly. Look-ups then try the candidate keys from the most specific down to the bare article.
// suc_turu_bul also checks for longer keys beforehand, to tell whether a missing part must be
// asked for. JSON rows are converted to MaddeSatiri and end in the same matcher as typed rows.
bool ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Keys of the mapping that begin with `on` and are longer than it.
template <class Harita>
bool uzun_anahtar_var(const Harita& h, const MaddeAnahtari& on) {
    // Keys sort part by part, so every extension of `on` follows it directly and one neighbour is
    // enough to look at. With {"86"}, {"86","2"} and {"87"} in the map, `on` = {"86"} lands on
    // {"86","2"}. The size check must precede std::equal, which would otherwise read past a
    // shorter key.
    auto it = h.upper_bound(on);  // `on` itself sorts before its extensions
    if (it == h.end() || it->first.size() <= on.size()) return false;
    return std::equal(on.begin(), on.end(), it->first.begin());
}

// Keys (m, f, b), (m, f), (m), most specific first; absent parts skipped.
std::vector<MaddeAnahtari> aday_anahtarlar(const std::string& m, const std::optional<std::string>& f,
                                           const std::optional<std::string>& b) {
    std::vector<MaddeAnahtari> r;
    if (f && b) r.push_back({m, *f, *b});
    if (f) r.push_back({m, *f});
    r.push_back({m});
    return r;
}

}  // namespace

std::optional<std::string> madde_temizle(std::optional<std::string_view> parca) {
    if (!parca) return std::nullopt;
    std::string r;
    if (ascii(*parca)) {
        auto s = *parca;
        auto bosluk = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };  // as kirp
        while (!s.empty() && bosluk(s.front())) s.remove_prefix(1);
        while (!s.empty() && bosluk(s.back())) s.remove_suffix(1);
        r.reserve(s.size());
        for (char c : s) r.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    } else {
        r = kucuk_genel(kirp(*parca));
    }
    // Blank text becomes absent, so a paragraph given as spaces counts as not given.
    if (r.empty()) return std::nullopt;
    return r;
}

std::string fikra_gerekli_mesaji(std::string_view m) {
    return "TCK " + std::string(m) + ". madde için FIKRA girilmeli (oran fıkraya göre değişiyor).";
}
std::string bent_gerekli_mesaji(std::string_view m, std::string_view f) {
    return "TCK " + std::string(m) + "/" + std::string(f) + " için BENT girilmeli (oran bende göre değişiyor).";
}
std::string tanimsiz_fikra_mesaji(std::string_view m, std::string_view f) {
    return "TCK " + std::string(m) + "/" + std::string(f) + " kural dosyasında tanımlı değil, kontrol edin.";
}

std::string suc_turu_bul(const KuralSeti& k, std::string_view madde, std::optional<std::string_view> fikra,
                         std::optional<std::string_view> bent) {
    std::string m = madde_temizle(madde).value_or("");
    auto f = madde_temizle(fikra);
    auto b = madde_temizle(bent);
    const auto& h = k.madde_esleme;
    bool fikrali = uzun_anahtar_var(h, {m});
    // Thrown even when the bare article has an entry of its own: once longer keys exist, the type
    // is not guessed from the article alone.
    if (fikrali && !f) throw EksikBilgi(fikra_gerekli_mesaji(m));
    if (f && !b && uzun_anahtar_var(h, {m, *f})) throw EksikBilgi(bent_gerekli_mesaji(m, *f));
    // The first hit wins, so {m, f} is used when {m, f, b} has no entry. A sub-paragraph given
    // without a paragraph plays no part.
    for (const auto& a : aday_anahtarlar(m, f, b))
        if (auto it = h.find(a); it != h.end()) return it->second;
    // `f` is set here, since the missing case has thrown above. If only {"188","3"} is mapped, 188
    // with paragraph 9 ends here; an article with no keys at all falls through to "diger".
    if (fikrali) throw EksikBilgi(tanimsiz_fikra_mesaji(m, *f));
    return "diger";
}

std::optional<int> acik_istisnasi(const KuralSeti& k, std::string_view madde, std::optional<std::string_view> fikra,
                                  std::optional<std::string_view> bent) {
    std::string m = madde_temizle(madde).value_or("");
    // The search stops at the first key found even if its value is empty. A null on {m, f}
    // therefore hides a number on {m}.
    for (const auto& a : aday_anahtarlar(m, madde_temizle(fikra), madde_temizle(bent)))
        if (auto it = k.acik_istisna.find(a); it != k.acik_istisna.end()) return it->second;
    return std::nullopt;
}

bool madde_eslesir(const MaddeSatiri& satir, std::string_view madde, std::optional<std::string_view> fikra,
                   std::optional<std::string_view> bent, std::string_view kanun) {
    if (satir.kanun ? *satir.kanun != kanun : kanun != "TCK") return false;
    // The row is stored cleaned; only the sentence's parts need cleaning.
    if (madde_temizle(madde).value_or("") != satir.madde) return false;
    // A part missing from the row matches anything. A part present in the row must be present in
    // the sentence too, as an absent optional never equals a filled one.
    if (satir.fikra && madde_temizle(fikra) != satir.fikra) return false;
    if (satir.bent && madde_temizle(bent) != satir.bent) return false;
    return true;
}

namespace {

// A part of a JSON row as text: texts and integers; null and others absent.
std::optional<std::string> json_parca(const Json& satir, const char* ad) {
    if (!satir.is_object()) return std::nullopt;
    auto it = satir.find(ad);
    if (it == satir.end()) return std::nullopt;
    if (it->is_string()) return madde_temizle(it->get_ref<const std::string&>());
    if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    if (it->is_number_unsigned()) return std::to_string(it->get<std::uint64_t>());
    return std::nullopt;
}

}  // namespace

bool madde_eslesir(const Json& satir, std::string_view madde, std::optional<std::string_view> fikra,
                   std::optional<std::string_view> bent, std::string_view kanun, const KuralSeti* k) {
    MaddeSatiri s;
    auto m = json_parca(satir, "madde");
    // A row without an article covers nothing, rather than everything.
    if (!m) return false;
    s.madde = *m;
    s.fikra = json_parca(satir, "fikra");
    s.bent = json_parca(satir, "bent");
    // A `kanun` that is missing or null stays absent, which the matcher reads as a TCK row.
    if (auto it = satir.find("kanun"); it != satir.end() && it->is_string()) {
        const auto& ad = it->get_ref<const std::string&>();
        s.kanun = k ? kanun_kodu(*k, ad) : kanun_kodu(std::optional<std::string_view>(ad));
    }
    return madde_eslesir(s, madde, fikra, bent, kanun);
}

}  // namespace kovelti
