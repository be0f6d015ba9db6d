// The recidivism comparison of 5275 md. 108/2 once the basis sentence of a row is
// known: the recidivist rate unlimited against the plain rate plus the basis sentence.
#include <algorithm>
#include <exception>

#include "application/belge/belge_isle.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_duzelt_metinler.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {

namespace {

// The row's exact conditional-release days and its rate in one variant of the input.
struct Degisken {
    std::int64_t ceza_gun = 0;
    Oran oran{0};
    Oran ks{0};
};

// Runs the engine on the full input and keeps the figures of row i alone. The size check throws
// before s.dosyalar[i] is read; the caller has already tested i against g.second.
Degisken hesapla_satir(const Girdi& g, std::size_t i, std::string_view yontem, const KuralSeti& k, const Tarih& bugun) {
    const Sonuc s = hesapla(g.first, g.second, yontem, k, "lehe", bugun);
    if (s.dosyalar.size() != g.second.size()) throw DegerHatasi("dosya sonuçları eksik");
    const DosyaSonucu& d = s.dosyalar[i];
    return {d.ceza_gun, d.oran, d.ks_kesirli};
}

}  // namespace

// Falls back to the plain "recorded" text when there is no document, the row is out of range or
// the engine throws, so the user's entry is still confirmed.
std::string Oturum::_tekerrur_lehe_metni(int satir, std::int64_t gun) {
    const std::string basarisiz = bicimle(TEKERRUR_GIRILDI, {std::to_string(satir), std::to_string(gun)});
    // A row below 1 has to leave here, because satir - 1 would wrap to a huge index in the cast
    // below. Row 3 becomes index 2.
    if (!bs || satir < 1) return basarisiz;
    SayimSecimi secim;
    secim.acik_sayim = acik_sayim.value_or("kapali");
    secim.gm_sayim = gm_sayim.value_or("son_giris");
    secim.onda_sayim = onda_sayim.value_or("yukari");
    // With no choice, or a choice outside YONTEMLER, both variants are computed as "tefrik".
    const bool dort = yontem && std::find(YONTEMLER.begin(), YONTEMLER.end(), *yontem) != YONTEMLER.end();
    const std::string y = dort ? *yontem : "tefrik";
    const auto i = static_cast<std::size_t>(satir - 1);
    Degisken a, b;
    try {
        Girdi g = muddetnameden_girdi(bs->md, std::nullopt, secim, *k);
        if (i >= g.second.size()) return basarisiz;
        Girdi ga = g, gb = g;
        // Variant A keeps the row's recidivism and drops its basis sentence, so the rate applies
        // without that limit; variant B clears the recidivism instead.
        ga.second[i].tekerrure_esas_ceza_gun.reset();
        ga.second[i].tekerrur_esas_notta.reset();
        gb.second[i].mukerrirlik = 0;
        a = hesapla_satir(ga, i, y, *k, bugun());
        b = hesapla_satir(gb, i, y, *k, bugun());
    } catch (const std::exception&) {
        return basarisiz;
    }
    // The exact fractions are compared, not the rounded texts. With a.ks 400, b.ks 300 and gun 90,
    // B is 390 and wins; at gun 100 the two tie and A is named.
    const Oran A = a.ks, B = b.ks + Oran(gun);
    const bool a_lehe = A <= B;
    const std::string lehe = a_lehe ? bicimle(TEKERRUR_LEHE_A_ADI, {oran_metni(a.oran)})
                                    : bicimle(TEKERRUR_LEHE_B_ADI, {oran_metni(b.oran)});
    return birlestir({bicimle(TEKERRUR_LEHE_1, {std::to_string(satir), std::to_string(gun)}),
                      bicimle(TEKERRUR_LEHE_A, {std::to_string(a.ceza_gun), oran_metni(a.oran), ondalik(A, 1)}),
                      bicimle(TEKERRUR_LEHE_B, {std::to_string(b.ceza_gun), oran_metni(b.oran), ondalik(b.ks, 1),
                                                std::to_string(gun), ondalik(B, 1)}),
                      bicimle(TEKERRUR_LEHE_SON, {lehe, ondalik(std::min(A, B), 1)})},
                     "\n");
}

}  // namespace kovelti
