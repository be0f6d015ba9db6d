// The per-ilam information rows.
#include "application/cevap/ilam_bilgisi.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "application/cevap/cevap_yardim.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

std::string ceza_yazisi(const CezaSuresi& c) {
    return std::to_string(c.yil) + " yıl " + std::to_string(c.ay) + " ay " + std::to_string(c.gun) + " gün";
}

// A life sentence is named first, and a fixed term is added only if one of its units is not zero.
// With neither a life sentence nor a chosen term the result is absent, which the answers show
// differently from a zero term.
std::optional<std::string> ceza_metni(const OkunanDosya& d) {
    if (d.muebbet) {
        // Any value other than "agir" reads as plain "müebbet".
        std::string s = *d.muebbet == "agir" ? "ağırlaştırılmış müebbet" : "müebbet";
        if (d.secilen && (d.secilen->yil || d.secilen->ay || d.secilen->gun)) s += " + " + ceza_yazisi(*d.secilen);
        return s;
    }
    if (!d.secilen) return std::nullopt;
    return ceza_yazisi(*d.secilen);
}

bool kullanici_duzeltmesi(const std::string& s) { return baslar(s, "kullanıcı"); }

// Falls back to the code itself when the rule set has no such right or gives it an empty name, so
// an applied right is never left out of the list.
std::string hak_adi(const KuralSeti& k, const std::string& kod) {
    for (const auto& h : k.ek_haklar)
        if (h.kod == kod && !h.ad.empty()) return h.ad;
    return kod;
}

// The document-only part of the row.
IlamBilgisi belge_satiri(const OkunanDosya& d, const Muddetname& md, const KuralSeti& k) {
    IlamBilgisi r;
    r.no = d.sira;
    r.ham = kirp(d.ham);
    r.suc_tarihi = d.suc_tarihi;
    r.yas = yas_metni(md.dogum_tarihi, d.suc_tarihi);
    r.yas_grubu = yas_grubu(md.dogum_tarihi, d.suc_tarihi);
    r.cocuk = cocuk_mu(md.dogum_tarihi, d.suc_tarihi);
    r.kanun = kanun_kodu(k, d.kanun.empty() ? std::optional<std::string_view>() : std::string_view(d.kanun));
    r.madde = d.madde ? d.madde_metni() : "?";
    r.ceza = ceza_metni(d);
    // Uses the rule set's own day lengths. With 365 and 30, 1 year 8 months is 365 + 240 = 605
    // days. Years and months are widened before multiplying, so the product is made in 64 bits.
    if (d.secilen) r.ceza_gun = std::int64_t(d.secilen->yil) * k.yil_gun + std::int64_t(d.secilen->ay) * k.ay_gun + d.secilen->gun;
    r.oran_belge = d.oran_gosterim ? d.oran_gosterim : d.oran_belgede;
    // An explicit count wins, even a zero; the bare mark in the document counts as the first time.
    r.mukerrir = d.mukerrirlik ? *d.mukerrirlik : (d.mukerrir_belgede ? 1 : 0);
    r.para_106_9 = d.para_cezasindan_cevrilen;
    r.ds_ihlal = d.ds_ihlal;
    r.kesinlesme = d.kesinlesme_tarihi;
    r.isaretler.assign(d.isaretler.begin(), d.isaretler.end());
    std::sort(r.isaretler.begin(), r.isaretler.end());
    r.madde_adi = madde_adi(k, d.kanun, d.madde);
    r.ozel_infaz_belgede = d.ozel_infaz_belgede;
    r.infaz_647 = d.infaz_647;
    r.oran_indirim = d.oran_indirim_gosterimi;
    for (const auto& s : d.supheler) {
        // User corrections share the list with the doubts and are told apart by their prefix
        // alone. They set the flag and are not shown as doubts.
        if (kullanici_duzeltmesi(s)) r.duzeltildi = true;
        else r.supheler.push_back(s);
    }
    return r;
}

