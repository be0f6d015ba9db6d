// Place-aware readers of rule-file values. Nothing here lets a JSON type
// error escape: every unexpected type becomes a KuralHatasi naming the place.
#include "domain/kural/kural_okuyucu.hpp"

#include <climits>
#include <nlohmann/json.hpp>

#include "domain/kural/madde.hpp"

namespace kovelti::kural_okuma {

namespace {
// Widest article range a mapping entry may give (guards against a typo that
// would build millions of keys).
constexpr std::int64_t EN_GENIS_ARALIK = 10000;

// Produces the zero-based entry names used in the messages of this reader, such as
// `haric_turler[1]` for the second element.
std::string sira(const std::string& yer, std::size_t i) { return yer + "[" + std::to_string(i) + "]"; }
}  // namespace

// A linear search for the exact text among `ISARETLER`, with no trimming or case folding.
bool isaret_mi(std::string_view ad) {
    for (auto i : ISARETLER)
        if (i == ad) return true;
    return false;
}

// The single exit for bad input. Callers dereference optionals and pointers right after a failed
// test would have called this, so it must not return.
void hata(const std::string& mesaj) { throw KuralHatasi(mesaj); }

// Text is shown without JSON quotes because the messages put their own around it; other kinds are
// written as JSON, so null appears as null.
std::string deger_yaz(const Json& j) {
    if (j.is_string()) return j.get_ref<const std::string&>();
    return json_yaz(j);
}

// Returns a pointer into `j`, valid only while `j` lives unchanged. A non-object gives null just
// like a missing key, so callers may probe a value before checking its shape. A key holding null
// still gives a pointer, unlike in `dolu_alan`.
const Json* alan(const Json& j, std::string_view ad) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(std::string(ad));
    return it == j.end() ? nullptr : &*it;
}

const Json* dolu_alan(const Json& j, std::string_view ad) {
    const Json* a = alan(j, ad);
    return a && !a->is_null() ? a : nullptr;
}

std::optional<std::int64_t> tam_sayi(const Json& j) {
    // Unsigned values are tested first because the JSON library also reports them as integers.
    // Converting one above the signed 64-bit maximum would change its value, so it is turned away
    // as empty.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    // A number written with a fraction is not an integer to the JSON library, even 5.0, so it
    // falls through to empty.
    if (j.is_number_integer()) return j.get<std::int64_t>();
    return std::nullopt;
}

// Range-checks in 64 bits before narrowing, so a large number such as 3000000000 becomes empty
// instead of a wrong int. `en_az` itself is accepted.
std::optional<int> tam_int(const Json& j, int en_az) {
    auto t = tam_sayi(j);
    if (!t || *t < en_az || *t > INT_MAX) return std::nullopt;
    return static_cast<int>(*t);
}

// Returns its argument so that a check can sit inside an expression. The reference is to the
// caller's value, not a copy.
const Json& nesne(const Json& j, const std::string& yer) {
    if (!j.is_object()) hata(yer + ": bir nesne ({…}) olmalı.");
    return j;
}

const Json& liste(const Json& j, const std::string& yer) {
    if (!j.is_array()) hata(yer + ": bir liste ([…]) olmalı.");
    return j;
}

std::string metin(const Json& j, const std::string& yer) {
    if (!j.is_string()) hata(yer + ": metin olmalı.");
    return j.get<std::string>();
}

bool mantik(const Json& j, const std::string& yer) {
    if (!j.is_boolean()) hata(yer + ": true ya da false olmalı.");
    return j.get<bool>();
}

// The throwing form of `tam_int`; callers that want their own wording use that one and test the
// result.
int tam(const Json& j, const std::string& yer, int en_az) {
    auto t = tam_int(j, en_az);
    if (!t) hata(yer + ": " + std::to_string(en_az) + " veya daha büyük bir tam sayı olmalı, '" + deger_yaz(j) +
                 "' verilmiş.");
    return *t;
}

std::string metin_alan(const Json& j, std::string_view ad, const std::string& yer, std::string varsayilan) {
    const Json* a = dolu_alan(j, ad);
    // Null counts as absent and gives the default, but a value of the wrong type is an error, not
    // a reason to fall back.
    return a ? metin(*a, yer + "." + std::string(ad)) : varsayilan;
}

bool mantik_alan(const Json& j, std::string_view ad, const std::string& yer, bool varsayilan) {
    const Json* a = dolu_alan(j, ad);
    return a ? mantik(*a, yer + "." + std::string(ad)) : varsayilan;
}

// An empty result means absent or null only; a present value that is no whole number or lies below
// `en_az` throws. Callers can therefore use `value_or` without hiding a typing mistake.
std::optional<int> tam_alan(const Json& j, std::string_view ad, const std::string& yer, int en_az) {
    const Json* a = dolu_alan(j, ad);
    if (!a) return std::nullopt;
    return tam(*a, yer + "." + std::string(ad), en_az);
}

