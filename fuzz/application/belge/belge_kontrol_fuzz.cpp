// Arbitrary text parsed as a müddetname and checked: the check may end with
// missing information (EksikBilgi) and must never fail in any other way.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "application/belge/belge_isle.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"
#include "ortak/hatalar.hpp"
#include "application/kural/kural_dosya.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    OkunanBelge b;
    b.dosya = "fuzz.txt";
    b.kaynak = "pdf_metin";
    b.satirlar = satirlara_bol(std::string_view(reinterpret_cast<const char*>(veri), boy));
    try {
        BelgeSonucu bs = kontrol_et(b, ayristir(b.satirlar), *k, bugun());
        (void)muddetname_degil(bs, "fuzz.txt");
    } catch (const EksikBilgi&) {
    }
    return 0;
}
