// The application object: the application lock, the model state and the
// shutdown request; every operation that touches a conversation runs under
// its lock. The HTTP routes call it and nothing below it.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "ortak/json.hpp"

namespace kovelti {

inline constexpr const char* MODEL_KAPALI = "kapali";
inline constexpr const char* MODEL_HAZIRLANIYOR = "hazirlaniyor";
inline constexpr const char* MODEL_ACIK = "acik";

inline constexpr const char* MODEL_METNI_BASTA = "Kurallı mod";
inline constexpr const char* MODEL_METNI_AYARDAN_KAPALI = "Yapay zekâ modeli ayarlardan kapalı (kurallı mod)";
inline constexpr const char* MODEL_METNI_DOSYA_YOK =
    "Model dosyası yok — kurallı mod (araclar/modeller/ klasörüne .gguf koyun)";
// A model file is there but this build has no language-model server connection.
inline constexpr const char* MODEL_METNI_BAGLANTI_YOK =
    "Model başlatılamadı (bu sürümde yapay zekâ sunucusu bağlantısı yok) — kurallı mod";

struct UygulamaAyari {
    bool model_baslat = true;  // false with --modelsiz
};

class Uygulama {
public:
    explicit Uygulama(const UygulamaAyari& ayar = {});
    ~Uygulama();
    Uygulama(const Uygulama&) = delete;
    Uygulama& operator=(const Uygulama&) = delete;

    // The application lock: held for a whole message, upload or stream.
    std::mutex& kilit() { return kilit_; }

    // {"model", "model_mesaji"}; takes no lock.
    Json durum_modeli() const;
    // Waits for the model-start thread (tests and the stop).
    void model_baslangicini_bekle();

    void kapat_iste() { kapat_istegi_ = true; }
    bool kapat_istendi() const { return kapat_istegi_; }

private:
    void model_baslat();
    void model_yaz(const char* durum, const std::string& mesaj);

    std::mutex kilit_;
    mutable std::mutex model_kilidi_;  // the model state's own: the start thread writes without the application lock
    std::string model_durumu_ = MODEL_KAPALI;
    std::string model_mesaji_ = MODEL_METNI_BASTA;
    std::atomic<bool> kapat_istegi_{false};
    std::thread model_is_parcacigi_;
};

}  // namespace kovelti
