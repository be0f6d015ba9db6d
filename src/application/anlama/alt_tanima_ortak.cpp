// The pattern tables gathered, the rule set for law codes, small readings.
#include "application/anlama/alt_tanima_ic.hpp"

#include "application/anlama/kural_kalip.hpp"
#include "application/kural/kural_dosya.hpp"

namespace kovelti {

namespace {

void ekle(std::vector<std::string_view>& r, const std::vector<std::string_view>& v) {
    r.insert(r.end(), v.begin(), v.end());
}

}  // namespace

std::vector<std::string_view> alt_tanima_kaliplari() {
    std::vector<std::string_view> r;
    ekle(r, alt_tanima_soru_kaliplari());
    ekle(r, alt_tanima_disiplin_kaliplari());
    ekle(r, alt_tanima_belge_kaliplari());
    ekle(r, alt_tanima_genel_kaliplari());
    ekle(r, alt_tanima_varsayim_kaliplari());
    return r;
}

std::vector<std::string_view> kural_kaliplari() {
    std::vector<std::string_view> r;
    ekle(r, kural_satir_kaliplari());
    ekle(r, kural_surucu_kaliplari());
    ekle(r, kural_acilis_kaliplari());
    ekle(r, kural_bekleyen_kaliplari());
    ekle(r, kural_secim_kaliplari());
    ekle(r, kural_belge_kaliplari());
    ekle(r, kural_son_kaliplari());
    return r;
}

const KuralSeti* anlama_kural_seti() {
    // Loaded once for the process; a rule file that cannot be read leaves the fixed lists in use.
    static const KuralSetiPtr k = []() -> KuralSetiPtr {
        try {
            return yukle();
        } catch (...) {
            return nullptr;
        }
    }();
    return k.get();
}

std::optional<int> tamsayi(std::string_view s) {
    if (s.empty() || s.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace kovelti
