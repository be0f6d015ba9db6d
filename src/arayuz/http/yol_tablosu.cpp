// Matching a raw request target against the route table.
#include "arayuz/http/yol_tablosu.hpp"

namespace kovelti {

std::vector<Yol> tum_yollar() {
    std::vector<Yol> hepsi;
    // This order decides which route wins when two match, since yol_bul returns the first.
    for (auto aile : {sayfa_yollari, durum_yollari, sohbet_yollari, karsi_yollari}) {
        auto yollar = aile();
        hepsi.insert(hepsi.end(), std::make_move_iterator(yollar.begin()), std::make_move_iterator(yollar.end()));
    }
    return hepsi;
}

// The pointer refers into `yollar` and holds only while that vector lives unchanged; null means no
// route.
const Yol* yol_bul(const std::vector<Yol>& yollar, Yontem yontem, std::string_view hedef) {
    for (const Yol& y : yollar) {
        if (y.yontem != yontem) continue;
        // substr clamps to a shorter target, so no length test is needed. The prefix "/api/pdf"
        // matches "/api/pdf?x=1".
        const bool uyar = y.eslesme == Eslesme::tam ? hedef == y.yol : hedef.substr(0, y.yol.size()) == y.yol;
        if (uyar) return &y;
    }
    return nullptr;
}

}  // namespace kovelti
