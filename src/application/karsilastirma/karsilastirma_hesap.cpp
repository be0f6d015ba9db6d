// The common calculation behind a snapshot: every document computed with the
// same method and countdown, so that a moved date comes from the documents.
#include "application/belge/belge_isle.hpp"
#include "application/karsilastirma/karsilastirma.hpp"
#include "domain/hesap/hesap.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {

std::optional<Anlik> ortak_hesapli_anlik(const BelgeSonucu& bs, std::string_view ad, const KuralSeti& kurallar,
                                         const Tarih& bugun) {
    if (bs.eski_tip) return std::nullopt;
    std::optional<Sonuc> hesap;
    try {
        Muddetname md = bs.md;
        const auto [hukumlu, dosyalar] = muddetnameden_girdi(md, md.dogum_tarihi, SayimSecimi{}, kurallar);
        hesap = hesapla(hukumlu, dosyalar, "tefrik", kurallar, "lehe", bugun);
    } catch (const EksikBilgi&) {
    } catch (const KuralHatasi&) {
        throw;
    } catch (const DegerHatasi&) {
        // An input the engine refuses: the snapshot shows no computed dates.
    }
    return anlik(bs, ad, hesap);
}

}  // namespace kovelti
