// Credit lines: reading lines into the record and validating their days.
#include <gtest/gtest.h>

#include "domain/muddetname/muddetname_mahsup.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;

// Feeds printed credit lines into a Muddetname and checks which fields each one fills, then hands
// finished MahsupSatiri records to mahsup_dogrula and compares its verdict, explanation and extra
// child days. Reading is stateful: totals, a waiting day count and skip counters stay in the
// Muddetname, so a line's effect can depend on the lines before it. Tests that reuse one record
// therefore rely on the order of their calls, while table rows start with a fresh one. The last
// test covers the label codes and date printing.
Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

// True means the line was consumed, which includes lines that are only counted as skipped or
// unreadable; it doesn't promise a new row in mahsuplar.
bool oku(Muddetname& md, std::string_view ham) { return _mahsup_satiri(md, ham, _norm(ham)); }

TEST(MahsupSatiri, ToplamBicimleri) {
    Muddetname md;
    EXPECT_TRUE(oku(md, "TOPLAM: 912 GUN (HAKEDEREK) 880 GUN (KOSULLU)"));
    EXPECT_EQ(md.mahsup_toplam_hakederek, 912);
    EXPECT_EQ(md.mahsup_toplam, 880);

    Muddetname a;
    EXPECT_TRUE(oku(a, "TOPLAM: 900 GUN STT"));
    EXPECT_EQ(a.mahsup_toplam, 900);
    EXPECT_FALSE(a.mahsup_toplam_hakederek);
    // This line has no TOPLAM word. It counts as the second half of the total only because the
    // line before gave one half; on a fresh record a bare day count waits in _bekleyen_gun
    // instead.
    EXPECT_TRUE(oku(a, "950 GUN HTT"));
    EXPECT_EQ(a.mahsup_toplam, 900);
    EXPECT_EQ(a.mahsup_toplam_hakederek, 950);
    EXPECT_FALSE(a._yarim_toplam);

    Muddetname b;
    // An HTT figure that comes first fills both totals. The STT line that follows replaces only
    // mahsup_toplam, so 900/900 becomes 950 with 900 kept for hakederek.
    EXPECT_TRUE(oku(b, "TOPLAM: 900 GUN HTT"));
    EXPECT_EQ(b.mahsup_toplam, 900);
    EXPECT_EQ(b.mahsup_toplam_hakederek, 900);
    EXPECT_TRUE(oku(b, "950 GÜN - STT"));
    EXPECT_EQ(b.mahsup_toplam, 950);
    EXPECT_EQ(b.mahsup_toplam_hakederek, 900);

    Muddetname c;
    EXPECT_TRUE(oku(c, "Toplam: 100 gün - HTT 90 gün - STT"));
    EXPECT_EQ(c.mahsup_toplam_hakederek, 100);
    EXPECT_EQ(c.mahsup_toplam, 90);

    // OCR-confused totals with more than one reading stay absent.
    for (const char* s : {"TOPLAM: I2O GUN", "TOPLAM: I20 GUN", "TOPLAM: 12O GUN"}) {
        Muddetname d;
        // The preset 5 shows that an ambiguous total clears the old value instead of leaving it.
        // "I20" can be 20 or 120 and "12O" can be 12 or 120, depending on whether the letter is a
        // digit or a stray mark.
        d.mahsup_toplam = 5;
        EXPECT_TRUE(oku(d, s));
        EXPECT_FALSE(d.mahsup_toplam) << s;
    }
    Muddetname e;
    EXPECT_TRUE(oku(e, "TOPLAM MAHSUP: 120 GÜN"));
    EXPECT_EQ(e.mahsup_toplam, 120);
    EXPECT_TRUE(e.mahsuplar.empty());
    // A total needs no GUN unit, and a later one replaces the earlier 120.
    EXPECT_TRUE(oku(e, "Toplam 75"));
    EXPECT_EQ(e.mahsup_toplam, 75);
}

struct Durum {
    const char* ham;
    // The label is the text before the dates or the day count. It falls back to "Mahsup" when the
    // line starts with a date, and masked dates stay part of it.
    const char* tur;
    std::optional<Tarih> bas, bit;
    int gun;
    // gun_yazmiyor marks a day count that was absent and so taken from the range: 01.01 to 11.01
    // gives 10. A printed but ambiguous "I0" leaves the flag false and gun at 0.
    bool gun_yazmiyor, tek, tarihsiz;
    // Days owed to the child multiplier: "30 x 2 = 60" leaves 30 extra, while a line that is
    // itself the child supplement counts in full, 60 of 60.
    int cocuk_ek;
};

