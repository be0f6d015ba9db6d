// Writing the report PDF from report records of test documents: a 3-ilam
// document (a 3-page report with the reasons of every method) and a 30-ilam one;
// the bytes and pages of each, and the comparison PDF.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "adapters/pdf/pdf_cikti.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"

namespace {

using namespace kovelti;

Json kayit(const char* ad) {
    return json_coz(dosya_oku(std::filesystem::path(KOVELTI_TEST_VERI) / "rapor" / ad));
}

void rapor(benchmark::State& st, const char* ad) {
    const Json k = kayit(ad);
    PdfSecenekleri s;
    s.uretim = "30.12.2026 10:15";
    std::size_t bayt = 0;
    int sayfa = 0;
    for (auto _ : st) {
        const std::string pdf = pdf_olustur(k, s, &sayfa);
        bayt = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    st.counters["bayt"] = double(bayt);
    st.counters["sayfa"] = sayfa;
}

void karsilastirma(benchmark::State& st) {
    const Json k = kayit("karsilastirma_karma.json");
    const Json iz = Json{{"kovelti_surumu", "0.1.0"}};
    std::size_t bayt = 0;
    for (auto _ : st) {
        const std::string pdf = karsilastirma_pdf(k, iz);
        bayt = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    st.counters["bayt"] = double(bayt);
}

BENCHMARK_CAPTURE(rapor, uc_ilam, "uc_ilam.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rapor, otuz_ilam, "otuz_ilam.json")->Unit(benchmark::kMillisecond);
BENCHMARK(karsilastirma)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
