// Comparison of two müddetnames: each reduced to a snapshot (what the
// calculation needs, no identity beyond the birth date), the two compared into
// one result, written as a Turkish report and as JSON with dates as texts.
// Kept in memory only; never fails on missing dates (they show as "?" or "yok").
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "application/belge/belge_bulgu.hpp"
#include "application/karsilastirma/karsilastirma_anlik.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"
#include "domain/muddetname/muddetname.hpp"
#include "ortak/json.hpp"

namespace kovelti {

// Computed date names in their fixed order, and their long names.
inline constexpr std::string_view TARIH_ADLARI[] = {"Açık", "DS", "Koşullu", "Hakederek"};
std::string_view tarih_uzun(std::string_view ad);   // TARIH_UZUN
std::string_view alan_adi(std::string_view alan);   // ALAN_ADLARI

struct TarihFarki {
    std::optional<Tarih> onceki, yeni;
    std::optional<std::int64_t> gun;   // new minus old
    std::string yon;                   // ileri, geri, ayni, yok
    std::string sure;                  // calendar difference, empty when equal or missing
};

struct IlamSatiri {
    std::string durum;                 // eklendi, degisti, ayni, cikti
    std::optional<IlamAnligi> onceki, yeni;
    std::vector<std::string> degisen;  // among madde, suc_tarihi, ceza, oran
};

struct MahsupHizasi {
    std::string tur, onceki, yeni, onceki_aralik, yeni_aralik;
    std::string durum;                 // ayni, eklendi, cikti
};

struct Neden {
    std::string tur;                   // ilam_eklendi, ilam_degisti, ilam_cikti, giris, mahsup
    std::string metin;
};

struct UyumSatiri {
    std::string ad;
    Tarih belge{}, kovelti{};
    std::int64_t fark = 0;             // document minus computed
};

struct KarsilastirmaSonucu {
    std::string onceki_ad, yeni_ad;
    bool farkli_kisi = false;
    std::pair<std::optional<Tarih>, std::optional<Tarih>> dogum;
    std::vector<IlamSatiri> ilamlar;
    std::pair<int, int> ilam_sayisi;
    std::pair<std::string, std::string> ceza_toplam;
    std::int64_t ceza_fark_gun = 0;
    std::string ceza_fark;
    TarihFarki giris;
    std::pair<int, int> mahsup_gun;
    int mahsup_fark = 0;
    std::vector<MahsupHizasi> mahsuplar;
    std::vector<std::pair<std::string, TarihFarki>> belge_tarihleri;
    std::vector<std::pair<std::string, TarihFarki>> kovelti_tarihleri;   // empty without computed dates
    std::vector<Neden> nedenler;
    std::string sonuc;
    std::vector<UyumSatiri> uyum;
};

// `hesap`: the common calculation (tefrik, counted down in the convict's favour), or absent.
Anlik anlik(const BelgeSonucu& bs, std::string_view ad, const std::optional<Sonuc>& hesap);
// The snapshot with the common calculation made here (tefrik, favourable
// countdown); without it when information is missing. Old-type documents give none.
std::optional<Anlik> ortak_hesapli_anlik(const BelgeSonucu& bs, std::string_view ad, const KuralSeti& kurallar,
                                         const Tarih& bugun);
KarsilastirmaSonucu karsilastir(const Anlik& onceki, const Anlik& yeni);
Json jsonla(const KarsilastirmaSonucu& s);
std::string sonuc_metni(const KarsilastirmaSonucu& s);
std::string metin(const Anlik& onceki, const Anlik& yeni);
// "?" when absent; else days carried into months, months into years: "1 yıl 2 ay", "0 gün".
std::string ceza_metni(const std::optional<CezaSuresi>& c);

// Pieces other texts are built from.
std::string _ilam_anahtari(const OkunanDosya& d);
std::string _ceza_okunur(const OkunanDosya& d);
std::string _takvim_farki(const Tarih& a, const Tarih& b);
TarihFarki _tarih_farki(const std::optional<Tarih>& onceki, const std::optional<Tarih>& yeni);
std::string _fark_satiri(const TarihFarki& f);
std::string _mahsup_metni(const MahsupAnligi& m);
std::string _aralik(const MahsupAnligi& m);

namespace karsilastirma {

// The message folded for comparison: lower case, Turkish letters to ASCII, spaces collapsed.
std::string katla(std::string_view mesaj);
// True when the message asks about the comparison of the two documents.
bool soru_mu(std::string_view mesaj);
// The answer, or absent when the question is not understood.
std::optional<std::string> soru_cevap(std::string_view mesaj, const KarsilastirmaSonucu& s);

}  // namespace karsilastirma

}  // namespace kovelti
