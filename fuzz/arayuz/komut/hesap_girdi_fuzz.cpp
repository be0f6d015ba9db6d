// libFuzzer target of `kovelti-hesap`'s input: bytes → JSON → request records,
// and a calculation on what was read (fixture rule set). Refusals with a
// Turkish message are expected; crashes, hangs and sanitizer reports are not.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "arayuz/komut/hesap_json.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/json.hpp"
#include "application/kural/kural_dosya.hpp"

namespace {

const kovelti::KuralSeti* kurallar() {
    static const kovelti::KuralSetiPtr k =
        kovelti::yukle(std::string(KOVELTI_KAYNAK_KOKU) + "/tests/veri/hesap/kurallar_deneme.json");
    return k.get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    using namespace kovelti;
    const KuralSeti* k = kurallar();
    HesapIstegi istek;
    try {
        istek = hesap_istegi_oku(json_coz(std::string_view(reinterpret_cast<const char*>(veri), boyut)));
    } catch (const std::exception&) {
        return 0;
    }
    if (istek.dosyalar.size() > 8) return 0;  // keeps one run short
    try {
        if (istek.yontem == "karsilastir") {
            (void)json_yaz(karsilastirma_json(karsilastir(istek.hukumlu, istek.dosyalar, *k, istek.geri_sayim)));
        } else {
            (void)json_yaz(sonuc_json(hesapla(istek.hukumlu, istek.dosyalar, istek.yontem, *k, istek.geri_sayim)));
        }
    } catch (const std::exception&) {
    }
    return 0;
}
