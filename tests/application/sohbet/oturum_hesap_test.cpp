// The calculation reply and the answers that read the result, on whole documents of
// the test data: the summary, the comparison with the document, dates with their
// basis, the life sentence, the four-method table and the procedure box.
#include <gtest/gtest.h>

#include "application/sohbet/hesap_test_yardim.hpp"
#include "application/sohbet/oturum_hesap.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti::test {
namespace {

using ornek::T;

// The returned session stands right after loading: no question is answered and nothing is
// calculated, so tests that need a result call sonuca_kadar next. The comment returned by
// belge_ekle is dropped here; a test that reads it must load the document itself.
std::unique_ptr<Oturum> yuklu(const std::filesystem::path& yol) {
    auto o = yeni_oturum();
    o->belge_ekle(yol);
    return o;
}

TEST(HesapCevabi, UyumluBelgeOzetDenetimVeGerekce) {
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));
    const std::string c = sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    // The spans in brackets are plain day counts up to KS: 07.02.2023 to 07.06.2023 is 28 + 31 +
    // 30 + 31 = 120 days, and 10.10.2022 to 07.06.2023 is 240 days.
    const std::string ozet =
        "Hesap (Tefrik (her dosya ayrı, küsurat aşağı); geri sayım: Hükümlü lehine → takvim yılı):\n"
        "  Hakederek tahliye     : 07.06.2024\n"
        "  Koşullu salıverme     : 07.06.2023\n"
        "  Denetimli serbestlik  : 07.02.2023  (KS'ye 120 gün kala; DS hakkı 4 yıl)\n"
        // The entry date decides the open date (direct open institution), not the count-back of 8 years.
        "  Açığa ayrılma         : 10.10.2022  (KS'ye 240 gün kala; açık hakkı 8 yıl)\n"
        "  Değerlendiren kurul   : İdare ve Gözlem Kurulu\n"
        "                          89/3 kapsamına girmiyor (toplam ceza 10 yıldan az, katalog suç yok)\n"
        "Müddetname denetimi:\n"
        "  ✓ Hakederek: müddetnameyle aynı (07.06.2024)\n"
        "  ✓ Koşullu salıverme: müddetnameyle aynı (07.06.2023)\n"
        "\n"
        "GEREKÇE (robot bu sonuca nasıl ulaştı):\n"
        "  Yöntem: Tefrik (her dosya ayrı, küsurat aşağı)\n";
    // Only the opening of the reply is compared, because the remaining reasons and the question
    // box follow it. Cutting the reply to the same length still lets a failure print both texts.
    EXPECT_EQ(c.substr(0, ozet.size()), ozet);
    // The summary ends without a line break of its own, so the expected text is cut just before
    // the break that leads into the comparison block.
    EXPECT_EQ(o->_ozet(), ozet.substr(0, ozet.find("\nMüddetname denetimi:")));
    EXPECT_TRUE(icerir(c, "\nSorabilirsiniz: 'açığa ne zaman?', 'neden?', 'tablo', ya da bir satırı düzeltebilirsiniz.\n"));
    EXPECT_FALSE(icerir(c, "uyarı var ('uyarılar'"));
    // The article 10/6 counting question ends the reply; nothing follows its box.
    EXPECT_EQ(o->bekleyen, "gm_sayim");
    // The alternatives are taken from the session, so the box expected below carries whatever
    // dates the session computes for both ways of counting; the check is about the wording and the
    // position at the end of the reply.
    const auto gm = _gm_sayim_tarihleri(*o);
    ASSERT_TRUE(gm);
    EXPECT_TRUE(biter(c, "\n! GM 10/6 KAPALI SÜRE ŞARTI SAYIMA GÖRE DEĞİŞİYOR (şu an 1. seçenekle hesaplandı):\n"
                         "GM 10/6 'kapalıda en az 1 ay (toplam ceza 10 yıldan az) / 3 ay' şartı nasıl sayılsın?\n"
                         "Sorabilirsiniz: 'açığa ne zaman?', 'neden?', 'tablo', ya da bir satırı düzeltebilirsiniz.\n" +
                             secim_kutusu(gm_sayim_kutusu(*gm))));
    // The table of four methods is stored only when the comparison is asked for; choosing one
    // method must leave this empty.
    EXPECT_FALSE(o->karsilastirma);
}

