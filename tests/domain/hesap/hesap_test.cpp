// The main flow of the calculation: counting back, the four methods, the
// three countdown modes, credit, the entry checks, karsilastir and the
// self-check line. Expected dates are worked out from the fixture rule file
// (tests/veri/hesap/kurallar_deneme.json): "142" is unmapped → "diger" (1/2,
// DS 1 year, open 7 years); "188" is "agir" (3/4 for adults after 28.06.2014,
// 1/2 for children).
#include <gtest/gtest.h>

#include <thread>

#include "domain/hesap/hesap.hpp"
#include "ortak/hatalar.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti {
namespace {
using namespace ornek;

// Checks the main path of the calculation, starting with yil_geri, the step that counts years back
// from a date, and going on to hesapla and the two functions around it. hesapla takes a convict, a
// list of sentences, a rounding method, a rule set and a countdown mode, and derives the KS length
// and date first; the DS and open dates are then counted back from KS. karsilastir gives the same
// input's result for the four methods and names the most favourable one. deneme_hesabi turns a
// sample calculation into a status line or an error text. The tests also fix the wording of
// reasons and errors.
TEST(HesapGeriSayim, TarihVeSekil) {
    struct Durum {
        Tarih t;
        int yil;
        const char* mod;
        Tarih beklenen;
        const char* sekil;
    };
    // The two forms part only when a 29 February lies in the span. From 01.03.2024, 365 days back
    // is 02.03.2023, while the calendar gives 01.03.2023; "lehe" takes the earlier of the two. A
    // calendar step from 29.02.2028 into 2027 has no such day and falls back to the 28th, but four
    // years back it finds 29.02.2024 again. Zero years leaves the date alone and counts as a tie.
    const Durum durumlar[] = {
        {T(2024, 3, 1), 1, "lehe", T(2023, 3, 1), "takvim"},    // the day form is 02.03.2023
        {T(2024, 3, 1), 1, "gun", T(2023, 3, 2), "gun"},
        {T(2024, 3, 1), 1, "takvim", T(2023, 3, 1), "takvim"},
        {T(2025, 3, 1), 1, "lehe", T(2024, 3, 1), "gun"},       // equal dates count as "gun"
        {T(2025, 2, 28), 1, "lehe", T(2024, 2, 28), "takvim"},  // day form lands on 29.02.2024
        {T(2025, 2, 28), 1, "gun", T(2024, 2, 29), "gun"},
        {T(2028, 2, 29), 1, "takvim", T(2027, 2, 28), "takvim"},
        {T(2028, 2, 29), 4, "takvim", T(2024, 2, 29), "takvim"},
        {T(2024, 12, 31), 0, "lehe", T(2024, 12, 31), "gun"},
    };
    for (const auto& d : durumlar) {
        // The last argument is the number of days that stand for one year in the day form. The
        // calendar form does not depend on it.
        const GeriSayim g = yil_geri(d.t, d.yil, d.mod, 365);
        EXPECT_EQ(g.tarih, d.beklenen) << tr(d.t) << " " << d.yil << " " << d.mod;
        EXPECT_EQ(g.sekil, d.sekil) << tr(d.t) << " " << d.yil << " " << d.mod;
    }
}

// One sentence of 2 years at 1/2 from 01.01.2024: the worked example.
TEST(Hesapla, TekDosyaOrnegiVeGerekceMetinleri) {
    const KuralSeti k = kurallar();
    // Two years are 730 days, and half of that is 365. As 2024 has 366 days, adding 365 to
    // 01.01.2024 ends on 31.12.2024, and adding 730 ends on 31.12.2025.
    Dosya d = dosya("142", T(2023, 5, 1), 2);
    const Sonuc s = hesapla(hukumlu(T(1990, 1, 1), T(2024, 1, 1)), {d}, "tefrik", k, "lehe");
    EXPECT_EQ(s.ks_gun, 365);
    EXPECT_EQ(s.toplam_ceza_gun, 730);
    EXPECT_EQ(s.kosullu_salivere, T(2024, 12, 31));
    EXPECT_EQ(s.hakederek, T(2025, 12, 31));
    // Calendar form 31.12.2023 is earlier than the day form 01.01.2024; clamped to the entry.
    EXPECT_EQ(s.denetimli_serbestlik, T(2024, 1, 1));
    // Seven years before KS is 31.12.2017, long before the sentence began, so the open date is
    // moved up to the entry as well. The reasoning still names the calendar form, because the form
    // is chosen before the date is moved.
    EXPECT_EQ(s.acik_tarihi, T(2024, 1, 1));
    EXPECT_EQ(s.ds_yil, 1);
    EXPECT_EQ(s.acik_yil, 7);
    EXPECT_EQ(s.geri_sayim, "Hükümlü lehine → takvim yılı");
    EXPECT_EQ(s.kural_surumu, "deneme-1");
    ASSERT_EQ(s.dosyalar.size(), 1u);
    EXPECT_EQ(s.dosyalar[0].etiket, "TCK 142");
    EXPECT_EQ(s.dosyalar[0].suc_turu, "diger");
    EXPECT_EQ(s.dosyalar[0].oran, Oran(1, 2));
    EXPECT_EQ(s.dosyalar[0].ks_kesirli, Oran(365));
    EXPECT_EQ(s.dosyalar[0].kanun, "TCK");
    // The whole list is compared, so the order and number of the lines are fixed too. Adding,
    // dropping or moving a reasoning line in hesapla breaks this test even when the dates stay
    // right.
    const std::vector<std::string> beklenen = {
        "[TCK 142] TCK 142 | suç 01.05.2023 | YETİŞKİN | oran: Diğer suçlar → 1/2",
        "      [TCK 142] DS 1 yıl, açık 7 | ",
        "Tefrik: her dosyanın KS küsuratı ayrı ayrı aşağı yuvarlandı",
        "Toplam ceza 730 gün, KS 365 gün, mahsup 0 gün",
        "DS: KS'den 1 yıl önce (hükümlü lehine olan seçildi: takvim yılı) | Açık: KS'den 7 yıl önce (hükümlü "
        "lehine olan seçildi: takvim yılı)",
        "Kural dosyası: kurallar_deneme.json (sürüm deneme-1)",
    };
    EXPECT_EQ(s.gerekce, beklenen) << hepsi(s.gerekce);
    EXPECT_TRUE(s.uyarilar.empty()) << hepsi(s.uyarilar);
}

// Three 1-year sentences, two at 3/4 and one at 1/2, from 01.01.2024.
TEST(Hesapla, DortYontem) {
    // The methods differ in when fractions are dropped. One year gives 273.75 days at 3/4 and
    // 182.5 at 1/2. Rounding down per sentence loses the most and gives 728, per rate group 729,
    // and once at the end 730. The "artik_yil" method instead changes the lengths: the sentences
    // run one after another, so the first covers the leap year 2024 and has 366 days.
    const KuralSeti k = kurallar();
    const std::vector<Dosya> dosyalar = {dosya("188", T(2023, 1, 1), 1), dosya("188", T(2023, 1, 1), 1),
                                         dosya("142", T(2023, 1, 1), 1)};
    struct Durum {
        const char* yontem;
        std::int64_t ks_gun, toplam;
        Tarih ks, hakederek;
        const char* gerekce;
    };
    const Durum durumlar[] = {
        // 273 + 273 + 182
        {"tefrik", 728, 1095, T(2025, 12, 29), T(2026, 12, 31), "Tefrik: her dosyanın KS küsuratı ayrı ayrı aşağı yuvarlandı"},
        // (273.75 + 273.75) → 547, + 182
        {"oran_grubu", 729, 1095, T(2025, 12, 30), T(2026, 12, 31),
         "Oran grubu: aynı oranlı cezalar toplandı, her grubun küsuratı ayrı aşağı yuvarlandı (ör. 22 yıl 10 ay × "
         "3/4 + 1 yıl 8 ay × 1/2)"},
        // 730.0
        {"toplam", 730, 1095, T(2025, 12, 31), T(2026, 12, 31), "Küsuratlar toplandı, sonuç bir kez aşağı yuvarlandı"},
        // 2024 has 366 days: 274.5 + 273.75 + 182.5 = 730.75
        {"artik_yil", 730, 1096, T(2025, 12, 31), T(2027, 1, 1), "Küsuratlar toplandı, sonuç bir kez aşağı yuvarlandı"},
    };
    for (const auto& d : durumlar) {
        const Sonuc s = hesapla(hukumlu(T(1980, 1, 1), T(2024, 1, 1)), dosyalar, d.yontem, k);
        EXPECT_EQ(s.yontem, d.yontem);
        EXPECT_EQ(s.ks_gun, d.ks_gun) << d.yontem;
        EXPECT_EQ(s.toplam_ceza_gun, d.toplam) << d.yontem;
        EXPECT_EQ(s.kosullu_salivere, d.ks) << d.yontem;
        EXPECT_EQ(s.hakederek, d.hakederek) << d.yontem;
        EXPECT_TRUE(var(s.gerekce, d.gerekce)) << d.yontem << hepsi(s.gerekce);
        // The sentences carry different open periods, and one date has to serve them all. The
        // latest candidate wins, so the shorter period of five years decides over the seven of
        // "142".
        EXPECT_EQ(s.acik_yil, 5) << "latest candidate is the 5-year one";
    }
    // The results keep a fixed order, with "tefrik" first and "oran_grubu" last. The favourable
    // method is the one with the earliest KS date, here 29.12.2025 from 728 days.
    const Karsilastirma c = karsilastir(hukumlu(T(1980, 1, 1), T(2024, 1, 1)), dosyalar, k);
    ASSERT_EQ(c.sonuclar.size(), 4u);
    EXPECT_EQ(c.sonuclar[0].first, "tefrik");
    EXPECT_EQ(c.sonuclar[3].first, "oran_grubu");
    EXPECT_EQ(c.lehe_yontem, "tefrik");
    EXPECT_EQ(c.sonuc("toplam").ks_gun, 730);
}

TEST(Karsilastir, EsitliktelisteSirasi) {
    // 2 years at 1/2 from 2021: every method gives 365 KS days and the same dates.
    const KuralSeti k = kurallar();
    // The sentence runs through 2021 and 2022, which have no leap day, and 730 × 1/2 leaves no
    // fraction. The methods therefore cannot differ, and the tie goes to the first one in the
    // list.
    const Karsilastirma c = karsilastir(hukumlu(T(1980, 1, 1), T(2021, 1, 1)), {dosya("142", T(2020, 5, 1), 2)}, k);
    for (const auto& [ad, s] : c.sonuclar) EXPECT_EQ(s.kosullu_salivere, T(2022, 1, 1)) << ad;
    EXPECT_EQ(c.lehe_yontem, "tefrik");
}

TEST(Hesapla, ArtikYilTakvimGunu) {
    // This method counts real calendar days from the start date, so the same one-year sentence is
    // a day longer when it covers 29.02.2024.
    const KuralSeti k = kurallar();
    // 1 year from 01.01.2024 counts 366 days, from 01.01.2023 365 days.
    EXPECT_EQ(hesapla(hukumlu(T(1980, 1, 1), T(2024, 1, 1)), {dosya("142", T(2023, 1, 1), 1)}, "artik_yil", k).toplam_ceza_gun, 366);
    EXPECT_EQ(hesapla(hukumlu(T(1980, 1, 1), T(2023, 1, 1)), {dosya("142", T(2022, 1, 1), 1)}, "artik_yil", k).toplam_ceza_gun, 365);
}

// The same input in the three countdown modes.
TEST(Hesapla, UcGeriSayimModu) {
    const KuralSeti k = kurallar();
    struct Durum {
        Tarih baslangic;
        int yil;
        const char* mod;
        Tarih ks, ds, acik;
        const char* geri_sayim;
    };
    // In the first group, one year back from 27.12.2029 gives the same day in both forms, a tie
    // that counts as the day form. Seven years back crosses the leap days of 2024 and 2028, so the
    // calendar date is two days earlier and wins. That is why the "lehe" label names both forms.
    // In the second group the calendar form wins both times, and seven years back falls before the
    // entry, so the open date becomes 01.03.2020.
    const Durum durumlar[] = {
        // 40 years at 1/2 from 01.01.2010: KS 7300 days → 27.12.2029.
        {T(2010, 1, 1), 40, "lehe", T(2029, 12, 27), T(2028, 12, 27), T(2022, 12, 27), "Hükümlü lehine → 365 gün × yıl / takvim yılı"},
        {T(2010, 1, 1), 40, "gun", T(2029, 12, 27), T(2028, 12, 27), T(2022, 12, 29), "365 gün × yıl"},
        {T(2010, 1, 1), 40, "takvim", T(2029, 12, 27), T(2028, 12, 27), T(2022, 12, 27), "takvim yılı"},
        // 10 years from 01.03.2020: KS 28.02.2025; one day-year back lands on 29.02.2024.
        {T(2020, 3, 1), 10, "lehe", T(2025, 2, 28), T(2024, 2, 28), T(2020, 3, 1), "Hükümlü lehine → takvim yılı"},
        {T(2020, 3, 1), 10, "gun", T(2025, 2, 28), T(2024, 2, 29), T(2020, 3, 1), "365 gün × yıl"},
        {T(2020, 3, 1), 10, "takvim", T(2025, 2, 28), T(2024, 2, 28), T(2020, 3, 1), "takvim yılı"},
    };
    for (const auto& d : durumlar) {
        const Sonuc s = hesapla(hukumlu(T(1970, 1, 1), d.baslangic), {dosya("142", T(2009, 6, 1), d.yil)}, "tefrik", k, d.mod);
        EXPECT_EQ(s.kosullu_salivere, d.ks) << d.mod;
        EXPECT_EQ(s.denetimli_serbestlik, d.ds) << d.mod << " " << tr(s.denetimli_serbestlik);
        EXPECT_EQ(s.acik_tarihi, d.acik) << d.mod << " " << tr(s.acik_tarihi);
        EXPECT_EQ(s.geri_sayim, d.geri_sayim) << d.mod;
    }
    const Sonuc gun = hesapla(hukumlu(T(1970, 1, 1), T(2010, 1, 1)), {dosya("142", T(2009, 6, 1), 40)}, "tefrik", k, "gun");
    EXPECT_TRUE(var(gun.gerekce, "DS: KS'den 1 yıl önce (365 gün × yıl) | Açık: KS'den 7 yıl önce (365 gün × yıl)"))
        << hepsi(gun.gerekce);
}

TEST(Hesapla, CocukBayragiSucTarihindekiYasa) {
    const KuralSeti k = kurallar();
    // The convict turns 18 on 10.05.2024 and enters on 01.06.2024 as an adult in both cases. Only
    // the crime date may set the child flag: one day's difference moves KS from 182 days (365 ×
    // 1/2) to 273 days (365 × 3/4).
    const Hukumlu h = hukumlu(T(2006, 5, 10), T(2024, 6, 1));
    // The day before the 18th birthday: child (1/2); on the birthday: adult (3/4).
    const Sonuc cocuk = hesapla(h, {dosya("188", T(2024, 5, 9), 1)}, "tefrik", k);
    EXPECT_TRUE(cocuk.dosyalar[0].cocuk);
    EXPECT_EQ(cocuk.dosyalar[0].oran, Oran(1, 2));
    EXPECT_EQ(cocuk.kosullu_salivere, T(2024, 11, 30));
    EXPECT_TRUE(iceren(cocuk.gerekce, "| suç 09.05.2024 | ÇOCUK | oran: Ağır suçlar → 1/2")) << hepsi(cocuk.gerekce);
    const Sonuc yetiskin = hesapla(h, {dosya("188", T(2024, 5, 10), 1)}, "tefrik", k);
    EXPECT_FALSE(yetiskin.dosyalar[0].cocuk);
    EXPECT_EQ(yetiskin.dosyalar[0].oran, Oran(3, 4));
    EXPECT_EQ(yetiskin.kosullu_salivere, T(2025, 3, 1));
    // No child rate for "kasten" in the fixture.
    try {
        hesapla(h, {dosya("81", T(2024, 5, 9), 1)}, "tefrik", k);
        // Reached only if hesapla returns normally. Without it the test would pass when no error
        // is raised.
        ADD_FAILURE() << "hata bekleniyordu";
    } catch (const DegerHatasi& e) {
        EXPECT_STREQ(e.what(), "Kasten öldürme için çocuk oranı tanımlı değil.");
    }
}

TEST(Hesapla, MahsupVeCocukMahsupEki) {
    const KuralSeti k = kurallar();
    // Credit comes off both dates, but the extra days a child's detention earned count for KS
    // alone. The full-term date therefore gets them back: 100 days of credit shorten KS by 100 and
    // the full term by 100 − 30 = 70.
    Hukumlu h = hukumlu(T(1990, 1, 1), T(2024, 1, 1));
    h.mahsup_gun = 100;
    h.cocuk_mahsup_eki = 30;
    const Sonuc s = hesapla(h, {dosya("142", T(2023, 5, 1), 2)}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2024, 9, 22));  // + 365 − 100
    EXPECT_EQ(s.hakederek, T(2025, 10, 22));        // + 730 − 100 + 30
    EXPECT_TRUE(var(s.gerekce, "Toplam ceza 730 gün, KS 365 gün, mahsup 100 gün")) << hepsi(s.gerekce);
    EXPECT_TRUE(var(s.gerekce,
                    "Hakederek: çocukken geçen sürenin KS için katlanan 30 günü hakederekten düşülmedi (çocukken kurumda "
                    "geçen sürenin katlanarak sayılması yalnız koşullu salıverme hesabı içindir)"));
}

