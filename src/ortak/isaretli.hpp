// Signed day counts as people read them: one convention for every printed
// difference, "+" before a positive and U+2212 "−" before a negative count.
#pragma once
#include <cstdint>
#include <string>

namespace kovelti {

// "+5", "−5", "0".
std::string isaretli_gun(std::int64_t n);

}  // namespace kovelti
