// Main flow of the calculation: entry checks, per-sentence days, KS days by
// the method, limits, the full-term, KS, DS and open dates, and the
// comparison of the four methods.
#include "domain/hesap/hesap.hpp"

#include <algorithm>
#include <set>

#include "domain/hesap/hesap_acik.hpp"
#include "domain/hesap/hesap_baglam.hpp"
#include "domain/hesap/hesap_dosya.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/hesap/hesap_muebbet.hpp"
#include "domain/hesap/hesap_sinir.hpp"
#include "domain/hesap/hesap_sonraki.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

constexpr std::string_view YONTEM_HATASI = "Yöntem şunlardan biri olmalı: ('tefrik', 'toplam', 'artik_yil', 'oran_grubu')";
constexpr std::string_view GERI_SAYIM_HATASI = "Geri sayım şunlardan biri olmalı: ('lehe', 'gun', 'takvim')";
constexpr std::string_view DOSYA_YOK_HATASI = "En az bir dosya girilmeli.";
constexpr std::string_view COCUK_HAKEDEREK_GEREKCESI =
    "Hakederek: çocukken geçen sürenin KS için katlanan {} günü hakederekten düşülmedi (çocukken kurumda geçen "
    "sürenin katlanarak sayılması yalnız koşullu salıverme hesabı içindir)";
constexpr std::string_view COCUK_GUN_GEREKCESI =
    "Çocukken kurumda geçen günler fazla sayıldı: KS {} gün öne alındı → {}";
constexpr std::string_view DS_FARKLI_UYARISI =
    "Dosyaların DS süreleri farklı; en kısası alındı. Kurum uygulamasıyla teyit edin.";
constexpr std::string_view ACIK_KESIN_AZ_GEREKCESI =
    "Açık Yön. 6/2: KS'ye '{} yıldan az' süre kalması → {} yıl kala günün ertesi";
constexpr std::string_view LEHE_SECIM = "hükümlü lehine olan seçildi: ";
constexpr std::string_view LEHE_ONEKI = "Hükümlü lehine → ";

// Limits that keep the date arithmetic inside the calendar's range.
constexpr int EN_ERKEN_YIL = 1850, EN_GEC_YIL = 2250;
constexpr int EN_FAZLA_YIL = 1000, EN_FAZLA_AY = 12000, EN_FAZLA_GUN = 400000;
constexpr std::int64_t EN_FAZLA_GUN_SAYISI = 1000000;

// ok() rejects impossible days such as 30 February before the year is compared; both limit years
// are accepted.
bool yil_icinde(const Tarih& t) {
    return t.ok() && static_cast<int>(t.year()) >= EN_ERKEN_YIL && static_cast<int>(t.year()) <= EN_GEC_YIL;
}

void tarih_denetle(const Tarih& t, const std::string& ne) {
    if (!yil_icinde(t)) throw DegerHatasi(ne + " geçersiz veya " + std::to_string(EN_ERKEN_YIL) + "–" +
                                          std::to_string(EN_GEC_YIL) + " aralığı dışında.");
}

void gun_denetle(std::int64_t n, const std::string& ne) {
    if (n < 0 || n > EN_FAZLA_GUN_SAYISI)
        throw DegerHatasi(ne + " 0 ile " + std::to_string(EN_FAZLA_GUN_SAYISI) + " gün arasında olmalı.");
}

// Checks the arguments that need no rule set, so a wrong method name is reported before the rules
// are read.
void giris_denetle(std::string_view yontem, std::string_view geri_sayim, const std::vector<Dosya>& dosyalar) {
    if (std::find(YONTEMLER.begin(), YONTEMLER.end(), yontem) == YONTEMLER.end())
        throw DegerHatasi(std::string(YONTEM_HATASI));
    if (std::find(GERI_SAYIMLAR.begin(), GERI_SAYIMLAR.end(), geri_sayim) == GERI_SAYIMLAR.end())
        throw DegerHatasi(std::string(GERI_SAYIM_HATASI));
    if (dosyalar.empty()) throw DegerHatasi(std::string(DOSYA_YOK_HATASI));
}