std::optional<Tarih> tarih_alan(const Json& j, std::string_view ad, const std::string& yer) {
    const Json* a = dolu_alan(j, ad);
    if (!a) return std::nullopt;
    std::optional<Tarih> t;
    // `get_ref` throws a JSON error on a non-text value, so the type is tested first. A number and
    // a malformed date both leave `t` empty and share the message.
    if (a->is_string()) t = iso_oku(a->get_ref<const std::string&>());
    if (!t) hata(yer + ": " + std::string(ad) + " 'YYYY-AA-GG' biçiminde olmalı.");
    return t;
}

// Absent and null read as an empty list. A null or number inside a present list is refused, with
// its index in the message.
std::vector<std::string> metin_listesi(const Json& j, std::string_view ad, const std::string& yer) {
    std::vector<std::string> r;
    const Json* a = dolu_alan(j, ad);
    if (!a) return r;
    std::string y = yer + "." + std::string(ad);
    liste(*a, y);
    for (std::size_t i = 0; i < a->size(); ++i) r.push_back(metin((*a)[i], sira(y, i)));
    return r;
}

// Accepts a text ratio such as "2/3" or a whole number. It does not limit the range, so callers do
// that themselves; a fractional number like 0.5 gives empty.
std::optional<Oran> oran_degeri(const Json& j) {
    if (j.is_string()) return oran_oku(j.get_ref<const std::string&>());
    if (auto t = tam_sayi(j)) return Oran(*t);
    return std::nullopt;
}

Oran oran(const Json& j, const std::string& yer) {
    auto o = oran_degeri(j);
    if (!o) hata(yer + ": '" + deger_yaz(j) + "' geçerli bir oran değil.");
    // Zero is excluded and one is allowed: "2/3" and 1 pass, 0 and "3/2" are refused.
    if (*o <= 0 || *o > 1) hata(yer + ": oran 0 ile 1 arasında olmalı.");
    return *o;
}

namespace {

// A part of an article written as text or whole number; `ad` names it.
std::optional<std::string> parca_oku(const Json& satir, std::string_view ad, const std::string& yer) {
    // Empty means the part was not given; a value of another type throws. That lets callers treat
    // `fikra` and `bent` as optional without confusing a mistake with an omission.
    const Json* a = dolu_alan(satir, ad);
    if (!a) return std::nullopt;
    if (a->is_string()) return madde_temizle(a->get_ref<const std::string&>());
    if (auto t = tam_sayi(*a)) return std::to_string(*t);
    hata(yer + ": " + std::string(ad) + " metin ya da tam sayı olmalı, '" + deger_yaz(*a) + "' verilmiş.");
}

}  // namespace

// Like `parca_oku` but for a bare value, so it reports a wrong type as empty and leaves the
// message to the caller, who knows the place. The whole number 5 becomes "5".
std::optional<std::string> parca(const Json& j) {
    if (j.is_string()) return madde_temizle(j.get_ref<const std::string&>());
    if (auto t = tam_sayi(j)) return std::to_string(*t);
    return std::nullopt;
}

// Only `madde` is required. Missing `fikra`, `bent` or `kanun` stay empty in the row, so a row can
// name a whole article.
MaddeSatiri madde_satiri(const Json& j, const std::string& yer) {
    nesne(j, yer);
    MaddeSatiri s;
    auto m = parca_oku(j, "madde", yer);
    if (!m) hata(yer + ": 'madde' alanı eksik.");
    s.madde = *m;
    s.fikra = parca_oku(j, "fikra", yer);
    s.bent = parca_oku(j, "bent", yer);
    // Turned into a law code once the alias table is known (end of loading).
    if (const Json* k = dolu_alan(j, "kanun")) s.kanun = metin(*k, yer + ".kanun");
    return s;
}

std::vector<MaddeSatiri> madde_satirlari(const Json& j, std::string_view ad, const std::string& yer) {
    std::vector<MaddeSatiri> r;
    const Json* a = dolu_alan(j, ad);
    if (!a) return r;
    // Top-level sections pass an empty `yer`; without this case their messages would start with a
    // dot.
    std::string y = yer.empty() ? std::string(ad) : yer + "." + std::string(ad);
    liste(*a, y);
    for (std::size_t i = 0; i < a->size(); ++i) r.push_back(madde_satiri((*a)[i], sira(y, i)));
    return r;
}

// Turns one mapping entry into lookup keys. `madde_aralik` comes first: when it is present,
// `madde`, `fikra` and `bent` are not read. Otherwise the entry gives one key, so madde 5 with
// fikra 2 becomes {"5", "2"}.
std::vector<MaddeAnahtari> esleme_anahtarlari(const Json& giris, const std::string& yer) {
    std::vector<MaddeAnahtari> r;
    if (const Json* ar = dolu_alan(giris, "madde_aralik")) {
        std::optional<std::int64_t> a, b;
        if (ar->is_array() && ar->size() == 2) {
            a = tam_sayi((*ar)[0]);
            b = tam_sayi((*ar)[1]);
        }
        // The tests run left to right: once both ends are known and the first is not negative, the
        // subtraction can't overflow. [0, 9999] makes 10000 keys and passes; [0, 10000] is
        // refused.
        if (!a || !b || *a < 0 || *a > *b || *b - *a >= EN_GENIS_ARALIK)
            hata(yer + ": madde_aralik iki tam sayıdan oluşmalı [ilk, son] (ilk ≤ son, en çok " +
                 std::to_string(EN_GENIS_ARALIK) + " madde), '" + deger_yaz(*ar) + "' verilmiş.");
        // Counts offsets instead of article numbers, so the loop ends properly even if the last
        // number is the 64-bit maximum. For [5, 7], n runs 0, 1, 2 and gives "5", "6", "7".
        for (std::int64_t n = 0; n <= *b - *a; ++n) r.push_back({std::to_string(*a + n)});
        return r;
    }
    auto m = parca_oku(giris, "madde", yer);
    if (!m) hata(yer + ": 'madde' veya 'madde_aralik' gerekli.");
    MaddeAnahtari an{*m};
    if (auto f = parca_oku(giris, "fikra", yer)) an.push_back(*f);
    if (auto b = parca_oku(giris, "bent", yer)) an.push_back(*b);
    r.push_back(std::move(an));
    return r;
}

