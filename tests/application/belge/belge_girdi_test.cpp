// A parsed müddetname turned into calculation input, and the escapes and
// open-institution obstacles read from its credit lines and notes.
#include <gtest/gtest.h>

#include "application/belge/belge_isle.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"
#include "ortak/hatalar.hpp"
#include "application/kural/kural_dosya.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;

// Arguments run year, month, day, while the document texts print the day first: T(1990, 3, 15) is
// 15.03.1990.
Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

// Loads the real rule file from the source tree on the first call and keeps it for the whole run.
// The static pointer holds the set, so the returned reference stays valid between tests. The path
// starts at the source root, so it doesn't depend on the working directory.
const KuralSeti& kurallar() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return *k;
}

Muddetname oku(std::string_view metin) { return ayristir(satirlara_bol(metin)); }

// The figures agree with each other: 1 year plus 2 years 6 months gives the printed 3 years 6
// months, and 2 + 122 + 30 days give the printed 154. A changed row must be carried into the
// totals and into the expectations of the tests that read this text.
constexpr std::string_view BELGE =
    "MÜDDETNAME\n"
    "Doğum Tarihi : 15.03.1990\n"
    "İLAM NO SUÇ TARİHİ MADDE CEZA İNFAZ TÜRÜ\n"
    "2021/1 12.05.2021 TCK 142/1-a 1 YIL 5275 S.K. 107 (2/3) Mük.\n"
    "2021/2 03.11.2021 TCK 86/1 2 YIL 6 AY 5275 S.K. 107 (1/2) hükmün açıklanmasının geri alınması, bakiye\n"
    "CEZASI : 3 YIL 6 AY\n"
    "MAHSUPLAR\n"
    "Gözaltı: 01.02.2021 - 03.02.2021 2 GÜN\n"
    "Tutukluluk: 03.02.2021 - 05.06.2021 122 GÜN\n"
    "Denetimde geçen süre: 01.01.2022 - 31.01.2022 30 GÜN\n"
    "TOPLAM: 154 GÜN\n"
    "Cezaevine Giriş Tarihi : 10.10.2022\n"
    "NOT: Tekerrüre esas alınan en ağır ceza olan 2 yıl 6 ay hapis cezasıdır.\n";

TEST(MuddetnamedenGirdi, HukumluVeDosyalar) {
    Muddetname md = oku(BELGE);
    ASSERT_EQ(md.dosyalar.size(), 2u);
    // No birth date is given and the choices are left at their defaults, so what follows shows
    // what the document alone yields.
    auto [h, dosyalar] = muddetnameden_girdi(md, std::nullopt, {}, kurallar());
    EXPECT_EQ(h.dogum_tarihi, T(1990, 3, 15));
    EXPECT_EQ(h.baslangic, T(2022, 10, 10));
    EXPECT_EQ(h.mahsup_gun, 154);
    // The 30 supervision days are part of the 154 credited days and are also kept on their own.
    EXPECT_EQ(h.denetimde_gecen_gun, 30);
    ASSERT_EQ(h.kurum_donemleri.size(), 1u);   // detention only: custody and supervision are not institutions
    EXPECT_EQ(h.kurum_donemleri[0].baslangic, T(2021, 2, 3));
    EXPECT_EQ(h.kurum_donemleri[0].bitis, T(2021, 6, 5));
    // The person is 30 or older throughout the credit periods, so no days are added for childhood,
    // neither in the input nor in the parsed document, which is looked at again after the
    // conversion.
    EXPECT_EQ(h.cocuk_mahsup_eki, 0);
    EXPECT_EQ(md.robot_cocuk_eki, 0);
    EXPECT_FALSE(h.acik_onceki_gun.has_value());
    EXPECT_EQ(h.bihakkin_28_usul, "kanun107_6");

    ASSERT_EQ(dosyalar.size(), 2u);
    // Mük. without a printed addition: the basis comes from the notes,
    // 2 years 6 months = 2 × 365 + 6 × 30 = 910 days.
    EXPECT_EQ(dosyalar[0].mukerrirlik, 1);
    EXPECT_EQ(dosyalar[0].tekerrure_esas_ceza_gun, 910);
    EXPECT_EQ(dosyalar[0].tekerrur_esas_notta, 910);
    EXPECT_EQ(dosyalar[0].etiket, "1. ilam (TCK 142/1-a)");
    EXPECT_EQ(dosyalar[0].yil, 1);
    EXPECT_EQ(dosyalar[0].oran_belgede, "2/3");
    // A row not marked recidivist keeps no basis of its own, only the note's.
    EXPECT_EQ(dosyalar[1].mukerrirlik, 0);
    EXPECT_FALSE(dosyalar[1].tekerrure_esas_ceza_gun.has_value());
    EXPECT_EQ(dosyalar[1].tekerrur_esas_notta, 910);
    // Years and months stay in separate fields: 2 YIL 6 AY is not turned into 30 months or into
    // days here.
    EXPECT_EQ(dosyalar[1].ay, 6);
    EXPECT_TRUE(dosyalar[1].ks_geri_alinan);
    EXPECT_FALSE(dosyalar[0].ks_geri_alinan);
}

