// The validated, immutable rule set: the sections the calculation reads often
// are typed here at load; rarely read sections stay as ordered JSON.
// The rule subsystem validates and queries; it reads no file (see application/kural) and no clock.
#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ortak/json.hpp"
#include "ortak/oran.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

// One row of a period list: the value for crimes before `suc_tarihi_once`
// (absent on the last, default row).
template <class T>
struct DonemSatiri {
    std::optional<Tarih> suc_tarihi_once;
    T deger;
};
template <class T>
using DonemListesi = std::vector<DonemSatiri<T>>;

// Article row of a rule: article with optional paragraph and sub-paragraph,
// each stored cleaned (trimmed, lower-cased text).
struct MaddeSatiri {
    std::string madde;
    std::optional<std::string> fikra;
    std::optional<std::string> bent;
    // Law code of the row ("765", "6136"); absent means a penal-code (TCK) row,
    // which never covers another law's article of the same number.
    std::optional<std::string> kanun;
};

// Key of the article mapping: one, two or three cleaned parts.
using MaddeAnahtari = std::vector<std::string>;

struct SucTuru {
    std::string kod;
    std::string ad;
    std::optional<DonemListesi<Oran>> ks_yetiskin;   // null in the file → absent
    std::optional<DonemListesi<Oran>> ks_cocuk;
    DonemListesi<int> ds_yil;
    std::optional<int> acik_yil;                     // null → never
    std::optional<int> acik_ese_karsi;
    std::string not_, acik_notu, cocuk_notu;
};

struct KesinlesmeSarti {
    std::vector<MaddeSatiri> maddeler;
    std::vector<std::string> isaretler;
    std::optional<Tarih> kesinlesme_en_gec;
};

struct EkHak {
    std::string kod, ad;
    std::string etki;                         // "esitle" or "ekle"
    int yil = 0;
    std::vector<std::string> alanlar;         // "ds", "acik"
    std::optional<Tarih> suc_tarihi_once;     // exactly one of these two
    std::optional<Tarih> suc_tarihi_en_gec;
    std::vector<std::string> haric_turler;
    std::vector<std::string> haric_isaretler;
    std::vector<MaddeSatiri> haric_maddeler;
    std::optional<KesinlesmeSarti> kesinlesme_sartli;
    bool tum_dosyalar_sarti = false;
    Json kosullar = Json::object();           // kapali_min_gun, ds_icin_acikta_min_gun
};

struct CocukKatsayi {
    int yas_alti = 0;
    int kat = 1;
};

struct CocukGunKurali {
    std::string ad;
    std::vector<CocukKatsayi> katsayilar;
    std::optional<Tarih> suc_tarihi_en_gec;
    std::optional<Tarih> suc_tarihi_sonra;
    std::optional<Tarih> suc_tarihi_once;
    std::vector<MaddeSatiri> haric_maddeler;
};

struct KapaliMinGun {
    std::optional<int> toplam_ceza_yil_alti;
    int gun = 0;
};

struct AcikGeciciHak {
    std::string kod;
    int ek_yil = 0;
    std::optional<Tarih> uygulama_son_tarih;
    std::vector<KapaliMinGun> kapali_min_gun;
    std::vector<std::string> haric_turler;
    std::vector<std::string> haric_isaretler;
};

struct Kanun {
    std::string kod;                          // "TCK", "765", "3713", …
    std::string ad;
    std::string kural;                        // madde_esleme, sabit_tur, mulga
    std::optional<std::string> tur;           // sabit_tur
    std::string not_;
    std::optional<Oran> ks_oran;              // mulga
    std::optional<int> aylik_indirim_gun;     // mulga
    std::string indirim_hesabi;               // mulga: orantili, tam_ay
    std::optional<std::string> varsayilan_tur;
    std::map<MaddeAnahtari, std::string> madde_esleme;  // mulga: the law's own mapping
    std::vector<std::string> para_cevrilen_maddeler;
    std::optional<std::string> tazyik;
    std::vector<std::string> tazyik_maddeler;
    std::string uyari;
    bool tekerrur_uygulanmaz = false;
    std::string aciklama;
    Json ham = Json::object();                // the entry as read
};

struct KuralSeti {
    std::string surum;
    Tarih yururluk_tarihi;
    std::string dosya;                        // file name of the loaded file

    std::vector<SucTuru> suc_turleri;         // file order
    std::map<MaddeAnahtari, std::string> madde_esleme;
    Json madde_esleme_ham = Json::array();    // the mapping entries as read, in file order
    std::map<MaddeAnahtari, std::optional<int>> acik_istisna;
    int ks_ust_sinir_genel = 0;
    int ks_ust_sinir_orgut = 0;
    int ks_ust_sinir_mukerrir = 32;
    int yil_gun = 365;
    int ay_gun = 30;
    std::map<int, std::map<Oran, Oran>> mukerrirlik;
    Oran para_orani{1};
    std::vector<EkHak> ek_haklar;
    std::vector<Kanun> kanunlar;              // file order
    std::map<std::string, std::string> kanun_takma;   // upper-cased alias → code
    std::vector<MaddeSatiri> firar_maddeleri;
    std::vector<CocukGunKurali> cocuk_gun_sayimi;
    std::vector<AcikGeciciHak> acik_gecici_haklar;

    // Sections read rarely, held as read (empty object when absent).
    Json suc_turleri_ham = Json::object();
    Json disiplin = Json::object();
    Json acik_yonetmelik = Json::object();
    Json ds_105A = Json::object();
    Json kurul = Json::object();
    Json madde_adlari = Json::object();
    Json ozel_infaz = Json::object();
    Json gecici_5 = Json::object();
    Json muebbet = Json::object();
    Json tck58 = Json::object();
    Json yuksek_guvenlik = Json::object();

    std::optional<Tarih> son_guncelleme;
    std::string ozet;                         // 12 hex digits, set by yukle

    // Look-ups; nullptr when absent.
    const SucTuru* suc_turu(const std::string& kod) const;
    const Kanun* kanun(const std::string& kod) const;

    // Positions in suc_turleri and kanunlar by code (filled at load).
    std::map<std::string, std::size_t, std::less<>> suc_turu_sirasi;
    std::map<std::string, std::size_t, std::less<>> kanun_sirasi;
};

using KuralSetiPtr = std::shared_ptr<const KuralSeti>;

}  // namespace kovelti
