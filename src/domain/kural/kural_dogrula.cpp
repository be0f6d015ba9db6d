// Checking a parsed rule file and building the rule set. The checks run in a
// fixed order and the first failure is the message the user sees.
#include <nlohmann/json.hpp>

#include "domain/kural/kural_bolumler.hpp"
#include "domain/kural/kural_okuyucu.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

using namespace kural_okuma;

namespace {

// Names a list entry by its zero-based position, as in `madde_esleme[0]` for the first row.
std::string sira(const std::string& yer, std::size_t i) { return yer + "[" + std::to_string(i) + "]"; }

// A section that is absent or null reads as `bos` (an empty list or object).
const Json& bolum(const Json& veri, std::string_view ad, const Json& bos) {
    // `bos` does two jobs: it is the fallback, and its kind decides whether a present section must
    // be a list or an object. The result is a reference into `veri` or to `bos` itself, so pass an
    // object that outlives the use, not a temporary.
    const Json* a = dolu_alan(veri, ad);
    if (!a) return bos;
    if (bos.is_array()) return liste(*a, std::string(ad));
    return nesne(*a, std::string(ad));
}

// Deeper nesting than any rule file needs; refusing it keeps the recursive
// JSON copy and dump of later steps away from a stack overflow.
constexpr std::size_t EN_DERIN = 64;

// Walks the tree with its own stack instead of recursion, so the check can't overflow on the input
// it is meant to refuse. The root counts as level 1 and only lists and objects are measured: 64
// nested containers pass, a 65th is refused, and a plain value inside the 64th is fine.
bool cok_derin(const Json& kok) {
    std::vector<std::pair<const Json*, std::size_t>> yigin{{&kok, 1}};
    while (!yigin.empty()) {
        auto [j, d] = yigin.back();
        yigin.pop_back();
        if (!j->is_structured()) continue;
        if (d > EN_DERIN) return true;
        for (const auto& c : *j) yigin.push_back({&c, d + 1});
    }
    return false;
}

// Kept at namespace scope because `bolum` hands out references to them; a local empty value would
// leave its callers with a dangling reference.
const Json BOS_LISTE = Json::array();
const Json BOS_NESNE = Json::object();

// Runs after the crime types are stored, since each row's `tur` is looked up there. The field
// itself was checked for presence by `dogrula_ve_kur`, so it is dereferenced without a test.
void madde_esleme_kur(KuralSeti& k, const Json& veri) {
    const Json& liste_j = liste(*alan(veri, "madde_esleme"), "madde_esleme");
    for (std::size_t i = 0; i < liste_j.size(); ++i) {
        const std::string yer = sira("madde_esleme", i);
        const Json& g = nesne(liste_j[i], yer);
        const Json* tur = dolu_alan(g, "tur");
        if (!tur) hata(yer + ": 'tur' alanı eksik.");
        if (!tur->is_string() || !k.suc_turu(tur->get<std::string>()))
            hata(yer + ": '" + deger_yaz(*tur) + "' diye bir suç türü yok.");
        const std::string t = tur->get<std::string>();
        for (auto& an : esleme_anahtarlari(g, yer)) {
            // An article listed twice is accepted if both rows agree on the type, and stops the
            // load if they don't. The first row's value stays in the map.
            auto [it, yeni] = k.madde_esleme.emplace(an, t);
            if (!yeni && it->second != t)
                hata("TCK " + anahtar_yaz(an) + " iki farklı suç türüne eşlenmiş: " + it->second + " ve " + t + ".");
        }
    }
    // Copied only after each row has passed, so the raw list and the typed map describe the same
    // checked data.
    k.madde_esleme_ham = liste_j;
}

void acik_istisna_kur(KuralSeti& k, const Json& veri) {
    const Json& liste_j = bolum(veri, "acik_madde_istisna", BOS_LISTE);
    for (std::size_t i = 0; i < liste_j.size(); ++i) {
        const std::string yer = sira("acik_madde_istisna", i);
        const Json& g = nesne(liste_j[i], yer);
        // An absent or null `deger` stays empty but is still stored under the key. That keeps
        // "listed without a number" apart from "not listed at all".
        std::optional<int> deger;
        if (const Json* d = dolu_alan(g, "deger")) {
            deger = tam_int(*d, 0);
            if (!deger) hata(yer + ": deger tam sayı ya da null olmalı, '" + deger_yaz(*d) + "' verilmiş.");
        }
        // Plain assignment, so when two rows cover one article the later one wins. This differs
        // from `madde_esleme`, where a conflict is an error.
        for (auto& an : esleme_anahtarlari(g, yer)) k.acik_istisna[an] = deger;
    }
}

void mukerrirlik_kur(KuralSeti& k, const Json& veri) {
    const Json& m = bolum(veri, "mukerrirlik", BOS_NESNE);
    for (auto it = m.begin(); it != m.end(); ++it) {
        // The explanation text sits among the numbered keys and would otherwise fail the number
        // check.
        if (it.key() == "aciklama") continue;
        const std::string yer = "mukerrirlik." + it.key();
        std::optional<int> kez;
        const std::string& ks = it.key();
        // The length and digit tests come first so that `std::stoi` can't throw: at most three
        // digits always fit an int. "1" and "12" pass; "0", "-1", "1000" and "2x" leave `kez`
        // empty and are refused.
        if (!ks.empty() && ks.size() <= 3 && ks.find_first_not_of("0123456789") == std::string::npos &&
            std::stoi(ks) >= 1)
            kez = std::stoi(ks);
        if (!kez) hata(yer + ": mükerrirlik sayısı \"1\", \"2\" gibi bir tam sayı olmalı.");
        auto& tablo = k.mukerrirlik[*kez];
        // `nesne` returns the same object it was given, so this `begin` and the `end` taken from
        // `it.value()` belong to one container.
        for (auto ic = nesne(it.value(), yer).begin(); ic != it.value().end(); ++ic) {
            // The inner keys are ratios written as text. Wrapping the key in JSON lets `oran`
            // apply the same parsing and limits as for values: {"1": {"1/2": "2/3"}} stores 2/3
            // under 1/2 in the table for 1.
            Oran normal = oran(Json(ic.key()), yer);
            tablo[normal] = oran(ic.value(), yer);
        }
    }
}

// Each unit falls back separately, so a file may give just one of them: with only `ay_gun`
// present, a year is 365 days.
void sure_birimleri_kur(KuralSeti& k, const Json& veri) {
    const Json& s = bolum(veri, "sure_birimleri", BOS_NESNE);
    // Days per year and month divide later: zero or less is refused here.
    k.yil_gun = tam_alan(s, "yil_gun", "sure_birimleri", 1).value_or(365);
    k.ay_gun = tam_alan(s, "ay_gun", "sure_birimleri", 1).value_or(30);
}

void kanunlar_kur(KuralSeti& k, const Json& veri) {
    const Json* kn = dolu_alan(veri, "kanunlar");
    // Only an absent or null section brings in the default law. An empty object is taken literally
    // and leaves the list without laws.
    if (!kn) {
        k.kanunlar.push_back(varsayilan_tck());
    } else {
        nesne(*kn, "kanunlar");
        for (auto it = kn->begin(); it != kn->end(); ++it) k.kanunlar.push_back(kanun_kur(k, it.key(), it.value()));
    }
    // Maps each code to its position in the vector. The positions hold only while `kanunlar` is
    // not reordered or shortened, so do any such change before this line.
    for (std::size_t i = 0; i < k.kanunlar.size(); ++i) k.kanun_sirasi.emplace(k.kanunlar[i].kod, i);
}

void ust_sinirlar_kur(KuralSeti& k, const Json& veri) {
    const std::string yer = "ks_ust_sinir_yil";
    const Json& u = nesne(*alan(veri, "ks_ust_sinir_yil"), yer);
    for (const char* a : {"genel", "orgut_yetiskin"})
        if (!dolu_alan(u, a)) hata(yer + ": '" + a + "' alanı eksik.");
    // The loop above has proved the field is present, and `tam_alan` throws on a bad number, so
    // the result dereferenced here is not empty.
    k.ks_ust_sinir_genel = *tam_alan(u, "genel", yer, 1);
    k.ks_ust_sinir_orgut = *tam_alan(u, "orgut_yetiskin", yer, 1);
    k.ks_ust_sinir_mukerrir = tam_alan(u, "mukerrir", yer, 1).value_or(32);
}

// Keys are trimmed and upper-cased and values only trimmed. Two spellings that become the same key
// share one slot, and the one visited later replaces the other.
void takma_adlar_kur(KuralSeti& k, const Json& veri) {
    const Json& t = bolum(veri, "kanun_takma_adlari", BOS_NESNE);
    for (auto it = t.begin(); it != t.end(); ++it)
        k.kanun_takma[buyuk_genel(kirp(it.key()))] = kirp(metin(it.value(), "kanun_takma_adlari." + it.key()));
}

// Article rows that name a law hold its code, aliases resolved.
void satir_kanunlari(const KuralSeti& k, std::vector<MaddeSatiri>& satirlar) {
    // Rows that name no law are left empty and not given a default here.
    for (auto& s : satirlar)
        if (s.kanun) s.kanun = kanun_kodu(k, *s.kanun);
}

}  // namespace

