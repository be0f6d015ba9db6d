// JSON of the special-execution, high-security and finality assessments.
#include "arayuz/komut/hesap_ek_json.hpp"

#include <nlohmann/json.hpp>

namespace kovelti {

// Writes the extra assessments that accompany a calculation as JSON. ek_degerlendirmeler_ekle runs
// after the calculation, because it feeds total days, crime types and the hakederek date from the
// finished result back into the assessments, and adds three keys to the caller's object. The two
// smaller writers only convert records and compute nothing.
Json ozel_infaz_json(const OzelInfazDegerlendirme& d) {
    Json usuller = Json::array();
    for (const auto& u : d.usuller)
        usuller.push_back(Json{{"ad", u.ad}, {"fikra", u.fikra}, {"durum", u.durum}, {"gerekce", u.gerekce}});
    return Json{{"belge", d.belge}, {"usuller", std::move(usuller)}, {"ozet", d.ozet}};
}

Json yuksek_guvenlik_json(const YuksekGuvenlik& y) {
    Json j = Json::object();
    j["dayanak"] = y.dayanak;
    j["aciklama"] = y.aciklama;
    j["baslangic"] = iso_yaz(y.baslangic);
    j["baslangic_varsayildi"] = y.baslangic_varsayildi;
    j["sureli"] = Json{{"gerekli_gun", y.gerekli_gun}, {"tarih", iso_yaz(y.tarih)}};
    // Without a value the "fikra3" key is left out altogether, not written as null, so readers
    // must test for its presence.
    if (y.fikra3)
        j["fikra3"] = Json{{"kalan_gun", y.fikra3->kalan_gun}, {"gerekli_gun", y.fikra3->gerekli_gun}, {"tarih", iso_yaz(y.fikra3->tarih)}};
    j["satirlar"] = y.satirlar;
    return j;
}

void ek_degerlendirmeler_ekle(Json& cikti, const KuralSeti& k, const Hukumlu& h, const std::vector<Dosya>& dosyalar,
                              const Sonuc& s) {
    // Crime types are taken from the calculated result, not from the request's sentences.
    std::vector<std::string> turler;
    for (const auto& d : s.dosyalar) turler.push_back(d.suc_turu);
    cikti["ozel_infaz"] = ozel_infaz_json(
        ozel_infaz_degerlendir(k, h.dogum_tarihi, dosyalar, turler, s.toplam_ceza_gun, std::nullopt, h.ozel_durumlar, {}, bugun()));
    cikti["yuksek_guvenlik"] = yuksek_guvenlik_json(
        yuksek_guvenlik_degerlendir(k, s.toplam_ceza_gun, h.baslangic, s.hakederek, h.yg_giris, 0, h.iyi_hal_tarihi));
    Json kesin = Json::array();
    for (const auto& d : dosyalar) {
        auto n = kesinlesme_gerekiyor(k, d);
        // The null keeps positions aligned with dosyalar: if only the second of three sentences
        // needs a date, the list is [null, reason, null].
        kesin.push_back(n ? Json(*n) : Json(nullptr));
    }
    cikti["kesinlesme"] = std::move(kesin);
}

}  // namespace kovelti
