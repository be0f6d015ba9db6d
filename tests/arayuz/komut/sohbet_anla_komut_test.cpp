// `kovelti-sohbet anla` run as a program: one line of JSON with the command's
// eleven fields in order, the document and pending-question options, usage errors.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ortak/json.hpp"
#include "ortak/surec.hpp"

namespace kovelti {
namespace {

// Runs the built kovelti-sohbet program as a child process and checks its exit code, standard
// output and error text. anla_json puts the subcommand in front of a test's arguments, calls
// sohbet, expects exit code 0 and a single newline, and parses that line. The wrong-usage test
// calls sohbet directly, because it expects exit code 2.
SurecSonucu sohbet(const std::vector<std::string>& argumanlar) {
    std::string program(KOVELTI_IKILI_KLASOR);
    program += "/kovelti-sohbet";
    return surec_calistir(program, argumanlar);
}

Json anla_json(const std::vector<std::string>& argumanlar) {
    std::vector<std::string> a{"anla"};
    a.insert(a.end(), argumanlar.begin(), argumanlar.end());
    const auto s = sohbet(a);
    // EXPECT, since ASSERT needs a function that returns void; after a mismatch the parse below
    // still runs.
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_EQ(std::count(s.cikti.begin(), s.cikti.end(), '\n'), 1) << s.cikti;
    return json_coz(s.cikti);
}

TEST(KoveltiSohbetAnla, OnBirAlanSiraylaYoklarNull) {
    const Json k = anla_json({"3. ilamın suç tarihi 25/06/2023"});
    std::vector<std::string> anahtarlar;
    // Collects the keys in iteration order, so a moved field fails the comparison just as a
    // missing or extra one does.
    for (auto it = k.begin(); it != k.end(); ++it) anahtarlar.push_back(it.key());
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"niyet", "alan", "yontem", "geri_sayim", "dosya_yolu", "satir",
                                                    "duzeltme_alani", "deger", "kaynak", "ham", "ekstra"}));
    EXPECT_EQ(k["niyet"], "duzelt");
    EXPECT_EQ(k["satir"], 3);
    EXPECT_EQ(k["duzeltme_alani"], "suc_tarihi");
    EXPECT_EQ(k["deger"], "25/06/2023");
    EXPECT_TRUE(k["alan"].is_null());
    EXPECT_TRUE(k["ekstra"].is_object());
}

TEST(KoveltiSohbetAnla, BekleyenVeBelgeSecenekleri) {
    EXPECT_EQ(anla_json({"--bekleyen", "onay", "evet"})["niyet"], "onay");
    EXPECT_EQ(anla_json({"--bekleyen", "yontem", "2"})["niyet"], "yontem_sec");
    // Half the stems of a catalogue example: only with a document loaded.
    EXPECT_EQ(anla_json({"--belge", "taramada", "çıkmayan", "bir", "şey", "oldu", "mu", "söyle"})["kaynak"], "katalog");
    EXPECT_EQ(anla_json({"taramada çıkmayan bir şey oldu mu söyle"})["niyet"], "anlasilmadi");
    // After a bare "--" the option name counts as message text and comes back in "ham".
    EXPECT_EQ(anla_json({"--", "--belge"})["ham"], "--belge");
}

TEST(KoveltiSohbetAnla, HataliKullanim) {
    EXPECT_EQ(sohbet({}).cikis_kodu, 2);
    EXPECT_EQ(sohbet({"anla"}).cikis_kodu, 2);
    EXPECT_EQ(sohbet({"anla", "--bilinmeyen", "x"}).cikis_kodu, 2);
    // The option stands last, without its value.
    const auto s = sohbet({"anla", "--bekleyen"});
    EXPECT_EQ(s.cikis_kodu, 2);
    EXPECT_NE(s.hata.find("Kullanım: kovelti-sohbet anla"), std::string::npos);
}

}  // namespace
}  // namespace kovelti
