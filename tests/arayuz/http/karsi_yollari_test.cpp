// The report downloads and the comparison slots over real loopback HTTP: a
// PDF read back with poppler, the refusals without a document, two slots
// compared, asked about, printed and opened for checking.
#include <gtest/gtest.h>

#include <fstream>

#include "arayuz/http/test_yardim.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/pdf_okuma.hpp"

namespace kovelti {
namespace {

using test::CalisanSunucu;
using test::govde_json;

// Sends sample documents to a loopback server that each test starts for itself, then checks the
// JSON replies, the headers and the text of the PDFs. karsi_yukle fills one comparison slot, and
// its reply carries the state of both slots together with the result. The longer tests are
// sequences: a report needs a finished dialogue, and a comparison needs both slots filled.
// Refusals are checked for their message and for leaving the slot empty.
const std::filesystem::path VERI = std::filesystem::path(KOVELTI_TEST_VERI);

std::string oku(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as stored. A file that cannot be opened yields an empty string,
    // so a wrong path shows up later as a failed upload check.
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// taraf goes into the query and ad into the header unescaped, so a caller has to percent-encode
// special characters itself. A request without a reply is recorded as a failure and gives a
// default Json.
Json karsi_yukle(httplib::Client& c, const std::string& taraf, const std::string& ad, const std::string& bayt) {
    auto r = c.Post("/api/karsi/ekle?taraf=" + taraf, {{"X-Dosya-Adi", ad}}, bayt, "application/octet-stream");
    EXPECT_TRUE(r);
    return r ? govde_json(r) : Json();
}

// A folder that was never created passes just like an empty one. Call it after the upload's reply
// has arrived, since the file may still be in use before that.
void yukleme_klasoru_bos(const CalisanSunucu& s) {
    const auto k = s.dis / "yuklenenler";
    EXPECT_TRUE(!std::filesystem::exists(k) || std::filesystem::is_empty(k)) << "yüklenen dosya kaldı";
}

TEST(RaporYollari, BelgesizIkiIndirmeDeReddedilir) {
    CalisanSunucu s;
    auto c = s.istemci();
    auto r = c.Get("/api/pdf");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400);
    EXPECT_EQ(govde_json(r)["hata"], "Önce bir müddetname ekleyin.");
    r = c.Get("/api/karsi/pdf");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400);
    EXPECT_EQ(govde_json(r)["hata"], "Önce iki müddetnameyi de ekleyin.");
}

// The whole dialogue to a result, then the report: a PDF named after the
// document, whose text carries the computed KS date.
TEST(RaporYollari, SonuctanSonraPdfIner) {
    CalisanSunucu s;
    auto c = s.istemci();
    // The name travels percent-encoded: %20 is a space and %C3%B6 the two UTF-8 bytes of ö, giving
    // "uyumlu örnek.txt".
    auto r = c.Post("/api/ekle", {{"X-Dosya-Adi", "uyumlu%20%C3%B6rnek.txt"}}, oku(VERI / "denetim" / "uyumlu_tefrik.txt"),
                    "application/octet-stream");
    ASSERT_TRUE(r);
    Json j = govde_json(r);
    // Answers "1" to each question until the panel holds a result. The limit of six keeps a
    // dialogue that never finishes from looping forever; the assertion then prints its last reply.
    for (int i = 0; i < 6 && !j["panel"].contains("sonuc"); ++i)
        j = govde_json(c.Post("/api/mesaj", Json{{"metin", "1"}}.dump(), "application/json"));
    ASSERT_TRUE(j["panel"].contains("sonuc")) << j["cevap"];

    r = c.Get("/api/pdf?t=1");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200) << r->body;
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/pdf");
    EXPECT_EQ(r->get_header_value("Content-Length"), std::to_string(r->body.size()));
    // The httplib client decodes header values, so the name is read off the raw reply.
    const std::string ham = test::ham_istek(s.port, "GET /api/pdf HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(s.port) +
                                                       "\r\nConnection: close\r\n\r\n");
    const std::string onek = "Content-Disposition: attachment; filename*=UTF-8''Kovelti_uyumlu%20%C3%B6rnek_";
    const auto bas = ham.find(onek);
    ASSERT_NE(bas, std::string::npos) << ham.substr(0, 400);
    // Cut at the line end, so that the length check below measures this one header and nothing
    // after it.
    const std::string satir = ham.substr(bas, ham.find("\r\n", bas) - bas);
    // The time stamp differs from run to run, so its length is checked instead of its value: 8 + 1
    // + 4 characters plus ".pdf" make 17.
    EXPECT_EQ(satir.size(), onek.size() + std::string("YYYYMMDD_HHMM.pdf").size()) << satir;
    EXPECT_TRUE(satir.ends_with(".pdf")) << satir;
    const auto pdf = test::pdf_oku(r->body);
    ASSERT_TRUE(pdf.acildi);
    EXPECT_GE(pdf.sayfalar.size(), 1u);
    EXPECT_NE(pdf.sade().find("07.06.2023"), std::string::npos) << pdf.sade();
}

