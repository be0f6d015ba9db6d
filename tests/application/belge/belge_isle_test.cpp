// Choosing the best reading, refusing what is not a müddetname, credit days for
// the open institution and the fine-conversion limits of a document's total.
#include <gtest/gtest.h>

#include "application/belge/belge_isle.hpp"
#include "application/belge/okuma_secimi.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;

Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

OkunanBelge okuma(std::string_view metin, std::string ayar = "pdf-düzen") {
    OkunanBelge b;
    b.dosya = "belge.pdf";
    b.kaynak = "pdf_metin";
    b.ocr_ayari = std::move(ayar);
    b.satirlar = satirlara_bol(metin);
    return b;
}

// Two readings of one page: the first reads every row complete with its rate but
// misreads a sentence (rows 3 years against a total of 3 years 6 months); the
// second loses a rate but its rows add up to the printed total.
constexpr std::string_view BAS =
    "MÜDDETNAME\nDoğum Tarihi : 15.03.1990\nİLAM NO SUÇ TARİHİ MADDE CEZA İNFAZ TÜRÜ\n";
constexpr std::string_view SON = "CEZASI : 3 YIL 6 AY\nCezaevine Giriş Tarihi : 10.10.2022\n";

TEST(EnIyiOkuma, ToplamiTutanOkumaTamSatirdanOnceGelir) {
    const std::string yanlis = std::string(BAS) +
                               "2021/1 12.05.2021 TCK 142/1 1 YIL 5275 S.K. 107 (1/2)\n"
                               "2021/2 03.11.2021 TCK 86/1 2 YIL 5275 S.K. 107 (1/2)\n" + std::string(SON);
    const std::string dogru = std::string(BAS) +
                              "2021/1 12.05.2021 TCK 142/1 1 YIL 6 AY 5275 S.K. 107 (1/2)\n"
                              "2021/2 03.11.2021 TCK 86/1 2 YIL 5275 S.K. 107\n" + std::string(SON);
    const std::vector<OkunanBelge> okumalar = {okuma(yanlis), okuma(dogru, "pdf-düz")};
    ASSERT_GT(std::get<1>(okuma_puani(ayristir(okumalar[0].satirlar))),
              std::get<1>(okuma_puani(ayristir(okumalar[1].satirlar))));
    const SecilenOkuma s = en_iyi_okuma(okumalar);
    EXPECT_EQ(s.sira, 1u);
    ASSERT_EQ(s.md.dosyalar.size(), 2u);
    EXPECT_EQ(s.md.dosyalar[0].secilen, (CezaSuresi{1, 6, 0}));
    // Equal scores: the earlier reading stays.
    EXPECT_EQ(en_iyi_okuma({okuma(dogru), okuma(dogru, "pdf-düz")}).sira, 0u);
}

BelgeSonucu belge_sonucu(std::string_view metin) {
    BelgeSonucu bs;
    bs.belge = okuma(metin);
    bs.md = ayristir(bs.belge.satirlar);
    return bs;
}

TEST(MuddetnameDegil, RetNedenleri) {
    const std::string madde_satirlari =
        "Madde 1 - (1) Bu Yönetmeliğin amacı infaz kurumlarının yönetimini düzenlemektir.\n"
        "MADDE 2 – (1) Bu Yönetmelik açık ceza infaz kurumlarını kapsar.\n";
    const std::string uc_madde = madde_satirlari + "madde 3— (1) Bu Yönetmelikte geçen terimler şunlardır.\n";
    const std::string yonetmelik_basligi = "AÇIK CEZA İNFAZ KURUMLARINA AYIRMA YÖNETMELİĞİ\n" + madde_satirlari;
    struct Durum {
        const char* ad;
        std::string metin;
        std::string gosterilen;
        std::optional<std::string_view> beklenen;
    };
    const Durum durumlar[] = {
        {"ad toplu rapor", "Mahsup 10 gün\n", "Kovelti_Toplu_Rapor_2026.txt", RET_TOPLU_RAPOR},
        {"ilk satır toplu rapor", "=== belge1.pdf: FARKLI (KS 3 gün)\nDoğum Tarihi : 15.03.1990\n", "rapor.txt",
         RET_TOPLU_RAPOR},
        {"yalnız doğum tarihi okunan tarama", "xx yy zz\nDoğum Tarihi : 15.03.1990\n", "tarama.png", std::nullopt},
        {"üç 'Madde N -' satırı", uc_madde, "mevzuat.pdf", RET_MEVZUAT},
        // The title keeps its Ö and Ğ ("YÖNETMELİĞİ" → "YÖNETMELIĞI"): only the
        // dotted capital I is folded, so the title alone does not make it legislation.
        {"YÖNETMELİK başlığı, iki madde satırı", yonetmelik_basligi, "yonetmelik.pdf", RET_GENEL},
        {"KANUNU kelime sonunda", "CEZA VE GÜVENLİK TEDBİRLERİNİN İNFAZI HAKKINDA KANUNU\nbir metin\n", "k.pdf",
         RET_MEVZUAT},
        {"TÜZÜĞÜ yazımı ASCII", "CEZA INFAZ KURUMLARI TUZUGU\n", "t.pdf", RET_MEVZUAT},
        {"hiçbir şey", "Sayın ilgili,\nToplantı yarın saat 10'da.\n", "mektup.txt", RET_GENEL},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto r = muddetname_degil(belge_sonucu(d.metin), d.gosterilen);
        if (d.beklenen) {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, *d.beklenen);
        } else {
            EXPECT_FALSE(r.has_value()) << *r;
        }
    }
    // An old-type sheet is never refused, even with nothing of a müddetname read.
    BelgeSonucu eski = belge_sonucu("Örnek:14\n");
    eski.eski_tip = true;
    EXPECT_FALSE(muddetname_degil(eski, "kovelti_toplu_rapor.txt").has_value());
}

