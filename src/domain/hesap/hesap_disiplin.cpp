// Discipline penalties, good conduct and the child-day count.
#include "domain/hesap/hesap_disiplin.hpp"

#include <algorithm>
#include <numeric>

#include "domain/hesap/hesap_bolum_oku.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/kural/madde.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// Works out two separate adjustments to a convict's dates. disiplin_iyi_hal walks the discipline
// records, reads each penalty's removal period from the JSON rules and keeps the latest date, plus
// a block when there are many solitary penalties; gm8_engeli tells it whether the sentences close
// the path without a waiting period. cocuk_gun_bonusu_hesapla settles on one counting rule for all
// sentences and searches for the number of days the KS date can move. Both append their reasons
// and warnings to the caller's vectors.
constexpr std::string_view GM8_DISI = "{} ({}) Geçici 8 kapsamı dışında";
constexpr std::string_view GM8_ISTISNA_GEREKCESI = "Geçici 8: {} 01.08.2017 öncesi, ancak {} → 48. madde süresi uygulanır";
constexpr std::string_view GM8_GEREKCESI =
    "Disiplin ({}): {} 01.08.2017 öncesi → Geçici 8: 48. madde süresi ARANMAZ; infaz edildiği için iyi hal kararıyla "
    "kaldırılabilir → en erken {}";
constexpr std::string_view GM8_UYARISI =
    "Geçici 8: '{}' disiplin cezası 48. madde süresi beklenmeden kaldırılabilir; bunun için idare ve gözlem kurulunun "
    "İYİ HAL KARARI gerekir. Hükümlü 5275 md. 9/3 kapsamındaysa (tehlikeli hâl nedeniyle yüksek güvenlikliye "
    "gönderilmiş) Geçici 8 uygulanmaz.";
constexpr std::string_view GM8_HUCRE_GEREKCESI =
    "Geçici 8 ile kaldırılan hücre cezası ({}) Açık Yön. 8 '5 ve üzeri hücre' engelinde SAYILMADI";
constexpr std::string_view EYLEM_TARIHI_UYARISI =
    "Disiplin ({}) infaz bitişi {}: eylem tarihi 01.08.2017 öncesiyse Geçici 8 ile 48. madde süresi aranmaz. Eylem "
    "tarihini girin (örn. 'eylem 15.07.2017').";
constexpr std::string_view KALDIRMA_GEREKCESI = "Disiplin: {} — infaz bitişi {} → kaldırma/iyi hal {} (5275 md. 48)";
constexpr std::string_view TAKVIM_UYARISI = "Disiplin kaldırma süreleri takvim ayı/yılı ile eklendi. Teyit edin.";

constexpr std::string_view COCUK_DONEM_UYARISI =
    "Dosyaların suç tarihleri farklı çocuk gün sayımı dönemlerine düşüyor; {} uygulandı. Teyit edin.";
constexpr std::string_view COCUK_ISTISNA_GEREKCESI = "{}: {} istisna suç olduğu için çocuk gün sayımı uygulanmadı";
constexpr std::string_view COCUK_ISTISNA_UYARISI =
    "Çocukken kurumda geçen günler var ama {} istisna olduğu için {} uygulanmadı. Teyit edin.";
constexpr std::string_view COCUK_BANT = "{} yaşından önce {} gün × {}";
constexpr std::string_view COCUK_BONUS_GEREKCESI = "{}: {} → {} gün fazladan sayıldı";
constexpr std::string_view COCUK_MAHSUPTA_GEREKCESI =
    "Çocukluk eki: belgedeki mahsup önceki kurum dönemlerinde çocukken geçen süreyi zaten {} gün fazla saymış; "
    "bu dönemlerin {} günlük eki yeniden sayılmadı";

// Fixed date of the act-date warning (the wording names it too).
constexpr Tarih EYLEM_UYARI_SINIRI{std::chrono::year{2019}, std::chrono::month{1}, std::chrono::day{1}};
// Lower edge of the first age band, so that the band is in practice open towards the past.
constexpr Tarih EN_ERKEN{std::chrono::year{1800}, std::chrono::month{1}, std::chrono::day{1}};

// The three parts of the period add up, and a part left out of the rules stays 0. With all three
// at 0 the penalty is removable on the day its execution ends.
struct Ceza {
    std::string ad;
    int gun = 0, ay = 0, yil = 0;
    bool hucre = false;
};

