// Cost of the rate table (30 engine runs per crime type) for one type and for
// the whole shipped rule file, and of the law table built beside it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "application/tablo/kanun_tablosu.hpp"
#include "application/tablo/oran_tablosu.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "application/kural/kural_dosya.hpp"

namespace {

const std::filesystem::path GELEN = std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar" / "kurallar_2026_11.json";

const kovelti::KuralSeti& kurallar() {
    static const kovelti::KuralSetiPtr k = kovelti::yukle(GELEN);
    return *k;
}

void BM_oran_tablosu_tek_tur(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::satirlar(kurallar(), "diger"));
}
BENCHMARK(BM_oran_tablosu_tek_tur)->Unit(benchmark::kMillisecond);

void BM_oran_tablosu_hepsi(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::satirlar(kurallar()));
    st.counters["satir"] = static_cast<double>(kovelti::satirlar(kurallar()).size());
}
BENCHMARK(BM_oran_tablosu_hepsi)->Unit(benchmark::kMillisecond);

void BM_oran_tablosu_metni(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::metin(kurallar()));
}
BENCHMARK(BM_oran_tablosu_metni)->Unit(benchmark::kMillisecond);

void BM_kanun_tablosu(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::kanun_tablosu(kurallar()));
}
BENCHMARK(BM_kanun_tablosu)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