// A credit larger than the KS period: the KS date lies before the entry, and
// a DS or open date after it would mean nothing.
TEST(Hesapla, MahsupKsSuresindenBuyukseDsVeAcikYok) {
    const KuralSeti k = kurallar();
    Hukumlu h = hukumlu(T(1990, 1, 1), T(2024, 1, 1));
    // KS is 365 − 400 = −35 days from the entry, which is 27.11.2023. DS and the open date cannot
    // be earlier than the entry on 01.01.2024, so both would fall after KS and are left empty. The
    // full term, 730 − 400 = 330 days, still ends after the entry.
    h.mahsup_gun = 400;
    const Sonuc s = hesapla(h, {dosya("142", T(2023, 5, 1), 2)}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2023, 11, 27));
    EXPECT_EQ(s.hakederek, T(2024, 11, 26));
    EXPECT_FALSE(s.denetimli_serbestlik.has_value());
    EXPECT_FALSE(s.acik_tarihi.has_value());
    EXPECT_TRUE(var(s.gerekce, "DS tarihi (01.01.2024) koşullu salıverme tarihini (27.11.2023) geçiyor → DS'ye çıkış "
                               "yok, doğrudan koşullu salıverme"))
        << hepsi(s.gerekce);
    EXPECT_TRUE(var(s.gerekce, "Açık tarihi (01.01.2024) koşullu salıverme tarihini (27.11.2023) geçiyor → açığa "
                               "ayrılma yok, doğrudan koşullu salıverme"));
}

