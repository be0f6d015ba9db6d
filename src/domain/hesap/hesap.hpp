// The calculation engine: KS, DS, open-institution and full-term dates of one
// convict under a rule set, for any counting method and countdown mode.
// Pure: no file, no clock, no document; every rate and limit comes from the rule set it is given.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"

namespace kovelti {

// Texts other modules match on, kept next to their writer.
inline constexpr std::string_view TEFRIK_GEREKCESI = "Tefrik: her dosyanın KS küsuratı ayrı ayrı aşağı yuvarlandı";
inline constexpr std::string_view ORAN_GRUBU_GEREKCESI =
    "Oran grubu: aynı oranlı cezalar toplandı, her grubun küsuratı ayrı aşağı yuvarlandı (ör. 22 yıl 10 ay × 3/4 + "
    "1 yıl 8 ay × 1/2)";
inline constexpr std::string_view TOPLAM_GEREKCESI = "Küsuratlar toplandı, sonuç bir kez aşağı yuvarlandı";
inline constexpr std::string_view TOPLAM_KS_GEREKCESI = "Toplam ceza {} gün, KS {} gün, mahsup {} gün";
inline constexpr std::string_view DS_GERI_SAYIM = "DS: KS'den {} yıl önce ({}{})";
inline constexpr std::string_view ACIK_GERI_SAYIM = " | Açık: KS'den {} yıl önce ({}{})";
inline constexpr std::string_view ACIK_HAKKI_YOK = " | Açık: hakkı yok";
inline constexpr std::string_view KURAL_DOSYASI_GEREKCESI = "Kural dosyası: {} (sürüm {})";
inline constexpr std::string_view DENEME_HESABI_SATIRI = "  ✓ Deneme hesabı: KS {}";
inline constexpr std::string_view DENEME_HESABI_HATASI = "Deneme hesabı çalışmadı: {}";

// A date counted back by whole years, with the shape used ("gun" or "takvim").
struct GeriSayim {
    Tarih tarih;
    std::string_view sekil;
};
// From t back by n years: "gun" n × yil_gun days, "takvim" n calendar years,
// "lehe" the calendar form only when strictly earlier.
GeriSayim yil_geri(const Tarih& t, int n, std::string_view mod, int yil_gun);

// Pure: the rule set and today's date come from the caller. `bugun` is only
// used to warn about crime dates in the future; absent, that warning is not given.
// DegerHatasi for an invalid argument, EksikBilgi for missing information,
// KuralHatasi for a rule-set error; no partial result.
Sonuc hesapla(const Hukumlu& hukumlu, const std::vector<Dosya>& dosyalar, std::string_view yontem,
              const KuralSeti& kurallar, std::string_view geri_sayim = "lehe",
              std::optional<Tarih> bugun = std::nullopt);
// Every method on the same input; the favoured method has the earliest KS date,
// then the earliest full-term date (absent counts latest), then YONTEMLER order.
Karsilastirma karsilastir(const Hukumlu& hukumlu, const std::vector<Dosya>& dosyalar, const KuralSeti& kurallar,
                          std::string_view geri_sayim = "lehe", std::optional<Tarih> bugun = std::nullopt);
// The favoured method among results already computed (karsilastir's rule);
// DegerHatasi when there are none.
std::string lehe_yontem_sec(const std::vector<std::pair<std::string, Sonuc>>& sonuclar);

// Item 6 of the self-check report: the line when the sample calculation runs,
// or the error text for the report's error list. `kurallar` is the rule set of
// item 2, absent when it failed to load with `yukleme_hatasi`.
struct DenemeHesabiSonucu {
    std::optional<std::string> satir;
    std::optional<std::string> hata;
};
DenemeHesabiSonucu deneme_hesabi(const KuralSeti* kurallar, std::string_view yukleme_hatasi = {});

}  // namespace kovelti
