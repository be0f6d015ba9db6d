// The user's decisions on the next-step questions: birth date, proposals, method,
// countdown, and the comparison with the document loaded before.
#include <algorithm>

#include "application/karsilastirma/karsilastirma.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/sohbet_isleyici.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {

namespace {

// A leading sentence, an empty line and what follows.
std::string ardindan(std::string_view on, std::string_view sonra) {
    // The empty line is added even when sonra is empty. yontem_hatirlatmasi uses this to end its
    // text with a gap before the next step.
    std::string s(on);
    s += "\n\n";
    s += sonra;
    return s;
}

}  // namespace

std::string _k_dogum_gir(Oturum& o, const Komut& k) {
    if (!o.bs) return std::string(ONCE_YUKLEYIN);
    const std::string deger = k.deger.value_or("");
    std::string hata;
    auto t = o._tarih_oku(deger, TARIH_BICIMI, hata);
    if (!t) return hata;
    // The birth date goes into the document's data, and the re-check then works from it; an
    // unreadable date returns before this assignment.
    o.bs->md.dogum_tarihi = *t;
    return o._yeniden_kontrol(bicimle(DOGUM_GIRILDI, {deger}));
}

std::string _k_onay(Oturum& o, const Komut&) {
    // A "yes" counts as acceptance only while the proposal question is pending. Otherwise it just
    // moves the conversation to its next step.
    if (o.bekleyen != "onay" || !o.bs) return o._sonraki_adim();
    o.oneri_kabul = true;
    // The decision is stored with the proposals it refers to, so _yeniden_kontrol can restore it
    // when a later correction produces the same proposals again.
    o.oneri_kararlari.emplace_back(o.bs->oneriler, true);
    o.sonuc.reset();
    return ardindan(ONERI_KABUL, o._sonraki_adim());
}

std::string _k_red(Oturum& o, const Komut&) {
    if (o.bekleyen != "onay" || !o.bs) return std::string(TAMAM_KISA);
    // Refusal is stored as false rather than left empty: _girdi treats both alike, but an empty
    // value means that no decision exists.
    o.oneri_kabul = false;
    o.oneri_kararlari.emplace_back(o.bs->oneriler, false);
    o.sonuc.reset();
    return ardindan(ONERI_RED, o._sonraki_adim());
}

namespace {

bool gercek_yontem(std::string_view y) { return std::find(YONTEMLER.begin(), YONTEMLER.end(), y) != YONTEMLER.end(); }

std::vector<std::string> tutan_yontemler(const Karsilastirma& ks, const std::optional<Tarih>& belge,
                                         bool ks_mi) {
    std::vector<std::string> adlar;
    // A date missing from the document matches no method. Without this return, a missing hakederek
    // on both sides would compare equal.
    if (!belge) return adlar;
    for (const auto& [y, s] : ks.sonuclar) {
        // The conditional salivere date is wrapped in an optional so both branches have one type.
        // The match must be exact; a difference of one day counts as none.
        const std::optional<Tarih> robot = ks_mi ? std::optional<Tarih>(s.kosullu_salivere) : s.hakederek;
        if (robot == belge) adlar.emplace_back(yontem_adi(y));
    }
    return adlar;
}

// The reminder when the chosen method does not reproduce the document's dates.
std::string yontem_hatirlatmasi(Oturum& o, const std::string& yontem) {
    const Muddetname& md = o.bs->md;
    // The comparison choice has no single result to hold against the document, and without a date
    // in the document there is nothing to match.
    if (!gercek_yontem(yontem) || (!md.ks_belge && !md.hakederek_belge)) return {};
    auto g = o._girdi();
    if (!g) return {};
    std::optional<Karsilastirma> ks;
    try {
        ks = karsilastir(g->first, g->second, o.kurallar(), o.geri_sayim.value_or("lehe"), o.bugun());
    } catch (const DegerHatasi&) {   // missing information adds nothing
        return {};
    }
    const auto ks_tutan = tutan_yontemler(*ks, md.ks_belge, true);
    const auto hk_tutan = tutan_yontemler(*ks, md.hakederek_belge, false);
    // When neither date is reproduced by any method, the chosen one is not at fault, so a general
    // notice takes the place of the reminder.
    if (ks_tutan.empty() && hk_tutan.empty()) return ardindan(HIC_TUTMUYOR, "");
    const std::string ad(yontem_adi(yontem));
    auto icinde = [&](const std::vector<std::string>& v) { return std::find(v.begin(), v.end(), ad) != v.end(); };
    // A date some method reproduces and the chosen one does not is worth the reminder,
    // also when the chosen method happens to reproduce the other date.
    const bool ks_tutmuyor = !ks_tutan.empty() && !icinde(ks_tutan);
    const bool hk_tutmuyor = !hk_tutan.empty() && !icinde(hk_tutan);
    if (!ks_tutmuyor && !hk_tutmuyor) return {};
    std::vector<std::string> liste;
    if (!ks_tutan.empty()) liste.push_back("KS: " + birlestir(ks_tutan, ", "));
    if (!hk_tutan.empty()) liste.push_back("hakederek: " + birlestir(hk_tutan, ", "));
    const Sonuc& secilen = ks->sonuc(yontem);
    std::string s = bicimle(HATIRLATMA, {ad, tr(secilen.kosullu_salivere), tr(md.ks_belge), tr(secilen.hakederek),
                                         tr(md.hakederek_belge), birlestir(liste, "; ")});
    s += '\n';
    return ardindan(s + std::string(HATIRLATMA_2), "");
}

}  // namespace

std::string _k_yontem_sec(Oturum& o, const Komut& k) {
    const std::string yontem = k.yontem.value_or("");
    // "karsilastir" is accepted beside the real methods. An unknown name returns before the old
    // choice or the cached results are touched.
    if (!gercek_yontem(yontem) && yontem != "karsilastir") return std::string(ISLEYICI_YOK);
    o.yontem = yontem;
    // Both caches were made under the former choice and must go, or the next answer would still
    // show the old method's dates.
    o.sonuc.reset();
    o.karsilastirma.reset();
    // A method can be chosen before a document is loaded, but _belge_hazir then sets it back to
    // the institution's setting.
    if (!o.bs) return o._sonraki_adim();
    return yontem_hatirlatmasi(o, yontem) + o._sonraki_adim();
}

std::string _k_geri_sayim_sec(Oturum& o, const Komut& k) {
    const std::string g = k.geri_sayim.value_or("");
    // The name is checked before it is stored, because the previews hand geri_sayim on to the
    // calculation as it stands.
    if (std::find(GERI_SAYIMLAR.begin(), GERI_SAYIMLAR.end(), g) == GERI_SAYIMLAR.end())
        return std::string(ISLEYICI_YOK);
    o.geri_sayim = g;
    o.sonuc.reset();
    o.karsilastirma.reset();
    return o._sonraki_adim();
}

std::string _k_belge_karsilastir(Oturum& o, const Komut&) {
    if (!o.bs) return std::string(KARSILASTIR_BELGE_YOK);
    if (!o.onceki) return std::string(KARSILASTIR_ONCEKI_YOK);
    // The current side is computed afresh, so corrections made since loading are included. It is
    // absent for an old-type document, which cannot be compared.
    auto simdiki = o._anlik();
    if (!simdiki) return std::string(KARSILASTIR_ONCEKI_YOK);
    return metin(*o.onceki, *simdiki);
}

}  // namespace kovelti
