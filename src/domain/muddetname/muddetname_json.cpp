/*
 * Turns a parsed müddetname into a JSON tree. muddetname_json builds the outer object and calls
 * the converters for case rows, credit lines and sentences to fill the nested parts. Each
 * converter reads its argument and returns a new value, so they share no state and can be called
 * alone. Record keys are written unconditionally: an optional that goes through secimli or
 * ceza_json becomes null when empty, and an empty list stays a list, so a consumer can rely on the
 * keys being there.
 */
#include "domain/muddetname/muddetname_json.hpp"
#include "ortak/json_tarih.hpp"

#include <nlohmann/json.hpp>

namespace kovelti {

namespace {

// Tests whether a value is present, not whether it is truthy, so a stored 0 or false is written as
// such and only an empty optional becomes null.
template <typename T>
Json secimli(const std::optional<T>& v) {
    // Both branches are wrapped in Json because the conditional operator needs one common type.
    return v ? Json(*v) : Json(nullptr);
}

}  // namespace

Json ceza_json(const std::optional<CezaSuresi>& c) {
    if (!c) return nullptr;
    // Position carries the meaning: 2 years 6 months comes out as [2, 6, 0].
    return Json::array({c->yil, c->ay, c->gun});
}

Json okunan_dosya_json(const OkunanDosya& d) {
    Json j;
    j["sira"] = d.sira;
    j["ham"] = d.ham;
    j["suc_tarihi"] = tarih_json(d.suc_tarihi);
    j["madde"] = secimli(d.madde);
    j["fikra"] = secimli(d.fikra);
    j["bent"] = secimli(d.bent);
    // Assigned before the loop so that a row without candidates still gets [] here; the loop alone
    // would leave the key out.
    j["adaylar"] = Json::array();
    for (const auto& a : d.adaylar) j["adaylar"].push_back(ceza_json(a));
    j["secilen"] = ceza_json(d.secilen);
    j["oran_belgede"] = secimli(d.oran_belgede);
    j["para_cezasindan_cevrilen"] = d.para_cezasindan_cevrilen;
    j["mukerrir_belgede"] = d.mukerrir_belgede;
    j["mukerrir_kez_belgede"] = d.mukerrir_kez_belgede;
    j["tekerrur_ek_gun"] = secimli(d.tekerrur_ek_gun);
    j["oran_gosterim"] = secimli(d.oran_gosterim);
    j["muebbet"] = secimli(d.muebbet);
    j["infaz_647"] = d.infaz_647;
    j["adli_para_tl"] = d.adli_para_tl;
    j["oran_indirim_gosterimi"] = d.oran_indirim_gosterimi;
    j["suc_tarihi_eksik"] = d.suc_tarihi_eksik;
    j["firar_belgede"] = d.firar_belgede;
    j["tekerrur_esas_soruldu"] = d.tekerrur_esas_soruldu;
    j["tekerrur_ek_yaklasik"] = d.tekerrur_ek_yaklasik;
    j["firar_sayisi"] = d.firar_sayisi;
    j["firar_kapali"] = d.firar_kapali;
    j["kanun"] = d.kanun;
    j["kesinlesme_tarihi"] = tarih_json(d.kesinlesme_tarihi);
    j["mukerrirlik"] = secimli(d.mukerrirlik);
    j["ds_ihlal"] = d.ds_ihlal;
    j["isaretler"] = Json::array();
    for (const auto& i : d.isaretler) j["isaretler"].push_back(i);
    j["ozel_infaz_belgede"] = d.ozel_infaz_belgede;
    j["kesinlesme_bilinmiyor"] = d.kesinlesme_bilinmiyor;
    j["supheler"] = d.supheler;
    j["madde_eksik"] = d.madde_eksik;
    j["suc_turu_elle"] = secimli(d.suc_turu_elle);
    return j;
}

Json mahsup_satiri_json(const MahsupSatiri& m) {
    Json j;
    j["tur"] = m.tur;
    j["baslangic"] = tarih_json(m.baslangic);
    j["bitis"] = tarih_json(m.bitis);
    j["gun"] = m.gun;
    j["ham"] = m.ham;
    j["gun_yazmiyor"] = m.gun_yazmiyor;
    j["tek_tarih"] = m.tek_tarih;
    j["tarihsiz"] = m.tarihsiz;
    j["cocuk_ek"] = m.cocuk_ek;
    return j;
}

Json muddetname_json(const Muddetname& md) {
    Json j;
    j["dogum_tarihi"] = tarih_json(md.dogum_tarihi);
    j["giris_tarihi"] = tarih_json(md.giris_tarihi);
    j["hakederek_belge"] = tarih_json(md.hakederek_belge);
    j["ks_belge"] = tarih_json(md.ks_belge);
    j["ceza_toplam"] = ceza_json(md.ceza_toplam);
    j["dosyalar"] = Json::array();
    for (const auto& d : md.dosyalar) j["dosyalar"].push_back(okunan_dosya_json(d));
    j["mahsuplar"] = Json::array();
    for (const auto& m : md.mahsuplar) j["mahsuplar"].push_back(mahsup_satiri_json(m));
    // Null here means no usable total was read, which differs from a total of 0 days.
    j["mahsup_toplam"] = secimli(md.mahsup_toplam);
    j["mahsup_toplam_hakederek"] = secimli(md.mahsup_toplam_hakederek);
    j["notlar"] = md.notlar;
    j["belge_notlari"] = md.belge_notlari;
    j["ihlal_cevaplandi"] = md.ihlal_cevaplandi;
    // Starting from an empty object keeps the key present as {} when no fields were collected.
    j["alanlar"] = Json::object();
    for (const auto& [e, v] : md.alanlar) j["alanlar"][e] = v;
    j["ham_satirlar"] = md.ham_satirlar;
    j["taninmayan"] = md.taninmayan;
    j["mahsup_okunamayan"] = md.mahsup_okunamayan;
    j["atlanan_imza"] = md.atlanan_imza;
    j["kisa_bicim"] = md.kisa_bicim;
    // Derived values, for the reader's convenience.
    j["mahsup_gun"] = md.mahsup_gun();
    j["toplam_tek_tarih_eksik"] = md.toplam_tek_tarih_eksik();
    j["denetim_gecmisi"] = md.denetim_gecmisi();
    return j;
}

}  // namespace kovelti
