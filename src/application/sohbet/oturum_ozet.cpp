// The result summary and the comparison with the document: text from the stored
// result only, so every reply shows the same dates the panel does.
#include <algorithm>

#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_hesap.hpp"
#include "application/sohbet/oturum_hesap_metinler.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace m = hesap_metin;

namespace {

// Pads the labels so that the colons of the summary stand in one column.
constexpr std::size_t ETIKET_GENISLIGI = 22;
// Puts the board's reason under its name: 2 leading spaces, 22 for the label and 2 for ": " make
// 26. Change it together with ETIKET_GENISLIGI.
constexpr std::size_t KURUL_GIRINTISI = 26;

std::string veri_satiri(std::string_view etiket, std::string_view deger) {
    return "  " + sola_yasla(etiket, ETIKET_GENISLIGI) + ": " + std::string(deger);
}

// One row with a life term is enough, whatever the other rows hold.
bool muebbet_var(const Sonuc& s) {
    return std::any_of(s.dosyalar.begin(), s.dosyalar.end(), [](const DosyaSonucu& d) { return d.muebbet.has_value(); });
}

// A missing full-term date and a life sentence are separate cases: without a date the YOK text is
// shown, with one the date is printed and the life note added if a row has a life term.
std::string hakederek_degeri(const Sonuc& s) {
    if (!s.hakederek) return std::string(m::HAKEDEREK_YOK);
    return tr(s.hakederek) + (muebbet_var(s) ? std::string(m::MUEBBET_BIHAKKIN) : std::string());
}

std::string ds_degeri(const Sonuc& s) {
    if (!s.denetimli_serbestlik) return std::string(m::DS_YOK);
    return tr(s.denetimli_serbestlik) + ds_parantezi(s);
}

// The missing document date is tested first, since the two lines after it dereference belge.
std::string denetim_satiri(std::string_view etiket, const std::optional<Tarih>& belge, const Tarih& robot) {
    if (!belge) return bicimle(m::DENETIM_OKUNAMADI, {etiket});
    if (*belge == robot) return bicimle(m::DENETIM_AYNI, {etiket, tr(robot)});
    return bicimle(m::DENETIM_FARK, {etiket, tr(belge), tr(robot), sohbet_isaretli_gun(gun_farki(robot, *belge))});
}

}  // namespace

// Zero and negative numbers get no sign added here: 3 gives "+3", 0 gives "0" and -3 keeps its own
// minus.
std::string sohbet_isaretli_gun(std::int64_t gun) { return (gun > 0 ? "+" : "") + sayi(gun); }

bool acik_geri_sayimla(const Sonuc& s, std::string_view geri_sayim, int yil_gun) {
    if (!s.acik_yil || !s.acik_tarihi) return false;
    // The engine counts back, may add a day for a "strictly less than" right, then
    // moves the date for the entry date or the closed-stay minimum.
    const Tarih geri = yil_geri(s.kosullu_salivere, *s.acik_yil, geri_sayim, yil_gun).tarih;
    // If counting back gives 10 May, an open date of 10 or 11 May counts as the plain count-back;
    // 12 May means that another condition moved it.
    return *s.acik_tarihi == geri || *s.acik_tarihi == gun_ekle(geri, 1);
}

std::string ds_parantezi(const Sonuc& s) {
    if (!s.denetimli_serbestlik) return {};
    return bicimle(m::DS_PARANTEZ, {sayi(gun_farki(*s.denetimli_serbestlik, s.kosullu_salivere)), sayi(s.ds_yil)});
}

// The order of the tests matters: no right comes first, then no date, which yields empty text, and
// only then are the date and years dereferenced.
std::string acik_parantezi(const Sonuc& s, std::string_view geri_sayim, int yil_gun) {
    if (!s.acik_yil) return std::string(m::ACIK_HAKKI_YOK);
    if (!s.acik_tarihi) return {};
    if (acik_geri_sayimla(s, geri_sayim, yil_gun)) return bicimle(m::ACIK_GERI_SAYIMLA, {sayi(*s.acik_yil)});
    return bicimle(m::ACIK_KALA, {sayi(gun_farki(*s.acik_tarihi, s.kosullu_salivere)), sayi(*s.acik_yil)});
}

std::string Oturum::_ozet() {
    // Throws std::bad_optional_access when no result is stored, so the calculation has to run
    // first.
    const Sonuc& s = sonuc.value();
    std::vector<std::string> satirlar{bicimle(m::OZET_BASI, {yontem_adi(s.yontem), s.geri_sayim})};
    satirlar.push_back(veri_satiri(m::ETIKET_HAKEDEREK, hakederek_degeri(s)));
    satirlar.push_back(veri_satiri(m::ETIKET_KS, tr(s.kosullu_salivere)));
    satirlar.push_back(veri_satiri(m::ETIKET_DS, ds_degeri(s)));
    // The default "lehe" matches the one used when the result was calculated; a different default
    // could make the count-back test fail and change the parenthesis.
    satirlar.push_back(
        veri_satiri(m::ETIKET_ACIK, tr(s.acik_tarihi) + acik_parantezi(s, geri_sayim.value_or("lehe"), k->yil_gun)));
    // The indented reason belongs to the board line, so both are skipped when the engine names no
    // board.
    if (!s.kurul.empty()) {
        satirlar.push_back(veri_satiri(m::ETIKET_KURUL, s.kurul));
        satirlar.push_back(std::string(KURUL_GIRINTISI, ' ') + s.kurul_gerekce);
    }
    return birlestir(satirlar, "\n");
}

std::string _denetim(const Oturum& o) {
    const Muddetname& md = o.bs->md;
    // A virtual document has no printed dates of its own, so this leaves before the stored result
    // is read.
    if (md.sanal.value_or(false)) return std::string(m::SANAL_DENETIM);
    const Sonuc& s = o.sonuc.value();
    std::string t(m::DENETIM_BASI);
    // Without a computed full-term date there is nothing to compare; the document's date is then
    // mentioned but not judged. The KS line below is compared in both cases.
    if (!s.hakederek) {
        t += "\n" + std::string(m::DENETIM_MUEBBET);
        if (md.hakederek_belge) t += bicimle(m::DENETIM_MUEBBET_BELGE, {tr(md.hakederek_belge)});
    } else {
        t += "\n" + denetim_satiri(m::DENETIM_HAKEDEREK, md.hakederek_belge, *s.hakederek);
    }
    t += "\n" + denetim_satiri(m::ETIKET_KS, md.ks_belge, s.kosullu_salivere);
    return t;
}

std::string _bulgular(const Oturum& o) {
    std::string t(m::KONTROLLER);
    // Without a document the heading is returned alone.
    if (o.bs)
        for (const auto& b : o.bs->bulgular) t += "\n  " + b.metin();
    return t;
}

}  // namespace kovelti
