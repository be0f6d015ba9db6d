// The discipline dialogue on the shipped rule file, with a fixed today and no document
// unless a case loads one; dates worked out by hand from 5275 md. 48 and the rule file.
#include <gtest/gtest.h>

#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/normalize.hpp"
#include "application/sohbet/oturum_disiplin.hpp"
#include "application/sohbet/sohbet_test_yardim.hpp"

namespace kovelti::test {
namespace {

using std::chrono::day;
using std::chrono::year;

// Day first here, as the dates are written in the messages. The cast is needed because day takes
// an unsigned value and braces do not allow narrowing from int.
Tarih t(int g, unsigned a, int y) { return Tarih{year{y}, std::chrono::month{a}, day{static_cast<unsigned>(g)}}; }

// Follows the dialogue through its states: bekleyen goes from disiplin_tur to disiplin_tarih and
// is empty once the record is stored. The second punishment comes in one sentence with name and
// date, so nothing is asked.
TEST(DisiplinDiyalog, HucreCezasiAdimAdimSonraKinamaSonraDisiplinYok) {
    auto o = yeni_oturum();
    std::string c = o->mesaj("disiplin cezası var");
    EXPECT_EQ(o->bekleyen, "disiplin_tur");
    EXPECT_TRUE(icerir(c, "Hangi disiplin cezası? Numarasını yazın:")) << c;
    EXPECT_TRUE(icerir(c, "  6) Hücreye koyma (44/2)\n       ceza 1-10 gün · iyi hal: infaz bitişinden 6 ay sonra")) << c;

    c = o->mesaj("6");
    EXPECT_EQ(o->bekleyen, "disiplin_tarih");
    EXPECT_TRUE(icerir(c, "Cezanın infazı hangi tarihte başladı ve ne kadar sürdü?\n  Örnek: '10.01.2026 2 gün'")) << c;

    c = o->mesaj("10.01.2026 5 gün");
    // 10.01.2026 + 5 days = 15.01.2026; 48/4-f: six calendar months later, 15.07.2026.
    EXPECT_TRUE(icerir(c, "Disiplin cezası kaydedildi: Hücreye koyma (44/2) — infaz 10.01.2026 – 15.01.2026 (5 gün)")) << c;
    EXPECT_TRUE(icerir(c, "5275 md. 48/4: infazın bitiminden 6 ay sonra kaldırılır → İYİ HAL tarihi 15.07.2026.")) << c;
    EXPECT_TRUE(icerir(c, "Kayıtlı disiplin cezası sayısı: 1.")) << c;
    EXPECT_TRUE(icerir(c, "Müddetname eklediğinizde tarihler buna göre hesaplanır.")) << c;
    ASSERT_EQ(o->disiplinler.size(), 1u);
    EXPECT_EQ(o->disiplinler[0].kod, "hucre_44_2");
    EXPECT_EQ(o->disiplinler[0].infaz_bitis, t(15, 1, 2026));
    // Both must be empty after saving, or the next message would be read as an answer to the
    // finished dialogue.
    EXPECT_FALSE(o->bekleyen);
    EXPECT_FALSE(o->disiplin_taslak);

    c = o->mesaj("disiplin kınama 10.02.2026");
    EXPECT_TRUE(icerir(c, "Disiplin cezası eklendi: Kınama, infaz bitişi 10.02.2026 (toplam 2 ceza).")) << c;
    ASSERT_EQ(o->disiplinler.size(), 2u);
    EXPECT_EQ(o->disiplinler[1].kod, "kinama");
    EXPECT_EQ(o->disiplinler[1].infaz_bitis, t(10, 2, 2026));

    // Set by hand so that "disiplin yok" is seen to clear this date as well as the list.
    o->iyi_hal = t(1, 3, 2026);
    c = o->mesaj("disiplin yok");
    EXPECT_TRUE(icerir(c, "Disiplin kayıtları kaldırıldı (iyi halli kabul edildi).\nŞimdi müddetname yükleyebilirsiniz.")) << c;
    EXPECT_TRUE(o->disiplinler.empty());
    EXPECT_FALSE(o->iyi_hal);
}

TEST(DisiplinDiyalog, HucreSuresiParagrafiSecer) {
    // 15 days without a paragraph: the cell punishment whose range holds 15 days (44/3, one year).
    auto o = yeni_oturum();
    // 01.03.2026 plus 15 days ends on 16.03.2026, and one year later is 16.03.2027. Type, date and
    // length are all in the message, so it is stored at once.
    std::string c = o->mesaj("hücre cezası aldı 01.03.2026 15 gün");
    EXPECT_TRUE(icerir(c, "Disiplin cezası kaydedildi: Hücreye koyma (44/3) — infaz 01.03.2026 – 16.03.2026 (15 gün)")) << c;
    EXPECT_TRUE(icerir(c, "1 yıl sonra kaldırılır → İYİ HAL tarihi 16.03.2027.")) << c;
}

// A length outside the legal range stores nothing and leaves the same question open, so the
// corrected answer can follow directly.
TEST(DisiplinDiyalog, AralikDisiSureReddedilirHicbirSeyKaydedilmez) {
    auto o = yeni_oturum();
    o->mesaj("disiplin cezası var");
    o->mesaj("2");   // etkinlik: 1-3 ay
    std::string c = o->mesaj("05.01.2026 5 ay");
    EXPECT_TRUE(icerir(c, "⚠ 'Bazı etkinliklere katılmaktan alıkoyma' cezası kanuna göre 1-3 ay olabilir")) << c;
    EXPECT_TRUE(icerir(c, "Yazdığınız süre (5 ay) bu cezayla uyuşmuyor.\nLütfen doğru süreyi yazın (örn. '1 ay').")) << c;
    EXPECT_TRUE(o->disiplinler.empty());
    EXPECT_EQ(o->bekleyen, "disiplin_tarih");
    // A month counted as a calendar month: 31.01.2026 + 1 month = 28.02.2026.
    c = o->mesaj("31.01.2026 1 ay");
    EXPECT_TRUE(icerir(c, "— infaz 31.01.2026 – 28.02.2026 (1 ay)")) << c;
    ASSERT_EQ(o->disiplinler.size(), 1u);
    EXPECT_EQ(o->disiplinler[0].infaz_bitis, t(28, 2, 2026));
}

// Choosing number 6 makes the paragraph certain, so 15 days do not move it to 44/3 silently as in
// the test for an unnamed paragraph. The dialogue proposes the other paragraph and waits.
TEST(DisiplinDiyalog, HucreGunuFazlaysaDigerFikraOnerilir) {
    auto o = yeni_oturum();
    o->mesaj("disiplin cezası var");
    o->mesaj("6");   // 44/2, certain: 1-10 days
    std::string c = o->mesaj("10.01.2026 15 gün");
    EXPECT_TRUE(icerir(c, "15 gün hücre cezası 'Hücreye koyma (44/3)' kapsamındadır. Onu kastettiyseniz '44/3' yazın")) << c;
    EXPECT_TRUE(o->disiplinler.empty());
    // The date and length given before are kept: the paragraph alone completes the record, and
    // 10.01.2026 plus 15 days is 25.01.2026.
    c = o->mesaj("44/3");
    EXPECT_TRUE(icerir(c, "Hücreye koyma (44/3) — infaz 10.01.2026 – 25.01.2026 (15 gün)")) << c;
}

// This punishment ended on 15.03.2018, early enough for the date of the act to matter, so one more
// question comes before saving.
TEST(DisiplinDiyalog, EylemTarihiGecici8) {
    auto o = yeni_oturum();
    o->mesaj("disiplin cezası var");
    o->mesaj("6");
    std::string c = o->mesaj("10.03.2018 5 gün");
    EXPECT_TRUE(icerir(c, "EYLEM TARİHİ?")) << c;
    EXPECT_EQ(o->bekleyen, "disiplin_eylem");
    // An act cannot come after the end of its punishment. The answer is refused and the question
    // stays open.
    c = o->mesaj("20.03.2018");
    EXPECT_TRUE(icerir(c, "Eylem tarihi (20.03.2018) infaz bitişinden (15.03.2018) sonra olamaz.")) << c;
    EXPECT_EQ(o->bekleyen, "disiplin_eylem");
    // 20.07.2017 lies before 01.08.2017, so the transitional rule applies and the date is kept
    // with the record.
    c = o->mesaj("20.07.2017");
    EXPECT_TRUE(icerir(c, "Eylem 20.07.2017: 01.08.2017 öncesi → 5275 Geçici 8 uygulanır.")) << c;
    EXPECT_EQ(o->disiplinler.back().eylem_tarihi, t(20, 7, 2017));
}

// Checks the boundary itself: a punishment that ends exactly on 01.01.2019 no longer needs the
// date of the act.
TEST(DisiplinDiyalog, OcakIkiBinOnDokuzdaBitenEylemSormaz) {
    auto o = yeni_oturum();
    std::string c = o->mesaj("disiplin kınama 01.01.2019");
    c = o->mesaj("disiplin cezası var");
    o->mesaj("6");
    // With "bitiş" the date is taken as the end of the punishment, so no length is needed.
    c = o->mesaj("bitiş 01.01.2019");
    EXPECT_FALSE(icerir(c, "EYLEM TARİHİ?")) << c;
    EXPECT_FALSE(o->bekleyen);
}

TEST(DisiplinDiyalog, IyiHalTarihiDogrudan) {
    auto o = yeni_oturum();
    std::string c = o->mesaj("iyi hal 15.03.2027");
    EXPECT_TRUE(icerir(c, "Disiplin: iyi hal kazanma tarihi 15.03.2027 olarak kaydedildi.")) << c;
    EXPECT_EQ(o->iyi_hal, t(15, 3, 2027));
    // A date that does not exist in the calendar gets the format hint, and the value stored before
    // is left unchanged.
    c = o->komut_isle(komut_deger("iyi_hal", "30.02.2027"));
    EXPECT_TRUE(icerir(c, "Tarihi GG.AA.YYYY biçiminde yazın")) << c;
    EXPECT_EQ(o->iyi_hal, t(15, 3, 2027));
}

// With a document loaded, a new punishment recalculates the result at once, and the reply shows
// the dates before and after.
TEST(DisiplinDiyalog, BelgeliSonucaEtkisiOnceSonra) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    // Method and counting are set directly, so the next step can calculate without asking for
    // them.
    o->yontem = "tefrik";
    o->geri_sayim = "lehe";
    (void)o->_sonraki_adim();
    ASSERT_TRUE(o->sonuc);
    // Kept as text now, because the result is replaced when the punishment is saved.
    const std::string once = tr(o->sonuc->kosullu_salivere);
    o->mesaj("disiplin cezası var");
    o->mesaj("6");
    const std::string c = o->mesaj("01.12.2026 10 gün");
    // 01.12.2026 plus 10 days is 11.12.2026, and six calendar months later is 11.06.2027.
    EXPECT_TRUE(icerir(c, "İYİ HAL tarihi 11.06.2027.")) << c;
    EXPECT_TRUE(icerir(c, "\n\nTarihlere etkisi (önce → sonra):\n  Açık    : ")) << c;
    EXPECT_TRUE(icerir(c, "\n  DS      : ")) << c;
    EXPECT_TRUE(icerir(c, "\n  Koşullu : " + once + " → ")) << c;
    ASSERT_TRUE(o->sonuc);
    EXPECT_NE(tr(o->sonuc->kosullu_salivere), once);
    EXPECT_TRUE(icerir(c, tr(o->sonuc->kosullu_salivere) + "   (ertelendi)")) << c;
}

TEST(DisiplinDiyalog, OnSekizYasAltindaCocukListesiVeKararTarihi) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    // Overwrites the birth date of the loaded document; the age on the fixed day then selects the
    // list for children.
    o->bs->md.dogum_tarihi = t(1, 5, 2010);   // 16 on the fixed today
    std::string c = o->mesaj("disiplin cezası var");
    EXPECT_TRUE(icerir(c, "Hangi disiplin cezası? Numarasını yazın (ÇOCUK hükümlü cezaları):")) << c;
    EXPECT_TRUE(icerir(c, "  9) Odaya kapatma\n       ceza 1-5 gün · iyi hal: karardan 90 gün sonra")) << c;
    // For children the time runs from the decision, so one date is enough and no length is asked.
    c = o->mesaj("9");
    EXPECT_TRUE(icerir(c, "Çocuklarda süre KARAR tarihinden başlar (48/5).")) << c;
    // 10.12.2026 + 90 days = 10.03.2027.
    c = o->mesaj("10.12.2026");
    EXPECT_TRUE(icerir(c, "Disiplin cezası kaydedildi: Odaya kapatma — karar 10.12.2026")) << c;
    EXPECT_TRUE(icerir(c, "5275 md. 48/5: karar tarihinden 90 gün sonra kaldırılır → İYİ HAL tarihi 10.03.2027.")) << c;
    // A code the children's list lacks ends the dialogue.
    c = o->komut_isle([] {
        Komut k = komut("disiplin_sor");
        k.ekstra = Json::parse(R"({"kod":"hucre_44_2","kod_kesin":true})");
        return k;
    }());
    EXPECT_EQ(c, "'hucre_44_2' bu hükümlü için geçerli bir disiplin cezası değil.");
    EXPECT_FALSE(o->bekleyen);
    EXPECT_FALSE(o->disiplin_taslak);
    // The record saved before stays; just the unfinished draft is dropped.
    EXPECT_EQ(o->disiplinler.size(), 1u);
}

