// Rules over several sentences and the convict's history: converted-fine
// caps, the 108/2 comparison, the general, organised and recidivist limits
// (three ways), the full-term cap ways, DS exclusions, time already under
// supervision and the one-tenth rule. Fixture: general limit 28 years (10220
// days), organised 30 (10950), recidivist 32 (11680); "142" is 1/2, first
// recidivism 1/2 → 2/3, second 1/2 → 3/4; "220" is organised at 2/3.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "domain/hesap/hesap.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti {
namespace {
using namespace ornek;

// Runs hesapla on hand-built sentences and checks the limits that depend on how sentences combine
// or on what the convict has already served. The tests build Dosya and Hukumlu values, pass them
// with a KuralSeti, and compare the returned Sonuc with day counts and dates worked out by hand.
// Many also look for the Turkish reasoning and warning lines, so a right number reached through
// the wrong rule still fails. No rule set or sentence is shared between tests. The helper below
// takes its sentence by value and returns the changed copy, so a recidivism count can be added
// inside a call.
Dosya mukerrir(Dosya d, int kez) {
    d.mukerrirlik = kez;
    return d;
}

// The two caps act one after the other, in list order. The first sentence is 4 × 365 = 1460 days
// and is cut to the single-sentence cap of 1095. The second is 1095 days and fits that cap, but
// only 1825 − 1095 = 730 days are left under the five-year total, so it is cut to 730. Swapping
// the sentences would change which one pays for the total cap.
TEST(ParaCezasindanCevrilen, TekVeToplamSinir) {
    const KuralSeti k = kurallar();
    Dosya a = dosya("5", T(2023, 1, 1), 4), b = dosya("5", T(2023, 1, 1), 3);
    // The law number alone makes these sentences count as converted fines; the test sets no flag
    // for it.
    a.kanun = b.kanun = "5941";
    a.etiket = "Çek 1";
    b.etiket = "Çek 2";
    const Sonuc s = hesapla(hukumlu(T(1980, 1, 1), T(2024, 1, 1)), {a, b}, "tefrik", k);
    EXPECT_EQ(s.dosyalar[0].ceza_gun, 1095);
    EXPECT_EQ(s.dosyalar[1].ceza_gun, 730);
    // No release rate is applied to converted fines, so KS is the capped total, 1095 + 730 = 1825
    // days. Counted from 01.01.2024 across the leap days of 2024 and 2028, that ends on
    // 30.12.2028. As both sentences are outside DS, the DS date must be empty and not merely equal
    // to the KS date.
    EXPECT_EQ(s.ks_gun, 1825);
    EXPECT_EQ(s.kosullu_salivere, T(2028, 12, 30));
    EXPECT_FALSE(s.denetimli_serbestlik.has_value());
    for (const char* satir : {
             "      [Çek 1] 106/7: para cezasından çevrilen hapis 1460 gün → 1095 gün (tek hükümde en fazla 3 yıl)",
             "      [Çek 2] 106/7: para cezasından çevrilen hapis 1095 gün → 730 gün (birden fazla hükümde toplam en fazla "
             "5 yıl; önceki satırlarla 1095 gün)",
             "DS'ye çıkılamayan 2 dosya (105/A/4 para cezasından çevrilen): KS süresi (1825 gün) kurumda çekilir → 30.12.2028",
             "Tüm dosyalar DS dışında → DENETİMLİ SERBESTLİK YOK, koşullu salıvermeye kadar kurumda",
         })
        EXPECT_TRUE(var(s.gerekce, satir)) << satir << hepsi(s.gerekce);
    EXPECT_TRUE(iceren(s.gerekce, "Karşılıksız çek (Çek 1, Çek 2): "));
    EXPECT_TRUE(var(s.uyarilar, "105/A/4: para cezasından çevrilen hapis dosyaları DS dışında tutuldu. Teyit edin."));
    // Setting para_teyit in the rules marks the exclusion as confirmed. The same input must then
    // give no 105/A/4 warning.
    const KuralSeti teyitli = kurallar([](Json& j) { j["ds_105A"]["para_teyit"] = true; });
    EXPECT_FALSE(iceren(hesapla(hukumlu(T(1980, 1, 1), T(2024, 1, 1)), {a, b}, "tefrik", teyitli).uyarilar, "105/A/4"));
}

// Article 108/2 compares two KS lengths for a first-time recidivist and takes the shorter. Way (a)
// is the raised rate, 1200 × 2/3 = 800 days. Way (b) is the normal rate plus the earlier sentence
// that the recidivism rests on, 600 + that basis. The two meet at a basis of 200 days, so 150
// gives 750 by (b), while 300 would give 900 and leaves (a) at 800.
TEST(Tekerrur, BirinciKezLeheKarsilastirma) {
    const KuralSeti k = kurallar();
    const Hukumlu h = hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    // 1200 days: (2/3 − 1/2) × 1200 = 200 days of recidivism extra.
    struct Durum {
        // An empty basis means it was not entered. The comparison cannot be made then, so the
        // raised rate stands and a warning gives the size of the extra.
        std::optional<std::int64_t> esas;
        std::int64_t ks_gun;
        Tarih ks;
        const char* satir;
    };
    const Durum durumlar[] = {
        {150, 750, T(2026, 1, 20),
         "      [TCK 142] 108/2 lehe karşılaştırma: (a) ceza 1200 × 2/3 = 800.0 gün; (b) ceza 1200 × 1/2 + tekerrüre "
         "esas ceza 150 = 750.0 gün → hükümlü lehine (b) uygulandı"},
        {300, 800, T(2026, 3, 11),
         "      [TCK 142] 108/2 lehe karşılaştırma: (a) ceza 1200 × 2/3 = 800.0 gün; (b) ceza 1200 × 1/2 + tekerrüre "
         "esas ceza 300 = 900.0 gün → hükümlü lehine (a) uygulandı"},
        {std::nullopt, 800, T(2026, 3, 11), ""},
    };
    for (const auto& d : durumlar) {
        Dosya x = mukerrir(dosya("142", T(2023, 1, 1), 0, 0, 1200), 1);
        x.tekerrure_esas_ceza_gun = d.esas;
        const Sonuc s = hesapla(h, {x}, "tefrik", k);
        EXPECT_EQ(s.ks_gun, d.ks_gun);
        EXPECT_EQ(s.kosullu_salivere, d.ks);
        // An empty text marks the row without a basis. It has no comparison line to look for, so
        // the warning is checked instead.
        if (*d.satir) {
            EXPECT_TRUE(var(s.gerekce, d.satir)) << hepsi(s.gerekce);
        } else {
            EXPECT_TRUE(var(s.uyarilar, "TCK 142: 108/2 sınırı kontrol edilemedi (tekerrüre esas ceza girilmedi). "
                                             "Tekerrür eklemesi 200.0 gün."))
                     << hepsi(s.uyarilar);
        }
    }
}

// The general limit is for several sentences together. One sentence of 60 years gives 21900 × 1/2
// = 10950 KS days and keeps them, although that is above 10220. Setting ictima on the same
// sentence brings it under the limit, and the full-term cap follows from the reduced KS: 10220 ×
// 3/2 = 15330.
TEST(UstSinir, TekDosyaSinirsizIctimaSinirli) {
    const KuralSeti k = kurallar();
    const Hukumlu h = hukumlu(T(1970, 1, 1), T(2019, 6, 1));
    Dosya d = dosya("142", T(2019, 1, 1), 60);
    const Sonuc tek = hesapla(h, {d}, "tefrik", k);
    // Without the limit the full term also stays whole at 21900 days. The 3/2 cap would have given
    // 16425, so this pair shows that neither cap touches a lone sentence.
    EXPECT_EQ(tek.ks_gun, 10950);
    EXPECT_EQ(tek.toplam_ceza_gun, 21900);
    d.ictima = true;
    const Sonuc ictima = hesapla(h, {d}, "tefrik", k);
    EXPECT_EQ(ictima.ks_gun, 10220);
    EXPECT_TRUE(var(ictima.gerekce, "KS 10950 gün, üst sınıra (10220 gün) indirildi")) << hepsi(ictima.gerekce);
    // Crime before 15.04.2020: the full term is at most KS × 3/2.
    EXPECT_EQ(ictima.toplam_ceza_gun, 15330);
    EXPECT_TRUE(var(ictima.gerekce, "Bihakkın tahliye: toplam ceza 21900 gün, KS süresinin 3/2’si = 15330 gün ile sınırlandı"));
    EXPECT_TRUE(var(ictima.uyarilar, "Bihakkın tahliye 15330 gün ile sınırlandı: KS süresi × 3/2 (15.04.2020 öncesi "
                                     "suçlar: denetim süresi yatılan sürenin yarısı, 5275 md. 107/6 eski hâli)"));
}

// One organised-crime sentence is enough to raise the limit for the whole sum from 10220 to 10950
// days, even though the longer sentence is an ordinary one. The full term stays at 7300 + 14600 =
// 21900 days.
TEST(UstSinir, OrgutVeMukerrirSinirlari) {
    const KuralSeti k = kurallar();
    const Hukumlu h = hukumlu(T(1970, 1, 1), T(2019, 6, 1));
    // 220 at 2/3 for 20 years (4866.67) + 142 at 1/2 for 40 years (7300) → 12166.
    const Sonuc orgut = hesapla(h, {dosya("220", T(2019, 1, 1), 20), dosya("142", T(2019, 1, 1), 40)}, "tefrik", k);
    EXPECT_EQ(orgut.ks_gun, 10950);
    EXPECT_TRUE(var(orgut.gerekce, "KS 12166 gün, üst sınıra (10950 gün) indirildi")) << hepsi(orgut.gerekce);
    EXPECT_EQ(orgut.toplam_ceza_gun, 21900) << "no full-term cap with organised crime";
    // Organised and recidivist: the larger of the two limits (32 years, duz32 way).
    Hukumlu duz = h;
    // Under duz32 the recidivist limit is a flat 32 years, so the size of the recidivism extra
    // plays no part and the two limits can be compared directly.
    duz.mukerrir_usul = "duz32";
    const Sonuc ikisi = hesapla(duz, {dosya("220", T(2019, 1, 1), 20), mukerrir(dosya("142", T(2019, 1, 1), 40), 1)}, "tefrik", k);
    EXPECT_EQ(ikisi.ks_gun, 11680);  // 4866 + 9733 = 14599 → 32 years
}

// Only applied recidivism counts for the limit: a child's or a military-law
// count set on the sentence does not make the recidivist limit apply.
TEST(UstSinir, UygulanmayanMukerrirlikGenelSinirda) {
    // The first two rows come to 10950 days before the limit. That lies between the general limit
    // of 10220 and the recidivist limit of 11680, so a result of 10220 can only come from the
    // general one. The adult row reaches 14600 days and is cut to 11680, which shows that the same
    // count does raise the limit where recidivism is applied.
    const KuralSeti k = kurallar();
    struct Durum {
        const char* ad;
        Tarih dogum;
        const char* kanun;
        std::int64_t ks_gun;
    };
    const Durum durumlar[] = {
        {"çocuk", T(2000, 1, 1), "TCK", 10220},   // 5475 + 5475 at the child rate
        {"askerî", T(1970, 1, 1), "1632", 10220},  // recidivism not applied under 1632
        {"yetişkin", T(1970, 1, 1), "TCK", 11680}, // 7300 + 7300, recidivist limit
    };
    for (const auto& d : durumlar) {
        // Birth date and law are what vary. With the crime on 01.01.2017, a birth on 01.01.2000
        // makes the convict 17 at the time, while a birth in 1970 makes him an adult.
        Hukumlu h = hukumlu(d.dogum, T(2019, 6, 1));
        h.mukerrir_usul = "duz32";
        Dosya a = mukerrir(dosya("142", T(2017, 1, 1), 30), 1);
        a.kanun = d.kanun;
        const Sonuc s = hesapla(h, {a, a}, "tefrik", k);
        EXPECT_EQ(s.ks_gun, d.ks_gun) << d.ad;
    }
}

// 142 first-time for 30 years (7300, extra 1825) + 142 second-time for 12
// years (3285, extra 1095): 10585 KS days, above the general limit.
TEST(UstSinir, MukerrirTavaniUcUsul) {
    // The three ways differ in what they add to the 28 years: the extra of the recidivist
    // sentences, held to 32 years (yargitay); nothing, as the limit is 32 years outright (duz32);
    // or just the extra of second-time sentences (fark34). They give limits of 11680, 11680 and
    // 11315 days, all above 10585, so KS stays as it is. The reasoning lines are what tell these
    // rows apart.
    const KuralSeti k = kurallar();
    struct Durum {
        const char* usul;
        // Caps the extra that is added to 28 years. With 300, the 1825 days shrink to 300, the
        // limit falls to 10220 + 300 = 10520, and KS is cut from 10585 to that.
        std::optional<std::int64_t> notta;
        std::int64_t ks_gun;
        Tarih ks;
        std::vector<std::string> satirlar;
    };
    const Durum durumlar[] = {
        {"yargitay", std::nullopt, 10585, T(2044, 5, 24),
         {"Birden fazla süreli ceza, mükerrir (Usul A — Yargıtay, ana hesap): 28 yıl (10220 gün) + 108/2 tekerrür farkı "
          "1825 gün = 12045 gün; 32 yıl (11680 gün) sınırıyla → 11680 gün [mükerrir tavanı: üç usul var]",
          "Bihakkın (Usul C — tam fark usulü, 107/6 metni, ana hesap): bihakkın = KS + denetim süresi; denetim KS’nin "
          "yarısı (7242 öncesi suç) → KS 10585 gün (28 yıl + 365 gün fark) × 3/2 = 15877 gün [28 yıl + fark: üç usul var]"}},
        {"yargitay", 300, 10520, T(2044, 3, 20),
         {"108/2: 28 yıl üzerine eklenecek tekerrür farkı 1825 gün, tekerrüre esas en ağır ceza (300 gün) ile sınırlandı",
          "Birden fazla süreli ceza, mükerrir (Usul A — Yargıtay, ana hesap): 28 yıl (10220 gün) + 108/2 tekerrür farkı "
          "300 gün = 10520 gün; 32 yıl (11680 gün) sınırıyla → 10520 gün [mükerrir tavanı: üç usul var]",
          "KS 10585 gün, üst sınıra (10520 gün) indirildi",
          "Bihakkın (Usul C — tam fark usulü, 107/6 metni, ana hesap): bihakkın = KS + denetim süresi; denetim KS’nin "
          "yarısı (7242 öncesi suç) → KS 10520 gün (28 yıl + 300 gün fark) × 3/2 = 15780 gün [28 yıl + fark: üç usul var]"}},
        {"duz32", std::nullopt, 10585, T(2044, 5, 24),
         {"Mükerrir tavanı (Usul B — düz 32 yıl): 108/1-c (ve 107/4-e lafzı) — birden fazla süreli cezada KS doğrudan "
          "en çok 32 yıl (11680 gün); 28 yıl + fark hesabı yapılmadı [mükerrir tavanı: üç usul var]"}},
        {"fark34", std::nullopt, 10585, T(2044, 5, 24),
         {"Mükerrir tavanı (Usul C — 28 yıl + 2. kez mükerrir farkı): 108/3 (3/4) satırların temel orana göre farkı "
          "1095 gün → 10220 + 1095 = 11315 gün; 32 yıl sınırıyla → 11315 gün [mükerrir tavanı: üç usul var]"}},
    };
    for (const auto& d : durumlar) {
        Hukumlu h = hukumlu(T(1970, 1, 1), T(2015, 6, 1));
        h.mukerrir_usul = d.usul;
        Dosya a = mukerrir(dosya("142", T(2015, 1, 1), 30), 1);
        // This is a different field from tekerrure_esas_ceza_gun, which feeds the 108/2 comparison
        // of a single sentence. Setting it leaves the sentence's own KS at 7300 days, as the
        // unreduced 10585 in the expected line shows.
        a.tekerrur_esas_notta = d.notta;
        const Sonuc s = hesapla(h, {a, mukerrir(dosya("142", T(2015, 1, 1), 12), 2)}, "tefrik", k);
        EXPECT_EQ(s.ks_gun, d.ks_gun) << d.usul;
        EXPECT_EQ(s.kosullu_salivere, d.ks) << d.usul;
        for (const auto& satir : d.satirlar) EXPECT_TRUE(var(s.gerekce, satir)) << d.usul << "\n" << satir << hepsi(s.gerekce);
        // The sentences total 10950 + 4380 = 15330 days. The lowest cap in the table is 10520 ×
        // 3/2 = 15780, so the full term must come through uncut in all rows.
        EXPECT_EQ(s.toplam_ceza_gun, 15330) << "below every full-term cap";
    }
}

// New crimes (after 15.04.2020) from 01.06.2021.
TEST(BihakkinTavani, Usuller) {
    // The full-term cap is built from the limited KS, and the ways differ in how they treat the
    // recidivism extra d above 28 years. With KS 10520 and d = 300, kanun107_6 doubles everything
    // (21040), duz42 doubles only the 28 years (20440), and canakkale doubles the 28 years and
    // adds d once (20740). A value that is not known gives the canakkale result.
    const KuralSeti k = kurallar();
    struct Durum {
        const char* ad;
        std::vector<Dosya> dosyalar;
        std::string usul28;
        // Three switches that override the way chosen by name. duz_tavan drops the extra, so 21040
        // becomes 20440. baraj replaces 28 × 2 with 28 + 14 = 42 years, or 15330 days. tavan_eski
        // uses 3/2 in place of 2 when KS sits at the 32-year limit.
        bool duz_tavan, tavan_eski, baraj;
        std::int64_t toplam;
        std::vector<std::string> satirlar;
    };
    // First-time 30 years with the notes' basis 300 (KS 10520, d = 300) + 40 years: total 25550.
    Dosya a = mukerrir(dosya("142", T(2021, 1, 1), 30), 1);
    a.tekerrur_esas_notta = 300;
    const std::vector<Dosya> fark = {a, dosya("142", T(2021, 1, 1), 40)};
    // The crime date picks the factor: these sentences also start on 01.06.2021, yet 3/2 applies
    // because the crimes are from 2019. The odd basis of 301 is needed to produce a half day, 301
    // × 1/2 = 150.5, so the rounding can be seen.
    Dosya eski_a = mukerrir(dosya("142", T(2019, 1, 1), 30), 1);
    eski_a.tekerrur_esas_notta = 301;
    const std::vector<Dosya> eski = {eski_a, dosya("142", T(2019, 1, 1), 40)};
    // Two sentences of 10950 days at 1/2 give a KS of 10950, locked at the general limit of 10220.
    // There is no recidivism extra, so usul28 has nothing to decide. The total of 21900 is above
    // both possible caps, 20440 and 15330.
    const std::vector<Dosya> genel = {dosya("142", T(2021, 1, 1), 30), dosya("142", T(2021, 1, 1), 30)};
    // KS before the limit is 9733 + 3650 = 13383 days. The extra of 2433 days would carry the
    // limit past 32 years, so KS stops at 11680. Twice that is 23360, more than the total of
    // 21900, and the full term stays uncut. With 3/2 the cap is 17520 and does cut it.
    const std::vector<Dosya> tavan = {mukerrir(dosya("142", T(2021, 1, 1), 40), 1), dosya("142", T(2021, 1, 1), 20)};
    const Durum durumlar[] = {
        {"kanun107_6", fark, "kanun107_6", false, false, false, 21040,
         {"Bihakkın (Usul C — tam fark usulü, 107/6 metni, ana hesap): bihakkın = KS + denetim süresi; denetim KS kadar "
          "(7242 sonrası) → KS 10520 gün (28 yıl + 300 gün fark) × 2 = 21040 gün [28 yıl + fark: üç usul var]",
          "Bihakkın tahliye: toplam ceza 25550 gün, KS süresinin 2 katı (15.04.2020 sonrası suç, 5275 md. 107/6) = 21040 "
          "gün ile sınırlandı"}},
        {"duz42", fark, "duz42", false, false, false, 20440,
         {"Bihakkın (Usul A — farksız tavan usulü): 28 yıl tavanı × 2 = 20440 gün; 300 gün tekerrür farkı bihakkına "
          "EKLENMEDİ [28 yıl + fark: üç usul var]"}},
        {"duz_tavan", fark, "kanun107_6", true, false, false, 20440, {}},
        {"canakkale", fark, "canakkale", false, false, false, 20740,
         {"Bihakkın (Usul B — kısmi fark usulü): KS 28 yıl tavanı + 300 gün tekerrür farkı → tavan 10220 × 2 + fark × "
          "1 = 20740 gün [28 yıl + fark: üç usul var]"}},
        {"başka değer", fark, "bilinmeyen", false, false, false, 20740, {}},
        // Before 15.04.2020, d = 301: 15330 + 150.5 rounded up.
        {"canakkale eski", eski, "canakkale", false, false, false, 15481,
         {"Bihakkın (Usul B — kısmi fark usulü): KS 28 yıl tavanı + 301 gün tekerrür farkı → tavan 10220 × 3/2 + fark × "
          "1/2 = 15481 gün [28 yıl + fark: üç usul var]"}},
        {"genel tavan", genel, "kanun107_6", false, false, false, 20440,
         {"Bihakkın (ana hesap — 107/6 metni): KS 28 yıllık tavana kilitli; 15.04.2020 sonrası suç → denetim KS kadar → "
          "28 × 2 = 56 yıl [28 yıl tavanı: iki uygulama var]"}},
        {"42 barajı", genel, "kanun107_6", false, false, true, 15330,
         {"Bihakkın (ikinci uygulama — 42 yıl barajı): KS 28 yıllık suni tavana kilitli → mülga 647 ve yerleşik "
          "içtihat: 28 + 14 = 42 yıl [28 yıl tavanı: iki uygulama var]",
          "Bihakkın tahliye: toplam ceza 21900 gün, KS süresinin 3/2’si = 15330 gün ile sınırlandı"}},
        {"mükerrir tavanı", tavan, "kanun107_6", false, false, false, 21900,
         {"Bihakkın: KS 32 yıllık 108/1-c tavanında; 15.04.2020 sonrası suç → 107/6 (7242) denetim = yatacağı süre "
          "kadar → 32 × 2 (hak ederek tarihini geçemez) [108/1-c tavanı: iki uygulama var]"}},
        {"mükerrir tavanı eski", tavan, "kanun107_6", false, true, false, 17520,
         {"Bihakkın (alternatif uygulama): 32 yıllık 108/1-c tavanında 32 × 3/2"}},
    };
    for (const auto& d : durumlar) {
        Hukumlu h = hukumlu(T(1970, 1, 1), T(2021, 6, 1));
        h.bihakkin_28_usul = d.usul28;
        h.bihakkin_duz_tavan = d.duz_tavan;
        h.bihakkin_tavan_eski = d.tavan_eski;
        h.bihakkin_42_baraj = d.baraj;
        const Sonuc s = hesapla(h, d.dosyalar, "tefrik", k);
        EXPECT_EQ(s.toplam_ceza_gun, d.toplam) << d.ad;
        // With no credit in the fixture, the full-term date is the start plus the capped total, so
        // an error in the cap shows up in both checks.
        EXPECT_EQ(s.hakederek, gun_ekle(T(2021, 6, 1), d.toplam)) << d.ad;
        for (const auto& satir : d.satirlar) EXPECT_TRUE(var(s.gerekce, satir)) << d.ad << "\n" << satir << hepsi(s.gerekce);
    }
}

TEST(DsKisitlari, DsIhlaliVeDenetimdeGecenSure) {
    const KuralSeti k = kurallar();
    const Hukumlu h = hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    // Eight years at 1/2 is 1460 KS days. A sentence with a DS violation must be served inside up
    // to its own KS date, whatever DS right the other sentence gives.
    Dosya ihlal = dosya("142", T(2023, 1, 1), 8);
    ihlal.ds_ihlal = true;
    // 365 + 1460 = 1825 KS days → 30.12.2028; the other sentence's DS (30.12.2027)
    // cannot precede the violated sentence's own KS date (31.12.2027).
    const Sonuc s = hesapla(h, {dosya("142", T(2023, 1, 1), 2), ihlal}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2028, 12, 30));
    EXPECT_EQ(s.denetimli_serbestlik, T(2027, 12, 31));
    for (const char* satir : {"DS'ye çıkılamayan 1 dosya (DS ihlali): KS süresi (1460 gün) kurumda çekilir → 31.12.2027",
                              "DS süresi diğer 1 dosyaya göre (kalan hak): 30.12.2027",
                              "DS tarihi DS dışı dosyaların KS'sinden önce olamaz → 31.12.2027"})
        EXPECT_TRUE(var(s.gerekce, satir)) << satir << hepsi(s.gerekce);
    EXPECT_TRUE(var(s.uyarilar, "DS ihlali hesabı TEYİT EDİLMELİ (ihlal dosyalarının KS'sine kadar kurumda kalır)."));

