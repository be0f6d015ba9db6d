// Topical answers on the ilams: the summary, the extra rights and converted fines.
#include <algorithm>
#include <string>

#include "application/cevap/cevap_metinler.hpp"
#include "application/cevap/cevap_yardim.hpp"
#include "application/cevap/konu_metinleri.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Answers three questions about the ilams: a summary of them, the extra rights applied, and the
// converted fines. Each answer walks the same rows and keeps their numbers, so the user can refer
// back to them. The rights answer also needs a finished calculation and quotes its reasons, up to
// the limit set here, while its date limits come from the rule set. Missing values are printed as
// words or "?".
constexpr std::size_t EN_COK_HAK_GEREKCESI = 4;

std::string suc_gruplari(const std::vector<IlamBilgisi>& satirlar) {
    std::vector<std::pair<std::string, int>> gruplar;   // first appearance order
    for (const auto& r : satirlar) {
        // Only the part before the slash counts, so "188/3" and "188/4" with the same name fall
        // into one group. Without a slash, find returns npos and substr keeps the whole article.
        const std::string ad = kirp(r.madde.substr(0, r.madde.find('/')) + " " + r.madde_adi);
        auto it = std::find_if(gruplar.begin(), gruplar.end(), [&](const auto& g) { return g.first == ad; });
        if (it == gruplar.end()) gruplar.emplace_back(ad, 1);
        else ++it->second;
    }
    // The sort must be stable to keep first appearance order among equal counts: counts 1, 2, 1
    // for A, B, C give B, A, C.
    std::stable_sort(gruplar.begin(), gruplar.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> p;
    for (const auto& [ad, n] : gruplar) p.push_back(n > 1 ? ad + " (" + sayi(n) + " ilam)" : ad);
    return std::string(IO_SUCLAR) + birlestir(p, "; ");
}

// The returned pointer refers into k.ek_haklar, so it is valid only as long as the rule set is
// alive and that list is unchanged. Null means the rule set has no such entry.
const EkHak* gm10_6(const KuralSeti& k) {
    for (const auto& h : k.ek_haklar)
        if (h.kod == "GM10_6") return &h;
    return nullptr;
}

}  // namespace

std::string ilam_ozeti_metni(const std::vector<IlamBilgisi>& satirlar, const Muddetname& md) {
    if (satirlar.empty()) return std::string(OF_ILAM_YOK);
    const std::string toplam = md.ceza_toplam ? sayi(md.ceza_toplam->yil) + " yıl " + sayi(md.ceza_toplam->ay) +
                                                    " ay " + sayi(md.ceza_toplam->gun) + " gün"
                                              : "okunamadı";
    std::string s = bicimle(IO_SAYI, {sayi(satirlar.size()), toplam}) + "\n" + suc_gruplari(satirlar);
    // These point into satirlar, which does not change during the call.
    const IlamBilgisi *agir = nullptr, *eski = nullptr, *yeni = nullptr;
    std::vector<int> cocuk;
    for (const auto& r : satirlar) {
        // Strict comparison keeps the earlier row on a tie. Rows without a length in days are
        // passed over, so agir can stay null.
        if (r.ceza_gun && (!agir || *r.ceza_gun > *agir->ceza_gun)) agir = &r;
        if (r.suc_tarihi && (!eski || *r.suc_tarihi < *eski->suc_tarihi)) eski = &r;
        if (r.suc_tarihi && (!yeni || *r.suc_tarihi > *yeni->suc_tarihi)) yeni = &r;
        if (r.cocuk) cocuk.push_back(r.no);
    }
    if (agir)
        s += "\n" + bicimle(IO_AGIR, {sayi(agir->no), kirp(agir->madde + " " + agir->madde_adi), agir->ceza.value_or("?")});
    // The first dated row sets both eski and yeni, so testing eski alone covers both. With a
    // single dated row they are the same ilam.
    if (eski) s += "\n" + bicimle(IO_TARIHLER, {tr(eski->suc_tarihi), sayi(eski->no), tr(yeni->suc_tarihi), sayi(yeni->no)});
    s += "\n" + (cocuk.empty() ? std::string(IT_YETISKIN) : bicimle(IO_COCUK, {sayilar(cocuk)}));
    return s;
}

std::string haklar_metni(const std::vector<IlamBilgisi>& satirlar, const Sonuc* sonuc, const KuralSeti& k) {
    // A null result means nothing was calculated, so there are no rights to list.
    if (!sonuc) return std::string(HK_HESAP_YOK);
    std::string s(HK_BASLIK);
    for (const auto& r : satirlar)
        s += "\n  " + sayi(r.no) + ". ilam " + r.madde + " " + r.madde_adi + " (suç " +
             (r.suc_tarihi ? tr(r.suc_tarihi) : "?") + "): " +
             (r.haklar.empty() ? std::string(HK_UYGULANMADI) : birlestir(r.haklar, ", "));
    std::size_t n = 0;
    for (const auto& g : sonuc->gerekce) {
        const std::string t = kirp(g);
        // The comma keeps the append and the count under the same condition. Matching reasons past
        // the fourth are left out without a note.
        if (n < EN_COK_HAK_GEREKCESI && (baslar(t, "GM10_6") || baslar(t, "GM6"))) s += "\n  · " + t, ++n;
    }
    // The limits are the rule file's, so a replaced file never contradicts the calculation.
    const EkHak* h = gm10_6(k);
    const std::optional<Tarih> suc = h ? h->suc_tarihi_en_gec : std::nullopt;
    // Both the entry and its finality condition may be absent; either case ends as "?" in the
    // note.
    const std::optional<Tarih> kes = h && h->kesinlesme_sartli ? h->kesinlesme_sartli->kesinlesme_en_gec : std::nullopt;
    s += "\n" + bicimle(HK_NOT, {suc ? tr(suc) : "?", kes ? tr(kes) : "?"});
    return s;
}

std::string para_metni(const std::vector<IlamBilgisi>& satirlar) {
    std::vector<const IlamBilgisi*> para;
    // Pointers avoid copying the rows, and satirlar outlives them. Collecting first gives PA_EVET
    // its count before any line is written.
    for (const auto& r : satirlar)
        if (r.para_106_9) para.push_back(&r);
    if (para.empty()) return std::string(PA_HAYIR);
    std::string s = bicimle(PA_EVET, {sayi(para.size())});
    for (const auto* r : para) s += "\n  • " + sayi(r->no) + ". ilam " + r->madde + " " + r->madde_adi + " — " + r->ceza.value_or("?");
    return s + "\n" + std::string(PA_KURAL);
}

}  // namespace kovelti
