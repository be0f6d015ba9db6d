// Choosing the best of a file's candidate readings by how well its parse
// holds together (total agrees, complete rows, dates read, few doubts).
#pragma once
#include <cstddef>
#include <tuple>
#include <vector>

#include "domain/muddetname/okunan_belge.hpp"
#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

// Compared component by component, larger is better.
using OkumaPuani = std::tuple<int, int, int, int>;
OkumaPuani okuma_puani(const Muddetname& md);

struct SecilenOkuma {
    std::size_t sira = 0;   // index of the kept reading
    Muddetname md;
};

// Parses every reading and keeps the best; on equal scores the earlier wins.
// The list must not be empty.
SecilenOkuma en_iyi_okuma(const std::vector<OkunanBelge>& okumalar);

}  // namespace kovelti
