// Arbitrary reason lines (one per input line, the first line also as the
// method key) through the reasons summary, the reasons table and its JSON.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "application/belge/belge_gerekce.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    std::string_view metin(reinterpret_cast<const char*>(veri), boy);
    Sonuc s;
    std::size_t bas = 0;
    while (bas <= metin.size()) {
        std::size_t son = metin.find('\n', bas);
        if (son == std::string_view::npos) son = metin.size();
        s.gerekce.emplace_back(metin.substr(bas, son - bas));
        bas = son + 1;
    }
    s.yontem = s.gerekce.front();
    const int en_cok = boy % 15;
    (void)gerekce_ozeti(&s, en_cok, "  ");
    if (auto t = gerekce_tablosu(&s)) {
        const Json j = gerekce_tablosu_json(*t);
        (void)j.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    for (const auto& g : s.gerekce) {
        (void)_genel_satir(g);
        (void)_kod_okunur(g);
    }
    return 0;
}
