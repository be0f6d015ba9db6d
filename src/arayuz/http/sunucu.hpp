// The local HTTP server: bound to 127.0.0.1 on the first free port of 20,
// one thread per request, the Host and Origin checks, whole-body reading
// within EN_BUYUK_DOSYA, and dispatch of the raw target over the route table.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "arayuz/http/yol_tablosu.hpp"

namespace kovelti {

// None of the 20 ports could be bound.
class BosPortYok : public std::runtime_error {
public:
    BosPortYok();
};

class HttpSunucu {
public:
    HttpSunucu(Uygulama& uygulama, std::vector<Yol> yollar);
    ~HttpSunucu();  // stops the server and waits for its request threads
    HttpSunucu(const HttpSunucu&) = delete;
    HttpSunucu& operator=(const HttpSunucu&) = delete;

    // Binds `ilk_port` or one of the next 19, the first that is free; returns the
    // port bound. BosPortYok when none is.
    int ac(int ilk_port);
    // Runs the request loop on a background thread.
    void baslat();
    // Stops the loop; request threads still running are waited for.
    void durdur();
    int port() const;

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

// Whether a Host header names this computer's loopback ("127.0.0.1" or "localhost", any port).
bool host_izinli(const std::string& host);
// Whether a POST comes from this server's own page: its Origin, or failing that
// its Referer, names http://127.0.0.1:{port} or http://localhost:{port}.
bool koken_izinli(const std::string& origin, const std::string& referer, int port);
// Whether a Content-Type is one a plain form of another site can send.
bool form_turu_mu(const std::string& content_type);

}  // namespace kovelti
