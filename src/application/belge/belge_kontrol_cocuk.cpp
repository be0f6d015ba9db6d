// Childhood credit in the check: each option recomputed beside the document's
// date, and the extra the document did not apply. An option's extra raises the
// credit and the childhood extra together, so the engine does not count those
// days again in its own childhood count.
#include "application/belge/belge_cocuk.hpp"
#include "application/belge/belge_kontrol_ic.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti::kontrol_ic {

namespace {

constexpr std::string_view COCUK_DONEM_UYMUYOR =
    "⚠ Belgenin çocukluk eki Seçenek {} ile hesaplanmış, ama bu seçenek suç tarihinin dönemine uymuyor: uygun olan "
    "Seçenek {} (KS {}). Robot şu an belgenin ekini kullanıyor; değiştirmek için 'çocuk seçenek {}' yazın.";

Hukumlu ek_ile(Hukumlu h, std::int64_t ek) {
    h.mahsup_gun += ek;
    h.cocuk_mahsup_eki += ek;
    return h;
}

}  // namespace

void cocuk_secenek_bulgusu(BelgeSonucu& bs, const Hukumlu& h, const std::vector<Dosya>& dosyalar, const KuralSeti& k,
                           const std::string& yontem) {
    const CocukSecenekleri cs = cocuk_secenekleri(bs.md, bs.md.dogum_tarihi);
    if (cs.secenekler.empty()) return;
    const std::int64_t E = h.cocuk_mahsup_eki;
    const std::optional<int> secili = cocuk_secili(bs.md, cs, bs.md.dogum_tarihi);
    std::string satirlar;
    std::optional<Tarih> onerilen_ks;
    for (const auto& s : cs.secenekler) {
        std::string tarih = "?";
        std::optional<Tarih> ks;
        try {
            ks = hesapla(ek_ile(h, s.ek - E), dosyalar, yontem, k).kosullu_salivere;
            tarih = tr(ks);
        } catch (const DegerHatasi&) {
            // Missing information, or an extra that leaves an impossible credit: no date.
        }
        std::string satir = "Seçenek " + std::to_string(s.no) + " — " + s.ad + ": ek +" + std::to_string(s.ek) +
                            " gün → KS " + tarih;
        if (ks && bs.md.ks_belge && *ks == *bs.md.ks_belge) satir += " (belgeyle aynı)";
        if (cs.onerilen == s.no) onerilen_ks = ks;
        if (secili == s.no) satir += " ◄ SEÇİLİ";
        if (cs.onerilen == s.no) satir += " (suç tarihine göre önerilen)";
        satir += ". Gerekçe: " + s.gerekce;
        if (!s.istisna.empty()) satir += " [Bu dosyada TCK " + birlestir(s.istisna, ", ") + " → 15 yaş altı birebir]";
        satirlar += "\n    " + satir;
    }
    // The document's own extra is what the calculation keeps; say so when it belongs to another period.
    const CocukSecenegi* isaretli = nullptr;
    for (const auto& s : cs.secenekler)
        if (secili == s.no) isaretli = &s;
    if (!bs.md.cocuk_secim && isaretli && !isaretli->uygun && cs.onerilen)
        satirlar += "\n    " + bicimle(COCUK_DONEM_UYMUYOR, {std::to_string(isaretli->no), std::to_string(*cs.onerilen),
                                                            onerilen_ks ? tr(onerilen_ks) : "?",
                                                            std::to_string(*cs.onerilen)});
    bulgu_ekle(bs, UYARI,
               "ÇOCUKLUK MAHSUBU — uygulanabilecek seçenekler (tercih sizde; 'çocuk seçenek 1/2/3' yazın):" + satirlar);
}

void cocuk_eki_bulgusu(BelgeSonucu& bs, const Hukumlu& h, const std::vector<Dosya>& dosyalar, const KuralSeti& k,
                       std::map<std::string, Sonuc>& sonuclar) {
    const int ek = bs.md.robot_cocuk_eki.value_or(0);
    if (ek == 0 || !sonuclar.count("tefrik")) return;
    Sonuc yeni;
    try {
        yeni = hesapla(ek_ile(h, ek), dosyalar, "tefrik", k);
    } catch (const EksikBilgi&) {
        throw;
    } catch (const DegerHatasi&) {
        // An extra that leaves an impossible credit (a misread date far in the past): no finding.
        return;
    }
    bulgu_ekle(bs, FARK,
               "Koşullu salıverme (çocukluk eki ile): çocukken kurumda geçen süre seçilen döneme göre sayılınca (" +
                   isaretli_sayi(ek) + " gün) KS " + tr(yeni.kosullu_salivere) + " olmalı; belgede " +
                   tr(bs.md.ks_belge) +
                   (ek > 0 ? " — belge çocukluk süresini KS'de katlamamış (hükümlü aleyhine)"
                           : " — belge çocukluk süresini fazla katlamış") +
                   ". Hakederek değişmez (" + tr(yeni.hakederek) + "). " + std::string(COCUK_KURAL));
    sonuclar["tefrik"] = std::move(yeni);
}

}  // namespace kovelti::kontrol_ic