// Missing dates are information to ask for; impossible values are invalid arguments.
void kayit_denetle(const Hukumlu& h, const std::vector<Dosya>& dosyalar) {
    // An empty date means "not entered". It must be tested before tarih_denetle, which would
    // report the same value as an invalid argument instead of missing information.
    if (h.dogum_tarihi == Tarih{}) throw EksikBilgi("Hükümlünün doğum tarihi girilmeli.");
    if (h.baslangic == Tarih{}) throw EksikBilgi("İnfaza başlama (kuruma giriş) tarihi girilmeli.");
    tarih_denetle(h.dogum_tarihi, "Doğum tarihi");
    tarih_denetle(h.baslangic, "İnfaza başlama tarihi");
    gun_denetle(h.mahsup_gun, "Mahsup");
    gun_denetle(h.cocuk_mahsup_eki, "Çocukluk mahsup eki");
    gun_denetle(h.denetimde_gecen_gun, "Denetimde geçen süre");
    gun_denetle(h.gm_kapali_onceki_gun, "Önceki kapalı süre");
    if (h.acik_onceki_gun) gun_denetle(*h.acik_onceki_gun, "Önceki kurum süresi");
    for (const auto& d : h.kurum_donemleri) {
        tarih_denetle(d.baslangic, "Kurum dönemi başlangıcı");
        tarih_denetle(d.bitis, "Kurum dönemi bitişi");
    }
    for (std::size_t i = 0; i < dosyalar.size(); ++i) {
        const Dosya& d = dosyalar[i];
        // Until the article is known the sentence is named by its position, counted from 1, so the
        // first one reads "1. dosya" in the message.
        const std::string ad = d.madde.empty() ? std::to_string(i + 1) + ". dosya" : d.ad();
        if (d.madde.empty()) throw EksikBilgi(ad + ": madde girilmeli.");
        if (d.suc_tarihi == Tarih{}) throw EksikBilgi(ad + ": suç tarihi girilmeli.");
        tarih_denetle(d.suc_tarihi, ad + ": suç tarihi");
        if (d.kesinlesme_tarihi) tarih_denetle(*d.kesinlesme_tarihi, ad + ": kesinleşme tarihi");
        // Months and days are not held to 12 and 30: a sentence written as 18 months is accepted
        // and converted by gun_sayisi.
        if (d.yil < 0 || d.ay < 0 || d.gun < 0 || d.yil > EN_FAZLA_YIL || d.ay > EN_FAZLA_AY || d.gun > EN_FAZLA_GUN)
            throw DegerHatasi(ad + ": ceza süresi geçersiz (" + std::to_string(d.yil) + " yıl " + std::to_string(d.ay) +
                              " ay " + std::to_string(d.gun) + " gün).");
        if (d.mukerrirlik < 0) throw DegerHatasi(ad + ": mükerrirlik 0, 1 veya 2 olmalı.");
        if (d.tekerrure_esas_ceza_gun) gun_denetle(*d.tekerrure_esas_ceza_gun, ad + ": tekerrüre esas ceza");
        if (d.tekerrur_esas_notta) gun_denetle(*d.tekerrur_esas_notta, ad + ": tekerrüre esas ceza (not)");
    }
}

// Uses the rule set's fixed lengths. With 365-day years and 30-day months, 2 years 6 months 10
// days is 730 + 180 + 10 = 920 days.
std::int64_t gun_sayisi(const Dosya& d, const KuralSeti& k) {
    return static_cast<std::int64_t>(d.yil) * k.yil_gun + static_cast<std::int64_t>(d.ay) * k.ay_gun + d.gun;
}

std::string secim_metni(std::string_view mod) { return mod == "lehe" ? std::string(LEHE_SECIM) : std::string(); }

