// The printed KS and full-term dates against real engine results: each branch of
// the comparison fired by a printed date set to what that branch explains.
#include "application/belge/belge_karsilastirma.hpp"

#include <gtest/gtest.h>

#include "application/belge/belge_usul.hpp"
#include "domain/hesap/hesap.hpp"
#include "ortak_test_yardim/hesap2_ornek.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti {
namespace {

using ornek::T;

// Built once on first use and kept until the program ends. Each Durum stores the address of this
// object in k, so a rule set returned by value would leave that pointer dangling.
const KuralSeti& kurallar() {
    static const KuralSeti k = ornek::kurallar();
    return k;
}

// Joins every finding into one text for the failure output, so a wrong count or index shows at
// once what was actually reported, with its severity.
std::string mesajlar(const std::vector<Bulgu>& b) {
    std::string s;
    for (const auto& x : b) s += "\n  [" + x.seviye + "] " + x.mesaj;
    return s;
}

// One check in progress: convict, sentences, every method's result, the record.
struct Durum {
    // The comparison works on these members in place: after karsilastir() the tests read the
    // changed method of h, the changed sentences in d, the findings in bs and the recalculated
    // results in sonuclar.
    Hukumlu h;
    std::vector<Dosya> d;
    BelgeSonucu bs;
    std::map<std::string, Sonuc> sonuclar;
    // A pointer rather than a reference, so that a test can switch to another rule set. That must
    // happen before hesapla_hepsi(), or the results and the comparison would follow different
    // rules.
    const KuralSeti* k = &kurallar();