// The first entry with the code wins. A table that is not an array counts as having no entries,
// and the result points into it.
const Json* ceza_bul(const Json& tablo, const std::string& kod) {
    if (!tablo.is_array()) return nullptr;
    for (const auto& e : tablo)
        if (e.is_object() && e.contains("kod") && e["kod"].is_string() && e["kod"].get<std::string>() == kod) return &e;
    return nullptr;
}

std::vector<std::string> kodlar(const Json& tablo) {
    std::vector<std::string> v;
    if (tablo.is_array())
        for (const auto& e : tablo)
            if (e.is_object() && e.contains("kod") && e["kod"].is_string()) v.push_back(e["kod"].get<std::string>());
    return v;
}

// Tries the table for the convict's age first and then the other one, so a code listed in only one
// table is found at any age. A code in neither throws EksikBilgi, with the codes of the table
// tried first.
Ceza ceza_oku(const KuralSeti& k, const Hukumlu& h, const DisiplinKaydi& r) {
    static const Json bos = Json::array();
    const Json* y = bolum::alan(k.disiplin, "yetiskin");
    const Json* c = bolum::alan(k.disiplin, "cocuk");
    const Json& yetiskin = y ? *y : bos;
    const Json& cocuk = c ? *c : bos;
    // Age is taken on the day the execution of the penalty ended, not on the day of the act.
    const bool cocukken = yas(h.dogum_tarihi, r.infaz_bitis) < 18;
    const Json* e = ceza_bul(cocukken ? cocuk : yetiskin, r.kod);
    if (!e) e = ceza_bul(yetiskin, r.kod);
    if (!e) e = ceza_bul(cocuk, r.kod);
    if (!e) throw EksikBilgi(bicimle(DISIPLIN_TANINMADI, {r.kod}) + birlestir(kodlar(cocukken ? cocuk : yetiskin), ", "));
    const std::string yer = "disiplin." + r.kod;
    Ceza p;
    p.ad = bolum::metin(*e, "ad", yer, r.kod);
    p.gun = static_cast<int>(bolum::tam(*e, "gun", yer, 0));
    p.ay = static_cast<int>(bolum::tam(*e, "ay", yer, 0));
    p.yil = static_cast<int>(bolum::tam(*e, "yil", yer, 0));
    p.hucre = bolum::bayrak(*e, "hucre", yer);
    return p;
}

bool isaret_kesisir(const Dosya& d, const std::vector<std::string>& isaretler) {
    return std::any_of(isaretler.begin(), isaretler.end(), [&](const std::string& i) { return d.isaretli(i); });
}

// --- child days ---

bool kapsar(const CocukGunKurali& r, const Tarih& suc) {
    // The bounds are optional and must all hold; a rule without bounds covers every date. en_gec
    // includes its own day, sonra and once exclude theirs: with a bound on the 10th, a crime on
    // the 10th passes en_gec but fails the other two.
    if (r.suc_tarihi_en_gec && suc > *r.suc_tarihi_en_gec) return false;
    if (r.suc_tarihi_sonra && !(suc > *r.suc_tarihi_sonra)) return false;
    if (r.suc_tarihi_once && !(suc < *r.suc_tarihi_once)) return false;
    return true;
}

bool istisna_mi(const KuralSeti& k, const CocukGunKurali& r, const Dosya& d) {
    // The excepted articles are compared only for sentences under TCK; under another law the same
    // article number means something else.
    if (kanun_kodu(k, d.kanun) != "TCK") return false;
    return std::any_of(r.haric_maddeler.begin(), r.haric_maddeler.end(),
                       [&](const MaddeSatiri& s) { return madde_eslesir(s, d.madde, d.fikra, d.bent, "TCK"); });
}

// Measures from the later start to the earlier end: the 1st to 10th and the 5th to 20th are
// measured from the 5th to the 10th. Periods that do not meet would give a negative number and
// count as 0.
std::int64_t ortusme(const Tarih& a1, const Tarih& a2, const Tarih& b1, const Tarih& b2) {
    return std::max<std::int64_t>(0, gun_farki(std::max(a1, b1), std::min(a2, b2)));
}

// The two sums stay apart because the credit is set off against earlier periods only.
struct BantSayimi {
    std::int64_t onceki = 0;   // extra days from earlier periods
    std::int64_t guncel = 0;   // extra days from the current period
    std::vector<std::string> ayrinti;
};