TEST(HesapCevabi, BelgeFarkiIsaretliGunle) {
    auto o = yuklu(denetim_belgesi("ks_yanlis.txt"));
    sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    // The difference is the document's date minus the robot's, in days: 17.06.2023 against
    // 07.06.2023 gives +10, and 01.06.2023, set below, gives -6.
    EXPECT_EQ(_denetim(*o),
              "Müddetname denetimi:\n"
              "  ✓ Hakederek: müddetnameyle aynı (07.06.2024)\n"
              "  ≠ Koşullu salıverme: müddetname 17.06.2023, robot 07.06.2023 (fark +10 gün) — kontrol edilmeli");
    // _denetim compares the stored result with the document data at the time of the call, so
    // changing the data is enough and no new calculation is needed.
    o->bs->md.ks_belge = T(2023, 6, 1);
    EXPECT_TRUE(icerir(_denetim(*o), "müddetname 01.06.2023, robot 07.06.2023 (fark -6 gün)"));
    o->bs->md.ks_belge.reset();
    EXPECT_TRUE(icerir(_denetim(*o), "\n  ? Koşullu salıverme: müddetnamede okunamadı"));
    // The flag replaces the whole comparison, both lines included, whatever document dates are
    // still filled in.
    o->bs->md.sanal = true;
    EXPECT_EQ(_denetim(*o), "Sanal müddetname: tarihler girilen bilgilerden hesaplandı (karşılaştırılacak belge yok).");
}

TEST(HesapCevabi, KarsilastirDortYontemTablosu) {
    auto o = yuklu(denetim_belgesi("uyumlu_toplam.txt"));
    const std::string c = sonuca_kadar(*o, "karsilastir");
    ASSERT_TRUE(o->sonuc && o->karsilastirma);
    // rfind with position 0 can match only at the very start, so this is a starts-with test that
    // does not search the rest of the text. The same form is used throughout these tests.
    ASSERT_EQ(c.rfind("Yöntem karşılaştırması:\n  Tefrik (her dosya ayrı, küsurat aşağı)    ", 0), 0u) << c;
    const std::string tablo = c.substr(0, c.find("\n\n"));
    // The heading and four method rows make five lines, and the cut before the blank line leaves
    // no final break, hence four line breaks.
    EXPECT_EQ(std::count(tablo.begin(), tablo.end(), '\n'), 4);
    // One line is marked, and the stored result is that method's.
    const auto lehe = tablo.find("   ← LEHE");
    // This must stop the test when the mark is missing: npos + 1 wraps round to 0, and the next
    // search would then start again from the beginning of the table.
    ASSERT_NE(lehe, std::string::npos);
    EXPECT_EQ(tablo.find("   ← LEHE", lehe + 1), std::string::npos);
    // The comparison does not only print a table: the most favourable method also becomes the
    // session's result, and the summary after the table is headed with its name.
    EXPECT_EQ(o->sonuc->yontem, o->karsilastirma->lehe_yontem);
    EXPECT_TRUE(icerir(c, "\n\nHesap (" + std::string(yontem_adi(o->karsilastirma->lehe_yontem)) + ";"));
}

// One question about a date and its complete expected answer. The name becomes part of the test's
// name, so it must be unique and made of letters, digits and underscores. An empty dayanak means
// that the answer has no basis block at all, not an empty one.
struct SorSatiri {
    std::string ad, alan, ilk_satir;
    std::vector<std::string> dayanak;   // basis lines expected, in order
};

// Rows print as their names in test output.
void PrintTo(const SorSatiri& d, std::ostream* os) { *os << d.ad; }

class TarihSorusu : public ::testing::TestWithParam<SorSatiri> {};

