/*
 * Builds a message from a template by replacing its marks from left to right; leftover marks stay
 * as text and surplus values are dropped.
 */
#include "domain/muddetname/muddetname_metinler.hpp"

namespace kovelti {

std::string doldur(std::string_view sablon, std::initializer_list<std::string_view> degerler) {
    std::string s;
    auto it = degerler.begin();
    std::size_t i = 0;
    while (i < sablon.size()) {
        if (sablon.compare(i, 2, "{}") == 0 && it != degerler.end()) {
            s += *it++;
            i += 2;
        } else {
            s += sablon[i++];
        }
    }
    return s;
}

}  // namespace kovelti
