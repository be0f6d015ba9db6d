/*
 * Scores each parsed reading of a document and keeps the one with the highest score. The score is
 * a tuple, so an agreeing total outweighs any number of complete rows, and those outweigh dates
 * and doubts.
 */
#include "application/belge/okuma_secimi.hpp"

#include "domain/muddetname/muddetname_ayristir.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {

OkumaPuani okuma_puani(const Muddetname& md) {
    bool hepsinde_ceza = !md.dosyalar.empty();
    long long y = 0, a = 0, g = 0;
    int tam = 0, suphe = 0;
    for (const auto& d : md.dosyalar) {
        if (d.secilen) y += d.secilen->yil, a += d.secilen->ay, g += d.secilen->gun;
        else hepsinde_ceza = false;
        if (d.suc_tarihi && d.madde && d.secilen && d.adaylar.size() == 1 && d.oran_belgede) ++tam;
        suphe += int(d.supheler.size());
    }
    bool toplam_tutuyor = false;
    if (md.ceza_toplam && hepsinde_ceza) {
        // Carries days, then months: 14 months 45 days become 15 months 15 days, then 1 year 3
        // months 15 days.
        a += g / 30, g %= 30, y += a / 12, a %= 12;
        CezaSuresi t = ceza_normal(*md.ceza_toplam);
        toplam_tutuyor = y == t.yil && a == t.ay && g == t.gun;
    }
    int tarihler = int(bool(md.dogum_tarihi)) + int(bool(md.giris_tarihi)) + int(bool(md.hakederek_belge)) +
                   int(bool(md.ks_belge));
    return {int(toplam_tutuyor), tam, tarihler, -suphe};
}

SecilenOkuma en_iyi_okuma(const std::vector<OkunanBelge>& okumalar) {
    if (okumalar.empty()) throw DegerHatasi("okuma yok");
    SecilenOkuma en;
    OkumaPuani en_puan;
    for (std::size_t i = 0; i < okumalar.size(); ++i) {
        Muddetname md = ayristir(okumalar[i].satirlar);
        OkumaPuani p = okuma_puani(md);
        // The first reading is taken unconditionally: with doubts alone its score is below the
        // zeros en_puan starts with.
        if (i == 0 || p > en_puan) {
            en_puan = p;
            en.sira = i;
            en.md = std::move(md);
        }
    }
    return en;
}

}  // namespace kovelti