// Two slots filled, the result, a question answered and one not understood,
// the comparison PDF, opening the new document for checking, and emptying.
TEST(KarsiYollari, IkiMuddetnameKarsilastirilir) {
    CalisanSunucu s;
    auto c = s.istemci();
    Json d = karsi_yukle(c, "onceki", "eski.txt", oku(VERI / "karsilastirma" / "eski.txt"));
    EXPECT_FALSE(d.contains("hata")) << d;
    EXPECT_EQ(d["kutular"]["onceki"]["ad"], "eski.txt");
    EXPECT_TRUE(d["kutular"]["yeni"].is_null());
    // One filled slot gives no result yet; sonuc becomes an object once the second document is in.
    EXPECT_TRUE(d["sonuc"].is_null());
    d = karsi_yukle(c, "yeni", "yeni_ilam.txt", oku(VERI / "karsilastirma" / "yeni_ilam.txt"));
    EXPECT_FALSE(d.contains("hata")) << d;
    yukleme_klasoru_bos(s);
    const Json& kutu = d["kutular"]["yeni"];
    // The sample pair is chosen so that the new document has strictly more ilam than the old one,
    // which gives the question about an added ilam something to find.
    EXPECT_GT(kutu["ilam"].get<int>(), d["kutular"]["onceki"]["ilam"].get<int>()) << d["kutular"];
    EXPECT_TRUE(kutu["dogum"].is_string());
    EXPECT_TRUE(kutu["giris"].is_string());
    EXPECT_TRUE(kutu["hesap_var"].is_boolean());
    ASSERT_TRUE(d["sonuc"].is_object());
    EXPECT_EQ(d["sonuc"]["onceki_ad"], "eski.txt");
    EXPECT_FALSE(d["sonuc"]["metin"].get<std::string>().empty());
    // Compares the complete state, so the upload reply and the state route have to build the same
    // object.
    EXPECT_EQ(govde_json(c.Get("/api/karsi/durum")), d);

    Json cevap = govde_json(c.Post("/api/karsi/soru", Json{{"soru", "hangi ilam eklendi?"}}.dump(), "application/json"));
    // Checks just that this is not the "not found" reply, which leaves the wording of a real
    // answer free to change.
    EXPECT_FALSE(baslar(cevap["cevap"].get<std::string>(), "Bu soruyu karşılaştırmada bulamadım")) << cevap;
    cevap = govde_json(c.Post("/api/karsi/soru", Json{{"soru", "hava nasıl"}}.dump(), "application/json"));
    EXPECT_TRUE(baslar(cevap["cevap"].get<std::string>(), "Bu soruyu karşılaştırmada bulamadım. Örnekler:")) << cevap;

    auto r = c.Get("/api/karsi/pdf");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200) << r->body;
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/pdf");
    // This prefix has no percent sign, so the client's decoding leaves it unchanged and no raw
    // request is needed here.
    EXPECT_TRUE(baslar(r->get_header_value("Content-Disposition"), "attachment; filename*=UTF-8''Kovelti_karsilastirma_"));
    const auto pdf = test::pdf_oku(r->body);
    ASSERT_TRUE(pdf.acildi);
    EXPECT_NE(pdf.sade().find("eski.txt"), std::string::npos);

    // Opening hands the new document to the main conversation, so the reply has the panel and
    // cevap of a chat answer instead of the slot state.
    const Json ac = govde_json(c.Post("/api/karsi/ac", "", "application/json"));
    EXPECT_EQ(ac["panel"]["belge"]["dosya"], "yeni_ilam.txt") << ac;
    EXPECT_FALSE(ac["cevap"].get<std::string>().empty());
    // The slots stay filled after opening; emptying clears both.
    EXPECT_TRUE(govde_json(c.Get("/api/karsi/durum"))["sonuc"].is_object());
    d = govde_json(c.Post("/api/karsi/temizle", "", "application/json"));
    EXPECT_TRUE(d["kutular"]["onceki"].is_null());
    EXPECT_TRUE(d["kutular"]["yeni"].is_null());
    EXPECT_TRUE(d["sonuc"].is_null());
}

TEST(KarsiYollari, EksikVeHataliIstekler) {
    CalisanSunucu s;
    auto c = s.istemci();
    // The whole object is compared: an unknown side gets the error and no slot state, unlike the
    // refusals below, whose replies still carry kutular.
    EXPECT_EQ(karsi_yukle(c, "orta", "a.txt", "x"), (Json{{"hata", "Geçersiz taraf."}}));
    Json d = karsi_yukle(c, "onceki", "a.exe", "x");
    EXPECT_EQ(d["hata"], "'a.exe' desteklenmeyen bir dosya türü. PDF, UDF, Word (.docx), JPEG, PNG, TIFF veya TXT ekleyin.");
    EXPECT_TRUE(d["kutular"]["onceki"].is_null());
    // The file type is accepted here and the document is refused for its content, a later stage
    // than the .exe above. The slot must stay empty all the same.
    d = karsi_yukle(c, "onceki", "eski_tip.txt", oku(VERI / "denetim" / "eski_tip.txt"));
    EXPECT_EQ(d["hata"], "Bu belge türü (eski tip/765 müebbet tablosu) karşılaştırılamıyor.") << d;
    EXPECT_TRUE(d["kutular"]["onceki"].is_null());
    // Zero bytes under a .pdf name. The test asks for some error text without fixing its wording.
    d = karsi_yukle(c, "yeni", "bos.pdf", "");
    EXPECT_TRUE(d["hata"].is_string());
    EXPECT_TRUE(d["kutular"]["yeni"].is_null());
    yukleme_klasoru_bos(s);

    // The refused uploads above filled neither slot, so these requests meet an empty comparison.
    // The refusal comes under cevap, as a chat answer, and not under hata.
    EXPECT_EQ(govde_json(c.Post("/api/karsi/soru", Json{{"soru", "ne değişti?"}}.dump(), "application/json"))["cevap"],
              "Önce iki müddetnameyi de ekleyin.");
    EXPECT_EQ(govde_json(c.Post("/api/karsi/ac", "", "application/json"))["cevap"], "Önce yeni müddetnameyi ekleyin.");
}

}  // namespace
}  // namespace kovelti
