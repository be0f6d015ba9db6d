// The next step: the checks that lead from a loaded document to a calculation, asked
// one at a time in a fixed order. The first that applies sets the pending question.
#include <algorithm>

#include "application/cevap/cevap_yardim.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "application/sohbet/secim_kutusu.hpp"
#include "application/sohbet/sohbet_isleyici.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/hesap/ozel_infaz.hpp"
#include "domain/muddetname/muddetname.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

using Adim = std::optional<std::string>;

// Turns a zero-based index into the number the user sees. The pending keys use the same number, so
// "madde:3" means index 2.
std::string no(std::size_t i) { return std::to_string(i + 1); }

// Recognises a register year by a phrase in the reader's doubts; the two wordings have to stay in
// step.
bool defter_yili(const OkunanDosya& d) {
    return std::any_of(d.supheler.begin(), d.supheler.end(),
                       [](const std::string& s) { return s.find("ilam defter yılı") != std::string::npos; });
}

// Sets the pattern for the steps: an empty result means there is nothing to ask, while a text is
// the whole reply and bekleyen records which question is open.
Adim dogum_adimi(Oturum& o) {
    if (o.bs->md.dogum_tarihi) return std::nullopt;
    o.bekleyen = "dogum";
    return std::string(DOGUM_YOK) + secim_kutusu({std::string(DOGUM_KUTU), {yazilacak(std::string(DOGUM_SATIR))}});
}

Adim giris_adimi(Oturum& o) {
    if (o.bs->md.giris_tarihi) return std::nullopt;
    o.bekleyen = "giris";
    return std::string(GIRIS_YOK) + secim_kutusu({std::string(GIRIS_KUTU), {yazilacak(std::string(GIRIS_SATIR))}});
}

// Asks about the first file whose article is missing, even if there are several; the rest are only
// counted, for the shortcut below.
Adim madde_adimi(Oturum& o) {
    const auto& ds = o.bs->md.dosyalar;
    auto it = std::find_if(ds.begin(), ds.end(), [](const OkunanDosya& d) { return d.madde_eksik; });
    if (it == ds.end()) return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(it - ds.begin());
    const auto eksik = std::count_if(ds.begin(), ds.end(), [](const OkunanDosya& d) { return d.madde_eksik; });
    o.bekleyen = "madde:" + no(i);
    std::string s = bicimle(MADDE_EKSIK, {no(i), ilk_karakterler(kirp(it->ham), 90)}) + "\n" + std::string(MADDE_NEDEN);
    SecimKutusu kutu{bicimle(MADDE_KUTU, {no(i)}),
                     {yazilacak(std::string(MADDE_SATIR)), secenek("geç", std::string(MADDE_GEC))}};
    // With a single gap, "hepsini geç" would do no more than "geç", so it is offered from two
    // upwards.
    if (eksik > 1) kutu.satirlar.push_back(secenek("hepsini geç", bicimle(MADDE_HEPSI, {sayi(eksik)})));
    return s + secim_kutusu(kutu);
}

// Takes the crime date question early when two or more files lack one, or when a lacking one has a
// register year. A single ordinary gap waits for suc_tarihi_tek_adimi(), after the input has been
// built and the document's errors dealt with.
Adim suc_tarihi_cok_adimi(Oturum& o) {
    const auto& ds = o.bs->md.dosyalar;
    auto eksik = [](const OkunanDosya& d) { return !d.suc_tarihi_eksik.empty(); };
    const auto sayi_ = std::count_if(ds.begin(), ds.end(), eksik);
    const bool defterli = std::any_of(ds.begin(), ds.end(), [&](const OkunanDosya& d) { return eksik(d) && defter_yili(d); });
    if (sayi_ <= 1 && !defterli) return std::nullopt;
    // Finds a file in every case: a count above one and defterli both imply at least one file with
    // a missing date.
    auto it = std::find_if(ds.begin(), ds.end(), eksik);
    const std::size_t i = static_cast<std::size_t>(it - ds.begin());
    o.bekleyen = "suc_tarihi:" + no(i);
    const std::string tarih = tr(it->suc_tarihi);
    std::string s = bicimle(SUC_EKSIK_COK, {sayi(sayi_), no(i), it->madde_metni(),
                                            defter_yili(*it) ? SUC_KAYNAK_DEFTER : SUC_KAYNAK_VARSAYILAN, tarih});
    s += "\n" + std::string(SUC_NEDEN_1) + "\n" + std::string(SUC_NEDEN_2) + "\n" + std::string(SUC_NEDEN_3) + "\n" +
         std::string(SUC_NEDEN_4);
    // The label of "geç" carries the date now held for the file, so the user sees what skipping
    // leaves in place.
    return s + secim_kutusu({bicimle(SUC_KUTU, {no(i)}),
                             {yazilacak(bicimle(SUC_SATIR_COK, {no(i)})), secenek("geç", bicimle(SUC_GEC_COK, {tarih})),
                              secenek("hepsini geç", std::string(SUC_HEPSI))}});
}

