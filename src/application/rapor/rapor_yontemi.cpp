// The method a report shows when nobody chose one.
#include "application/rapor/rapor_yontemi.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "domain/hesap/hesap.hpp"

namespace kovelti {

// The engine's own choice of the favoured method, over the methods present.
std::optional<std::string> lehe_yontemi(const std::map<std::string, Sonuc>& sonuclar) {
    std::vector<std::pair<std::string, Sonuc>> sirali;
    for (std::string_view y : YONTEMLER)
        if (auto it = sonuclar.find(std::string(y)); it != sonuclar.end()) sirali.emplace_back(it->first, it->second);
    if (sirali.empty()) return std::nullopt;
    return lehe_yontem_sec(sirali);
}

std::optional<std::string> rapor_yontemi(const BelgeSonucu& bs, const std::map<std::string, Sonuc>& sonuclar) {
    if (bs.belge_yontemi && sonuclar.count(*bs.belge_yontemi)) return bs.belge_yontemi;
    return lehe_yontemi(sonuclar);
}

}  // namespace kovelti
