// `kovelti-belge denetle` run as a program: findings and every method's dates
// of a müddetname (text and PDF), JSON form, several files, refusals and exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "application/belge/belge_isle.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"
#include "ortak/surec.hpp"
#include "ortak_test_yardim/belge_uretici.hpp"

namespace kovelti {
namespace {
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// Runs the denetle command of kovelti-belge in a child process on the files of the denetim test
// folder and checks the text output, the JSON output and the exit code. The expected dates come
// from samples whose arithmetic can be followed by hand. One file gives a JSON object and several
// give an array in argument order, where each entry holds findings, a refusal or a read error. The
// exit code is 2 for wrong usage or when some document could not be checked, and 0 once all were
// checked, even if differences were found.
SurecSonucu belge(const std::vector<std::string>& argumanlar) {
    return surec_calistir(std::string(KOVELTI_IKILI_KLASOR) + "/kovelti-belge", argumanlar);
}

// Only builds the path and does not test it, so it also serves for a file that is meant to be
// missing.
std::string veri(const std::string& ad) { return (fs::path(KOVELTI_TEST_VERI) / "denetim" / ad).string(); }

// uyumlu_tefrik: two 1-year rows (KS 1/2), entry 10.10.2022, credit 124 days:
// tefrik 182 + 182 → 07.06.2023, the other methods 365 → 08.06.2023; full term
// 730 − 124 → 07.06.2024 (artık yıl: 731 calendar days → 08.06.2024).
TEST(KoveltiBelgeDenetle, MetinCiktisi) {
    auto s = belge({"denetle", veri("uyumlu_tefrik.txt")});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_THAT(s.cikti, HasSubstr("=== uyumlu_tefrik.txt ===\n"));
    EXPECT_THAT(s.cikti, HasSubstr("  ✓ Belge okundu (metin dosyasından): 2 ilam satırı, 2 mahsup satırı\n"));
    EXPECT_THAT(s.cikti, HasSubstr("  ✓ Koşullu salıverme belgeyle aynı: 07.06.2023"));
    EXPECT_THAT(s.cikti, HasSubstr("  ✓ Hakederek tarihi belgeyle aynı: 07.06.2024"));
    EXPECT_THAT(s.cikti, HasSubstr("\n        Yöntem: "));   // the reasons continue indented
    EXPECT_THAT(s.cikti, HasSubstr("Belgenin yöntemi: Tefrik"));
    EXPECT_THAT(s.cikti, HasSubstr(": KS 07.06.2023 | 07.06.2023; DS "));
    // Only the left date changes with the method; the right one stays at 07.06.2023, the date the
    // document itself carries.
    EXPECT_THAT(s.cikti, HasSubstr(": KS 08.06.2023 | 07.06.2023; DS "));
    EXPECT_THAT(s.cikti, HasSubstr("; hakederek 08.06.2024 | 07.06.2024\n"));
    EXPECT_THAT(s.cikti, HasSubstr("Lehe yöntem: Tefrik"));
}

TEST(KoveltiBelgeDenetle, JsonVePdf) {
    test::GeciciKlasor k;
    std::vector<std::string> satirlar;
    for (auto& s : bol(dosya_oku(veri("uyumlu_tefrik.txt")), '\n'))
        if (!kirp(s).empty()) satirlar.push_back(s);
    // The PDF carries the same lines as the text sample, so the results must match those of the
    // text test above.
    test::metin_pdf_yaz(k / "muddetname.pdf", {satirlar});

    auto s = belge({"denetle", (k / "muddetname.pdf").string(), "--json"});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const Json j = json_coz(s.cikti);
    ASSERT_TRUE(j.is_object()) << s.cikti;
    EXPECT_EQ(j["dosya"], "muddetname.pdf");
    EXPECT_EQ(j["muddetname"]["giris_tarihi"], "2022-10-10");
    EXPECT_EQ(j["muddetname"]["dosyalar"].size(), 2u);
    EXPECT_EQ(j["belge_yontemi"], "tefrik");
    EXPECT_EQ(j["lehe"], "tefrik");
    EXPECT_EQ(j["hesap"]["tefrik"]["kosullu_salivere"], "2023-06-07");
    EXPECT_EQ(j["hesap"]["tefrik"]["hakederek"], "2024-06-07");
    // Each year is halved separately: 365 / 2 rounds down to 182, and two rows give 364. Halving
    // the 730 days together gives 365, which is why the toplam date below falls one day later.
    EXPECT_EQ(j["hesap"]["tefrik"]["ks_gun"], 364);
    EXPECT_EQ(j["hesap"]["tefrik"]["toplam_ceza_gun"], 730);
    EXPECT_EQ(j["hesap"]["toplam"]["kosullu_salivere"], "2023-06-08");
    // Counting real calendar days takes in 29 February 2024, so the term is 731 days and ends one
    // day later than under tefrik.
    EXPECT_EQ(j["hesap"]["artik_yil"]["hakederek"], "2024-06-08");
    EXPECT_EQ(j["hesap"].size(), 4u);
    bool ks_tamam = false;
    for (const auto& b : j["bulgular"]) {
        ASSERT_TRUE(b.contains("seviye") && b.contains("mesaj"));
        // rfind with position 0 is a prefix test; the message may go on after the date.
        if (b["mesaj"].get<std::string>().rfind("Koşullu salıverme belgeyle aynı: 07.06.2023", 0) == 0)
            ks_tamam = b["seviye"] == "tamam";
    }
    EXPECT_TRUE(ks_tamam) << s.cikti;
}

TEST(KoveltiBelgeDenetle, BirdenCokDosyaVeCikisKodu) {
    const std::string yok = veri("olmayan_dosya.pdf");
    auto s = belge({"denetle", veri("ks_yanlis.txt"), veri("mevzuat.txt"), yok, "--json"});
    // The second file is not a müddetname and the third does not exist, so the code is 2, yet the
    // output still covers all three.
    EXPECT_EQ(s.cikis_kodu, 2);
    const Json j = json_coz(s.cikti);
    ASSERT_TRUE(j.is_array()) << s.cikti;
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0]["dosya"], "ks_yanlis.txt");
    bool fark = false;
    // The finding may stand anywhere in the list, so the loop looks for one with both the right
    // level and the right beginning.
    for (const auto& b : j[0]["bulgular"])
        fark = fark || (b["seviye"] == "fark" &&
                        b["mesaj"].get<std::string>().rfind("Koşullu salıverme: müddetname 17.06.2023, robot (tefrik) "
                                                            "07.06.2023",
                                                            0) == 0);
    EXPECT_TRUE(fark) << j[0].dump(2);
    // The key is there with a null value, meaning that no method could be matched to the document.
    EXPECT_EQ(j[0]["belge_yontemi"], nullptr);
    EXPECT_EQ(j[1]["muddetname_degil"], RET_MEVZUAT);
    // A refused document has its reason in place of findings, not an empty list of them.
    EXPECT_FALSE(j[1].contains("bulgular"));
    EXPECT_THAT(j[2]["okunamadi"].get<std::string>(), HasSubstr("Dosya bulunamadı"));

