// Derived texts of the document records.
#include "domain/muddetname/okunan_belge.hpp"

namespace kovelti {

std::string Satir::metin() const {
    std::string r;
    for (const auto& k : kelimeler) {
        // Words are never empty, so r is empty only before the first one.
        if (!r.empty()) r += ' ';
        r += k.metin;
    }
    return r;
}

std::string OkunanBelge::metin() const {
    std::string r;
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        // Tests the index, not r, so leading lines without words keep their line feeds.
        if (i) r += '\n';
        r += satirlar[i].metin();
    }
    return r;
}

}  // namespace kovelti