Sonuc hesapla_ic(const Hukumlu& h, const std::vector<Dosya>& dosyalar, std::string_view yontem, const KuralSeti& k,
                 const HesapKurallari& hk, std::string_view geri_sayim, std::optional<Tarih> bugun) {
    kayit_denetle(h, dosyalar);
    // The context carries the inputs and collects reasons and warnings through the steps. They
    // move into the result at the very end, so a step that throws leaves no partial result.
    Baglam b{k, hk, h, yontem, geri_sayim, bugun, {}, {}, false, {}, {}, 0, Oran(0), Oran(0)};
    Sonuc s;
    s.yontem = std::string(yontem);
    s.kural_surumu = k.surum;

    // Pre-pass, per-sentence rules, extra rights and special situations.
    on_gecis(b, dosyalar);
    b.kurallar.reserve(b.dosyalar.size());
    // Rules are appended in sentence order, so b.kurallar[i] belongs to b.dosyalar[i]. The steps
    // below rely on this shared index, and s.dosyalar keeps the same order.
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) b.kurallar.push_back(dosya_kurali(b, i));
    ek_haklari_uygula(b);

    // Per-sentence days, in input order.
    Tarih imlec = h.baslangic;
    s.dosyalar.reserve(b.dosyalar.size());
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) {
        const Dosya& d = b.dosyalar[i];
        const DosyaKurali& r = b.kurallar[i];
        std::int64_t gun;
        if (yontem == "artik_yil") {
            // Here the sentences are laid end to end from the admission date. A sentence's day
            // count can therefore depend on where it starts, and so on its place in the input.
            gun = takvim_gun(imlec, d.yil, d.ay, d.gun, k.ay_gun);
            imlec = gun_ekle(imlec, gun);
        } else {
            gun = gun_sayisi(d, k);
        }
        // Comes before the rate is applied, because the adjusted day count is both the base of the
        // KS share and the value stored as ceza_gun.
        gun = cevrilen_siniri(b, i, gun);
        // The share stays a fraction: 365 days at 1/2 is 182 1/2. Rounding here would erase the
        // difference between the counting methods, which lies in when they round.
        Oran kesirli = oran_carp(Oran(gun), r.oran);
        // Each of these steps takes the share left by the one before, so changing their order can
        // change the result.
        kesirli = mulga_indirimi(b, i, kesirli);
        kesirli = tekerrur_farki(b, i, gun, kesirli);
        muebbet_dosya_adimi(b, i, gun, kesirli);

        DosyaSonucu ds;
        ds.etiket = d.ad();
        ds.suc_turu = r.tur;
        ds.oran = r.oran;
        ds.ceza_gun = gun;
        ds.ks_kesirli = kesirli;
        ds.ds_yil = r.ds_yil;
        ds.acik_yil = r.acik_yil;
        ds.cocuk = r.cocuk;
        ds.uygulanan_haklar = r.uygulanan_haklar;
        ds.kanun = r.kanun_kodu;
        ds.acik_kesin_az = r.acik_kesin_az;
        ds.muebbet = d.muebbet;
        s.dosyalar.push_back(std::move(ds));
    }

    // KS days by the method.
    std::int64_t ks_gun = 0, toplam = 0;
    for (const auto& ds : s.dosyalar) toplam += ds.ceza_gun;
    if (yontem == "tefrik") {
        // Rounds every sentence by itself: two shares of 182 1/2 give 182 + 182 = 364 days, where
        // a single rounding of the sum gives 365.
        for (const auto& ds : s.dosyalar) ks_gun += asagi_yuvarla(ds.ks_kesirli);
        b.gerekce_ekle(std::string(TEFRIK_GEREKCESI));
    } else if (yontem == "oran_grubu") {
        std::vector<std::pair<Oran, Oran>> gruplar;
        for (const auto& ds : s.dosyalar) {
            // Groups form by equal rate, wherever the sentences stand in the list. Shares of 182
            // 1/2 and 182 1/2 at 1/2, plus 273 3/4 at 3/4, give 365 + 273 = 638 days; rounding
            // each sentence separately gives 637.
            auto it = std::find_if(gruplar.begin(), gruplar.end(), [&](const auto& g) { return g.first == ds.oran; });
            if (it == gruplar.end()) gruplar.emplace_back(ds.oran, ds.ks_kesirli);
            else it->second = oran_topla(it->second, ds.ks_kesirli);
        }
        for (const auto& g : gruplar) ks_gun += asagi_yuvarla(g.second);
        b.gerekce_ekle(std::string(ORAN_GRUBU_GEREKCESI));
    } else {
        // Serves both "toplam" and "artik_yil"; those two differ in how the days were counted
        // above, not in the rounding.
        Oran t{0};
        for (const auto& ds : s.dosyalar) t = oran_topla(t, ds.ks_kesirli);
        ks_gun = asagi_yuvarla(t);
        b.gerekce_ekle(std::string(TOPLAM_GEREKCESI));
    }

    // Limits: the combined life rule, or the several-sentence limits.
    const bool muebbet = muebbet_var(b);
    // With a life sentence the combined rule replaces the several-sentence limits. Without one, a
    // single sentence reaches ust_sinirlar only if it is marked ictima.
    if (muebbet) {
        muebbet_birlesik(b, ks_gun);
    } else if (b.dosyalar.size() > 1 ||
               std::any_of(b.dosyalar.begin(), b.dosyalar.end(), [](const Dosya& d) { return d.ictima; })) {
        ust_sinirlar(b, ks_gun, toplam);
    }
    // Stored after the limit steps, which are handed these totals; the dates below are computed
    // from the same two variables.
    s.toplam_ceza_gun = toplam;
    s.ks_gun = ks_gun;

    // Full-term and KS dates.
    if (muebbet) {
        s.hakederek = muebbet_bihakkin(b, s);
    } else {
        // Credit shortens the term, and the childhood extra is added back because it counts toward
        // KS alone. With 730 days, 30 credited and 10 of them extra, 710 days are added: from 1
        // January 2024 that is 11 December 2025.
        s.hakederek = gun_ekle(h.baslangic, toplam - h.mahsup_gun + h.cocuk_mahsup_eki);
        if (h.cocuk_mahsup_eki != 0) b.gerekce_ekle(bicimle(COCUK_HAKEDEREK_GEREKCESI, {sayi(h.cocuk_mahsup_eki)}));
    }
    // The childhood extra is not added back here, so the whole credit brings the KS date forward.
    s.kosullu_salivere = gun_ekle(h.baslangic, ks_gun - h.mahsup_gun);
    b.gerekce_ekle(bicimle(TOPLAM_KS_GEREKCESI, {sayi(toplam), sayi(ks_gun), sayi(h.mahsup_gun)}));
    // The bonus is worked out once, from the KS date before the shift, and is not recomputed for
    // the earlier date. Zero leaves both the date and the reasons untouched.
    if (const std::int64_t bonus = cocuk_gun_bonusu(b, s.kosullu_salivere); bonus > 0) {
        s.kosullu_salivere = gun_ekle(s.kosullu_salivere, -bonus);
        b.gerekce_ekle(bicimle(COCUK_GUN_GEREKCESI, {sayi(bonus), tr(s.kosullu_salivere)}));
    }
    // DS and open dates are both counted back from this value, so it has to be taken after the
    // childhood bonus.
    const Tarih ks = s.kosullu_salivere;

    // DS date from the sentences that can lead to it.
    std::set<int> ds_yillari;
    std::optional<int> ds_yil;
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i)
        if (!ds_disi(b, i)) {
            // The set serves the warning, the minimum serves the date: periods of 1 and 3 years
            // give a DS period of 1 year and a warning that they differ.
            ds_yillari.insert(b.kurallar[i].ds_yil);
            ds_yil = std::min(ds_yil.value_or(b.kurallar[i].ds_yil), b.kurallar[i].ds_yil);
        }
    if (ds_yillari.size() > 1) b.uyari_ekle(std::string(DS_FARKLI_UYARISI));
    // When no sentence can lead to DS the period is 0, and counting back 0 years yields the KS
    // date itself.
    s.ds_yil = ds_yil.value_or(0);
    const GeriSayim ds_geri = yil_geri(ks, s.ds_yil, geri_sayim, k.yil_gun);
    // DS cannot precede admission. The uncapped date is passed on beside the capped one, so
    // ds_kisitlari can tell them apart.
    std::optional<Tarih> ds = std::max(h.baslangic, ds_geri.tarih);
    ds_kisitlari(b, s, ds_geri.tarih, ds);

    // Open date: the latest candidate over the sentences.
    const bool acik_hakki = std::all_of(b.kurallar.begin(), b.kurallar.end(), [](const auto& r) { return r.acik_yil.has_value(); });
    std::optional<GeriSayim> acik_geri;
    // One sentence without an open period denies the open date for the whole file: acik_yil and
    // acik_tarihi stay as they were and the countdown line says there is no right.
    if (acik_hakki) {
        struct Aday {
            Tarih tarih;
            int yil;
            bool kesin_az;
            std::string_view sekil;
        };
        std::optional<Aday> en;
        for (const auto& r : b.kurallar) {
            GeriSayim g = yil_geri(ks, *r.acik_yil, geri_sayim, k.yil_gun);
            // "Less than n years left" begins the day after the n-year point. For a KS date of 1
            // June 2030 and 3 calendar years the candidate is 2 June 2027, not 1 June.
            Aday a{r.acik_kesin_az ? gun_ekle(g.tarih, 1) : g.tarih, *r.acik_yil, r.acik_kesin_az, g.sekil};
            auto anahtar = [](const Aday& x) { return std::make_tuple(x.tarih, x.yil, x.kesin_az, x.sekil); };
            // The latest date wins, so the strictest sentence governs: 5 and 3 years before 1 June
            // 2030 give 2025 and 2027, and 2027 is kept. Year, strictness and shape break ties, so
            // the reported details do not depend on input order.
            if (!en || anahtar(a) > anahtar(*en)) en = a;
        }
        s.acik_yil = en->yil;
        s.acik_tarihi = std::max(h.baslangic, en->tarih);
        acik_geri = GeriSayim{en->tarih, en->sekil};
        if (en->kesin_az) b.gerekce_ekle(bicimle(ACIK_KESIN_AZ_GEREKCESI, {sayi(en->yil), sayi(en->yil)}));
    }

    // Countdown line and the shapes used.
    std::string satir = bicimle(DS_GERI_SAYIM, {sayi(s.ds_yil), secim_metni(geri_sayim), geri_sayim_adi(ds_geri.sekil)});
    satir += acik_geri ? bicimle(ACIK_GERI_SAYIM, {sayi(*s.acik_yil), secim_metni(geri_sayim), geri_sayim_adi(acik_geri->sekil)})
                       : std::string(ACIK_HAKKI_YOK);
    b.gerekce_ekle(std::move(satir));
    // DS and open may have used different shapes. The set removes a repeat and fixes the order, so
    // the same pair always gives the same text.
    std::set<std::string_view> sekiller{ds_geri.sekil};
    if (acik_geri) sekiller.insert(acik_geri->sekil);
    std::vector<std::string> adlar;
    for (auto sk : sekiller) adlar.emplace_back(geri_sayim_adi(sk));
    s.geri_sayim = (geri_sayim == "lehe" ? std::string(LEHE_ONEKI) : std::string()) + birlestir(adlar, " / ");

    // From here the steps work on the result itself. The one-tenth rule must run before
    // ks_sonrasi_tarihler, which has to see the DS date that rule leaves.
    s.denetimli_serbestlik = ds;
    acik_kosullari(b, s);
    onda_bir(b, s.ks_gun, s.denetimli_serbestlik);
    // A DS or open date after the KS date has no meaning: the convict goes
    // straight to conditional release (large credit, the one-tenth rule).
    ks_sonrasi_tarihler(b, s);
    acik_yonetmeligi(b, s);

    disiplin_ve_iyi_hal(b, s);
    // A life sentence adds 100 rule-set years to the total passed on, 36,500 days with a 365-day
    // year. The stored toplam_ceza_gun is not changed.
    kurul_belirle(b, s, s.toplam_ceza_gun + (muebbet ? 100LL * k.yil_gun : 0));
    b.gerekce_ekle(bicimle(KURAL_DOSYASI_GEREKCESI, {k.dosya, k.surum}));

    // Must stay behind the last gerekce_ekle call, since the lists are moved out of the context
    // here.
    s.gerekce = std::move(b.gerekce);
    s.uyarilar = std::move(b.uyarilar);
    return s;
}

}  // namespace

