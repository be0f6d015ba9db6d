// The supervised-release violation: the next-step question, the answer and the list.
#include <algorithm>

#include "application/cevap/ilam_bilgisi.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/secim_kutusu.hpp"
#include "application/sohbet/sohbet_isleyici.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/muddetname/muddetname.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Only metin is normalised. soz must already be in the form _norm produces, which is why the
// callers write plain capitals such as "IHLAL".
bool icerir(std::string_view metin, std::string_view soz) { return _norm(metin).find(soz) != std::string::npos; }

int denetim_gunu(const Muddetname& md) {
    int gun = 0;
    // Several matching lines add up: 45 and 30 days give 75, the number shown in the question.
    for (const auto& m : md.mahsuplar)
        if (icerir(m.tur, "DENETIM")) gun += m.gun;
    return gun;
}

// Lines of the document that themselves say a supervision was violated.
std::vector<std::string> ihlal_satirlari(const Muddetname& md) {
    std::vector<std::string> satirlar;
    for (const auto& m : md.mahsuplar)
        if (icerir(m.tur + " " + m.ham, "IHLAL")) satirlar.push_back(kirp(m.ham.empty() ? m.tur : m.ham));
    for (const auto& n : md.belge_notlari)
        if (icerir(n, "IHLAL")) satirlar.push_back(kirp(n));
    return satirlar;
}

}  // namespace

std::optional<std::string> ihlal_adimi(Oturum& o) {
    const Muddetname& md = o.bs->md;
    // No question without earlier supervision or after an answer. The return comes before bekleyen
    // is set, so a pending question of another kind is not overwritten.
    if (!md.denetim_gecmisi() || md.ihlal_cevaplandi) return std::nullopt;
    o.bekleyen = "ihlal";
    const std::string gun = sayi(denetim_gunu(md));
    std::string s = bicimle(IHLAL_METIN, {gun, gun});
    SecimKutusu kutu{std::string(IHLAL_KUTU), {alt_baslik(std::string(IHLAL_SORU)), yazilacak(std::string(IHLAL_SATIR))}};
    const auto belgede = ihlal_satirlari(md);
    // Buttons for single rows appear only when the document itself speaks of a violation. Each
    // sends a command such as "ihlal 3", the same form the user can type.
    if (!belgede.empty()) {
        s += "\n" + std::string(IHLAL_BELGEDE);
        for (const auto& b : belgede) s += "\n  • " + b;
        for (const auto& d : md.dosyalar)
            kutu.satirlar.push_back(secenek("ihlal " + std::to_string(d.sira), bicimle(IHLAL_ILAM_SECENEK,
                                                                                        {std::to_string(d.sira)})));
    }
    kutu.satirlar.push_back(secenek("ihlal yok", std::string(IHLAL_YOK_SECENEK)));
    return s + secim_kutusu(kutu);
}

namespace {

// The row numbers of the answer; absent when one lies outside the rows.
std::optional<std::vector<int>> ihlal_numaralari(std::string_view deger, int satir_sayisi) {
    std::vector<int> no;
    for (const auto& parca : bol(deger, ',')) {
        const std::string p = kirp(parca);
        // Parts that are not numbers are skipped, so "yok" yields an empty list, meaning no
        // violation. The limit of four digits keeps the value at 9999 or below, so std::stoi
        // cannot overflow.
        if (p.empty() || p.size() > 4 || !std::all_of(p.begin(), p.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int n = std::stoi(p);
        // One number outside the rows rejects the whole answer. With four rows "1,5" gives no list
        // at all, while "3,1,3" gives 3 and 1 in the typed order.
        if (n < 1 || n > satir_sayisi) return std::nullopt;
        if (std::find(no.begin(), no.end(), n) == no.end()) no.push_back(n);
    }
    return no;
}

}  // namespace

std::string _k_ihlal(Oturum& o, const Komut& k) {
    if (!o.bs) return std::string(ONCE_YUKLEYIN);
    auto& ds = o.bs->md.dosyalar;
    const int sayi_ = static_cast<int>(ds.size());
    auto no = ihlal_numaralari(k.deger.value_or(""), sayi_);
    // An absent list is an error and changes nothing; an empty list is a valid answer and goes on.
    if (!no) return bicimle(SATIR_ARALIGI, {sayi(sayi_)});
    // Every row is written, so a new answer replaces the former one. With four rows "1,3" sets the
    // first and third and clears the second and fourth.
    for (int i = 0; i < sayi_; ++i) ds[i].ds_ihlal = std::find(no->begin(), no->end(), i + 1) != no->end();
    o.bs->md.ihlal_cevaplandi = true;
    o.sonuc.reset();
    if (no->empty()) return o._yeniden_kontrol(IHLAL_YOK_KAYIT);
    std::vector<std::string> metin;
    for (int n : *no) metin.push_back(std::to_string(n));
    return o._yeniden_kontrol(bicimle(IHLAL_ISARETLENDI, {birlestir(metin, ", ")}));
}

// Asks again on request. Unlike ihlal_adimi it does not look at ihlal_cevaplandi, so an answer
// already given can be changed; marked rows show their present state.
std::string _k_ihlal_sor(Oturum& o, const Komut&) {
    if (!o.bs) return std::string(ONCE_EKLEYIN);
    o.bekleyen = "ihlal";
    const auto onizleme = o._onizleme();
    std::string s(IHLAL_SOR_1);
    for (const auto& r : ilam_bilgileri(*o.bs, o.kurallar(), onizleme ? &*onizleme : nullptr)) {
        s += "\n" + bicimle(IHLAL_SOR_SATIR, {std::to_string(r.no), r.madde, r.madde_adi,
                                              r.suc_tarihi ? tr(r.suc_tarihi) : "?"});
        if (r.ds_ihlal) s += IHLAL_SOR_ISARET;
    }
    s += "\n" + std::string(IHLAL_SOR_2) + "\n" + std::string(IHLAL_SOR_3);
    return s;
}

}  // namespace kovelti
