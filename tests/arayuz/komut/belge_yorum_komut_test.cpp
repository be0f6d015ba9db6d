// `kovelti-belge yorum` run as a program: the first comment, the ilam table and
// the credit text; the JSON form with the row keys; refusals and exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "ortak/json.hpp"
#include "ortak/surec.hpp"

namespace kovelti {
namespace {
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Starts the built kovelti-belge binary with the given arguments and returns its exit code, output
// and error text. The tests pass fixture documents from the denetim folder and match the text form
// by fragments, while the JSON form is parsed and checked field by field.
SurecSonucu belge(const std::vector<std::string>& argumanlar) {
    std::string program(KOVELTI_IKILI_KLASOR);
    program += "/kovelti-belge";
    return surec_calistir(program, argumanlar);
}

std::string veri(const std::string& ad) { return (fs::path(KOVELTI_TEST_VERI) / "denetim" / ad).string(); }

TEST(KoveltiBelgeYorum, YorumTabloVeMahsup) {
    auto s = belge({"yorum", veri("mukerrir_oran.txt")});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_THAT(s.cikti, HasSubstr("'mukerrir_oran.txt' eklendi ve okundu (metin olarak).\n"));
    EXPECT_THAT(s.cikti, HasSubstr("Mükerrirlik belgedeki orandan okundu (2/3 = 1. kez, 3/4 = 2. kez): 1. ilam 1. kez."));
    // The method preview runs on the corrected input: tefrik with the recidivism is favoured.
    EXPECT_THAT(s.cikti, HasSubstr("Hükümlü lehine olan yöntem: 'Tefrik (her dosya ayrı, küsurat aşağı)' (KS 07.08.2023)."));
    EXPECT_THAT(s.cikti, HasSubstr("\nNo  Suç tarihi  Suç tarihinde"));
    EXPECT_THAT(s.cikti, HasSubstr("2/3 / 2/3 ✓"));
    // The same total of 124 days is expected as mahsup.satir_toplam in the JSON form of another
    // document below.
    EXPECT_THAT(s.cikti, HasSubstr("Müddetnamede 2 mahsup satırı var, toplam 124 gün."));
}

TEST(KoveltiBelgeYorum, Json) {
    auto s = belge({"yorum", veri("uyumlu_tefrik.txt"), "--json"});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const Json j = json_coz(s.cikti);
    ASSERT_TRUE(j["yorum"].is_string());
    ASSERT_EQ(j["ilamlar"].size(), 2u);
    // nlohmann's default object sorts its keys, which would put madde before no. Finding no first
    // shows that the rows keep the order in which their keys were inserted.
    EXPECT_EQ(j["ilamlar"][0].begin().key(), "no");
    EXPECT_EQ(j["ilamlar"][1]["madde"], "TCK 86/1");
    EXPECT_EQ(j["ilamlar"][1]["oran_durum"], "aynı");
    EXPECT_EQ(j["mahsup"]["satir_toplam"], 124);
    // This kind's 122 days differ from the row total of 124, so mixing up the two figures would be
    // noticed.
    EXPECT_EQ(j["mahsup"]["turler"]["tutukluluk"], 122);
}

TEST(KoveltiBelgeYorum, RetVeKullanim) {
    auto m = belge({"yorum", veri("mevzuat.txt")});
    EXPECT_EQ(m.cikis_kodu, 2);
    EXPECT_THAT(m.hata, HasSubstr("Müddetname değil: "));
    EXPECT_EQ(belge({"yorum"}).cikis_kodu, 2);
    // yorum takes exactly one document: two are refused with 2 just as none is.
    EXPECT_EQ(belge({"yorum", veri("uyumlu_tefrik.txt"), veri("ks_yanlis.txt")}).cikis_kodu, 2);
    auto yok = belge({"yorum", veri("yok.txt")});
    EXPECT_EQ(yok.cikis_kodu, 2);
    EXPECT_THAT(yok.hata, HasSubstr("Belge okunamadı: "));
}

}  // namespace
}  // namespace kovelti