// 30 February is refused both in the dialogue, which keeps its question open, and 31 April in the
// one-sentence form, which has its own message. Nothing is stored in either case.
TEST(DisiplinDiyalog, GecersizTarihKaydetmez) {
    auto o = yeni_oturum();
    o->mesaj("disiplin cezası var");
    o->mesaj("6");
    const std::string c = o->mesaj("30.02.2026 5 gün");
    EXPECT_TRUE(icerir(c, "'30.02.2026' geçerli bir tarih değil.")) << c;
    EXPECT_TRUE(o->disiplinler.empty());
    EXPECT_EQ(o->bekleyen, "disiplin_tarih");
    EXPECT_EQ(o->komut_isle(komut_deger("disiplin_ekle", "31.04.2026")),
              "Tarihi GG.AA.YYYY biçiminde yazın (örn: 'disiplin ziyaretçi 10.01.2027').");
    EXPECT_TRUE(o->disiplinler.empty());
}

// Cancelling must drop the draft together with the pending question, since a leftover draft could
// mix into the next punishment.
TEST(DisiplinDiyalog, IptalTaslagiAtar) {
    auto o = yeni_oturum();
    o->mesaj("disiplin cezası var");
    o->mesaj("6");
    ASSERT_TRUE(o->disiplin_taslak);
    o->mesaj("iptal");
    EXPECT_FALSE(o->disiplin_taslak);
    EXPECT_FALSE(o->bekleyen);
    EXPECT_TRUE(o->disiplinler.empty());
}

