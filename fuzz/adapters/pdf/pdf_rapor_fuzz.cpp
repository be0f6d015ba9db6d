// Arbitrary text in the places of a report record that come from documents (a
// name, an article name, a finding, a credit explanation, an annex line): the
// report is still a PDF, and the writer never fails in another way.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "adapters/pdf/pdf_cikti.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    static const Json ornek =
        json_coz(dosya_oku(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "tests/veri/rapor/uyumlu_tefrik.json"));
    const std::string metin(reinterpret_cast<const char*>(veri), boy);
    Json k = ornek;
    k["kimlik"][0][1] = metin;
    k["ilamlar"][0]["madde_adi"] = metin;
    k["bulgular"].push_back(metin);
    k["mahsup"][0]["aciklama"] = metin;
    k["ekler"].push_back(Json::array({metin, Json::array({metin})}));
    PdfSecenekleri s;
    s.uretim = "30.12.2026 10:15";
    const std::string pdf = pdf_olustur(k, s);
    if (pdf.compare(0, 5, "%PDF-") != 0) __builtin_trap();
    return 0;
}
