// The credit answer: a first line by focus, the lines, the totals and the hints.
#include <string>

#include "application/cevap/belge_cevaplari.hpp"
#include "application/cevap/cevap_metinler.hpp"
#include "application/cevap/cevap_yardim.hpp"
#include "domain/hesap/hesap_metin.hpp"

namespace kovelti {

namespace {

// Composes the credit answer from the summary that mahsup_bilgileri returns. The focus picks the
// first line, then the full list and its totals follow, and closing hints add what the first line
// has not already covered. A missing document total counts as agreeing here, because there is
// nothing to contradict. Callers that print the total therefore check for its presence themselves.
bool toplam_tutuyor(const MahsupBilgisi& m) { return !m.belge_toplam || *m.belge_toplam == m.satir_toplam; }

// Unreadable lines are still shown here, so the user can tell "no credit" apart from "credit that
// was not read".
std::string mahsup_yok_metni(const MahsupBilgisi& m) {
    std::string s(MH_YOK);
    s += "\n";
    if (!m.okunamayan.empty()) {
        s.append(MH_YOK_OKUNAMAYAN).append("\n");
        for (const auto& o : m.okunamayan) s += "  ? " + o + "\n";
    }
    return s + std::string(MH_YOK_SON);
}

std::string dogru_mu(const MahsupBilgisi& m) {
    int hatali = 0;
    // Only "hata" counts as a faulty line; reversed or doubtful lines keep their mark in the list
    // but do not turn the answer into a no.
    for (const auto& s : m.satirlar) hatali += s.durum == "hata";
    // A yes needs all three: no faulty line, no conflicting total and nothing unreadable. Failing
    // any of them puts at least one entry in sorun, so the no always has a reason.
    if (hatali == 0 && toplam_tutuyor(m) && m.okunamayan.empty())
        return bicimle(MH_EVET, {sayi(m.satirlar.size()), sayi(m.satir_toplam)});
    std::vector<std::string> sorun;
    if (hatali) sorun.push_back(bicimle(MH_HATALI_SATIR, {sayi(hatali)}));
    // toplam_tutuyor is false only when a document total exists, so the dereference holds. Lines
    // adding up to 100 against a document total of 95 are reported with both numbers.
    if (!toplam_tutuyor(m)) sorun.push_back(bicimle(MH_TOPLAM_TUTMAZ, {sayi(m.satir_toplam), sayi(*m.belge_toplam)}));
    if (!m.okunamayan.empty()) sorun.push_back(bicimle(MH_OKUNAMAYAN_SAYI, {sayi(m.okunamayan.size())}));
    return std::string(MH_HAYIR) + birlestir(sorun, "; ") + ".";
}

// The figure is the credit used, m.kullanilan, which is kept apart from the sum of the lines.
std::string kac_gun(const MahsupBilgisi& m) {
    return bicimle(MH_KAC_GUN, {sayi(m.kullanilan), gun_metni(m.kullanilan)}) +
           (m.belge_toplam ? bicimle(MH_KAC_GUN_TOPLAM, {sayi(*m.belge_toplam)}) : std::string(MH_KAC_GUN_TOPLAMSIZ));
}

std::string denetim(const MahsupBilgisi& m, const std::optional<std::vector<int>>& ihlal) {
    if (m.denetim == 0) return std::string(MH_DENETIM_HAYIR);
    std::string s = bicimle(MH_DENETIM_EVET, {sayi(m.denetim), gun_metni(m.denetim), sayi(m.denetim)}) + "\n";
    // An absent list means the violations are unknown, while an empty one means there are none.
    // Merging the two would turn a lack of information into a statement.
    if (!ihlal) return s + std::string(MH_IHLAL_BELIRSIZ);
    if (ihlal->empty()) return s + std::string(MH_IHLAL_YOK);
    return s + bicimle(MH_IHLAL_DOSYALAR, {sayilar(*ihlal)});
}

std::string kurum(const MahsupBilgisi& m) {
    std::vector<std::string> p;
    // Supervision days are not time inside, so they are left out. If they are the only kind, p
    // stays empty and the MH_KURUM_YOK text is used.
    for (const auto& [kod, gun] : m.turler)
        if (kod != "denetim") p.push_back(std::string(tur_adi(kod)) + ": " + sayi(gun) + " gün");
    return std::string(MH_DAGILIM) + (p.empty() ? std::string(MH_KURUM_YOK) : birlestir(p, "; "));
}

std::string ilk_satir(const Muddetname& md, const MahsupBilgisi& m, const KuralSeti& k, MahsupOdagi odak,
                      const std::optional<std::vector<int>>& ihlal) {
    switch (odak) {
        case MahsupOdagi::dogru_mu: return dogru_mu(m);
        case MahsupOdagi::kac_gun: return kac_gun(m);
        case MahsupOdagi::denetim: return denetim(m, ihlal);
        case MahsupOdagi::kurum: return kurum(m);
        case MahsupOdagi::cocukluk: return _cocukluk_ozet(md, m, k);
        // The list focus breaks out to the general line after the switch, which leaves each
        // enumerator handled by name.
        case MahsupOdagi::liste: break;
    }
    return bicimle(MH_LISTE, {sayi(m.satirlar.size()), sayi(m.satir_toplam)});
}

std::string satir_listesi(const MahsupBilgisi& m) {
    std::string s(MH_SATIRLAR);
    s += "\n";
    int i = 0;
    for (const auto& r : m.satirlar) {
        // The number is the line's position in this list, starting at 1, not a value read from the
        // document.
        s += "  " + std::string(durum_isareti(r.durum)) + " " + sayi(++i) + ") " + r.tur + ": " + tr(r.baslangic) +
             " – " + tr(r.bitis) + "  " + sayi(r.gun) + " gün   [" + r.aciklama + "]\n";
        // cocuk15 is part of cocuk18, so it can only be above zero inside this branch.
        if (r.cocuk18 > 0)
            s += bicimle(MH_COCUKKEN, {sayi(r.cocuk18)}) + (r.cocuk15 ? bicimle(MH_COCUKKEN_15, {sayi(r.cocuk15)}) : "") + "\n";
    }
    for (const auto& o : m.okunamayan) s += bicimle(MH_SATIR_OKUNAMADI, {o}) + "\n";
    // The tick or cross appears only next to a document total. Without one the text says it was
    // not read, so the lenient toplam_tutuyor never produces a tick for a missing total.
    s += bicimle(MH_TOPLAM_SATIRI, {sayi(m.satir_toplam)}) +
         (m.belge_toplam ? sayi(*m.belge_toplam) + " gün " + (toplam_tutuyor(m) ? "✓" : "✗") : std::string("okunamadı"));
    return s;
}

std::string ipuclari(const MahsupBilgisi& m, MahsupOdagi odak) {
    std::string s;
    // A breakdown says nothing new with a single kind, and the kurum focus has already given one.
    if (m.turler.size() > 1 && odak != MahsupOdagi::kurum) {
        std::vector<std::string> p;
        for (const auto& [kod, gun] : m.turler) p.push_back(std::string(tur_adi(kod)) + " " + sayi(gun) + " gün");
        s += "\n" + std::string(MH_TURLERE_GORE) + birlestir(p, "; ");
    }
    if (odak != MahsupOdagi::denetim && m.denetim > 0) s += "\n" + bicimle(MH_DENETIM_UYARI, {sayi(m.denetim)});
    bool cocukken = false, dahil = false;
    // Both flags are gathered in one pass so that each note appears once, however many lines call
    // for it.
    for (const auto& r : m.satirlar) cocukken |= r.cocuk18 > 0, dahil |= r.durum == "dahil";
    if (odak != MahsupOdagi::cocukluk && cocukken) s += "\n" + std::string(MH_COCUK_UYARI);
    // Unlike the other hints, this one depends on no focus, since no first line explains it.
    if (dahil) s += "\n" + std::string(MH_DAHIL_NOTU);
    return s;
}

}  // namespace

// An unknown or empty name falls back to the plain list, so no focus name can fail.
MahsupOdagi mahsup_odagi(std::string_view ad) {
    if (ad == "dogru_mu") return MahsupOdagi::dogru_mu;
    if (ad == "kac_gun") return MahsupOdagi::kac_gun;
    if (ad == "denetim") return MahsupOdagi::denetim;
    if (ad == "kurum") return MahsupOdagi::kurum;
    if (ad == "cocukluk") return MahsupOdagi::cocukluk;
    return MahsupOdagi::liste;
}

std::string mahsup_metni(const Muddetname& md, const KuralSeti& k, MahsupOdagi odak,
                         const std::optional<std::vector<int>>& ihlal, const Tarih& bugun) {
    const MahsupBilgisi m = mahsup_bilgileri(md, k, bugun);
    // With no lines but a document total, the normal answer is still given: a total of 30 is then
    // set against a line sum of 0 and gets a cross.
    if (m.satirlar.empty() && !m.belge_toplam) return mahsup_yok_metni(m);
    return ilk_satir(md, m, k, odak, ihlal) + "\n\n" + satir_listesi(m) + ipuclari(m, odak);
}

}  // namespace kovelti
