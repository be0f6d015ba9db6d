// Normalised text, number and sentence candidates, normal form and the
// derived texts and credit days of the records.
#include <gtest/gtest.h>

#include "domain/muddetname/muddetname.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;
using Adaylar = std::vector<CezaSuresi>;

// Follows sentence text from raw Turkish print to comparable values: letters are folded to plain
// capitals, doubtful tokens expand to every number they may stand for, and these combine into
// year, month and day candidates. The later tests cover carrying and equality of such values, then
// the short texts and credit day sums that the records derive from their fields.
TEST(MuddetnameNorm, TurkceHarflerVeBuyukHarf) {
    EXPECT_EQ(_norm("Gün"), "GUN");
    EXPECT_EQ(_norm("Çocuk şoför ığdır İÖÜ âîû"), "COCUK SOFOR IGDIR IOU AIU");
    EXPECT_EQ(_norm("I\xCC\x87" "stanbul"), "ISTANBUL");   // decomposed İ goes through NFC first
    EXPECT_EQ(_norm("straße"), "STRASSE");
    EXPECT_EQ(_norm("5275 s.k."), "5275 S.K.");
}

TEST(MuddetnameSayi, SayiAdaylari) {
    using S = std::set<long long>;
    EXPECT_EQ(_sayi_adaylari("I5"), (S{5, 15}));
    EXPECT_EQ(_sayi_adaylari("B"), (S{8}));
    // S may be 5, 8 or a stray mark that is dropped, hence 52, 82 and 2. A lone letter can't be
    // dropped, since no digit would remain.
    EXPECT_EQ(_sayi_adaylari("S2"), (S{2, 52, 82}));
    EXPECT_EQ(_sayi_adaylari("120"), (S{120}));
    EXPECT_EQ(_sayi_adaylari("I2O"), (S{2, 12, 20, 120}));
    EXPECT_EQ(_sayi_adaylari("X1"), S{});
    EXPECT_EQ(_sayi_adaylari(""), S{});
    EXPECT_EQ(_sayi_adaylari("O"), (S{0}));
    // A long token of confusable letters stops at 256 combinations.
    EXPECT_LE(_sayi_adaylari("SSSSSSSSSSSS").size(), 256u);
    // A number too large for long long yields no candidate rather than a clipped one.
    EXPECT_TRUE(_sayi_adaylari("99999999999999999999999").empty());
}

TEST(MuddetnameSayi, CezaAdaylariTablosu) {
    struct Durum {
        const char* metin;
        // Compared as a vector, so the order of the candidates matters too. Values stay as
        // printed: 35 days are not carried into months here.
        Adaylar beklenen;
        bool duzeltildi;
    };
    const Durum durumlar[] = {
        {"2 YIL 6 AY 10 GUN", {{2, 6, 10}}, false},
        {"I YIL 8 AY", {{1, 8, 0}}, true},
        {"I0 YIL", {{0, 0, 0}, {10, 0, 0}}, true},
        {"I YIL S AY", {{1, 5, 0}, {1, 8, 0}}, true},
        {"1 YIL 8 AY 35 GUN", {{1, 8, 35}}, false},
        {"X YIL", {}, false},
        {"2 yıl 6 ay", {{2, 6, 0}}, false},
        {"2YIL6AY", {{2, 6, 0}}, false},
        {"3 YIL 1 YIL", {{1, 0, 0}}, false},      // a later unit replaces an earlier one
        {"HAPIS", {}, false},
        {"", {}, false},
    };
    for (const auto& d : durumlar) {
        auto [ad, duz] = ceza_adaylari(d.metin);
        EXPECT_EQ(ad, d.beklenen) << d.metin;
        EXPECT_EQ(duz, d.duzeltildi) << d.metin;
    }
}