TEST(DisiplinDiyalog, TekCumledeBilinmeyenKodSaklanmaz) {
    auto o = yeni_oturum();
    Komut k = komut_deger("disiplin_ekle", "10.01.2026");
    // Passes a code that text recognition did not produce, to show that the command checks it
    // against the list before storing.
    k.ekstra["kod"] = "yok_boyle";
    const std::string c = o->komut_isle(k);
    EXPECT_TRUE(icerir(c, "Disiplin cezası türü tanınmadı: 'yok_boyle'")) << c;
    EXPECT_TRUE(o->disiplinler.empty());
    // A field of the wrong type in the facts is ignored, not thrown.
    Komut s = komut("disiplin_sor");
    s.ekstra = Json::parse(R"({"kod_kesin":5,"bitis_mi":"x","sure":["a",1],"tarihler":[3]})");
    // With no usable fact left, the dialogue starts from its first question.
    EXPECT_TRUE(icerir(o->komut_isle(s), "Hangi disiplin cezası?"));
}

// Every punishment of both lists, typed by its own name, is recognised as its own code,
// and that code is found again in the list the dialogue uses.
TEST(DisiplinTablo, HerKodAdindanTaniniyor) {
    const Json& d = sohbet_kurallari()->disiplin;
    std::size_t sayi = 0;
    for (const char* liste : {"yetiskin", "cocuk"}) {
        for (const auto& g : d[liste]) {
            const std::string ad = g["ad"].get<std::string>(), kod = g["kod"].get<std::string>();
            const std::string mesaj = ad + " cezası aldı";
            // Recognition gets the normalised text and the original message, as both are
            // parameters of disiplin_cozumle.
            const Json r = disiplin_cozumle(normalize(mesaj), mesaj);
            // ASSERT stops here, because reading a missing key from the constant JSON value below
            // is not allowed.
            ASSERT_TRUE(r.contains("kod")) << liste << ": " << ad;
            EXPECT_EQ(r["kod"], kod) << liste << ": " << ad;
            EXPECT_NE(disiplin_girisi(d[liste], r["kod"].get<std::string>()), nullptr) << ad;
            ++sayi;
        }
    }
    // With empty lists the loops would check nothing and the test would still pass; the count
    // prevents that.
    EXPECT_GT(sayi, 10u);
}