// The parameterised cases run under the name Alanlar/TarihSorusu, apart from the plain TarihSorusu
// tests further down, so a filter of TarihSorusu.* leaves them out.
TEST_P(TarihSorusu, TarihVeDayanak) {
    const SorSatiri& s = GetParam();
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));
    sonuca_kadar(*o);
    // Setting the fields directly runs no command, so the stored dates stay as calculated. The
    // value is the first option of the box, which the reply names as the one already used for the
    // calculation.
    o->gm_sayim = "son_giris";   // the pending question answered
    o->bekleyen.reset();
    const std::string c = o->komut_isle(sor(s.alan));
    const std::string iz = "(Tefrik (her dosya ayrı, küsurat aşağı); geri sayım: Hükümlü lehine → takvim yılı)";
    // The first line is compared on its own before the whole answer, so a wrong date is reported
    // apart from a wrong basis text.
    EXPECT_EQ(c.substr(0, c.find('\n')), s.ilk_satir);
    std::string beklenen = s.ilk_satir + "\n" + iz;
    if (!s.dayanak.empty()) {
        beklenen += "\nDayanak:";
        for (const auto& d : s.dayanak) beklenen += "\n  " + d;
    }
    // Comparing the whole answer also catches additional basis lines, a changed order and text
    // added at the end.
    EXPECT_EQ(c, beklenen);
}

// The rows agree with each other. From the entry on 10.10.2022, KS is 364 - 124 = 240 days later,
// 07.06.2023, and the full term is 730 - 124 = 606 days later, 07.06.2024. The DS row counts 90
// days from 09.11.2022 and reaches 07.02.2023.
INSTANTIATE_TEST_SUITE_P(
    Alanlar, TarihSorusu,
    ::testing::Values(
        SorSatiri{"ks", "ks", "Koşullu salıverme: 07.06.2023",
                  {"Tefrik: her dosyanın KS küsuratı ayrı ayrı aşağı yuvarlandı", "Toplam ceza 730 gün, KS 364 gün, mahsup 124 gün"}},
        SorSatiri{"ds", "ds", "Denetimli serbestlik: 07.02.2023  (KS'ye 120 gün kala; DS hakkı 4 yıl)",
                  {"DS: KS'den 4 yıl önce (hükümlü lehine olan seçildi: takvim yılı)",
                   "GM10_6: DS için açıkta en az 90 gün kalma şartı (açık 09.11.2022 + 90 gün) → DS 07.02.2023"}},
        SorSatiri{"hakederek", "hakederek", "Hakederek tahliye: 07.06.2024", {}}),
    [](const auto& i) { return i.param.ad; });

TEST(TarihSorusu, AcikGirisTarihindeKaraVerildi) {
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));
    sonuca_kadar(*o);
    const std::string c = o->komut_isle(sor("acik"));
    // The single answer uses a longer label than the summary row, but the same date and the same
    // bracketed text.
    EXPECT_EQ(c.substr(0, c.find('\n')), "Açık cezaevine ayrılma: 10.10.2022  (KS'ye 240 gün kala; açık hakkı 8 yıl)");
    // The two basis lines are matched by their opening words, so the rest of their wording can
    // change without touching this test.
    EXPECT_TRUE(icerir(c, "\nDayanak:\n  Açık Yön. 6/2:"));
    EXPECT_TRUE(icerir(c, "\n  Açık Yön. 5: cezası DOĞRUDAN AÇIK kurumda infaz edilir"));
    // "hepsi" (and no field) is the summary with the trailer.
    EXPECT_EQ(o->komut_isle(komut("sor")), o->_ozet() + "\n(Tefrik (her dosya ayrı, küsurat aşağı); geri sayım: Hükümlü lehine → takvim yılı)");
}

TEST(TarihSorusu, AcikGeriSayimlaBulunduysa) {
    auto o = yuklu(sohbet_belgesi("mukerrir_tavan.txt"));
    sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    // The count-back starts at this document's KS of 25.12.2043 and lands on the same day ten
    // years earlier. No other condition moved the date, so the brackets give years instead of
    // remaining days.
    EXPECT_TRUE(icerir(o->_ozet(), "\n  Açığa ayrılma         : 25.12.2033  (KS'den 10 yıl önce)"));
    const std::string c = o->komut_isle(sor("acik"));
    EXPECT_EQ(c.substr(0, c.find('\n')), "Açık cezaevine ayrılma: 25.12.2033  (koşullu salıvermeden 10 yıl önce)");
}