TEST(MuddetnameSayi, BozukMetinPatlamaz) {
    auto [ad, duz] = ceza_adaylari("SSSSSSSS YIL SSSSSSSS AY SSSSSSSS GUN");
    EXPECT_TRUE(duz);
    EXPECT_FALSE(ad.empty());
    // At up to 256 readings a token, three tokens could multiply to over 16 million combinations,
    // so the list has to be bounded.
    EXPECT_LE(ad.size(), 4096u);
}

TEST(MuddetnameSayi, NormalBicimVeEsitlik) {
    // Days carry first: 35 days become 1 month 5 days, then 14 months become 1 year 2 months.
    EXPECT_EQ(ceza_normal({2, 13, 35}), (CezaSuresi{3, 2, 5}));
    EXPECT_TRUE(ceza_esit(CezaSuresi{2, 12, 0}, CezaSuresi{3, 0, 0}));
    EXPECT_TRUE(ceza_esit(CezaSuresi{2, 13, 35}, CezaSuresi{3, 2, 5}));
    EXPECT_FALSE(ceza_esit(CezaSuresi{2, 0, 0}, CezaSuresi{2, 0, 1}));
    EXPECT_FALSE(ceza_esit(std::nullopt, CezaSuresi{0, 0, 0}));
    // An absent sentence equals nothing, not even another absent one.
    EXPECT_FALSE(ceza_esit(std::nullopt, std::nullopt));
}

TEST(MuddetnameSayi, TuretilmisMetinler) {
    OkunanDosya d;
    EXPECT_EQ(d.ceza_kisa(), "?");
    EXPECT_EQ(d.madde_metni(), "?");
    d.secilen = CezaSuresi{1, 8, 25};
    EXPECT_EQ(d.ceza_kisa(), "1y 8a 25g");
    EXPECT_EQ(d.yil(), 1);
    d.madde = "142";
    d.fikra = "1";
    d.bent = "a";
    EXPECT_EQ(d.madde_metni(), "TCK 142/1-a");
    d.kanun = "765";
    // Cleared because a leftover paragraph or letter would still be printed after the article.
    d.fikra.reset();
    d.bent.reset();
    EXPECT_EQ(d.madde_metni(), "765 TCK 142");
    d.kanun = "6136";
    d.madde = "13";
    d.fikra = "1";
    EXPECT_EQ(d.madde_metni(), "6136 s.K. 13/1");
    d.muebbet = "agir";
    d.secilen = CezaSuresi{2, 6, 0};
    EXPECT_EQ(d.ceza_kisa(), "AĞ.MÜEBBET+2y6a0g");
    d.muebbet = "muebbet";
    // A zero term beside a life sentence is left out instead of printing "+0y0a0g".
    d.secilen = CezaSuresi{0, 0, 0};
    EXPECT_EQ(d.ceza_kisa(), "MÜEBBET");
}

MahsupSatiri satir(int gun, bool tek = false, const char* tur = "Gözaltı") {
    MahsupSatiri m;
    m.gun = gun;
    m.tek_tarih = tek;
    m.tur = tur;
    return m;
}

TEST(MuddetnameSayi, MahsupGunuVeTekTarihEksigi) {
    Muddetname md;
    md.mahsuplar = {satir(100), satir(15), satir(5, true)};
    EXPECT_EQ(md.mahsup_gun(), 120);   // no total printed: the sum
    // The rows sum to 120. A total of 115 falls short by exactly the 5 single-date days, so they
    // are added back; 118 falls short by 2, which matches no such gap, and stands as printed.
    md.mahsup_toplam = 115;            // the total left out the single-date line
    EXPECT_EQ(md.mahsup_gun(), 120);
    EXPECT_EQ(md.toplam_tek_tarih_eksik(), 5);
    md.mahsup_toplam = 118;
    EXPECT_EQ(md.mahsup_gun(), 118);
    EXPECT_EQ(md.toplam_tek_tarih_eksik(), 0);
    EXPECT_FALSE(md.denetim_gecmisi());
    md.mahsuplar.push_back(satir(30, false, "Denetimde geçen süre"));
    EXPECT_TRUE(md.denetim_gecmisi());
}

}  // namespace
}  // namespace kovelti
