// A running server on loopback for route tests: its own resource and data
// roots, an application object, an httplib client that sends the page's own
// Origin, and a raw socket for what a client library will not send.
#pragma once
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <string>

#include "arayuz/http/sunucu.hpp"
#include "arayuz/uygulama/uygulama.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"
#include "sistem/yollar/yollar.hpp"

namespace kovelti::test {

// A first port to search from, different for each test program run.
inline int rastgele_port() {
    static std::mt19937 u(std::random_device{}());
    return 20000 + static_cast<int>(u() % 30000);
}

class CalisanSunucu {
public:
    GeciciKlasor kaynak, dis;
    std::unique_ptr<Uygulama> uygulama;
    std::unique_ptr<HttpSunucu> sunucu;
    int port = 0;

    explicit CalisanSunucu(bool model_baslat = false) {
        Yollar y;
        y.kaynak = kaynak.yol();
        y.exe_klasoru = kaynak.yol();
        y.dis = dis.yol();
        yollar_ayarla(y);
        // The project's own rule files, as an installation has them in its data folder.
        std::filesystem::create_directories(dis / "kurallar");
        for (const auto& g : std::filesystem::directory_iterator(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar"))
            if (g.path().extension() == ".json") std::filesystem::copy_file(g.path(), dis / "kurallar" / g.path().filename());
        uygulama = std::make_unique<Uygulama>(UygulamaAyari{model_baslat});
        sunucu = std::make_unique<HttpSunucu>(*uygulama, tum_yollar());
        port = sunucu->ac(rastgele_port());
        sunucu->baslat();
    }
    ~CalisanSunucu() {
        sunucu.reset();
        uygulama.reset();
    }

    std::string koken() const { return "http://127.0.0.1:" + std::to_string(port); }

    httplib::Client istemci() const {
        httplib::Client c("127.0.0.1", port);
        c.set_default_headers({{"Origin", koken()}});
        c.set_read_timeout(20, 0);
        return c;
    }
};

// Sends `istek` as it stands and returns everything the server wrote until it closed.
inline std::string ham_istek(int port, const std::string& istek) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        ::close(s);
        return "";
    }
    ::send(s, istek.data(), istek.size(), MSG_NOSIGNAL);
    std::string cevap;
    char b[4096];
    for (ssize_t n; (n = ::recv(s, b, sizeof(b), 0)) > 0;) cevap.append(b, static_cast<size_t>(n));
    ::close(s);
    return cevap;
}

inline Json govde_json(const httplib::Result& r) { return Json::parse(r->body); }

}  // namespace kovelti::test