TEST(TarihSorusu, SonucYokkenBelgeninTarihiVeSiradakiSoru) {
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));
    // The replies below depend on this state: the method is still undecided, so there is no result
    // to answer from.
    ASSERT_EQ(o->bekleyen, "yontem");
    // The document does carry a KS date, so that date is given first, labelled as the document's,
    // and the open question is repeated after it. DS has no such date to fall back on and gets an
    // explanation instead.
    const std::string ks = o->komut_isle(sor("ks"));
    EXPECT_EQ(ks.rfind("Müddetnamedeki koşullu salıverme: 07.06.2023\n"
                       "Robotun kendi hesabı için önce aşağıdaki soruyu cevaplayın.\n\n",
                       0),
              0u)
        << ks;
    EXPECT_TRUE(icerir(ks, "HESAPLAMA YÖNTEMİ"));
    const std::string ds = o->komut_isle(sor("ds"));
    EXPECT_EQ(ds.rfind("Denetimli serbestlik ve açık tarihleri müddetnamede yazmaz; robot hesaplar. Önce aşağıdaki soruyu "
                       "cevaplayın.\n\n",
                       0),
              0u);
    // Asking for a date must neither start a calculation nor use up the pending question.
    EXPECT_FALSE(o->sonuc);
    EXPECT_EQ(o->bekleyen, "yontem");
}

TEST(Muebbet, BihakkinTarihiGosterilir) {
    auto o = yuklu(sohbet_belgesi("muebbet.txt"));
    sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    ASSERT_TRUE(o->sonuc->hakederek);
    const std::string ozet = o->_ozet();
    EXPECT_TRUE(icerir(ozet, "\n  Hakederek tahliye     : 01.03.2045  (müebbet — bihakkın tahliye, 5275 md. 107)\n")) << ozet;
    // The three years between the two dates contain 29.02.2044, so the difference is 3 × 365 + 1 =
    // 1096 days; it is negative because the document's date is the earlier one.
    EXPECT_TRUE(icerir(_denetim(*o), "≠ Hakederek: müddetname 01.03.2042, robot 01.03.2045 (fark -1096 gün)"));
    // The 30 bytes are the label, the date and the line break. Including the break proves that the
    // summary's bracketed remark is not on this line; the count works because this text is pure
    // ASCII.
    EXPECT_EQ(o->komut_isle(sor("hakederek")).substr(0, 30), "Hakederek tahliye: 01.03.2045\n");
    EXPECT_EQ(o->panel()["sonuc"]["hakederek"], "01.03.2045");
}

// A result without a full-term date (the engine gives one for every life sentence
// today; the texts stay for a rule file without it).
TEST(Muebbet, HakederekTarihiYoksa) {
    auto o = yuklu(sohbet_belgesi("muebbet.txt"));
    sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    // The summary, the comparison, the answer and the panel all read the stored result, so
    // removing the date here reaches each of them without a new calculation.
    o->sonuc->hakederek.reset();
    EXPECT_TRUE(icerir(o->_ozet(), "\n  Hakederek tahliye     : YOK (müebbet — ceza ömür boyu)\n"));
    // With no date on the robot's side the row gets a neutral mark instead of ≠, while the
    // document's own date is still quoted so that the user sees what was left out.
    EXPECT_TRUE(icerir(_denetim(*o), "\n  · Hakederek: müebbet — hak ederek tahliye yok (müddetnamede 01.03.2042 yazıyor; "
                                     "karşılaştırılmadı)\n"));
    EXPECT_EQ(o->komut_isle(sor("hakederek")),
              "Hak ederek tahliye: YOK — müebbet hapis cezası ömür boyudur; koşullu salıverme tarihi 23.02.2033. "
              "(Müddetnamede 01.03.2042 yazıyor; bu tarih kanunda tanımlı değildir, karşılaştırılmadı.)");
    EXPECT_EQ(o->panel()["sonuc"]["hakederek"], "YOK (müebbet)");
}

