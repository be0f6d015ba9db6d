// Reading the JSON-held rule sections the calculation needs into plain values,
// and the small shared helpers of the calculation state.
#include <algorithm>

#include "domain/hesap/hesap_baglam.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/kural/madde.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"

namespace kovelti {
namespace {

// Lets the rule data write an article part as text or as a number: "142" and 142 both give text.
// Null gives an empty string, and other kinds of value go through their JSON text.
std::string parca_metni(const Json& j) {
    if (j.is_string()) return temiz_parca(j.get<std::string>());
    if (j.is_number_integer()) return std::to_string(j.get<std::int64_t>());
    if (j.is_null()) return {};
    return temiz_parca(j.dump());
}

// The article is mandatory: at() throws when the key is absent, and bolum turns that into a rule
// error naming the section. Paragraph and letter stay unset when absent or null, which keeps "not
// given" apart from an empty text.
MaddeSatiri satir_oku(const Json& j) {
    MaddeSatiri s;
    s.madde = parca_metni(j.at("madde"));
    if (j.contains("fikra") && !j["fikra"].is_null()) s.fikra = parca_metni(j["fikra"]);
    if (j.contains("bent") && !j["bent"].is_null()) s.bent = parca_metni(j["bent"]);
    return s;
}

// An absent or null key counts as an empty list. Elements that are not strings are kept as their
// JSON text, so 102 becomes "102" and can be compared with article texts.
std::vector<std::string> metinler(const Json& j, const char* anahtar) {
    std::vector<std::string> v;
    if (!j.contains(anahtar) || j[anahtar].is_null()) return v;
    for (const auto& e : j[anahtar]) v.push_back(e.is_string() ? e.get<std::string>() : e.dump());
    return v;
}

// Absence is allowed and gives no date, but a text that does not parse is an error, so a mistyped
// limit is not mistaken for a missing one.
std::optional<Tarih> tarih_al(const Json& j, const char* anahtar) {
    if (!j.contains(anahtar) || j[anahtar].is_null()) return std::nullopt;
    auto t = iso_oku(j[anahtar].get<std::string>());
    if (!t) throw KuralHatasi(std::string(anahtar) + " 'YYYY-AA-GG' biçiminde olmalı.");
    return t;
}

Oran oran_al(const Json& j) {
    auto o = oran_oku(j.is_string() ? j.get<std::string>() : j.dump());
    // The accepted range is above 0 up to and including 1: 0 and 3/2 are rejected, 1 passes.
    if (!o || *o <= 0 || *o > 1) throw KuralHatasi("'" + (j.is_string() ? j.get<std::string>() : j.dump()) +
                                                   "' geçerli bir oran değil.");
    return *o;
}

// A whole number of years from 1 to 100; the default when the key is absent.
int yil_al(const Json& j, const char* anahtar, int varsayilan) {
    // A value that is not an object also yields the default, so callers may hand over a section
    // without testing its kind.
    if (!j.is_object() || !j.contains(anahtar) || j[anahtar].is_null()) return varsayilan;
    const Json& v = j[anahtar];
    if (!v.is_number_integer() || v.get<std::int64_t>() < 1 || v.get<std::int64_t>() > 100)
        throw KuralHatasi(std::string(anahtar) + " 1 ile 100 arasında bir tam sayı (yıl) olmalı.");
    return v.get<int>();
}

// The limits of the open-regulation checklist; absent keys keep their defaults.
AcikSinirlari acik_sinirlari_oku(const Json& ay) {
    // Starts from the defaults of AcikSinirlari; each yil_al call below passes the field's current
    // value as its fallback, so the numbers live in one place.
    AcikSinirlari a;
    if (ay.contains("dogrudan_acik")) {
        const Json& d = ay["dogrudan_acik"];
        a.dogrudan_kasitli_yil = yil_al(d, "kasitli_yil", a.dogrudan_kasitli_yil);
        a.dogrudan_taksirli_yil = yil_al(d, "taksirli_yil", a.dogrudan_taksirli_yil);
    }
    a.yg_ks_kala_yil = yil_al(ay, "yuksek_guvenlik_ks_kala_yil", a.yg_ks_kala_yil);
    // The 6/1-a row names the limit of the minimum-time rows; those rows are checked where they are applied.
    if (ay.contains("kapali_min") && ay["kapali_min"].is_array())
        for (const auto& satir : ay["kapali_min"])
            if (satir.is_object() && satir.contains("toplam_ceza_yil_alti") && satir["toplam_ceza_yil_alti"].is_number_integer()) {
                a.kapali_esik_yil = satir["toplam_ceza_yil_alti"].get<int>();
                // The first row with a whole-number limit decides; later rows are not looked at
                // here.
                break;
            }
    if (ay.contains("hakim_onayi")) {
        const Json& h = ay["hakim_onayi"];
        a.hakim_onayi_yil = yil_al(h, "toplam_ceza_yil", a.hakim_onayi_yil);
        if (h.contains("maddeler")) {
            // A list in the rules replaces the default articles instead of extending them, so the
            // defaults must be cleared first. A present but null key therefore leaves the list
            // empty.
            a.hakim_onayi_maddeler.clear();
            for (const auto& m : metinler(h, "maddeler")) a.hakim_onayi_maddeler.push_back(temiz_parca(m));
        }
    }
    a.gecici_1_yil = yil_al(ay, "gecici_1_toplam_ceza_yil_alti", a.gecici_1_yil);
    return a;
}

// Absent and null both mean false. A value of another type makes get<bool>() throw, which bolum
// reports.
bool bayrak(const Json& j, const char* anahtar) {
    return j.contains(anahtar) && !j[anahtar].is_null() && j[anahtar].get<bool>();
}

// Runs the reader of one section and puts the section name before any error. The KuralHatasi
// handler must stay first: it keeps the precise message, while the general handler words
// everything else, such as a missing key or wrong JSON type, as a format error.
template <class F>
void bolum(const char* ad, F&& f) {
    try {
        f();
    } catch (const KuralHatasi& e) {
        throw KuralHatasi(std::string(ad) + ": " + e.what());
    } catch (const std::exception& e) {
        throw KuralHatasi(std::string(ad) + ": kural dosyasında biçim hatası (" + e.what() + ").");
    }
}

}  // namespace

// Text that madde_temizle gives no value for becomes an empty string, so callers have no optional
// to handle.
std::string temiz_parca(std::string_view s) { return madde_temizle(s).value_or(std::string()); }

bool satir_kapsar(const MaddeSatiri& satir, const Dosya& d, std::string_view kanun) {
    return madde_eslesir(satir, d.madde, d.fikra, d.bent, kanun);
}

bool icinde(const std::vector<std::string>& liste, std::string_view s) {
    return std::find(liste.begin(), liste.end(), s) != liste.end();
}

// For "artik_yil" the length comes from the calendar, counted from the convict's start date, so
// the same n can give different day counts. The other methods multiply by a fixed year: with
// yil_gun at 365, three years are 1095 days.
std::int64_t Baglam::yil_gunu(int n) const {
    if (yontem == "artik_yil") return takvim_gun(h.baslangic, n, 0, 0, k.ay_gun);
    return static_cast<std::int64_t>(n) * k.yil_gun;
}

std::int64_t Baglam::onceki_kurum_gunu() const {
    std::int64_t t = 0;
    // Clamped period by period, so a negative difference cannot eat into the others: periods of 10
    // and -4 days give 10, not 6.
    for (const auto& d : h.kurum_donemleri) t += std::max<std::int64_t>(0, gun_farki(d.baslangic, d.bitis));
    return t;
}

// Each section is read inside its own bolum call. An error in one leaves the function by
// exception, so the caller gets a complete record or none.
HesapKurallari hesap_kurallari_oku(const KuralSeti& k) {
    HesapKurallari hk;
    const Json& ay = k.acik_yonetmelik;
    bolum("acik_yonetmelik", [&] {
        if (ay.contains("madde_kurallari"))
            for (const auto& r : ay["madde_kurallari"]) {
                AcikMaddeKurali m;
                if (r.contains("isaret") && !r["isaret"].is_null()) m.isaret = r["isaret"].get<std::string>();
                if (r.contains("maddeler"))
                    for (const auto& s : r["maddeler"]) {
                        AcikMaddeKurali::Satir satir;
                        satir.satir = satir_oku(s);
                        if (s.contains("kanun") && !s["kanun"].is_null())
                            satir.satir.kanun = kanun_kodu(k, s["kanun"].get<std::string>());
                        satir.ese_karsi = bayrak(s, "ese_karsi");
                        m.maddeler.push_back(std::move(satir));
                    }
                // Required, unlike the flags: a rule without its years stops the load rather than
                // counting as zero.
                m.yil = r.at("yil").get<int>();
                m.kesin_az = bayrak(r, "kesin_az");
                hk.acik_madde_kurallari.push_back(std::move(m));
            }
        hk.orgutlu_isaretler = metinler(ay, "orgutlu_isaretler");
        hk.acik_sinirlari = acik_sinirlari_oku(ay);
    });
    const Json& ds = k.ds_105A;
    bolum("ds_105A", [&] {
        hk.para_ds_yok = bayrak(ds, "para_cezasindan_cevrilen_ds_yok");
        hk.tazyik_ds_yok = bayrak(ds, "tazyik_ds_yok");
        hk.para_teyit = bayrak(ds, "para_teyit");
        // Absent or null leaves the field as HesapKurallari initialises it; a present ratio must
        // pass the range check of oran_al.
        if (ds.contains("kurumda_min_oran") && !ds["kurumda_min_oran"].is_null())
            hk.kurumda_min_oran = oran_al(ds["kurumda_min_oran"]);
        if (ds.contains("kurumda_min_gun") && !ds["kurumda_min_gun"].is_null())
            hk.kurumda_min_gun = ds["kurumda_min_gun"].get<std::int64_t>();
        hk.kurumda_min_en_erken = tarih_al(ds, "kurumda_min_suc_tarihi_en_erken");
        if (ds.contains("ozel_durumlar"))
            for (const auto& o : ds["ozel_durumlar"])
                hk.ozel_durumlar.push_back({o.at("kod").get<std::string>(), o.at("yil").get<int>(),
                                            o.value("ad", std::string()), o.value("dayanak", std::string())});
        // Without an object here hk.gm6_2 is not assigned.
        if (ds.contains("gm6_2") && ds["gm6_2"].is_object()) {
            const Json& g = ds["gm6_2"];
            Gm62Kurali gm;
            gm.kosul_kodlari = metinler(g, "kosul_kodlari");
            gm.haric_turler = metinler(g, "haric_turler");
            gm.suc_tarihi_en_gec = tarih_al(g, "suc_tarihi_en_gec");
            gm.yil = g.at("yil").get<int>();
            gm.ad = g.value("ad", std::string());
            // The exclusions of GM6 hold for its second paragraph too: an
            // organised or terror sentence never gets the longer DS through it.
            for (const auto& hak : k.ek_haklar)
                if (hak.kod == "GM6") {
                    // Merges without duplicates: own types {A, B} and GM6 types {B, C} give {A, B,
                    // C}.
                    for (const auto& t : hak.haric_turler)
                        if (!icinde(gm.haric_turler, t)) gm.haric_turler.push_back(t);
                    // Flags come from the GM6 entry alone, while types are merged. If ek_haklar
                    // holds no GM6 entry, neither step happens and only the types listed in gm6_2
                    // itself are excluded.
                    gm.haric_isaretler = hak.haric_isaretler;
                }
            hk.gm6_2 = std::move(gm);
        }
    });
    bolum("mukerrirlik_tck58", [&] {
        // Cleaned with the same helper as the other article parts, so spelling differences it
        // removes do not prevent a match.
        for (const auto& m : metinler(k.tck58, "taksirli_maddeler")) hk.taksirli_maddeler.push_back(temiz_parca(m));
    });
    bolum("muebbet", [&] {
        // Tested for null before reading, because get<int>() on null would throw and fail the
        // whole section.
        if (k.muebbet.contains("acik_muebbet_yil") && !k.muebbet["acik_muebbet_yil"].is_null())
            hk.acik_muebbet_yil = k.muebbet["acik_muebbet_yil"].get<int>();
        if (k.muebbet.contains("acik_agir") && !k.muebbet["acik_agir"].is_null())
            hk.acik_agir = k.muebbet["acik_agir"].get<int>();
    });
    return hk;
}

}  // namespace kovelti
