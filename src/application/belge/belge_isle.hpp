// From a document to its check: the best reading of a file, the refusal of what is
// not a müddetname, the conversion into calculation input, and the check itself.
// Never fails on a bad document (findings instead); takes the rule set and today from its caller.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/muddetname/okunan_belge.hpp"
#include "application/belge/belge_bulgu.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"
#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

// How earlier time counts for the open institution: "kapali", "tum", "kurum";
// the explanation passed to the engine, "" for an unknown key.
std::string_view acik_sayim_adi(std::string_view anahtar);

struct FirarOlayi {
    std::optional<Tarih> tarih;
    std::string metin;
    std::string kaynak;                 // "mahsup" or "not"
    std::optional<bool> egitimevi;      // absent: undetermined
    bool kapali = false;
    std::optional<int> yas;
};

struct FirarOzeti {
    int sayi = 0;
    std::vector<std::string> kapali;    // texts of counted events from a closed institution
    std::vector<FirarOlayi> olaylar;
    std::vector<FirarOlayi> sayilan;
    std::vector<FirarOlayi> belirsiz;
    std::vector<MahsupSatiri> isaret;   // credit lines with FIRAR
    std::vector<std::string> notlar;    // texts of the events found in the notes
};

// The user's counting choices; each absent until chosen.
struct SayimSecimi {
    std::optional<std::string> acik_sayim;   // kapali, tum, kurum
    std::optional<std::string> gm_sayim;     // onceki_dus or anything else
    std::optional<std::string> onda_sayim;   // yukari, asagi
};

// Reads the file and checks it (kontrol_et). BelgeHatasi passes through.
BelgeSonucu belgeyi_isle(const std::filesystem::path& yol, const KuralSeti& kurallar, const Tarih& bugun,
                         const std::optional<Tarih>& dogum = std::nullopt);
// The same, also handing back every method's results (see kontrol_et below).
BelgeSonucu belgeyi_isle(const std::filesystem::path& yol, const KuralSeti& kurallar, const Tarih& bugun,
                         const std::optional<Tarih>& dogum, std::map<std::string, Sonuc>& sonuclar);
// The Turkish reason the file is not a müddetname, or absent when it is one.
std::optional<std::string> muddetname_degil(const BelgeSonucu& bs, std::string_view gosterilen_ad = {});
// Writes robot_cocuk_eki on the record and may set credit lines' cocuk_ek.
// EksikBilgi when the input is incomplete.
std::pair<Hukumlu, std::vector<Dosya>> muddetnameden_girdi(Muddetname& md, const std::optional<Tarih>& dogum,
                                                           const SayimSecimi& secim, const KuralSeti& kurallar);

// Days by kind: kapali, acik, kurum, tum.
std::map<std::string, int> acik_onceki_gunler(const Muddetname& md);
FirarOzeti firar_bilgisi(const Muddetname& md, const std::optional<bool>& egitimevi_cevabi = std::nullopt);
// (regulation article, text).
std::vector<AcikEngeli> acik_engelleri(const Muddetname& md, const std::optional<bool>& egitimevi_cevabi = std::nullopt);

// Days of supervision that ended in a violation; ds_ihlal_gunu counts them only
// when the rule set says such time is not served.
int ds_ihlal_ham_gunu(const Muddetname& md);
int ds_ihlal_gunu(const Muddetname& md, const KuralSeti& kurallar);

// The document's total agrees with the rows once the fine-conversion limits apply;
// writes the difference on the record (_para_sinir_farki).
bool _para_sinirli_toplam_tutar(Muddetname& md);

// The whole check of one reading and its parse. Never fails except for EksikBilgi
// from the recalculations of the date comparison and the childhood extra.
// `bugun` is the caller's today (crime dates after it are flagged).
BelgeSonucu kontrol_et(const OkunanBelge& belge, Muddetname md, const KuralSeti& kurallar, const Tarih& bugun,
                       int okuma_sayisi = 1);
// The same, also handing back the results of every method as the check left them
// (the tefrik result replaced where the check replaced it); empty when it stopped earlier.
BelgeSonucu kontrol_et(const OkunanBelge& belge, Muddetname md, const KuralSeti& kurallar, const Tarih& bugun,
                       int okuma_sayisi, std::map<std::string, Sonuc>& sonuclar);

// Texts of the refusals and of the conversion's missing information.
extern const std::string_view RET_TOPLU_RAPOR;
extern const std::string_view RET_MEVZUAT;
extern const std::string_view RET_GENEL;
extern const std::string_view DOGUM_OKUNAMADI;
extern const std::string_view GIRIS_OKUNAMADI;

}  // namespace kovelti
