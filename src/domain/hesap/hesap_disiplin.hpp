// Discipline penalties and good conduct (5275 md. 48, Geçici 8) and the
// child-day count (childhood days in institutions counted more than once for KS).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"

namespace kovelti {

// Texts other modules match on, kept next to their writer.
inline constexpr std::string_view DISIPLIN_TANINMADI = "Disiplin cezası türü tanınmadı: '{}'. Geçerli türler: ";
inline constexpr std::string_view DISIPLIN_ERTELEME_GEREKCESI = "DİSİPLİN: iyi hal kazanma tarihi {} → {} ertelendi";
inline constexpr std::string_view DISIPLIN_ETKISIZ_GEREKCESI = "Disiplin: iyi hal tarihi {} hiçbir tarihi etkilemiyor";
inline constexpr std::string_view HUCRE_SINIRI_GEREKCESI =
    "Açık Yön. 8/1-c: 5 ve daha fazla hücre cezası → son hücre cezasının kaldırılmasından 1 yıl sonra → açık {}";

// A sentence with its crime type, as the discipline and child-day rules see it.
struct TurluDosya {
    const Dosya* dosya;
    std::string tur;
};

struct IyiHal {
    std::optional<Tarih> tarih;         // good-conduct date
    std::optional<Tarih> hucre_siniri;  // open institution blocked until this date
};

// The reason the sentences fall outside transitional article 8, or absent.
std::optional<std::string> gm8_engeli(const KuralSeti& k, const std::vector<TurluDosya>& dosyalar);

// Good-conduct date from the convict's own date and discipline records, and
// the solitary-confinement limit. EksikBilgi for an unknown penalty code.
IyiHal disiplin_iyi_hal(const KuralSeti& k, const Hukumlu& h, std::vector<std::string>& gerekce,
                        std::vector<std::string>& uyarilar, const std::vector<TurluDosya>& dosyalar = {});

// Days by which childhood time in institutions moves the KS date earlier.
// Childhood days of earlier periods that the credit already counted
// (`cocuk_mahsup_eki`) are not counted again.
std::int64_t cocuk_gun_bonusu_hesapla(const KuralSeti& k, const Hukumlu& h, const std::vector<TurluDosya>& dosyalar,
                                      const Tarih& ks_tarihi, std::vector<std::string>& gerekce,
                                      std::vector<std::string>& uyarilar);

}  // namespace kovelti