TEST(MahsupSatiri, SatirTablosu) {
    // An impossible date such as 31.02.2020 leaves only that end empty and keeps the printed days.
    // A single date fills both ends and sets tek_tarih, and "01/022020" is still read despite its
    // lost separator.
    const Durum durumlar[] = {
        {"Gözaltı: 01.02.2020 - 03.02.2020 2 GUN", "Gözaltı", T(2020, 2, 1), T(2020, 2, 3), 2, false, false, false, 0},
        {"Tutukluluk 01.02.2020 – 03.03.2020 = 31 gün", "Tutukluluk", T(2020, 2, 1), T(2020, 3, 3), 31, false, false,
         false, 0},
        {"Cezaevinde 01.02.2020 ile 03.02.2020 arası 2 gün", "Cezaevinde", T(2020, 2, 1), T(2020, 2, 3), 2, false,
         false, false, 0},
        {"01.03.2019 - 31.03.2019 30 x 2 = 60 GUN", "Mahsup", T(2019, 3, 1), T(2019, 3, 31), 60, false, false, false, 30},
        {"Tutukluluk: 01.01.2020 - 11.01.2020", "Tutukluluk", T(2020, 1, 1), T(2020, 1, 11), 10, true, false, false, 0},
        {"Gözaltı: 01.01.2020 - 05.01.2020 I0 GÜN", "Gözaltı", T(2020, 1, 1), T(2020, 1, 5), 0, false, false, false, 0},
        {"Gözaltı: 01.01.2020 - 31.02.2020 4 GÜN", "Gözaltı", T(2020, 1, 1), std::nullopt, 4, false, false, false, 0},
        {"Gözaltı: 01.01.2020 4 GÜN", "Gözaltı", T(2020, 1, 1), T(2020, 1, 1), 4, false, true, false, 0},
        {"05.03.2018 1 GUN", "Mahsup", T(2018, 3, 5), T(2018, 3, 5), 1, false, true, false, 0},
        {"MAHSUP KARARI: 45 GUN", "MAHSUP KARARI", std::nullopt, std::nullopt, 45, false, false, true, 0},
        {"Yurt dışı tutukluluk *** - *** 15 GUN", "Yurt dışı tutukluluk *** - ***", std::nullopt, std::nullopt, 15, false, false,
         true, 0},
        {"60 GUN (GECICI 6/4 COCUK EKI)", "Çocukluk eki (Geçici 6/4)", std::nullopt, std::nullopt, 60, false, false,
         true, 60},
        {"01/022020 - 03/02/2020 2 GUN", "Mahsup", T(2020, 2, 1), T(2020, 2, 3), 2, false, false, false, 0},
    };
    for (const auto& d : durumlar) {
        Muddetname md;
        ASSERT_TRUE(oku(md, d.ham)) << d.ham;
        // Must be an ASSERT, because the next line indexes the first row.
        ASSERT_EQ(md.mahsuplar.size(), 1u) << d.ham;
        const auto& m = md.mahsuplar[0];
        SCOPED_TRACE(d.ham);
        EXPECT_EQ(m.tur, d.tur);
        EXPECT_EQ(m.baslangic, d.bas);
        EXPECT_EQ(m.bitis, d.bit);
        EXPECT_EQ(m.gun, d.gun);
        EXPECT_EQ(m.gun_yazmiyor, d.gun_yazmiyor);
        EXPECT_EQ(m.tek_tarih, d.tek);
        EXPECT_EQ(m.tarihsiz, d.tarihsiz);
        EXPECT_EQ(m.cocuk_ek, d.cocuk_ek);
        EXPECT_EQ(m.ham, kirp(d.ham));
    }
}