    // When all sentences carry the violation, no DS right is left to move, so the result is empty.
    // The KS date of 30.12.2028 is not affected.
    Dosya ihlal2 = dosya("142", T(2023, 1, 1), 2);
    ihlal2.ds_ihlal = true;
    const Sonuc hepsi_disi = hesapla(h, {ihlal2, ihlal}, "tefrik", k);
    EXPECT_FALSE(hepsi_disi.denetimli_serbestlik.has_value());
    EXPECT_TRUE(var(hepsi_disi.gerekce, "DS'ye çıkılamayan 2 dosya (DS ihlali): KS süresi (1825 gün) kurumda çekilir → 30.12.2028"));
    EXPECT_TRUE(var(hepsi_disi.gerekce, "Tüm dosyalar DS dışında → DENETİMLİ SERBESTLİK YOK, koşullu salıvermeye kadar kurumda"));

    // A copy is changed so that h stays without earlier supervision for the last check. The 5000
    // days exceed the right of the one sentence that still has DS, and the violated sentence has
    // none to lend.
    Hukumlu denetimli = h;
    denetimli.denetimde_gecen_gun = 5000;
    const Sonuc tukendi = hesapla(denetimli, {dosya("142", T(2023, 1, 1), 2), ihlal}, "tefrik", k);
    EXPECT_FALSE(tukendi.denetimli_serbestlik.has_value());
    EXPECT_TRUE(var(tukendi.gerekce, "Yeni dosyanın DS hakkı daha önce denetimde geçen sürelerle tükenmiş → DS YOK"))
        << hepsi(tukendi.gerekce);

