// Recidivism and long-sentence method advisories: the texts of each method with
// its basis, side-by-side results, and the searches that make a document agree.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "application/belge/belge_bulgu.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"
#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

// One method with its letter, name, reason and case law.
struct HesapUsulu {
    std::string_view anahtar;
    std::string_view harf;
    std::string_view ad;
    std::string_view gerekce;
    std::string_view ictihat;
};
extern const std::array<HesapUsulu, 3> MUKERRIR_USUL;   // yargitay, duz32, fark34
extern const std::array<HesapUsulu, 3> USUL28;          // duz42, canakkale, kanun107_6
const HesapUsulu* mukerrir_usulu(std::string_view anahtar);
const HesapUsulu* usul28(std::string_view anahtar);
extern const std::string_view BARAJ42;
extern const std::string_view UC_USUL_KAYNAK;

// Why recidivism cannot apply to the sentence, or absent.
std::optional<std::string> mukerrir_engeli(const KuralSeti& k, const Dosya& d);

// Row number (from 1) → field → value: {"para_cezasindan_cevrilen": true} or {"mukerrirlik": n}.
Oneriler _oran_farki_onerileri(const KuralSeti& k, const Muddetname& md, const std::vector<Dosya>& dosyalar,
                               const Hukumlu& h);

struct TekerrurSiniri {
    std::string yontem;
    std::int64_t en_az = 0;     // least basis in days
    std::int64_t en_cok = 0;    // greatest basis in days
    std::vector<int> satirlar;  // searched rows, from 1
};
std::optional<TekerrurSiniri> _tekerrur_siniri_bul(const KuralSeti& k, const Hukumlu& h,
                                                   const std::vector<Dosya>& dosyalar, const Tarih& ks_belge);

struct MukerrirUsulBulgusu {
    std::string usul;     // key of MUKERRIR_USUL
    std::string yontem;   // calculation method
    Sonuc sonuc;
};
std::optional<MukerrirUsulBulgusu> _mukerrir_usul_bul(const KuralSeti& k, const Hukumlu& h,
                                                      const std::vector<Dosya>& dosyalar, const Tarih& ks_belge);

struct UsulSatiri {
    std::string harf, ad, gerekce, ictihat;
    Sonuc sonuc;
    std::string uyum;     // " ✓ belgeyle aynı", " ≈ belgeyle N gün fark" or ""
    bool secili = false;
};
std::vector<UsulSatiri> mukerrir_usul_satirlari(const KuralSeti& k, const Hukumlu& h, const std::vector<Dosya>& dosyalar,
                                                std::string_view yontem, const std::optional<Tarih>& ks_belge = {});
std::vector<UsulSatiri> uc_usul_satirlari(const KuralSeti& k, const Hukumlu& h, const std::vector<Dosya>& dosyalar,
                                          std::string_view yontem, const std::optional<Tarih>& hakederek_belge = {});
std::string mukerrir_usul_metni(const KuralSeti& k, const Hukumlu& h, const std::vector<Dosya>& dosyalar,
                                std::string_view yontem, const std::optional<Tarih>& ks_belge = {});
std::string uc_usul_metni(const KuralSeti& k, const Hukumlu& h, const std::vector<Dosya>& dosyalar,
                          std::string_view yontem, const std::optional<Tarih>& hakederek_belge = {});

// The document applied the 42-year barrier where the conditional release is not locked at 28 years.
bool _belge_42_mi(const KuralSeti& k, const Hukumlu& h, const Muddetname& md, const Sonuc& sonuc);

// fark = program − document in days; alan "ks" or "hakederek".
std::optional<std::string> _ds_ihlal_ipucu(const Muddetname& md, int fark, std::string_view alan);

}  // namespace kovelti
