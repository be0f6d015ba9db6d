// The applied-settings line of the calculation reply: the institution's fixed choices
// that were used without asking, leaving out those the user changed and those that
// cannot matter for this document's crime dates (limits from the rule file).
#include <algorithm>

#include "application/kurum/kurum_ayarlari.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_hesap.hpp"
#include "application/sohbet/oturum_hesap_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"

namespace kovelti {

namespace {

const std::optional<std::string>& secim(const Oturum& o, std::string_view anahtar) {
    static const std::optional<std::string> yok;
    if (anahtar == "yontem") return o.yontem;
    if (anahtar == "geri_sayim") return o.geri_sayim;
    if (anahtar == "acik_sayim") return o.acik_sayim;
    if (anahtar == "gm10_kapali_sayim") return o.gm_sayim;
    if (anahtar == "onda_bir_yuvarlama") return o.onda_sayim;
    return yok;
}

std::optional<Tarih> gm10_siniri(const KuralSeti& k) {
    for (const auto& h : k.ek_haklar)
        if (h.kod == "GM10_6") return h.suc_tarihi_en_gec;
    return std::nullopt;
}

std::optional<Tarih> onda_bir_baslangici(const KuralSeti& k) {
    const auto it = k.ds_105A.find("kurumda_min_suc_tarihi_en_erken");
    if (it == k.ds_105A.end() || !it->is_string()) return std::nullopt;
    return iso_oku(it->get<std::string>());
}

// Whether the setting can change a date of this document.
bool etkili(const Oturum& o, std::string_view anahtar) {
    std::vector<Tarih> suclar;
    for (const auto& d : o.bs->md.dosyalar)
        if (d.suc_tarihi) suclar.push_back(*d.suc_tarihi);
    if (suclar.empty()) return true;
    const auto [en_erken, en_gec] = std::minmax_element(suclar.begin(), suclar.end());
    if (anahtar == "onda_bir_yuvarlama") {
        const auto bas = onda_bir_baslangici(o.kurallar());
        return !bas || !(*en_gec < *bas);
    }
    if (anahtar == "gm10_kapali_sayim") {
        const auto son = gm10_siniri(o.kurallar());
        return !son || !(*en_erken > *son);
    }
    return true;
}

}  // namespace

std::string kurum_ayari_notu(const Oturum& o) {
    std::vector<std::string> parcalar;
    for (const auto& a : AYARLAR) {
        const auto it = o.kurum.find(std::string(a.anahtar));
        if (it == o.kurum.end() || !it->is_string()) continue;
        const std::string deger = it->get<std::string>();
        if (secim(o, a.anahtar) != deger) continue;
        if (o.bs && !etkili(o, a.anahtar)) continue;
        parcalar.push_back(std::string(a.baslik) + ": " + ayar_adi(a.anahtar, deger));
    }
    if (parcalar.empty()) return {};
    return bicimle(hesap_metin::KURUM_AYARI_NOTU, {birlestir(parcalar, "; ")});
}

}  // namespace kovelti
