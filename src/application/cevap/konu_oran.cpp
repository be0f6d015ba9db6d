// Topical answers on rates: which ilams differ from the document, and recidivism.
#include <string>

#include "application/belge/belge_usul.hpp"
#include "application/cevap/cevap_metinler.hpp"
#include "application/cevap/konu_metinleri.hpp"
#include "domain/hesap/hesap_metin.hpp"

namespace kovelti {

namespace {

// Builds two answers from the ilam rows: which ratios differ from the document, and which rows
// show signs of recidivism. Both take the calculation's suggestions from bs.oneriler by ilam
// number, so r.no has to match the keys of that map. The recidivism answer also joins each row to
// the document's own record through its sira, gathers the reasons and adds any legal obstacle. A
// missing suggestion, record or ratio leads to a shorter text or a "?", not to an error.
std::optional<int> oneri_kez(const BelgeSonucu& bs, int no) {
    auto it = bs.oneriler.find(no);
    if (it == bs.oneriler.end()) return std::nullopt;
    auto m = it->second.find("mukerrirlik");
    if (m == it->second.end() || !m->second.is_number_integer()) return std::nullopt;
    return m->second.get<int>();
}

bool oneri_para(const BelgeSonucu& bs, int no) {
    auto it = bs.oneriler.find(no);
    return it != bs.oneriler.end() && it->second.count("para_cezasindan_cevrilen");
}

const OkunanDosya* belge_ilami(const Muddetname& md, int no) {
    for (const auto& d : md.dosyalar)
        if (d.sira == no) return &d;
    return nullptr;
}

// Gives at most two reasons: one for the document's own recidivism mark, and one from either the
// suggestion or the ratio comparison. An empty list means there is no sign beyond a possible user
// mark in r.mukerrir.
std::vector<std::string> mukerrir_nedenleri(const IlamBilgisi& r, const OkunanDosya* d, const BelgeSonucu& bs) {
    std::vector<std::string> n;
    const std::string belge_orani = r.oran_belge.value_or("?");
    bool kabul = false;
    // Acceptance is recognised only by this phrase within the doubt texts. If the wording changes
    // where the doubts are written, the row falls back to the MK_108 reason.
    for (const auto& s : r.supheler) kabul |= s.find("kabul edildi") != std::string::npos;
    if (d && d->mukerrir_belgede)
        n.push_back(kabul ? bicimle(MK_KABUL, {belge_orani, sayi(r.mukerrir)}) : std::string(MK_108));
    // A suggestion takes priority, so the plain ratio comparison below runs only for rows without
    // one.
    if (auto k = oneri_kez(bs, r.no)) n.push_back(bicimle(MK_ONERI, {belge_orani, sayi(*k)}));
    else if (r.oran_durum == OranDurumu::farkli && r.oran_belge && r.oran_robot) {
        const auto b = oran_oku(*r.oran_belge), h = oran_oku(*r.oran_robot);
        // Strictly greater: a document ratio below the computed one is a difference but no sign of
        // recidivism. If either text fails to parse, no reason is added.
        if (b && h && *b > *h) n.push_back(bicimle(MK_YUKSEK, {*r.oran_belge, *r.oran_robot}));
    }
    return n;
}

std::optional<std::string> engel(const IlamBilgisi& r, const OkunanDosya* d, const Muddetname& md,
                                 const KuralSeti& k, const Tarih& bugun) {
    // Childhood is tested first because it blocks recidivism even when the document record or its
    // article is missing.
    if (r.cocuk) return std::string(MK_COCUK_ENGEL);
    if (!d || !d->madde) return std::nullopt;
    Dosya dosya;
    dosya.madde = *d->madde;
    dosya.fikra = d->fikra;
    dosya.bent = d->bent;
    dosya.kanun = r.kanun;
    // The rule check needs a date, so an unknown offence date falls back to the entry date, and
    // then to bugun.
    dosya.suc_tarihi = d->suc_tarihi ? *d->suc_tarihi : md.giris_tarihi ? *md.giris_tarihi : bugun;
    return mukerrir_engeli(k, dosya);
}

}  // namespace

std::string oran_farkli_metni(const std::vector<IlamBilgisi>& satirlar, const BelgeSonucu& bs) {
    if (satirlar.empty()) return std::string(OF_ILAM_YOK);
    int bilinen = 0, farkli = 0;
    for (const auto& r : satirlar) {
        // Booleans are added as 0 or 1. With five rows, one unknown and none different, OF_HAYIR
        // reports 4, and the unknown row gets its own line at the end.
        bilinen += r.oran_durum != OranDurumu::bilinmiyor;
        farkli += r.oran_durum == OranDurumu::farkli;
    }
    std::string s = farkli == 0 ? bicimle(OF_HAYIR, {sayi(bilinen)}) : bicimle(OF_EVET, {sayi(farkli)});
    for (const auto& r : satirlar) {
        if (r.oran_durum != OranDurumu::farkli) continue;
        std::string neden;
        // One cause is given per row: a recidivism suggestion hides the converted fine, and neuden
        // stays empty when neither applies.
        if (auto k = oneri_kez(bs, r.no)) neden = bicimle(OF_MUKERRIR, {sayi(*k)});
        else if (oneri_para(bs, r.no)) neden = std::string(OF_PARA);
        s += "\n  ≠ " + sayi(r.no) + ". ilam " + r.madde + " " + r.madde_adi + ": belge " + r.oran_belge.value_or("?") +
             ", Kovelti " + r.oran_robot.value_or("?") + " (" + r.suc_turu.value_or("") + ")" + neden;
    }
    for (const auto& r : satirlar)
        if (r.oran_durum == OranDurumu::bilinmiyor) s += "\n" + bicimle(OF_KARSILASTIRILAMADI, {sayi(r.no)});
    return s;
}

std::string mukerrir_metni(const std::vector<IlamBilgisi>& satirlar, const BelgeSonucu& bs, const KuralSeti& k,
                           const Tarih& bugun) {
    std::vector<std::string> liste;
    for (const auto& r : satirlar) {
        const OkunanDosya* d = belge_ilami(bs.md, r.no);
        const auto nedenler = mukerrir_nedenleri(r, d, bs);
        // A row marked by hand is listed even without a reason, and gets the MK_ISARETLEDI text in
        // its place.
        if (nedenler.empty() && r.mukerrir == 0) continue;
        std::string s = "  ! " + sayi(r.no) + ". ilam " + r.madde + " " + r.madde_adi + " (suç " +
                        (r.suc_tarihi ? tr(r.suc_tarihi) : "?") + "): " +
                        (nedenler.empty() ? std::string(MK_ISARETLEDI) : birlestir(nedenler, "; ")) + " — " +
                        (r.mukerrir > 0 ? bicimle(MK_SU_AN, {sayi(r.mukerrir)}) : std::string(MK_DEGIL));
        if (auto e = engel(r, d, bs.md, k, bugun)) s += "\n" + bicimle(MK_DIKKAT, {*e});
        liste.push_back(s);
    }
    // The count is of listed rows, not of all ilams, which is why the heading is built after the
    // loop.
    std::string s = liste.empty() ? std::string(MK_YOK) : bicimle(MK_VAR, {sayi(liste.size())});
    for (const auto& l : liste) s += "\n" + l;
    s += "\n\n" + std::string(MK_TEYIT) + "\n" + std::string(MK_KURALLAR) + "\n" + std::string(MK_ISARETLEME);
    return s;
}

}  // namespace kovelti