TEST(MuddetnamedenGirdi, KullaniciSecimleri) {
    Muddetname md = oku(BELGE);
    // The choice is written into the parsed row before the conversion. The row still has the
    // printed Mük. and the note still names a basis, yet the result must have neither the
    // recidivism nor the basis in days.
    md.dosyalar[0].mukerrirlik = 0;   // the user said: not recidivist
    md.usul28 = "duz42";
    md.mukerrir_usul = "";
    md.baraj42 = false;
    SayimSecimi secim;
    secim.acik_sayim = "kurum";
    secim.gm_sayim = "onceki_dus";
    secim.onda_sayim = "asagi";
    auto [h, dosyalar] = muddetnameden_girdi(md, T(1991, 1, 1), secim, kurallar());
    EXPECT_EQ(h.dogum_tarihi, T(1991, 1, 1));   // the given date wins over the read one
    // From 03.02.2021 to 05.06.2021 is 122 days with the last day not counted: 120 days up to
    // 03.06, then 2 more. Adding custody or supervision would give 124 or 152.
    EXPECT_EQ(h.acik_onceki_gun, 122);          // detention; custody and supervision are not institutions
    EXPECT_EQ(h.acik_onceki_aciklama, acik_sayim_adi("kurum"));
    EXPECT_EQ(h.gm_kapali_onceki_gun, 122);
    EXPECT_EQ(h.onda_bir_yuvarlama, "asagi");
    EXPECT_EQ(h.bihakkin_28_usul, "duz42");
    EXPECT_EQ(h.mukerrir_usul, "yargitay");     // empty choice: the default stays
    EXPECT_FALSE(h.bihakkin_42_baraj);
    EXPECT_EQ(dosyalar[0].mukerrirlik, 0);
    EXPECT_FALSE(dosyalar[0].tekerrure_esas_ceza_gun.has_value());

    // Unknown choice words are not an error: the open count stays unset and the rounding falls
    // back to "yukari".
    SayimSecimi bilinmeyen;
    bilinmeyen.acik_sayim = "hepsi";
    bilinmeyen.onda_sayim = "yarim";
    auto [h2, d2] = muddetnameden_girdi(md, std::nullopt, bilinmeyen, kurallar());
    EXPECT_FALSE(h2.acik_onceki_gun.has_value());
    EXPECT_EQ(h2.onda_bir_yuvarlama, "yukari");
}

TEST(MuddetnamedenGirdi, TazyikVeGeriAlma) {
    const char* bas = "MÜDDETNAME\nDoğum Tarihi : 15.03.1990\nCezaevine Giriş Tarihi : 10.10.2022\n";
    // An empty tazyik means the row is an ordinary sentence.
    struct Durum {
        const char* satir;
        bool geri;
        const char* tazyik;
    };
    // The rows differ mainly in their closing words. 107/14 marks a revocation while 107/17 does
    // not, so the paragraph number has to be matched in full. AYNEN İNFAZ is enough without any
    // article. Coercive imprisonment gives "iik" when law 2004 is named, and disciplinary
    // imprisonment without it gives "diger".
    const Durum durumlar[] = {
        {"2021/1 12.05.2021 TCK 142/1 1 YIL 5275 S.K. 107 (1/2) 5275 107/14 uyarınca", true, ""},
        {"2021/1 12.05.2021 TCK 142/1 1 YIL 5275 S.K. 107 (1/2) 107/17", false, ""},
        {"2021/1 12.05.2021 TCK 142/1 1 YIL 5275 S.K. 107 (1/2) AYNEN İNFAZ", true, ""},
        {"2021/1 12.05.2021 TCK 142/1 3 AY 5275 S.K. 107 (1/2) 2004 S.K. tazyik hapsi", false, "iik"},
        {"2021/1 12.05.2021 TCK 142/1 3 AY 5275 S.K. 107 (1/2) disiplin hapsi", false, "diger"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.satir);
        std::string metin(bas);
        metin += "İLAM NO SUÇ TARİHİ MADDE CEZA\n";
        metin += d.satir;
        metin += "\n";
        Muddetname md = oku(metin);
        ASSERT_EQ(md.dosyalar.size(), 1u);
        auto [h, dosyalar] = muddetnameden_girdi(md, std::nullopt, {}, kurallar());
        EXPECT_EQ(dosyalar[0].ks_geri_alinan, d.geri);
        EXPECT_EQ(dosyalar[0].tazyik_hapsi, d.tazyik);
    }
}

