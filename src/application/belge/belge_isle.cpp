// A file to its check: every candidate reading parsed, the best kept (with a
// forced recognition for a PDF whose text layer holds no ilam row), then checked.
#include "application/belge/belge_isle.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "application/belge/okuma_secimi.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

const std::string_view DOGUM_KULLANICIDAN = "Doğum tarihi kullanıcı tarafından girildi.";

BelgeSonucu belgeyi_isle(const std::filesystem::path& yol, const KuralSeti& kurallar, const Tarih& bugun,
                         const std::optional<Tarih>& dogum, std::map<std::string, Sonuc>& sonuclar) {
    std::vector<OkunanBelge> adaylar = belge_oku_adaylar(yol);
    SecilenOkuma secim = en_iyi_okuma(adaylar);
    const std::string ad = kucuk_genel(yol.filename().string());
    if (adaylar[secim.sira].kaynak == "pdf_metin" && biter(ad, ".pdf") && secim.md.dosyalar.empty()) {
        // A thin text layer over a scan: recognition may read what the layer lacks.
        try {
            auto ocr = belge_oku_adaylar(yol, {}, true);
            adaylar.insert(adaylar.end(), std::make_move_iterator(ocr.begin()), std::make_move_iterator(ocr.end()));
            secim = en_iyi_okuma(adaylar);
        } catch (const std::exception&) {
        }
    }
    if (dogum) {
        secim.md.dogum_tarihi = dogum;
        secim.md.notlar.emplace_back(DOGUM_KULLANICIDAN);
    }
    return kontrol_et(adaylar[secim.sira], std::move(secim.md), kurallar, bugun, int(adaylar.size()), sonuclar);
}

BelgeSonucu belgeyi_isle(const std::filesystem::path& yol, const KuralSeti& kurallar, const Tarih& bugun,
                         const std::optional<Tarih>& dogum) {
    std::map<std::string, Sonuc> sonuclar;
    return belgeyi_isle(yol, kurallar, bugun, dogum, sonuclar);
}

}  // namespace kovelti
