// Arbitrary text cut in two, each half parsed and checked as a müddetname and
// compared with the other; the report, the JSON and a question (the first line)
// answered from the result. Missing information is allowed, nothing else fails.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "application/belge/belge_isle.hpp"
#include "application/karsilastirma/karsilastirma.hpp"
#include "application/kural/kural_dosya.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"

namespace {

kovelti::BelgeSonucu denetle(std::string_view metin, const kovelti::KuralSeti& k) {
    using namespace kovelti;
    OkunanBelge b;
    b.dosya = "fuzz.txt";
    b.kaynak = "pdf_metin";
    b.satirlar = satirlara_bol(metin);
    return kontrol_et(b, ayristir(b.satirlar), k, bugun());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    const std::string_view metin(reinterpret_cast<const char*>(veri), boy);
    const std::string_view soru = metin.substr(0, std::min(metin.find('\n'), metin.size()));
    try {
        const BelgeSonucu a = denetle(metin.substr(0, boy / 2), *k), b = denetle(metin.substr(boy / 2), *k);
        const auto o = ortak_hesapli_anlik(a, "a", *k, bugun()), y = ortak_hesapli_anlik(b, "b", *k, bugun());
        if (!o || !y) return 0;
        const KarsilastirmaSonucu s = karsilastir(*o, *y);
        (void)sonuc_metni(s);
        (void)json_yaz(jsonla(s));
        if (karsilastirma::soru_mu(soru)) (void)karsilastirma::soru_cevap(soru, s);
        (void)karsilastirma::soru_cevap(soru, s);
    } catch (const EksikBilgi&) {
    }
    return 0;
}
