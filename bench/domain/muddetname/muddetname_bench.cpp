// Parsing a three-page müddetname (the sample documents joined) must take milliseconds.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "domain/muddetname/muddetname_ayristir.hpp"
#include "ortak/dosya.hpp"

namespace {

std::vector<kovelti::Satir> uc_sayfa() {
    namespace fs = std::filesystem;
    std::string metin;
    for (const char* ad : {"yeni_tip", "ocr_toplam_imza", "eski_ictima", "sutun_etiket", "kisa_bicim"})
        metin += kovelti::dosya_oku(fs::path(KOVELTI_TEST_VERI) / "muddetname" / (std::string(ad) + ".txt")) + "\n";
    // About 150 lines, as three pages of a real document.
    std::string hepsi = metin + metin + metin;
    return kovelti::satirlara_bol(hepsi);
}

void BM_ayristir_uc_sayfa(benchmark::State& s) {
    auto satirlar = uc_sayfa();
    for (auto _ : s) benchmark::DoNotOptimize(kovelti::ayristir(satirlar));
    s.counters["satir"] = double(satirlar.size());
}
BENCHMARK(BM_ayristir_uc_sayfa)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
