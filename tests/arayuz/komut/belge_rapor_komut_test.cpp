// `kovelti-belge rapor` and `kovelti-belge karsilastir` run as programs on test
// documents: the files they write, what they print, and their refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "ortak/surec.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"
#include "ortak_test_yardim/pdf_okuma.hpp"

namespace kovelti {
namespace {
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Starts the built kovelti-belge binary as a child process and hands back its exit code, output
// and error text, which the tests read as cikis_kodu, cikti and hata. Inputs are fixture documents
// located by veri; reports and records go to a GeciciKlasor and are read back with pdf_oku and
// json_coz. Refusals are judged by exit code 2, in several cases together with a piece of the
// error text.
SurecSonucu belge(const std::vector<std::string>& argumanlar) {
    return surec_calistir(std::string(KOVELTI_IKILI_KLASOR) + "/kovelti-belge", argumanlar);
}

// The folder is a parameter because the cases draw on three fixture folders: denetim, rapor and
// karsilastirma.
std::string veri(const std::string& klasor, const std::string& ad) {
    return (fs::path(KOVELTI_TEST_VERI) / klasor / ad).string();
}

TEST(KoveltiBelgeRapor, RaporVeKayitYazar) {
    test::GeciciKlasor k;
    // Works on a copy because no --cikti is given: the report then lands beside its input, with
    // uyumlu.txt giving uyumlu.rapor.pdf. Run on the fixture itself, it would write into the test
    // data folder.
    fs::copy_file(veri("denetim", "uyumlu_tefrik.txt"), k / "uyumlu.txt");
    auto s = belge({"rapor", (k / "uyumlu.txt").string(), "--bugun", "2026-12-30", "--kayit", (k / "k.json").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_THAT(s.cikti, HasSubstr("Rapor yazıldı: "));
    ASSERT_TRUE(fs::exists(k / "uyumlu.rapor.pdf"));
    const auto p = test::pdf_oku(dosya_oku(k / "uyumlu.rapor.pdf"));
    ASSERT_TRUE(p.acildi);
    const std::string m = p.sade();
    // Sheet and record both name the input by its bare file name; a temporary path in either place
    // would fail this check or the exact comparison of j["dosya"] below.
    EXPECT_THAT(m, HasSubstr("Kaynak belge: uyumlu.txt"));
    EXPECT_THAT(m, HasSubstr("ALİ DEMİR"));
    // The row repeats one date and closes with the match mark. The same date is expected as
    // sonuc.ks in the record, which ties the PDF and the JSON to one result.
    EXPECT_THAT(m, HasSubstr("Koşullu salıverme 07.06.2023 07.06.2023 ✓ aynı"));
    const Json j = json_coz(dosya_oku(k / "k.json"));
    EXPECT_EQ(j["dosya"], "uyumlu.txt");
    EXPECT_EQ(j["sonuc"]["ks"], "07.06.2023");
}

TEST(KoveltiBelgeRapor, CiktiAdiVeRetler) {
    test::GeciciKlasor k;
    // Naming the output with --cikti lets the fixture be read in place. --bugun is left out here,
    // so it has to be optional.
    auto s = belge({"rapor", veri("denetim", "mukerrir_oran.txt"), "--cikti", (k / "r.pdf").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_TRUE(test::pdf_oku(dosya_oku(k / "r.pdf")).acildi);

    auto kullanim = belge({"rapor"});
    EXPECT_EQ(kullanim.cikis_kodu, 2);
    EXPECT_THAT(kullanim.hata, HasSubstr("Kullanım: kovelti-belge rapor DOSYA"));
    // --bugun takes the year-first form used elsewhere (2026-12-30); the same day written day
    // first is refused with 2.
    EXPECT_EQ(belge({"rapor", veri("denetim", "uyumlu_tefrik.txt"), "--bugun", "30.12.2026"}).cikis_kodu, 2);
    auto mevzuat = belge({"rapor", veri("denetim", "mevzuat.txt"), "--cikti", (k / "m.pdf").string()});
    EXPECT_EQ(mevzuat.cikis_kodu, 2);
    EXPECT_THAT(mevzuat.hata, HasSubstr("Müddetname değil: "));
    // A refused document must leave no output behind, even though --cikti named a place for it.
    EXPECT_FALSE(fs::exists(k / "m.pdf"));
}

// Runs a report and returns its parsed record, held in memory because the folder k ends with this
// call. It checks with EXPECT, since gtest's ASSERT macros return void and do not compile in a
// function that returns a value; after a failed run it therefore still goes on to read the files.
Json rapor_kaydi(const std::string& klasor, const std::string& ad) {
    test::GeciciKlasor k;
    auto s = belge({"rapor", veri(klasor, ad), "--bugun", "2026-12-30", "--cikti", (k / "r.pdf").string(), "--kayit",
                    (k / "k.json").string()});
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_TRUE(test::pdf_oku(dosya_oku(k / "r.pdf")).acildi);
    return json_coz(dosya_oku(k / "k.json"));
}

// The record is the conversation's report data after the conversation computed.
TEST(KoveltiBelgeRapor, KayitSohbetinRaporVerisi) {
    const Json u = rapor_kaydi("denetim", "uyumlu_tefrik.txt");
    // Counts the top-level keys exactly, so adding or dropping a field in the record fails here
    // until the number is changed too.
    EXPECT_EQ(u.size(), 19u);
    EXPECT_EQ(u["genel"][4][1], "Tefrik (her dosya ayrı, küsurat aşağı)");
    EXPECT_EQ(u["sonuc"]["hakederek"], "07.06.2024");
    int secili = 0;
    // The comparison binds tighter than +=, so each marked method adds 1. A sum of 1, together
    // with the check on entry 0, proves that the first method is marked and no other is.
    for (const auto& y : u["yontemler"]) secili += y["secili"] == true;
    EXPECT_EQ(secili, 1);
    EXPECT_EQ(u["yontemler"][0]["secili"], true) << "the document's own method";

    // No method detected: the favourable one; signed differences document minus computed.
    const Json o = rapor_kaydi("rapor", "otuz_ilam.txt");
    EXPECT_EQ(o["genel"][4][1], "tespit edilemedi");
    // A result is still expected when the method could not be detected; the missing detection
    // shows in the genel row, not as a null sonuc.
    EXPECT_FALSE(o["sonuc"].is_null());
    EXPECT_EQ(o["ilamlar"].size(), 30u);
    EXPECT_EQ(o["denetim"][0][3], "≠ FARK +78 gün — kontrol edilmeli");       // document later than computed
    EXPECT_EQ(o["denetim"][1][3], "≠ FARK \u2212144 gün — kontrol edilmeli");  // document earlier

    const Json c = rapor_kaydi("denetim", "cocuk_katlanmis.txt");
    EXPECT_EQ(c["ilamlar"][0]["cocuk"], true);
    EXPECT_NE(c["mahsup"][0]["aciklama"].get<std::string>().find("ÇOCUKKEN"), std::string::npos);
}

// The sheet says what decided the open date as the conversation does: here the
// closed-stay minimum, not a count-back from KS.
TEST(KoveltiBelgeRapor, AcikTarihiniBelirleyenYazilir) {
    test::GeciciKlasor k;
    auto s = belge({"rapor", veri("denetim", "uyumlu_oran_grubu.txt"), "--bugun", "2026-12-30", "--cikti",
                    (k / "r.pdf").string(), "--kayit", (k / "k.json").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const Json j = json_coz(dosya_oku(k / "k.json"));
    EXPECT_EQ(j["sonuc"]["acik"], "09.11.2022");
    const std::string m = test::pdf_oku(dosya_oku(k / "r.pdf")).sade();
    EXPECT_THAT(m, HasSubstr("Açığa ayrılma 09.11.2022 (KS'ye 940 gün kala; açık hakkı 8 yıl)"));
    // The expected text is built from the record's own ds and ds_aciklama, so this pins the
    // agreement of sheet and record rather than a fixed date.
    EXPECT_THAT(m, HasSubstr("Denetimli serbestlik " + j["sonuc"]["ds"].get<std::string>() + " " +
                                 j["sonuc"]["ds_aciklama"].get<std::string>()));
    EXPECT_THAT(m, ::testing::Not(HasSubstr("09.11.2022 (KS'den")));
}

TEST(KoveltiBelgeKarsilastir, MetinJsonVePdf) {
    test::GeciciKlasor k;
    const std::string eski = veri("karsilastirma", "eski.txt"), yeni = veri("karsilastirma", "yeni_ilam.txt");
    auto s = belge({"karsilastir", eski, yeni, "--pdf", (k / "k.pdf").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_THAT(s.cikti, HasSubstr("MÜDDETNAME KARŞILAŞTIRMASI\n  Önceki: eski.txt\n  Yeni   : yeni_ilam.txt\n"));
    // The closing newline is part of the match, so nothing may follow the full stop on that line.
    EXPECT_THAT(s.cikti, HasSubstr("NEDEN: 3. ilam eklendi: TCK 106/1 · suç 01.03.2022 · 6 ay.\n"));
    const auto p = test::pdf_oku(dosya_oku(k / "k.pdf"));
    ASSERT_TRUE(p.acildi);
    // The PDF gives the same reason as a bullet, without the NEDEN: label of the text output.
    EXPECT_THAT(p.sade(), HasSubstr("• 3. ilam eklendi: TCK 106/1 · suç 01.03.2022 · 6 ay"));

    auto j = belge({"karsilastir", eski, yeni, "--json"});
    ASSERT_EQ(j.cikis_kodu, 0) << j.hata;
    // Standard output is parsed whole, so with --json the program may print nothing besides the
    // JSON.
    const Json r = json_coz(j.cikti);
    // The counts follow the argument order, old document first: two ilam against three, which is
    // why the added one is reported above as number 3.
    EXPECT_EQ(r["ilam_sayisi"], Json::array({2, 3}));
    EXPECT_EQ(r["nedenler"][0]["tur"], "ilam_eklendi");
}

TEST(KoveltiBelgeKarsilastir, Retler) {
    // A comparison needs two documents; one alone is refused with 2.
    EXPECT_EQ(belge({"karsilastir", veri("karsilastirma", "eski.txt")}).cikis_kodu, 2);
    auto eski_tip = belge({"karsilastir", veri("karsilastirma", "eski.txt"), veri("denetim", "eski_tip.txt")});
    EXPECT_EQ(eski_tip.cikis_kodu, 2);
    // With two inputs the message has to name the one that was refused, here the second.
    EXPECT_THAT(eski_tip.hata, HasSubstr("eski_tip.txt: "));
    auto yok = belge({"karsilastir", veri("karsilastirma", "eski.txt"), "/yok/boyle.txt"});
    EXPECT_EQ(yok.cikis_kodu, 2);
    // A path that cannot be read is reported in the same shape, file name first and then the
    // reason.
    EXPECT_THAT(yok.hata, HasSubstr("boyle.txt: Belge okunamadı: "));
}

}  // namespace
}  // namespace kovelti