TEST(MahsupSatiri, BekleyenGunVeAlinmayanlar) {
    Muddetname md;
    EXPECT_TRUE(oku(md, "15 GUN"));
    // A line holding only a day count makes no row. The next dated line takes the 15, which wins
    // over the 10 its range would give, and the waiting value is then cleared so that it can't be
    // used twice.
    EXPECT_EQ(md._bekleyen_gun, 15);
    EXPECT_TRUE(oku(md, "Tutukluluk: 01.01.2020 - 11.01.2020"));
    ASSERT_EQ(md.mahsuplar.size(), 1u);
    EXPECT_EQ(md.mahsuplar[0].gun, 15);
    EXPECT_FALSE(md.mahsuplar[0].gun_yazmiyor);
    EXPECT_FALSE(md._bekleyen_gun);

    EXPECT_TRUE(oku(md, "Yaş indirimi 10 gün"));
    // Birth and release lines carry valid dates but are refused, so they can't turn into credit
    // rows.
    EXPECT_FALSE(oku(md, "Doğum Tarihi: 01.01.1990"));
    EXPECT_FALSE(oku(md, "Hakederek tahliye 01.01.2030"));
    EXPECT_FALSE(oku(md, "Açıklama yok"));
    EXPECT_TRUE(oku(md, "ZK 123456 01/02/2020 A"));
    EXPECT_EQ(md.atlanan_imza, 1);
    EXPECT_TRUE(oku(md, "tarih 12.13.2020 okunmuyor"));
    EXPECT_TRUE(oku(md, "bir şey 12 GUN ve 01.01.2020"));
    // Counts over all lines fed to md so far, so a line inserted above can change it.
    EXPECT_EQ(md.mahsup_okunamayan.size(), 2u);
    md.mahsup_toplam = 10;
    // With a total already set, a bare date raises atlanan_imza and adds no row.
    EXPECT_TRUE(oku(md, "01.01.2021"));
    EXPECT_EQ(md.atlanan_imza, 2);
    EXPECT_EQ(md.mahsuplar.size(), 1u);

    Muddetname m2;
    EXPECT_TRUE(oku(m2, "Yurt dışı *** - *** 15 GUN"));
    ASSERT_EQ(m2.notlar.size(), 1u);
    EXPECT_EQ(m2.notlar[0], "mahsup satırında tarih maskelenmiş: Yurt dışı *** - *** 15 GUN");
}

// Does not order the dates; the reversed-range cases depend on passing a start later than the end.
MahsupSatiri aralik(Tarih b, Tarih s, int gun, const char* tur = "Gözaltı") {
    MahsupSatiri m;
    m.tur = tur;
    m.baslangic = b;
    m.bitis = s;
    m.gun = gun;
    return m;
}

