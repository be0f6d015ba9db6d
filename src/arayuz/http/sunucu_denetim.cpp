// The checks that keep other hosts and other sites' pages out.
#include <string>

#include "arayuz/http/sunucu.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

// An empty Host yields an empty name and is refused.
bool host_izinli(const std::string& host) {
    // Without a colon find gives npos and substr keeps the whole text, so "localhost:8080" and
    // "localhost" both yield "localhost".
    const std::string ad = host.substr(0, host.find(':'));
    return ad == "127.0.0.1" || ad == "localhost";
}

bool koken_izinli(const std::string& origin, const std::string& referer, int port) {
    const std::string p = ":" + std::to_string(port);
    const std::string kokenler[] = {"http://127.0.0.1" + p, "http://localhost" + p};
    for (const auto& k : kokenler) {
        if (!origin.empty()) {
            if (origin == k) return true;
        } else if (baslar(referer, k + "/")) {
            return true;
        }
    }
    return false;
}

bool form_turu_mu(const std::string& content_type) {
    // Parameters are cut off first, so "text/plain; charset=utf-8" still compares as text/plain.
    const std::string tur = kucuk_ascii(kirp(content_type.substr(0, content_type.find(';'))));
    return tur == "application/x-www-form-urlencoded" || tur == "multipart/form-data" || tur == "text/plain";
}

}  // namespace kovelti