TEST(MuddetnameDegil, HerBilgiTekBasinaKabulEttirir) {
    BelgeSonucu bos = belge_sonucu("bir\niki\n");
    ASSERT_TRUE(muddetname_degil(bos).has_value());
    auto kabul = [&](auto degistir) {
        BelgeSonucu b = bos;
        degistir(b.md);
        return !muddetname_degil(b).has_value();
    };
    EXPECT_TRUE(kabul([](Muddetname& m) { m.giris_tarihi = T(2022, 1, 1); }));
    EXPECT_TRUE(kabul([](Muddetname& m) { m.ceza_toplam = CezaSuresi{1, 0, 0}; }));
    EXPECT_TRUE(kabul([](Muddetname& m) { m.mahsuplar.push_back(MahsupSatiri{}); }));
    EXPECT_TRUE(kabul([](Muddetname& m) {
        OkunanDosya d;
        d.secilen = CezaSuresi{1, 0, 0};
        m.dosyalar.push_back(d);
    }));
    // A row without a chosen sentence is not enough.
    EXPECT_FALSE(kabul([](Muddetname& m) { m.dosyalar.push_back(OkunanDosya{}); }));
}

MahsupSatiri mahsup(std::string tur, int gun) {
    MahsupSatiri m;
    m.tur = std::move(tur);
    m.gun = gun;
    return m;
}

TEST(AcikOncekiGunler, TurlereGore) {
    Muddetname md;
    md.mahsuplar = {mahsup("Gözaltı", 2),          mahsup("Tutukluluk", 100),
                    mahsup("Kapalı cezaevinde", 30), mahsup("Açık ceza infaz kurumunda", 40),
                    mahsup("Denetimde geçen süre", 50), mahsup("Adli kontrol (konut)", 7)};
    const auto g = acik_onceki_gunler(md);
    EXPECT_EQ(g.at("kapali"), 130);
    EXPECT_EQ(g.at("acik"), 40);
    EXPECT_EQ(g.at("kurum"), 170);
    EXPECT_EQ(g.at("tum"), 2 + 100 + 30 + 40 + 7);   // supervision left out
    EXPECT_EQ(acik_sayim_adi("kurum"),
              "kapalı, açık cezaevi ve tutuklulukta geçen süreler sayıldı (gözaltı hariç; 6/1-a 'kurumlarda')");
    EXPECT_EQ(acik_sayim_adi("yok"), "");
}

// 182 days in custody before 18, written doubled (364): the doubling shortens the KS
// period but is not time spent inside, so the open-institution counts see 182.
TEST(AcikOncekiGunler, CocuklukKatiSayilmaz) {
    Muddetname md;
    MahsupSatiri t = mahsup("Tutukluluk", 364);
    t.cocuk_ek = 182;
    MahsupSatiri a = mahsup("Açık ceza infaz kurumunda", 20);
    a.cocuk_ek = 10;
    md.mahsuplar = {t, a, mahsup("Gözaltı", 2)};
    const auto g = acik_onceki_gunler(md);
    EXPECT_EQ(g.at("kapali"), 182);
    EXPECT_EQ(g.at("acik"), 10);
    EXPECT_EQ(g.at("kurum"), 192);
    EXPECT_EQ(g.at("tum"), 194);
}

OkunanDosya satir(int yil, bool paradan) {
    OkunanDosya d;
    d.secilen = CezaSuresi{yil, 0, 0};
    d.para_cezasindan_cevrilen = paradan;
    return d;
}

TEST(ParaSiniri, TekHukumVeToplamSinirlari) {
    // Two converted rows of 2 years: 730 each, 1460 in all, under every limit.
    Muddetname iki;
    iki.dosyalar = {satir(2, true), satir(2, true)};
    iki.ceza_toplam = CezaSuresi{4, 0, 0};
    EXPECT_FALSE(_para_sinirli_toplam_tutar(iki));
    EXPECT_FALSE(iki._para_sinir_farki.has_value());

    // Three such rows: 2190 unlimited, 1825 under the 5-year limit.
    Muddetname uc;
    uc.dosyalar = {satir(2, true), satir(2, true), satir(2, true)};
    uc.ceza_toplam = CezaSuresi{5, 0, 0};
    EXPECT_TRUE(_para_sinirli_toplam_tutar(uc));
    EXPECT_EQ(uc._para_sinir_farki, 0);
    uc.ceza_toplam = CezaSuresi{6, 0, 0};
    EXPECT_FALSE(_para_sinirli_toplam_tutar(uc));
    EXPECT_EQ(uc._para_sinir_farki, -365);

    // One converted row of 4 years is cut to 3; an ordinary row adds in full.
    Muddetname tek;
    tek.dosyalar = {satir(4, true), satir(1, false)};
    tek.ceza_toplam = CezaSuresi{4, 1, 0};   // 1095 + 365 = 1460; printed 1490: D = −30
    EXPECT_TRUE(_para_sinirli_toplam_tutar(tek));
    EXPECT_EQ(tek._para_sinir_farki, -30);
    tek.ceza_toplam = CezaSuresi{4, 1, 2};   // D = −32: beyond the tolerance
    EXPECT_FALSE(_para_sinirli_toplam_tutar(tek));

    // Without a printed total nothing is said.
    tek.ceza_toplam.reset();
    EXPECT_FALSE(_para_sinirli_toplam_tutar(tek));
}

}  // namespace
}  // namespace kovelti