std::string anahtar_yaz(const MaddeAnahtari& a) {
    std::string r;
    // The separator goes in only once something has been written, so {"5", "2"} is shown as 5/2.
    for (const auto& p : a) r += (r.empty() ? "" : "/") + p;
    return r;
}

namespace {

// The common walk of a period list; `deger_oku` checks and converts one value.
template <class T, class F>
DonemListesi<T> donemler(const Json& j, const std::string& yer, F deger_oku) {
    // Refusing an empty list here also keeps `r.back()` at the end valid, since each row either
    // adds an element or throws.
    if (!j.is_array() || j.empty()) hata(yer + ": boş olmayan bir liste olmalı.");
    DonemListesi<T> r;
    std::optional<Tarih> onceki;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& satir = j[i];
        std::string sy = sira(yer, i);
        if (!satir.is_object()) hata(sy + ": bir nesne ({…}) olmalı.");
        // `alan` lets a null value through to `deger_oku`, which decides on it; both readers used
        // below refuse null.
        const Json* d = alan(satir, "deger");
        if (!d) hata(sy + ": 'deger' alanı yok.");
        T deger = deger_oku(*d, sy);
        std::optional<Tarih> t;
        if (const Json* ts = dolu_alan(satir, "suc_tarihi_once")) {
            if (ts->is_string()) t = iso_oku(ts->get_ref<const std::string&>());
            if (!t) hata(sy + ": tarih 'YYYY-AA-GG' biçiminde olmalı, '" + deger_yaz(*ts) + "' verilmiş.");
            // Strictly rising: an equal date is refused as well, since the second row would cover
            // no time of its own.
            if (onceki && *t <= *onceki) hata(yer + ": tarihler eskiden yeniye sıralı olmalı.");
            onceki = t;
        } else if (i + 1 != j.size()) {
            hata(sy + ": tarihsiz (varsayılan) satır listenin EN SONUNDA olmalı.");
        }
        r.push_back({t, std::move(deger)});
    }
    if (r.back().suc_tarihi_once) hata(yer + ": son satır tarihsiz (varsayılan) olmalı.");
    return r;
}

}  // namespace

// Supplies the ratio reader to the common walk. It repeats the limits of `oran` so that the
// message can quote the offending value at its row.
DonemListesi<Oran> oran_donemleri(const Json& j, const std::string& yer) {
    return donemler<Oran>(j, yer, [](const Json& d, const std::string& sy) {
        auto o = oran_degeri(d);
        if (!o) hata(sy + ": '" + deger_yaz(d) + "' geçerli bir oran değil (ör. \"2/3\").");
        if (*o <= 0 || *o > 1) hata(sy + ": oran 0 ile 1 arasında olmalı, '" + deger_yaz(d) + "' verilmiş.");
        return *o;
    });
}

// Years may be 0 but not negative or fractional.
DonemListesi<int> yil_donemleri(const Json& j, const std::string& yer) {
    return donemler<int>(j, yer, [](const Json& d, const std::string& sy) {
        auto y = tam_int(d, 0);
        if (!y) hata(sy + ": yıl tam sayı olmalı.");
        return *y;
    });
}

// Rows keep their file order and are not compared with each other. `toplam_ceza_yil_alti` may be
// missing and stays empty, while `gun` is required, with 0 allowed.
std::vector<KapaliMinGun> kapali_min_gun(const Json& j, std::string_view ad, const std::string& yer) {
    std::vector<KapaliMinGun> r;
    const Json* a = dolu_alan(j, ad);
    if (!a) return r;
    std::string y = yer + "." + std::string(ad);
    liste(*a, y);
    for (std::size_t i = 0; i < a->size(); ++i) {
        std::string sy = sira(y, i);
        const Json& satir = nesne((*a)[i], sy);
        KapaliMinGun k;
        k.toplam_ceza_yil_alti = tam_alan(satir, "toplam_ceza_yil_alti", sy, 0);
        auto g = tam_alan(satir, "gun", sy, 0);
        if (!g) hata(sy + ": 'gun' alanı eksik.");
        k.gun = *g;
        r.push_back(k);
    }
    return r;
}

}  // namespace kovelti::kural_okuma
