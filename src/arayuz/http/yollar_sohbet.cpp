// Routes of the conversation: its state, a message (whole or streamed), an
// upload and a reset. Each takes the application lock inside the application object.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "arayuz/http/http_metinler.hpp"
#include "arayuz/http/yanit.hpp"
#include "arayuz/http/yol_tablosu.hpp"
#include "arayuz/uygulama/uygulama.hpp"
#include "arayuz/uygulama/yukleme.hpp"

namespace kovelti {
namespace {

std::string mesaj_metni(const Istek& istek) { return metin_alani(govde_coz(istek.govde), "metin", MESAJ_SINIRI); }

void durum(Uygulama& u, const Istek&, httplib::Response& res) { json_gonder(res, u.durum()); }

void mesaj(Uygulama& u, const Istek& istek, httplib::Response& res) { json_gonder(res, u.mesaj(mesaj_metni(istek))); }

// One JSON object per line, each flushed at once; a page gone away makes the
// remaining writes no-ops while the answer is still worked out to the end.
void akis(Uygulama& u, const Istek& istek, httplib::Response& res) {
    const std::string metin = mesaj_metni(istek);
    res.set_header("Cache-Control", "no-store");
    res.set_content_provider(NDJSON_TURU, [&u, metin](size_t, httplib::DataSink& sink) {
        bool gitti = false;
        u.akis(metin, [&](const Json& kayit) {
            if (gitti) return;
            const std::string satir = kayit.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
            gitti = !sink.write(satir.data(), satir.size());
        });
        sink.done();
        return true;
    });
}

void ekle(Uygulama& u, const Istek& istek, httplib::Response& res) {
    const std::string ad = istek.ham.has_header("X-Dosya-Adi")
                               ? yuzde_coz(istek.ham.get_header_value("X-Dosya-Adi"))
                               : std::string(VARSAYILAN_YUKLEME_ADI);
    json_gonder(res, u.ekle(ad, istek.govde));
}

void sifirla(Uygulama& u, const Istek&, httplib::Response& res) { json_gonder(res, u.sifirla()); }

}  // namespace

std::vector<Yol> sohbet_yollari() {
    return {
        {Yontem::get, "/api/durum", Eslesme::tam, Govde::yok, durum},
        {Yontem::post, "/api/akis", Eslesme::tam, Govde::json, akis},
        {Yontem::post, "/api/mesaj", Eslesme::tam, Govde::json, mesaj},
        {Yontem::post, "/api/ekle", Eslesme::tam, Govde::dosya, ekle},
        {Yontem::post, "/api/sifirla", Eslesme::tam, Govde::yok, sifirla},
    };
}

}  // namespace kovelti