// The function needs only a result, not a session, so the fields are filled by hand. Each step
// changes one field and keeps the others, which makes the order of the steps matter.
TEST(AcikParantezi, GeriSayimYaDaKalanGun) {
    Sonuc s;
    s.kosullu_salivere = T(2030, 1, 1);
    s.acik_yil = 3;
    s.acik_tarihi = T(2027, 1, 1);
    EXPECT_EQ(acik_parantezi(s, "takvim", 365), "  (KS'den 3 yıl önce)");
    s.acik_tarihi = T(2027, 1, 2);   // "strictly less than" rights add a day
    EXPECT_EQ(acik_parantezi(s, "takvim", 365), "  (KS'den 3 yıl önce)");
    s.acik_tarihi = T(2027, 6, 1);   // the closed-stay minimum moved it
    // From 01.06.2027 to 01.01.2030 is 366 + 365 + 214 = 945 days. The date is too far from the
    // three-year mark to count as a count-back, so the text gives the days left and names the
    // right separately.
    EXPECT_EQ(acik_parantezi(s, "takvim", 365), "  (KS'ye 945 gün kala; açık hakkı 3 yıl)");
    // 3 × 365 days back from 01.01.2030 is 02.01.2027: the day form differs from the calendar one.
    s.acik_tarihi = T(2027, 1, 2);
    // The three years hold 29.02.2028 and so 1096 days; going back 1095 stops one day short of the
    // calendar date.
    EXPECT_TRUE(acik_geri_sayimla(s, "gun", 365));
    s.acik_tarihi.reset();
    // A right in years without a date gives no text at all, while a missing right, tested next, is
    // stated in words. The date is cleared first to keep the two cases apart.
    EXPECT_EQ(acik_parantezi(s, "lehe", 365), "");
    s.acik_yil.reset();
    EXPECT_EQ(acik_parantezi(s, "lehe", 365), "  (hakkı yok)");
}

TEST(SonucCevaplari, GerekceUyarilarTablo) {
    auto o = yeni_oturum();
    EXPECT_EQ(o->komut_isle(komut("uyarilar")), "Henüz belge yüklenmedi.");
    EXPECT_EQ(o->komut_isle(komut("tablo")), "Henüz belge yüklenmedi.");
    o->belge_ekle(sohbet_belgesi("mukerrir_tavan.txt"));
    // Before a result: the findings, and the reasons question leads to the next step.
    EXPECT_EQ(o->komut_isle(komut("uyarilar")).rfind("Kontroller:\n  ✓ Belge okundu", 0), 0u);
    // Asking for the reasons too early is answered with the question that has to be settled first,
    // not with an empty list or an error.
    const std::string sonraki = o->komut_isle(komut("gerekce"));
    EXPECT_TRUE(icerir(sonraki, "❓ SİZDEN İSTENEN — ")) << sonraki;
    EXPECT_FALSE(icerir(sonraki, "Hesabın gerekçesi:"));
    // The table of sentences needs only the document, so it is available before any calculation.
    EXPECT_EQ(o->komut_isle(komut("tablo")).rfind("No  Suç tarihi  Suç tarihinde", 0), 0u);
    sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    const std::string g = o->komut_isle(komut("gerekce"));
    EXPECT_EQ(g.rfind("Hesabın gerekçesi:\n  " + o->sonuc->gerekce.front() + "\n", 0), 0u);
    // The heading plus one line for each reason, with no final break, gives as many line breaks as
    // there are reasons. This also requires each reason to fit on one line. The cast matches the
    // signed type that std::count returns.
    EXPECT_EQ(std::count(g.begin(), g.end(), '\n'), std::ptrdiff_t(o->sonuc->gerekce.size()));
    // front() below is undefined on an empty list, so the test has to stop here if the document
    // gives no warning.
    ASSERT_FALSE(o->sonuc->uyarilar.empty());
    // The expected text is built for one, two or three warnings, and the comparison is exact, so a
    // document with more of them needs a longer expression here.
    EXPECT_EQ(o->komut_isle(komut("uyarilar")), "Uyarılar:\n  ! " + o->sonuc->uyarilar.front() +
                                                   (o->sonuc->uyarilar.size() > 1 ? "\n  ! " + o->sonuc->uyarilar[1] : "") +
                                                   (o->sonuc->uyarilar.size() > 2 ? "\n  ! " + o->sonuc->uyarilar[2] : ""));
    // An empty list with a result present has its own text, distinct from the findings shown
    // before a result.
    o->sonuc->uyarilar.clear();
    EXPECT_EQ(o->komut_isle(komut("uyarilar")), "Uyarı yok.");
}

