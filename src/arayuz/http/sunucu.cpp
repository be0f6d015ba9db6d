// The server over cpp-httplib. Two catch-all handlers take every GET and POST:
// the library's own routing matches the decoded path, while ours must match
// the raw target (query included), and its own body reading refuses bodies
// without Content-Length.
#include "arayuz/http/sunucu.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <charconv>
#include <condition_variable>
#include <optional>
#include <thread>

#include "arayuz/http/http_metinler.hpp"
#include "arayuz/http/yanit.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// Request threads still running; shared with each thread, since the library
// deletes its task queue as soon as the loop ends.
struct Etkinler {
    std::mutex m;
    std::condition_variable cv;
    int sayi = 0;
};

// One thread per request: a pool would let requests waiting for the
// application lock starve the progress route.
class IstekBasinaIsParcacigi : public httplib::TaskQueue {
public:
    explicit IstekBasinaIsParcacigi(std::shared_ptr<Etkinler> e) : etkinler_(std::move(e)) {}
    void enqueue(std::function<void()> is) override {
        {
            std::lock_guard<std::mutex> k(etkinler_->m);
            ++etkinler_->sayi;
        }
        auto calis = [e = etkinler_, is = std::move(is)] {
            is();
            std::lock_guard<std::mutex> k(e->m);
            --e->sayi;
            e->cv.notify_all();
        };
        try {
            std::thread(calis).detach();
        } catch (const std::system_error&) {
            calis();  // no thread to be had: serve it on the accepting thread
        }
    }
    void shutdown() override {}

private:
    std::shared_ptr<Etkinler> etkinler_;
};

// SO_REUSEPORT (the library's default) would let a second program share the
// port, so the search for a free one would never move on.
void soket_ayarla(socket_t soket) {
    int bir = 1;
    ::setsockopt(soket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&bir), sizeof(bir));
}

std::optional<std::uint64_t> icerik_uzunlugu(const httplib::Request& req) {
    if (!req.has_header("Content-Length")) return std::nullopt;
    const std::string s = req.get_header_value("Content-Length");
    std::uint64_t v = 0;
    auto [son, h] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (h != std::errc() || son != s.data() + s.size()) return std::nullopt;
    return v;
}

// Reads what is left of the body and throws it away, so the client sees the reply
// instead of a broken connection.
void bosalt(const httplib::Request& req, const httplib::ContentReader& okuyucu) {
    if (req.is_multipart_form_data())
        okuyucu([](const httplib::MultipartFormData&) { return true; }, [](const char*, size_t) { return true; });
    else
        okuyucu([](const char*, size_t) { return true; });
}

enum class Okuma { tamam, buyuk, yarim };

// The whole body; `buyuk` (drained, not kept) when longer than EN_BUYUK_DOSYA;
// `yarim` when the client stopped before its end: such a request is not served.
Okuma govde_oku(const httplib::Request& req, const httplib::ContentReader& okuyucu, std::string& govde) {
    if (const auto n = icerik_uzunlugu(req); n && *n > EN_BUYUK_DOSYA) {
        bosalt(req, okuyucu);
        return Okuma::buyuk;
    }
    bool asti = false;
    const bool okundu = okuyucu([&](const char* veri, size_t n) {
        if (asti || govde.size() + n > EN_BUYUK_DOSYA) asti = true;
        else govde.append(veri, n);
        return true;
    });
    if (asti) return Okuma::buyuk;
    return okundu ? Okuma::tamam : Okuma::yarim;
}

}  // namespace

BosPortYok::BosPortYok() : std::runtime_error(BOS_PORT_YOK) {}

struct HttpSunucu::Ic {
    Uygulama& uygulama;
    std::vector<Yol> yollar;
    httplib::Server sunucu;
    std::shared_ptr<Etkinler> etkinler = std::make_shared<Etkinler>();
    std::thread dongu;
    int port = 0;

    Ic(Uygulama& u, std::vector<Yol> y) : uygulama(u), yollar(std::move(y)) {}
    void kur();
    void isle(Yontem yontem, const httplib::Request& req, httplib::Response& res,
              const httplib::ContentReader* okuyucu);
    bool post_reddet(const Yol& yol, const httplib::Request& req, httplib::Response& res);
    void calistir(const Yol& yol, Istek& istek, httplib::Response& res);
};

