// The ilam table and the detail of one ilam.
#include <string>

#include "application/cevap/belge_cevaplari.hpp"
#include "application/cevap/cevap_metinler.hpp"
#include "application/cevap/cevap_yardim.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Removes the padding of the last column, and the space left behind a madde when its name is
// empty.
std::string sag_kirp(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The heading and the data rows both pass through here, which keeps the columns aligned. A width
// changed here moves both; the fields and gaps add up to 106 characters before trimming.
std::string tablo_satiri(std::string_view no, std::string_view tarih, std::string_view yas, std::string_view madde,
                         std::string_view ceza, std::string_view oran, std::string_view ds, std::string_view acik) {
    return sag_kirp(saga_yasla(no, 2) + "  " + sola_yasla(tarih, 10) + "  " + sola_yasla(yas, 22) + " " +
                    sola_yasla(madde, 16) + " " + saga_yasla(ceza, 16) + "  " + sola_yasla(oran, 18) + "  " +
                    saga_yasla(ds, 5) + "  " + saga_yasla(acik, 5));
}

// "1 yıl 8 ay 0 gün" becomes "1y 8a 0g". The patterns include the space before the unit, so number
// and letter close up. The wording must match what ceza_yazisi writes.
std::string kisa_ceza(const std::optional<std::string>& ceza) {
    if (!ceza) return "?";
    return degistir(degistir(degistir(*ceza, " yıl", "y"), " ay", "a"), " gün", "g");
}

// "?" is the mark yas_metni gives for a missing date. It is tested first because `cocuk` is also
// false then, and the row would be called adult.
std::string yas_sutunu(const IlamBilgisi& r) {
    if (r.yas == "?") return "?";
    return r.yas + (r.cocuk ? " ÇOCUK" : " yetişkin");
}

// With `sanal` there is no document rate to set beside the computed one, so neither the pair nor
// the mark is shown. Otherwise an unknown status leaves the pair without a mark.
std::string oran_sutunu(const IlamBilgisi& r, bool sanal) {
    if (sanal) return r.oran_robot.value_or("?");
    std::string s = r.oran_belge.value_or("?") + " / " + r.oran_robot.value_or("?");
    if (r.oran_durum == OranDurumu::ayni) s += " ✓";
    else if (r.oran_durum == OranDurumu::farkli) s += " ≠";
    return s;
}

std::string acik_sutunu(const IlamBilgisi& r) {
    // acik_yil is absent both without a calculation and without the right. oran_robot tells the
    // two apart: "?" for the first, "yok" for the second.
    if (!r.oran_robot) return "?";
    return r.acik_yil ? std::to_string(*r.acik_yil) + "y" : "yok";
}

std::string veri_satiri(const IlamBilgisi& r, bool sanal) {
    return tablo_satiri(std::to_string(r.no), r.suc_tarihi ? tr(r.suc_tarihi) : "?", yas_sutunu(r), r.madde,
                        kisa_ceza(r.ceza), oran_sutunu(r, sanal), r.ds_yil ? std::to_string(*r.ds_yil) + "y" : "?",
                        acik_sutunu(r));
}

// One differing row decides the summary and the numbers of such rows are listed. The "all the
// same" text needs a match in every row: one match and one unknown give the "could not be
// compared" text.
std::string oran_ozeti(const std::vector<IlamBilgisi>& satirlar, bool sanal) {
    if (sanal) return std::string(IT_SANAL_ORAN);
    std::vector<int> farkli;
    bool hepsi_ayni = true;
    for (const auto& r : satirlar) {
        if (r.oran_durum == OranDurumu::farkli) farkli.push_back(r.no);
        if (r.oran_durum != OranDurumu::ayni) hepsi_ayni = false;
    }
    if (!farkli.empty()) return bicimle(IT_FARKLI, {sayilar(farkli)});
    return std::string(hepsi_ayni ? IT_HEPSI_AYNI : IT_KARSILASTIRILAMADI);
}

// Known children come first, even if other ages are missing. The adult text appears only when
// every age is known.
std::string cocuk_ozeti(const std::vector<IlamBilgisi>& satirlar) {
    std::vector<int> cocuk;
    bool hepsi_bilinir = true;
    for (const auto& r : satirlar) {
        if (r.cocuk) cocuk.push_back(r.no);
        if (r.yas == "?") hepsi_bilinir = false;
    }
    if (!cocuk.empty()) return bicimle(IT_COCUK, {sayilar(cocuk)});
    return std::string(hepsi_bilinir ? IT_YETISKIN : IT_YAS_YOK);
}

std::string etiketli(std::string_view etiket, std::string_view deger) {
    return "  " + sola_yasla(etiket, 20) + ": " + std::string(deger);
}

std::string oran_durumu_yazisi(const IlamBilgisi& r) {
    if (r.oran_durum == OranDurumu::ayni) return "✓ aynı";
    if (r.oran_durum == OranDurumu::farkli) return "≠ FARKLI — kontrol edilmeli";
    return "belgede okunamadı";
}

// Appends to `s` and ends each line with a newline, on the early return too; ilam_metni depends on
// that when it removes the last character.
void hesap_satirlari(std::string& s, const IlamBilgisi& r) {
    // Without a calculation only the document's rate can be shown. Returning here also guards the
    // dereference of oran_robot below.
    if (!r.oran_robot) {
        s += etiketli("İnfaz oranı (belge)", r.oran_belge.value_or(std::string(OKUNAMADI))) + std::string(IL_EKSIK) + "\n";
        return;
    }
    s += etiketli("İnfaz (KS) oranı", "belge " + r.oran_belge.value_or("?") + ", robot " + *r.oran_robot + "  → " +
                                          oran_durumu_yazisi(r)) + "\n";
    s += etiketli("KS süresi (bu ilam)", (r.ks_gun ? ondalik(*r.ks_gun, 2) : "?") + " gün" + std::string(IL_TEFRIK_NOTU)) + "\n";
    s += etiketli("Denetimli serbestlik", (r.ds_yil ? std::to_string(*r.ds_yil) : "?") + " yıl" +
                                              (r.ds_ihlal ? std::string(IL_DS_IHLAL) : "")) + "\n";
    s += etiketli("Açığa ayrılma", r.acik_yil ? std::to_string(*r.acik_yil) + " yıl" : "hakkı yok") + "\n";
    s += etiketli("Uygulanan haklar", r.haklar.empty() ? std::string(IL_HAK_YOK) : birlestir(r.haklar, ", ")) + "\n";
}

// Collects only what applies, so an ordinary ilam gives an empty list and the caller drops the
// whole line.
std::vector<std::string> ozel_durumlar(const IlamBilgisi& r) {
    std::vector<std::string> p;
    if (r.mukerrir > 0) p.push_back(std::to_string(r.mukerrir) + ". kez mükerrir");
    if (r.para_106_9) p.emplace_back(IL_PARA);
    if (r.kesinlesme) p.push_back("kesinleşme " + tr(r.kesinlesme));
    if (!r.isaretler.empty()) p.push_back("işaretler: " + birlestir(r.isaretler, ", "));
    if (r.duzeltildi) p.emplace_back("kullanıcı düzeltti");
    return p;
}

}  // namespace