    auto m = belge({"denetle", veri("mevzuat.txt"), veri("uyumlu_toplam.txt")});
    // One refused document is enough for 2, and the next one is still checked and printed.
    EXPECT_EQ(m.cikis_kodu, 2);
    EXPECT_THAT(m.cikti, HasSubstr("=== mevzuat.txt ===\nMüddetname değil: " + std::string(RET_MEVZUAT) + "\n"));
    EXPECT_THAT(m.cikti, HasSubstr("=== uyumlu_toplam.txt ===\n"));
    EXPECT_THAT(m.cikti, HasSubstr("Belgenin yöntemi: Toplam"));

    // Every document checked, whatever was found: 0.
    auto iki = belge({"denetle", veri("ks_yanlis.txt"), veri("dogum_yok.txt")});
    EXPECT_EQ(iki.cikis_kodu, 0) << iki.hata;
    // A missing birth date stops the calculation but is itself a finding, so this document counts
    // as checked.
    EXPECT_THAT(iki.cikti, HasSubstr("  ✗ Hesap yapılamıyor: Doğum tarihi okunamadı; çocuk/yetişkin oranı için GEREKLİ.\n"));
    EXPECT_THAT(iki.cikti, HasSubstr("Belgenin yöntemi: belirlenemedi"));
}

TEST(KoveltiBelgeDenetle, HataliKullanim) {
    EXPECT_EQ(belge({"denetle"}).cikis_kodu, 2);
    auto s = belge({"denetle", veri("uyumlu_tefrik.txt"), "--bilinmeyen"});
    EXPECT_EQ(s.cikis_kodu, 2);
    EXPECT_THAT(s.hata, HasSubstr("Kullanım: kovelti-belge denetle"));
    // The bad option is noticed before any document is handled, although a valid file stands in
    // front of it.
    EXPECT_THAT(s.cikti, Not(HasSubstr("===")));
}

}  // namespace
}  // namespace kovelti
