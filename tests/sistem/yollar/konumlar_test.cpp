// Look-ups under the data root: model file, model server, OCR tool and the
// legislation folder, each with its order of preference.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sistem/yollar/ayarlar.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"
#include "sistem/yollar/konumlar.hpp"

namespace kovelti {
namespace {
namespace fs = std::filesystem;

Json llm_ayari(const char* anahtar, Json deger) {
    Json a = varsayilan_ayarlar();
    a["llm"][anahtar] = std::move(deger);
    return a;
}

TEST(ModelDosyasi, AramaSirasi) {
    test::GeciciKlasor dis;
    const Json v = varsayilan_ayarlar();
    EXPECT_FALSE(model_dosyasi(v, dis.yol()));

    // Anywhere below araclar, sorted by path.
    dis.yaz("araclar/z/derin/c.gguf");
    dis.yaz("araclar/b/ic/d.GGUF");
    dis.yaz("araclar/b/ic/not.txt");
    EXPECT_EQ(model_dosyasi(v, dis.yol()), dis / "araclar/b/ic/d.GGUF");

    // Directly in araclar/modeller wins, first in sorted order.
    dis.yaz("araclar/modeller/b.gguf");
    dis.yaz("araclar/modeller/a.gguf");
    dis.yaz("araclar/modeller/alt/0.gguf");
    EXPECT_EQ(model_dosyasi(v, dis.yol()), dis / "araclar/modeller/a.gguf");

    // A configured relative path from the data root wins when it exists.
    dis.yaz("baska/benim.gguf");
    EXPECT_EQ(model_dosyasi(llm_ayari("model", "baska/benim.gguf"), dis.yol()), dis / "baska/benim.gguf");
    // Absolute path too.
    EXPECT_EQ(model_dosyasi(llm_ayari("model", (dis / "baska/benim.gguf").string()), dis.yol()),
              dis / "baska/benim.gguf");
    // A configured file that does not exist, a folder, or a non-text value: search.
    for (const Json& deger : {Json("yok.gguf"), Json("baska"), Json(5), Json(nullptr)})
        EXPECT_EQ(model_dosyasi(llm_ayari("model", deger), dis.yol()), dis / "araclar/modeller/a.gguf") << deger;
}

TEST(ModelDosyasi, BozukAyarYapisindaAramaYapilir) {
    test::GeciciKlasor dis;
    dis.yaz("araclar/modeller/m.gguf");
    for (const char* ayar : {R"({"llm": []})", R"([])", R"({})", R"({"llm": {"model": ""}})"})
        EXPECT_EQ(model_dosyasi(Json::parse(ayar), dis.yol()), dis / "araclar/modeller/m.gguf") << ayar;
}

TEST(SunucuProgrami, AramaSirasi) {
    test::GeciciKlasor dis;
    const Json v = varsayilan_ayarlar();
    EXPECT_FALSE(sunucu_programi(v, dis.yol()));

    dis.yaz("araclar/a/llama-server");
    EXPECT_EQ(sunucu_programi(v, dis.yol()), dis / "araclar/a/llama-server");
    // ".exe" anywhere below araclar beats the bare name, whatever the order.
    dis.yaz("araclar/z/llama-server.exe");
    dis.yaz("araclar/y/llama-server.exe");
    EXPECT_EQ(sunucu_programi(v, dis.yol()), dis / "araclar/y/llama-server.exe");
    // The configured default path, when it exists.
    dis.yaz("araclar/llama/llama-server.exe");
    EXPECT_EQ(sunucu_programi(v, dis.yol()), dis / "araclar/llama/llama-server.exe");
    dis.yaz("baska/sunucu");
    EXPECT_EQ(sunucu_programi(llm_ayari("sunucu", "baska/sunucu"), dis.yol()), dis / "baska/sunucu");
    EXPECT_EQ(sunucu_programi(llm_ayari("sunucu", "baska/yok"), dis.yol()),
              dis / "araclar/llama/llama-server.exe");
}

TEST(Tesseract, AdVeUzantiKurali) {
    test::GeciciKlasor dis;
    EXPECT_TRUE(tesseract_dosyalari(dis.yol()).empty());
    for (const char* ad : {"tesseract.exe", "tesseract", "tesseract-ocr", "tesseract.dll", "libtesseract.exe",
                           "Tesseract.exe", "tesseract.txt"})
        dis.yaz(fs::path("araclar/tesseract") / ad);
    dis.klasor("araclar/tesseract/tesseract_klasor");
    dis.yaz("araclar/tesseract/alt/tesseract.exe");
    const std::vector<fs::path> beklenen = {dis / "araclar/tesseract/Tesseract.exe", dis / "araclar/tesseract/tesseract",
                                            dis / "araclar/tesseract/tesseract-ocr",
                                            dis / "araclar/tesseract/tesseract.exe"};
    EXPECT_EQ(tesseract_dosyalari(dis.yol()), beklenen);
}

TEST(Mevzuat, KlasorSecimiVePdfSayimi) {
    test::GeciciKlasor dis, kaynak;
    kaynak.yaz("mevzuat/5275.pdf");
    kaynak.yaz("mevzuat/5237.PDF");
    dis.klasor("mevzuat");
    dis.yaz("mevzuat/notlar.txt");
    // Development tree: always the data root's folder.
    EXPECT_EQ(mevzuat_klasoru(dis.yol(), kaynak.yol(), false), dis / "mevzuat");
    // Packaged, empty data copy: the resource copy and its two PDFs.
    const fs::path secilen = mevzuat_klasoru(dis.yol(), kaynak.yol(), true);
    EXPECT_EQ(secilen, kaynak / "mevzuat");
    EXPECT_EQ(pdf_dosyalari(secilen).size(), 2u);
    // One PDF in the data root: that folder.
    dis.yaz("mevzuat/yeni.pdf");
    EXPECT_EQ(mevzuat_klasoru(dis.yol(), kaynak.yol(), true), dis / "mevzuat");
    // Neither has any: the data root's folder.
    test::GeciciKlasor bos1, bos2;
    EXPECT_EQ(mevzuat_klasoru(bos1.yol(), bos2.yol(), true), bos1 / "mevzuat");
}

TEST(Mevzuat, YalnizDogrudanPdfDosyalariSayilir) {
    test::GeciciKlasor k;
    k.yaz("b.pdf");
    k.yaz("a.Pdf");
    k.yaz("alt/c.pdf");
    k.klasor("klasor.pdf");
    k.yaz("pdf");
    const std::vector<fs::path> beklenen = {k / "a.Pdf", k / "b.pdf"};
    EXPECT_EQ(pdf_dosyalari(k.yol()), beklenen);
    EXPECT_TRUE(pdf_dosyalari(k / "yok").empty());
}

}  // namespace
}  // namespace kovelti
