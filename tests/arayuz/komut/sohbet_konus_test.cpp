// `kovelti-sohbet konus` run as a program: a whole dialogue from standard input, plain
// and JSON replies, and its refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "ortak/json.hpp"
#include "ortak/metin.hpp"
#include "ortak/surec.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"

namespace kovelti {
namespace {
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// The messages go in through a file on standard input, as a script would pipe them.
SurecSonucu konus(const std::vector<std::string>& argumanlar, const std::string& mesajlar) {
    // k lives until the return expression has been evaluated, so the input file's folder outlasts
    // the child process.
    test::GeciciKlasor k;
    const fs::path girdi = k.yol() / "mesajlar.txt";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // shell opens the file.
    std::ofstream(girdi) << mesajlar;
    std::string komut = "'" + std::string(KOVELTI_IKILI_KLASOR) + "/kovelti-sohbet' konus";
    // Quoted so that the shell neither splits an argument at spaces nor expands it.
    for (const auto& a : argumanlar) komut += " '" + a + "'";
    // A shell is needed here because the "<" redirection is its work, not the program's.
    return surec_calistir("/bin/sh", {"-c", komut + " < '" + girdi.string() + "'"});
}

std::string veri(const std::string& ad) { return (fs::path(KOVELTI_TEST_VERI) / "denetim" / ad).string(); }

TEST(KoveltiSohbetKonus, BelgedenSonucaDuzMetin) {
    auto s = konus({"--belge", veri("uyumlu_tefrik.txt"), "--bugun", "2026-12-30"}, "1\n1\nkoşullu ne zaman\n");
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const auto cevaplar = bol(s.cikti, '\n');
    EXPECT_TRUE(baslar(s.cikti, "'uyumlu_tefrik.txt' eklendi ve okundu")) << s.cikti;
    // The first reply, then one per message, separated by a line of its own.
    EXPECT_EQ(std::count(cevaplar.begin(), cevaplar.end(), "───"), 3) << s.cikti;
    EXPECT_THAT(s.cikti, HasSubstr("❓ SİZDEN İSTENEN — GERİ SAYIM"));
    EXPECT_THAT(s.cikti, HasSubstr("Koşullu salıverme     : 07.06.2023"));
    // The separator in front and the newline behind tie this to a reply that begins with the date,
    // the answer to the last message; the padded line above comes from the result table.
    EXPECT_THAT(s.cikti, HasSubstr("───\nKoşullu salıverme: 07.06.2023\n"));
}

TEST(KoveltiSohbetKonus, JsonHerCevapBirSatir) {
    auto s = konus({"--belge", veri("dogum_yok.txt"), "--bugun", "2026-12-30", "--json"}, "31.02.2020\n12/3/1990\n");
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    // Trimmed first, so the final newline cannot add to the count of three replies.
    auto satirlar = bol(kirp(s.cikti), '\n');
    ASSERT_EQ(satirlar.size(), 3u) << s.cikti;
    // The opening reply asks for the birth date. 31.02.2020 does not exist, so the same question
    // stays pending; 12/3/1990 is accepted and the dialogue moves on to the method.
    const char* bekleyen[] = {"dogum", "dogum", "yontem"};
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        const Json j = json_coz(satirlar[i]);
        ASSERT_TRUE(j.is_object());
        // Compares the first three keys in order; keys after them would not fail the test.
        EXPECT_EQ(std::vector<std::string>({j.begin().key(), std::next(j.begin()).key(), std::next(j.begin(), 2).key()}),
                  (std::vector<std::string>{"cevap", "bekleyen", "panel"}));
        EXPECT_EQ(j["bekleyen"], bekleyen[i]) << i;
        EXPECT_TRUE(j["panel"].is_object());
    }
    // Index 0 is the opening reply, so index 1 answers the impossible date.
    EXPECT_EQ(json_coz(satirlar[1])["cevap"], "Tarihi GG.AA.YYYY biçiminde yazın (örn. 16.03.1989).");
}

TEST(KoveltiSohbetKonus, BelgesizKarsilamaVeYanlisSecenek) {
    auto s = konus({"--bugun", "2026-12-30"}, "selam\n");
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_TRUE(baslar(s.cikti, "Merhaba, ben Kovelti. İnfaz hesaplama ve müddetname denetim asistanınızım.\n"));
    EXPECT_THAT(s.cikti, HasSubstr("───\nMerhaba, ben Kovelti. Size nasıl yardımcı olabilirim?"));
    // The option takes YYYY-MM-DD. The dotted form, which the dialogue asks for in messages, is a
    // usage error here, even with empty input.
    auto y = konus({"--bugun", "30.12.2026"}, "");
    EXPECT_EQ(y.cikis_kodu, 2);
    EXPECT_THAT(y.hata, HasSubstr("Kullanım: kovelti-sohbet konus"));
}

}  // namespace
}  // namespace kovelti

namespace kovelti {
namespace {

// Row corrections and an escape report typed as a dialogue.
TEST(KoveltiSohbetKonus, DuzeltmeDiyalogu) {
    const std::string belge = (fs::path(KOVELTI_TEST_VERI) / "denetim" / "uyumlu_oran_grubu.txt").string();
    // Four messages: the flag on row 3 is set, then cleared again; row 5 is refused because the
    // document has four rows; the last one records that there was no escape.
    auto s = konus({"--belge", belge, "--bugun", "2026-12-30"},
                   "3. ilam mükerrir\n3. ilam mükerrir değil\n5. ilam oran 2/3\nfirar yok\n");
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_THAT(s.cikti, HasSubstr("───\n3. satır düzeltildi (mukerrir → 1).\n\nKontroller:\n"));
    EXPECT_THAT(s.cikti, HasSubstr("  ! 3. satır (TCK 106/1): kullanıcı düzeltti: mukerrir = 1\n"));
    EXPECT_THAT(s.cikti, HasSubstr("───\n3. satır düzeltildi (mukerrir → 0).\n\nKontroller:\n"));
    EXPECT_THAT(s.cikti, HasSubstr("───\nSatır numarası 1 ile 4 arasında olmalı.\n"));
    EXPECT_THAT(s.cikti, HasSubstr("───\nKaydedildi: firar yok.\n\nAÇIK KURUMA AYRILMA — "));
}

}  // namespace
}  // namespace kovelti
