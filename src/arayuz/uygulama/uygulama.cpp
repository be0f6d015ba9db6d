// The application object and its model start.
#include "arayuz/uygulama/uygulama.hpp"

#include "sistem/yollar/ayarlar.hpp"
#include "sistem/yollar/konumlar.hpp"

namespace kovelti {

Uygulama::Uygulama(const UygulamaAyari& ayar) {
    if (ayar.model_baslat) model_is_parcacigi_ = std::thread([this] { model_baslat(); });
}

Uygulama::~Uygulama() { model_baslangicini_bekle(); }

void Uygulama::model_baslangicini_bekle() {
    if (model_is_parcacigi_.joinable()) model_is_parcacigi_.join();
}

Json Uygulama::durum_modeli() const {
    std::lock_guard<std::mutex> k(model_kilidi_);
    return Json{{"model", model_durumu_}, {"model_mesaji", model_mesaji_}};
}

void Uygulama::model_yaz(const char* durum, const std::string& mesaj) {
    std::lock_guard<std::mutex> k(model_kilidi_);
    model_durumu_ = durum;
    model_mesaji_ = mesaj;
}

// The state stays "kapali" in every case: this build carries no language-model
// server connection, so the start only tells why there is no model.
void Uygulama::model_baslat() {
    const Json ayarlar = ayarlari_oku();
    const Json& llm = ayarlar["llm"];
    if (llm.contains("etkin") && llm["etkin"] == "kapali") {
        model_yaz(MODEL_KAPALI, MODEL_METNI_AYARDAN_KAPALI);
        return;
    }
    std::optional<std::filesystem::path> model;
    try {
        model = model_dosyasi(ayarlar);
    } catch (const std::exception&) {
        // an unusable setting counts as no model file
    }
    if (!model) {
        model_yaz(MODEL_KAPALI, MODEL_METNI_DOSYA_YOK);
        return;
    }
    model_yaz(MODEL_KAPALI, MODEL_METNI_BAGLANTI_YOK);
}

}  // namespace kovelti
