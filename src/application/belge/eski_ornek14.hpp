// Old "Örnek:14" sentence sheets (before Law 5275): recognising, reading and
// recomputing them by the sheet's own rules, and the findings shown for them.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ortak/oran.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

// One sentence line of the sheet.
struct EskiCeza {
    int yil = 0, ay = 0, gun = 0;
    Oran indirim{0};          // the part deducted, as written
    std::string dayanak;      // legal basis between the sentence and the fraction
    bool muebbet = false;     // stands for a life sentence (36 years)
    std::string ham;
};

struct EskiMuddetname {
    std::optional<Tarih> giris;
    int gozalti_gun = 0;
    std::vector<EskiCeza> cezalar;
    std::optional<Tarih> bihakkin_belge, sartla_belge;
    std::vector<std::string> aciklama;
};

struct EskiHesap {
    Tarih baslangic, sartla, bihakkin;
    std::vector<std::string> gerekce;
};

// The rule text stated to the user with every old-type result.
inline constexpr std::string_view GEREKCE_EKI =
    "Eski tip 'Örnek:14' müddetname: müebbet hapis 36 yıl sayılır; satırlardaki kesir (1/6, 1/4) İNDİRİLEN kısımdır. "
    "Şartla tahliye 365 günlük yılla ve indirim sabit gün olarak (36 yıl için 1/6 = 2190 gün) düşülerek; bihakkın tahliye "
    "takvim yılıyla (artık yıl dahil) hesaplanır.";
inline constexpr std::string_view ESKI_HESAP_HATASI = "Eski tip müddetnamede giriş tarihi veya mahkumiyet satırı okunamadı";

bool eski_ornek14_mi(const std::vector<std::string>& satirlar);
EskiMuddetname ayristir_eski(const std::vector<std::string>& satirlar);
// DegerHatasi(ESKI_HESAP_HATASI) without an entry date or any sentence line.
EskiHesap hesapla_eski(const EskiMuddetname& md);
// (level, message) findings: tamam, uyari, hata, fark.
std::vector<std::pair<std::string, std::string>> eski_bulgular(const std::vector<std::string>& satirlar);

}  // namespace kovelti
