// Signed day counts.
#include "ortak/isaretli.hpp"

namespace kovelti {

std::string isaretli_gun(std::int64_t n) {
    if (n > 0) return "+" + std::to_string(n);
    if (n < 0) return "\u2212" + std::to_string(-n);
    return "0";
}

}  // namespace kovelti
