// The handlers that record a counting choice (kept for the conversation) or a
// procedure choice (kept on the müddetname, lost with it).
#include <string>

#include "application/belge/belge_isle.hpp"
#include "application/belge/belge_usul.hpp"
#include "application/cevap/konu_metinleri.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "application/sohbet/oturum_sayim_metinler.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace m = sayim_metin;

namespace {

// Turns a typed or clicked choice into stored state and answers with the text that explains it.
// Counting choices go onto the session; the cached result and comparison are then dropped, the
// dates under each counting are worked out again for the answer, and the next step is appended.
// Procedure choices go onto the loaded müddetname and pass their text to _yeniden_kontrol. Without
// a loaded document, only the one-tenth rounding is stored.
void sonucu_sil(Oturum& o) {
    o.sonuc.reset();
    o.karsilastirma.reset();
}

// Trims and upper-cases by Turkish rules before comparing, so " b" finds the entry whose harf is
// B. Null covers both a missing value and an unknown letter, and the callers return on it before
// changing anything. The pointer refers into `tablo`, which must outlive it.
const HesapUsulu* harfle_bul(const std::array<HesapUsulu, 3>& tablo, const std::optional<std::string>& deger) {
    if (!deger) return nullptr;
    const std::string harf = buyuk_tr(kirp(*deger));
    for (const auto& u : tablo)
        if (u.harf == harf) return &u;
    return nullptr;
}

std::string usul_metni(std::string_view secildi, const HesapUsulu& u) {
    return bicimle(secildi, {u.harf, u.ad}) + "\n" + bicimle(m::USUL_GEREKCE, {u.gerekce}) + "\n" +
           bicimle(m::USUL_ICTIHAT, {u.ictihat});
}

}  // namespace

std::string _k_acik_sayim(Oturum& o, const Komut& k) {
    if (!o.belge_var()) return std::string(ONCE_EKLEYIN);
    const std::string deger = k.deger.value_or("kapali");
    // A missing or unknown value falls back to "kapali", so one of three known keys is stored.
    o.acik_sayim = deger == "tum" || deger == "kurum" ? deger : "kapali";
    sonucu_sil(o);
    const auto t = _acik_sayim_tarihleri(o);
    const std::string metin =
        acik_sayim_metni(acik_onceki_gunler(o.bs->md), o.acik_sayim, t ? t->harita() : std::map<std::string, Tarih>{});
    return metin + "\n\n" + o._sonraki_adim();
}

std::string _k_gm_sayim(Oturum& o, const Komut& k) {
    if (!o.belge_var()) return std::string(ONCE_EKLEYIN);
    o.gm_sayim = k.deger.value_or("") == "onceki_dus" ? "onceki_dus" : "son_giris";
    sonucu_sil(o);
    const auto t = _gm_sayim_tarihleri(o);
    const std::string bas = t ? _gm_sayim_metni(o, *t) : std::string(m::GM_UYGULANMIYOR);
    return bas + "\n\n" + o._sonraki_adim();
}

std::string _k_onda_sayim(Oturum& o, const Komut& k) {
    const std::string deger = k.deger.value_or("yukari") == "asagi" ? "asagi" : "yukari";
    // Stored ahead of the document check, so a choice made before loading is kept.
    o.onda_sayim = deger;
    if (!o.belge_var())
        return bicimle(m::ONDA_BELGESIZ, {deger == "asagi" ? m::ONDA_ASAGI_KISA : m::ONDA_YUKARI_KISA});
    sonucu_sil(o);
    const auto t = _onda_tarihleri(o);
    // No dates means that the condition leaves the DS date alone or could not be worked out; the
    // choice stays stored either way.
    const std::string bas = t ? _onda_metni(o, *t) : std::string(m::ONDA_DEGISTIRMIYOR);
    return bas + "\n\n" + o._sonraki_adim();
}

std::string _k_mukerrir_usul_sec(Oturum& o, const Komut& k) {
    const HesapUsulu* u = harfle_bul(MUKERRIR_USUL, k.deger);
    if (!u) return std::string(m::MUKERRIR_HARF_YOK);
    const std::string metin = usul_metni(m::MUKERRIR_SECILDI, *u);
    if (!o.belge_var()) return metin + "\n" + std::string(m::USUL_BELGESIZ);
    o.bs->md.mukerrir_usul = std::string(u->anahtar);
    return o._yeniden_kontrol(metin);
}

std::string _k_usul28_sec(Oturum& o, const Komut& k) {
    const HesapUsulu* u = harfle_bul(USUL28, k.deger);
    if (!u) return std::string(m::USUL28_HARF_YOK);
    const std::string metin = usul_metni(m::USUL28_SECILDI, *u) + "\n" + std::string(m::USUL28_NOT);
    if (!o.belge_var()) return metin + "\n" + std::string(m::USUL_BELGESIZ);
    o.bs->md.usul28 = std::string(u->anahtar);
    return o._yeniden_kontrol(metin);
}

std::string _k_baraj42_sec(Oturum& o, const Komut& k) {
    // Only "evet" switches the limit on; a missing or different answer switches it off rather than
    // keeping the earlier value.
    const bool acik = k.deger && kucuk_tr(kirp(*k.deger)) == "evet";
    const std::string metin = std::string(acik ? m::BARAJ_SECILDI : m::BARAJ_KAPALI) + "\n" + std::string(BARAJ42);
    if (!o.belge_var()) return metin + "\n" + std::string(m::BARAJ_BELGESIZ);
    o.bs->md.baraj42 = acik;
    return o._yeniden_kontrol(metin);
}

}  // namespace kovelti
