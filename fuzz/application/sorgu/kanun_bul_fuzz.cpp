// Arbitrary text as a law question, raw (through the normalisation) and as
// normalised text: the lookup and, for what it finds, the law answer must never fail.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "application/kural/kural_dosya.hpp"
#include "application/sorgu/kanun_bul.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    const std::string_view metin(reinterpret_cast<const char*>(veri), boy);
    if (auto kod = kanun_bul(metin, *k)) (void)kanun_metni(*k, *kod);
    if (auto kod = kanun_bul_normal(metin, *k)) (void)kanun_metni(*k, *kod);
    return 0;
}
