// Reading calculation requests from JSON and writing results as JSON.
#include "arayuz/komut/hesap_json.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "ortak/hatalar.hpp"
#include "ortak/json_tarih.hpp"

namespace kovelti {
namespace {

// Converts JSON requests into calculation records and results back into JSON. Small typed readers
// check one value each and take its path, such as "hukumlu.firar", so that this function can put
// the place in front of the reason when it throws. The record readers walk the keys that are
// present, refuse unknown ones, and check required fields only after the loop; hesap_istegi_oku
// ties them together. The writers at the end go the other way and validate nothing.
[[noreturn]] void hata(const std::string& yer, const std::string& neden) { throw DegerHatasi(yer + ": " + neden); }

// The type is checked before get, so a number or null ends in a message naming the field instead
// of a JSON library exception.
Tarih tarih(const Json& j, const std::string& yer) {
    if (!j.is_string()) hata(yer, "tarih metin olmalı (ör. \"2024-01-31\" veya \"31.01.2024\").");
    auto t = tarih_oku_esnek(j.get<std::string>());
    if (!t) hata(yer, "'" + j.get<std::string>() + "' geçerli bir tarih değil (ör. \"2024-01-31\" veya \"31.01.2024\").");
    return *t;
}

// Only JSON null means absent; an empty string still goes to the date parser.
std::optional<Tarih> tarih_yok(const Json& j, const std::string& yer) {
    if (j.is_null()) return std::nullopt;
    return tarih(j, yer);
}

// Accepts integers from en_az to en_cok, both included. A value written as 3.0 is a floating-point
// number in JSON terms and is refused. en_cok must not be negative, because it is cast to unsigned
// below.
std::int64_t tam(const Json& j, const std::string& yer, std::int64_t en_az, std::int64_t en_cok) {
    if (!j.is_number_integer()) hata(yer, "tam sayı olmalı.");
    std::int64_t v;
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        // Compared before the cast to signed: 18446744073709551615 would otherwise become -1 and
        // pass in a range that allows negatives.
        if (u > static_cast<std::uint64_t>(en_cok)) hata(yer, std::to_string(en_az) + " ile " + std::to_string(en_cok) + " arasında olmalı.");
        v = static_cast<std::int64_t>(u);
    } else {
        v = j.get<std::int64_t>();
    }
    if (v < en_az || v > en_cok) hata(yer, std::to_string(en_az) + " ile " + std::to_string(en_cok) + " arasında olmalı.");
    return v;
}

// Half of the int range on each side, about ±1.07 billion, so the sum of any two accepted values
// still fits in an int.
int kucuk_tam(const Json& j, const std::string& yer) {
    return static_cast<int>(tam(j, yer, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}
// The limit is 2^40 either way, far inside int64, which leaves room for later sums. Negative day
// counts pass this check.
std::int64_t gun(const Json& j, const std::string& yer) {
    return tam(j, yer, -(std::int64_t{1} << 40), std::int64_t{1} << 40);
}

// Strict on type: 0, 1 and "true" are refused.
bool evet(const Json& j, const std::string& yer) {
    if (!j.is_boolean()) hata(yer, "true veya false olmalı.");
    return j.get<bool>();
}

std::string metin(const Json& j, const std::string& yer) {
    if (!j.is_string()) hata(yer, "metin olmalı.");
    return j.get<std::string>();
}

// Paragraph and similar: text or a whole number, null for absent.
std::optional<std::string> metin_yok(const Json& j, const std::string& yer) {
    if (j.is_null()) return std::nullopt;
    // A number becomes its own digits, so 5 and "5" give the same text; 5.0 is not an integer and
    // falls through to the error in metin.
    if (j.is_number_integer()) return j.dump();
    return metin(j, yer);
}

std::vector<std::string> metinler(const Json& j, const std::string& yer) {
    if (!j.is_array()) hata(yer, "liste olmalı.");
    std::vector<std::string> v;
    // The index goes into the path, so a bad third entry is reported as
    // "hukumlu.ozel_durumlar[2]".
    for (std::size_t i = 0; i < j.size(); ++i) v.push_back(metin(j[i], yer + "[" + std::to_string(i) + "]"));
    return v;
}

// An element given as a list ([a, b, c]) or as an object with the names.
const Json* parca(const Json& e, std::size_t sira, const char* ad) {
    // A null pointer means the part was not given, which differs from a part given as JSON null:
    // ["K", "2024-01-31"] has no part 2, while a third element of null yields a pointer to that
    // null. The pointer refers into e and is valid only as long as e is.
    if (e.is_array()) return sira < e.size() ? &e[sira] : nullptr;
    auto it = e.find(ad);
    return it == e.end() ? nullptr : &*it;
}

void nesne_mi(const Json& j, const std::string& yer) {
    if (!j.is_object()) hata(yer, "JSON nesnesi olmalı.");
}

// Applies f to each element with its indexed path and keeps the order. The element type follows
// from what f returns, so both lambdas and named readers such as dosya_kaydi_oku fit. An empty
// array gives an empty vector; the first bad element ends the reading by exception.
template <class F>
std::vector<typename std::invoke_result_t<F, const Json&, const std::string&>> liste(const Json& j, const std::string& yer, F f) {
    if (!j.is_array()) hata(yer, "liste olmalı.");
    std::vector<typename std::invoke_result_t<F, const Json&, const std::string&>> v;
    for (std::size_t i = 0; i < j.size(); ++i) v.push_back(f(j[i], yer + "[" + std::to_string(i) + "]"));
    return v;
}

}  // namespace

// A key that is absent leaves the default of Hukumlu in place. The two required dates are tracked
// by flags, since the field's own value does not tell whether the input set it.
Hukumlu hukumlu_oku(const Json& j) {
    const std::string y = "hukumlu";
    nesne_mi(j, y);
    Hukumlu h;
    bool dogum = false, baslangic = false;
    for (const auto& [k, v] : j.items()) {
        const std::string yer = y + "." + k;
        // Null is not accepted here: it fails in tarih as an invalid value and does not count as a
        // missing date.
        if (k == "dogum_tarihi") { h.dogum_tarihi = tarih(v, yer); dogum = true; }
        else if (k == "baslangic") { h.baslangic = tarih(v, yer); baslangic = true; }
        else if (k == "mahsup_gun") h.mahsup_gun = gun(v, yer);
        else if (k == "cocuk_mahsup_eki") h.cocuk_mahsup_eki = gun(v, yer);
        else if (k == "firar") h.firar = evet(v, yer);
        else if (k == "denetimde_gecen_gun") h.denetimde_gecen_gun = gun(v, yer);
        else if (k == "iyi_hal_tarihi") h.iyi_hal_tarihi = tarih_yok(v, yer);
        else if (k == "disiplinler")
            h.disiplinler = liste(v, yer, [](const Json& e, const std::string& yer2) {
                if (!e.is_array() && !e.is_object()) hata(yer2, "liste veya nesne olmalı.");
                DisiplinKaydi d;
                const Json* kod = parca(e, 0, "kod");
                const Json* bitis = parca(e, 1, "infaz_bitis");
                // Only the first two parts are required. The action date may be left out or be
                // null, and both leave it unset.
                if (!kod || !bitis) hata(yer2, "ceza kodu ve infaz bitiş tarihi gerekli.");
                d.kod = metin(*kod, yer2 + ".kod");
                d.infaz_bitis = tarih(*bitis, yer2 + ".infaz_bitis");
                if (const Json* eylem = parca(e, 2, "eylem_tarihi")) d.eylem_tarihi = tarih_yok(*eylem, yer2 + ".eylem_tarihi");
                return d;
            });
        else if (k == "acik_engelleri")
            h.acik_engelleri = liste(v, yer, [](const Json& e, const std::string& yer2) {
                if (!e.is_array() && !e.is_object()) hata(yer2, "liste veya nesne olmalı.");
                const Json* madde = parca(e, 0, "madde");
                const Json* yazi = parca(e, 1, "metin");
                if (!madde || !yazi) hata(yer2, "madde ve metin gerekli.");
                return AcikEngeli{metin(*madde, yer2 + ".madde"), metin(*yazi, yer2 + ".metin")};
            });
        else if (k == "yg_giris") h.yg_giris = tarih_yok(v, yer);
        else if (k == "ozel_durumlar") h.ozel_durumlar = metinler(v, yer);
        else if (k == "acik_onceki_gun") h.acik_onceki_gun = v.is_null() ? std::nullopt : std::optional(gun(v, yer));
        else if (k == "acik_onceki_aciklama") h.acik_onceki_aciklama = metin(v, yer);
        else if (k == "gm_kapali_onceki_gun") h.gm_kapali_onceki_gun = gun(v, yer);
        else if (k == "onda_bir_yuvarlama") {
            h.onda_bir_yuvarlama = metin(v, yer);
            // The field is assigned before this check, but the exception discards the whole
            // record, so a wrong spelling never reaches the caller.
            if (h.onda_bir_yuvarlama != "yukari" && h.onda_bir_yuvarlama != "asagi") hata(yer, "'yukari' veya 'asagi' olmalı.");
        }
        else if (k == "bihakkin_tavan_eski") h.bihakkin_tavan_eski = evet(v, yer);
        else if (k == "bihakkin_duz_tavan") h.bihakkin_duz_tavan = evet(v, yer);
        else if (k == "bihakkin_28_usul") h.bihakkin_28_usul = metin(v, yer);
        else if (k == "mukerrir_usul") h.mukerrir_usul = metin(v, yer);
        else if (k == "bihakkin_42_baraj") h.bihakkin_42_baraj = evet(v, yer);
        else if (k == "kurum_donemleri")
            h.kurum_donemleri = liste(v, yer, [](const Json& e, const std::string& yer2) {
                if (!e.is_array() && !e.is_object()) hata(yer2, "liste veya nesne olmalı.");
                const Json* bas = parca(e, 0, "baslangic");
                const Json* bit = parca(e, 1, "bitis");
                if (!bas || !bit) hata(yer2, "başlangıç ve bitiş tarihi gerekli.");
                return KurumDonemi{tarih(*bas, yer2 + ".baslangic"), tarih(*bit, yer2 + ".bitis")};
            });
        else hata(yer, "bilinmeyen alan.");
    }
    // Tested after the loop so that key order does not matter. It also means an invalid or unknown
    // field is reported ahead of a missing one: {"firar": 1} fails on firar, not on the birth
    // date.
    if (!dogum) throw EksikBilgi("Hükümlünün doğum tarihi girilmeli (hukumlu.dogum_tarihi).");
    if (!baslangic) throw EksikBilgi("İnfaza başlama tarihi girilmeli (hukumlu.baslangic).");
    return h;
}

// The signature matches what liste expects, so it is passed there directly and y arrives as
// "dosyalar[0]", "dosyalar[1]" and so on; a bad year in the second sentence is then reported at
// "dosyalar[1].yil".
Dosya dosya_kaydi_oku(const Json& j, const std::string& y) {
    nesne_mi(j, y);
    Dosya d;
    bool madde = false, suc = false;
    for (const auto& [k, v] : j.items()) {
        const std::string yer = y + "." + k;
        // Null is swapped for an empty string first, because metin_yok would return no value for
        // it and the dereference needs one. The empty text is then caught after the loop as a
        // missing article. A number is accepted: 142 becomes "142".
        if (k == "madde") { d.madde = *metin_yok(v.is_null() ? Json("") : v, yer); madde = true; }
        else if (k == "suc_tarihi") { d.suc_tarihi = tarih(v, yer); suc = true; }
        else if (k == "yil") d.yil = kucuk_tam(v, yer);
        else if (k == "ay") d.ay = kucuk_tam(v, yer);
        else if (k == "gun") d.gun = kucuk_tam(v, yer);
        else if (k == "fikra") d.fikra = metin_yok(v, yer);
        else if (k == "bent") d.bent = metin_yok(v, yer);
        else if (k == "kesinlesme_tarihi") d.kesinlesme_tarihi = tarih_yok(v, yer);
        else if (k == "mukerrirlik") d.mukerrirlik = kucuk_tam(v, yer);
        else if (k == "para_cezasindan_cevrilen") d.para_cezasindan_cevrilen = evet(v, yer);
        else if (k == "ese_karsi") d.ese_karsi = evet(v, yer);
        else if (k == "yakina_karsi") d.yakina_karsi = evet(v, yer);
        else if (k == "savunamayan") d.savunamayan = evet(v, yer);
        else if (k == "orgut_faaliyeti") d.orgut_faaliyeti = evet(v, yer);
        else if (k == "teror") d.teror = evet(v, yer);
        else if (k == "deprem") d.deprem = evet(v, yer);
        else if (k == "oran_belgede") d.oran_belgede = metin_yok(v, yer);
        else if (k == "etiket") d.etiket = metin(v, yer);
        else if (k == "kanun") d.kanun = v.is_null() ? std::string("TCK") : *metin_yok(v, yer);
        else if (k == "suc_turu_elle") d.suc_turu_elle = metin_yok(v, yer);
        else if (k == "tekerrure_esas_ceza_gun") d.tekerrure_esas_ceza_gun = v.is_null() ? std::nullopt : std::optional(gun(v, yer));
        else if (k == "ds_ihlal") d.ds_ihlal = evet(v, yer);
        else if (k == "etkin_pismanlik") d.etkin_pismanlik = evet(v, yer);
        else if (k == "orgutten_ayrildi") d.orgutten_ayrildi = evet(v, yer);
        else if (k == "muebbet") {
            // Null leaves the field unset and skips the check; any text other than the two listed
            // words is refused, the empty string included.
            d.muebbet = metin_yok(v, yer);
            if (d.muebbet && *d.muebbet != "muebbet" && *d.muebbet != "agir") hata(yer, "'muebbet', 'agir' veya null olmalı.");
        }
        else if (k == "tekerrur_ek_yaklasik") d.tekerrur_ek_yaklasik = evet(v, yer);
        else if (k == "firar_sayisi") d.firar_sayisi = kucuk_tam(v, yer);
        else if (k == "firar_kapali") d.firar_kapali = evet(v, yer);
        else if (k == "ks_geri_alinan") d.ks_geri_alinan = evet(v, yer);
        else if (k == "tazyik_hapsi") {
            // Null and "" both end as the empty string, unlike muebbet above, where the empty
            // string is an error.
            d.tazyik_hapsi = v.is_null() ? std::string() : metin(v, yer);
            if (!d.tazyik_hapsi.empty() && d.tazyik_hapsi != "iik" && d.tazyik_hapsi != "diger")
                hata(yer, "boş, 'iik' veya 'diger' olmalı.");
        }
        else if (k == "infaz_647") d.infaz_647 = evet(v, yer);
        else if (k == "tekerrur_esas_notta") d.tekerrur_esas_notta = v.is_null() ? std::nullopt : std::optional(gun(v, yer));
        else if (k == "ictima") d.ictima = evet(v, yer);
        else hata(yer, "bilinmeyen alan.");
    }
    // An article given as null or "" counts as missing, just like an absent key, so the flag alone
    // would not be enough.
    if (!madde || d.madde.empty()) throw EksikBilgi(y + ": madde girilmeli.");
    if (!suc) throw EksikBilgi(y + ": suç tarihi girilmeli.");
    return d;
}

// Absent method and countdown keep the defaults of HesapIstegi. Their text is taken as it is: a
// method name that does not exist passes here and is left to the code that runs the calculation.
HesapIstegi hesap_istegi_oku(const Json& g) {
    if (!g.is_object()) throw DegerHatasi("Girdi bir JSON nesnesi olmalı.");
    HesapIstegi i;
    bool hukumlu = false, dosyalar = false;
    for (const auto& [k, v] : g.items()) {
        if (k == "hukumlu") { i.hukumlu = hukumlu_oku(v); hukumlu = true; }
        else if (k == "dosyalar") { i.dosyalar = liste(v, k, dosya_kaydi_oku); dosyalar = true; }
        else if (k == "yontem") i.yontem = metin(v, k);
        else if (k == "geri_sayim") i.geri_sayim = metin(v, k);
        else if (k == "kural_dosyasi") i.kural_dosyasi = v.is_null() ? std::nullopt : std::optional(metin(v, k));
        else hata(k, "bilinmeyen alan.");
    }
    if (!hukumlu) throw EksikBilgi("'hukumlu' alanı girilmeli.");
    // Only the key is required; an empty list counts as given.
    if (!dosyalar) throw EksikBilgi("'dosyalar' alanı girilmeli.");
    return i;
}

// Optional values are written as null and not dropped, so the set of keys is the same for every
// sentence.
Json dosya_sonucu_json(const DosyaSonucu& d) {
    Json j = Json::object();
    j["etiket"] = d.etiket;
    j["suc_turu"] = d.suc_turu;
    j["oran"] = oran_yaz(d.oran);
    j["ceza_gun"] = d.ceza_gun;
    j["ks_kesirli"] = oran_yaz(d.ks_kesirli);
    j["ds_yil"] = d.ds_yil;
    j["acik_yil"] = d.acik_yil ? Json(*d.acik_yil) : Json(nullptr);
    j["cocuk"] = d.cocuk;
    j["uygulanan_haklar"] = d.uygulanan_haklar;
    j["kanun"] = d.kanun;
    j["acik_kesin_az"] = d.acik_kesin_az;
    j["muebbet"] = d.muebbet ? Json(*d.muebbet) : Json(nullptr);
    j["muebbet_yil"] = oran_yaz(d.muebbet_yil);
    j["mulga_muebbet"] = d.mulga_muebbet;
    return j;
}

// The per-sentence results keep the order of s.dosyalar, which lets a reader match them by
// position.
Json sonuc_json(const Sonuc& s) {
    Json j = Json::object();
    j["yontem"] = s.yontem;
    Json dosyalar = Json::array();
    for (const auto& d : s.dosyalar) dosyalar.push_back(dosya_sonucu_json(d));
    j["dosyalar"] = std::move(dosyalar);
    j["toplam_ceza_gun"] = s.toplam_ceza_gun;
    j["ks_gun"] = s.ks_gun;
    j["hakederek"] = tarih_json(s.hakederek);
    // Written with iso_yaz, without the null case that tarih_json covers for the other dates, so
    // this key always holds text.
    j["kosullu_salivere"] = iso_yaz(s.kosullu_salivere);
    j["denetimli_serbestlik"] = tarih_json(s.denetimli_serbestlik);
    j["acik_tarihi"] = tarih_json(s.acik_tarihi);
    j["ds_yil"] = s.ds_yil;
    j["acik_yil"] = s.acik_yil ? Json(*s.acik_yil) : Json(nullptr);
    j["geri_sayim"] = s.geri_sayim;
    j["kurul"] = s.kurul;
    j["kurul_gerekce"] = s.kurul_gerekce;
    j["gerekce"] = s.gerekce;
    j["uyarilar"] = s.uyarilar;
    j["kural_surumu"] = s.kural_surumu;
    Json kontrol = Json::array();
    for (const auto& r : s.acik_kontrol) kontrol.push_back(Json{{"madde", r.madde}, {"isaret", r.isaret}, {"metin", r.metin}});
    j["acik_kontrol"] = std::move(kontrol);
    return j;
}

// Results become an object keyed by method name, each with the full form sonuc_json gives.
// lehe_yontem is passed on as text, to be looked up among those keys.
Json karsilastirma_json(const Karsilastirma& k) {
    Json sonuclar = Json::object();
    for (const auto& [ad, s] : k.sonuclar) sonuclar[ad] = sonuc_json(s);
    Json j = Json::object();
    j["sonuclar"] = std::move(sonuclar);
    j["lehe_yontem"] = k.lehe_yontem;
    return j;
}

}  // namespace kovelti
