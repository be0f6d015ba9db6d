// `kovelti-hesap` with a life sentence: the result carries the life fields,
// the open-institution checklist and the special-execution, high-security and
// finality assessments.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "ortak/dosya.hpp"
#include "ortak/json.hpp"

namespace kovelti {
namespace {

// Writes a request with one life sentence and one ten-year sentence to a temporary file, runs
// kovelti-hesap on it through the shell and checks the parsed result.
TEST(KoveltiHesapEk, MuebbetVeDegerlendirmeler) {
    // The process id keeps test processes running side by side from sharing the file.
    const auto yol = std::filesystem::temp_directory_path() / ("kovelti_hesap_ek_" + std::to_string(::getpid()) + ".json");
    // The raw string stops inside the open kural_dosyasi value; the lines below add the path, the
    // closing quote and the brace.
    std::string girdi(R"({"hukumlu": {"dogum_tarihi": "1980-01-01", "baslangic": "2024-01-01"},
        "dosyalar": [{"madde": "81", "suc_tarihi": "2023-05-01", "muebbet": "muebbet"},
                     {"madde": "157", "suc_tarihi": "2023-05-01", "yil": 10}],
        "kural_dosyasi": ")");
    girdi += KOVELTI_TEST_VERI;
    girdi += "/hesap2/kurallar_ek.json\"}";
    dosya_yaz(yol, girdi);
    std::string komut("'");
    komut += KOVELTI_IKILI_KLASOR;
    komut += "/kovelti-hesap' '" + yol.string() + "'";
    FILE* p = popen(komut.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string metin;
    char tampon[4096];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) metin.append(tampon, n);
    // The output has been read to its end before pclose, so the child cannot stall on a full pipe.
    const int durum = pclose(p);
    // Removed before the first check on the result, since a failing ASSERT leaves the test at
    // once.
    std::filesystem::remove(yol);
    ASSERT_TRUE(WIFEXITED(durum));
    ASSERT_EQ(WEXITSTATUS(durum), 0) << metin;
    const Json j = json_coz(metin);
    // 8760 + 1825 = 10585 KS days; full term capped at 45 years (16425 days).
    EXPECT_EQ(j["ks_gun"], 10585);
    // 16425 days are 45 × 365 without leap days. The twelve leap days from 2024 to 2068 therefore
    // pull the end back from 2069-01-01 to 2068-12-20.
    EXPECT_EQ(j["hakederek"], "2068-12-20");
    EXPECT_EQ(j["dosyalar"][0]["muebbet_yil"], "24/1");
    EXPECT_TRUE(j["acik_kontrol"].is_array() && !j["acik_kontrol"].empty());
    EXPECT_EQ(j["ozel_infaz"]["belge"], "Müddetnamede özel infaz usulü uygulandığına dair kayıt YOK (infaz türü 107/108/106).");
    EXPECT_EQ(j["yuksek_guvenlik"]["sureli"]["gerekli_gun"], 1217);   // 3650 / 3 rounded up
    EXPECT_TRUE(j["yuksek_guvenlik"]["baslangic_varsayildi"].get<bool>());
    // The list has as many slots as the request has dosyalar, and a slot may be null.
    ASSERT_EQ(j["kesinlesme"].size(), 2u);
    EXPECT_TRUE(j["kesinlesme"][0].is_null());
}

}  // namespace
}  // namespace kovelti
