// The application object and its model start.
#include <nlohmann/json.hpp>

#include "arayuz/uygulama/uygulama.hpp"

#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "arayuz/uygulama/yukleme.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"
#include "sistem/yollar/ayarlar.hpp"
#include "sistem/yollar/konumlar.hpp"
#include "sistem/yollar/yollar.hpp"

namespace kovelti {

// Owns the page's current conversation and answers each operation with JSON that joins the
// conversation's output to the model state. The operations take kilit_ before touching oturum_;
// the model state has its own lock, so the start thread never waits for a running message. The
// conversation is built before that thread starts, and the destructor joins it. Where both locks
// are needed, kilit_ is taken first.
Uygulama::Uygulama(const UygulamaAyari& ayar) : oturum_(yeni_oturum()) {
    if (ayar.model_baslat) model_is_parcacigi_ = std::thread([this] { model_baslat(); });
}

// The thread uses members of this object, and destroying a std::thread that is still joinable
// terminates the program, so the wait has to come first.
Uygulama::~Uygulama() { model_baslangicini_bekle(); }

// Every new conversation reads the newest rule file, so a file replaced while
// the program runs takes effect on reset.
std::unique_ptr<Oturum> Uygulama::yeni_oturum() {
    OturumParcalari p;
    p.kurallar = yukle();
    p.bilgi_koku = KAYNAK() / "application";
    p.tablo_goster = false;
    return std::make_unique<Oturum>(std::move(p));
}

Json Uygulama::konusma_cevabi(const std::string& cevap) {
    // The marker for an already streamed answer becomes an empty "cevap", so it never reaches the
    // page as text.
    Json j{{"cevap", cevap == AKIS_YAZILDI ? std::string() : cevap}, {"panel", oturum_->panel()}};
    j.update(durum_modeli());
    return j;
}

Json Uygulama::durum() {
    std::lock_guard<std::mutex> k(kilit_);
    Json j{{"karsilama", oturum_->karsilama()}, {"panel", oturum_->panel()}};
    j.update(durum_modeli());
    return j;
}

Json Uygulama::mesaj(const std::string& metin) {
    std::lock_guard<std::mutex> k(kilit_);
    return konusma_cevabi(oturum_->mesaj(metin));
}

void Uygulama::akis(const std::string& metin, const AkisYazici& yaz) {
    std::lock_guard<std::mutex> k(kilit_);
    // The callback holds `yaz` by reference and is valid only during this call, which is why it is
    // cleared below before anything else can use the conversation.
    oturum_->akis = [&yaz](std::string_view parca) { yaz(Json{{"parca", std::string(parca)}}); };
    std::string cevap;
    try {
        // Exceptions are caught here so that the callback is still cleared and the closing record
        // still sent.
        cevap = oturum_->mesaj(metin);
    } catch (const std::exception& h) {
        cevap = std::string("Beklenmeyen hata: ") + hata_turu(h) + ": " + h.what();
    }
    oturum_->akis = nullptr;
    // Sends the text only if it has not gone out in pieces: a plain answer or a failure message.
    if (!cevap.empty() && cevap != AKIS_YAZILDI) yaz(Json{{"parca", cevap}});
    Json son{{"son", true}, {"panel", oturum_->panel()}};
    son.update(durum_modeli());
    yaz(son);
}

Json Uygulama::ekle(const std::string& ad, const std::string& bayt) {
    const std::string temiz = yukleme_adi_temizle(ad);
    // The check uses the cleaned name while the refusal shows the name as sent; a refused upload
    // is never stored.
    if (!uzanti_kabul(temiz)) {
        std::lock_guard<std::mutex> k(kilit_);
        return konusma_cevabi(degistir(DESTEKLENMEYEN_TUR, "{ad}", ad));
    }
    // The file is stored before the lock is taken, so writing a large upload does not hold up the
    // conversation.
    SakliYukleme sakli(yukleme_sakla(DIS() / YUKLEME_KLASORU, temiz, bayt));
    std::lock_guard<std::mutex> k(kilit_);
    return konusma_cevabi(oturum_->belge_ekle(sakli.yol(), son_bilesen(ad)));
}

Json Uygulama::sifirla() {
    // If loading throws, the old conversation and both comparison slots are still untouched.
    auto yeni = yeni_oturum();  // the rule file is read before the lock is taken
    std::lock_guard<std::mutex> k(kilit_);
    oturum_ = std::move(yeni);
    onceki_.reset();
    yeni_.reset();
    return konusma_cevabi(oturum_->karsilama());
}

void Uygulama::model_baslangicini_bekle() {
    // False when no thread was started or it was already joined, so an explicit wait followed by
    // the destructor works.
    if (model_is_parcacigi_.joinable()) model_is_parcacigi_.join();
}

Json Uygulama::durum_modeli() const {
    // Takes only the model's lock: callers already hold kilit_, and locking that non-recursive
    // mutex again would deadlock. Both fields are read together, so a state never appears with
    // another state's message.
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
    // `ayarlar` is const, and the const operator[] does not create a missing key, so the settings
    // must contain "llm".
    const Json& llm = ayarlar["llm"];
    if (llm.contains("etkin") && llm["etkin"] == "kapali") {
        model_yaz(MODEL_DURUMU_KAPALI, MODEL_METNI_AYARDAN_KAPALI);
        return;
    }
    std::optional<std::filesystem::path> model;
    try {
        // If this throws, `model` stays empty and the outcome is the same as for a missing file.
        model = model_dosyasi(ayarlar);
    } catch (const std::exception&) {
        // an unusable setting counts as no model file
    }
    if (!model) {
        model_yaz(MODEL_DURUMU_KAPALI, MODEL_METNI_DOSYA_YOK);
        return;
    }
    model_yaz(MODEL_DURUMU_KAPALI, MODEL_METNI_BAGLANTI_YOK);
}

}  // namespace kovelti
