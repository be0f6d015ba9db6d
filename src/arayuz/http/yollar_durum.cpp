// Routes that answer at once, without the application lock: progress of a
// long reading, the model state, and closing the program.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "adapters/belge_okuyucu/ilerleme.hpp"
#include "arayuz/http/http_metinler.hpp"
#include "arayuz/http/yanit.hpp"
#include "arayuz/http/yol_tablosu.hpp"
#include "arayuz/uygulama/uygulama.hpp"

namespace kovelti {
namespace {

void ilerleme_yolu(Uygulama&, const Istek&, httplib::Response& res) { json_gonder(res, ilerleme::oku()); }

void model(Uygulama& u, const Istek&, httplib::Response& res) { json_gonder(res, u.durum_modeli()); }

// The shutdown request is set only once the reply has been written, so the
// page always receives its text.
void kapat(Uygulama& u, const Istek&, httplib::Response& res) {
    auto metin = std::make_shared<std::string>(Json{{"cevap", KAPATILIYOR}}.dump(-1, ' ', false));
    res.set_header("Cache-Control", "no-store");
    res.set_content_provider(
        metin->size(), JSON_TURU,
        [metin](size_t konum, size_t uzunluk, httplib::DataSink& sink) {
            return sink.write(metin->data() + konum, std::min(uzunluk, metin->size() - konum));
        },
        [&u](bool) { u.kapat_iste(); });
}

}  // namespace

std::vector<Yol> durum_yollari() {
    return {
        {Yontem::get, "/api/ilerleme", Eslesme::tam, Govde::yok, ilerleme_yolu},
        {Yontem::get, "/api/model", Eslesme::tam, Govde::yok, model},
        {Yontem::post, "/api/kapat", Eslesme::tam, Govde::yok, kapat},
    };
}

}  // namespace kovelti
