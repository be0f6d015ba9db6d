/*
 * Pins the fixed texts of a chat session: the greeting, the small talk, the help and the short
 * answers of the message path. Each test builds its own session with yeni_oturum, in some cases
 * loads a document through belge_ekle, and then either hands a ready command to komut_isle or
 * typed text to mesaj. The first route leaves out recognition of the words; the second includes
 * it. Replies are compared as text, while bekleyen, zorla and the loaded document in bs show
 * whether the session state moved.
 */
#include <gtest/gtest.h>

#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/metin.hpp"
#include "sohbet_test_yardim.hpp"

namespace kovelti {
namespace {

using namespace test;

// Gives the date that lies gun days after the last update of the rule file, so the age limit is
// tested relative to the file and the test survives a new rule date. It dereferences an optional,
// so the caller must first check that the date is there.
Tarih guncellemeden_sonra(int gun) {
    return gun_ekle(*sohbet_kurallari()->son_guncelleme, gun);
}

std::vector<std::string> satirlar(const std::string& s) { return bol(s, '\n'); }

TEST(Karsilama, BesSatirVeKuralDosyasininYasi) {
    // Must stay ahead of the first guncellemeden_sonra call, which dereferences this same date.
    ASSERT_TRUE(sohbet_kurallari()->son_guncelleme);
    const std::string tarih = tr(sohbet_kurallari()->son_guncelleme);
    // At 90 days the file still counts as fresh and line four is the plain note; the second half
    // of the test uses 91 days, the first age that brings the warning.
    const auto taze = satirlar(yeni_oturum(guncellemeden_sonra(90))->karsilama());
    // An ASSERT, because the checks below index up to element 4 and would read past the end of a
    // shorter list.
    ASSERT_EQ(taze.size(), 5u);
    EXPECT_EQ(taze[0], "Merhaba, ben Kovelti. İnfaz hesaplama ve müddetname denetim asistanınızım.");
    EXPECT_EQ(taze[1], "Kural sürümü " + sohbet_kurallari()->surum + " — Kurallı mod (yapay zekâ modeli kapalı)");
    EXPECT_EQ(taze[2], "Mevzuat kütüphanesi boş (mevzuat/ klasörüne PDF koyun)");
    EXPECT_EQ(taze[3], "Kural dosyası son güncelleme: " + tarih +
                           " — bu tarihten sonraki mevzuat değişikliklerini içermez.");
    EXPECT_EQ(taze[4], "Müddetname ekleyin (Ekle butonu veya dosya yolu) ya da bana bir soru sorun. 'yardım' yazarak "
                       "örnekleri görebilirsiniz.");
    // One day older than the limit: the caution, with its age, from the clock seam.
    const auto eski = satirlar(yeni_oturum(guncellemeden_sonra(91))->karsilama());
    ASSERT_EQ(eski.size(), 5u);
    EXPECT_EQ(eski[3], "⚠ Kural dosyası " + tarih +
                           " tarihinden beri güncellenmedi (91 gün). Bu tarihten sonra infaz mevzuatında değişiklik "
                           "olduysa hesaplara yansımamıştır; Resmî Gazete'yi kontrol edip kural dosyasını güncelleyin.");
}

struct SelamSatiri {
    // Becomes the test name through the lambda of the instantiation, so it must be unique in the
    // table and hold only ASCII letters, digits and underscores.
    const char* ad;
    // An empty optional is a case of its own: the command then carries no value, and the row
    // degersiz_selam_sayilir expects the same reply as for "selam".
    std::optional<std::string> deger;
    // When true, a document is loaded before the command. The "hal" reply then names that file,
    // while the "tesekkur" reply stays free of it.
    bool belgeli;
    std::string beklenen;
};

// Rows print as their names in test output.
void PrintTo(const SelamSatiri& d, std::ostream* os) { *os << d.ad; }

class Selam : public ::testing::TestWithParam<SelamSatiri> {};

TEST_P(Selam, Cevap) {
    const auto& s = GetParam();
    auto o = yeni_oturum();
    if (s.belgeli) {
        // Stops the row if loading fails; otherwise a wrong reply to "hal" would hide the real
        // cause.
        ASSERT_TRUE(icerir(o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt")), "eklendi"));
    }
    Komut k = komut("selam");
    k.deger = s.deger;
    EXPECT_EQ(o->komut_isle(k), s.beklenen);
}

// The last row covers the fallback: a value that matches no known kind, here "baska", still gets a
// greeting, but the short one without the offer of help.
INSTANTIATE_TEST_SUITE_P(
    Tablo, Selam,
    ::testing::Values(
        SelamSatiri{"selam_belgesiz", "selam", false,
                    "Merhaba, ben Kovelti. Size nasıl yardımcı olabilirim? Bir müddetname eklerseniz hemen inceleyeyim."},
        SelamSatiri{"degersiz_selam_sayilir", std::nullopt, false,
                    "Merhaba, ben Kovelti. Size nasıl yardımcı olabilirim? Bir müddetname eklerseniz hemen inceleyeyim."},
        SelamSatiri{"hal_belgeli", "hal", true,
                    "Teşekkür ederim, iyiyim ve çalışmaya hazırım. Siz nasılsınız? Şu an 'uyumlu_tefrik.txt' "
                    "müddetnamesi üzerinde çalışıyoruz."},
        SelamSatiri{"gorev", "gorev", false, std::string(TANITIM) + "\n\nNe yapabildiğimi görmek için 'yardım' yazın."},
        SelamSatiri{"tesekkur", "tesekkur", true, "Rica ederim, ne demek. Başka bir sorunuz olursa buradayım."},
        SelamSatiri{"veda", "veda", false, "Kolay gelsin, iyi çalışmalar. Tekrar görüşmek üzere."},
        SelamSatiri{"bilinmeyen", "baska", false, "Merhaba, ben Kovelti."}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(Yardim, BolumlerVeOrnekler) {
    auto o = yeni_oturum();
    const std::string y = o->komut_isle(komut("yardim"));
    ASSERT_TRUE(baslar(y, "Yapabileceklerim:\n"));
    ASSERT_TRUE(biter(y, "\n"));
    // The bullet prefix is part of the search, so a section name that merely occurs inside an
    // example does not count.
    for (const char* bolum : {"Müddetname eklemek:", "Belgeyle konuşmak:", "Tarih sormak:", "Gerekçe:", "Düzeltmek:",
                              "Yöntem:", "Geri sayım:", "Disiplin:", "Özel durum:", "Kurul / özel infaz:", "Mevzuat:",
                              "İşaretler:", "Diğer:"})
        EXPECT_TRUE(icerir(y, std::string("\n  • ") + bolum)) << bolum;
    for (const char* ornek : {"\"mahsup doğru mu?\"", "\"koşullu?\"", "\"nasıl hesapladın?\"", "\"üçünü karşılaştır\"",
                              "\"disiplin ziyaretçi 10.01.2027\"", "\"geçici 10 nedir\"", "\"çıkış\""})
        EXPECT_TRUE(icerir(y, ornek)) << ornek;
    // The examples stand in one column, after the longest label ("Kurul / özel infaz:").
    for (const auto& s : bol(y, '\n')) {
        // Lines holding "örn:" carry their examples inline, so the column rule does not apply to
        // them.
        if (s.empty() || s == "Yapabileceklerim:" || icerir(s, "örn:")) continue;
        if (baslar(s, "  • ")) {
            // The search starts at byte 4, inside the three-byte bullet. That is harmless, since
            // an ASCII quote never occurs within a multi-byte UTF-8 character.
            const std::size_t ilk = s.find_first_of("\"'", 4);
            ASSERT_NE(ilk, std::string::npos) << s;
            // Counts characters, not bytes. The longest label has 19 characters; with four for the
            // bullet prefix and one space after it, the example starts at column 24. The same text
            // takes 27 bytes because of "•" and "ö", so a byte offset would fail here.
            EXPECT_EQ(karakter_say(s.substr(0, ilk)), 24u) << s;
        } else {
            // A continuation line has only spaces before its example, so here the byte offset
            // equals the column.
            EXPECT_EQ(s.find_first_not_of(' '), 24u) << s;
        }
    }
}

TEST(MesajYolu, KisaCevaplarVeHatalar) {
    auto o = yeni_oturum();
    EXPECT_EQ(o->komut_isle(komut("cikis")), "GÜLE GÜLE");
    EXPECT_EQ(o->komut_isle(komut("boyle_bir_komut_yok")), "Bunu anlayamadım. 'yardım' yazarak örnekleri görebilirsiniz.");
    EXPECT_EQ(o->komut_isle(komut("anlasilmadi")),
              "Bunu anlayamadım. (Serbest cümleleri anlamak için yapay zekâ modeli gerekir.) 'yardım' yazarak örnekleri "
              "görebilirsiniz.");
    // Blank input gives an empty reply, not the "could not understand" sentence.
    EXPECT_EQ(o->mesaj("   \t "), "");
}

// A message that is only white space, or "iptal" with nothing pending, changes nothing.
TEST(MesajYolu, IptalYalnizBekleyenSoruyuKapatir) {
    auto o = yeni_oturum();
    ASSERT_TRUE(icerir(o->belge_ekle(denetim_belgesi("dogum_yok.txt")), "Belgede doğum tarihi okunamadı."));
    ASSERT_EQ(o->bekleyen, "dogum");
    // Typed with a capital and an exclamation mark, so the cancel word must be matched regardless
    // of case and punctuation.
    const std::string c = o->mesaj("Vazgeç!");
    EXPECT_TRUE(baslar(c, "Tamam, vazgeçildi.\n\n")) << c;
    // The next step asks the same question again: the state did not change.
    EXPECT_TRUE(icerir(c, "Belgede doğum tarihi okunamadı.")) << c;
    EXPECT_EQ(o->bekleyen, "dogum");
}

TEST(MesajYolu, DevamZorlaHesaplar) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    // Checked before the message as well, so the test proves that "DEVAM!!" sets the flag and not
    // the loading of the document.
    EXPECT_FALSE(o->zorla);
    EXPECT_TRUE(icerir(o->mesaj("DEVAM!!"), "HESAPLAMA YÖNTEMİ"));
    EXPECT_TRUE(o->zorla);
}

// Commands whose work is not built yet answer with one sentence and change nothing.
TEST(MesajYolu, SonrakiIslerinKomutlariDurustCevapVerir) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    // Copied by value before the loop; a reference would follow the session and the comparison
    // below could not fail.
    const auto bekleyen = o->bekleyen;
    const struct {
        const char* niyet;
        // Inside this test the array hides the line-splitting function of the same name.
        std::string_view cevap;
    } satirlar[] = {
        {"mevzuat_metin", SONRA_MEVZUAT}, {"kanun_bilgi", SONRA_MEVZUAT},  {"belge_sor", SONRA_BELGE},
        {"geri_bildirim_liste", SONRA_GERI_BILDIRIM}, {"sanal_yukle", SONRA_SANAL},
    };
    for (const auto& s : satirlar) {
        EXPECT_EQ(o->komut_isle(komut(s.niyet)), s.cevap) << s.niyet;
        EXPECT_EQ(o->bekleyen, bekleyen) << s.niyet;
    }
    // A correction of a field no row has says so and changes nothing.
    EXPECT_EQ(o->komut_isle(duzeltme(1, "renk", "mavi")),
              "Neyin düzeltileceğini anlayamadım. 'yardım' yazarak örnekleri görebilirsiniz.");
    // The rejected correction must leave no mark on the first entry of the document either.
    EXPECT_TRUE(o->bs->md.dosyalar[0].supheler.empty());
}

}  // namespace
}  // namespace kovelti