// The second argument says whether the entry is for a child: false counts from the end of the
// punishment, true from the decision. A punishment with one fixed length is written as "2 ay"
// without a range, and one that lapses with the decision gets its own wording instead of a number
// of days.
TEST(DisiplinTablo, BilgiMetinleri) {
    const Json& k = sohbet_kurallari()->disiplin;
    EXPECT_EQ(_disiplin_bilgi(*disiplin_girisi(k["yetiskin"], "kinama"), false),
              "ceza süresiz · iyi hal: infaz bitişinden 15 gün sonra (5275 md. 39; kaldırma 48/4-a (15 gün))");
    EXPECT_TRUE(icerir(_disiplin_bilgi(*disiplin_girisi(k["yetiskin"], "hucre_ziyaretci_44_2"), false),
                       "ceza 2 ay · iyi hal: infaz bitişinden 6 ay sonra ("));
    EXPECT_TRUE(icerir(_disiplin_bilgi(*disiplin_girisi(k["cocuk"], "uyarma"), true),
                       "ceza süresiz · iyi hal: kararla birlikte kalkar ("));
    EXPECT_TRUE(icerir(_disiplin_bilgi(*disiplin_girisi(k["cocuk"], "onarma"), true), "iyi hal: karardan 7 gün sonra"));
}

}  // namespace
}  // namespace kovelti::test
