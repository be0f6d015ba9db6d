// Call sites of the life-sentence, open-institution, board, discipline and
// child-day steps. They leave the values unchanged for now; cases that need
// them are refused with a clear message rather than computed wrongly.
#include "domain/hesap_sonraki.hpp"

#include <algorithm>

#include "domain/hesap_metin.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

constexpr std::string_view MUEBBET_DESTEKLENMIYOR =
    "{}: müebbet hapis cezası hesabı bu sürümde henüz desteklenmiyor; tarihleri elle hesaplayın.";
constexpr std::string_view COCUK_GUN_DESTEKLENMIYOR =
    "Çocukken kurumda geçen günlerin fazla sayılması (çocuk gün sayımı) bu sürümde henüz desteklenmiyor; "
    "KS tarihini elle hesaplayın.";
constexpr std::string_view DISIPLIN_DESTEKLENMIYOR =
    "Disiplin cezaları ve iyi hal tarihi bu sürümde henüz hesaba katılamıyor; tarihleri elle hesaplayın.";

}  // namespace

bool muebbet_var(const Baglam& b) {
    return std::any_of(b.dosyalar.begin(), b.dosyalar.end(), [](const Dosya& d) { return d.muebbet.has_value(); });
}

void muebbet_dosya_adimi(Baglam& b, std::size_t i, std::int64_t&, Oran&) {
    // Life sentences (and determinate sentences merged into a repealed-code
    // life sentence) take their KS part here.
    const Dosya& d = b.dosyalar[i];
    if (d.muebbet) throw DegerHatasi(bicimle(MUEBBET_DESTEKLENMIYOR, {d.ad()}));
}

void muebbet_birlesik(Baglam& b, std::int64_t&) {
    for (const auto& d : b.dosyalar)
        if (d.muebbet) throw DegerHatasi(bicimle(MUEBBET_DESTEKLENMIYOR, {d.ad()}));
}

std::int64_t cocuk_gun_bonusu(Baglam& b, const Tarih&) {
    if (b.k.cocuk_gun_sayimi.empty()) return 0;
    const Tarih on_sekiz = yil_ekle(b.h.dogum_tarihi, 18);
    bool cocukken = b.h.baslangic < on_sekiz;
    for (const auto& d : b.h.kurum_donemleri) cocukken = cocukken || d.baslangic < on_sekiz;
    if (cocukken) throw DegerHatasi(std::string(COCUK_GUN_DESTEKLENMIYOR));
    return 0;
}

void acik_kosullari(Baglam&, Sonuc&) {
    // Minimum time in a closed institution (6/1-a), the conditions of extra
    // rights and the transitional early-open rights land here.
}

void acik_yonetmeligi(Baglam&, Sonuc&) {
    // The regulation checklist (transitional article 5, direct open execution,
    // high security, obstacles) lands here and fills Sonuc::acik_kontrol.
}

void disiplin_ve_iyi_hal(Baglam& b, Sonuc&) {
    if (!b.h.disiplinler.empty() || b.h.iyi_hal_tarihi) throw DegerHatasi(std::string(DISIPLIN_DESTEKLENMIYOR));
}

void kurul_belirle(Baglam&, Sonuc&, std::int64_t) {
    // The evaluating board (5275 md. 89/3) lands here and fills
    // Sonuc::kurul and Sonuc::kurul_gerekce.
}

}  // namespace kovelti
