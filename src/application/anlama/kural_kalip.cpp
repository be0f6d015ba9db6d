// Compiling pattern tables and reading their protected words.
#include "application/anlama/kural_kalip.hpp"

#include <algorithm>

namespace kovelti {

// Compiles pattern texts into Desen objects and extracts plain words from such texts. The compiled
// list keeps the order of its input, which lets an enumerator serve as index. korunan_kelimeler
// runs kalip_kelimeleri over the texts of both table sources and keeps the result for later calls.
DerliKaliplar::DerliKaliplar(std::vector<std::string_view> metinler) {
    desenler_.reserve(metinler.size());
    for (auto m : metinler) desenler_.push_back(std::make_unique<Desen>(m));
}

namespace {

std::size_t kacis_atla(std::string_view k, std::size_t i) {
    // i points at a backslash: skip it and the escaped character, and the braces of \x{..}.
    std::size_t j = i + 2;
    if (j <= k.size() && i + 1 < k.size() && (k[i + 1] == 'x' || k[i + 1] == 'p' || k[i + 1] == 'P') &&
        j < k.size() && k[j] == '{') {
        auto kapa = k.find('}', j);
        j = kapa == std::string_view::npos ? k.size() : kapa + 1;
    }
    // A backslash at the very end gives a position one past the size, which is brought back to the
    // end here.
    return std::min(j, k.size());
}

}  // namespace

std::vector<std::string> kalip_kelimeleri(std::string_view k) {
    std::vector<std::string> r;
    std::string kelime;
    auto bitir = [&] {
        // Short runs are dropped: "(?:gec|atla)" yields "atla" but not "gec".
        if (kelime.size() >= 4) r.push_back(kelime);
        kelime.clear();
    };
    for (std::size_t i = 0; i < k.size();) {
        char c = k[i];
        if (c == '\\') {
            bitir();
            i = kacis_atla(k, i);
            continue;
        }
        if (c >= 'a' && c <= 'z') kelime.push_back(c);
        else bitir();
        ++i;
    }
    bitir();
    return r;
}

const std::vector<std::string>& korunan_kelimeler() {
    static const std::vector<std::string> liste = [] {
        std::vector<std::string> r;
        for (auto* kaynak : {&alt_tanima_kaliplari, &kural_kaliplari})
            for (auto m : (*kaynak)())
                for (auto& w : kalip_kelimeleri(m)) r.push_back(w);
        // Sorting comes first because std::unique drops only neighbouring duplicates.
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }();
    return liste;
}

}  // namespace kovelti