TEST(MuddetnamedenGirdi, EksikBilgi) {
    // Takes the document by value, so each call works on its own copy. The fixed text for "no
    // error" lets success and failure be compared the same way; an exception of another type is
    // not caught here and fails the test.
    auto mesaj = [](Muddetname md, std::optional<Tarih> dogum = std::nullopt) {
        try {
            muddetnameden_girdi(md, dogum, {}, kurallar());
        } catch (const EksikBilgi& e) {
            return std::string(e.what());
        }
        return std::string("(hata yok)");
    };
    Muddetname md = oku(BELGE);
    Muddetname dogumsuz = md;
    dogumsuz.dogum_tarihi.reset();
    EXPECT_EQ(mesaj(dogumsuz), DOGUM_OKUNAMADI);
    // A birth date passed by the caller makes up for one that could not be read.
    EXPECT_EQ(mesaj(dogumsuz, T(1990, 1, 1)), "(hata yok)");
    Muddetname girissiz = md;
    girissiz.giris_tarihi.reset();
    EXPECT_EQ(mesaj(girissiz), GIRIS_OKUNAMADI);
    Muddetname eksik_satir = md;
    // A missing article is enough to reject the row. The message counts rows from 1, so index 1 is
    // reported as "2. satır", followed by the raw text of the row.
    eksik_satir.dosyalar[1].madde.reset();
    EXPECT_EQ(mesaj(eksik_satir), "2. satır eksik okundu: " + md.dosyalar[1].ham);
    Muddetname cezasiz = md;
    cezasiz.dosyalar[0].secilen.reset();
    EXPECT_EQ(mesaj(cezasiz), "1. satır eksik okundu: " + md.dosyalar[0].ham);
}

// Builds a credit line as if it had been read from a document. The end date matters most to the
// tests below: it is the date reported for the escape and the one on which the age is taken. The
// raw text uses m.tur because tur has already been moved from.
MahsupSatiri firar_satiri(std::string tur, Tarih bas, Tarih son) {
    MahsupSatiri m;
    m.tur = std::move(tur);
    m.baslangic = bas;
    m.bitis = son;
    m.gun = int(gun_farki(bas, son));
    m.ham = m.tur + ": " + tr(bas) + " - " + tr(son);
    return m;
}

TEST(FirarBilgisi, MahsuptakiOlaylarVeEngeller) {
    Muddetname md;
    md.dogum_tarihi = T(2000, 1, 1);
    // Two escape lines, one from a child education house: one counts, no obstacle.
    md.mahsuplar = {firar_satiri("Firar (çocuk eğitimevi)", T(2015, 1, 1), T(2015, 2, 1)),
                    firar_satiri("Firardan yakalanma", T(2022, 1, 1), T(2022, 3, 1))};
    FirarOzeti oz = firar_bilgisi(md);
    EXPECT_EQ(oz.olaylar.size(), 2u);
    // Both events are kept in the list, but the one from the education house is left out of the
    // count, and a single ordinary escape is below the limit of two.
    EXPECT_EQ(oz.sayi, 1);
    EXPECT_EQ(oz.isaret.size(), 2u);
    EXPECT_EQ(oz.olaylar[0].egitimevi, true);
    EXPECT_EQ(oz.olaylar[1].yas, 22);
    EXPECT_EQ(oz.olaylar[1].egitimevi, false);   // 22 years old: cannot have been an education house
    EXPECT_TRUE(oz.belirsiz.empty());
    EXPECT_TRUE(acik_engelleri(md).empty());

    // Two ordinary escapes: the two-escape obstacle with both dates.
    md.mahsuplar[0] = firar_satiri("Firar", T(2021, 1, 1), T(2021, 2, 1));
    // Replacing the first line makes both escapes count. The person is 21 and 22 on the two end
    // dates, so neither is open to doubt because of age.
    auto engel = acik_engelleri(md);
    ASSERT_EQ(engel.size(), 1u);
    EXPECT_EQ(engel[0].madde, "8/2-c");
    EXPECT_EQ(engel[0].metin,
              "çocuk eğitimevi dışında 2 firar kaydı var (01.02.2021, 01.03.2022) — açıktan 2. kez veya kapalıdan "
              "firar: cezaların tamamı kapalıda infaz edilir");

    // One escape from a closed institution: the closed-institution obstacle.
    md.mahsuplar = {firar_satiri("Kapalı cezaevinden firar", T(2021, 1, 1), T(2021, 2, 1))};
    // Here one escape is enough, because the line itself names a closed institution.
    engel = acik_engelleri(md);
    ASSERT_EQ(engel.size(), 1u);
    EXPECT_EQ(engel[0].metin,
              "kapalı kurumdan firar etmiş (01.02.2021) — firardan önce kesinleşmiş ve KS'ye kadar kesinleşecek "
              "cezaların tamamı kapalıda infaz edilir");
}