TEST(HesapUsulu, MukerrirTavaniSecimKutusuVeSecim) {
    auto o = yuklu(sohbet_belgesi("mukerrir_tavan.txt"));
    const std::string c = sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    EXPECT_TRUE(icerir(c, "\n\n! MÜKERRİR TAVANI — birden fazla süreli cezada KS için ÜÇ USUL:\n"));
    // The box is cut out of the reply by its title; an empty string means that it was not found.
    const std::string k = kutu(c, "❓ İSTERSENİZ DEĞİŞTİREBİLİRSİNİZ — HESAP USULÜ");
    ASSERT_FALSE(k.empty());
    EXPECT_EQ(k.rfind("❓ İSTERSENİZ DEĞİŞTİREBİLİRSİNİZ — HESAP USULÜ\nMÜKERRİR TAVANI (KS):\n"
                      "  ▸ [mükerrir usul A] Usul A — Yargıtay usulü — ANA HESAP: KS 25.12.2043  ◄ SEÇİLİ\n"
                      "      ⓘ Önce 107/3-e gereği 28 yıl;",
                      0),
              0u)
        << k;
    EXPECT_TRUE(icerir(k, "\n  ▸ [mükerrir usul B] Usul B — Düz 32 yıl: KS 24.12.2045\n"));
    EXPECT_TRUE(icerir(k, " İçtihat: Yargıtay 1. CD 13.06.2024"));
    EXPECT_TRUE(biter(k, "\nGerekçe ve içtihatlar yukarıda (! ile başlayan paragraflar)."));

    // A lower-case letter is accepted. What is stored is the code of the procedure, not the
    // letter, and the choice recalculates at once, so the reply already carries the new box.
    const std::string b = o->komut_isle(komut_deger("mukerrir_usul_sec", "b"));
    EXPECT_EQ(b.rfind("Mükerrir tavanı için Usul B (Düz 32 yıl) seçildi.\nGerekçe: 108/1-c", 0), 0u) << b;
    EXPECT_EQ(o->bs->md.mukerrir_usul, "duz32");
    ASSERT_TRUE(o->sonuc);
    // Usul B gives the document's own date.
    EXPECT_EQ(o->sonuc->kosullu_salivere, T(2047, 12, 24));
    EXPECT_TRUE(icerir(b, "[mükerrir usul B] Usul B — Düz 32 yıl: KS 24.12.2047 ✓ belgeyle aynı  ◄ SEÇİLİ")) << b;
}

TEST(HesapUsulu, GecersizHarfVeBelgesizSecim) {
    auto o = yuklu(sohbet_belgesi("mukerrir_tavan.txt"));
    sonuca_kadar(*o);
    // A copy is kept, because the rejected letters below must leave the result's date as it was.
    const Tarih ks = o->sonuc->kosullu_salivere;
    EXPECT_EQ(o->komut_isle(komut_deger("mukerrir_usul_sec", "d")),
              "Mükerrir usulü için A, B veya C yazın (örn. 'mükerrir usul A').");
    EXPECT_EQ(o->komut_isle(komut_deger("usul28_sec", "x")), "Usul A, B veya C yazın (örn. 'usul C').");
    // Both fields are still empty although a result exists: the calculation uses procedure A by
    // default without recording it as the user's choice.
    EXPECT_FALSE(o->bs->md.mukerrir_usul);
    EXPECT_FALSE(o->bs->md.usul28);
    EXPECT_EQ(o->sonuc->kosullu_salivere, ks);

    // These choices are kept with the document's data, so without a document the reply explains
    // the option and asks the user to choose again after loading.
    auto bos = yeni_oturum();
    const std::string c = bos->komut_isle(komut_deger("usul28_sec", "c"));
    EXPECT_EQ(c.rfind("Bihakkın için Usul C (", 0), 0u);
    EXPECT_TRUE(biter(c, "\n(Yalnız 28 yıl + tekerrür farkı tavanına takılan dosyalarda hakederek tarihini değiştirir.)\n"
                         "Uygulamak için önce müddetnameyi yükleyin, sonra usulü tekrar seçin."));
    const std::string b = bos->komut_isle(komut_deger("baraj42_sec", "evet"));
    EXPECT_EQ(b.rfind("42 yıl barajı SEÇİLDİ (yalnız KS 28 yıla kilitli dosyalarda uygulanır).\n(1) ANA HESAP", 0), 0u);
    EXPECT_TRUE(biter(b, "\nUygulamak için önce müddetnameyi yükleyin, sonra tekrar seçin."));
}