// Adds one file's computed values to a row that belge_satiri has already filled; it reads
// oran_belge from that row.
void hesap_ekle(IlamBilgisi& r, const OkunanDosya& d, const DosyaSonucu& ds, const KuralSeti& k) {
    const SucTuru* tur = k.suc_turu(ds.suc_turu);
    r.suc_turu = tur ? tur->ad : ds.suc_turu;
    // Looked up again because the crime-type name is known only now and serves as the last
    // fallback.
    r.madde_adi = madde_adi(k, d.kanun, d.madde, r.suc_turu);
    r.oran_robot = oran_yaz(ds.oran);
    r.ds_yil = ds.ds_yil;
    r.acik_yil = ds.acik_yil;
    r.ks_gun = ds.ks_kesirli;
    for (const auto& h : ds.uygulanan_haklar) r.haklar.push_back(hak_adi(k, h));
    if (d.tekerrur_ek_gun) {
        *r.oran_robot += " (108/2: +" + std::to_string(*d.tekerrur_ek_gun) + " sınırı)";
        r.oran_durum = OranDurumu::ayni;
    } else if (r.oran_belge) {
        const auto belge = oran_oku(*r.oran_belge);
        // Compares parsed values, not texts. A document rate that cannot be parsed counts as
        // different, while a missing one leaves the status unknown.
        r.oran_durum = belge && *belge == ds.oran ? OranDurumu::ayni : OranDurumu::farkli;
    }
}

Json tarih_ya_da_bos(const std::optional<Tarih>& t) { return t ? Json(tr(t)) : Json(nullptr); }

template <class T>
Json ya_da_bos(const std::optional<T>& v) {
    return v ? Json(*v) : Json(nullptr);
}

}  // namespace

// There is no default case, so a compiler can warn when a new status is added without a name.
std::string_view oran_durumu_adi(OranDurumu d) {
    switch (d) {
        case OranDurumu::ayni: return "aynı";
        case OranDurumu::farkli: return "farklı";
        case OranDurumu::bilinmiyor: break;
    }
    return "?";
}

std::vector<IlamBilgisi> ilam_bilgileri(const BelgeSonucu& bs, const KuralSeti& k, const Sonuc* sonuc) {
    const Muddetname& md = bs.md;
    // Files and ilams are paired by index alone. If the counts differ, no row gets computed
    // values, since an index could point to another ilam's result or past the end.
    const bool hesap_var = sonuc && sonuc->dosyalar.size() == md.dosyalar.size();
    std::vector<IlamBilgisi> r;
    r.reserve(md.dosyalar.size());
    for (std::size_t i = 0; i < md.dosyalar.size(); ++i) {
        r.push_back(belge_satiri(md.dosyalar[i], md, k));
        if (hesap_var) hesap_ekle(r.back(), md.dosyalar[i], sonuc->dosyalar[i], k);
    }
    return r;
}

// Absent optionals become null rather than being dropped, so a reader finds the same keys in every
// row. Dates go through their own helper because they are written as text.
Json ilam_bilgisi_json(const IlamBilgisi& r) {
    Json j = Json::object();
    j["no"] = r.no;
    j["ham"] = r.ham;
    j["suc_tarihi"] = tarih_ya_da_bos(r.suc_tarihi);
    j["yas"] = r.yas;
    j["yas_grubu"] = r.yas_grubu;
    j["cocuk"] = r.cocuk;
    j["kanun"] = r.kanun;
    j["madde"] = r.madde;
    j["ceza"] = ya_da_bos(r.ceza);
    j["ceza_gun"] = ya_da_bos(r.ceza_gun);
    j["oran_belge"] = ya_da_bos(r.oran_belge);
    j["oran_robot"] = ya_da_bos(r.oran_robot);
    j["oran_durum"] = std::string(oran_durumu_adi(r.oran_durum));
    j["suc_turu"] = ya_da_bos(r.suc_turu);
    j["ds_yil"] = ya_da_bos(r.ds_yil);
    j["acik_yil"] = ya_da_bos(r.acik_yil);
    j["haklar"] = r.haklar;
    // Both parts are converted before dividing; integer division would turn 3/2 into 1 instead of
    // 1.5.
    j["ks_gun"] = r.ks_gun ? Json(double(r.ks_gun->numerator()) / double(r.ks_gun->denominator())) : Json(nullptr);
    j["mukerrir"] = r.mukerrir;
    j["para_106_9"] = r.para_106_9;
    j["ds_ihlal"] = r.ds_ihlal;
    j["kesinlesme"] = tarih_ya_da_bos(r.kesinlesme);
    j["isaretler"] = r.isaretler;
    j["madde_adi"] = r.madde_adi;
    j["ozel_infaz_belgede"] = r.ozel_infaz_belgede;
    j["infaz_647"] = r.infaz_647;
    j["oran_indirim"] = r.oran_indirim;
    // Carries the same value as "para_106_9" under a second key, so both have to change together.
    j["para"] = r.para_106_9;
    j["supheler"] = r.supheler;
    j["duzeltildi"] = r.duzeltildi;
    return j;
}

}  // namespace kovelti