TEST(FirarBilgisi, YasVeEgitimeviCevabi) {
    Muddetname md;
    md.dogum_tarihi = T(2000, 6, 1);
    md.mahsuplar = {firar_satiri("Firar", T(2019, 1, 1), T(2019, 7, 1))};   // 19 years old on 01.07.2019
    FirarOzeti oz = firar_bilgisi(md);
    EXPECT_EQ(oz.sayi, 1);
    // Under 21 and with no institution named, the escape is counted but also listed as uncertain
    // until the user answers. Either answer clears the uncertainty; only "yes" removes it from the
    // count.
    ASSERT_EQ(oz.belirsiz.size(), 1u);
    EXPECT_EQ(oz.belirsiz[0].yas, 19);
    // The user says it was an education house: it no longer counts.
    oz = firar_bilgisi(md, true);
    EXPECT_EQ(oz.sayi, 0);
    EXPECT_TRUE(oz.belirsiz.empty());
    oz = firar_bilgisi(md, false);
    EXPECT_EQ(oz.sayi, 1);
    EXPECT_TRUE(oz.belirsiz.empty());
    // The day before the 21st birthday is still under 21; the birthday itself is not.
    md.mahsuplar = {firar_satiri("Firar", T(2021, 1, 1), T(2021, 5, 31))};
    // The start date is the same in both cases, so the end date alone decides: 31.05.2021 gives
    // age 20, 01.06.2021 gives 21.
    EXPECT_EQ(firar_bilgisi(md).belirsiz.size(), 1u);
    md.mahsuplar = {firar_satiri("Firar", T(2021, 1, 1), T(2021, 6, 1))};
    EXPECT_TRUE(firar_bilgisi(md).belirsiz.empty());
}

TEST(FirarBilgisi, NotlardakiOlaylar) {
    Muddetname md = oku(
        "MÜDDETNAME\nDoğum Tarihi : 01.01.1990\nMAHSUPLAR\n"
        "Firar: 01.03.2021 - 03.05.2021 63 GÜN\n"
        "NOT: Hükümlü 04.05.2021 tarihinde firar etmiş olup yakalanmıştır. Hükümlü 10.10.2023 tarihinde Kapalı ceza "
        "infaz kurumundan izinli olarak ayrılıp firar etmiştir.\n");
    const FirarOzeti oz = firar_bilgisi(md);
    // The first note is the credit line's event again (one day apart); the second is new and closed.
    ASSERT_EQ(oz.olaylar.size(), 2u) << oz.olaylar.size();
    EXPECT_EQ(oz.olaylar[1].kaynak, "not");
    EXPECT_EQ(oz.olaylar[1].tarih, T(2023, 10, 10));
    EXPECT_TRUE(oz.olaylar[1].kapali);
    // The note merged into the credit line is not listed here; only the one that brought a new
    // event is.
    EXPECT_EQ(oz.notlar.size(), 1u);
    EXPECT_EQ(oz.kapali.size(), 1u);
    auto engel = acik_engelleri(md);
    // Two escapes and a closed institution are both present, yet a single obstacle comes out. Its
    // text must name both dates, the one from the credit line first.
    ASSERT_EQ(engel.size(), 1u);
    EXPECT_NE(engel[0].metin.find("(03.05.2021, 10.10.2023)"), std::string::npos) << engel[0].metin;
}

}  // namespace
}  // namespace kovelti
