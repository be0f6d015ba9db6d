// `kovelti-belge ayristir` run as a program: TXT (with a byte-order mark), PDF
// and DOCX forms of the same müddetname give the same record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"
#include "ortak/surec.hpp"
#include "ortak_test_yardim/belge_uretici.hpp"

namespace kovelti {
namespace {
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Runs the built kovelti-belge program in a child process and checks its exit code, standard
// output and error text. Sample lines from the test data are written to temporary TXT, PDF and
// DOCX files, parsed by the program, and reduced by ozet() to the fields that must not depend on
// the file format. The remaining tests look for phrases in the readable output and check the exit
// codes: 0 for success, 1 for a file that cannot be read, 2 for wrong usage.
SurecSonucu belge(const std::vector<std::string>& argumanlar) {
    return surec_calistir(std::string(KOVELTI_IKILI_KLASOR) + "/kovelti-belge", argumanlar);
}

// Returns the sample's lines without the blank ones but otherwise untrimmed, so the same list can
// be written out in each format.
std::vector<std::string> ornek(const std::string& ad) {
    std::string m = dosya_oku(fs::path(KOVELTI_TEST_VERI) / "muddetname" / ad);
    std::vector<std::string> r;
    for (auto& s : bol(m, '\n'))
        if (!kirp(s).empty()) r.push_back(s);
    return r;
}

Json ayristir_json(const fs::path& yol) {
    auto s = belge({"ayristir", yol.string(), "--json"});
    // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    // After a failure the output is still parsed.
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return json_coz(s.cikti);
}

// The fields a reading must agree on.
Json ozet(const Json& md) {
    Json r;
    // The raw lines (ham_satirlar) are left out of the comparison on purpose; only the values read
    // from them have to agree.
    for (const char* k : {"dogum_tarihi", "giris_tarihi", "ks_belge", "hakederek_belge", "ceza_toplam", "mahsup_toplam"})
        r[k] = md[k];
    for (const auto& d : md["dosyalar"])
        r["dosyalar"].push_back({d["suc_tarihi"], d["madde"], d["fikra"], d["bent"], d["secilen"], d["oran_belgede"]});
    for (const auto& m : md["mahsuplar"]) r["mahsuplar"].push_back({m["baslangic"], m["bitis"], m["gun"]});
    return r;
}

TEST(KoveltiBelgeAyristir, MetinPdfVeDocxAyniKayit) {
    test::GeciciKlasor k;
    auto satirlar = ornek("yeni_tip.txt");
    std::string metin;
    // Windows line ends, together with the byte-order mark below, must leave no trace in the
    // parsed fields.
    for (const auto& s : satirlar) metin += s + "\r\n";
    dosya_yaz(k / "m.txt", "\xef\xbb\xbf" + metin);
    Json txt = ayristir_json(k / "m.txt");
    EXPECT_EQ(txt["dogum_tarihi"], "1990-03-15");
    EXPECT_EQ(txt["ham_satirlar"][0], "T.C.");   // the byte-order mark is gone
    // Guards the comparisons below, which would also succeed if every form gave an empty list.
    ASSERT_EQ(txt["dosyalar"].size(), 2u);
    EXPECT_EQ(txt["mahsup_toplam"], 124);

    test::metin_pdf_yaz(k / "m.pdf", {satirlar});
    EXPECT_EQ(ozet(ayristir_json(k / "m.pdf")), ozet(txt));

    std::string govde;
    // One paragraph per line, with spaces preserved. The text is inserted without XML escaping, so
    // the sample must not contain "&" or "<".
    for (const auto& s : satirlar) govde += "<w:p><w:r><w:t xml:space=\"preserve\">" + s + "</w:t></w:r></w:p>";
    test::zip_yaz(k / "m.docx", {{"word/document.xml", "<w:document xmlns:w=\"w\"><w:body>" + govde + "</w:body></w:document>"}});
    EXPECT_EQ(ozet(ayristir_json(k / "m.docx")), ozet(txt));
}

TEST(KoveltiBelgeAyristir, OzetVeKullanim) {
    test::GeciciKlasor k;
    std::string metin;
    for (const auto& s : ornek("ocr_toplam_imza.txt")) metin += s + "\n";
    dosya_yaz(k / "m.txt", metin);
    auto s = belge({"ayristir", (k / "m.txt").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    // A plain text file is reported with the same source name as a PDF's text layer.
    EXPECT_THAT(s.cikti, HasSubstr("Okuma: 1/1 (kaynak=pdf_metin)"));
    EXPECT_THAT(s.cikti, HasSubstr("Toplam ceza (belgede): 3 yıl 8 ay 0 gün"));
    EXPECT_THAT(s.cikti, HasSubstr("  1. suç tarihi 01.03.2017 | TCK 142/1 | 1y 8a 0g | oran 1/2"));
    EXPECT_THAT(s.cikti, HasSubstr("     ! ceza süresi CEZASI toplamıyla doğrulanarak seçildi"));
    // The two credit totals differ, 17 against 18 days, and the output must name both and say
    // which was used.
    EXPECT_THAT(s.cikti, HasSubstr("belgedeki toplam 17 gün, hakederek için 18 gün; kullanılan 18 gün"));
    EXPECT_THAT(s.cikti, HasSubstr("İmza bloğunda atlanan satır: 3"));

    EXPECT_EQ(belge({"ayristir"}).cikis_kodu, 2);
    // The file is readable, so the 2 comes from the unknown option alone.
    EXPECT_EQ(belge({"ayristir", (k / "m.txt").string(), "--xml"}).cikis_kodu, 2);
    auto yok = belge({"ayristir", (k / "yok.txt").string()});
    EXPECT_EQ(yok.cikis_kodu, 1);
    EXPECT_FALSE(yok.hata.empty());
}

TEST(KoveltiBelgeAyristir, EskiTipBulgulari) {
    test::GeciciKlasor k;
    // A minimal old-style document is enough here: the form heading, the entry date, one custody
    // period and the sentence line.
    dosya_yaz(k / "e.txt",
              "Örnek:14 (Mahkumlar için)\nCezaevine girdiği tarih : 10.03.2003\n"
              "Tevkif Bilgileri : 03.03.2003 - 10.03.2003 7-gözaltı\nMahkumiyet Müddeti : 5 Yıl - 765 s.k 448. md 1/6\n");
    auto s = belge({"ayristir", (k / "e.txt").string()});
    // Warnings about the old form are findings, not failures, so the exit code stays 0.
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_THAT(s.cikti, HasSubstr("[uyari] ESKİ TİP MÜDDETNAME (Örnek:14) algılandı."));
    EXPECT_THAT(s.cikti, HasSubstr("[uyari] Şartla tahliye: robot "));
}

}  // namespace
}  // namespace kovelti
