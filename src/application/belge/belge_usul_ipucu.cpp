// Two document errors the comparison recognises: a 42-year barrier where the
// conditional release is not locked at 28 years, and violation days miscounted.
#include <cstdlib>

#include "application/belge/belge_isle.hpp"
#include "application/belge/belge_usul.hpp"
#include "domain/hesap/hesap_metin.hpp"

namespace kovelti {

// Tests whether a known pattern explains the gap between the program and the document. One check
// rebuilds the date of the 42-year barrier and sees whether the document's full-term date lies
// near it; the other compares the gap with the violation days. Neither changes a result.
bool _belge_42_mi(const KuralSeti& k, const Hukumlu& h, const Muddetname& md, const Sonuc& sonuc) {
    if (!md.hakederek_belge || !sonuc.hakederek) return false;
    // Locked at 28 years: the barrier may belong there.
    if (sonuc.ks_gun >= static_cast<std::int64_t>(k.ks_ust_sinir_genel) * k.yil_gun) return false;
    // The barrier is tried with the child addition and without it; either one is enough.
    for (const std::int64_t ek : {h.cocuk_mahsup_eki, std::int64_t{0}}) {
        // With a 365-day year, 42 years are 15330 days; 100 credited days put the barrier 15230
        // days after the start.
        const Tarih baraj = gun_ekle(h.baslangic, 42LL * k.yil_gun - h.mahsup_gun + ek);
        if (std::llabs(gun_farki(baraj, *md.hakederek_belge)) <= 20) return true;
    }
    return false;
}

std::optional<std::string> _ds_ihlal_ipucu(const Muddetname& md, int fark, std::string_view alan) {
    const int ihlal = ds_ihlal_ham_gunu(md);
    // Three days of tolerance: for 45 violation days, gaps of 42 to 48 days count, in either
    // direction.
    if (ihlal == 0 || fark == 0 || std::abs(std::abs(fark) - ihlal) > 3) return std::nullopt;
    std::string ad, buyuk;
    if (alan == "ks") {
        ad = "koşullu salıverme";
        buyuk = "KOŞULLU SALIVERME";
    } else if (alan == "hakederek") {
        ad = "hakederek";
        buyuk = "HAKEDEREK";
    } else {
        return std::nullopt;
    }
    // fark is program minus document, so -45 means the document's date is 45 days later, as if the
    // period had not been counted.
    const bool gec = fark < 0;
    return "DS İHLALİ — " + buyuk + ": belge " + ad + " tarihini " + sayi(std::abs(fark)) + " gün " +
           (gec ? "geç" : "erken") + " bulmuş; bu, ihlal ile biten denetim süresine (" + sayi(ihlal) + " gün) " +
           (std::abs(fark) == ihlal ? "eşit" : "yakın") + ". Belge bu süreyi " + ad + " hesabında " +
           (gec ? "saymamış" : "iki kez saymış") +
           ". Kural: ihlal tarihine KADAR denetimde geçen süre infazdır (5275 md. 105/A) ve KS ile hakederekte "
           "sayılır; yalnız ihlal tarihinden açığa iade kararının DS müdürlüğüne ulaştığı tarihe kadar geçen süre "
           "sayılmaz. Müddetnamenin kontrolü için bilgi verin.";
}

}  // namespace kovelti