// With 365-day years, one year back from 1 March 2024 is 2 March 2023 by days and 1 March 2023 by
// calendar, so "lehe" takes the calendar form. From 1 March 2025 both give 1 March 2024, and the
// tie is reported as "gun". A mode other than "gun" or "takvim" is treated as "lehe";
// giris_denetle filters the names beforehand.
GeriSayim yil_geri(const Tarih& t, int n, std::string_view mod, int yil_gun) {
    const Tarih gun = gun_ekle(t, -static_cast<std::int64_t>(n) * yil_gun);
    const Tarih takvim = yil_ekle(t, -n);
    if (mod == "gun") return {gun, "gun"};
    if (mod == "takvim") return {takvim, "takvim"};
    if (takvim < gun) return {takvim, "takvim"};
    return {gun, "gun"};
}

Sonuc hesapla(const Hukumlu& hukumlu, const std::vector<Dosya>& dosyalar, std::string_view yontem,
              const KuralSeti& kurallar, std::string_view geri_sayim, std::optional<Tarih> bugun) {
    giris_denetle(yontem, geri_sayim, dosyalar);
    const HesapKurallari hk = hesap_kurallari_oku(kurallar);
    return hesapla_ic(hukumlu, dosyalar, yontem, kurallar, hk, geri_sayim, bugun);
}