TEST(HesapUsulu, BarajVeUsul28BelgeyeYazilir) {
    auto o = yuklu(sohbet_belgesi("mukerrir_tavan.txt"));
    sonuca_kadar(*o);
    const std::string b = o->komut_isle(komut_deger("baraj42_sec", "hayır"));
    EXPECT_EQ(b.rfind("42 yıl barajı KAPALI: 107/6 metni (KS 28'e kilitliyse 56 yıl) uygulanır.\n(1) ANA HESAP", 0), 0u);
    EXPECT_EQ(o->bs->md.baraj42, false);
    o->komut_isle(komut_deger("baraj42_sec", "evet"));
    EXPECT_EQ(o->bs->md.baraj42, true);
    // The letters belong to their command: a means duz42 here, while the mükerrir command has its
    // own codes for the same letters.
    o->komut_isle(komut_deger("usul28_sec", "a"));
    EXPECT_EQ(o->bs->md.usul28, "duz42");
}

}  // namespace
}  // namespace kovelti::test

namespace kovelti::test {
namespace {

TEST(KurumAyariNotu, SorulmadanUygulananlar) {
    // The institution's settings are the third argument, so the day and the flag before it have to
    // be written out.
    auto o = yeni_oturum(SOHBET_BUGUN, false,
                         json_coz(R"J({"yontem": "tefrik", "geri_sayim": "lehe", "gm10_kapali_sayim": "son_giris",
                                      "onda_bir_yuvarlama": "asagi"})J"));
    // Every choice fixed: the first comment ends with the calculation.
    const std::string c = o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    ASSERT_TRUE(o->sonuc);
    // Crimes of 2021: the one-tenth rounding cannot matter and is left out.
    EXPECT_TRUE(icerir(c, "\n⚙ Kurum ayarı (sorulmadan uygulandı): Hesaplama yöntemi: Tefrik (her dosya ayrı, küsurat "
                          "aşağı); Geri sayım: Hükümlü lehine (ikisinden erken olan); GM 10/6 — kapalı süre sayımı: Son "
                          "girişten itibaren. Değiştirmek için ⚙ Ayarlar ya da sohbetten seçin (ör. 'yöntem 2').\n"))
        << c;
    EXPECT_FALSE(icerir(c, "GM 10/6 KAPALI SÜRE SAYIMI"));   // fixed: not asked
    // A choice the user changed is not reported as the institution's.
    const std::string t = o->komut_isle(yontem_komutu("toplam"));
    // The count-back setting now follows the colon directly, which shows that the method was
    // dropped from the list and not just moved.
    EXPECT_TRUE(icerir(t, "⚙ Kurum ayarı (sorulmadan uygulandı): Geri sayım: Hükümlü lehine (ikisinden erken olan); GM")) << t;
    EXPECT_FALSE(icerir(t, "Hesaplama yöntemi: Tefrik"));
}

TEST(KurumAyariNotu, SuctarihineGoreEtkisizler) {
    // Only these two settings are fixed; the method and the count-back are still asked, and
    // sonuca_kadar answers them. Neither of those two may appear in the note.
    auto o = yeni_oturum(SOHBET_BUGUN, false, json_coz(R"J({"gm10_kapali_sayim": "onceki_dus", "onda_bir_yuvarlama": "yukari"})J"));
    o->belge_ekle(sohbet_belgesi("onda_bir.txt"));   // crime of 2025: no 10/6, one-tenth applies
    sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    EXPECT_EQ(kurum_ayari_notu(*o),
              "⚙ Kurum ayarı (sorulmadan uygulandı): 105/A-1 onda bir küsuratı: Yukarı yuvarla (kanun lafzı 'en az'). "
              "Değiştirmek için ⚙ Ayarlar ya da sohbetten seçin (ör. 'yöntem 2').");
    // Without settings the note is empty, even on a document that the one-tenth rule applies to.
    auto bos = yeni_oturum();
    bos->belge_ekle(sohbet_belgesi("onda_bir.txt"));
    EXPECT_EQ(kurum_ayari_notu(*bos), "");
}

}  // namespace
}  // namespace kovelti::test
