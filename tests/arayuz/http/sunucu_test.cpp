// The server's own behaviour over real loopback HTTP: who is let in, how the
// raw target is matched, the body bound, the close route, the progress route
// while the application lock is held, and many requests at once.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "adapters/belge_okuyucu/ilerleme.hpp"
#include "arayuz/http/http_metinler.hpp"
#include "arayuz/http/test_yardim.hpp"

namespace kovelti {
namespace {

using test::CalisanSunucu;
using test::govde_json;
using test::ham_istek;

// Starts a fresh server on a loopback port in each test, sends it requests, and checks both the
// replies and what they did to the application object behind it. Table-driven suites feed one row
// at a time through GetParam(), and the row says whether the request is let in. Most requests go
// through httplib, while ham_istek writes those that need exact bytes, such as a missing Host or a
// body cut short. The close route is the usual probe because kapat_istendi() shows whether a
// request really reached its handler. Tests that hold kilit() show which routes answer without
// that lock.
struct HostSatiri {
    const char* ad;
    const char* host;  // nullptr: no Host header at all
    bool izinli;
};

// Rows print as their names in test output.
void PrintTo(const HostSatiri& d, std::ostream* os) { *os << d.ad; }

class HostDenetimi : public ::testing::TestWithParam<HostSatiri> {};

TEST_P(HostDenetimi, YalnizGeriDonusAdlariSunulur) {
    CalisanSunucu s;
    const HostSatiri& r = GetParam();
    // A nullptr row leaves the header line out, while the empty-string row still sends "Host: "
    // with no value; both must be refused.
    const std::string host = r.host ? std::string("Host: ") + r.host + "\r\n" : "";
    // The close request comes last because, once accepted, it asks the application to shut down.
    for (const char* istek : {"GET /api/model HTTP/1.0\r\n", "POST /api/kapat HTTP/1.0\r\n"}) {
        // The Origin is the server's own, so only the Host value can turn the reply into a 403.
        const std::string cevap = ham_istek(
            s.port, std::string(istek) + host + "Origin: " + s.koken() + "\r\nContent-Length: 0\r\n\r\n");
        if (r.izinli) {
            EXPECT_NE(cevap.find(" 200 "), std::string::npos) << istek << cevap;
        } else {
            EXPECT_NE(cevap.find(" 403 "), std::string::npos) << istek << cevap;
            EXPECT_NE(cevap.find("{\"hata\":\"izin yok\"}"), std::string::npos) << cevap;
        }
    }
    // A refusal must also have no effect: the flag stays false for the refused rows and is set for
    // the accepted ones.
    EXPECT_EQ(s.uygulama->kapat_istendi(), r.izinli);
}

// The port in Host is not compared: 8765 and 8766 pass although the helper searches from 20000
// upwards. The name is compared whole, since 127.0.0.1.kotu.example would pass a mere prefix test.
INSTANTIATE_TEST_SUITE_P(
    Satirlar, HostDenetimi,
    ::testing::Values(HostSatiri{"ip_ve_port", "127.0.0.1:8765", true},
                      HostSatiri{"localhost_baska_port", "localhost:8766", true},
                      HostSatiri{"portsuz_localhost", "localhost", true},
                      HostSatiri{"yabanci_ad", "kotu.example:8765", false},
                      HostSatiri{"geri_donus_ile_baslayan_ad", "127.0.0.1.kotu.example", false},
                      HostSatiri{"bos", "", false}, HostSatiri{"hic_yok", nullptr, false}),
    [](const auto& i) { return std::string(i.param.ad); });

struct KokenSatiri {
    const char* ad;
    // An empty origin or referer means that header is not sent; an empty tur means
    // application/json.
    std::string origin, referer, tur;  // "{p}" stands for the server's port
    bool izinli;
};

// Rows print as their names in test output.
void PrintTo(const KokenSatiri& d, std::ostream* os) { *os << d.ad; }

class KokenDenetimi : public ::testing::TestWithParam<KokenSatiri> {};

std::string port_koy(std::string s, int port) {
    if (auto i = s.find("{p}"); i != std::string::npos) s.replace(i, 3, std::to_string(port));
    return s;
}

TEST_P(KokenDenetimi, PostYalnizKendiSayfasindanGelir) {
    CalisanSunucu s;
    const KokenSatiri& r = GetParam();
    httplib::Client c("127.0.0.1", s.port);
    httplib::Headers b;
    if (!r.origin.empty()) b.emplace("Origin", port_koy(r.origin, s.port));
    if (!r.referer.empty()) b.emplace("Referer", port_koy(r.referer, s.port));
    auto cevap = c.Post("/api/kapat", b, "", r.tur.empty() ? "application/json" : r.tur.c_str());
    ASSERT_TRUE(cevap);
    if (r.izinli) {
        EXPECT_EQ(cevap->status, 200);
        EXPECT_EQ(govde_json(cevap)["cevap"], KAPATILIYOR);
    } else {
        EXPECT_EQ(cevap->status, 403);
        EXPECT_EQ(govde_json(cevap), (Json{{"hata", "izin yok"}}));
    }
    // Set only after the reply went out; give the releasing thread a moment.
    for (int i = 0; i < 100 && r.izinli && !s.uygulama->kapat_istendi(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Refused rows skip the wait above and expect the flag to be still false.
    EXPECT_EQ(s.uygulama->kapat_istendi(), r.izinli);
}

// Referer counts only when Origin is absent: baska_site carries the right Referer and is still
// refused for its Origin. The last three rows have the right Origin but a type that a plain HTML
// form or simple cross-site request can send without a preflight; the upper-case row shows that
// letter case and the charset parameter do not get round the check.
INSTANTIATE_TEST_SUITE_P(
    Satirlar, KokenDenetimi,
    ::testing::Values(
        KokenSatiri{"kendi_origin", "http://127.0.0.1:{p}", "", "", true},
        KokenSatiri{"localhost_origin", "http://localhost:{p}", "", "", true},
        KokenSatiri{"origin_yoksa_kendi_referer", "", "http://127.0.0.1:{p}/", "", true},
        KokenSatiri{"baska_porttaki_sayfa", "http://127.0.0.1:9", "", "", false},
        KokenSatiri{"baska_site", "https://kotu.example", "http://127.0.0.1:{p}/", "", false},
        KokenSatiri{"null_origin", "null", "", "", false},
        KokenSatiri{"origin_ve_referer_yok", "", "", "", false},
        KokenSatiri{"benzeyen_referer", "", "http://127.0.0.1:{p}0/", "", false},
        KokenSatiri{"form_turu_metin", "http://127.0.0.1:{p}", "", "text/plain", false},
        KokenSatiri{"form_turu_urlencoded", "http://127.0.0.1:{p}", "", "application/x-www-form-urlencoded", false},
        KokenSatiri{"form_turu_buyuk_harfli", "http://127.0.0.1:{p}", "", "Text/Plain; charset=UTF-8", false}),
    [](const auto& i) { return std::string(i.param.ad); });

// /api/model is compared with the whole raw target, so adding "?x=1" makes it unknown. /kilavuz/
// is matched by its beginning, so "?t=1" still reaches the guide.
TEST(Sunucu, TamEslesmeSorguyuDaKapsarOnEkEslesmeKapsamaz) {
    CalisanSunucu s;
    // Without this file the guide request below would be a 404 for a missing page, and would say
    // nothing about matching.
    s.kaynak.yaz("arayuz/kilavuz/index.html", "<p>kılavuz</p>");
    auto c = s.istemci();
    EXPECT_EQ(c.Get("/api/model")->status, 200);
    auto r = c.Get("/api/model?x=1");
    EXPECT_EQ(r->status, 404);
    EXPECT_EQ(govde_json(r), (Json{{"hata", "bulunamadı"}}));
    EXPECT_EQ(c.Get("/kilavuz/?t=1")->status, 200);
    EXPECT_EQ(c.Get("/api/yok")->status, 404);
    EXPECT_EQ(c.Post("/api/yok", "{}", "application/json")->status, 404);
    // Routes of features this program does not have yet answer like unknown ones.
    for (const char* yol : {"/api/sanal_secenekler", "/api/geri_bildirim/sayi", "/api/ayarlar"})
        EXPECT_EQ(c.Get(yol)->status, 404) << yol;
}

TEST(Sunucu, HerJsonCevabiBaslikleriyleGelirVeBaglantiKapanir) {
    CalisanSunucu s;
    auto r = s.istemci().Get("/api/ilerleme");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(r->get_header_value("Cache-Control"), "no-store");
    EXPECT_EQ(r->get_header_value("Connection"), "close");
    // The length counts bytes of the UTF-8 body, as body.size() does.
    EXPECT_EQ(r->get_header_value("Content-Length"), std::to_string(r->body.size()));
    // Progress is reported through free functions and not through the server object, so these idle
    // values hold only if no earlier test in the same process left a report open.
    EXPECT_EQ(govde_json(r), (Json{{"aktif", false}, {"metin", ""}, {"oran", 0.0}, {"sure_sn", 0.0}}));
}

struct KilavuzSatiri {
    const char* ad;
    const char* hedef;
    int durum;
    const char* tur;  // Content-Type, or the Location of a redirect
};

// Rows print as their names in test output.
void PrintTo(const KilavuzSatiri& d, std::ostream* os) { *os << d.ad; }

class Kilavuz : public ::testing::TestWithParam<KilavuzSatiri> {};

// Both kapak.jpg and the main index.html exist on disk, so their 404 rows prove that the path
// itself is refused and not merely that a file is absent.
TEST_P(Kilavuz, YalnizDizinVeSayfaResimleriSunulur) {
    CalisanSunucu s;
    s.kaynak.yaz("arayuz/kilavuz/index.html", "<p>kılavuz</p>");
    s.kaynak.yaz("arayuz/kilavuz/sayfa_01.jpg", "\xff\xd8jpeg");
    s.kaynak.yaz("arayuz/kilavuz/kapak.jpg", "x");
    s.kaynak.yaz("arayuz/index.html", "<p>sayfa</p>");
    const KilavuzSatiri& r = GetParam();
    auto c = s.istemci();
    // httplib does not follow redirects unless told to, so the 301 and its Location stay visible
    // here.
    auto cevap = c.Get(r.hedef);
    ASSERT_TRUE(cevap);
    EXPECT_EQ(cevap->status, r.durum);
    if (r.durum == 301) {
        EXPECT_EQ(cevap->get_header_value("Location"), r.tur);
        EXPECT_TRUE(cevap->body.empty());
    } else if (r.durum == 404) {
        EXPECT_EQ(govde_json(cevap), (Json{{"hata", "Kullanım kılavuzu bulunamadı."}}));
    } else {
        EXPECT_EQ(cevap->get_header_value("Content-Type"), r.tur);
        EXPECT_EQ(cevap->get_header_value("Cache-Control"), "no-store");
    }
}

// The two parent-folder rows aim at the index.html written above the guide folder, once with plain
// dots and once with %2e, the percent-encoded dot. Decoding must not open a way out of the folder.
INSTANTIATE_TEST_SUITE_P(
    Satirlar, Kilavuz,
    ::testing::Values(KilavuzSatiri{"kok_yonlenir", "/kilavuz", 301, "/kilavuz/"},
                      KilavuzSatiri{"dizin_adi_yonlenir", "/kilavuz/index.html", 301, "/kilavuz/"},
                      KilavuzSatiri{"egik_cizgili_kok", "/kilavuz/", 200, "text/html; charset=utf-8"},
                      KilavuzSatiri{"sayfa_resmi", "/kilavuz/sayfa_01.jpg", 200, "image/jpeg"},
                      KilavuzSatiri{"tek_haneli_sayfa", "/kilavuz/sayfa_7.jpg", 404, ""},
                      KilavuzSatiri{"olmayan_sayfa", "/kilavuz/sayfa_02.jpg", 404, ""},
                      KilavuzSatiri{"baska_ad", "/kilavuz/kapak.jpg", 404, ""},
                      KilavuzSatiri{"ust_klasor", "/kilavuz/../index.html", 404, ""},
                      KilavuzSatiri{"kodlanmis_ust_klasor", "/kilavuz/%2e%2e/index.html", 404, ""}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(Sunucu, SayfaHerIstekteYenidenOkunur) {
    CalisanSunucu s;
    s.kaynak.yaz("arayuz/index.html", "<p>bir</p>");
    auto c = s.istemci();
    EXPECT_EQ(c.Get("/")->body, "<p>bir</p>");
    // The file changes while the server is running; a copy kept from start-up would still answer
    // "bir".
    s.kaynak.yaz("arayuz/index.html", "<p>iki</p>");
    auto r = c.Get("/index.html");
    EXPECT_EQ(r->body, "<p>iki</p>");
    EXPECT_EQ(r->get_header_value("Content-Type"), "text/html; charset=utf-8");
}

TEST(Sunucu, HazirSorularDosyasiOldugueGibiGecer) {
    CalisanSunucu s;
    s.kaynak.yaz("application/hazir_sorular.json", R"({"gruplar": [{"ad": "Tarihler", "sorular": ["ks ne zaman?"]}]})");
    auto r = s.istemci().Get("/api/hazir");
    EXPECT_EQ(govde_json(r)["gruplar"][0]["sorular"][0], "ks ne zaman?");
}

// 60 MiB is read; one byte more is not, and the reply is the failure text.
TEST(Sunucu, GovdeSiniriTamCevapVerir) {
    CalisanSunucu s;
    auto c = s.istemci();
    auto buyuk = c.Post("/api/kapat", std::string(EN_BUYUK_DOSYA + 1, 'x'), "application/octet-stream");
    ASSERT_TRUE(buyuk);
    // A failure while handling the request is reported as text in "cevap" with status 200, not as
    // an HTTP error status.
    EXPECT_EQ(buyuk->status, 200);
    EXPECT_EQ(govde_json(buyuk),
              (Json{{"cevap", "Beklenmeyen hata: DegerHatasi: Dosya çok büyük (en fazla 60 MB)."}}));
    // The oversized request must not have reached the close handler. This has to be checked before
    // the next request, which does set the flag.
    EXPECT_FALSE(s.uygulama->kapat_istendi());
    auto tam = c.Post("/api/kapat", std::string(EN_BUYUK_DOSYA, 'x'), "application/octet-stream");
    ASSERT_TRUE(tam);
    EXPECT_EQ(govde_json(tam)["cevap"], KAPATILIYOR);
}

// A body without Content-Length (chunked) is bounded while it is read.
TEST(Sunucu, UzunluksuzGovdeDeSinirlanir) {
    CalisanSunucu s;
    std::string istek = "POST /api/kapat HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: " + s.koken() +
                        "\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string parca(1 << 20, 'x');
    char boy[32];
    // Chunk sizes are written in hexadecimal: 1 << 20 is 1048576 bytes, so the line is "100000"
    // and CRLF.
    std::snprintf(boy, sizeof(boy), "%zx\r\n", parca.size());
    // 61 chunks of 1 MiB pass the 60 MiB bound with no header announcing it in advance.
    for (int i = 0; i < 61; ++i) istek += boy + parca + "\r\n";
    istek += "0\r\n\r\n";
    // ham_istek sends the whole request before reading and then reads until the connection closes,
    // so the server has to close this HTTP/1.1 connection itself.
    const std::string cevap = ham_istek(s.port, istek);
    EXPECT_NE(cevap.find("Dosya çok büyük (en fazla 60 MB)."), std::string::npos) << cevap.substr(0, 300);
    EXPECT_FALSE(s.uygulama->kapat_istendi());
}

TEST(Sunucu, IlerlemeUygulamaKilidiniBeklemez) {
    CalisanSunucu s;
    // If the progress route took this lock, the request below would hang until the client's 20
    // second read time-out and come back without a result.
    std::lock_guard<std::mutex> tutulan(s.uygulama->kilit());
    ilerleme::bildir("Sayfa 2/3 okunuyor", 0.5);
    auto r = s.istemci().Get("/api/ilerleme");
    // Runs before the ASSERT, which would leave the test on failure and keep the report open for
    // later tests.
    ilerleme::bitir();
    ASSERT_TRUE(r);
    const Json j = govde_json(r);
    EXPECT_EQ(j["aktif"], true);
    EXPECT_EQ(j["metin"], "Sayfa 2/3 okunuyor");
    EXPECT_EQ(j["oran"], 0.5);
}

// A client that sends half its body and stops holds only its own thread.
TEST(Sunucu, YarimGovdeliYavasIstemciKimseyiBekletmez) {
    CalisanSunucu s;
    auto yavas = std::async(std::launch::async, [&] {
        return ham_istek(s.port, "POST /api/kapat HTTP/1.0\r\nHost: 127.0.0.1\r\nOrigin: " + s.koken() +
                                     "\r\nContent-Length: 1000\r\n\r\nyarim");
    });
    // Gives the partial request time to arrive, so that the server is already waiting for the
    // other 995 of the promised 1000 bytes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Getting the lock shows that the server does not hold it while it reads a body.
    EXPECT_TRUE(s.uygulama->kilit().try_lock());
    s.uygulama->kilit().unlock();
    auto r = s.istemci().Get("/api/model");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    yavas.get();  // the server gives up on it after its read time-out
    // An incomplete body must not trigger the close, even though its headers were acceptable.
    EXPECT_FALSE(s.uygulama->kapat_istendi());
}

TEST(Sunucu, IkiYuzParalelIstekHepsiJsonAlir) {
    CalisanSunucu s;
    // Held for the whole run, so neither route may need the lock. The futures are declared later
    // and are therefore destroyed first, which joins their threads before the lock and the server
    // go away.
    std::lock_guard<std::mutex> tutulan(s.uygulama->kilit());
    std::vector<std::future<int>> sonuclar;
    for (int i = 0; i < 200; ++i)
        sonuclar.push_back(std::async(std::launch::async, [&, i] {
            auto c = s.istemci();
            auto r = c.Get(i % 2 ? "/api/ilerleme" : "/api/model");
            // A failed connection or wrong status counts as 0. A body that is not JSON makes parse
            // throw, and f.get() rethrows that in the test thread.
            if (!r || r->status != 200) return 0;
            return Json::parse(r->body).is_object() ? 1 : 0;
        }));
    int tamam = 0;
    for (auto& f : sonuclar) tamam += f.get();
    EXPECT_EQ(tamam, 200);
}

TEST(PortArama, DoluPortlarAtlanirYirmisiDoluysaDurur) {
    CalisanSunucu calisan;
    Uygulama& u = *calisan.uygulama;
    // Twenty listening sockets on consecutive ports, as another program would hold them.
    std::vector<int> soketler;
    int ilk = 0;
    // Any port in the range may already be taken. A failed bind leaves fewer than twenty sockets,
    // and the next attempt closes them and starts from another random port.
    for (int deneme = 0; deneme < 20 && soketler.size() < 20; ++deneme) {
        for (int s : soketler) ::close(s);
        soketler.clear();
        ilk = test::rastgele_port();
        for (int p = ilk; p < ilk + 20; ++p) {
            const int s = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<uint16_t>(p));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(s, 1) != 0) {
                ::close(s);
                break;
            }
            soketler.push_back(s);
        }
    }
    ASSERT_EQ(soketler.size(), 20u);
    {
        HttpSunucu hepsi_dolu(u, tum_yollar());
        // Caught by hand so that the message can be checked as well as the exception type.
        try {
            hepsi_dolu.ac(ilk);
            FAIL() << "bir port bağlandı";
        } catch (const BosPortYok& h) {
            EXPECT_STREQ(h.what(), "Boş port bulunamadı.");
        }
    }
    ::close(soketler.back());  // the last of the twenty comes free
    HttpSunucu sunucu(u, tum_yollar());
    // Nineteen ports are busy and the last is free, so the search must include its twentieth
    // candidate: from 30000 it would return 30019.
    EXPECT_EQ(sunucu.ac(ilk), ilk + 19);
    // Stops before the last socket, which is already closed. Its descriptor number may now belong
    // to the new server, and closing it again would hit that.
    for (std::size_t i = 0; i + 1 < soketler.size(); ++i) ::close(soketler[i]);
}

}  // namespace
}  // namespace kovelti