// Steps 5 and 6: the input must build and hold at least one row.
Adim girdi_adimi(Oturum& o, std::optional<Girdi>& girdi) {
    // Counting choices not yet made take defaults here, so the trial build can run before the user
    // has been asked about them.
    SayimSecimi s{o.acik_sayim.value_or("kapali"), o.gm_sayim.value_or("son_giris"), o.onda_sayim.value_or("yukari")};
    try {
        (void)muddetnameden_girdi(o.bs->md, std::nullopt, s, o.kurallar());
    } catch (const EksikBilgi& e) {
        // No question is left pending, so the next message is not taken as the answer to an
        // earlier one.
        o.bekleyen.reset();
        return bicimle(EKSIK_GIRDI, {e.what()}) +
               secim_kutusu({std::string(EKSIK_KUTU),
                             {yazilacak(std::string(EKSIK_SATIR_1)), yazilacak(std::string(EKSIK_SATIR_2))}});
    }
    // The trial above only brings out the message of an EksikBilgi; its result is dropped, and the
    // input the later steps use is built here.
    girdi = o._girdi();
    // The step is passed only with an input that exists and has rows. _sonraki_adim() relies on
    // this when it dereferences girdi.
    if (girdi && !girdi->second.empty()) return std::nullopt;
    o.bekleyen.reset();
    return std::string(SATIR_YOK);
}

Adim sorunlu_adimi(Oturum& o) {
    // zorla lets the user go on despite the document's errors; without it this step stops every
    // attempt.
    if (o.zorla || !o.bs->hata_var()) return std::nullopt;
    o.bekleyen.reset();
    return std::string(SORUNLU) + secim_kutusu({std::string(SORUNLU_KUTU),
                                                {yazilacak(std::string(SORUNLU_SATIR)),
                                                 secenek("devam", std::string(SORUNLU_DEVAM))}});
}

// Any code other than "yil" and "ay" gets the general reason.
std::string_view suc_eksik_nedeni(std::string_view tur) {
    if (tur == "yil") return SUC_YIL;
    if (tur == "ay") return SUC_AY;
    return SUC_YOK_NEDEN;
}

// The earlier step has already taken several gaps and register years, so what arrives here is one
// file, and the text explains why its date is incomplete.
Adim suc_tarihi_tek_adimi(Oturum& o) {
    const auto& ds = o.bs->md.dosyalar;
    auto it = std::find_if(ds.begin(), ds.end(), [](const OkunanDosya& d) { return !d.suc_tarihi_eksik.empty(); });
    if (it == ds.end()) return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(it - ds.begin());
    o.bekleyen = "suc_tarihi:" + no(i);
    std::string s = bicimle(SUC_TEK, {no(i), it->madde_metni(), suc_eksik_nedeni(it->suc_tarihi_eksik)}) + "\n" +
                    std::string(SUC_TEK_NEDEN);
    return s + secim_kutusu({bicimle(SUC_KUTU, {no(i)}),
                             {yazilacak(std::string(SUC_SATIR_TEK)),
                              secenek("geç", bicimle(SUC_GEC_TEK, {tr(it->suc_tarihi)}))}});
}

Adim kesinlesme_adimi(Oturum& o, const Girdi& girdi) {
    const auto& dosyalar = girdi.second;
    // Input rows and document files are matched by position, so both must keep the same order; the
    // bound on both sizes stops at the shorter list.
    for (std::size_t i = 0; i < dosyalar.size() && i < o.bs->md.dosyalar.size(); ++i) {
        // Set when the date is known to be unavailable; without this test the same file would be
        // asked about again on every pass.
        if (o.bs->md.dosyalar[i].kesinlesme_bilinmiyor) continue;
        auto neden = kesinlesme_gerekiyor(o.kurallar(), dosyalar[i]);
        // An absent or empty reason means the finalisation date need not be asked for this file.
        if (!neden || neden->empty()) continue;
        const Dosya& d = dosyalar[i];
        o.bekleyen = "kesinlesme:" + no(i);
        // The scenario functions take row numbers counted from 1, here just the file in question,
        // and their text shows the outcomes before the user answers.
        const std::vector<int> satir = {static_cast<int>(i) + 1};
        std::string s = bicimle(KESIN_GEREKLI, {no(i), d.madde_metni(), madde_adi(o.kurallar(), d.kanun, d.madde),
                                                tr(d.suc_tarihi)});
        s += "\n" + *neden + "\n\n" + _senaryo_metni(o, _kesinlesme_senaryolari(o, satir), satir);
        return s + secim_kutusu({bicimle(KESIN_KUTU, {no(i)}),
                                 {yazilacak(std::string(KESIN_SATIR)),
                                  secenek("bilmiyorum", std::string(KESIN_BILMIYORUM))}});
    }
    return std::nullopt;
}

