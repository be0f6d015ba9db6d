// Questions that do not change the computed dates: special execution methods
// (5275 md. 110), the stay in a high-security institution (md. 9/5) and
// whether a sentence needs its finality date before an extra right is decided.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"

namespace kovelti {

struct OzelInfazUsulu {
    std::string ad;
    std::string fikra;
    std::string durum;     // "uygun", "uygun_degil", "sartli" (depends on a missing fact)
    std::string gerekce;
};

struct OzelInfazDegerlendirme {
    std::string belge;
    std::vector<OzelInfazUsulu> usuller;
    std::string ozet;
};

// `turler` parallels `dosyalar` (empty: none known); `cinsiyet` is "kadin",
// "erkek" or absent; `belge_satirlari` are the ilam numbers the document marks.
OzelInfazDegerlendirme ozel_infaz_degerlendir(const KuralSeti& k, const std::optional<Tarih>& dogum,
                                              const std::vector<Dosya>& dosyalar, const std::vector<std::string>& turler,
                                              std::int64_t toplam_gun, const std::optional<std::string>& cinsiyet,
                                              const std::vector<std::string>& ozel_durumlar,
                                              const std::vector<int>& belge_satirlari, const Tarih& bugun_tarihi);

struct YuksekGuvenlik {
    std::string dayanak;
    std::string aciklama;
    Tarih baslangic{};
    bool baslangic_varsayildi = false;
    std::int64_t gerekli_gun = 0;
    Tarih tarih{};
    struct Fikra3 {
        std::int64_t kalan_gun = 0, gerekli_gun = 0;
        Tarih tarih{};
    };
    std::optional<Fikra3> fikra3;   // only with a full-term date
    std::vector<std::string> satirlar;
};

YuksekGuvenlik yuksek_guvenlik_degerlendir(const KuralSeti& k, std::int64_t toplam_gun, const Tarih& giris,
                                           const std::optional<Tarih>& hakederek,
                                           const std::optional<Tarih>& yg_giris = std::nullopt,
                                           std::int64_t yg_gecen_gun = 0,
                                           const std::optional<Tarih>& iyi_hal = std::nullopt);

// The reason a finality date is needed, or absent.
std::optional<std::string> kesinlesme_gerekiyor(const KuralSeti& k, const Dosya& d);

}  // namespace kovelti
