// The comparison of the counting methods for the convict's files.
#include <string>

#include "application/cevap/belge_yorumu.hpp"

#include "application/belge/belge_isle.hpp"
#include "application/cevap/cevap_metinler.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {

namespace {

// Shows how each counting method would date the convict's release and which one is most
// favourable. A Karsilastirma is either supplied or computed from the files, and the text then
// gives one block per method, the method the document seems to follow, and the suggestion. Value
// errors during the calculation do not leave this code: the preview returns nothing, and the text
// version names the cause.
std::string yontem_satiri(const BelgeSonucu& bs, const Karsilastirma& k, const std::string& yontem, const Sonuc& r) {
    std::vector<std::string> isaret;
    // Only an exact match with the document's date earns this mark. One method can carry both
    // marks, joined by a comma.
    if (bs.md.ks_belge && *bs.md.ks_belge == r.kosullu_salivere) isaret.emplace_back(YM_AYNI);
    if (yontem == k.lehe_yontem) isaret.emplace_back(YM_LEHE);
    std::string s = "  " + std::string(yontem_adi(yontem));
    if (!isaret.empty()) s += "   ← " + birlestir(isaret, ", ");
    s += "\n     Hakederek " + tr(r.hakederek) + " · KS " + tr(r.kosullu_salivere) + " · DS " +
         (r.denetimli_serbestlik ? tr(r.denetimli_serbestlik) : "YOK") + " (" + sayi(r.ds_yil) + " yıl) · Açık " +
         (r.acik_tarihi ? tr(r.acik_tarihi) : "hakkı yok") + (r.acik_yil ? " (" + sayi(*r.acik_yil) + " yıl)" : "");
    return s;
}

// Three cases in order: a method was matched, a date exists but no method gave it, or the document
// has no date to match.
std::string belge_yontemi_satiri(const BelgeSonucu& bs) {
    if (bs.belge_yontemi) return bicimle(YM_BELGE_YONTEMI, {yontem_adi(*bs.belge_yontemi)});
    if (bs.md.ks_belge) return bicimle(YM_TUTMADI, {tr(bs.md.ks_belge)});
    return std::string(YM_KS_YOK);
}

std::vector<std::string> oneri_satirlari(const BelgeSonucu& bs, const Karsilastirma& k) {
    bool ayni = true;
    // Comparing with the first result is enough to tell whether all are equal. front() is reached
    // only inside the loop, so an empty list does no harm.
    for (const auto& [_, r] : k.sonuclar) ayni &= r.kosullu_salivere == k.sonuclar.front().second.kosullu_salivere;
    if (ayni) return {std::string(YM_HEPSI_AYNI)};
    const Sonuc& lehe = k.sonuc(k.lehe_yontem);
    std::vector<std::string> s{bicimle(YM_ONERI, {yontem_adi(k.lehe_yontem), tr(lehe.kosullu_salivere)})};
    // The loss is shown only when the document's method is known and is not the favourable one. If
    // that method gives 11 June and the favourable one 1 June, the line reports 10 days.
    if (bs.belge_yontemi && *bs.belge_yontemi != k.lehe_yontem) {
        for (const auto& [y, r] : k.sonuclar)
            if (y == *bs.belge_yontemi)
                s.push_back(bicimle(YM_ALEYHE, {sayi(gun_farki(lehe.kosullu_salivere, r.kosullu_salivere))}));
    }
    return s;
}

}  // namespace

std::optional<Karsilastirma> yontem_onizlemesi(const BelgeSonucu& bs, const KuralSeti& kurallar, const Tarih& bugun) {
    try {
        // The input is built from a copy, so the stored result stays as it was.
        Muddetname md = bs.md;
        auto [h, dosyalar] = muddetnameden_girdi(md, md.dogum_tarihi, SayimSecimi{}, kurallar);
        // The extra the check added for childhood days (as its own recalculation does).
        const int ek = md.robot_cocuk_eki.value_or(0);
        // The extra goes into the total and is also recorded on its own, and both must move
        // together: an extra of 20 turns 100 credit days into 120 and raises cocuk_mahsup_eki by
        // 20.
        h.mahsup_gun += ek;
        h.cocuk_mahsup_eki += ek;
        return karsilastir(h, dosyalar, kurallar, "lehe", bugun);
    } catch (const DegerHatasi&) {
        return std::nullopt;   // missing facts: the comment leaves the method lines out
    }
}

std::string yontem_metni(const BelgeSonucu& bs, const Karsilastirma& k) {
    // Returning here keeps the favourable method from being looked up in an empty comparison.
    if (k.sonuclar.empty()) return bicimle(YM_HESAP_YOK, {"hesap sonucu yok"});
    std::string s = bicimle(YM_BASLIK, {sayi(k.sonuclar.size())});
    for (const auto& [y, r] : k.sonuclar) s += "\n" + yontem_satiri(bs, k, y, r);
    s += "\n\n" + belge_yontemi_satiri(bs);
    for (const auto& o : oneri_satirlari(bs, k)) s += "\n" + o;
    s += "\n" + std::string(YM_ACIKLAMA) + "\n" + std::string(YM_SECIM);
    return s;
}

std::string yontem_metni(const BelgeSonucu& bs, const KuralSeti& kurallar, const Hukumlu& hukumlu,
                         const std::vector<Dosya>& dosyalar, std::string_view geri_sayim) {
    try {
        // Building the text inside the try means a DegerHatasi from either step becomes an answer;
        // other exceptions pass through. The temporary comparison lives until the inner call
        // returns.
        return yontem_metni(bs, karsilastir(hukumlu, dosyalar, kurallar, geri_sayim));
    } catch (const DegerHatasi& e) {
        // Missing facts or a rule-set fault (both DegerHatasi) are named in the answer.
        return bicimle(YM_HESAP_YOK, {e.what()});
    }
}

}  // namespace kovelti
