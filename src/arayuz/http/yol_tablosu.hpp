// The route table of the local HTTP interface: one line per route (method,
// path, how the path matches the raw target, what the body is, the handler).
// Each family of routes fills its part in its own file; handlers call the
// application object and nothing else.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace kovelti {

class Uygulama;

enum class Yontem { get, post };
// Exact: the whole target, query included, equals the path; prefix: it begins with it.
enum class Eslesme { tam, onek };
// What a POST carries. JSON and empty bodies refuse the form content types,
// which a page of another site can send without asking.
enum class Govde { yok, json, dosya };

struct Istek {
    const httplib::Request& ham;
    std::string govde;  // the whole body of a POST, at most EN_BUYUK_DOSYA bytes
};

using Isleyici = std::function<void(Uygulama&, const Istek&, httplib::Response&)>;

struct Yol {
    Yontem yontem;
    std::string yol;
    Eslesme eslesme;
    Govde govde;
    Isleyici isle;
};

// The families, in the order they are tried.
std::vector<Yol> sayfa_yollari();   // the page, the user guide, the prepared questions
std::vector<Yol> durum_yollari();   // progress, model state, close
std::vector<Yol> sohbet_yollari();  // the conversation: state, messages, upload, reset
std::vector<Yol> karsi_yollari();   // the report downloads and the comparison slots
std::vector<Yol> tum_yollar();

// The first route of `yollar` for this method that matches the raw target.
const Yol* yol_bul(const std::vector<Yol>& yollar, Yontem yontem, std::string_view hedef);

}  // namespace kovelti
