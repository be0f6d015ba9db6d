// The childhood summary of the credits and the ages at each crime.
#include <string>

#include "application/belge/belge_cocuk.hpp"
#include "application/cevap/belge_cevaplari.hpp"
#include "application/cevap/cevap_metinler.hpp"
#include "application/cevap/cevap_yardim.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// A latest date wins over the other two limits. Otherwise "after" and "before" join as "suç > … ve
// < …", and a rule without limits gives an empty text, for which the caller leaves out the
// parentheses.
std::string donem(const CocukGunKurali& c) {
    if (c.suc_tarihi_en_gec) return "suç ≤ " + tr(c.suc_tarihi_en_gec);
    std::string s;
    if (c.suc_tarihi_sonra) s = "suç > " + tr(c.suc_tarihi_sonra);
    if (c.suc_tarihi_once) s += (s.empty() ? "suç < " : " ve < ") + tr(c.suc_tarihi_once);
    return s;
}

// Lists each age limit with its factor, then adds the excluded articles in one closing note, if
// there are some.
std::string katsayilar(const CocukGunKurali& c) {
    std::vector<std::string> p;
    for (const auto& k : c.katsayilar) p.push_back(bicimle(CO_KATSAYI, {sayi(k.yas_alti), sayi(k.kat)}));
    std::string s = birlestir(p, ", ");
    if (!c.haric_maddeler.empty()) {
        std::vector<std::string> m;
        for (const auto& h : c.haric_maddeler) m.push_back(h.madde);
        s += bicimle(CO_HARIC, {birlestir(m, ", ")});
    }
    return s;
}

}  // namespace

// Needs the birth date for the 15th and 18th birthdays, so it stops at once without one. The day
// counts are taken ready from `mb`; only the split into institution and other kinds is made here.
std::string _cocukluk_ozet(const Muddetname& md, const MahsupBilgisi& mb, const KuralSeti& k) {
    if (!md.dogum_tarihi) return std::string(CO_DOGUM_YOK);
    std::string s = bicimle(CO_YAS_GUNLERI, {tr(yas_gunu(*md.dogum_tarihi, 15)), tr(yas_gunu(*md.dogum_tarihi, 18))});
    int kurum18 = 0, kurum15 = 0, diger18 = 0;
    for (const auto& r : mb.satirlar) {
        // Days before 15 are summed for the institution kinds alone. The comma keeps both
        // additions in one statement; split by a semicolon without braces, they would cut the
        // `else` from its `if`.
        if (r.tur_kodu == "tutukluluk" || r.tur_kodu == "kurum") kurum18 += r.cocuk18, kurum15 += r.cocuk15;
        else diger18 += r.cocuk18;
    }
    // kurum15 needs no test of its own, since days before the 15th birthday also lie before the
    // 18th. Entry days are tested apart because they do not come from the credit lines.
    if (kurum18 == 0 && diger18 == 0 && mb.giris_cocuk == 0) return s + "\n" + std::string(CO_YOK);
    s += "\n" + bicimle(CO_KURUMDA, {sayi(kurum18), sayi(kurum15)});
    if (diger18) s += "\n" + bicimle(CO_DIGER, {sayi(diger18)});
    if (mb.giris_cocuk) s += "\n" + bicimle(CO_GIRIS, {sayi(mb.giris_cocuk)});
    for (const auto& c : k.cocuk_gun_sayimi) {
        const std::string d = donem(c);
        s += "\n  " + c.ad + (d.empty() ? "" : " (" + d + ")") + ": " + katsayilar(c);
    }
    return s + "\n" + std::string(CO_ONE_ALIR);
}

// Builds the text from top to bottom: ages today and at entry, one line per ilam, the verdict on
// childhood, then the credit notes. The ages and groups in the ilam lines were worked out in
// `satirlar` beforehand.
std::string cocuk_metni(const BelgeSonucu& bs, const std::vector<IlamBilgisi>& satirlar, const Tarih& bugun) {
    const Muddetname& md = bs.md;
    if (!md.dogum_tarihi) return std::string(YA_DOGUM_YOK);
    std::string s = "Doğum tarihi: " + tr(md.dogum_tarihi) + "   Bugün: " + yas_metni(md.dogum_tarihi, bugun);
    if (md.giris_tarihi) s += "   Cezaevine girişte: " + yas_metni(md.dogum_tarihi, md.giris_tarihi);
    s += "\n\nSuç tarihindeki durum:\n";
    std::vector<int> cocuk;
    bool on_iki_alti = false;
    for (const auto& r : satirlar) {
        s += "  " + saga_yasla(sayi(r.no), 2) + ". ilam  " + sola_yasla(r.suc_tarihi ? tr(r.suc_tarihi) : "?", 10) +
             "  " + sola_yasla(r.madde, 16) + " " + sola_yasla(r.yas, 12) + " → " + r.yas_grubu + "   (" +
             r.madde_adi + ")\n";
        if (r.cocuk) cocuk.push_back(r.no);
        // Compares with the same constant that yas_grubu returns, so the group text has to come
        // unchanged from there.
        if (r.cocuk && r.yas_grubu == YAS_12_ALTI) on_iki_alti = true;
    }
    s += "\n";
    if (cocuk.empty()) s += YA_YETISKIN;
    else s += bicimle(YA_COCUK_ILAMLAR, {sayi(cocuk.size())}) + (on_iki_alti ? "\n" + std::string(YA_12_ALTI) : "");
    // Only the notes, the second half of the pair, are used; the heading appears only when there
    // are notes.
    const auto notlar = cocuk_ks_eki(md, md.dogum_tarihi).second;
    if (!notlar.empty()) {
        s += "\n\n" + std::string(YA_COCUK_MAHSUBU);
        for (const auto& n : notlar) s += "\n  " + n;
    }
    return s;
}

}  // namespace kovelti
