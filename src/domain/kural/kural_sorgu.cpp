// Small queries on a loaded rule set: crime types, laws, rates, periods,
// law codes and the currency of the file.
#include <unicode/uchar.h>

#include <nlohmann/json.hpp>

#include "domain/kural/kural_yukle.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

// Answers look-ups on a loaded rule set without changing it. The index maps turn a code into a
// position, and the position into a pointer inside the set's own vectors, so a result is valid
// only while those vectors stay as they are. Rates and years go from type code to type to period
// list, where donem_sec takes the first row that covers the crime date. The two member look-ups
// return nullptr for an unknown code, while the rate and year queries built on them throw
// KuralHatasi.
const SucTuru* KuralSeti::suc_turu(const std::string& kod) const {
    auto it = suc_turu_sirasi.find(kod);
    return it == suc_turu_sirasi.end() ? nullptr : &suc_turleri[it->second];
}

const Kanun* KuralSeti::kanun(const std::string& kod) const {
    auto it = kanun_sirasi.find(kod);
    return it == kanun_sirasi.end() ? nullptr : &kanunlar[it->second];
}

namespace {

// Combining marks count as letters too, so an accent next to "SK" keeps it inside its word. Digits
// do not: "765SK" loses its ending just as "765 SK" does.
bool harf(char32_t c) { return U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_M_MASK); }

// "SK" removed where it stands as a word of its own ("765 SK"), never the
// letters inside a word ("ESKİ", "ASKERİ").
std::string tek_sk_sil(std::string_view s) {
    auto cp = kod_noktalari(s);
    std::u32string r;
    r.reserve(cp.size());
    for (std::size_t i = 0; i < cp.size(); ++i) {
        if (cp[i] == U'S' && i + 1 < cp.size() && cp[i + 1] == U'K' && (i == 0 || !harf(cp[i - 1])) &&
            (i + 2 == cp.size() || !harf(cp[i + 2]))) {
            ++i;
            continue;
        }
        r.push_back(cp[i]);
    }
    return utf8_yaz(r);
}

const SucTuru& tur_bul(const KuralSeti& k, const std::string& tur) {
    const SucTuru* t = k.suc_turu(tur);
    if (!t) throw KuralHatasi("'" + tur + "' diye bir suç türü yok.");
    return *t;
}

}  // namespace

std::string kanun_kodu(std::optional<std::string_view> ad) {
    if (!ad || kirp(*ad).empty()) return "TCK";
    std::string s = buyuk_genel(*ad);
    // Upper-casing has to come first, so that "s.k." matches as well. The space left over from
    // "765 S.K." goes with the trim on the next step.
    s = degistir(s, "S.K.", "");
    s = kirp(tek_sk_sil(s));
    // A name that was nothing but the abbreviation names no other law.
    return s.empty() ? "TCK" : s;
}

std::string kanun_kodu(const KuralSeti& k, std::optional<std::string_view> ad) {
    std::string s = kanun_kodu(ad);
    auto it = k.kanun_takma.find(s);
    // A name without an alias passes through in its normalised form instead of failing, so an
    // unlisted law keeps its own code.
    return it == k.kanun_takma.end() ? s : it->second;
}

Oran mukerrir_orani(const KuralSeti& k, int kez, const Oran& oran) {
    auto tablo = k.mukerrirlik.find(kez);
    if (tablo == k.mukerrirlik.end())
        throw KuralHatasi(std::to_string(kez) + ". kez mükerrirlik kural dosyasında tanımlı değil.");
    auto it = tablo->second.find(oran);
    // The table is keyed by the exact rate. A rate with no row for this count is returned
    // unchanged.
    return it == tablo->second.end() ? oran : it->second;
}

std::optional<Oran> ks_orani(const KuralSeti& k, const std::string& tur, bool cocuk, const Tarih& suc_tarihi) {
    const SucTuru& t = tur_bul(k, tur);
    const auto& liste = cocuk ? t.ks_cocuk : t.ks_yetiskin;
    // A type may have no rate list for this age group; that gives an absent rate, unlike an
    // unknown type, which throws.
    if (!liste) return std::nullopt;
    return donem_sec(*liste, suc_tarihi);
}

int ds_yili(const KuralSeti& k, const std::string& tur, const Tarih& suc_tarihi) {
    return donem_sec(tur_bul(k, tur).ds_yil, suc_tarihi);
}

std::optional<Tarih> son_guncelleme_bul(const Json& notlar) {
    std::optional<Tarih> en_yeni;
    if (!notlar.is_array()) return en_yeni;
    for (const auto& n : notlar) {
        if (!n.is_string()) continue;
        std::string_view s = n.get_ref<const std::string&>();
        while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r'))) s.remove_prefix(1);
        // An ISO date takes ten characters. Notes that do not begin with a readable date are
        // skipped, so free text among them does no harm.
        auto t = iso_oku(s.substr(0, 10));
        if (t && (!en_yeni || *t > *en_yeni)) en_yeni = t;
    }
    return en_yeni;
}

std::pair<Tarih, std::int64_t> guncellik(const KuralSeti& k, const Tarih& gun) {
    // Without any dated note, the age is counted from the day the rules took effect.
    Tarih t = k.son_guncelleme.value_or(k.yururluk_tarihi);
    return {t, gun_farki(t, gun)};
}

}  // namespace kovelti
