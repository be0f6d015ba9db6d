// The conversation over real loopback HTTP: state, a whole dialogue from an
// upload to a result, the stream's records, the message bound, bad bodies and
// bad uploads, and the progress route while a slow OCR holds the lock.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "arayuz/http/test_yardim.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/belge_uretici.hpp"
#include "ortak_test_yardim/sahte_tesseract.hpp"

namespace kovelti {
namespace {

using test::CalisanSunucu;
using test::govde_json;

// Holds conversations with a loopback server that each test starts for itself, through the upload,
// message, stream and progress routes. yukle and mesaj send one request and return the parsed
// reply, whose panel shows what the application now knows, so a dialogue is a chain in which each
// reply decides whether another message follows. Bad input is fed in as parameter rows and must
// still get a JSON answer. The last tests use a raw socket and a second thread to reach states
// that an ordinary client call cannot.
const std::filesystem::path UYUMLU = std::filesystem::path(KOVELTI_TEST_VERI) / "denetim" / "uyumlu_tefrik.txt";

// Status 200 is required for refused files as well, because a refusal is an ordinary reply with
// its reason in cevap. ad must already be percent-encoded.
Json yukle(httplib::Client& c, const std::string& ad, const std::string& bayt) {
    auto r = c.Post("/api/ekle", {{"X-Dosya-Adi", ad}}, bayt, "application/octet-stream");
    EXPECT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    return govde_json(r);
}

// Building the body with Json escapes quotes and line breaks in metin. Bodies that are meant to be
// malformed must therefore be posted directly.
Json mesaj(httplib::Client& c, const std::string& metin) {
    auto r = c.Post("/api/mesaj", Json{{"metin", metin}}.dump(), "application/json");
    EXPECT_TRUE(r);
    return govde_json(r);
}

// Passes when the folder is absent or empty, and means something only once the upload has been
// answered.
void yukleme_klasoru_bos(const CalisanSunucu& s) {
    const auto k = s.dis / "yuklenenler";
    EXPECT_TRUE(!std::filesystem::exists(k) || std::filesystem::is_empty(k)) << "yüklenen dosya kaldı";
}

TEST(SohbetYollari, DurumKarsilamaVePanelVerir) {
    CalisanSunucu s;
    auto c = s.istemci();
    const Json d = govde_json(c.Get("/api/durum"));
    EXPECT_TRUE(baslar(d["karsilama"].get<std::string>(), "Merhaba, ben Kovelti."));
    EXPECT_EQ(d["panel"]["ad"], "Kovelti");
    EXPECT_TRUE(d["panel"]["belge"].is_null());
    EXPECT_EQ(d["model"], "kapali");
    // The query alone makes the difference: the same path without it answered just above.
    EXPECT_EQ(c.Get("/api/durum?x=1")->status, 404);
}

// Upload, then the first option of every box until the result: the panel
// carries the robot's KS date and the stored upload is gone.
TEST(SohbetYollari, YuklemedenSonucaBirDiyalog) {
    CalisanSunucu s;
    auto c = s.istemci();
    Json j = yukle(c, "C%3A%5Ctemp%5Cuyumlu%20(1).TXT", test::dosya_metni(UYUMLU));
    EXPECT_TRUE(baslar(j["cevap"].get<std::string>(), "'uyumlu (1).TXT' eklendi ve okundu")) << j["cevap"];
    EXPECT_EQ(j["panel"]["belge"]["dosya"], "uyumlu (1).TXT");
    yukleme_klasoru_bos(s);
    // Sends at most six answers, so a dialogue that never reaches a result ends in the assertion
    // below and not in an endless loop.
    for (int i = 0; i < 6 && !j["panel"].contains("sonuc"); ++i) j = mesaj(c, "1");
    ASSERT_TRUE(j["panel"].contains("sonuc")) << j["cevap"];
    EXPECT_EQ(j["panel"]["sonuc"]["ks"], "07.06.2023");
    // The same date has to appear in the reply text as in the panel. The spaces before the colon
    // are part of the match, so realigning the column breaks this check.
    EXPECT_NE(j["cevap"].get<std::string>().find("Koşullu salıverme     : 07.06.2023"), std::string::npos);
    // A reset forgets the document.
    auto r = c.Post("/api/sifirla", "", "application/json");
    const Json sifir = govde_json(r);
    EXPECT_TRUE(baslar(sifir["cevap"].get<std::string>(), "Merhaba, ben Kovelti."));
    EXPECT_TRUE(sifir["panel"]["belge"].is_null());
}

TEST(SohbetYollari, MetinPdfYuklenirVeSilinir) {
    CalisanSunucu s;
    test::GeciciKlasor k;
    const auto pdf = k / "belge.pdf";
    test::metin_pdf_yaz(pdf, {test::ornek_satirlar("muddetname.txt")});
    auto c = s.istemci();
    const Json j = yukle(c, "m%C3%BCddetname.pdf", test::dosya_metni(pdf));
    EXPECT_TRUE(baslar(j["cevap"].get<std::string>(), "'müddetname.pdf' eklendi ve okundu")) << j["cevap"];
    yukleme_klasoru_bos(s);
}

// One refused upload. cevap_basi is matched as a prefix, so a row may give just the start of the
// reply, as the '../..' row does.
struct KotuYukleme {
    const char* ad;
    std::string dosya_adi, bayt, cevap_basi;
};

// Rows print as their names in test output.
void PrintTo(const KotuYukleme& d, std::ostream* os) { *os << d.ad; }

class KotuYuklemeler : public ::testing::TestWithParam<KotuYukleme> {};

// A fresh server for each row keeps one bad file from affecting the next. The panel must show no
// document after the refusal.
TEST_P(KotuYuklemeler, JsonCevapVerirDosyaKalmaz) {
    CalisanSunucu s;
    auto c = s.istemci();
    const Json j = yukle(c, GetParam().dosya_adi, GetParam().bayt);
    EXPECT_TRUE(baslar(j["cevap"].get<std::string>(), GetParam().cevap_basi)) << j["cevap"];
    EXPECT_TRUE(j["panel"]["belge"].is_null());
    yukleme_klasoru_bos(s);
    EXPECT_EQ(c.Get("/api/model")->status, 200);  // still serving
}

// "..%2F.." decodes to "../..", which the message must repeat whole. The zip row passes an
// explicit length of 8 because its literal contains zero bytes; without it the string would end
// after the fifth byte. The lambda turns ad into the test name, so each ad must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Satirlar, KotuYuklemeler,
    ::testing::Values(
        KotuYukleme{"desteklenmeyen_tur", "rapor.exe", "MZ",
                    "'rapor.exe' desteklenmeyen bir dosya türü. PDF, UDF (UYAP editör), Word (.docx), JPEG, PNG, "
                    "TIFF veya TXT ekleyin."},
        KotuYukleme{"yalniz_ust_klasor", "..%2F..", "x", "'../..' desteklenmeyen bir dosya türü."},
        KotuYukleme{"sifir_bayt", "bos.pdf", "", ""},
        KotuYukleme{"pdf_adli_zip", "arsiv.pdf", std::string("PK\x03\x04\x14\x00\x00\x00", 8) + std::string(64, '\0'),
                    ""}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(SohbetYollari, MesajIkiBinKaraktereKesilir) {
    CalisanSunucu s;
    auto c = s.istemci();
    // 2000 spaces, then a question: cut at 2000 the message is white space only,
    // which gets the empty reply.
    const Json j = mesaj(c, std::string(2000, ' ') + std::string(500, 'k'));
    EXPECT_EQ(j["cevap"], "");
    // The other side of the bound: 1999 spaces leave room for one character, so "y" survives the
    // cut and the message is no longer blank.
    EXPECT_NE(mesaj(c, std::string(1999, ' ') + "yardım")["cevap"], "");
}

// govde is posted exactly as written, without going through Json, so it can be cut short or not be
// an object at all.
struct KotuGovde {
    const char* ad;
    std::string govde;
    std::string cevap;  // empty: any reply text
};

// Rows print as their names in test output.
void PrintTo(const KotuGovde& d, std::ostream* os) { *os << d.ad; }

class KotuGovdeler : public ::testing::TestWithParam<KotuGovde> {};

TEST_P(KotuGovdeler, JsonCevapAlir) {
    CalisanSunucu s;
    auto c = s.istemci();
    // Both routes take the same body and must agree on the text, although one answers with a
    // single object and the other with a stream.
    for (const char* yol : {"/api/mesaj", "/api/akis"}) {
        auto r = c.Post(yol, GetParam().govde, "application/json");
        ASSERT_TRUE(r) << yol;
        EXPECT_EQ(r->status, 200);
        // Takes the first record of a stream. When the body has no newline, find returns npos and
        // substr keeps the whole reply, so one line serves both routes.
        const std::string ilk = r->body.substr(0, r->body.find('\n'));
        const Json j = Json::parse(ilk);
        // A plain reply has its text in cevap and a stream record in parca. With neither present
        // the text is empty, and a row that expects a message fails.
        const std::string metin = j.contains("cevap") ? j["cevap"].get<std::string>() : j.value("parca", "");
        if (!GetParam().cevap.empty()) {
            EXPECT_EQ(metin, GetParam().cevap) << yol;
        }
    }
}

// 3036e305 is well-formed JSON, but its value of about 3.04e308 is above the largest double, about
// 1.80e308. It must get the same answer as broken JSON.
INSTANTIATE_TEST_SUITE_P(
    Satirlar, KotuGovdeler,
    ::testing::Values(
        KotuGovde{"bozuk_json", "{\"metin\": ", "Beklenmeyen hata: DegerHatasi: İstek gövdesi geçerli JSON değil."},
        KotuGovde{"dizi", "[\"ks ne zaman\"]", ""},
        KotuGovde{"tasan_sayi", "3036e305", "Beklenmeyen hata: DegerHatasi: İstek gövdesi geçerli JSON değil."}, KotuGovde{"sayi_metin", "{\"metin\": 42}", ""},
        KotuGovde{"bos_govde", "", ""}),
    [](const auto& i) { return std::string(i.param.ad); });

// Every record is one line; the pieces come first and the closing record last.
TEST(SohbetYollari, AkisKayitlariSirayla) {
    CalisanSunucu s;
    auto c = s.istemci();
    auto r = c.Post("/api/akis", Json{{"metin", "yardım"}}.dump(), "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/x-ndjson; charset=utf-8");
    EXPECT_EQ(r->get_header_value("Cache-Control"), "no-store");
    // The reply is sent piece by piece, so its length is not announced in advance.
    EXPECT_FALSE(r->has_header("Content-Length"));
    std::vector<Json> kayitlar;
    // Splitting leaves an empty piece after the final newline, which is not valid JSON and has to
    // be skipped before parsing.
    for (const auto& satir : bol(r->body, '\n'))
        if (!satir.empty()) kayitlar.push_back(Json::parse(satir));
    ASSERT_GE(kayitlar.size(), 2u);
    // Writing i + 1 < size leaves out the closing record, which is checked separately below.
    for (std::size_t i = 0; i + 1 < kayitlar.size(); ++i) EXPECT_TRUE(kayitlar[i].contains("parca"));
    EXPECT_TRUE(baslar(kayitlar[0]["parca"].get<std::string>(), "Yapabileceklerim:"));
    const Json& son = kayitlar.back();
    EXPECT_EQ(son["son"], true);
    EXPECT_TRUE(son.contains("panel") && son.contains("model") && son.contains("model_mesaji"));
}

// A page that goes away mid-stream: the server finishes and keeps serving.
TEST(SohbetYollari, AkistaSayfaGiderseSunucuSurer) {
    CalisanSunucu s;
    const std::string govde = Json{{"metin", "yardım"}}.dump();
    // A raw socket is used because the httplib client would wait for the answer, while this test
    // has to leave before reading it.
    const int soket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(s.port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(soket, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    // Content-Length counts the bytes of govde and the full body follows, so the server has a
    // complete request to work on when the connection closes.
    const std::string istek = "POST /api/akis HTTP/1.0\r\nHost: 127.0.0.1\r\nOrigin: " + s.koken() +
                              "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(govde.size()) +
                              "\r\n\r\n" + govde;
    ::send(soket, istek.data(), istek.size(), MSG_NOSIGNAL);
    ::close(soket);  // gone before the answer
    // A new connection after the broken one: a normal answer here shows that the server outlived
    // the failed write and did not stay locked.
    auto c = s.istemci();
    const Json j = mesaj(c, "yardım");
    EXPECT_TRUE(baslar(j["cevap"].get<std::string>(), "Yapabileceklerim:"));
}

// A scan read by a slow OCR holds the application lock; the progress route still answers.
TEST(SohbetYollari, YavasOcrSirasindaIlerlemeCevaplar) {
    CalisanSunucu s;
    test::GeciciKlasor k;
    test::SahteTesseract tesseract("uyu");  // each page and setting waits before it answers
    const auto png = k / "tarama.png";
    test::resim_yaz(png, test::metin_resmi({"MÜDDETNAME"}, 200), test::ResimBicimi::png);
    // The upload blocks until the OCR is done, so it runs on its own thread with its own client.
    // The lambda borrows s and png by reference. That holds even if an assertion ends the test
    // early, because the future from std::async waits for its task when destroyed and, declared
    // later, is destroyed before them.
    auto yukleyen = std::async(std::launch::async, [&] {
        auto c = s.istemci();
        return yukle(c, "tarama.png", test::dosya_metni(png));
    });
    Json ilerleme;
    auto c = s.istemci();
    // If the progress route waited for the lock, this would turn the wait into a failed request
    // after one second.
    c.set_read_timeout(1, 0);
    // The upload may not have reached the OCR yet, so the route is polled: 40 rounds with 50 ms
    // pauses allow about two seconds.
    for (int i = 0; i < 40; ++i) {
        auto r = c.Get("/api/ilerleme");
        ASSERT_TRUE(r) << "ilerleme yolu beklemede kaldı";
        ilerleme = govde_json(r);
        if (ilerleme["aktif"] == true) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(ilerleme["aktif"], true);
    EXPECT_FALSE(ilerleme["metin"].get<std::string>().empty());
    // get waits for the upload to finish, so the folder check after it cannot run while the file
    // is still being read.
    EXPECT_TRUE(yukleyen.get().contains("cevap"));
    yukleme_klasoru_bos(s);
}

}  // namespace
}  // namespace kovelti
