// Counting alternatives of one loaded müddetname: what each practice gives (open-institution
// counting, provisional article 10/6, the one-tenth rounding, the finality scenarios), their texts and
// boxes, and the handlers that record the user's choice. Each map is recomputed on every call.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "application/anlama/komut.hpp"
#include "application/sohbet/secim_kutusu.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"

namespace kovelti {

class Oturum;
struct GirdiSecimi;

// Open-institution date per counting, in the order kapali, tum and, only with open-institution
// time, kurum; an absent date means no right under that counting.
struct AcikSayimTarihleri {
    std::vector<std::pair<std::string, std::optional<Tarih>>> tarihler;
    bool kurum_var() const { return tarihler.size() > 2; }
    // The date text, or "hakkı yok".
    std::string metin(std::string_view anahtar) const;
    // The counted dates by counting (no entry for "hakkı yok").
    std::map<std::string, Tarih> harita() const;
    // The distinct dates among those present.
    int farkli_tarih_sayisi() const;
};
// (open date or "hakkı yok", DS date or "YOK") per counting, and the closed days deducted.
struct GmSayimTarihleri {
    std::pair<std::string, std::string> son_giris;
    std::pair<std::string, std::string> onceki_dus;
    int onceki_gun = 0;
};
// (DS date or "YOK", the one-tenth days) per rounding.
struct OndaTarihleri {
    std::pair<std::string, int> yukari;
    std::pair<std::string, int> asagi;
};
struct KesinlesmeSenaryolari {
    Sonuc once;
    Sonuc sonra;
};

// The calculation with one counting overridden; absent on any failure of the input or the engine.
std::optional<Sonuc> _alternatif_hesap(Oturum& o, const GirdiSecimi& secim, std::string_view yontem);
// The chosen method, "tefrik" when none or "karsilastir".
std::string _secili_gercek_yontem(const Oturum& o);

std::optional<AcikSayimTarihleri> _acik_sayim_tarihleri(Oturum& o);
std::optional<GmSayimTarihleri> _gm_sayim_tarihleri(Oturum& o);
std::string _gm_sayim_metni(const Oturum& o, const GmSayimTarihleri& t);
// Absent also when both roundings give the same DS date.
std::optional<OndaTarihleri> _onda_tarihleri(Oturum& o);
std::string _onda_metni(const Oturum& o, const OndaTarihleri& t);
// `satirlar` are 1-based ilam numbers.
std::optional<KesinlesmeSenaryolari> _kesinlesme_senaryolari(Oturum& o, const std::vector<int>& satirlar);
std::string _senaryo_metni(const Oturum& o, const std::optional<KesinlesmeSenaryolari>& s,
                           const std::vector<int>& satirlar);
// The rows answered "bilmiyorum" for their finality date.
std::vector<int> _kesinlesme_bilinmeyenler(const Oturum& o);

// The finality limit of the rule set (the last day a +3 year right still applies) and the day after it.
Tarih kesinlesme_siniri(const KuralSeti& k);

// Required boxes of the counting questions.
SecimKutusu acik_sayim_kutusu(const Oturum& o, const AcikSayimTarihleri& t);
SecimKutusu gm_sayim_kutusu(const GmSayimTarihleri& t);
SecimKutusu onda_kutusu(const OndaTarihleri& t);

std::string_view gm_sayim_adi(std::string_view deger);

// Handlers.
std::string _k_acik_sayim(Oturum& o, const Komut& k);
std::string _k_gm_sayim(Oturum& o, const Komut& k);
std::string _k_onda_sayim(Oturum& o, const Komut& k);
std::string _k_mukerrir_usul_sec(Oturum& o, const Komut& k);
std::string _k_baraj42_sec(Oturum& o, const Komut& k);
std::string _k_usul28_sec(Oturum& o, const Komut& k);

}  // namespace kovelti