Karsilastirma karsilastir(const Hukumlu& hukumlu, const std::vector<Dosya>& dosyalar, const KuralSeti& kurallar,
                          std::string_view geri_sayim, std::optional<Tarih> bugun) {
    // The first method merely fills the argument, as the loop below supplies its own names; what
    // is really checked is the countdown mode and that there is a sentence.
    giris_denetle(YONTEMLER[0], geri_sayim, dosyalar);
    const HesapKurallari hk = hesap_kurallari_oku(kurallar);
    Karsilastirma c;
    // The rule values are read once and shared by the runs. An exception in one method ends the
    // whole comparison.
    for (auto y : YONTEMLER) c.sonuclar.emplace_back(std::string(y), hesapla_ic(hukumlu, dosyalar, y, kurallar, hk, geri_sayim, bugun));
    c.lehe_yontem = lehe_yontem_sec(c.sonuclar);
    return c;
}

std::string lehe_yontem_sec(const std::vector<std::pair<std::string, Sonuc>>& sonuclar) {
    if (sonuclar.empty()) throw DegerHatasi("Karşılaştırılacak hesap sonucu yok.");
    // Earliest KS date, then earliest full-term date (absent is latest), then list order.
    auto anahtar = [](const Sonuc& s) {
        // The flag stands before the date because an absent full-term date is replaced by an empty
        // one, which would otherwise sort as the earliest.
        return std::make_tuple(s.kosullu_salivere, !s.hakederek.has_value(), s.hakederek.value_or(Tarih{}));
    };
    // Replaced only by a strictly smaller key, so on a full tie the earlier entry in the list
    // stays the favoured one.
    const auto* en = &sonuclar.front();
    for (const auto& p : sonuclar)
        if (anahtar(p.second) < anahtar(en->second)) en = &p;
    return en->first;
}