    // Coercive imprisonment is named among the reasons.
    Dosya iik = dosya("344", T(2023, 1, 1), 0, 3);
    iik.kanun = "2004";
    EXPECT_TRUE(iceren(hesapla(h, {dosya("142", T(2023, 1, 1), 2), iik}, "tefrik", k).gerekce,
                       "DS'ye çıkılamayan 1 dosya (tazyik/disiplin/zorlama hapsi — DS uygulanmaz)"));
}

TEST(DsKisitlari, DenetimdeGecenGun) {
    // Time already spent under supervision shortens the DS right and moves the DS date towards KS.
    // The right is measured from the uncut date, one day before the start of the sentence, which
    // is why it is 366 days and not 365. For 100 days, 266 remain, and 266 days before 31.12.2024
    // is 09.04.2024. Using up exactly 366 days already counts as no right left.
    const KuralSeti k = kurallar();
    // KS 31.12.2024, uncut DS 31.12.2023: a right of 366 days.
    struct Durum {
        std::int64_t gun;
        std::optional<Tarih> ds;
        const char* satir;
    };
    const Durum durumlar[] = {
        {100, T(2024, 4, 9), "DS hakkı 366 gün − daha önce denetimde geçen 100 gün = 266 gün → DS 09.04.2024 (KS'ye 266 gün kala)"},
        {400, std::nullopt, "DS hakkı (366 gün) daha önce denetimde geçen 400 günle tükenmiş → DS YOK, KS'ye kadar kurumda"},
        {366, std::nullopt, "DS hakkı (366 gün) daha önce denetimde geçen 366 günle tükenmiş → DS YOK, KS'ye kadar kurumda"},
    };
    for (const auto& d : durumlar) {
        Hukumlu h = hukumlu(T(1990, 1, 1), T(2024, 1, 1));
        h.denetimde_gecen_gun = d.gun;
        const Sonuc s = hesapla(h, {dosya("142", T(2023, 5, 1), 2)}, "tefrik", k);
        EXPECT_EQ(s.denetimli_serbestlik, d.ds) << d.gun;
        EXPECT_TRUE(var(s.gerekce, d.satir)) << hepsi(s.gerekce);
        EXPECT_TRUE(var(s.uyarilar, "Daha önce denetimde geçen " + std::to_string(d.gun) + " gün DS hakkından düşüldü. Teyit edin."));
    }
}

