// Childhood credit options: child period lines, the three options' extra days,
// the notes with and without the document's own doubling, the hints, the
// supervised-release violation days, and the engine's no-double-count rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/belge/belge_cocuk.hpp"
#include "application/belge/belge_isle.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti {
namespace {

using ornek::T;

// Builds a dated credit line. The day count is passed in and not derived from the dates, so a test
// can print more days than the period holds, as a document with doubled days does.
MahsupSatiri mahsup(std::string tur, Tarih bas, Tarih bit, int gun, std::string ham = {}) {
    MahsupSatiri s;
    s.tur = std::move(tur);
    s.baslangic = bas;
    s.bitis = bit;
    s.gun = gun;
    // Reads s.tur and not tur, because tur has already been moved from. The default text follows
    // the printed form: kind, two dates, days.
    s.ham = ham.empty() ? s.tur + " " + tr(bas) + " - " + tr(bit) + " " + std::to_string(gun) + " GÜN" : std::move(ham);
    return s;
}

// Builds a credit line without dates. cocuk_ek states how many of its days are childhood extra,
// since no period exists from which that could be worked out.
MahsupSatiri tarihsiz(std::string tur, int gun, int cocuk_ek) {
    MahsupSatiri s;
    s.tur = std::move(tur);
    s.gun = gun;
    s.ham = std::to_string(gun) + " GÜN (Geçici 6/4)";
    s.tarihsiz = true;
    s.cocuk_ek = cocuk_ek;
    return s;
}

// Builds an ilam. Its sira is the number the notes print, as in "1. ilam".
OkunanDosya ilam(int sira, Tarih suc, std::string madde = "141", std::string kanun = "TCK") {
    OkunanDosya d;
    d.sira = sira;
    d.suc_tarihi = suc;
    d.madde = std::move(madde);
    d.kanun = std::move(kanun);
    return d;
}

// Born 10.05.2004, detained 01.01.2019–01.01.2020: 129 days under 15
// (01.01–10.05.2019) and 236 days from 15 on (10.05.2019–01.01.2020).
Muddetname ornek_2004(std::vector<Tarih> suclar) {
    Muddetname md;
    md.dogum_tarihi = T(2004, 5, 10);
    md.mahsuplar.push_back(mahsup("Tutukluluk", T(2019, 1, 1), T(2020, 1, 1), 365));
    // Numbers the ilams from 1 in the order of the dates given; the mixed-period note refers to
    // them by these numbers.
    int sira = 1;
    for (const auto& t : suclar) md.dosyalar.push_back(ilam(sira++, t));
    return md;
}

// Collects the extras in option order, so all three can be compared in one check.
std::vector<int> ekler(const CocukSecenekleri& cs) {
    std::vector<int> v;
    for (const auto& s : cs.secenekler) v.push_back(s.ek);
    return v;
}

std::vector<bool> uygunlar(const CocukSecenekleri& cs) {
    std::vector<bool> v;
    for (const auto& s : cs.secenekler) v.push_back(s.uygun);
    return v;
}

// A std::string, so that the expected texts below can join it to literals with +.
const std::string KURAL(COCUK_KURAL);
const std::string SECMEK = "Seçmek için: 'çocuk seçenek 1', 'çocuk seçenek 2' veya 'çocuk seçenek 3'.";

TEST(CocukDonemi, Sinirlar) {
    // The last day of a period still belongs to it: 30.03.2020 is period 1 and 17.08.2026 is
    // period 2.
    EXPECT_EQ(cocuk_donemi(T(2020, 3, 30)), 1);
    EXPECT_EQ(cocuk_donemi(T(2020, 3, 31)), 2);
    EXPECT_EQ(cocuk_donemi(T(2026, 8, 17)), 2);
    EXPECT_EQ(cocuk_donemi(T(2026, 8, 18)), 3);
}

// Hand-worked options: days under 15 / 15–18 per line, extras of the three
// options, suitability and the suggestion.
struct SecenekVakasi {
    const char* ad;
    Muddetname md;
    // One pair for each line that counts as childhood time: days under 15, then days from 15 to
    // 18. Excluded lines have no pair.
    std::vector<std::pair<int, int>> gunler;
    // Days added on top of the plain credit, not the full count: a day that counts three times
    // adds 2, one that counts twice adds 1.
    std::vector<int> ek;
    std::vector<bool> uygun;
    // Empty when no option is suitable.
    std::optional<int> onerilen;
    // Articles that the exception of option 3 names, each once, in the order of the ilams.
    std::vector<std::string> istisna3;
};

// The order matters: the test of the exception note takes the case at index 3.
std::vector<SecenekVakasi> secenek_vakalari() {
    std::vector<SecenekVakasi> v;
    // Option 1 adds two days for each day under 15 and one for each from 15 to 18: 129·2 + 236 =
    // 494. Options 2 and 3 add one day for each day under 15 only, so 129.
    v.push_back({"tek_donem_1", ornek_2004({T(2019, 1, 1)}), {{129, 236}}, {494, 129, 129}, {true, false, false}, 1, {}});
    // Ilams from two periods make two options suitable, and the one that adds more days is
    // suggested: 494 against 129.
    v.push_back({"karisik_1_2", ornek_2004({T(2019, 1, 1), T(2021, 6, 1)}), {{129, 236}}, {494, 129, 129},
                 {true, true, false}, 1, {}});
    // Option 1 would still add more, but no ilam belongs to its period, so suitability comes
    // before the number of days.
    v.push_back({"yalniz_donem_2", ornek_2004({T(2021, 6, 1)}), {{129, 236}}, {494, 129, 129}, {false, true, false},
                 2, {}});
    {
        // Born 01.01.2012, detained 01.09–01.11.2026 at 14: 61 days under 15.
        // A period-3 ilam under 188 makes option 3 count them once: extra 0.
        Muddetname md;
        // The plain extras are 61·2 = 122 for option 1 and 61 for option 2. Two ilams carry
        // article 188, yet the exception lists it once.
        md.dogum_tarihi = T(2012, 1, 1);
        md.mahsuplar.push_back(mahsup("Tutuklulukta geçen süre", T(2026, 9, 1), T(2026, 11, 1), 61));
        md.dosyalar.push_back(ilam(1, T(2026, 9, 1), "141"));
        md.dosyalar.push_back(ilam(2, T(2026, 8, 20), "188"));
        md.dosyalar.push_back(ilam(3, T(2026, 8, 25), "188"));
        v.push_back({"istisna_188", md, {{61, 0}}, {122, 61, 0}, {false, false, true}, 3, {"188"}});
        // The code written by its number is the same code.
        md.dosyalar = {ilam(1, T(2026, 9, 1), "141"), ilam(2, T(2026, 9, 2), "220", "5237 S.K."),
                       ilam(3, T(2026, 9, 3), "102", "Türk Ceza Kanunu")};
        // The exception articles keep the order of the ilams, 220 before 102, and are not sorted.
        v.push_back({"istisna_5237", md, {{61, 0}}, {122, 61, 0}, {false, false, true}, 3, {"220", "102"}});
        // The same under another law, or before 18.08.2026, is no exception.
        md.dosyalar = {ilam(1, T(2026, 9, 1), "188", "5607"), ilam(2, T(2026, 1, 5), "188")};
        // The second ilam falls in period 2 and the first in period 3, so options 2 and 3 are both
        // suitable with 61 days each. On equal days the lower number is suggested.
        v.push_back({"istisna_disi", md, {{61, 0}}, {122, 61, 61}, {false, true, true}, 2, {}});
    }
    {
        // 29.02.2004: 15th birthday 28.02.2019 (as the engine's yil_ekle), so
        // 01.02–28.02 counts under 15 and 28.02–01.04 from 15 to 18.
        Muddetname md;
        md.dogum_tarihi = T(2004, 2, 29);
        md.mahsuplar.push_back(mahsup("Gözaltı", T(2019, 2, 1), T(2019, 4, 1), 59));
        md.dosyalar.push_back(ilam(1, T(2019, 1, 15)));
        // 27 days under 15 and 32 after give option 1 27·2 + 32 = 86. A birthday put on 01.03
        // would move one day across the boundary and change all three extras.
        v.push_back({"subat_29", md, {{27, 32}}, {86, 27, 27}, {true, false, false}, 1, {}});
    }
    {
        // Only the institution kinds count; supervision, house arrest, judicial
        // control, community work, escape, undated lines and time after 18 do not.
        Muddetname md;
        // The 18th birthday is 10.05.2022, the day the later detention starts, so that line holds
        // no childhood day at all.
        md.dogum_tarihi = T(2004, 5, 10);
        md.mahsuplar = {
            mahsup("Denetimde geçen süre", T(2019, 1, 1), T(2019, 3, 1), 59),
            mahsup("Konutta infaz", T(2019, 1, 1), T(2019, 3, 1), 59),
            mahsup("Adli kontrol (konut)", T(2019, 1, 1), T(2019, 3, 1), 29),
            mahsup("Kamuya yararlı işte", T(2019, 1, 1), T(2019, 3, 1), 59),
            mahsup("Tutuklu iken firar", T(2019, 1, 1), T(2019, 3, 1), 59),
            mahsup("Hastanede", T(2019, 1, 1), T(2019, 3, 1), 59),
            tarihsiz("Çocukluk eki (Geçici 6/4)", 40, 40),
            mahsup("Tutukluluk", T(2022, 5, 10), T(2022, 6, 10), 31),
            // Written end first: put in order, 10 days under 15.
            mahsup("CEZAEVİNDE", T(2019, 3, 11), T(2019, 3, 1), 10),
        };
        md.dosyalar.push_back(ilam(1, T(2019, 1, 1)));
        // Only the reversed line is left, with 10 days: 20, 10 and 10. The hospital line is
        // excluded as well, and so is the escape line, although its kind begins like a detention.
        v.push_back({"dislanan_turler", md, {{10, 0}}, {20, 10, 10}, {true, false, false}, 1, {}});
    }
    return v;
}

TEST(CocukSecenekleri, ElleHesaplananVakalar) {
    for (const auto& v : secenek_vakalari()) {
        SCOPED_TRACE(v.ad);
        const CocukSecenekleri cs = cocuk_secenekleri(v.md, v.md.dogum_tarihi);
        // Must stop the case on a mismatch, because the loop indexes both lists by the size of the
        // expected one.
        ASSERT_EQ(cs.satirlar.size(), v.gunler.size());
        for (std::size_t i = 0; i < v.gunler.size(); ++i) {
            EXPECT_EQ(cs.satirlar[i].alti15, v.gunler[i].first);
            EXPECT_EQ(cs.satirlar[i].onbes18, v.gunler[i].second);
        }
        EXPECT_EQ(ekler(cs), v.ek);
        EXPECT_EQ(uygunlar(cs), v.uygun);
        EXPECT_EQ(cs.onerilen, v.onerilen);
        ASSERT_EQ(cs.secenekler.size(), 3u);
        // The exception belongs to option 3 alone, so the first two must stay empty in every case.
        EXPECT_TRUE(cs.secenekler[0].istisna.empty());
        EXPECT_TRUE(cs.secenekler[1].istisna.empty());
        EXPECT_EQ(cs.secenekler[2].istisna, v.istisna3);
    }
}

TEST(CocukSecenekleri, DogumYoksaVeyaCocuklukYoksaBos) {
    Muddetname md = ornek_2004({T(2019, 1, 1)});
    // Without a birth date no age can be worked out, so neither lines nor options come back.
    // Callers must expect an empty option list, not three options of 0.
    CocukSecenekleri cs = cocuk_secenekleri(md, std::nullopt);
    EXPECT_TRUE(cs.secenekler.empty() && cs.satirlar.empty() && !cs.onerilen);
    cs = cocuk_secenekleri(md, T(1990, 1, 1));   // an adult all along
    EXPECT_TRUE(cs.secenekler.empty() && cs.satirlar.empty() && !cs.onerilen);
    // Without an ilam of a known date nothing is suitable, so nothing is suggested.
    md.dosyalar.clear();
    cs = cocuk_secenekleri(md, md.dogum_tarihi);
    // The extras depend on the birth date and the credit lines alone, so they are still computed
    // without an ilam; only suitability needs a crime date.
    EXPECT_EQ(ekler(cs), (std::vector<int>{494, 129, 129}));
    EXPECT_FALSE(cs.onerilen);
}

TEST(CocukKsEki, OnerilenVeSecilenNotlar) {
    Muddetname md = ornek_2004({T(2019, 1, 1)});
    // Returns the days to add and the notes that explain them. With no choice made, the suggested
    // option sets the days.
    auto [ek, notlar] = cocuk_ks_eki(md, md.dogum_tarihi);
    EXPECT_EQ(ek, 494);
    // One heading, one note for each option and the closing line on how to choose.
    ASSERT_EQ(notlar.size(), 5u);
    EXPECT_EQ(notlar[0],
              "Çocukken kurumda geçen süre var ('Tutukluluk 01.01.2019-01.01.2020': 129 gün 15 yaş altı, 236 gün "
              "15-18 yaş). ÜÇ SEÇENEK (suç tarihine göre önerilen: 1; seçili: 1):");
    EXPECT_EQ(notlar[1],
              "► Seçenek 1: DÖNEM 1 — 30.03.2020 ve öncesi suçlar (Geçici 6/4) → KS için +494 gün (suç tarihine "
              "UYGUN). Gerekçe: 5275 Geçici 6/4 (7242): 30.03.2020'ye kadar işlenen suçlarda KS hesabında hükümlünün "
              "15 yaşını dolduruncaya kadar kurumda geçirdiği 1 gün 3 gün, 18 yaşını dolduruncaya kadar geçirdiği 1 "
              "gün 2 gün sayılır. Suç tarihi eski olduğu için istisna yok (TCK 81/82/83/102/103/188/220 dahil, "
              "terör/cinsel dahil).");
    EXPECT_EQ(notlar[2].rfind("  Seçenek 2: DÖNEM 2 — 31.03.2020 – 17.08.2026 arası suçlar (107/5, istisnasız) → "
                              "KS için +129 gün (bu dosyada bu dönemde suç yok). Gerekçe: 5275 107/5 (7242): ",
                              0),
              0u)
        << notlar[2];
    EXPECT_EQ(notlar[3].rfind("  Seçenek 3: DÖNEM 3 — 18.08.2026 ve sonrası suçlar (107/5 + 7593 istisnası) → KS "
                              "için +129 gün (bu dosyada bu dönemde suç yok). Gerekçe: 7593 s.K.",
                              0),
              0u)
        << notlar[3];
    EXPECT_EQ(notlar[4], SECMEK);

    md.cocuk_secim = 2;   // the user's choice wins over the suggestion
    // The structured bindings are assigned again through std::tie, so both values now belong to
    // the new choice. The arrow moves to option 2, while the heading still names 1 as the
    // suggestion.
    std::tie(ek, notlar) = cocuk_ks_eki(md, md.dogum_tarihi);
    EXPECT_EQ(ek, 129);
    EXPECT_NE(notlar[0].find("(suç tarihine göre önerilen: 1; seçili: 2):"), std::string::npos);
    EXPECT_EQ(notlar[1].rfind("  Seçenek 1", 0), 0u);
    EXPECT_EQ(notlar[2].rfind("► Seçenek 2", 0), 0u);
}

TEST(CocukKsEki, KarisikDonem) {
    Muddetname md = ornek_2004({T(2019, 1, 1), T(2021, 6, 1)});
    auto [ek, notlar] = cocuk_ks_eki(md, md.dogum_tarihi);
    EXPECT_EQ(ek, 494);
    // Mixed periods add one note between the options and the closing line, which therefore moves
    // to index 5.
    ASSERT_EQ(notlar.size(), 6u);
    const std::string bas =
        "KARIŞIK DÖNEM: aynı dosyada farklı dönemlerden suçlar var (Dönem 1: 1. ilam; Dönem 2: 2. ilam). Çocuk "
        "LEHİNE olan Seçenek 1 önerildi (+494 gün; Seçenek 2 +129 gün) — KS için en fazla gün sayan seçenek "
        "hükümlü lehinedir. ";
    EXPECT_EQ(notlar[4], bas + "Hesap Seçenek 1 ile devam ediyor; başka seçenek isterseniz seçebilirsiniz.");
    EXPECT_EQ(notlar[5], SECMEK);

    md.cocuk_secim = 2;
    std::tie(ek, notlar) = cocuk_ks_eki(md, md.dogum_tarihi);
    EXPECT_EQ(ek, 129);
    // The first part of the note still explains the suggestion; only its last sentence changes
    // once the user has chosen.
    EXPECT_EQ(notlar[4], bas + "Sizin seçiminiz Seçenek 2 ile devam ediliyor.");
}

TEST(CocukKsEki, IstisnaSatiri) {
    const auto v = secenek_vakalari()[3];
    // Guards the index above: a case inserted earlier in the list would otherwise be tested here
    // unnoticed.
    ASSERT_STREQ(v.ad, "istisna_188");
    auto [ek, notlar] = cocuk_ks_eki(v.md, v.md.dogum_tarihi);
    EXPECT_EQ(ek, 0);   // option 3 suggested, the catalogue leaves nothing extra
    ASSERT_GE(notlar.size(), 4u);
    EXPECT_EQ(notlar[3].rfind("► Seçenek 3: DÖNEM 3 — 18.08.2026 ve sonrası suçlar (107/5 + 7593 istisnası) → KS "
                              "için +0 gün (suç tarihine UYGUN) — TCK 188 istisnası: 15 yaş altı birebir. Gerekçe: ",
                              0),
              0u)
        << notlar[3];
}

// The document already counted the child's days: the engine takes that extra
// off its own child-day count, so the program adds nothing unless the user
// chose an option the document does not match.
TEST(CocukKsEki, BelgeKendisiKatlamis) {
    // Born 01.01.2004, detained 01.01–31.01.2020 at 16 and printed as 60 days
    // (30 × 2): the line's childhood extra is 30 = option 1 (30 days × (2 − 1)).
    // Either the days alone show it (the validation finds the extra) or the
    // parser already took it from a "30 x 2 = 60" line.
    const std::vector<std::pair<std::string, int>> satirlar{
        {"Tutukluluk 01.01.2020 - 31.01.2020 60 GÜN", 0}, {"Tutukluluk 01.01.2020 - 31.01.2020 30 x 2 = 60 GÜN", 30}};
    for (const auto& [ham, onceden] : satirlar) {
        SCOPED_TRACE(ham);
        Muddetname md;
        md.dogum_tarihi = T(2004, 1, 1);
        md.mahsuplar.push_back(mahsup("Tutukluluk", T(2020, 1, 1), T(2020, 1, 31), 60, ham));
        // 0 leaves the extra to be found from the dates, 60 printed days against 30 in the period.
        // 30 is what a parser would have taken from the multiplication. Both must lead to the same
        // notes.
        md.mahsuplar.back().cocuk_ek = onceden;
        md.dosyalar.push_back(ilam(1, T(2019, 6, 1)));
        // At 16 there are no days under 15, so only option 1 adds anything: 30 days at one extra
        // each.
        EXPECT_EQ(ekler(cocuk_secenekleri(md, md.dogum_tarihi)), (std::vector<int>{30, 0, 0}));

        auto [ek, notlar] = cocuk_ks_eki(md, md.dogum_tarihi);
        EXPECT_EQ(ek, 0);
        EXPECT_EQ(notlar.back(),
                  "Belge çocukluk ekini zaten uygulamış (+30 gün) → Seçenek 1 ile uyumlu. Robot ayrıca eklemedi.");
        EXPECT_EQ(notlar[notlar.size() - 2], SECMEK);

        md.cocuk_secim = 2;   // a choice the document does not match
        std::tie(ek, notlar) = cocuk_ks_eki(md, md.dogum_tarihi);
        // The result is the extra of the chosen option less what the document already added: 0 −
        // 30 = −30. A negative value takes the surplus back.
        EXPECT_EQ(ek, -30);
        EXPECT_EQ(notlar[notlar.size() - 2], "Belge çocukluk ekini zaten uygulamış (+30 gün) → Seçenek 1 ile uyumlu.");
        EXPECT_EQ(notlar.back(), "Seçtiğiniz Seçenek 2 ile ek +0 gün olmalı: belge 30 gün FAZLA saymış.");

        md.cocuk_secim = 1;   // a choice the document matches
        std::tie(ek, notlar) = cocuk_ks_eki(md, md.dogum_tarihi);
        // An explicit choice that agrees with the document leaves 30 − 30 = 0, so the doubling is
        // not applied a second time.
        EXPECT_EQ(ek, 0);
        EXPECT_EQ(notlar.back(),
                  "Belge çocukluk ekini zaten uygulamış (+30 gün) → Seçenek 1 ile uyumlu. Robot ayrıca eklemedi.");
    }
}

TEST(CocukKsEki, AyriSatirdakiEk) {
    // The 10.05.2004 case with the document's own undated 494-day line.
    Muddetname md = ornek_2004({T(2019, 1, 1)});
    md.mahsuplar.push_back(tarihsiz("Çocukluk eki (Geçici 6/4)", 494, 494));
    auto [ek, notlar] = cocuk_ks_eki(md, md.dogum_tarihi);
    // The undated line already carries the 494 days of option 1, so nothing is left to add.
    EXPECT_EQ(ek, 0);
    EXPECT_EQ(notlar.back(),
              "Belge çocukluk ekini zaten uygulamış (+494 gün) → Seçenek 1 ile uyumlu. Robot ayrıca eklemedi.");

    md.mahsuplar.back().cocuk_ek = 100;
    md.cocuk_secim = 2;
    std::tie(ek, notlar) = cocuk_ks_eki(md, md.dogum_tarihi);
    // 100 matches none of 494, 129 and 129. With option 2 chosen, the missing part is added: 129 −
    // 100 = 29.
    EXPECT_EQ(ek, 29);
    EXPECT_EQ(notlar[notlar.size() - 2], "Belge çocukluk ekini zaten uygulamış (+100 gün) → hiçbir seçenekle tutmuyor, kontrol edin.");
    EXPECT_EQ(notlar.back(), "Seçtiğiniz Seçenek 2 ile ek +129 gün olmalı: belge 29 gün EKSİK saymış.");

    md.cocuk_secim.reset();   // a suggestion is no choice
    std::tie(ek, notlar) = cocuk_ks_eki(md, md.dogum_tarihi);
    // Without a choice the mismatch is only reported. Option 1 is still the suggestion, but its
    // remaining 394 days are not added.
    EXPECT_EQ(ek, 0);
    EXPECT_EQ(notlar.back(),
              "Belge çocukluk ekini zaten uygulamış (+100 gün) → hiçbir seçenekle tutmuyor, kontrol edin. Robot ayrıca "
              "eklemedi.");

    // Only the undated line and no dated childhood line: the single note.
    md.mahsuplar.erase(md.mahsuplar.begin());
    std::tie(ek, notlar) = cocuk_ks_eki(md, md.dogum_tarihi);
    EXPECT_EQ(ek, 0);
    EXPECT_EQ(notlar, (std::vector<std::string>{
                          "Belge çocukluk ekini ayrı satırda göstermiş (Geçici 6/4); robot ayrıca eklemedi."}));
    md.mahsuplar.back().cocuk_ek = 0;
    // An undated line with no childhood extra says nothing about childhood, so even the single
    // note goes.
    EXPECT_EQ(cocuk_ks_eki(md, md.dogum_tarihi), (std::pair<int, std::vector<std::string>>{0, {}}));
    EXPECT_EQ(cocuk_ks_eki(ornek_2004({T(2019, 1, 1)}), std::nullopt),
              (std::pair<int, std::vector<std::string>>{0, {}}));
}

TEST(CocukFarkIpucu, Hakederek) {
    Muddetname md = ornek_2004({T(2019, 1, 1)});
    // A positive difference means the document's date is earlier than the program's. 494 is the
    // extra of option 1, which belongs to the KS date and must not shorten this one.
    const auto yanlis = _cocuk_fark_ipucu(md, 494, "hakederek");
    ASSERT_TRUE(yanlis);
    EXPECT_EQ(*yanlis,
              "ÇOCUKLUK — HAKEDEREK YANLIŞ: belge hakederek tarihini robottan 494 gün ERKEN bulmuş; bu fark çocukluk "
              "ekine (+494 gün) eşit. Belge KS için katlanan çocukluk süresini hakederekten de düşmüş görünüyor. " +
                  KURAL +
                  " Doğru hakederek: robotun tarihi (belgedeki tarih 494 gün erken → hükümlü erken tahliye riski). "
                  "Müddetnamenin düzeltilmesi için bilgi verin.");
    // With the same extra recorded as added by the program, the hint also says that the document
    // left it out of the KS date.
    md.robot_cocuk_eki = 129;
    const auto yanlis2 = _cocuk_fark_ipucu(md, 129, "hakederek");
    ASSERT_TRUE(yanlis2);
    EXPECT_NE(yanlis2->find("129 gün ERKEN"), std::string::npos);
    EXPECT_NE(yanlis2->find(" Belge aynı eki KS'de UYGULAMAMIŞ: ek KS yerine hakederekten düşülmüş görünüyor. "
                            "Müddetnamenin düzeltilmesi için bilgi verin."),
              std::string::npos);

    // A negative difference means the document's date is later. 365 is the plain length of the
    // detention, 129 + 236, with no multiplier.
    EXPECT_EQ(_cocuk_fark_ipucu(md, -365, "hakederek"),
              "ÇOCUKLUK — HAKEDEREK: belge hakederek tarihini 365 gün GEÇ bulmuş; fark çocukken kurumda geçen süreye "
              "eşit — belge bu süreyi hakederekten hiç düşmemiş olabilir. " + KURAL);
    // A second line: one line's days or all lines' days together.
    md.mahsuplar.push_back(mahsup("Gözaltı", T(2018, 1, 1), T(2018, 1, 5), 4));
    EXPECT_TRUE(_cocuk_fark_ipucu(md, -4, "hakederek"));
    // 365 + 4 = 369 is both lines together. The match is exact: −366 below is one day off a single
    // line and gives no hint.
    EXPECT_TRUE(_cocuk_fark_ipucu(md, -369, "hakederek"));
    EXPECT_FALSE(_cocuk_fark_ipucu(md, -366, "hakederek"));
    EXPECT_FALSE(_cocuk_fark_ipucu(md, 495, "hakederek"));
    // No difference means there is nothing to explain.
    EXPECT_FALSE(_cocuk_fark_ipucu(md, 0, "hakederek"));
    md.dogum_tarihi.reset();
    EXPECT_FALSE(_cocuk_fark_ipucu(md, 494, "hakederek"));
    // The kind of date is checked too: the same 494 days give no hint for "acik".
    EXPECT_FALSE(_cocuk_fark_ipucu(ornek_2004({T(2019, 1, 1)}), 494, "acik"));
}

TEST(CocukFarkIpucu, Ks) {
    Muddetname md = ornek_2004({T(2019, 1, 1), T(2021, 6, 1)});   // suggestion: option 1, +494
    // The difference is the gap between two options: 129 − 494 = −365. The document's later date
    // means it counted fewer extra days than the program.
    EXPECT_EQ(_cocuk_fark_ipucu(md, -365, "ks"),
              "ÇOCUKLUK — KS YANLIŞ KATSAYI olabilir: KS farkı (365 gün) çocukluk ekleri farkına eşit. Robot Seçenek "
              "1 ile +494 gün saydı; belge Seçenek 2 gibi +129 gün saymış görünüyor. " + KURAL +
                  " Seçeneği değiştirmek için 'çocuk seçenek N' yazın.");
    // −494 is the whole extra of the option in use, so the document added none; this gets a text
    // of its own and not the one on a wrong option.
    EXPECT_EQ(_cocuk_fark_ipucu(md, -494, "ks"),
              "ÇOCUKLUK — KS EKSİK: belge KS'yi 494 gün GEÇ bulmuş; fark çocukluk ekine eşit — belge çocukken kurumda "
              "geçen süreyi KS'de katlamamış (1 gün = 1 gün saymış). " + KURAL +
                  " Hükümlü aleyhine; müddetnamenin düzeltilmesi için bilgi verin.");
    // 100 days match neither the full extra nor a gap between two options.
    EXPECT_FALSE(_cocuk_fark_ipucu(md, -100, "ks"));
    md.cocuk_secim = 2;   // the robot now counts 129: the document counted option 1's 494
    // The same gap with the roles turned round: 494 − 129 = 365, positive because the document now
    // counts more and its date is earlier.
    const auto t = _cocuk_fark_ipucu(md, 365, "ks");
    ASSERT_TRUE(t);
    EXPECT_NE(t->find("Robot Seçenek 2 ile +129 gün saydı; belge Seçenek 1 gibi +494 gün saymış"), std::string::npos);
    // No child period line: no hint.
    md.mahsuplar.clear();
    EXPECT_FALSE(_cocuk_fark_ipucu(md, -494, "ks"));
}

// The check adds an option's extra by raising both the credit days and the
// childhood extra; the engine then takes that extra off its own child-day
// count of the earlier periods, so no childhood day counts twice.
TEST(CocukKsEki, MotorIkiKezSaymaz) {
    Json j = json_coz(dosya_oku(std::string(KOVELTI_TEST_VERI) + "/hesap2/kurallar_ek.json"));
    const KuralSeti k = dogrula_ve_kur(j, "kurallar_ek.json");
    Hukumlu h = ornek::hukumlu(T(2004, 5, 10), T(2022, 6, 1));
    // The same detention that ornek_2004 describes as a credit line, so the engine and the
    // document check work on the same childhood days.
    h.kurum_donemleri = {KurumDonemi{T(2019, 1, 1), T(2020, 1, 1)}};
    h.mahsup_gun = 365;
    const std::vector<Dosya> dosyalar{ornek::dosya("141", T(2019, 1, 1), 10)};

    // 10 years at 1/2: KS 1825 days; credit 365 and the rule's ×3/×2 extra 494
    // (= option 1): 01.06.2022 + 966 days = 22.01.2025. Full term 3650 − 365.
    const Sonuc yalin = hesapla(h, dosyalar, "tefrik", k);
    EXPECT_EQ(yalin.kosullu_salivere, T(2025, 1, 22));
    // The full term takes off the 365 real days only: 3650 − 365 = 3285 days after 01.06.2022. The
    // childhood extra has no part in it.
    EXPECT_EQ(yalin.hakederek, T(2031, 5, 30));

    Muddetname md = ornek_2004({T(2019, 1, 1)});
    const int ek = cocuk_ks_eki(md, md.dogum_tarihi).first;
    // Stops here if the option's extra no longer equals the engine's own, since the dates below
    // could then not be equal.
    ASSERT_EQ(ek, 494);
    Hukumlu h2 = h;
    h2.mahsup_gun += ek;
    // Both fields must rise together. With the credit alone raised, the KS date would take the
    // extra twice, 1825 − 859 − 494 = 472 days instead of 966, and the full term would wrongly
    // lose 494 days.
    h2.cocuk_mahsup_eki += ek;
    const Sonuc eklenmis = hesapla(h2, dosyalar, "tefrik", k);
    EXPECT_EQ(eklenmis.kosullu_salivere, T(2025, 1, 22));
    EXPECT_EQ(eklenmis.hakederek, T(2031, 5, 30));

    // The document doubled 30 days at 16 (01.01–31.01.2020, printed 60): the
    // engine gives the same dates as for the plain 30 days.
    Hukumlu b = ornek::hukumlu(T(2004, 1, 1), T(2022, 6, 1));
    b.kurum_donemleri = {KurumDonemi{T(2020, 1, 1), T(2020, 1, 31)}};
    b.mahsup_gun = 30;
    const Sonuc tek = hesapla(b, dosyalar, "tefrik", k);
    b.mahsup_gun = 60;
    // Marks 30 of the 60 days as extra. The engine's own 30 for this period is then used up, so
    // the KS date loses 60 days in all, the same as 30 real days and 30 added by the rule.
    b.cocuk_mahsup_eki = 30;
    const Sonuc katli = hesapla(b, dosyalar, "tefrik", k);
    // 01.06.2022 + 1825 − 30 − 30 days = 01.06.2022 + 1765 = 01.04.2027.
    EXPECT_EQ(tek.kosullu_salivere, T(2027, 4, 1));
    EXPECT_EQ(katli.kosullu_salivere, T(2027, 4, 1));
    // The full term counts only 60 − 30 = 30 real days, so the printed doubling does not move it.
    EXPECT_EQ(tek.hakederek, katli.hakederek);
}

TEST(DsIhlal, Gunler) {
    Muddetname md;
    md.mahsuplar = {
        mahsup("Denetimde geçen süre", T(2021, 1, 1), T(2021, 3, 1), 59, "Denetimde geçen süre (İHLAL) 59 GÜN"),
        mahsup("DENETİMDE", T(2022, 1, 1), T(2022, 1, 11), 10, "DENETIMDE GECEN SURE IHLAL ILE SONA ERDI 10 GUN"),
        mahsup("Denetimde geçen süre", T(2023, 1, 1), T(2023, 1, 21), 20),   // no violation
        mahsup("Tutukluluk", T(2020, 1, 1), T(2020, 1, 6), 5, "Tutukluluk (ihlal sonrası) 5 GÜN"),   // no supervision
    };
    // A line needs both signs, supervision and a violation: 59 + 10 = 69. The second line shows
    // that capitals without Turkish letters match too, and the detention line shows that the word
    // for violation alone is not enough.
    EXPECT_EQ(ds_ihlal_ham_gunu(md), 69);
    KuralSeti sayilir = ornek::kurallar();
    // The raw count ignores the rules, while this one depends on them: it stays 0 until
    // ihlal_suresi_sayilmaz is set, and then equals the raw 69.
    EXPECT_EQ(ds_ihlal_gunu(md, sayilir), 0);
    KuralSeti sayilmaz = ornek::kurallar([](Json& j) { j["ds_105A"]["ihlal_suresi_sayilmaz"] = true; });
    EXPECT_EQ(ds_ihlal_gunu(md, sayilmaz), 69);
    EXPECT_EQ(ds_ihlal_ham_gunu(Muddetname{}), 0);
    EXPECT_EQ(ds_ihlal_gunu(Muddetname{}, sayilmaz), 0);
}

}  // namespace
}  // namespace kovelti