TEST(Hesapla, AcikHakkiBirDosyadaYoksaHicbirindeYok) {
    const KuralSeti k = kurallar();
    // One sentence without a right to open prison removes it for the whole set, so both the date
    // and the number of years are empty. The law is entered as "TMK" and comes back as "3713",
    // which shows that hesapla returns the normalised law and not the input text.
    Dosya teror = dosya("7", T(2020, 1, 1), 2);
    teror.kanun = "TMK";
    const Sonuc s = hesapla(hukumlu(T(1980, 1, 1), T(2024, 1, 1)), {dosya("142", T(2020, 1, 1), 2), teror}, "tefrik", k);
    EXPECT_EQ(s.dosyalar[1].suc_turu, "teror");
    EXPECT_EQ(s.dosyalar[1].kanun, "3713");
    EXPECT_FALSE(s.acik_tarihi.has_value());
    EXPECT_FALSE(s.acik_yil.has_value());
    EXPECT_TRUE(iceren(s.gerekce, " | Açık: hakkı yok")) << hepsi(s.gerekce);
}

TEST(Hesapla, GirisDenetimleri) {
    const KuralSeti k = kurallar();
    const Hukumlu h = hukumlu(T(1990, 1, 1), T(2024, 1, 1));
    const Dosya d = dosya("142", T(2023, 5, 1), 2);
    // Runs a call and returns the error's type and message as one string, so a single comparison
    // checks both. If nothing is thrown it returns "hata yok", which matches none of the expected
    // texts and makes the check fail.
    auto mesaj = [&](auto f) -> std::string {
        try {
            f();
        } catch (const EksikBilgi& e) {
            return std::string("EksikBilgi: ") + e.what();
        } catch (const DegerHatasi& e) {
            return std::string("DegerHatasi: ") + e.what();
        }
        return "hata yok";
    };
    // The method is checked by name and the message lists the accepted values in their fixed
    // order, so adding a method or renaming one means changing this text too. The same holds for
    // the countdown modes below.
    EXPECT_EQ(mesaj([&] { hesapla(h, {d}, "yillik", k); }),
              "DegerHatasi: Yöntem şunlardan biri olmalı: ('tefrik', 'toplam', 'artik_yil', 'oran_grubu')");
    EXPECT_EQ(mesaj([&] { hesapla(h, {d}, "tefrik", k, "ay"); }),
              "DegerHatasi: Geri sayım şunlardan biri olmalı: ('lehe', 'gun', 'takvim')");
    // An empty list is refused by hesapla and by karsilastir with the same message, so callers of
    // either can rely on at least one sentence behind a result.
    EXPECT_EQ(mesaj([&] { hesapla(h, {}, "tefrik", k); }), "DegerHatasi: En az bir dosya girilmeli.");
    EXPECT_EQ(mesaj([&] { karsilastir(h, {}, k); }), "DegerHatasi: En az bir dosya girilmeli.");
    // A default-built Tarih stands for a date that was not entered. It is reported as missing
    // information, not as a wrong value, since the child check depends on it.
    EXPECT_EQ(mesaj([&] { hesapla(hukumlu(Tarih{}, T(2024, 1, 1)), {d}, "tefrik", k); }),
              "EksikBilgi: Hükümlünün doğum tarihi girilmeli.");
    // Each bad value goes into a copy, so d and h stay valid and one call has just one thing wrong
    // with it.
    Dosya eksi = d;
    eksi.yil = -2;
    EXPECT_EQ(mesaj([&] { hesapla(h, {eksi}, "tefrik", k); }),
              "DegerHatasi: TCK 142: ceza süresi geçersiz (-2 yıl 0 ay 0 gün).");
    Hukumlu eksi_mahsup = h;
    eksi_mahsup.mahsup_gun = -1;
    EXPECT_EQ(mesaj([&] { hesapla(eksi_mahsup, {d}, "tefrik", k); }), "DegerHatasi: Mahsup 0 ile 1000000 gün arasında olmalı.");
    // A paragraph the mapping needs is asked for.
    EXPECT_EQ(mesaj([&] { hesapla(h, {dosya("86", T(2023, 5, 1), 2)}, "tefrik", k); }),
              "EksikBilgi: TCK 86. madde için FIKRA girilmeli (oran fıkraya göre değişiyor).");
}

