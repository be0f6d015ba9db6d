// Typed sections of the rule set, built and checked at load so the
// calculation never meets a malformed value later.
#include "domain/kural/kural_bolumler.hpp"

#include <nlohmann/json.hpp>

#include "domain/kural/kural_okuyucu.hpp"

namespace kovelti::kural_okuma {

namespace {

// The index is zero-based, so the third entry of `ek_haklar` appears in a message as
// `ek_haklar[2]`.
std::string sira(const std::string& yer, std::size_t i) { return yer + "[" + std::to_string(i) + "]"; }

// "ek_haklar[2] (GM6)": the entry's `kod`, or "?".
std::string kodlu_yer(const std::string& bolum, const Json& giris, std::size_t i) {
    // This runs before the caller has checked that `giris` is an object. `dolu_alan` returns null
    // for a non-object as well as for an absent or null `kod`, so a broken entry still gets a
    // place name, ending in "(?)".
    const Json* k = dolu_alan(giris, "kod");
    return sira(bolum, i) + " (" + (k ? deger_yaz(*k) : std::string("?")) + ")";
}

// Looks each name up in the crime types already stored in `k`, so it has to run after
// `suc_turleri` is built. An empty list passes, and the first unknown name ends the load.
void turler_var_mi(const KuralSeti& k, const std::vector<std::string>& turler, const std::string& yer) {
    for (const auto& t : turler)
        if (!k.suc_turu(t)) hata(yer + ": haric_turler içinde '" + t + "' diye bir suç türü yok.");
}

// Shared by several lists, so `alan_adi` carries the field name into the message. `isaret_mi`
// compares exact spelling, so a flag in different letter case is refused.
void isaretler_var_mi(const std::vector<std::string>& isaretler, const std::string& yer, const char* alan_adi) {
    for (const auto& i : isaretler)
        if (!isaret_mi(i)) hata(yer + ": " + alan_adi + " içinde '" + i + "' diye bir işaret yok.");
}

}  // namespace

// Builds one crime type without looking at the others, which lets the loader call it while the
// table is still being filled. Anything malformed leaves through `hata` as an exception, so a
// half-filled type is not returned.
SucTuru suc_turu_kur(const std::string& kod, const Json& giris) {
    const std::string yer = "suc_turleri." + kod;
    nesne(giris, yer);
    // `alan` rather than `dolu_alan`: the key has to be written, but null gets past this loop.
    // Null is a legal value for `acik_yil`; for the other three the typed readers below refuse it
    // with their own message.
    for (const char* a : {"ad", "ks_oran", "ds_yil", "acik_yil"})
        if (!alan(giris, a)) hata(yer + ": '" + a + "' alanı eksik.");
    SucTuru t;
    t.kod = kod;
    const Json& ks = nesne(*alan(giris, "ks_oran"), yer + ".ks_oran");
    // Both groups must be named. A null group skips the assignment and leaves its field as
    // constructed, while a missing group is an error, so a forgotten group can't pass for a
    // deliberate "none".
    for (const char* grup : {"yetiskin", "cocuk"}) {
        const Json* liste = alan(ks, grup);
        if (!liste) hata(yer + ".ks_oran: '" + grup + "' alanı eksik (yoksa null yazın).");
        if (liste->is_null()) continue;
        auto donem = oran_donemleri(*liste, yer + ".ks_oran." + grup);
        (std::string_view(grup) == "yetiskin" ? t.ks_yetiskin : t.ks_cocuk) = std::move(donem);
    }
    t.ds_yil = yil_donemleri(*alan(giris, "ds_yil"), yer + ".ds_yil");
    t.ad = metin(*alan(giris, "ad"), yer + ".ad");
    // Null leaves `acik_yil` empty. A given value must be a whole number from 0 to the int
    // maximum: 0 is stored as a real value, while -1 or 1.5 makes `tam_int` return empty and is
    // refused.
    if (const Json* a = dolu_alan(giris, "acik_yil")) {
        t.acik_yil = tam_int(*a, 0);
        if (!t.acik_yil) hata(yer + ".acik_yil: tam sayı ya da null olmalı, '" + deger_yaz(*a) + "' verilmiş.");
    }
    t.acik_ese_karsi = tam_alan(giris, "acik_ese_karsi", yer, 0);
    t.not_ = metin_alan(giris, "not", yer);
    t.acik_notu = metin_alan(giris, "acik_notu", yer);
    t.cocuk_notu = metin_alan(giris, "cocuk_notu", yer);
    return t;
}

// The required fields are checked for presence first, which is what lets the `*alan(...)`
// dereferences below go without a null test. Article rows keep the law name as written here;
// `dogrula_ve_kur` turns it into a code after the alias table is read.
EkHak ek_hak_kur(const KuralSeti& k, const Json& giris, std::size_t i) {
    const std::string yer = kodlu_yer("ek_haklar", giris, i);
    nesne(giris, yer);
    for (const char* a : {"kod", "ad", "etki", "yil", "alanlar"})
        if (!dolu_alan(giris, a)) hata(yer + ": '" + a + "' alanı eksik.");
    EkHak h;
    const Json& etki = *alan(giris, "etki");
    // Comparing JSON with a text literal is false for a non-text value, so a number or list is
    // refused here too, and the `get` on the next line can't raise a JSON type error.
    if (etki != "esitle" && etki != "ekle") hata(yer + ": etki 'esitle' veya 'ekle' olmalı.");
    h.etki = etki.get<std::string>();
    const Json& alanlar = *alan(giris, "alanlar");
    bool alanlar_dogru = alanlar.is_array();
    // The running `&&` keeps the first mismatch, so one wrong element spoils the whole list. Past
    // the check below, each element is known to be one of two texts, which makes the later
    // `get<std::string>` calls sound.
    if (alanlar_dogru)
        for (const auto& a : alanlar) alanlar_dogru = alanlar_dogru && (a == "ds" || a == "acik");
    if (!alanlar_dogru) hata(yer + ": alanlar sadece 'ds' ve/veya 'acik' olabilir.");
    for (const auto& a : alanlar) h.alanlar.push_back(a.get<std::string>());
    // The flags are equal when both dates are given or both are missing, and either case is
    // refused. Exactly one of the two date fields is therefore filled in a built entry, and the
    // other stays empty.
    bool once = dolu_alan(giris, "suc_tarihi_once"), en_gec = dolu_alan(giris, "suc_tarihi_en_gec");
    if (once == en_gec) hata(yer + ": 'suc_tarihi_once' VEYA 'suc_tarihi_en_gec' alanlarından biri olmalı.");
    h.suc_tarihi_once = tarih_alan(giris, "suc_tarihi_once", yer);
    h.suc_tarihi_en_gec = tarih_alan(giris, "suc_tarihi_en_gec", yer);
    h.haric_turler = metin_listesi(giris, "haric_turler", yer);
    turler_var_mi(k, h.haric_turler, yer);

    h.kod = metin(*alan(giris, "kod"), yer + ".kod");
    h.ad = metin(*alan(giris, "ad"), yer + ".ad");
    h.yil = tam(*alan(giris, "yil"), yer + ".yil", 0);
    h.haric_isaretler = metin_listesi(giris, "haric_isaretler", yer);
    isaretler_var_mi(h.haric_isaretler, yer, "haric_isaretler");
    h.haric_maddeler = madde_satirlari(giris, "haric_maddeler", yer);
    // An absent or null block leaves `kesinlesme_sartli` empty, which the alias step at the end of
    // loading tests before it touches the rows inside.
    if (const Json* ks = dolu_alan(giris, "kesinlesme_sartli")) {
        const std::string ky = yer + ".kesinlesme_sartli";
        nesne(*ks, ky);
        KesinlesmeSarti s;
        s.maddeler = madde_satirlari(*ks, "maddeler", ky);
        s.isaretler = metin_listesi(*ks, "isaretler", ky);
        isaretler_var_mi(s.isaretler, ky, "isaretler");
        s.kesinlesme_en_gec = tarih_alan(*ks, "kesinlesme_en_gec", ky);
        h.kesinlesme_sartli = std::move(s);
    }
    h.tum_dosyalar_sarti = mantik_alan(giris, "tum_dosyalar_sarti", yer);
    if (const Json* ko = dolu_alan(giris, "kosullar")) {
        const std::string ky = yer + ".kosullar";
        nesne(*ko, ky);
        // Called only for their checks; the results are dropped. The block is then kept as raw
        // JSON, so a bad day count is reported at load instead of when the block is read later.
        kapali_min_gun(*ko, "kapali_min_gun", ky);
        tam_alan(*ko, "ds_icin_acikta_min_gun", ky, 0);
        h.kosullar = *ko;
    }
    return h;
}

// Takes no rule set because nothing in it refers to a crime type. The law names in
// `haric_maddeler` are still unresolved when it returns.
CocukGunKurali cocuk_gun_kurali_kur(const Json& giris, std::size_t i) {
    const std::string yer = sira("cocuk_gun_sayimi", i);
    nesne(giris, yer);
    CocukGunKurali c;
    const Json* kat = dolu_alan(giris, "katsayilar");
    // Gives a non-list value its own message. `liste` throws here, so the next line only has to
    // deal with a missing, null or empty list.
    if (kat && !kat->is_array()) liste(*kat, yer + ".katsayilar");
    if (!kat || kat->empty()) hata(yer + ": 'katsayilar' boş olamaz.");
    // Starting from 0 works with the minimum age of 1: the first row passes the order test by
    // itself, and later rows must rise strictly. Ages 12 then 15 pass; 15 then 12, or 15 twice,
    // are refused.
    int onceki = 0;
    for (const auto& satir : *kat) {
        // Both start empty for each row, so a non-object row, a missing key and an out-of-range
        // number all end in the same message below.
        std::optional<int> yas, k;
        if (satir.is_object()) {
            if (const Json* y = alan(satir, "yas_alti")) yas = tam_int(*y, 1);
            if (const Json* kk = alan(satir, "kat")) k = tam_int(*kk, 1);
        }
        if (!yas || !k || *yas <= onceki)
            hata(yer + ": katsayılar yaşa göre artan sırada, kat ≥ 1 tam sayı olmalı.");
        onceki = *yas;
        c.katsayilar.push_back({*yas, *k});
    }
    c.ad = metin_alan(giris, "ad", yer);
    // Exactly one of these two dates must be given. `suc_tarihi_once` may be added to
    // `suc_tarihi_sonra` to close the period, but the check after this one refuses it beside
    // `suc_tarihi_en_gec`.
    bool en_gec = dolu_alan(giris, "suc_tarihi_en_gec"), sonra = dolu_alan(giris, "suc_tarihi_sonra");
    if (en_gec == sonra) hata(yer + ": 'suc_tarihi_en_gec' VEYA 'suc_tarihi_sonra' alanlarından biri olmalı.");
    if (!sonra && dolu_alan(giris, "suc_tarihi_once"))
        hata(yer + ": 'suc_tarihi_once' yalnız 'suc_tarihi_sonra' ile birlikte verilebilir.");
    c.suc_tarihi_en_gec = tarih_alan(giris, "suc_tarihi_en_gec", yer);
    c.suc_tarihi_sonra = tarih_alan(giris, "suc_tarihi_sonra", yer);
    c.suc_tarihi_once = tarih_alan(giris, "suc_tarihi_once", yer);
    c.haric_maddeler = madde_satirlari(giris, "haric_maddeler", yer);
    return c;
}

namespace {

// The law's own article mapping (repealed-code rule).
void kanun_eslemesi(const KuralSeti& k, Kanun& kn, const Json& liste_j, const std::string& yer) {
    const std::string ly = yer + ".madde_esleme";
    liste(liste_j, ly);
    for (std::size_t i = 0; i < liste_j.size(); ++i) {
        const std::string sy = sira(ly, i);
        const Json& g = nesne(liste_j[i], sy);
        if (!dolu_alan(g, "madde") && !dolu_alan(g, "madde_aralik"))
            hata(sy + ": 'madde' veya 'madde_aralik' gerekli.");
        const Json* tur = dolu_alan(g, "tur");
        // The order of the tests matters: the pointer first, then the type, and only then the read
        // as text. A missing `tur` falls into the same message with nothing between the quotes.
        if (!tur || !tur->is_string() || !k.suc_turu(tur->get<std::string>()))
            hata(sy + ": '" + (tur ? deger_yaz(*tur) : std::string()) + "' diye bir suç türü yok.");
        const std::string t = tur->get<std::string>();
        for (auto& an : esleme_anahtarlari(g, sy)) {
            // `emplace` leaves an existing key alone and returns it. Repeating an article with the
            // same type is harmless: range [5, 7] and a separate row for 5 may overlap if both
            // name one type. Different types stop the load, so row order can't decide the result.
            auto [it, yeni] = kn.madde_esleme.emplace(an, t);
            if (!yeni && it->second != t)
                hata(kn.kod + " " + anahtar_yaz(an) + " iki farklı suç türüne eşlenmiş: " + it->second + " ve " + t +
                     ".");
        }
    }
}

// Article texts of a law ("5", "114"); whole numbers are written in decimal.
std::vector<std::string> madde_metinleri(const Json& j, std::string_view ad, const std::string& yer) {
    std::vector<std::string> r;
    const Json* a = dolu_alan(j, ad);
    if (!a) return r;
    const std::string ly = yer + "." + std::string(ad);
    liste(*a, ly);
    for (std::size_t i = 0; i < a->size(); ++i) {
        // `parca` gives empty for anything but text or a whole number, so a null inside the list
        // is refused, although a null list simply reads as empty.
        auto p = parca((*a)[i]);
        if (!p) hata(sira(ly, i) + ": madde metin ya da tam sayı olmalı, '" + deger_yaz((*a)[i]) + "' verilmiş.");
        r.push_back(*p);
    }
    return r;
}

}  // namespace

// `kural` decides which other fields are required. A fixed-type law needs a known `tur`, and a
// repealed one needs its ratio, reduction method, default type and monthly days. The raw entry is
// copied to `ham` as well.
Kanun kanun_kur(const KuralSeti& k, const std::string& kod, const Json& giris) {
    const std::string yer = "kanunlar." + kod;
    nesne(giris, yer);
    Kanun kn;
    kn.kod = kod;
    kn.ham = giris;
    const Json* kural = alan(giris, "kural");
    if (!kural || (*kural != "madde_esleme" && *kural != "sabit_tur" && *kural != "mulga"))
        hata(yer + ": kural 'madde_esleme', 'sabit_tur' veya 'mulga' olmalı.");
    kn.kural = kural->get<std::string>();
    const Json* tur = dolu_alan(giris, "tur");
    if (kn.kural == "sabit_tur") {
        if (!tur) hata(yer + ": 'tur' alanı eksik.");
        if (!tur->is_string() || !k.suc_turu(tur->get<std::string>()))
            hata(yer + ": '" + deger_yaz(*tur) + "' diye bir suç türü yok.");
    }
    if (tur) kn.tur = metin(*tur, yer + ".tur");
    // Only this branch reads the law's `madde_esleme` into typed keys. With the other two rules
    // the field is not checked here and remains just in `ham`.
    if (kn.kural == "mulga") {
        const Json* ks = dolu_alan(giris, "ks_oran");
        if (!ks) hata(yer + ": 'ks_oran' alanı eksik.");
        kn.ks_oran = oran(*ks, yer + ".ks_oran");
        const Json* ih = alan(giris, "indirim_hesabi");
        if (!ih || (*ih != "orantili" && *ih != "tam_ay"))
            hata(yer + ": indirim_hesabi 'orantili' veya 'tam_ay' olmalı.");
        kn.indirim_hesabi = ih->get<std::string>();
        const Json* vt = alan(giris, "varsayilan_tur");
        if (!vt || !vt->is_string() || !k.suc_turu(vt->get<std::string>()))
            hata(yer + ": varsayilan_tur geçerli bir suç türü olmalı.");
        kn.varsayilan_tur = vt->get<std::string>();
        if (const Json* me = dolu_alan(giris, "madde_esleme")) kanun_eslemesi(k, kn, *me, yer);
        // `tam_alan` throws on a bad number but returns empty for an absent one, hence the
        // separate test after it. A value of 0 counts as given, because the test looks at presence
        // and not at the number.
        kn.aylik_indirim_gun = tam_alan(giris, "aylik_indirim_gun", yer, 0);
        if (!kn.aylik_indirim_gun) hata(yer + ": 'aylik_indirim_gun' alanı eksik.");
    }
    kn.ad = metin_alan(giris, "ad", yer);
    kn.not_ = metin_alan(giris, "not", yer);
    kn.para_cevrilen_maddeler = madde_metinleri(giris, "para_cevrilen_maddeler", yer);
    if (const Json* tz = dolu_alan(giris, "tazyik")) kn.tazyik = metin(*tz, yer + ".tazyik");
    kn.tazyik_maddeler = madde_metinleri(giris, "tazyik_maddeler", yer);
    kn.uyari = metin_alan(giris, "uyari", yer);
    kn.tekerrur_uygulanmaz = mantik_alan(giris, "tekerrur_uygulanmaz", yer);
    kn.aciklama = metin_alan(giris, "aciklama", yer);
    return kn;
}

// Needs the crime types in `k` for `haric_turler`. Unlike the extra rights, the end date is
// optional here, and `kapali_min_gun` is kept as typed rows instead of raw JSON.
AcikGeciciHak acik_gecici_hak_kur(const KuralSeti& k, const Json& giris, std::size_t i) {
    const std::string yer = kodlu_yer("acik_gecici_haklar", giris, i);
    nesne(giris, yer);
    for (const char* a : {"kod", "ek_yil"})
        if (!dolu_alan(giris, a)) hata(yer + ": '" + a + "' alanı eksik.");
    AcikGeciciHak h;
    h.kod = metin(*alan(giris, "kod"), yer + ".kod");
    h.ek_yil = tam(*alan(giris, "ek_yil"), yer + ".ek_yil", 0);
    h.uygulama_son_tarih = tarih_alan(giris, "uygulama_son_tarih", yer);
    h.kapali_min_gun = kapali_min_gun(giris, "kapali_min_gun", yer);
    h.haric_turler = metin_listesi(giris, "haric_turler", yer);
    turler_var_mi(k, h.haric_turler, yer);
    h.haric_isaretler = metin_listesi(giris, "haric_isaretler", yer);
    isaretler_var_mi(h.haric_isaretler, yer, "haric_isaretler");
    return h;
}

Kanun varsayilan_tck() {
    Kanun kn;
    kn.kod = "TCK";
    kn.ad = "5237 sayılı TCK";
    kn.kural = "madde_esleme";
    // `ham` is filled by hand so that code reading the raw entry finds the same name and rule as
    // in the typed fields. Change both together.
    kn.ham = Json{{"ad", kn.ad}, {"kural", kn.kural}};
    return kn;
}

}  // namespace kovelti::kural_okuma
