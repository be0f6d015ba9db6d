// `kovelti-belge oku` run as a program on documents of each kind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "ortak/surec.hpp"
#include "ortak_test_yardim/belge_uretici.hpp"
#include "ortak_test_yardim/sahte_tesseract.hpp"

namespace kovelti {
namespace {
using ::testing::HasSubstr;

// Runs the oku command of kovelti-belge in a child process and checks the reading candidates it
// prints for each document type. A PDF with a text layer gives several candidates, TXT, DOCX and
// UDF give one each, and forced OCR gives one for each setting asked for. The OCR test uses
// SahteTesseract in place of the real engine, so its confidence values and number of runs are
// known in advance.
SurecSonucu belge(const std::vector<std::string>& argumanlar) {
    return surec_calistir(std::string(KOVELTI_IKILI_KLASOR) + "/kovelti-belge", argumanlar);
}

// Keeps only the text of each line, so a whole candidate can be compared with a plain list of
// strings.
std::vector<std::string> satir_metinleri(const Json& aday) {
    std::vector<std::string> r;
    for (const auto& s : aday["satirlar"]) r.push_back(s["metin"].get<std::string>());
    return r;
}

TEST(KoveltiBelgeOku, MetinCiktisiHerAdayiAnlatir) {
    test::GeciciKlasor k;
    test::metin_pdf_yaz(k / "m.pdf", {test::ornek_satirlar("muddetname.txt")});
    auto s = belge({"oku", (k / "m.pdf").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    // The heading, the line count and the first text line are matched as one string, which fixes
    // their order as well.
    EXPECT_THAT(s.cikti, HasSubstr("=== Aday 1/3: kaynak=pdf_metin ocr_ayari=pdf-düzen ===\nsatır sayısı: 12\nT.C.\n"));
    EXPECT_THAT(s.cikti, HasSubstr("=== Aday 3/3: kaynak=pdf_metin ocr_ayari=pdfium ==="));
}

TEST(KoveltiBelgeOku, JsonHerTurdeAlanlariVerir) {
    test::GeciciKlasor k;
    // Mixes a byte-order mark, Windows line ends and an empty line; only the two lines with text
    // may remain. The literal is split because the b of "bir" would otherwise be read as part of
    // the hex escape.
    dosya_yaz(k / "m.txt", "\xef\xbb\xbf" "bir iki\r\n\r\nüç\r\n");
    test::zip_yaz(k / "m.docx", {{"word/document.xml",
                                  "<w:document xmlns:w=\"w\"><w:body><w:p><w:r><w:t>Word satırı</w:t></w:r></w:p>"
                                  "</w:body></w:document>"}});
    test::zip_yaz(k / "m.udf", {{"content.xml", "<template><content>UDF satırı\n</content></template>"}});
    // A text file reports pdf_metin with no setting and no reason, while DOCX and UDF share the
    // source udf and differ in the setting.
    struct {
        const char* dosya;
        const char* kaynak;
        const char* ayar;
        const char* neden;
        std::vector<std::string> satirlar;
    } durumlar[] = {
        {"m.txt", "pdf_metin", "", "", {"bir iki", "üç"}},
        {"m.docx", "udf", "docx", "Word (.docx) belgesi — metni doğrudan okundu, OCR yok", {"Word satırı"}},
        {"m.udf", "udf", "udf", "UYAP editör (UDF) belgesi — metni doğrudan okundu, OCR yok", {"UDF satırı"}},
    };
    for (const auto& d : durumlar) {
        auto s = belge({"oku", (k / d.dosya).string(), "--json"});
        ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
        Json j = json_coz(s.cikti);
        ASSERT_EQ(j["adaylar"].size(), 1u) << d.dosya;
        const Json& a = j["adaylar"][0];
        EXPECT_EQ(a["dosya"], d.dosya);
        EXPECT_EQ(a["kaynak"], d.kaynak);
        EXPECT_EQ(a["ocr_ayari"], d.ayar);
        EXPECT_EQ(a["neden"], d.neden);
        EXPECT_EQ(satir_metinleri(a), d.satirlar) << d.dosya;
        // A confidence value belongs to OCR words only; for text read directly the key must be
        // absent, not zero.
        EXPECT_FALSE(a["satirlar"][0]["kelimeler"][0].contains("guven"));
    }
}

TEST(KoveltiBelgeOku, HatalarVeKullanim) {
    test::GeciciKlasor k;
    // The type is refused by its extension, so the content does not matter.
    dosya_yaz(k / "a.doc", "x");
    auto s = belge({"oku", (k / "a.doc").string()});
    EXPECT_EQ(s.cikis_kodu, 1);
    EXPECT_EQ(s.hata, "Belge okunamadı: Desteklenmeyen dosya türü: .doc (PDF, UDF, DOCX, JPEG, PNG, TIFF desteklenir)\n");
    // The error goes to standard error alone, so a caller reading standard output gets nothing to
    // misread.
    EXPECT_EQ(s.cikti, "");
    EXPECT_EQ(belge({}).cikis_kodu, 2);
    EXPECT_EQ(belge({"oku"}).cikis_kodu, 2);
    EXPECT_EQ(belge({"bilinmeyen"}).cikis_kodu, 2);
    auto ayar = belge({"oku", (k / "a.doc").string(), "--ayar", "yok"});
    // The same file gave 1 above. Getting 2 here shows that the setting names are checked before
    // the document is opened.
    EXPECT_EQ(ayar.cikis_kodu, 2);
    EXPECT_THAT(ayar.hata, HasSubstr("Bilinmeyen OCR ayarı: yok"));
}

TEST(KoveltiBelgeOku, OcrZorlaVeAyarSecimi) {
    // Has to exist before the program is started, so that the child process runs it.
    test::SahteTesseract t;
    test::GeciciKlasor k;
    test::metin_pdf_yaz(k / "m.pdf", {test::ornek_satirlar("muddetname.txt")}, 9, 400, 400);
    // The page has a text layer that could be read directly; --ocr makes the program ignore it,
    // which the source "ocr" below confirms. Repeating --ayar collects settings in the order
    // given.
    auto s = belge({"oku", (k / "m.pdf").string(), "--ocr", "--json", "--ayar", "filigran-sil", "--ayar", "gri+keskin"});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    Json j = json_coz(s.cikti);
    ASSERT_EQ(j["adaylar"].size(), 2u);
    EXPECT_EQ(j["adaylar"][0]["ocr_ayari"], "filigran-sil");
    EXPECT_EQ(j["adaylar"][1]["ocr_ayari"], "gri+keskin");
    EXPECT_EQ(j["adaylar"][0]["kaynak"], "ocr");
    EXPECT_EQ(j["adaylar"][0]["satirlar"][0]["kelimeler"][0]["guven"].get<double>(), 91.5);
    // One page with two settings means two engine runs, with none for settings that were not
    // chosen.
    EXPECT_EQ(t.calismalar().size(), 2u);
}

}  // namespace
}  // namespace kovelti
