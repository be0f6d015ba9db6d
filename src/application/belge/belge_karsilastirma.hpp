// The document's printed KS and full-term dates against the computed ones, and
// the search for the reason when they differ (method, credit, rates, caps, childhood).
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "application/belge/belge_bulgu.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/hesap/hesap_sinir.hpp"   // the engine's method-choice markers
#include "domain/kural/kural_seti.hpp"
#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

extern const std::string_view IKI_UYGULAMA;

// "Tefrik", "Toplam", "Artık yıl", "Oran grubu".
std::string yontem_kisa_adi(std::string_view yontem);

// alan "kosullu_salivere" or "hakederek"; empty when no method has that date.
std::string _yontem_farklari(const std::map<std::string, Sonuc>& sonuclar, const Tarih& belge_tarihi,
                             std::string_view alan);

// What the comparison works on and may change: the convict (another recidivism
// method), the sentences in use (the final sentences afterwards), the results by
// method (the tefrik result may be replaced), and the document's check result
// (findings, belge_yontemi, oneriler, rows of md marked recidivist).
struct KarsilastirmaGirdisi {
    BelgeSonucu& bs;
    Hukumlu& hukumlu;
    std::vector<Dosya>& dosyalar;
    std::map<std::string, Sonuc>& sonuclar;
    const KuralSeti& kurallar;
};

// The credit-total cross-check, then the KS comparison, then the full-term comparison.
// EksikBilgi from a recalculation of an already computed input passes through.
void belge_tarihlerini_karsilastir(KarsilastirmaGirdisi g);

}  // namespace kovelti
