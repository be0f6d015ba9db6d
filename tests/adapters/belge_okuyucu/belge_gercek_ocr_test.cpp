// The real Tesseract with Turkish data on scans made from a müddetname text:
// the ilam rows must come out readable. Few runs: each costs a second or more.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"
#include "ortak/surec.hpp"
#include "ortak_test_yardim/belge_uretici.hpp"
#include "ortak_test_yardim/sahte_tesseract.hpp"

namespace kovelti {
namespace {
using test::GeciciKlasor;

// Runs real OCR on page images drawn from a sample text and checks that the three sentence rows
// survive recognition. The first two tests call belge_oku_adaylar directly, on a PNG and on a
// skewed JPEG; the third starts the kovelti-belge program on a PDF and reads its JSON output. All
// of them end in ilam_satirlari_okunur, which compares only case numbers and dates, so misread
// words elsewhere on the page do not fail a test. This helper picks an OCR setting by name and
// throws when none matches, which stops a test whose setting was renamed.
const OcrAyari& ayar(const std::string& ad) {
    for (const auto& a : OCR_AYARLARI())
        if (a.ad == ad) return a;
    throw std::runtime_error(ad);
}

// Each ilam row is one recognised line holding its numbers and dates.
void ilam_satirlari_okunur(const std::vector<std::string>& satirlar) {
    const std::vector<std::vector<std::string>> ilamlar = {
        {"2019/123", "2020/45", "01.06.2018", "15.09.2020"},
        {"2020/311", "2021/77", "14.02.2020", "03.11.2021"},
        {"2021/908", "2022/130", "22.08.2021", "19.05.2022"},
    };
    for (const auto& parcalar : ilamlar) {
        // All four pieces must stand in the same line: if "2019/123" and "2020/45" are read on one
        // line and the dates on the next, the row counts as not found.
        bool bulundu = false;
        for (const auto& s : satirlar) {
            bool hepsi = true;
            for (const auto& p : parcalar) hepsi = hepsi && s.find(p) != std::string::npos;
            bulundu = bulundu || hepsi;
        }
        // EXPECT lets the loop go on, so one run reports each unreadable row along with the full
        // recognised text.
        EXPECT_TRUE(bulundu) << "ilam satırı okunamadı: " << parcalar[0] << "\n"
                             << ::testing::PrintToString(satirlar);
    }
}

std::vector<std::string> metinler(const OkunanBelge& b) {
    std::vector<std::string> r;
    for (const auto& s : b.satirlar) r.push_back(s.metin());
    return r;
}

class GercekOcr : public ::testing::Test {
protected:
    // The real program from the search path, whatever the caller's environment says.
    test::OrtamDegiskeni ortam_{"INFAZ_TESSERACT", std::nullopt};
};

TEST_F(GercekOcr, TaranmisPngIlamSatirlari) {
    GeciciKlasor k;
    test::resim_yaz(k / "tarama.png", test::metin_resmi(test::ornek_satirlar("muddetname.txt"), 300), test::ResimBicimi::png);
    // Passing one setting keeps this to a single candidate, which the size check below relies on.
    auto adaylar = belge_oku_adaylar(k / "tarama.png", {ayar("gri+sütun")});
    ASSERT_EQ(adaylar.size(), 1u);
    EXPECT_EQ(adaylar[0].kaynak, "ocr");
    ilam_satirlari_okunur(metinler(adaylar[0]));
    // ASSERT is needed here because the next line indexes the first row.
    ASSERT_FALSE(adaylar[0].satirlar.empty());
    ASSERT_TRUE(adaylar[0].satirlar[0].kelimeler[0].guven.has_value());
}

TEST_F(GercekOcr, EgikTaramaDuzeltilipOkunur) {
    GeciciKlasor k;
    // The sample text and the value 300 match the PNG test; the two extra arguments and the JPEG
    // format are what differ, and the same rows are still expected.
    test::resim_yaz(k / "egik.jpg", test::metin_resmi(test::ornek_satirlar("muddetname.txt"), 300, 10, 2.0),
                    test::ResimBicimi::jpeg);
    auto adaylar = belge_oku_adaylar(k / "egik.jpg", {ayar("gri+sütun")});
    ASSERT_EQ(adaylar.size(), 1u);
    ilam_satirlari_okunur(metinler(adaylar[0]));
}

TEST_F(GercekOcr, KoveltiBelgeTaranmisPdfMuddetname) {
    GeciciKlasor k;
    // The PDF is built from a page image alone, which is what leads to the "no text layer" reason
    // checked below.
    test::resim_pdf_yaz(k / "tarama.pdf", {test::metin_resmi(test::ornek_satirlar("muddetname.txt"), 300)}, 300);
    // Going through the built program also covers its argument handling and JSON field names,
    // which the library calls above do not touch.
    auto s = surec_calistir(std::string(KOVELTI_IKILI_KLASOR) + "/kovelti-belge",
                            {"oku", (k / "tarama.pdf").string(), "--json", "--ayar", "gri+sütun"});
    // Stops before parsing, so a failed run shows the program's error output and not a JSON error.
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    Json j = json_coz(s.cikti);
    ASSERT_EQ(j["adaylar"].size(), 1u);
    const Json& a = j["adaylar"][0];
    EXPECT_EQ(a["kaynak"], "ocr");
    // The whole sentence is compared, so any rewording of this message has to be made here too.
    EXPECT_EQ(a["neden"], "PDF'te metin katmanı yok (taranmış veya resim olarak kaydedilmiş PDF) → OCR ile okundu");
    std::vector<std::string> satirlar;
    for (const auto& x : a["satirlar"]) satirlar.push_back(x["metin"].get<std::string>());
    ilam_satirlari_okunur(satirlar);
}

}  // namespace
}  // namespace kovelti