// One tenth of the KS period inside (at least 5 days) for crimes from 04.06.2025.
TEST(OndaBir, YuvarlamaVeOncekiSure) {
    // The lambda switches the one-tenth rule on for this test. It also raises the DS period to
    // five years, longer than the 1234 KS days used here, so DS would start on the first day if
    // the rule did not hold it back. The DS dates therefore show the rule's effect directly.
    const KuralSeti k = kurallar([](Json& j) {
        j["ds_105A"]["kurumda_min_oran"] = "1/10";
        j["ds_105A"]["kurumda_min_gun"] = 5;
        j["ds_105A"]["kurumda_min_suc_tarihi_en_erken"] = "2025-06-04";
        j["suc_turleri"]["diger"]["ds_yil"] = json_coz(R"([{"deger": 5}])");
    });
    struct Durum {
        const char* ad;
        std::int64_t gun;        // sentence days (KS = half)
        // Rounding matters only for a fraction. 2468 days give KS 1234 and a tenth of 123.4, which
        // is 124 or 123 days. 2460 days give exactly 123, and the line then has no rounding note.
        const char* yuvarlama;
        bool onceki;             // 200 days in an earlier period
        // The credit moves the KS date but not the KS period the tenth is taken from. For 60 days,
        // KS is 30 and its tenth is 3, so the minimum of 5 applies and ends on 06.08.2025. With 28
        // days of credit, KS is already 03.08.2025, so DS is dropped.
        std::int64_t mahsup;
        std::optional<Tarih> ds;
        const char* satir;
    };
    const Durum durumlar[] = {
        {"yukarı", 2468, "yukari", false, 0, T(2025, 12, 3),
         "105/A/1: KS süresinin onda biri (124 gün; 123.4 gün yukarı yuvarlandı) kurumda geçmeli (önceden 0 gün) → DS 03.12.2025"},
        {"aşağı", 2468, "asagi", false, 0, T(2025, 12, 2),
         "105/A/1: KS süresinin onda biri (123 gün; 123.4 gün aşağı yuvarlandı) kurumda geçmeli (önceden 0 gün) → DS 02.12.2025"},
        {"tam", 2460, "yukari", false, 0, T(2025, 12, 2),
         "105/A/1: KS süresinin onda biri (123 gün) kurumda geçmeli (önceden 0 gün) → DS 02.12.2025"},
        {"önceki süre", 2468, "yukari", true, 0, T(2025, 8, 1), ""},
        // KS 30 days less 28 of credit: the five days inside end after the KS date.
        {"KS sonrası", 60, "yukari", false, 28, std::nullopt,
         "DS tarihi (06.08.2025) koşullu salıverme tarihini (03.08.2025) geçiyor → DS'ye çıkış yok, doğrudan koşullu salıverme"},
    };
    for (const auto& d : durumlar) {
        Hukumlu h = hukumlu(T(1980, 1, 1), T(2025, 8, 1));
        h.onda_bir_yuvarlama = d.yuvarlama;
        h.mahsup_gun = d.mahsup;
        // From 01.01.2020 to 19.07.2020 is 200 days. That is more than the 124 required, so the
        // rule is already met, DS falls on the entry day and no 105/A/1 line is written.
        if (d.onceki) h.kurum_donemleri.push_back({T(2020, 1, 1), T(2020, 7, 19)});
        const Sonuc s = hesapla(h, {dosya("142", T(2025, 7, 1), 0, 0, static_cast<int>(d.gun))}, "tefrik", k);
        EXPECT_EQ(s.denetimli_serbestlik, d.ds) << d.ad << " " << tr(s.denetimli_serbestlik);
        if (*d.satir) {
            EXPECT_TRUE(var(s.gerekce, d.satir)) << d.ad << hepsi(s.gerekce);
        } else {
            EXPECT_FALSE(iceren(s.gerekce, "105/A/1")) << d.ad << hepsi(s.gerekce);
        }
    }
    // Only some sentences are in scope: the rule still takes the whole KS period.
    const Sonuc kismi = hesapla(hukumlu(T(1980, 1, 1), T(2025, 8, 1)),
                                {dosya("142", T(2025, 7, 1), 0, 0, 2468), dosya("142", T(2025, 1, 1), 0, 0, 2)}, "tefrik", k);
    // Just one of the two crimes is dated on or after 04.06.2025, hence the count of 1 in the
    // warning.
    EXPECT_TRUE(var(kismi.uyarilar, "105/A/1 onda bir kuralı: 1 dosyanın suç tarihi 04.06.2025 ve sonrası; kural toplam "
                                    "KS süresine uygulandı. Teyit edin."))
        << hepsi(kismi.uyarilar);
    EXPECT_EQ(kismi.denetimli_serbestlik, T(2025, 12, 3));  // 1235 × 1/10 = 123.5 → 124
}

}  // namespace
}  // namespace kovelti
