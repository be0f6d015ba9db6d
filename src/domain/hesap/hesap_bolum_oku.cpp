// Typed reads of the JSON-held rule sections.
#include "domain/hesap/hesap_bolum_oku.hpp"

#include <nlohmann/json.hpp>

#include "domain/kural/madde.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti::bolum {
namespace {

// Turns members of JSON rule sections into typed values on top of one shared lookup. The readers
// go through alan, which folds an absent member, a null member and a parent that is not an object
// into nullptr; that becomes an empty result or the caller's default. A present member of the
// wrong shape goes to hata, which throws and does not return, so the code after a check can use
// the value directly.
[[noreturn]] void hata(const std::string& yer, const char* ad, const char* ne) {
    throw KuralHatasi(yer + "." + ad + ": " + ne + ".");
}

// Static, so that liste can hand out a reference for an absent list; a local array would dangle in
// the caller.
const Json& bos_liste() {
    static const Json bos = Json::array();
    return bos;
}

// Numbers are accepted beside strings, so 82 and "82" give the same text.
std::string parca(const Json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_number_integer()) return std::to_string(j.get<std::int64_t>());
    return j.dump();
}

}  // namespace

const Json* alan(const Json& j, const char* ad) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(ad);
    if (it == j.end() || it->is_null()) return nullptr;
    // The pointer leads into j and is valid only while j lives unchanged.
    return &*it;
}

std::optional<std::int64_t> tam(const Json& j, const char* ad, const std::string& yer) {
    const Json* a = alan(j, ad);
    if (!a) return std::nullopt;
    if (!a->is_number_integer()) hata(yer, ad, "tam sayı olmalı");
    return a->get<std::int64_t>();
}

std::int64_t tam(const Json& j, const char* ad, const std::string& yer, std::int64_t varsayilan) {
    // The default covers an absent or null member only; a wrong type still throws.
    return tam(j, ad, yer).value_or(varsayilan);
}

std::string metin(const Json& j, const char* ad, const std::string& yer, const std::string& varsayilan) {
    const Json* a = alan(j, ad);
    if (!a) return varsayilan;
    if (!a->is_string()) hata(yer, ad, "metin olmalı");
    return a->get<std::string>();
}

bool bayrak(const Json& j, const char* ad, const std::string& yer) {
    const Json* a = alan(j, ad);
    if (!a) return false;
    if (!a->is_boolean()) hata(yer, ad, "true ya da false olmalı");
    return a->get<bool>();
}

std::optional<Tarih> tarih(const Json& j, const char* ad, const std::string& yer) {
    const Json* a = alan(j, ad);
    if (!a) return std::nullopt;
    // A non-string and an unreadable date both end up empty here and share one error.
    std::optional<Tarih> t = a->is_string() ? iso_oku(a->get<std::string>()) : std::nullopt;
    if (!t) hata(yer, ad, "'YYYY-AA-GG' biçiminde tarih olmalı");
    return t;
}

std::optional<Oran> oran(const Json& j, const char* ad, const std::string& yer) {
    const Json* a = alan(j, ad);
    if (!a) return std::nullopt;
    std::optional<Oran> o = a->is_string() ? oran_oku(a->get<std::string>()) : std::nullopt;
    if (!o || *o <= 0) hata(yer, ad, "'n/d' biçiminde pozitif oran olmalı");
    return o;
}

std::vector<std::string> metinler(const Json& j, const char* ad, const std::string& yer) {
    std::vector<std::string> v;
    for (const auto& e : liste(j, ad, yer)) v.push_back(parca(e));
    return v;
}

MaddeSatiri madde_satiri(const Json& j, const std::string& yer) {
    const Json* m = alan(j, "madde");
    if (!m) throw KuralHatasi(yer + ": 'madde' alanı eksik.");
    MaddeSatiri s;
    // Text that cleans to nothing leaves madde empty instead of failing; kanun is taken over
    // uncleaned.
    s.madde = madde_temizle(parca(*m)).value_or(std::string());
    if (const Json* f = alan(j, "fikra")) s.fikra = madde_temizle(parca(*f));
    if (const Json* b = alan(j, "bent")) s.bent = madde_temizle(parca(*b));
    if (const Json* k = alan(j, "kanun")) s.kanun = parca(*k);
    return s;
}

const Json& liste(const Json& j, const char* ad, const std::string& yer) {
    const Json* a = alan(j, ad);
    if (!a) return bos_liste();
    if (!a->is_array()) hata(yer, ad, "liste olmalı");
    return *a;
}

}  // namespace kovelti::bolum