// Splits childhood into bands, each running from the end of the one before to the birthday at
// yas_alti. The factors must be listed by rising age: after a band up to 18, one up to 15 would
// start behind its own end and count nothing.
BantSayimi bant_say(const CocukGunKurali& r, const Hukumlu& h, const Tarih& ks, const Tarih& son) {
    BantSayimi b;
    Tarih bas = EN_ERKEN;
    // Time in the current period counts only up to son, so the search below gets fewer days as it
    // moves the date back.
    const Tarih guncel_son = std::min(ks, son);
    for (const auto& kat : r.katsayilar) {
        const Tarih bit = yil_ekle(h.dogum_tarihi, kat.yas_alti);
        std::int64_t onceki = 0;
        for (const auto& d : h.kurum_donemleri) onceki += ortusme(bas, bit, d.baslangic, d.bitis);
        const std::int64_t guncel = ortusme(bas, bit, h.baslangic, guncel_son);
        if (onceki + guncel > 0) b.ayrinti.push_back(bicimle(COCUK_BANT, {sayi(kat.yas_alti), sayi(onceki + guncel), sayi(kat.kat)}));
        // A day already counts once by itself, so only kat - 1 is extra: 100 days at factor 3 give
        // 200. The detail text above shows the plain days and the full factor.
        b.onceki += onceki * (kat.kat - 1);
        b.guncel += guncel * (kat.kat - 1);
        bas = std::max(bas, bit);
    }
    return b;
}

}  // namespace

// The first sentence that is excluded settles it for all of them. A missing section gives the same
// empty result as no obstacle, so the caller checks for the section's date first.
std::optional<std::string> gm8_engeli(const KuralSeti& k, const std::vector<TurluDosya>& dosyalar) {
    const Json* g = bolum::alan(k.disiplin, "gecici_8");
    if (!g) return std::nullopt;
    const auto turler = bolum::metinler(*g, "haric_turler", "disiplin.gecici_8");
    const auto isaretler = bolum::metinler(*g, "haric_isaretler", "disiplin.gecici_8");
    for (const auto& td : dosyalar) {
        const Dosya& d = *td.dosya;
        // Law 3713 is excluded here whatever the two lists in the rules contain.
        if (std::find(turler.begin(), turler.end(), td.tur) != turler.end() || isaret_kesisir(d, isaretler) ||
            kanun_kodu(k, d.kanun) == "3713")
            return bicimle(GM8_DISI, {d.madde_metni(), td.tur});
    }
    return std::nullopt;
}