DenemeHesabiSonucu deneme_hesabi(const KuralSeti* kurallar, std::string_view yukleme_hatasi) {
    using namespace std::chrono;
    DenemeHesabiSonucu d;
    if (!kurallar) {
        d.hata = bicimle(DENEME_HESABI_HATASI,
                         {yukleme_hatasi.empty() ? std::string_view("kural dosyası yüklenemedi") : yukleme_hatasi});
        return d;
    }
    try {
        Hukumlu h;
        // The sample is fixed and passes no current day, so the outcome depends on the rule set
        // alone: a 2-year sentence under 142/1, with admission on 1 January 2024.
        h.dogum_tarihi = Tarih{year{1990}, month{1}, day{1}};
        h.baslangic = Tarih{year{2024}, month{1}, day{1}};
        Dosya dosya;
        dosya.madde = "142";
        dosya.fikra = "1";
        dosya.suc_tarihi = Tarih{year{2023}, month{5}, day{1}};
        dosya.yil = 2;
        const Sonuc s = hesapla(h, {dosya}, "tefrik", *kurallar, "lehe");
        d.satir = bicimle(DENEME_HESABI_SATIRI, {tr(s.kosullu_salivere)});
    } catch (const std::exception& e) {
        // A failure becomes text instead of leaving the self-check, so the caller finds either
        // satir or hata filled, not both.
        d.hata = bicimle(DENEME_HESABI_HATASI, {e.what()});
    }
    return d;
}

}  // namespace kovelti
