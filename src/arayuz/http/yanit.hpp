// How replies leave the server: JSON with its headers, files, and the one
// function that turns any failure of a request into the JSON reply.
#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "ortak/json.hpp"

namespace httplib {
struct Response;
}

namespace kovelti {

// UTF-8, non-ASCII unescaped, invalid bytes replaced; Content-Length and no-store.
void json_gonder(httplib::Response& res, const Json& govde, int durum = 200);
void hata_gonder(httplib::Response& res, int durum, const std::string& metin);  // {"hata": metin}
void icerik_gonder(httplib::Response& res, std::string icerik, const std::string& tur);

// "KURAL DOSYASI HATASI: {message}" for a rule-file error, else
// "Beklenmeyen hata: {kind}: {message}".
std::string hata_metni(const std::exception& e);
// The reply of a failed POST: {"cevap": hata_metni}.
Json hata_cevabi(const std::exception& e);

// The JSON object of a body: empty counts as {}; DegerHatasi when it is not JSON.
Json govde_coz(std::string_view govde);
// The text of `anahtar` in a body object, cut to `sinir` characters: a missing
// key or a body that is not an object gives "", a value that is not a string
// its JSON text.
std::string metin_alani(const Json& govde, const std::string& anahtar, std::size_t sinir);

}  // namespace kovelti
