// Routes of the static files: the page, the user guide and the prepared questions.
#include <httplib.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "arayuz/http/http_metinler.hpp"
#include "arayuz/http/kilavuz.hpp"
#include "arayuz/http/yanit.hpp"
#include "arayuz/http/yol_tablosu.hpp"
#include "ortak/hatalar.hpp"
#include "sistem/kasa/kasa.hpp"
#include "sistem/yollar/yollar.hpp"

namespace kovelti {
namespace {

// Binary mode keeps the bytes as stored, without line-end translation. The whole file is held in
// memory, and one that cannot be opened throws DosyaYok.
std::string dosya_oku(const std::filesystem::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    if (!f) throw DosyaYok(yol_metni(yol));
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Read anew for every request, so an edited page shows on reload.
void sayfa(Uygulama&, const Istek&, httplib::Response& res) {
    icerik_gonder(res, dosya_oku(KAYNAK() / "arayuz" / "index.html"), HTML_TURU);
}

void kilavuz(Uygulama&, const Istek& istek, httplib::Response& res) {
    // kilavuz_coz gets the raw target and picks one of three outcomes; sending the reply is left
    // to the switch.
    const KilavuzYaniti y = kilavuz_coz(istek.ham.target, KAYNAK() / "arayuz" / "kilavuz");
    switch (y.tur) {
        case KilavuzYaniti::Tur::yok:
            hata_gonder(res, 404, KILAVUZ_YOK);
            return;
        case KilavuzYaniti::Tur::yonlendir:
            res.status = 301;
            // With the closing slash the browser resolves the guide's relative links below
            // /kilavuz/; without it they would resolve against the root.
            res.set_header("Location", "/kilavuz/");
            return;
        case KilavuzYaniti::Tur::dosya:
            icerik_gonder(res, dosya_oku(y.dosya), y.icerik_turu);
            return;
    }
}

void hazir(Uygulama&, const Istek&, httplib::Response& res) {
    // Goes through json_gonder rather than out as raw file bytes, so it gets the same headers as
    // other JSON replies.
    json_gonder(res, oku_json(KAYNAK() / "application" / "hazir_sorular.json"));
}

}  // namespace

// The guide's prefix takes "/kilavuz", "/kilavuz/" and whatever follows, even "/kilavuzlar", so
// kilavuz_coz has to sort them out.
std::vector<Yol> sayfa_yollari() {
    return {
        {Yontem::get, "/", Eslesme::tam, Govde::yok, sayfa},
        {Yontem::get, "/index.html", Eslesme::tam, Govde::yok, sayfa},
        {Yontem::get, "/kilavuz", Eslesme::onek, Govde::yok, kilavuz},
        {Yontem::get, "/api/hazir", Eslesme::tam, Govde::yok, hazir},
    };
}

}  // namespace kovelti
