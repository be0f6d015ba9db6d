// One conversation (`Oturum`): the loaded document, the user's decisions, the pending
// question and the last result, and the path of every message to one handler.
// Not thread-safe: the caller serialises every call. Dates only from the engine.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "application/anlama/komut.hpp"
#include "application/belge/belge_bulgu.hpp"
#include "application/belge/belge_isle.hpp"
#include "application/karsilastirma/karsilastirma_anlik.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/hesap/ozel_infaz.hpp"
#include "domain/kural/kural_seti.hpp"
#include "ortak/json.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

class DilModeli;             // the optional language model
class MevzuatKutuphanesi;    // the legislation library (none yet: an empty library)

// The calculation input: the convict and the sentence rows.
using Girdi = std::pair<Hukumlu, std::vector<Dosya>>;

// Overrides of the counting choices for one input (the alternatives compare them).
struct GirdiSecimi {
    std::optional<std::string> acik_sayim;
    std::optional<std::string> gm_sayim;
    std::optional<std::string> onda_sayim;
};

// What a conversation is built from. `saat` is the only source of "today".
struct OturumParcalari {
    KuralSetiPtr kurallar;                          // required
    std::function<Tarih()> saat;                    // absent: the local calendar day
    std::filesystem::path bilgi_koku;               // folder of the knowledge files
    DilModeli* llm = nullptr;                       // none: rule-based recognition only
    std::function<void(std::string_view)> akis;     // streaming of model answers
    bool tablo_goster = true;                       // ilam table in the first comment
    Json kurum_ayarlari = Json::object();           // institution settings as read by the caller
    std::shared_ptr<const MevzuatKutuphanesi> kutuphane;   // absent: empty library
};

class Oturum;
// A handler carries out one command and returns the reply text.
using Isleyici = std::string (*)(Oturum&, const Komut&);

class Oturum {
public:
    explicit Oturum(OturumParcalari parcalar);

    // ---- public operations (the caller holds the application lock) ----
    std::string mesaj(std::string_view metin);
    // A recognised command carried out as the message path does after recognition.
    std::string komut_isle(Komut komut);
    std::string karsilama() const;
    void ayarlari_yenile(const std::optional<Json>& ayarlar = std::nullopt);
    std::string belge_ekle(const std::filesystem::path& yol, const std::optional<std::string>& ad = std::nullopt);
    std::string belge_devral(BelgeSonucu sonuc, std::string ad, std::optional<Anlik> onceki_anlik);
    Json panel();                                  // keys in a fixed order, rebuilt on every call
    std::optional<Json> rapor_verisi();            // absent without a document
    std::optional<Anlik> _anlik();                 // comparison snapshot
    std::optional<Sonuc> _tefrik_sonuc();          // "tefrik" + "lehe", whatever the user chose
    std::string _ozet();                           // needs a result

    // ---- shared by the handlers ----
    Tarih bugun() const;
    const KuralSeti& kurallar() const { return *k; }
    bool belge_var() const { return bs.has_value(); }
    // A typed date of the past ("/" for "."); absent with the reply in `hata`: `bicim_hatasi`
    // for a text that is no date, the range sentence for a date before 1900 or after today.
    std::optional<Tarih> _tarih_oku(std::string_view metin, std::string_view bicim_hatasi, std::string& hata) const;
    std::string _belge_hazir();
    std::string _sonraki_adim();
    std::string _yeniden_kontrol(std::string_view on_mesaj);
    std::optional<Girdi> _girdi(const GirdiSecimi& secim = {});
    Hukumlu _h_acik(Hukumlu h) const;
    std::optional<Sonuc> _onizleme();
    std::optional<Karsilastirma> _yontem_onizleme();
    std::string _hesapla(const Hukumlu& hukumlu, const std::vector<Dosya>& dosyalar);
    // Assessments of the corrections and entered facts (oturum_olgu.cpp, oturum_duzelt_tekerrur.cpp).
    std::string _tekerrur_lehe_metni(int satir, std::int64_t gun);
    std::string _acik_kontrol_metni();
    std::optional<YuksekGuvenlik> _yuksek_guvenlik();
    std::optional<OzelInfazDegerlendirme> _ozel_infaz();

    // ---- state ----
    KuralSetiPtr k;
    bool tablo_goster = true;
    std::string dosya_adi;
    DilModeli* llm = nullptr;
    std::function<void(std::string_view)> akis;
    std::shared_ptr<const MevzuatKutuphanesi> kutuphane;
    std::optional<BelgeSonucu> bs;
    std::optional<Anlik> onceki;                    // snapshot of the document loaded before
    std::optional<std::string> yontem;              // tefrik, toplam, artik_yil, oran_grubu, karsilastir
    std::optional<std::string> geri_sayim;          // lehe, gun, takvim
    std::optional<bool> oneri_kabul;
    std::vector<std::pair<Oneriler, bool>> oneri_kararlari;
    std::optional<Tarih> iyi_hal;
    std::vector<DisiplinKaydi> disiplinler;
    std::set<std::string> ozel_durumlar;            // kadin_0_6, agir_hasta
    std::optional<std::string> cinsiyet;            // kadin, erkek
    Json kurum = Json::object();
    std::optional<std::string> acik_sayim;          // kapali, tum, kurum
    std::optional<std::string> gm_sayim;            // son_giris, onceki_dus
    std::optional<std::string> onda_sayim;          // yukari, asagi
    std::optional<Tarih> yg_giris;
    std::optional<std::string> firar_secim;         // kapali, acik_ilk, yok
    std::optional<Json> disiplin_taslak;
    bool zorla = false;
    std::optional<std::string> bekleyen;
    std::optional<Sonuc> sonuc;
    std::optional<Karsilastirma> karsilastirma;
    std::vector<std::string> _banka_oneri;
    std::optional<std::string> son_mevzuat;
    std::optional<std::string> son_varsayim;
    std::filesystem::path bilgi_koku;

private:
    std::function<Tarih()> saat_;
    Json kurum_dosyasi_;                            // the settings given at construction
    std::string _mesaj_ic(std::string_view metin);
    std::string _eski_tip_cevabi(std::string_view metin) const;
    std::optional<std::string> _not_aramasi(std::string_view metin) const;
    Komut _tani(std::string_view metin);            // recognition with the pending question
};

// The value a setting fixes; absent when unset or not one of that setting's values.
std::optional<std::string> kurum_ayari_degeri(const Json& ayarlar, std::string_view anahtar);

// Every command's handler, by `niyet`; nullptr for an unknown command. The table is in
// sohbet_tablo.cpp, one line per command; each family of handlers declares them in its own header.
Isleyici isleyici_bul(std::string_view niyet);

}  // namespace kovelti
