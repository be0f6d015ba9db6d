// Dates that fall after the KS date, shared by the steps that move dates later.
#include "domain/hesap/hesap_acik.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/hesap/hesap_sinir.hpp"

namespace kovelti {

void ks_sonrasi_tarihler(Baglam& b, Sonuc& s) {
    if (s.denetimli_serbestlik && *s.denetimli_serbestlik > s.kosullu_salivere) {
        b.gerekce_ekle(bicimle(DS_KS_SONRASI_GEREKCESI, {tr(s.denetimli_serbestlik), tr(s.kosullu_salivere)}));
        s.denetimli_serbestlik.reset();
    }
    if (s.acik_tarihi && *s.acik_tarihi > s.kosullu_salivere) {
        b.gerekce_ekle(bicimle(ACIK_KS_SONRASI_GEREKCESI, {tr(s.acik_tarihi), tr(s.kosullu_salivere)}));
        s.acik_tarihi.reset();
    }
}

}  // namespace kovelti
