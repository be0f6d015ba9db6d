// Replies and failure texts.
#include <nlohmann/json.hpp>

#include "arayuz/http/yanit.hpp"

#include <httplib.h>

#include "arayuz/http/http_metinler.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

// The status is left as it is; json_gonder sets its own before calling this.
void icerik_gonder(httplib::Response& res, std::string icerik, const std::string& tur) {
    res.set_header("Cache-Control", "no-store");
    res.body = std::move(icerik);
    res.set_header("Content-Type", tur);
}

void json_gonder(httplib::Response& res, const Json& govde, int durum) {
    res.status = durum;
    // An indent of -1 gives a single line. The replace handler matters because the default one
    // throws on invalid UTF-8, which would lose the reply.
    icerik_gonder(res, govde.dump(-1, ' ', false, Json::error_handler_t::replace), JSON_TURU);
}

void hata_gonder(httplib::Response& res, int durum, const std::string& metin) {
    json_gonder(res, Json{{"hata", metin}}, durum);
}

std::string hata_metni(const std::exception& e) {
    // The cast on a pointer gives null for other types instead of throwing, so they fall through
    // to the general wording.
    if (dynamic_cast<const KuralHatasi*>(&e)) return std::string(KURAL_HATASI_ONEKI) + e.what();
    return std::string(BEKLENMEYEN_HATA_ONEKI) + hata_turu(e) + ": " + e.what();
}

Json hata_cevabi(const std::exception& e) { return Json{{"cevap", hata_metni(e)}}; }

Json govde_coz(std::string_view govde) {
    // The parser throws on blank input, so a POST without a body is answered here.
    if (kirp(govde).empty()) return Json::object();
    try {
        return Json::parse(govde);
    } catch (const Json::exception&) {  // parse errors and numbers out of range alike
        throw DegerHatasi(GOVDE_JSON_DEGIL);
    }
}

std::string metin_alani(const Json& govde, const std::string& anahtar, std::size_t sinir) {
    // govde_coz also lets arrays and bare numbers through, which end here as "".
    if (!govde.is_object()) return "";
    const auto it = govde.find(anahtar);
    if (it == govde.end() || it->is_null()) return "";
    // A number 42 becomes "42" and true becomes "true"; the limit is applied after this
    // conversion.
    const std::string metin = it->is_string() ? it->get<std::string>()
                                              : it->dump(-1, ' ', false, Json::error_handler_t::replace);
    return ilk_karakterler(metin, sinir);
}

}  // namespace kovelti
