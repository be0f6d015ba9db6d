// The date comparison's entry, the method-difference line and the credit-total
// cross-check (a printed full-term date a few days off the credit total).
#include "application/belge/belge_karsilastirma.hpp"

#include <cstdlib>

#include "application/belge/belge_karsilastirma_ic.hpp"
#include "domain/hesap/hesap.hpp"

namespace kovelti {

// Shared by the full-term verdicts. ayni_tarih refers to its two readings as "(1)" and "(2)", so
// the numbering inside this text has to stay in step with that message.
const std::string_view IKI_UYGULAMA =
    "108/1-c 32 yıl tavanında bihakkın için İKİ UYGULAMA var: (1) 107/6 (7242) metni — denetim süresi kurumda "
    "geçirilmesi gereken süre kadardır, hak ederek tarihini geçemez → 32 + 32 = 64 yıl; (2) bazı adliyelerin "
    "uygulaması / 7242 öncesi kural (denetim yarısı) → 32 × 3/2 = 48 yıl. Hangisinin uygulanacağına kurum karar "
    "verir; robot ana hesapta kanun metnini (64) kullanır.";

namespace karsilastirma_ic {

// Only the plus sign is added here, because to_string already writes the minus; zero counts as
// non-negative and gives "+0".
std::string isaretli(std::int64_t n) { return (n < 0 ? "" : "+") + std::to_string(n); }

// The reason lines double as flags: the comparison steps look for the engine's marker texts here
// to decide which trials and warnings apply. The match is a plain case-sensitive substring search,
// so a marker has to appear in the reason exactly as written.
bool gerekcede(const Sonuc& s, std::string_view parca) {
    for (const auto& satir : s.gerekce)
        if (satir.find(parca) != std::string::npos) return true;
    return false;
}

void ekle(BelgeSonucu& bs, std::string_view seviye, std::string mesaj) {
    bs.bulgular.push_back({std::string(seviye), std::move(mesaj), {}});
}

Sonuc hesap(const KarsilastirmaGirdisi& g, const Hukumlu& h, const std::vector<Dosya>& d, std::string_view yontem) {
    return hesapla(h, d, yontem, g.kurallar);
}

std::string_view ek(std::string_view harf) { return harf == "A" ? "ya" : "ye"; }

}  // namespace karsilastirma_ic

using namespace karsilastirma_ic;

// Cuts the display name at the first " (". A name without one is kept whole, since find then
// returns npos, and a key without a display name comes back unchanged.
std::string yontem_kisa_adi(std::string_view yontem) {
    std::string_view ad = yontem_adi(yontem);
    if (ad.empty()) return std::string(yontem);
    return std::string(ad.substr(0, ad.find(" (")));
}

std::string _yontem_farklari(const std::map<std::string, Sonuc>& sonuclar, const Tarih& belge_tarihi,
                             std::string_view alan) {
    std::string liste, en_yakin;
    std::int64_t en_yakin_fark = 0;
    bool var = false;
    for (std::string_view y : YONTEMLER) {
        auto it = sonuclar.find(std::string(y));
        if (it == sonuclar.end()) continue;
        // Any alan other than "hakederek" selects the conditional release date, which every result
        // holds; the full-term date may be absent, and that method is then left out of the list.
        std::optional<Tarih> t = alan == "hakederek" ? it->second.hakederek
                                                     : std::optional<Tarih>(it->second.kosullu_salivere);
        if (!t) continue;
        // Computed minus printed: a computed date 5 days after the printed one gives +5.
        const std::int64_t fark = gun_farki(belge_tarihi, *t);
        const std::string kisa = yontem_kisa_adi(y);
        if (var) liste += ", ";
        liste += kisa + " " + isaretli(fark);
        // The var test lets the first method in, since the starting difference of 0 would
        // otherwise beat everything. The strict comparison keeps the earlier method on a tie, so
        // with +3 followed by -3 the first stays the nearest.
        if (!var || std::llabs(fark) < std::llabs(en_yakin_fark)) {
            en_yakin = kisa;
            en_yakin_fark = fark;
        }
        var = true;
    }
    if (!var) return {};
    return "Yöntemlere göre fark (robot − belge, gün): " + liste + "; en yakın: " + en_yakin + " (" +
           isaretli(en_yakin_fark) + " gün). Hangi yöntemle devam edileceği size bırakıldı.";
}

namespace {

// The printed dates reached with a credit a few days off the printed total.
void mahsup_capraz(KarsilastirmaGirdisi& g) {
    const Muddetname& md = g.bs.md;
    auto tef = g.sonuclar.find("tefrik");
    if (!md.hakederek_belge || tef == g.sonuclar.end() || !tef->second.hakederek) return;
    const std::int64_t delta = gun_farki(*md.hakederek_belge, *tef->second.hakederek);
    // Equal dates need no explanation, and a gap of more than 3 days is not put down to a
    // miscounted credit.
    if (std::llabs(delta) < 1 || std::llabs(delta) > 3) return;
    // A credit below zero explains nothing (and the engine refuses it).
    if (g.hukumlu.mahsup_gun + delta < 0) return;

    Hukumlu h = g.hukumlu;
    // More credit brings release forward, so a computed date 2 days after the printed one (delta
    // +2) is tested with 2 more days of credit, for example 102 instead of 100.
    h.mahsup_gun += delta;
    for (std::string_view y : YONTEMLER) {
        const Sonuc s = hesap(g, h, g.dosyalar, y);
        if (s.hakederek != md.hakederek_belge) continue;
        // When the document also prints a KS date, the changed credit has to reproduce both dates
        // under the same method; one match alone is not reported.
        if (md.ks_belge && s.kosullu_salivere != *md.ks_belge) continue;
        ekle(g.bs, FARK,
             "Müddetnamedeki tarihler mahsup " + std::to_string(g.hukumlu.mahsup_gun + delta) +
                 " gün ile hesaplanmış, TOPLAM satırı " + std::to_string(g.hukumlu.mahsup_gun) + " gün diyor (" +
                 isaretli(delta) +
                 " gün). Mahsup satırlarını kontrol edin (ör. gözaltı/nezaret günü ile sonraki dönemin başlangıç "
                 "günü çakışıyor olabilir). TOPLAM esas alınırsa KS " + tr(tef->second.kosullu_salivere) +
                 ", hakederek " + tr(tef->second.hakederek) + ".");
        return;
    }
}

}  // namespace

// The parameter is a copy, but its members are references, so whatever the steps change reaches
// the caller's data.
void belge_tarihlerini_karsilastir(KarsilastirmaGirdisi g) {
    // Both comparisons below read the tefrik result with at(), which would throw without this
    // check.
    if (g.sonuclar.find("tefrik") == g.sonuclar.end()) return;
    // The order matters: the credit check needs the sentences and results as first computed, while
    // the KS step may replace them and set belge_yontemi, which the full-term step then reads.
    mahsup_capraz(g);
    if (g.bs.md.ks_belge) ks_karsilastir(g);
    if (g.bs.md.hakederek_belge) hakederek_karsilastir(g);
}

}  // namespace kovelti
