// The discipline and child-day steps of the main calculation flow.
#include <algorithm>

#include "domain/hesap/hesap_acik.hpp"
#include "domain/hesap/hesap_bolum_oku.hpp"
#include "domain/hesap/hesap_disiplin.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/hesap/hesap_sonraki.hpp"

namespace kovelti {
namespace {

// Connects the calculation context with the discipline and child-day rules. One step passes the
// bonus days on; the other takes the good-conduct date and the solitary block and moves the KS, DS
// and open-institution dates in Sonuc where they lie too early. b.kurallar must already hold one
// entry for each sentence, because the crime types are read from there.
constexpr std::string_view HAKEDEREK_SINIRI_GEREKCESI =
    "48/3-b: disiplin nedeniyle KS ertelemesi hakederek tarihini geçemez";
constexpr std::string_view DISIPLIN_UYARISI = "Disiplin cezası nedeniyle {} iyi hal tarihine ({}) ertelendi.";

// The entries point into b.dosyalar, so the result must be used before that vector changes.
std::vector<TurluDosya> turlu(const Baglam& b) {
    std::vector<TurluDosya> v;
    v.reserve(b.dosyalar.size());
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) v.push_back({&b.dosyalar[i], b.kurallar[i].tur});
    return v;
}

}  // namespace

std::int64_t cocuk_gun_bonusu(Baglam& b, const Tarih& ks_tarihi) {
    return cocuk_gun_bonusu_hesapla(b.k, b.h, turlu(b), ks_tarihi, b.gerekce, b.uyarilar);
}

void disiplin_ve_iyi_hal(Baglam& b, Sonuc& s) {
    const IyiHal ih = disiplin_iyi_hal(b.k, b.h, b.gerekce, b.uyarilar, turlu(b));
    if (ih.tarih) {
        const Tarih iyi = *ih.tarih;
        std::vector<std::string> ertelenen;
        if (s.kosullu_salivere < iyi) {
            Tarih yeni = iyi;
            // Caps the KS delay only: with good conduct on 1 September and hakederek on 1 July, KS
            // becomes 1 July, while the two dates below still move to 1 September.
            if (bolum::bayrak(b.k.disiplin, "ks_hakederek_siniri", "disiplin") && s.hakederek && *s.hakederek < iyi) {
                yeni = *s.hakederek;
                b.gerekce_ekle(std::string(HAKEDEREK_SINIRI_GEREKCESI));
            }
            s.kosullu_salivere = yeni;
            ertelenen.emplace_back("koşullu salıverme");
        }
        if (s.denetimli_serbestlik && *s.denetimli_serbestlik < iyi) {
            s.denetimli_serbestlik = iyi;
            ertelenen.emplace_back("denetimli serbestlik");
        }
        if (s.acik_tarihi && *s.acik_tarihi < iyi) {
            s.acik_tarihi = iyi;
            ertelenen.emplace_back("açığa ayrılma");
        }
        if (!ertelenen.empty()) {
            const std::string liste = birlestir(ertelenen, ", ");
            b.gerekce_ekle(bicimle(DISIPLIN_ERTELEME_GEREKCESI, {tr(iyi), liste}));
            b.uyari_ekle(bicimle(DISIPLIN_UYARISI, {liste, tr(iyi)}));
        } else {
            b.gerekce_ekle(bicimle(DISIPLIN_ETKISIZ_GEREKCESI, {tr(iyi)}));
        }
    }
    // Compared after the good-conduct shift, so the later of the two limits wins.
    if (ih.hucre_siniri && s.acik_tarihi && *s.acik_tarihi < *ih.hucre_siniri) {
        s.acik_tarihi = *ih.hucre_siniri;
        b.gerekce_ekle(bicimle(HUCRE_SINIRI_GEREKCESI, {tr(s.acik_tarihi)}));
    }
    // Comes last and runs even when nothing moved, so that it sees the final dates.
    ks_sonrasi_tarihler(b, s);
}

}  // namespace kovelti