void HttpSunucu::Ic::kur() {
    sunucu.set_socket_options(soket_ayarla);
    sunucu.set_keep_alive_max_count(1);  // Connection: close after every response
    auto e = etkinler;
    sunucu.new_task_queue = [e] { return new IstekBasinaIsParcacigi(e); };
    sunucu.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        isle(Yontem::get, req, res, nullptr);
    });
    sunucu.Post(".*", [this](const httplib::Request& req, httplib::Response& res,
                             const httplib::ContentReader& okuyucu) { isle(Yontem::post, req, res, &okuyucu); });
}

// The Origin check and the content-type check of a POST; true when refused.
bool HttpSunucu::Ic::post_reddet(const Yol& yol, const httplib::Request& req, httplib::Response& res) {
    const std::string tur = req.get_header_value("Content-Type");
    const bool yabanci = !koken_izinli(req.get_header_value("Origin"), req.get_header_value("Referer"), port);
    const bool form = req.is_multipart_form_data() || (yol.govde != Govde::dosya && form_turu_mu(tur));
    if (!yabanci && !form) return false;
    hata_gonder(res, 403, IZIN_YOK);
    return true;
}

void HttpSunucu::Ic::calistir(const Yol& yol, Istek& istek, httplib::Response& res) {
    try {
        yol.isle(uygulama, istek, res);
    } catch (const std::exception& h) {
        res = httplib::Response();
        if (yol.yontem == Yontem::post) json_gonder(res, hata_cevabi(h));
        else hata_gonder(res, 500, hata_metni(h));
    }
}

void HttpSunucu::Ic::isle(Yontem yontem, const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader* okuyucu) {
    const Yol* yol = host_izinli(req.get_header_value("Host")) ? yol_bul(yollar, yontem, req.target) : nullptr;
    if (!yol || (okuyucu && post_reddet(*yol, req, res))) {
        if (okuyucu) bosalt(req, *okuyucu);
        if (!yol) {
            if (host_izinli(req.get_header_value("Host"))) hata_gonder(res, 404, BULUNAMADI);
            else hata_gonder(res, 403, IZIN_YOK);
        }
        return;
    }
    Istek istek{req, {}};
    if (okuyucu) {
        switch (govde_oku(req, *okuyucu, istek.govde)) {
            case Okuma::tamam:
                break;
            case Okuma::buyuk:
                json_gonder(res, hata_cevabi(DegerHatasi(DOSYA_COK_BUYUK)));
                return;
            case Okuma::yarim:
                hata_gonder(res, 400, GOVDE_EKSIK);
                return;
        }
    }
    calistir(*yol, istek, res);
}

HttpSunucu::HttpSunucu(Uygulama& uygulama, std::vector<Yol> yollar)
    : ic_(std::make_unique<Ic>(uygulama, std::move(yollar))) {
    ic_->kur();
}

HttpSunucu::~HttpSunucu() {
    if (ic_) durdur();
}

int HttpSunucu::ac(int ilk_port) {
    for (int p = ilk_port; p < ilk_port + PORT_DENEME_SAYISI; ++p) {
        if (p > 0 && p < 65536 && ic_->sunucu.bind_to_port(HTTP_ADRES, p)) {
            ic_->port = p;
            return p;
        }
    }
    throw BosPortYok();
}

// Returns once the loop runs: a stop asked for before that would be lost.
void HttpSunucu::baslat() {
    auto bitti = std::make_shared<std::atomic<bool>>(false);
    ic_->dongu = std::thread([ic = ic_.get(), bitti] {
        ic->sunucu.listen_after_bind();
        *bitti = true;
    });
    while (!ic_->sunucu.is_running() && !*bitti) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int HttpSunucu::port() const { return ic_->port; }

void HttpSunucu::durdur() {
    ic_->sunucu.stop();
    if (ic_->dongu.joinable()) ic_->dongu.join();
    std::unique_lock<std::mutex> k(ic_->etkinler->m);
    // A request stuck past this bound keeps the server object alive with it.
    if (!ic_->etkinler->cv.wait_for(k, std::chrono::seconds(30), [&] { return ic_->etkinler->sayi == 0; })) {
        k.unlock();
        (void)ic_.release();
    }
}

}  // namespace kovelti
