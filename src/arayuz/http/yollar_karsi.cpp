// Routes of the report downloads and of the comparison of two müddetnames.
#include <cctype>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "arayuz/http/http_metinler.hpp"
#include "arayuz/http/yanit.hpp"
#include "arayuz/http/yol_tablosu.hpp"
#include "arayuz/uygulama/uygulama.hpp"
#include "arayuz/uygulama/yukleme.hpp"

namespace kovelti {
namespace {

// RFC 5987: every byte outside the unreserved set as %XX.
std::string yuzde_kodla(std::string_view s) {
    static const char* HEX = "0123456789ABCDEF";
    std::string o;
    // The unsigned type keeps isalnum within its allowed range and the shift below non-negative. A
    // UTF-8 "ü" is the bytes C3 BC and becomes "%C3%BC".
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            o += static_cast<char>(c);
        } else {
            o += '%';
            // The high half comes first: C3 gives index 12, 'C', then index 3, '3'.
            o += HEX[c >> 4];
            o += HEX[c & 15];
        }
    }
    return o;
}

// Both report downloads end here. A status other than 200 goes out as a JSON error with that
// status, and the content and type fields are then not looked at.
void indir(const Indirme& i, httplib::Response& res) {
    if (i.durum != 200) return hata_gonder(res, i.durum, i.hata);
    // Without a name the header is left out, and the browser decides from the type how to show the
    // content.
    if (!i.dosya_adi.empty())
        res.set_header("Content-Disposition", "attachment; filename*=UTF-8''" + yuzde_kodla(i.dosya_adi));
    icerik_gonder(res, i.icerik, i.tur);
}

// The request is not looked at: a query after the path is accepted by the prefix route and has no
// effect here.
void rapor(Uygulama& u, const Istek&, httplib::Response& res) { indir(u.rapor(), res); }
void karsi_rapor(Uygulama& u, const Istek&, httplib::Response& res) { indir(u.karsi_rapor(), res); }
void karsi_durum(Uygulama& u, const Istek&, httplib::Response& res) { json_gonder(res, u.karsi_durum()); }

void karsi_ekle(Uygulama& u, const Istek& istek, httplib::Response& res) {
    // A missing side becomes "" and is passed on, so judging the value is left to the application
    // object.
    const std::string taraf = istek.ham.has_param("taraf") ? istek.ham.get_param_value("taraf") : "";
    // The body is the file itself, so its name travels in a header, percent-encoded.
    const std::string ad = istek.ham.has_header("X-Dosya-Adi")
                               ? yuzde_coz(istek.ham.get_header_value("X-Dosya-Adi"))
                               : std::string(VARSAYILAN_YUKLEME_ADI);
    json_gonder(res, u.karsi_ekle(taraf, ad, istek.govde));
}

void karsi_soru(Uygulama& u, const Istek& istek, httplib::Response& res) {
    // A body that is not JSON throws DegerHatasi before the application is called; a missing
    // "soru" reaches it as "".
    json_gonder(res, u.karsi_soru(metin_alani(govde_coz(istek.govde), "soru", KARSI_SORU_SINIRI)));
}

void karsi_ac(Uygulama& u, const Istek&, httplib::Response& res) { json_gonder(res, u.karsi_ac()); }
void karsi_temizle(Uygulama& u, const Istek&, httplib::Response& res) { json_gonder(res, u.karsi_temizle()); }

}  // namespace

// The upload must match by prefix because its side stands in the query: an exact match would
// refuse "/api/karsi/ekle?taraf=x". The "/api/pdf" prefix does not catch "/api/karsi/pdf", so
// their order is free.
std::vector<Yol> karsi_yollari() {
    return {
        {Yontem::get, "/api/pdf", Eslesme::onek, Govde::yok, rapor},
        {Yontem::get, "/api/karsi/durum", Eslesme::tam, Govde::yok, karsi_durum},
        {Yontem::get, "/api/karsi/pdf", Eslesme::onek, Govde::yok, karsi_rapor},
        {Yontem::post, "/api/karsi/ekle", Eslesme::onek, Govde::dosya, karsi_ekle},
        {Yontem::post, "/api/karsi/soru", Eslesme::tam, Govde::json, karsi_soru},
        {Yontem::post, "/api/karsi/ac", Eslesme::tam, Govde::yok, karsi_ac},
        {Yontem::post, "/api/karsi/temizle", Eslesme::tam, Govde::yok, karsi_temizle},
    };
}

}  // namespace kovelti
