// The report downloads: the check-and-calculation sheet of the loaded
// document and the comparison of the two slots.
#include <ctime>

#include <nlohmann/json.hpp>

#include "adapters/pdf/pdf_cikti.hpp"
#include "adapters/pdf/pdf_duzen.hpp"
#include "application/karsilastirma/karsilastirma.hpp"
#include "application/karsilastirma/karsilastirma_iz.hpp"
#include "application/sohbet/oturum.hpp"
#include "arayuz/http/http_metinler.hpp"
#include "arayuz/uygulama/uygulama.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {
namespace {

// Local time to the minute, for example 20240305_0907.
std::string damga() {
    const std::time_t simdi = std::time(nullptr);
    std::tm yerel{};
    localtime_r(&simdi, &yerel);
    char b[32];
    std::strftime(b, sizeof b, "%Y%m%d_%H%M", &yerel);
    return b;
}

// Drops just the last extension: "karar.v2.pdf" gives "karar.v2". A name whose only dot comes
// first, such as ".pdf", is kept whole.
std::string uzantisiz(const std::string& ad) {
    const auto nokta = ad.rfind('.');
    return nokta == std::string::npos || nokta == 0 ? ad : ad.substr(0, nokta);
}

Indirme reddet(const char* metin) {
    Indirme i;
    i.durum = 400;
    i.hata = metin;
    return i;
}

}  // namespace

Indirme Uygulama::rapor() {
    std::optional<Json> veri;
    std::string ozet;
    {
        // The lock covers collecting the data and no more. The PDF is built afterwards from local
        // values, so slow writing does not hold up other requests.
        std::lock_guard<std::mutex> k(kilit_);
        veri = oturum_->rapor_verisi();
        if (veri && oturum_->sonuc) ozet = oturum_->_ozet();
    }
    if (!veri) return reddet(RAPOR_BELGE_YOK);
    Indirme i;
    const std::string dosya = veri->contains("dosya") && (*veri)["dosya"].is_string() ? (*veri)["dosya"].get<std::string>() : "";
    try {
        // The first assignment in the block: when it throws YaziciYok the download is still empty,
        // and the handler fills it as HTML without a file name.
        i.icerik = pdf_olustur(*veri);
        i.tur = "application/pdf";
        i.dosya_adi = "Kovelti_" + uzantisiz(dosya) + "_" + damga() + ".pdf";
    } catch (const YaziciYok&) {
        // No PDF writer here: the page the browser prints instead.
        i.icerik = yazdirilabilir_html(ozet.empty() ? RAPOR_HESAP_YOK : ozet);
        i.tur = HTML_TURU;
    }
    return i;
}

Indirme Uygulama::karsi_rapor() {
    Json sonuc, iz;
    {
        std::lock_guard<std::mutex> k(kilit_);
        if (!onceki_ || !yeni_) return reddet(KARSI_IKISI_YOK);
        const Tarih gun = oturum_->bugun();
        const KuralSeti& ks = oturum_->kurallar();
        // Both snapshots use the page's rules and one day, so the difference comes from the
        // documents. bs can be dereferenced because karsi_ekle fills a slot only after a snapshot
        // succeeded.
        const auto a = ortak_hesapli_anlik(*onceki_->oturum->bs, onceki_->ad, ks, gun);
        const auto b = ortak_hesapli_anlik(*yeni_->oturum->bs, yeni_->ad, ks, gun);
        if (!a || !b) return reddet(KARSI_IKISI_YOK);
        // Converted to JSON under the lock, so the PDF step below touches no slot.
        sonuc = jsonla(karsilastir(*a, *b));
        iz = karsilastirma_izi(ks, gun);
    }
    Indirme i;
    i.icerik = karsilastirma_pdf(sonuc, iz);
    i.tur = "application/pdf";
    i.dosya_adi = "Kovelti_karsilastirma_" + damga() + ".pdf";
    return i;
}

}  // namespace kovelti