// Each ilam takes two lines, its article name and then its figures, as the name has no column of
// its own. The two summaries follow once, below the table. `sanal` has to reach the heading, the
// rows and the rate summary alike, or the heading would not fit the column.
std::string ilamlar_metni(const std::vector<IlamBilgisi>& satirlar, bool sanal) {
    if (satirlar.empty()) return std::string(IT_SATIR_YOK);
    std::string s = tablo_satiri("No", "Suç tarihi", "Suç tarihinde", "Madde", "Ceza",
                                 sanal ? "Oran (robot)" : "Oran (belge/robot)", "DS", "Açık") + "\n";
    for (const auto& r : satirlar) {
        s += sag_kirp("    " + std::to_string(r.no) + ". ilam: " + r.madde + " " + r.madde_adi) + "\n";
        s += veri_satiri(r, sanal) + "\n";
    }
    s += "\n" + oran_ozeti(satirlar, sanal) + "\n" + cocuk_ozeti(satirlar) + "\n" + std::string(IT_AYRINTI);
    return s;
}

// Goes from what the document says to what was computed, then to special cases and doubts. Missing
// document values are written out as unreadable instead of leaving the line away.
std::string ilam_metni(const IlamBilgisi& r) {
    std::string s = sag_kirp(std::to_string(r.no) + ". İLAM — " + r.madde + " " + r.madde_adi) + "\n";
    s += etiketli("Belgedeki satır", r.ham) + "\n";
    s += etiketli("Suç tarihi", r.suc_tarihi ? tr(r.suc_tarihi) : std::string(OKUNAMADI)) + "\n";
    s += etiketli("Suç tarihinde yaşı", r.yas + "  → " + r.yas_grubu) + "\n";
    s += etiketli("Kanun / madde", r.madde + (r.suc_turu ? "  (" + *r.suc_turu + ")" : "")) + "\n";
    s += etiketli("Ceza", r.ceza.value_or(std::string(OKUNAMADI)) +
                              (r.ceza_gun ? "  = " + std::to_string(*r.ceza_gun) + " gün" : "")) + "\n";
    hesap_satirlari(s, r);
    if (auto p = ozel_durumlar(r); !p.empty()) s += etiketli("Özel durum", birlestir(p, "; ")) + "\n";
    if (r.cocuk) s.append(IL_COCUK_NOTU).append("\n");
    for (const auto& su : r.supheler) s += "  ! " + su + "\n";
    // Every part above ends with a newline, so this removes exactly the last one and never a
    // letter of the text.
    s.pop_back();
    return s;
}

}  // namespace kovelti