IyiHal disiplin_iyi_hal(const KuralSeti& k, const Hukumlu& h, std::vector<std::string>& gerekce,
                        std::vector<std::string>& uyarilar, const std::vector<TurluDosya>& dosyalar) {
    IyiHal s;
    // Starts from the convict's own date; the records below can move it later but not earlier.
    s.tarih = h.iyi_hal_tarihi;
    const Json* g = bolum::alan(k.disiplin, "gecici_8");
    // Without the section or its date the boundary is empty, and all records take the ordinary
    // removal period.
    const std::optional<Tarih> sinir = g ? bolum::tarih(*g, "eylem_once", "disiplin.gecici_8") : std::nullopt;
    const bool hucre_sayilmaz = g && bolum::bayrak(*g, "hucre_sayilmaz", "disiplin.gecici_8");
    const std::optional<std::string> engel = sinir ? gm8_engeli(k, dosyalar) : std::nullopt;
    auto sonra = [&](const Tarih& t) { s.tarih = s.tarih ? std::max(*s.tarih, t) : t; };
    std::vector<Tarih> hucreler;

    for (const auto& r : h.disiplinler) {
        // Read before the branches, so an unknown code throws even for a record whose period is
        // then not used.
        const Ceza p = ceza_oku(k, h, r);
        // Without an act date the end of execution stands in for it: if that lies before the
        // boundary, the act does too.
        const Tarih olcu = r.eylem_tarihi.value_or(r.infaz_bitis);
        if (sinir && olcu < *sinir) {
            const std::string ne = r.eylem_tarihi
                                       ? "eylem " + tr(*r.eylem_tarihi)
                                       : "infaz bitişi " + tr(r.infaz_bitis) + " (eylem bu tarihten önce)";
            // No continue in this branch: the reason is noted and the record goes on to the
            // ordinary period below.
            if (engel) {
                gerekce.push_back(bicimle(GM8_ISTISNA_GEREKCESI, {ne, *engel}));
            } else {
                gerekce.push_back(bicimle(GM8_GEREKCESI, {p.ad, ne, tr(r.infaz_bitis)}));
                uyarilar.push_back(bicimle(GM8_UYARISI, {p.ad}));
                // No waiting period is added; the end of execution itself becomes the good-conduct
                // date.
                sonra(r.infaz_bitis);
                if (p.hucre) {
                    if (hucre_sayilmaz) gerekce.push_back(bicimle(GM8_HUCRE_GEREKCESI, {p.ad}));
                    else hucreler.push_back(r.infaz_bitis);
                }
                continue;
            }
        } else if (sinir && !r.eylem_tarihi && r.infaz_bitis < EYLEM_UYARI_SINIRI) {
            // The penalty ended on or after the boundary but the act may be older. The user is
            // asked for the act date, and the ordinary period applies meanwhile.
            uyarilar.push_back(bicimle(EYLEM_TARIHI_UYARISI, {p.ad, tr(r.infaz_bitis)}));
        }
        // Days go first, then months, then years, and the order can change the result: 20 January
        // plus 15 days and one month is 4 March, while the month first gives 7 March in a common
        // year.
        const Tarih kaldirma = yil_ekle(ay_ekle(gun_ekle(r.infaz_bitis, p.gun), p.ay), p.yil);
        gerekce.push_back(bicimle(KALDIRMA_GEREKCESI, {p.ad, tr(r.infaz_bitis), tr(kaldirma)}));
        sonra(kaldirma);
        if (p.hucre) hucreler.push_back(kaldirma);
    }

    // Warns only when there are records, the unit is "takvim" and the rules do not mark it as
    // confirmed.
    if (!h.disiplinler.empty() && bolum::metin(k.disiplin, "sure_birimi", "disiplin") == "takvim" &&
        !bolum::bayrak(k.disiplin, "sure_birimi_teyit", "disiplin"))
        uyarilar.push_back(std::string(TAKVIM_UYARISI));
    if (const Json* hs = bolum::alan(k.disiplin, "acik_hucre_siniri")) {
        const auto adet = bolum::tam(*hs, "adet", "disiplin.acik_hucre_siniri", 5);
        const auto bekleme = bolum::tam(*hs, "bekleme_yil", "disiplin.acik_hucre_siniri", 1);
        // The emptiness test keeps max_element from being dereferenced on an empty list if the
        // rules set adet to 0. With the defaults, five solitary penalties block until one year
        // after the latest of their dates; four do not block.
        if (!hucreler.empty() && static_cast<std::int64_t>(hucreler.size()) >= adet)
            s.hucre_siniri = yil_ekle(*std::max_element(hucreler.begin(), hucreler.end()), static_cast<int>(bekleme));
    }
    return s;
}