// Either returns a complete rule set or throws from `hata`; the set is local, so a failed load
// leaves nothing behind. Steps depend on earlier ones: crime types come before everything that
// names a type, and laws and aliases before the final pass over article rows.
KuralSeti dogrula_ve_kur(const Json& veri, const std::string& dosya_adi) {
    if (!veri.is_object()) hata("Kural dosyası bir JSON nesnesi ({…}) olmalı.");
    if (cok_derin(veri))
        hata("Kural dosyasında iç içe yapı çok derin (en çok " + std::to_string(EN_DERIN) + " düzey olabilir).");
    for (const char* a : {"surum", "yururluk_tarihi", "suc_turleri", "madde_esleme", "ks_ust_sinir_yil"})
        if (!dolu_alan(veri, a)) hata(std::string("Kural dosyasında '") + a + "' alanı eksik.");
    KuralSeti k;
    k.dosya = dosya_adi;
    k.surum = metin(*alan(veri, "surum"), "surum");
    const Json& yt = *alan(veri, "yururluk_tarihi");
    // The type test guards `get_ref`, which throws a JSON error on a non-text value. A wrong type
    // and an unreadable date both end as an empty optional and get one message.
    auto yururluk = yt.is_string() ? iso_oku(yt.get_ref<const std::string&>()) : std::nullopt;
    if (!yururluk) hata("Kural dosyasında yururluk_tarihi 'YYYY-AA-GG' biçiminde olmalı.");
    k.yururluk_tarihi = *yururluk;

    const Json& turler = nesne(*alan(veri, "suc_turleri"), "suc_turleri");
    if (!turler.contains("diger")) hata("'diger' suç türü zorunludur (listede olmayan maddeler için).");
    for (auto it = turler.begin(); it != turler.end(); ++it) {
        k.suc_turleri.push_back(suc_turu_kur(it.key(), it.value()));
        // The entry was just appended, so its position is the size minus one: the third type gets
        // 2.
        k.suc_turu_sirasi.emplace(it.key(), k.suc_turleri.size() - 1);
    }
    k.suc_turleri_ham = turler;

    madde_esleme_kur(k, veri);
    acik_istisna_kur(k, veri);
    mukerrirlik_kur(k, veri);
    const Json& ek = bolum(veri, "ek_haklar", BOS_LISTE);
    for (std::size_t i = 0; i < ek.size(); ++i) k.ek_haklar.push_back(ek_hak_kur(k, ek[i], i));
    sure_birimleri_kur(k, veri);
    const Json& cg = bolum(veri, "cocuk_gun_sayimi", BOS_LISTE);
    for (std::size_t i = 0; i < cg.size(); ++i) k.cocuk_gun_sayimi.push_back(cocuk_gun_kurali_kur(cg[i], i));
    kanunlar_kur(k, veri);
    // Optional: without the field `para_orani` keeps the value it has from the `KuralSeti`
    // declaration.
    if (const Json* p = dolu_alan(veri, "para_cezasindan_cevrilen_oran"))
        k.para_orani = oran(*p, "para_cezasindan_cevrilen_oran");

    // Sections the steps above do not check but the calculation reads typed.
    ust_sinirlar_kur(k, veri);
    takma_adlar_kur(k, veri);
    // The empty place is deliberate: `madde_satirlari` then leaves out the leading dot, and
    // messages read `firar_maddeleri[0]`.
    k.firar_maddeleri = madde_satirlari(veri, "firar_maddeleri", "");
    const Json& ag = bolum(veri, "acik_gecici_haklar", BOS_LISTE);
    for (std::size_t i = 0; i < ag.size(); ++i) k.acik_gecici_haklar.push_back(acik_gecici_hak_kur(k, ag[i], i));

    // From here to `yuksek_guvenlik` only the outer shape is checked: each section must be an
    // object and is copied raw, with an empty object for a missing one. Code that reads fields
    // inside them has to check those values itself.
    k.disiplin = bolum(veri, "disiplin", BOS_NESNE);
    k.acik_yonetmelik = bolum(veri, "acik_yonetmelik", BOS_NESNE);
    k.ds_105A = bolum(veri, "ds_105A", BOS_NESNE);
    k.kurul = bolum(veri, "kurul", BOS_NESNE);
    k.madde_adlari = bolum(veri, "madde_adlari", BOS_NESNE);
    k.ozel_infaz = bolum(veri, "ozel_infaz", BOS_NESNE);
    k.gecici_5 = bolum(veri, "gecici_5", BOS_NESNE);
    k.muebbet = bolum(veri, "muebbet", BOS_NESNE);
    k.tck58 = bolum(veri, "mukerrirlik_tck58", BOS_NESNE);
    k.yuksek_guvenlik = bolum(veri, "yuksek_guvenlik_9_5", BOS_NESNE);

    const Json& notlar = bolum(veri, "degisiklik_notu", BOS_LISTE);
    // The returned text is dropped; the call only proves that each note is text before
    // `son_guncelleme_bul` goes through the list.
    for (std::size_t i = 0; i < notlar.size(); ++i) metin(notlar[i], sira("degisiklik_notu", i));
    k.son_guncelleme = son_guncelleme_bul(notlar);

    // Has to stay near the end: the extra rights and child-day rules were built before the aliases
    // were read, so their rows still hold the law name as written. A new section with article rows
    // needs its own call here.
    satir_kanunlari(k, k.firar_maddeleri);
    for (auto& h : k.ek_haklar) {
        satir_kanunlari(k, h.haric_maddeler);
        if (h.kesinlesme_sartli) satir_kanunlari(k, h.kesinlesme_sartli->maddeler);
    }
    for (auto& c : k.cocuk_gun_sayimi) satir_kanunlari(k, c.haric_maddeler);
    return k;
}

}  // namespace kovelti