TEST(Hesapla, GirdiDegismezVeParalelCalisir) {
    const KuralSeti k = kurallar();
    const Hukumlu h = hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    // Law 5941 makes hesapla treat this sentence as a converted fine. That mark must not be
    // written back to the caller's list, because the threads below read the same list at the same
    // time.
    Dosya cek = dosya("5", T(2023, 1, 1), 1);
    cek.kanun = "5941";
    const std::vector<Dosya> dosyalar = {cek, dosya("188", T(2023, 1, 1), 3)};
    const Sonuc tek = hesapla(h, dosyalar, "tefrik", k);
    EXPECT_FALSE(dosyalar[0].para_cezasindan_cevrilen) << "the converted mark lives on a copy";
    // The results are given their full size before any thread starts. Each thread then writes only
    // its own element, and the vector is not resized while they run.
    std::vector<Sonuc> sonuclar(4);
    std::vector<std::thread> is;
    for (std::size_t i = 0; i < sonuclar.size(); ++i)
        is.emplace_back([&, i] { sonuclar[i] = hesapla(h, dosyalar, "tefrik", k); });
    // Joining comes before the comparison, so no result is read while a thread may still be
    // writing it.
    for (auto& t : is) t.join();
    for (const auto& s : sonuclar) {
        EXPECT_EQ(s.kosullu_salivere, tek.kosullu_salivere);
        // Comparing the reasoning as well as the date would reveal lines lost, repeated or mixed
        // between parallel calls, which the KS date alone would not show.
        EXPECT_EQ(s.gerekce, tek.gerekce);
    }
}