Adim oneri_adimi(Oturum& o) {
    // Suggestions are put to the user once; when oneri_kabul is set, the step is passed.
    if (o.bs->oneriler.empty() || o.oneri_kabul) return std::nullopt;
    o.bekleyen = "onay";
    return yalniz_kutu({std::string(ONERI_KUTU),
                        {alt_baslik(std::string(ONERI_SORU)), secenek("evet", std::string(ONERI_EVET)),
                         secenek("hayır", std::string(ONERI_HAYIR))}});
}

Adim tekerrur_adimi(Oturum& o, const Girdi& girdi) {
    const auto& dosyalar = girdi.second;
    for (std::size_t i = 0; i < dosyalar.size() && i < o.bs->md.dosyalar.size(); ++i) {
        const Dosya& d = dosyalar[i];
        // Asks only for a repeat degree of exactly 1 with no base sentence known.
        // tekerrur_esas_soruldu keeps a skipped question from returning.
        if (d.mukerrirlik != 1 || d.tekerrure_esas_ceza_gun || o.bs->md.dosyalar[i].tekerrur_esas_soruldu) continue;
        o.bekleyen = "tekerrur_esas:" + no(i);
        std::string s = bicimle(TEKERRUR_1, {no(i), d.madde_metni()});
        for (auto satir : {TEKERRUR_2, TEKERRUR_3, TEKERRUR_4, TEKERRUR_5}) s += "\n" + std::string(satir);
        return s + secim_kutusu({bicimle(TEKERRUR_KUTU, {no(i)}),
                                 {yazilacak(std::string(TEKERRUR_SATIR)), secenek("geç", std::string(TEKERRUR_GEC))}});
    }
    return std::nullopt;
}

// A template over the option list, so the method and counting questions share one layout; it needs
// only elements with komut, etiket and ipucu.
SecimKutusu secenek_kutusu(std::string_view baslik, std::string_view aciklama, std::string_view soru,
                           const auto& secenekler) {
    SecimKutusu k{std::string(baslik), {alt_baslik(std::string(soru))}};
    k.aciklama = std::string(aciklama);
    for (const auto& s : secenekler)
        k.satirlar.push_back(secenek(std::string(s.komut), std::string(s.etiket), std::string(s.ipucu)));
    return k;
}

// Comes after the document checks, so the user picks a method only once there is an input to
// calculate.
Adim yontem_adimi(Oturum& o) {
    if (o.yontem) return std::nullopt;
    o.bekleyen = "yontem";
    return yalniz_kutu(secenek_kutusu(YONTEM_KUTU, YONTEM_ACIKLAMA, YONTEM_SORU, YONTEM_SECENEKLERI));
}

Adim geri_sayim_adimi(Oturum& o) {
    if (o.geri_sayim) return std::nullopt;
    o.bekleyen = "geri_sayim";
    return yalniz_kutu(secenek_kutusu(GERI_SAYIM_KUTU, GERI_SAYIM_ACIKLAMA, GERI_SAYIM_SORU, GERI_SAYIM_SECENEKLERI));
}

}  // namespace

// Runs through the checks from the start on each call and returns the first text it gets. Steps
// already answered pass by themselves because they test the session's state, so no position has to
// be stored. The calculation is reached only when every step came back empty.
std::string Oturum::_sonraki_adim() {
    if (!bs) {
        bekleyen.reset();
        return std::string(BELGE_YOK_ADIM);
    }
    // These four need only the document and run before the input is built, so gaps in birth date,
    // entry date, articles and crime dates are asked about first.
    for (auto adim : {dogum_adimi, giris_adimi, madde_adimi, suc_tarihi_cok_adimi})
        if (auto s = adim(*this)) return *s;
    std::optional<Girdi> girdi;
    if (auto s = girdi_adimi(*this, girdi)) return *s;
    if (auto s = sorunlu_adimi(*this)) return *s;
    if (auto s = suc_tarihi_tek_adimi(*this)) return *s;
    // girdi holds a value from here on, since girdi_adimi() came back empty.
    if (auto s = kesinlesme_adimi(*this, *girdi)) return *s;
    if (auto s = oneri_adimi(*this)) return *s;
    if (auto s = ihlal_adimi(*this)) return *s;
    if (auto s = tekerrur_adimi(*this, *girdi)) return *s;
    if (auto s = yontem_adimi(*this)) return *s;
    if (auto s = geri_sayim_adimi(*this)) return *s;
    // Cleared before calculating, so that no answered question stays open behind the result.
    bekleyen.reset();
    return _hesapla(girdi->first, girdi->second);
}

}  // namespace kovelti
