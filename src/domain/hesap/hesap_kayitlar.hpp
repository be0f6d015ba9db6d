// Records the calculation exchanges with the rest of the program (convict,
// sentence, per-sentence result, result) and the engine's named constants.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ortak/oran.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

// The four counting methods and the three countdown modes, in their fixed order.
inline constexpr std::array<std::string_view, 4> YONTEMLER = {"tefrik", "toplam", "artik_yil", "oran_grubu"};
inline constexpr std::array<std::string_view, 3> GERI_SAYIMLAR = {"lehe", "gun", "takvim"};
inline constexpr std::array<std::string_view, 4> CINSEL_MADDELER = {"102", "103", "104", "105"};
// Limit date of transitional article 1.
inline constexpr Tarih GECICI1_SINIR{std::chrono::year{2016}, std::chrono::month{7}, std::chrono::day{1}};

// Display names; empty for an unknown code.
std::string_view yontem_adi(std::string_view yontem);      // YONTEM_ADLARI
std::string_view geri_sayim_adi(std::string_view sekil);   // GERI_SAYIM_ADLARI ("gun", "takvim")
std::string_view muebbet_adi(std::string_view tur);        // MUEBBET_ADI

struct DisiplinKaydi {
    std::string kod;
    Tarih infaz_bitis{};
    std::optional<Tarih> eylem_tarihi;
};

struct AcikEngeli {
    std::string madde;
    std::string metin;
};

struct KurumDonemi {
    Tarih baslangic{};
    Tarih bitis{};
};

// The convict. Never changed by the calculation.
struct Hukumlu {
    Tarih dogum_tarihi{};
    Tarih baslangic{};
    std::int64_t mahsup_gun = 0;
    std::int64_t cocuk_mahsup_eki = 0;
    bool firar = false;
    std::int64_t denetimde_gecen_gun = 0;
    std::optional<Tarih> iyi_hal_tarihi;
    std::vector<DisiplinKaydi> disiplinler;
    std::vector<AcikEngeli> acik_engelleri;
    std::optional<Tarih> yg_giris;
    std::vector<std::string> ozel_durumlar;
    std::optional<std::int64_t> acik_onceki_gun;
    std::string acik_onceki_aciklama;
    std::int64_t gm_kapali_onceki_gun = 0;
    std::string onda_bir_yuvarlama = "yukari";
    bool bihakkin_tavan_eski = false;
    bool bihakkin_duz_tavan = false;
    std::string bihakkin_28_usul = "kanun107_6";
    std::string mukerrir_usul = "yargitay";
    bool bihakkin_42_baraj = false;
    std::vector<KurumDonemi> kurum_donemleri;
};

// Flag names a rule may list, in their canonical order.
inline constexpr std::array<std::string_view, 8> ISARET_ADLARI = {
    "ese_karsi", "yakina_karsi", "savunamayan", "orgut_faaliyeti",
    "teror", "deprem", "etkin_pismanlik", "orgutten_ayrildi"};

// One sentence (ilam). Never changed by the calculation; steps that need a
// changed sentence work on a copy.
struct Dosya {
    std::string madde;
    Tarih suc_tarihi{};
    int yil = 0, ay = 0, gun = 0;
    std::optional<std::string> fikra, bent;
    std::optional<Tarih> kesinlesme_tarihi;
    int mukerrirlik = 0;
    bool para_cezasindan_cevrilen = false;
    bool ese_karsi = false, yakina_karsi = false, savunamayan = false, orgut_faaliyeti = false,
         teror = false, deprem = false;
    std::optional<std::string> oran_belgede;
    std::string etiket;
    std::string kanun = "TCK";
    std::optional<std::string> suc_turu_elle;
    std::optional<std::int64_t> tekerrure_esas_ceza_gun;
    bool ds_ihlal = false;
    bool etkin_pismanlik = false, orgutten_ayrildi = false;
    std::optional<std::string> muebbet;   // "muebbet" or "agir"
    bool tekerrur_ek_yaklasik = false;
    int firar_sayisi = 0;
    bool firar_kapali = false;
    bool ks_geri_alinan = false;
    std::string tazyik_hapsi;             // "", "iik" or "diger"
    bool infaz_647 = false;
    std::optional<std::int64_t> tekerrur_esas_notta;
    bool ictima = false;

    // Names of the set flags, in ISARET_ADLARI order; against the spouse
    // always brings yakina_karsi with it.
    std::vector<std::string_view> isaretler() const;
    bool isaretli(std::string_view ad) const;
    // "TCK 142/2-h", "5941 s.K. 5".
    std::string madde_metni() const;
    // The label used in messages: etiket, or madde_metni when empty.
    std::string ad() const;
};

struct DosyaSonucu {
    std::string etiket;
    std::string suc_turu;
    Oran oran{0};
    std::int64_t ceza_gun = 0;
    Oran ks_kesirli{0};
    int ds_yil = 0;
    std::optional<int> acik_yil;
    bool cocuk = false;
    std::vector<std::string> uygulanan_haklar;
    std::string kanun = "TCK";
    bool acik_kesin_az = false;
    std::optional<std::string> muebbet;
    Oran muebbet_yil{0};
    bool mulga_muebbet = false;
};

// One row of the open-institution checklist: article, mark, text.
struct AcikKontrolSatiri {
    std::string madde;
    std::string isaret;
    std::string metin;
};

struct Sonuc {
    std::string yontem;
    std::vector<DosyaSonucu> dosyalar;
    std::int64_t toplam_ceza_gun = 0;
    std::int64_t ks_gun = 0;
    std::optional<Tarih> hakederek;
    Tarih kosullu_salivere{};
    std::optional<Tarih> denetimli_serbestlik;
    std::optional<Tarih> acik_tarihi;
    int ds_yil = 0;
    std::optional<int> acik_yil;
    std::string geri_sayim;
    std::string kurul;
    std::string kurul_gerekce;
    std::vector<std::string> gerekce;
    std::vector<std::string> uyarilar;
    std::string kural_surumu;
    std::vector<AcikKontrolSatiri> acik_kontrol;
};

// The four results of karsilastir, in YONTEMLER order, and the favoured method.
struct Karsilastirma {
    std::vector<std::pair<std::string, Sonuc>> sonuclar;
    std::string lehe_yontem;
    const Sonuc& sonuc(std::string_view yontem) const;
};

}  // namespace kovelti