    // Fills the document record from the same sentences the engine gets, so the two sides agree
    // row by row and a test changes just the printed dates. Nothing is calculated here:
    // hesapla_hepsi() has to run before tefrik() or karsilastir(). Printed rates must be set on
    // the sentences beforehand, because they are copied here.
    Durum(Tarih baslangic, std::vector<Dosya> dosyalar) : h(ornek::hukumlu(T(1980, 1, 1), baslangic)), d(std::move(dosyalar)) {
        bs.md.dogum_tarihi = h.dogum_tarihi;
        bs.md.giris_tarihi = baslangic;
        // The loop reads the member d, since the parameter of the constructor has already been
        // moved from.
        for (std::size_t i = 0; i < d.size(); ++i) {
            OkunanDosya o;
            // Row numbers start at 1, while the vectors start at 0. Messages such as "1. satır"
            // and the keys of oneriler use the number starting at 1.
            o.sira = static_cast<int>(i + 1);
            o.oran_belgede = d[i].oran_belgede;
            o.madde = d[i].madde;
            o.suc_tarihi = d[i].suc_tarihi;
            bs.md.dosyalar.push_back(o);
        }
    }
    // Results do not follow later changes to h, d or k, so a test that alters one of them after
    // this call has to call it again. Clearing first drops anything left from an earlier run.
    void hesapla_hepsi() {
        sonuclar.clear();
        for (std::string_view y : YONTEMLER) sonuclar[std::string(y)] = hesapla(h, d, y, *k);
    }
    // Throws std::out_of_range if no results have been calculated. Call it afresh after
    // karsilastir() instead of keeping the reference, since the comparison may replace the
    // results.
    const Sonuc& tefrik() const { return sonuclar.at("tefrik"); }
    void karsilastir() { belge_tarihlerini_karsilastir({bs, h, d, sonuclar, *k}); }
    std::string hepsi() const { return mesajlar(bs.bulgular); }
};

// Marks a copy of the sentence as first-time recidivist. The optional basis, in days, limits the
// recidivism addition; left empty, the addition is taken in full.
Dosya mukerrir(Dosya d, std::optional<std::int64_t> esas = std::nullopt) {
    d.mukerrirlik = 1;
    d.tekerrure_esas_ceza_gun = esas;
    return d;
}

// ---------------------------------------------------------------- names and differences

TEST(YontemKisaAdi, IlkParantezeKadar) {
    // The full labels carry an explanation in brackets, for example "Artık yıl (takvim yılı)"; the
    // short name ends before the bracket and without the space.
    EXPECT_EQ(yontem_kisa_adi("tefrik"), "Tefrik");
    EXPECT_EQ(yontem_kisa_adi("toplam"), "Toplam");
    EXPECT_EQ(yontem_kisa_adi("artik_yil"), "Artık yıl");
    EXPECT_EQ(yontem_kisa_adi("oran_grubu"), "Oran grubu");
}

// Makes results by hand, without the engine, so each difference is known exactly. The four numbers
// follow the order of YONTEMLER.
std::map<std::string, Sonuc> farkli_sonuclar(const Tarih& belge, std::array<int, 4> farklar) {
    std::map<std::string, Sonuc> m;
    for (std::size_t i = 0; i < YONTEMLER.size(); ++i) {
        Sonuc s;
        s.yontem = std::string(YONTEMLER[i]);
        s.kosullu_salivere = gun_ekle(belge, farklar[i]);
        // The full term gets twice the difference, so a test can tell from the numbers which of
        // the two dates was read: 5 becomes +5 for conditional release and +10 for the full term.
        s.hakederek = gun_ekle(belge, 2 * farklar[i]);
        m[s.yontem] = s;
    }
    return m;
}

TEST(YontemFarklari, EnYakiniIlkEnKucukMutlakFark) {
    const Tarih belge = T(2030, 1, 1);
    // Tefrik +3 and Toplam -3 are equally near in absolute value; the tie goes to the method that
    // comes first in the order.
    EXPECT_EQ(_yontem_farklari(farkli_sonuclar(belge, {3, -3, 5, 7}), belge, "kosullu_salivere"),
              "Yöntemlere göre fark (robot − belge, gün): Tefrik +3, Toplam -3, Artık yıl +5, Oran grubu +7; en "
              "yakın: Tefrik (+3 gün). Hangi yöntemle devam edileceği size bırakıldı.");
    // Doubled, the differences are 10, -4, 0 and 4. An exact match still counts as the nearest
    // method and is written with a plus sign, "+0".
    EXPECT_EQ(_yontem_farklari(farkli_sonuclar(belge, {5, -2, 0, 2}), belge, "hakederek"),
              "Yöntemlere göre fark (robot − belge, gün): Tefrik +10, Toplam -4, Artık yıl +0, Oran grubu +4; en "
              "yakın: Artık yıl (+0 gün). Hangi yöntemle devam edileceği size bırakıldı.");
}

TEST(YontemFarklari, TarihiOlmayanYontemAtlanir) {
    const Tarih belge = T(2030, 1, 1);
    auto m = farkli_sonuclar(belge, {3, -3, 5, 7});
    // Two ways for a method to have no date: the result exists with an empty full term, or the
    // method is absent from the map. Both are left out of the list and of the search for the
    // nearest.
    m["tefrik"].hakederek.reset();
    m.erase("toplam");
    EXPECT_EQ(_yontem_farklari(m, belge, "hakederek"),
              "Yöntemlere göre fark (robot − belge, gün): Artık yıl +10, Oran grubu +14; en yakın: Artık yıl (+10 "
              "gün). Hangi yöntemle devam edileceği size bırakıldı.");
    // With no date left to compare, the whole sentence is dropped, so the caller does not get a
    // heading followed by an empty list.
    m["artik_yil"].hakederek.reset();
    m["oran_grubu"].hakederek.reset();
    EXPECT_EQ(_yontem_farklari(m, belge, "hakederek"), "");
}

// ---------------------------------------------------------------- conditional release

// A 3-year sentence from 01.01.2020: 1095 days × 1/2 = 547.5 → 547 days under the
// 365-day methods, and 1096 calendar days (2020 is a leap year) × 1/2 = 548 under artik_yil.
TEST(KsKarsilastirma, YalnizArtikYilTutuyor) {
    Durum x(T(2020, 1, 1), {ornek::dosya("142", T(2019, 6, 1), 3)});
    x.hesapla_hepsi();
    // Confirms that the two methods really differ by one day here; otherwise a match could not
    // show which method the document used.
    ASSERT_EQ(x.tefrik().ks_gun, 547);
    ASSERT_EQ(x.sonuclar.at("artik_yil").ks_gun, 548);
    x.bs.md.ks_belge = T(2021, 7, 2);   // 01.01.2020 + 548 days
    // The printed full term is the tefrik date, so the second finding shows that the full term is
    // still compared with tefrik although the release date was matched by artik_yil.
    x.bs.md.hakederek_belge = x.tefrik().hakederek;
    x.karsilastir();
    EXPECT_EQ(x.bs.belge_yontemi, "artik_yil");
    // Stops the test before the findings are indexed, since reading past the end of the vector is
    // undefined behaviour. The same guard stands before the indexed reads in the tests below.
    ASSERT_EQ(x.bs.bulgular.size(), 2u) << x.hepsi();
    EXPECT_EQ(x.bs.bulgular[0].seviye, "tamam");
    EXPECT_EQ(x.bs.bulgular[0].mesaj,
              "Koşullu salıverme belgeyle aynı: 02.07.2021 (belge 'Artık yıl (takvim yılı)' yöntemiyle hesaplanmış)");
    EXPECT_EQ(x.bs.bulgular[1].mesaj, "Hakederek tarihi belgeyle aynı: " + tr(x.tefrik().hakederek));
}

// Credit total 100 days, lines 50 + 48 = 98. A 2-year sentence from 01.01.2020: KS
// 365 − 100 = 265 days → 22.09.2020, full term 730 − 100 = 630 days → 22.09.2021.
// The document printed both 2 days later, as if the credit were 98 days.
TEST(KsKarsilastirma, MahsupToplamiCaprazKontrolu) {
    Durum x(T(2020, 1, 1), {ornek::dosya("142", T(2019, 6, 1), 2)});
    // The engine deducts this figure, while mahsup_toplam below is the total printed in the
    // document. They are equal, so the two-day gap can come only from the lines, which add up to
    // 98.
    x.h.mahsup_gun = 100;
    x.bs.md.mahsup_toplam = 100;
    x.bs.md.mahsuplar = {MahsupSatiri{"Gözaltı", T(2019, 1, 1), T(2019, 2, 20), 50, "", false, false, false, 0},
                         MahsupSatiri{"Tutukluluk", T(2019, 3, 1), T(2019, 4, 18), 48, "", false, false, false, 0}};
    x.hesapla_hepsi();
    ASSERT_EQ(tr(x.tefrik().kosullu_salivere), "22.09.2020");
    ASSERT_EQ(tr(x.tefrik().hakederek), "22.09.2021");
    // Less credit means later dates: 365 − 98 = 267 days and 730 − 98 = 632 days, each two days
    // after the engine's date. The same shift on both dates is what points to the credit.
    x.bs.md.ks_belge = T(2020, 9, 24);
    x.bs.md.hakederek_belge = T(2021, 9, 24);
    x.karsilastir();
    ASSERT_GE(x.bs.bulgular.size(), 1u);
    EXPECT_EQ(x.bs.bulgular[0].seviye, "fark");
    EXPECT_EQ(x.bs.bulgular[0].mesaj,
              "Müddetnamedeki tarihler mahsup 98 gün ile hesaplanmış, TOPLAM satırı 100 gün diyor (-2 gün). Mahsup "
              "satırlarını kontrol edin (ör. gözaltı/nezaret günü ile sonraki dönemin başlangıç günü çakışıyor "
              "olabilir). TOPLAM esas alınırsa KS 22.09.2020, hakederek 22.09.2021.")
        << x.hepsi();
}

TEST(KsKarsilastirma, MahsupCaprazKontroluDortGundeCalismaz) {
    Durum x(T(2020, 1, 1), {ornek::dosya("142", T(2019, 6, 1), 2)});
    x.h.mahsup_gun = 100;
    x.hesapla_hepsi();
    // Four days would mean a credit of 96 instead of 100, and this test expects the credit
    // explanation to stay silent at that distance.
    x.bs.md.hakederek_belge = T(2021, 9, 26);   // 4 days later
    x.karsilastir();
    // Searches all findings because the position of the message does not matter. The loop would
    // also pass on an empty list, so it proves just the absence of this explanation.
    for (const auto& b : x.bs.bulgular) EXPECT_EQ(b.mesaj.find("Müddetnamedeki tarihler mahsup"), std::string::npos);
}

// No credit and a full-term date printed one day later: a credit of -1 day
// explains nothing; the comparison goes on to its verdicts instead of failing.
TEST(KsKarsilastirma, MahsupCaprazKontroluEksiMahsupDenemez) {
    Durum x(T(2020, 1, 1), {ornek::dosya("142", T(2019, 6, 1), 2)});
    x.hesapla_hepsi();
    // The credit is zero, so a date one day later would need 0 − 1 = −1 day of credit.
    x.bs.md.hakederek_belge = gun_ekle(*x.tefrik().hakederek, 1);
    ASSERT_NO_THROW(x.karsilastir());
    for (const auto& b : x.bs.bulgular) EXPECT_EQ(b.mesaj.find("Müddetnamedeki tarihler mahsup"), std::string::npos);
    bool hakederek_farki = false;
    // rfind with start position 0 tests whether the message begins with the text. The flag
    // collects over all findings, because other findings may stand before or after the one wanted.
    for (const auto& b : x.bs.bulgular) hakederek_farki |= b.seviye == "fark" && b.mesaj.rfind("Hakederek: robot", 0) == 0;
    EXPECT_TRUE(hakederek_farki) << x.hepsi();
}

// Printed rate 2/3 on a 1/2 offence; the fixture's first recidivism turns 1/2 into 2/3.
// A 3-year sentence: 1095 × 2/3 = 730 days from 01.01.2020 → 31.12.2021.
TEST(KsKarsilastirma, OranlardanMukerrirlikOkunur) {
    Dosya d = ornek::dosya("142", T(2019, 6, 1), 3);
    // Has to be set before Durum is built, as the constructor copies the printed rate into the
    // document row.
    d.oran_belgede = "2/3";
    Durum x(T(2020, 1, 1), {d});
    x.hesapla_hepsi();
    // Without recidivism the release falls after 547 days, on 01.07.2021. If the engine already
    // gave the printed date, the test would pass without any rate being read.
    ASSERT_NE(tr(x.tefrik().kosullu_salivere), "31.12.2021");
    x.bs.md.ks_belge = T(2021, 12, 31);
    x.karsilastir();
    ASSERT_GE(x.bs.bulgular.size(), 1u);
    EXPECT_EQ(x.bs.bulgular[0].seviye, "tamam");
    EXPECT_EQ(x.bs.bulgular[0].mesaj,
              "Koşullu salıverme belgeyle aynı: 31.12.2021 (belge 'Tefrik (her dosya ayrı, küsurat aşağı)' yöntemi). "
              "Belgedeki oranlardan mükerrirlik okundu (2/3 = 1. kez, 3/4 = 2. kez): 1. satır 1. kez")
        << x.hepsi();
    EXPECT_EQ(x.bs.belge_yontemi, "tefrik");
    // The document row is marked as well as the sentence in use, and the assumption is noted among
    // the row's doubts so that a user can see where it came from.
    const OkunanDosya& o = x.bs.md.dosyalar[0];
    EXPECT_TRUE(o.mukerrir_belgede);
    EXPECT_EQ(o.mukerrir_kez_belgede, 1);
    EXPECT_EQ(o.supheler, std::vector<std::string>{"belgedeki oran 2/3 → 1. kez mükerrir kabul edildi"});
    // The final sentences and the tefrik result carry the recidivism from here on.
    EXPECT_EQ(x.d[0].mukerrirlik, 1);
    // The result map was recalculated inside the comparison: 730 days instead of 547.
    EXPECT_EQ(tr(x.tefrik().kosullu_salivere), "31.12.2021");
    // This correction is applied at once and leaves no proposal behind, unlike the fine conversion
    // in the next test, which waits for approval.
    EXPECT_TRUE(x.bs.oneriler.empty());
}

// Printed rate equal to the fine-conversion rate: the user must accept the correction.
TEST(KsKarsilastirma, ParaCezasiOnerisiOnayIster) {
    Dosya d = ornek::dosya("142", T(2019, 6, 1), 3);
    // The rate text is written from the rule set rather than typed in, so the test keeps working
    // if the rule's fine rate changes.
    d.oran_belgede = oran_yaz(kurallar().para_orani);
    Durum x(T(2020, 1, 1), {d});
    x.hesapla_hepsi();
    // The expected date comes from the engine itself, run on a copy with the conversion flag set.
    // The sentence inside the Durum keeps the flag off, which is the state the comparison must
    // start from.
    Dosya cevrilen = d;
    cevrilen.para_cezasindan_cevrilen = true;
    const Tarih belge = hesapla(x.h, {cevrilen}, "tefrik", kurallar()).kosullu_salivere;
    // If the flag did not move the date, the comparison would report plain agreement and there
    // would be nothing to propose.
    ASSERT_NE(belge, x.tefrik().kosullu_salivere);
    x.bs.md.ks_belge = belge;
    x.karsilastir();
    ASSERT_GE(x.bs.bulgular.size(), 1u);
    EXPECT_EQ(x.bs.bulgular[0].seviye, "uyari");
    EXPECT_EQ(x.bs.bulgular[0].mesaj, "Koşullu salıverme ancak şu kabul edilirse müddetnameyle aynı (" + tr(belge) +
                                          "): 1. satır para cezasından çevrilen (106/9). Onaylıyor musunuz? (Değilse "
                                          "müddetname hatalı olabilir.)")
        << x.hepsi();
    // The proposal is stored under the row number, starting at 1, with the field to change and its
    // new value.
    ASSERT_EQ(x.bs.oneriler.count(1), 1u);
    EXPECT_EQ(x.bs.oneriler.at(1).at("para_cezasindan_cevrilen"), Json(true));
    // Not accepted yet: the sentences in use stay as they were.
    EXPECT_FALSE(x.d[0].para_cezasindan_cevrilen);
}

// A first-time recidivist 3-year sentence without a basis: KS 1095 × 2/3 = 730 days.
// With basis B the part is 1095 × 1/2 + B = 547.5 + B; the document's 647 days
// (09.10.2021) come from B = 100 only (99 → 646, 101 → 648).
Durum tekerrur_durumu() {
    Durum x(T(2020, 1, 1), {mukerrir(ornek::dosya("142", T(2019, 6, 1), 3))});
    x.hesapla_hepsi();
    x.bs.md.ks_belge = T(2021, 10, 9);
    return x;
}

TEST(KsKarsilastirma, TekerrurSiniri108_2) {
    Durum x = tekerrur_durumu();
    // Without a basis the addition is the full 182.5 days above 547.5. A basis of 100 is below
    // that, so it really limits the result and can bring the date forward.
    ASSERT_EQ(x.tefrik().ks_gun, 730);
    x.karsilastir();
    ASSERT_EQ(x.bs.bulgular.size(), 1u) << x.hepsi();
    EXPECT_EQ(x.bs.bulgular[0].seviye, "uyari");
    EXPECT_EQ(x.bs.bulgular[0].mesaj,
              "Koşullu salıverme müddetnameyle ancak 108/2 sınırıyla aynı (09.10.2021): tekerrür eklemesi her dosyada "
              "TEKERRÜRE ESAS CEZA ile sınırlanmış; esas ceza 100 gün (3 ay 10 gün) kabul edilince tutuyor. Mükerrir "
              "satırlar: 1. Tekerrüre esas ilamın cezasını kontrol edin.");
    EXPECT_EQ(x.bs.belge_yontemi, "tefrik");
    // The basis found by the search is written back into the sentence and the results are
    // recalculated with it, so later steps see 647 days rather than 730.
    EXPECT_EQ(x.d[0].tekerrure_esas_ceza_gun, 100);
    EXPECT_EQ(tr(x.tefrik().kosullu_salivere), "09.10.2021");
}

TEST(KsKarsilastirma, YaklasikEsasCezaUyumluSayilir) {
    Durum x = tekerrur_durumu();
    // The document wrote the addition as 3 months 12 days: 102 days, 2 from the found basis.
    x.d[0].tekerrure_esas_ceza_gun = 102;
    // Marks the 102 days as converted from years and months, where the day count may be slightly
    // off. That is what lets a basis of 100 count as consistent with it.
    x.d[0].tekerrur_ek_yaklasik = true;
    // tekerrur_durumu() calculated without a basis. With 102 the result is 547.5 + 102 = 649.5,
    // cut to 649 days, two days after the printed 647, so the search still has something to find.
    x.hesapla_hepsi();
    x.karsilastir();
    ASSERT_EQ(x.bs.bulgular.size(), 1u) << x.hepsi();
    // The same match is only a warning when the document gives no basis of its own; here its own
    // figure supports the result, so it counts as agreement.
    EXPECT_EQ(x.bs.bulgular[0].seviye, "tamam");
    EXPECT_NE(x.bs.bulgular[0].mesaj.find("esas ceza 100 gün (3 ay 10 gün) kabul edilince tutuyor. Mükerrir satırlar: "
                                          "1. Bu, belgede yazan tekerrür eklemesiyle uyumlu (yıl/ay yazımı, ≈102 gün)."),
              std::string::npos)
        << x.hepsi();
    // The exact basis that reproduces the printed date replaces the approximate 102.
    EXPECT_EQ(x.d[0].tekerrure_esas_ceza_gun, 100);
}

TEST(KsKarsilastirma, HataBulgusuAramalariEngeller) {
    Durum x = tekerrur_durumu();
    // Placed before the comparison, it stands for a row whose sentence is uncertain. With such an
    // error present, a basis that happens to fit the date would prove nothing, so the plain
    // difference is reported instead.
    x.bs.bulgular.push_back({"hata", "1. satır (TCK 142): ceza süresi belirsiz", {}});
    x.karsilastir();
    ASSERT_EQ(x.bs.bulgular.size(), 2u) << x.hepsi();
    EXPECT_EQ(x.bs.bulgular[1].seviye, "fark");
    // 31.12.2021 − 09.10.2021 = 83 days.
    EXPECT_EQ(x.bs.bulgular[1].mesaj.rfind(
                  "Koşullu salıverme: müddetname 09.10.2021, robot (tefrik) 31.12.2021 — müddetname hatalı hesaplanmış "
                  "olabilir, bir satır yanlış okunmuş olabilir veya özel bir durum (mükerrirlik vb.) var. Yöntemlere göre "
                  "fark (robot − belge, gün): Tefrik +83, ",
                  0),
              0u)
        << x.hepsi();
    // A search that was held back must leave no trace: no method is attributed to the document and
    // no basis is stored in the sentence.
    EXPECT_FALSE(x.bs.belge_yontemi);
    EXPECT_FALSE(x.d[0].tekerrure_esas_ceza_gun);
}

// Two first-time recidivist 22-year sentences (8030 days, 1/2 → 2/3) from 01.01.2015
// with a basis above the addition: KS 2 × 5353 = 10706 days under Usul A (28 years +
// 2676 difference, 32 years at most); Usul C adds only second-time differences (none),
// so it stops at 28 years = 10220 days → 25.12.2042.
Durum mukerrir_usul_durumu() {
    // Each addition is 8030 × 1/6, about 1338 days, so a basis of 5000 does not limit it and the
    // case depends on the ceiling alone.
    Durum x(T(2015, 1, 1), {mukerrir(ornek::dosya("142", T(2014, 1, 1), 22), 5000),
                            mukerrir(ornek::dosya("142", T(2014, 2, 1), 22), 5000)});
    x.hesapla_hepsi();
    return x;
}

TEST(KsKarsilastirma, BaskaMukerrirUsulu) {
    Durum x = mukerrir_usul_durumu();
    // Usul A allows 10220 + 2676 = 12896 days, held to 32 years = 11680. The sum of 10706 is below
    // both, so it stands uncut, 486 days above the 10220 of Usul C.
    ASSERT_EQ(x.tefrik().ks_gun, 10706);
    ASSERT_EQ(tr(x.tefrik().kosullu_salivere), "24.04.2044");
    x.bs.md.ks_belge = T(2042, 12, 25);
    x.karsilastir();
    ASSERT_EQ(x.bs.bulgular.size(), 1u) << x.hepsi();
    EXPECT_EQ(x.bs.bulgular[0].seviye, "uyari");
    EXPECT_EQ(x.bs.bulgular[0].mesaj,
              "Koşullu salıverme belgeyle MÜKERRİR USUL C'ye (28 yıl + 2. kez mükerrir farkı) göre aynı (25.12.2042). "
              "Robotun seçili usulü Usul A (Yargıtay usulü — ANA HESAP): 24.04.2044 — fark 486 gün. Aşağıdaki "
              "'MÜKERRİR TAVANI' bilgisinde üç usulün gerekçesi ve içtihadı var; değiştirmek için 'mükerrir usul "
              "A/B/C' yazın. Hakederek bu usulle karşılaştırıldı.");
    // "fark34" is the stored value for Usul C. The convict's setting is changed and the results
    // recalculated, so the full term is compared under the method that explained the release date.
    EXPECT_EQ(x.h.mukerrir_usul, "fark34");
    EXPECT_EQ(x.bs.belge_yontemi, "tefrik");
    EXPECT_EQ(tr(x.tefrik().kosullu_salivere), "25.12.2042");
}

// ---------------------------------------------------------------- full term

TEST(HakederekKarsilastirma, UsulATrialBulunur) {
    // Same sentences: the full term is capped at KS × 3/2 = 16059 days (Usul C) →
    // 20.12.2058; Usul A doubles only the 28 years: 10220 × 3/2 = 15330 → 21.12.2056.
    Durum x = mukerrir_usul_durumu();
    ASSERT_EQ(tr(x.tefrik().hakederek), "20.12.2058") << ornek::hepsi(x.tefrik().gerekce);
    // The printed release date equals the engine's, so the method for it stays as selected and the
    // gap is left to the full term alone.
    x.bs.md.ks_belge = x.tefrik().kosullu_salivere;
    x.bs.md.hakederek_belge = T(2056, 12, 21);
    x.karsilastir();
    // The order matters: release verdict, then the two explanations of the methods, then the
    // full-term verdict, whose text refers the reader to the explanation above it.
    ASSERT_EQ(x.bs.bulgular.size(), 4u) << x.hepsi();
    EXPECT_EQ(x.bs.bulgular[0].seviye, "tamam");
    EXPECT_EQ(x.bs.bulgular[1].mesaj.rfind("MÜKERRİR TAVANI — birden fazla süreli cezada KS için ÜÇ USUL:", 0), 0u);
    EXPECT_EQ(x.bs.bulgular[2].mesaj.rfind("28 YIL + FARK — bihakkın için ÜÇ USUL", 0), 0u);
    EXPECT_EQ(x.bs.bulgular[3].seviye, "uyari");
    EXPECT_EQ(x.bs.bulgular[3].mesaj,
              "Hakederek belgeyle USUL A'ya (Farksız tavan usulü — 28 yıl × kat, fark eklenmez) göre aynı "
              "(21.12.2056). Robotun seçili usulü Usul C (Tam fark usulü — KS × kat (107/6 metni), ANA HESAP): "
              "20.12.2058 — fark 729 gün. Belge 28 yıl + fark tavanında bihakkını başka usulle hesaplamış; yukarıdaki "
              "'28 YIL + FARK' bilgisinde üç usulün gerekçesi ve içtihadı var. Usulü değiştirmek için 'usul A', 'usul "
              "B' veya 'usul C' yazın.");
}

TEST(HakederekKarsilastirma, UsulTrialGunFarkiylaYakin) {
    Durum x = mukerrir_usul_durumu();
    // No release date is printed here, so the full term is examined on its own. A near miss of
    // four days is still attributed to Usul A, but the remaining days are stated in the message.
    x.bs.md.hakederek_belge = T(2056, 12, 25);   // 4 days after Usul A
    x.karsilastir();
    // back() on an empty vector is undefined behaviour, hence the guard. The verdict is read from
    // the end because explanations may come before it.
    ASSERT_FALSE(x.bs.bulgular.empty());
    EXPECT_NE(x.bs.bulgular.back().mesaj.find(
                  "göre 4 gün farkla yakın (21.12.2056, belge 25.12.2056 — kalan fark mahsup/gün sayımı olabilir)."),
              std::string::npos)
        << x.hepsi();
}

// Two 40-year sentences of 2021 from 01.06.2021: KS held at 28 years; the main
// reading doubles it (56 years = 20440 days → 18.05.2077), the 42-year barrier
// takes 28 × 3/2 = 15330 days → 22.05.2063.
TEST(HakederekKarsilastirma, Baraj42Trial) {
    // Half of each sentence is 7300 days, together 14600, well above 28 years = 10220, so the
    // release date is really held at the ceiling. That is the condition for the 42-year reading.
    Durum x(T(2021, 6, 1), {ornek::dosya("142", T(2021, 1, 1), 40), ornek::dosya("142", T(2021, 2, 1), 40)});
    x.hesapla_hepsi();
    ASSERT_EQ(tr(x.tefrik().hakederek), "18.05.2077") << ornek::hepsi(x.tefrik().gerekce);
    x.bs.md.hakederek_belge = T(2063, 5, 22);
    x.karsilastir();
    ASSERT_EQ(x.bs.bulgular.size(), 2u) << x.hepsi();
    // The expected text is built from the same constant the code uses, so rewording the legal
    // explanation does not break the test.
    EXPECT_EQ(x.bs.bulgular[0].mesaj, "28 YIL TAVANI — bihakkın için İKİ UYGULAMA: " + std::string(BARAJ42));
    EXPECT_EQ(x.bs.bulgular[1].mesaj, "Hakederek belgeyle 42 YIL BARAJI uygulamasına göre aynı (22.05.2063). Robotun "
                                      "ana hesabı 18.05.2077. " + std::string(BARAJ42) +
                                          " 'baraj 42' / 'baraj yok' yazarak seçebilirsiniz.");
}

// Two first-time recidivist 40-year sentences of 2021: KS at the 32-year ceiling
// (11680 days); the text of 107/6 doubles it: 23360 days → 16.05.2085; the second
// reading takes 32 × 3/2 = 17520 days → 20.05.2069.
Durum tavan_durumu() {
    // Two thirds of 14600 is 9733 days for each sentence, together 19466, far above the 32-year
    // ceiling of 11680. The basis of 20000 is larger than either addition and so changes nothing.
    Durum x(T(2021, 6, 1), {mukerrir(ornek::dosya("142", T(2021, 1, 1), 40), 20000),
                            mukerrir(ornek::dosya("142", T(2021, 2, 1), 40), 20000)});
    x.hesapla_hepsi();
    return x;
}

TEST(HakederekKarsilastirma, Eski48Trial) {
    Durum x = tavan_durumu();
    // The second reading applies to a release date held at 32 years, so the test first makes sure
    // that the ceiling is reached.
    ASSERT_EQ(x.tefrik().ks_gun, 11680);
    ASSERT_EQ(tr(x.tefrik().hakederek), "16.05.2085") << ornek::hepsi(x.tefrik().gerekce);
    x.bs.md.hakederek_belge = T(2069, 5, 20);
    x.karsilastir();
    ASSERT_FALSE(x.bs.bulgular.empty());
    EXPECT_EQ(x.bs.bulgular.back().mesaj,
              "Hakederek belgeyle İKİNCİ UYGULAMAYA göre aynı (20.05.2069): belge 32 yıl tavanında bihakkını 32 × 3/2 = "
              "48 yıl almış. 107/6 (7242) metnine göre hakederek 16.05.2085 (64 yıl). " + std::string(IKI_UYGULAMA) +
                  " Kurumun hukuk birimine danışın.")
        << x.hepsi();
}

TEST(HakederekKarsilastirma, AyniTarihIkinciUygulamaBilgisi) {
    Durum x = tavan_durumu();
    x.bs.md.hakederek_belge = T(2085, 5, 16);
    x.karsilastir();
    ASSERT_GE(x.bs.bulgular.size(), 2u) << x.hepsi();
    // Counted from the end, because explanations of the methods may precede these two. Even when
    // the date agrees, the note on the second reading must follow, so the user knows that another
    // practice gives 20.05.2069.
    const auto n = x.bs.bulgular.size();
    EXPECT_EQ(x.bs.bulgular[n - 2].mesaj, "Hakederek tarihi belgeyle aynı: 16.05.2085");
    EXPECT_EQ(x.bs.bulgular[n - 1].mesaj, "Bilgi: " + std::string(IKI_UYGULAMA) +
                                              " Belge (1) ile hesaplanmış; (2) uygulansaydı hakederek 20.05.2069 olurdu.");
}

// Two 25-year sentences of 2014 from 01.01.2015: KS 2 × ⌊9125 / 2⌋ = 9124 days under
// tefrik (below 28 years), full
// term the whole 18250 days → 19.12.2064. The document printed 42 years: 21.12.2056.
TEST(HakederekKarsilastirma, YersizKirkIkiYilBaraji) {
    Durum x(T(2015, 1, 1), {ornek::dosya("142", T(2014, 1, 1), 25), ornek::dosya("142", T(2014, 2, 1), 25)});
    x.hesapla_hepsi();
    ASSERT_EQ(tr(x.tefrik().hakederek), "19.12.2064");
    // 42 years are 15330 days, 18250 − 15330 = 2920 days early. Unlike the 42-year case above, the
    // release date is 9124 days and so under the 28-year ceiling, which makes this a difference
    // and not an accepted alternative.
    x.bs.md.hakederek_belge = T(2056, 12, 21);
    x.karsilastir();
    ASSERT_EQ(x.bs.bulgular.size(), 1u) << x.hepsi();
    EXPECT_EQ(x.bs.bulgular[0].seviye, "fark");
    EXPECT_EQ(x.bs.bulgular[0].mesaj,
              "Hakederek: belge 21.12.2056 — tam 42 yıl (28 + 14) barajı uygulanmış; ancak bu dosyada KS 28 yıla "
              "KİLİTLİ DEĞİL (9124 gün < 10220 gün). Mülga 647 ve yerleşik içtihada göre 42 yıl barajı yalnız KS'nin "
              "28 yıllık suni üst sınıra kilitlendiği dosyalarda uygulanır (kurum teyidi). Doğru hakederek: 19.12.2064 "
              "(toplam ceza) — belge 2920 gün erken (hükümlü lehine hatalı erken tahliye riski). Müddetnamenin "
              "düzeltilmesi için bilgi verin.");
}

// A 2-year sentence from 01.01.2020 without credit: full term 730 days → 31.12.2021.
// The document printed 30 days earlier, the days of one credit line.
TEST(HakederekKarsilastirma, MahsupSatirinaEsitFark) {
    Durum x(T(2020, 1, 1), {ornek::dosya("142", T(2019, 6, 1), 2)});
    // The line is in the document only; the convict's credit stays zero, so the engine deducts
    // nothing and the gap of 30 days equals this line exactly. The age in the message comes from
    // the birth date 01.01.1980 and the start of the line.
    x.bs.md.mahsuplar = {MahsupSatiri{"Gözaltı", T(2019, 1, 1), T(2019, 1, 31), 30, "", false, false, false, 0}};
    x.hesapla_hepsi();
    ASSERT_EQ(tr(x.tefrik().hakederek), "31.12.2021");
    x.bs.md.hakederek_belge = T(2021, 12, 1);
    x.karsilastir();
    ASSERT_EQ(x.bs.bulgular.size(), 1u) << x.hepsi();
    // Artık yıl shows +31 because two calendar years from 01.01.2020 include a leap day, 731 days
    // against 730.
    EXPECT_EQ(x.bs.bulgular[0].mesaj,
              "Hakederek: robot 31.12.2021, müddetname 01.12.2021 — müddetname hatalı hesaplanmış olabilir veya bir "
              "satır yanlış okunmuş. Fark (30 gün) 'Gözaltı 01.01.2019-31.01.2019 30 gün' satırına eşit (bu sürede "
              "hükümlü 39 yaşında): müddetname bu süreyi hakederekte iki kez düşmüş olabilir. Yöntemlere göre fark "
              "(robot − belge, gün): Tefrik +30, Toplam +30, Artık yıl +31, Oran grubu +30; en yakın: Tefrik (+30 "
              "gün). Hangi yöntemle devam edileceği size bırakıldı.");
}

// A life sentence (TCK 81, crime 2023) from 01.01.2024: the rule file fixes its full
// term at 36 calendar years → 01.01.2060. A computed date is compared like any other.
TEST(HakederekKarsilastirma, MuebbetTarihiKarsilastirilir) {
    // Static because x.k keeps its address while each Durum in the loop is in use.
    static const KuralSeti ek_kurallar = ek::kurallar();
    Dosya m = ek::dosya("81", T(2023, 5, 1), 0);
    // The length of the sentence is zero years; this marker is what makes it a life sentence.
    m.muebbet = "muebbet";
    // One printed date matches and one is five years early, so both the agreement and the
    // difference are covered for a life sentence.
    for (const Tarih belge : {T(2060, 1, 1), T(2055, 1, 1)}) {
        Durum x(T(2024, 1, 1), {m});
        // Has to come before the calculation; with the default rules the results and the
        // comparison would not belong together.
        x.k = &ek_kurallar;
        x.hesapla_hepsi();
        ASSERT_EQ(tr(x.tefrik().hakederek), "01.01.2060");
        x.bs.md.hakederek_belge = belge;
        x.karsilastir();
        ASSERT_FALSE(x.bs.bulgular.empty());
        // The remark that a life sentence has no full-term date must not appear when the engine
        // did produce one.
        for (const auto& b : x.bs.bulgular) EXPECT_EQ(b.mesaj.find("Müebbet:"), std::string::npos) << x.hepsi();
        if (belge == T(2060, 1, 1))
            EXPECT_EQ(x.bs.bulgular.back().mesaj, "Hakederek tarihi belgeyle aynı: 01.01.2060");
        else
            EXPECT_EQ(x.bs.bulgular.back().mesaj.rfind("Hakederek: robot 01.01.2060, müddetname 01.01.2055 — ", 0), 0u)
                << x.hepsi();
    }
}

TEST(HakederekKarsilastirma, TarihsizSonucKarsilastirilmaz) {
    Durum x(T(2020, 1, 1), {ornek::dosya("142", T(2019, 6, 1), 2)});
    x.hesapla_hepsi();
    // Removed after the calculation, since another run would bring it back. The sentence is an
    // ordinary two years, which shows that the missing tefrik date alone leads to this finding.
    x.sonuclar["tefrik"].hakederek.reset();
    x.bs.md.hakederek_belge = T(2050, 1, 1);
    x.karsilastir();
    // One finding in all: the other methods still have dates far from 2050, yet no difference is
    // reported once tefrik has none.
    ASSERT_EQ(x.bs.bulgular.size(), 1u) << x.hepsi();
    EXPECT_EQ(x.bs.bulgular[0].seviye, "uyari");
    EXPECT_EQ(x.bs.bulgular[0].mesaj, "Müebbet: hak ederek tahliye tarihi hesaplanmaz (ceza ömür boyu). Belgede "
                                      "01.01.2050 yazıyor — bilgi olarak gösterildi, karşılaştırılmadı.");
}

}  // namespace
}  // namespace kovelti