// Leaves early, with 0 and no message, when there are no rules, no childhood time in an
// institution or no rule for the crime dates. Otherwise it picks one rule, stops at 0 with a
// reason if an excepted sentence falls under it, and then searches for the bonus.
std::int64_t cocuk_gun_bonusu_hesapla(const KuralSeti& k, const Hukumlu& h, const std::vector<TurluDosya>& dosyalar,
                                      const Tarih& ks_tarihi, std::vector<std::string>& gerekce,
                                      std::vector<std::string>& uyarilar) {
    if (k.cocuk_gun_sayimi.empty()) return 0;
    const Tarih on_sekiz = yil_ekle(h.dogum_tarihi, 18);
    // The start of a period is enough to test: one that starts on or after the 18th birthday holds
    // no childhood days.
    bool cocukken = h.baslangic < on_sekiz;
    for (const auto& d : h.kurum_donemleri) cocukken = cocukken || d.baslangic < on_sekiz;
    if (!cocukken) return 0;

    // Each sentence's rule by its crime date; one rule for all.
    std::vector<std::optional<std::size_t>> secim;
    // secim runs parallel to dosyalar, with an empty slot where no rule covers the crime date;
    // secilen holds the distinct rules in the order they were met.
    std::vector<std::size_t> secilen;
    for (const auto& td : dosyalar) {
        std::optional<std::size_t> r;
        // Rules may overlap in time; the first one in rule order is taken.
        for (std::size_t i = 0; i < k.cocuk_gun_sayimi.size() && !r; ++i)
            if (kapsar(k.cocuk_gun_sayimi[i], td.dosya->suc_tarihi)) r = i;
        secim.push_back(r);
        if (r && std::find(secilen.begin(), secilen.end(), *r) == secilen.end()) secilen.push_back(*r);
    }
    if (secilen.empty()) return 0;
    // Looks only at sentences whose own crime date led to rule r, so an article excepted under a
    // different rule does not count.
    auto istisnali = [&](std::size_t r) -> const Dosya* {
        for (std::size_t i = 0; i < dosyalar.size(); ++i)
            if (secim[i] == r && istisna_mi(k, k.cocuk_gun_sayimi[r], *dosyalar[i].dosya)) return dosyalar[i].dosya;
        return nullptr;
    };
    std::size_t kural = secilen.front();
    if (secilen.size() > 1) {
        // A rule under which a sentence is excepted takes precedence over the factor comparison,
        // which leads to no bonus at all below.
        auto tercih = std::find_if(secilen.begin(), secilen.end(), [&](std::size_t r) { return istisnali(r) != nullptr; });
        if (tercih != secilen.end()) {
            kural = *tercih;
        } else {
            auto kat_toplam = [&](std::size_t r) {
                const auto& ks = k.cocuk_gun_sayimi[r].katsayilar;
                return std::accumulate(ks.begin(), ks.end(), 0, [](int t, const CocukKatsayi& c) { return t + c.kat; });
            };
            // Smallest sum of factors; then one with exceptions; then the first chosen.
            for (std::size_t r : secilen) {
                // kural starts as the first chosen rule, so its comparison with itself changes
                // nothing. Sums of 5 and 4 select the second rule; with 5 and 5 the second wins
                // only if it alone lists exceptions.
                const int a = kat_toplam(r), b = kat_toplam(kural);
                const bool ah = !k.cocuk_gun_sayimi[r].haric_maddeler.empty();
                const bool bh = !k.cocuk_gun_sayimi[kural].haric_maddeler.empty();
                if (a < b || (a == b && ah && !bh)) kural = r;
            }
        }
        uyarilar.push_back(bicimle(COCUK_DONEM_UYARISI, {k.cocuk_gun_sayimi[kural].ad}));
    }
    const CocukGunKurali& r = k.cocuk_gun_sayimi[kural];
    // A single excepted sentence cancels the count for the whole set.
    if (const Dosya* d = istisnali(kural)) {
        gerekce.push_back(bicimle(COCUK_ISTISNA_GEREKCESI, {r.ad, d->madde_metni()}));
        uyarilar.push_back(bicimle(COCUK_ISTISNA_UYARISI, {d->madde_metni(), r.ad}));
        return 0;
    }

    // Earlier periods are credited: what the credit already counted for a
    // childhood day there is taken off, so no day is counted twice.
    auto net = [&](const BantSayimi& b) {
        // The floor at 0 keeps a large credit from eating into current days. With 40 current and
        // 100 earlier extra days, a credit of 70 leaves 70 and a credit of 130 leaves 40.
        return b.guncel + std::max<std::int64_t>(0, b.onceki - h.cocuk_mahsup_eki);
    };
    // The KS date moves earlier by x days when x does not exceed the extra
    // days counted up to the moved date: the largest such x. Where the move
    // does not cut into childhood days this is the count at the KS date.
    auto fazla = [&](std::int64_t x) { return net(bant_say(r, h, ks_tarihi, gun_ekle(ks_tarihi, -x))); };
    // The count at the unmoved date is the upper limit, since with factors of at least 1 an
    // earlier date cannot add days. For the same reason the test in the loop turns from true to
    // false only once, which the halving needs.
    std::int64_t alt = 0, ust = net(bant_say(r, h, ks_tarihi, ks_tarihi));
    // Example: factor 2 and a current period that began 100 days before KS, all in childhood.
    // Moving by x leaves 100 - x extra days, so 50 passes, 51 fails against 49, and the bonus is
    // 50.
    while (alt < ust) {
        // Rounds up so that the range shrinks: between 4 and 5 it tries 5, while rounding down
        // would try 4 again without end.
        const std::int64_t orta = alt + (ust - alt + 1) / 2;
        if (orta <= fazla(orta)) alt = orta;
        else ust = orta - 1;
    }
    const std::int64_t bonus = alt;
    // Counted again at the moved date, so that the days in the reasoning match the bonus returned.
    const BantSayimi b = bant_say(r, h, ks_tarihi, gun_ekle(ks_tarihi, -bonus));
    if (h.cocuk_mahsup_eki > 0 && b.onceki > 0)
        gerekce.push_back(bicimle(COCUK_MAHSUPTA_GEREKCESI, {sayi(h.cocuk_mahsup_eki), sayi(b.onceki)}));
    if (bonus > 0) gerekce.push_back(bicimle(COCUK_BONUS_GEREKCESI, {r.ad, birlestir(b.ayrinti, "; "), sayi(bonus)}));
    return bonus;
}

}  // namespace kovelti