TEST(MahsupDogrula, DurumTablosu) {
    struct D {
        MahsupSatiri m;
        // Age in the period picks the multiplier. Born in 2006, the person is 14 in January 2020,
        // so 30 days × 3 = 90 with 60 extra; born in 2004, 16, so 30 × 2 = 60 with 30 extra.
        std::optional<Tarih> dogum;
        const char* durum;
        const char* aciklama;   // a part of the explanation
        int cocuk_ek;
    };
    MahsupSatiri tarihsiz;
    tarihsiz.tarihsiz = true;
    tarihsiz.gun = 45;
    MahsupSatiri eksik = aralik(T(2020, 1, 1), T(2020, 1, 2), 1);
    // Only the end is missing and tarihsiz stays false, which separates an unreadable range from
    // one never written.
    eksik.bitis.reset();
    MahsupSatiri tek = aralik(T(2020, 1, 1), T(2020, 1, 1), 4);
    tek.tek_tarih = true;
    MahsupSatiri yazmiyor = aralik(T(2020, 1, 1), T(2020, 1, 11), 10);
    // The 10 days equal the range, yet the verdict is "bilinmiyor": a count derived from the range
    // can't confirm it.
    yazmiyor.gun_yazmiyor = true;
    MahsupSatiri katli = aralik(T(2019, 3, 1), T(2019, 3, 31), 60);
    katli.cocuk_ek = 30;
    katli.ham = "01.03.2019 - 31.03.2019 30 x 2 = 60 GUN";
    // 1 to 3 February is 2 days: a printed 2 is "tamam", 3 is "dahil" because both ends count, and
    // 4 is "hata". House control halves its 100 days to 50. When no multiplier fits, the
    // difference is taken from the plain range, so 90 against 30 gives +60.
    const D durumlar[] = {
        {tarihsiz, std::nullopt, "tamam", "tarih aralığı yazılmamış (45 gün;", 0},
        {eksik, std::nullopt, "bilinmiyor", "tarih aralığı okunamadı", 0},
        {tek, std::nullopt, "tamam", "tek tarihli satır (01.01.2020, 4 gün)", 0},
        {yazmiyor, std::nullopt, "bilinmiyor", "belgede gün sayısı okunamadı; aralık 10 gün", 0},
        {aralik(T(2020, 2, 1), T(2020, 2, 3), 2), std::nullopt, "tamam", "aralık 2 gün = belgedeki 2 gün", 0},
        {aralik(T(2020, 2, 1), T(2020, 2, 3), 3), std::nullopt, "dahil", "ilk ve son gün dahil sayılmış", 0},
        {aralik(T(2020, 2, 1), T(2020, 2, 3), 4), std::nullopt, "hata", "fark +2 gün", 0},
        {aralik(T(2019, 5, 10), T(2019, 5, 1), 9), std::nullopt, "ters",
         "TERS yazılmış (01.05.2019 – 10.05.2019); ters çevrilince aralık 9 gün = belgedeki 9 gün", 0},
        {aralik(T(2019, 5, 10), T(2019, 5, 1), 10), std::nullopt, "ters", "9 gün (ilk ve son gün dahil 10)", 0},
        {aralik(T(2019, 5, 10), T(2019, 5, 1), 20), std::nullopt, "hata", "ters aralık 9 gün, belgede 20", 0},
        {aralik(T(2020, 1, 1), T(2020, 4, 10), 50, "Adli kontrol (konut)"), std::nullopt, "tamam",
         "her 2 gün 1 gün sayılır (TCK 63) → belgedeki 50 gün", 0},
        {aralik(T(2020, 1, 1), T(2020, 4, 10), 100, "Adli kontrol (konut)"), std::nullopt, "hata", "fark +50 gün", 0},
        {aralik(T(2020, 1, 1), T(2020, 1, 31), 90, "Tutukluluk"), T(2006, 1, 1), "tamam",
         "ÇOCUKKEN geçen süre (14 yaş): aralık 30 gün × 3 = belgedeki 90 gün", 60},
        {aralik(T(2020, 1, 1), T(2020, 1, 31), 60, "Tutukluluk"), T(2004, 1, 1), "tamam",
         "(16 yaş): aralık 30 gün × 2 = belgedeki 60 gün (5275 md. 107/2, 7242 s.K.: 15-18 yaş: 1 gün = 2 gün)", 30},
        {aralik(T(2020, 1, 1), T(2020, 1, 31), 90, "Tutukluluk"), T(2004, 1, 1), "hata", "fark +60 gün", 0},
        {katli, std::nullopt, "tamam", "belgede '× 2' yazıyor: aralık 30 gün × 2 = 60 gün", 30},
    };
    // Copied on purpose: mahsup_dogrula can write cocuk_ek into the record, and the table is
    // const.
    for (auto d : durumlar) {
        auto [durum, aciklama] = mahsup_dogrula(d.m, d.dogum);
        EXPECT_EQ(durum, d.durum) << aciklama;
        EXPECT_NE(aciklama.find(d.aciklama), std::string::npos) << aciklama;
        EXPECT_EQ(d.m.cocuk_ek, d.cocuk_ek) << aciklama;
    }
}

TEST(MahsupTuru, Kodlar) {
    EXPECT_EQ(mahsup_turu("Denetimde geçen süre"), "denetim");
    EXPECT_EQ(mahsup_turu("Gözaltı"), "gozalti");
    EXPECT_EQ(mahsup_turu("GÖZ ALTI"), "gozalti");
    EXPECT_EQ(mahsup_turu("Tutukluluk"), "tutukluluk");
    // Open prison has its own code, although the label also contains the prison word that gives
    // "kurum" below.
    EXPECT_EQ(mahsup_turu("Açık Cezaevi"), "acik");
    EXPECT_EQ(mahsup_turu("Kapalı cezaevinde"), "kurum");
    EXPECT_EQ(mahsup_turu("Hükümlülük"), "kurum");
    EXPECT_EQ(mahsup_turu("Mahsup"), "diger");
    EXPECT_EQ(tr_(std::nullopt), "?");
    EXPECT_EQ(tr_(T(2020, 2, 1)), "01.02.2020");
}

}  // namespace
}  // namespace kovelti