TEST(DenemeHesabi, KontrolSatiri) {
    const KuralSeti k = kurallar();
    // The sample must reach the same KS date as the worked example, 31.12.2024. On success the
    // line is filled and the error is empty.
    const DenemeHesabiSonucu d = deneme_hesabi(&k);
    EXPECT_EQ(d.satir, "  ✓ Deneme hesabı: KS 31.12.2024");
    EXPECT_FALSE(d.hata.has_value());
    // With no rule set there is nothing to calculate. The load error passed as the second argument
    // is put into the result's error text, so the user sees why the rules could not be read.
    const DenemeHesabiSonucu yok = deneme_hesabi(nullptr, "kurallar.json: JSON yazım hatası, satır 3: x");
    EXPECT_FALSE(yok.satir.has_value());
    EXPECT_EQ(yok.hata, "Deneme hesabı çalışmadı: kurallar.json: JSON yazım hatası, satır 3: x");
    // A rule set whose "diger" has no adult rate makes the sample fail.
    const KuralSeti bozuk = kurallar([](Json& j) { j["suc_turleri"]["diger"]["ks_oran"]["yetiskin"] = nullptr; });
    // An error raised inside the sample calculation comes back as text in hata instead of leaving
    // the function, with the same prefix as a load error.
    EXPECT_EQ(deneme_hesabi(&bozuk).hata, "Deneme hesabı çalışmadı: Diğer suçlar için yetişkin oranı tanımlı değil.");
}

}  // namespace
}  // namespace kovelti
