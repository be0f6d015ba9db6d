// The application object: the application lock, the model state and the
// shutdown request; every operation that touches a conversation runs under
// its lock. The HTTP routes call it and nothing below it.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "ortak/json.hpp"

namespace kovelti {

class Oturum;

inline constexpr const char* MODEL_DURUMU_KAPALI = "kapali";
inline constexpr const char* MODEL_DURUMU_HAZIRLANIYOR = "hazirlaniyor";
inline constexpr const char* MODEL_DURUMU_ACIK = "acik";

inline constexpr const char* MODEL_METNI_BASTA = "Kurallı mod";
inline constexpr const char* MODEL_METNI_AYARDAN_KAPALI = "Yapay zekâ modeli ayarlardan kapalı (kurallı mod)";
inline constexpr const char* MODEL_METNI_DOSYA_YOK =
    "Model dosyası yok — kurallı mod (araclar/modeller/ klasörüne .gguf koyun)";
// A model file is there but this build has no language-model server connection.
inline constexpr const char* MODEL_METNI_BAGLANTI_YOK =
    "Model başlatılamadı (bu sürümde yapay zekâ sunucusu bağlantısı yok) — kurallı mod";

inline constexpr const char* DESTEKLENMEYEN_TUR =
    "'{ad}' desteklenmeyen bir dosya türü. PDF, UDF (UYAP editör), Word (.docx), JPEG, PNG, TIFF veya TXT ekleyin.";

struct UygulamaAyari {
    bool model_baslat = true;  // false with --modelsiz
};

inline constexpr const char* GECERSIZ_TARAF = "Geçersiz taraf.";
inline constexpr const char* KARSI_DESTEKLENMEYEN_TUR =
    "'{ad}' desteklenmeyen bir dosya türü. PDF, UDF, Word (.docx), JPEG, PNG, TIFF veya TXT ekleyin.";
inline constexpr const char* KARSI_ESKI_TIP = "Bu belge türü (eski tip/765 müebbet tablosu) karşılaştırılamıyor.";
inline constexpr const char* KARSI_IKISI_YOK = "Önce iki müddetnameyi de ekleyin.";
inline constexpr const char* KARSI_YENI_YOK = "Önce yeni müddetnameyi ekleyin.";
inline constexpr const char* KARSI_SORU_ANLASILMADI =
    "Bu soruyu karşılaştırmada bulamadım. Örnekler: 'hangi ilam eklendi?', 'koşullu kaç gün kaydı?', "
    "'mahsup değişti mi?', 'ne değişti?', 'aynı kişi mi?', 'yeni müddetname tutuyor mu?'";
inline constexpr const char* RAPOR_BELGE_YOK = "Önce bir müddetname ekleyin.";
inline constexpr const char* RAPOR_HESAP_YOK = "Hesap yapılmadı.";

// A file the page downloads, or the refusal {"hata"} with its status.
struct Indirme {
    int durum = 200;
    std::string tur;        // Content-Type
    std::string icerik;
    std::string dosya_adi;  // attachment name; empty: shown in place
    std::string hata;       // set when durum is not 200
};

// Receives each record of a streamed answer, in order.
using AkisYazici = std::function<void(const Json&)>;

class Uygulama {
public:
    // Loads the newest rule file for the first conversation: KuralHatasi when it cannot.
    explicit Uygulama(const UygulamaAyari& ayar = {});
    ~Uygulama();
    Uygulama(const Uygulama&) = delete;
    Uygulama& operator=(const Uygulama&) = delete;

    // The application lock: held for a whole message, upload or stream.
    std::mutex& kilit() { return kilit_; }

    // {"model", "model_mesaji"}; takes no lock.
    Json durum_modeli() const;

    // The operations of the page; each takes the application lock.
    // {"karsilama", "panel", "model", "model_mesaji"}
    Json durum();
    // Conversation reply {"cevap", "panel", "model", "model_mesaji"}.
    Json mesaj(const std::string& metin);
    // The answer as records {"parca": …} and a closing {"son": true, "panel", "model",
    // "model_mesaji"}; a failure becomes a last "parca" with its text.
    void akis(const std::string& metin, const AkisYazici& yaz);
    // An upload: `ad` as the page sent it (decoded), `bayt` the file. The stored
    // copy is deleted whatever happens.
    Json ekle(const std::string& ad, const std::string& bayt);
    // A new conversation on the newest rule file; {"cevap": greeting, "panel", …}.
    Json sifirla();
    // The report of the loaded document: PDF, or the printable page when no PDF can be written.
    Indirme rapor();

    // The comparison slots ("onceki", "yeni"), each a conversation of its own
    // with one document; every operation takes the lock.
    // {"kutular": {"onceki", "yeni"}, "sonuc"}
    Json karsi_durum();
    Json karsi_ekle(const std::string& taraf, const std::string& ad, const std::string& bayt);
    Json karsi_soru(const std::string& soru);  // {"cevap"}
    Json karsi_ac();                            // the new slot's document becomes the page's conversation
    Json karsi_temizle();
    Indirme karsi_rapor();

    // Waits for the model-start thread (tests and the stop).
    void model_baslangicini_bekle();

    void kapat_iste() { kapat_istegi_ = true; }
    bool kapat_istendi() const { return kapat_istegi_; }

private:
    void model_baslat();
    Json konusma_cevabi(const std::string& cevap);  // caller holds the lock
    std::unique_ptr<Oturum> yeni_oturum();
    std::unique_ptr<Oturum> kutu_oturumu();  // caller holds the lock
    Json karsi_durum_kilitli();
    struct KarsiKutu {
        std::string ad;
        std::unique_ptr<Oturum> oturum;
    };
    KarsiKutu* kutu(const std::string& taraf);
    void model_yaz(const char* durum, const std::string& mesaj);

    std::mutex kilit_;
    mutable std::mutex model_kilidi_;  // the model state's own: the start thread writes without the application lock
    std::string model_durumu_ = MODEL_DURUMU_KAPALI;
    std::string model_mesaji_ = MODEL_METNI_BASTA;
    std::atomic<bool> kapat_istegi_{false};
    std::unique_ptr<Oturum> oturum_;
    std::unique_ptr<KarsiKutu> onceki_, yeni_;
    std::thread model_is_parcacigi_;
};

}  // namespace kovelti
