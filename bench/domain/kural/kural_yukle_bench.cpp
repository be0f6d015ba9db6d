// Cost of loading the rule file (read, parse, check, build) and of the
// queries the calculation makes on every sentence.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "domain/kural/kural_yukle.hpp"
#include "domain/kural/madde.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "application/kural/kural_dosya.hpp"

namespace {

// Times the loading of a rule file as a whole and in parts, then some queries on the loaded set.
// yukle starts from the disk, json_coz from text in memory and dogrula_ve_kur from parsed JSON, so
// comparing them shows where the loading time goes. The query benchmarks load the set before their
// loops.
const std::filesystem::path TASLAK = std::filesystem::path(KOVELTI_TEST_VERI) / "kurallar_taslak.json";

void BM_yukle_dosyadan(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::yukle(TASLAK));
}
BENCHMARK(BM_yukle_dosyadan)->Unit(benchmark::kMicrosecond);

void BM_json_coz(benchmark::State& st) {
    const std::string metin = kovelti::dosya_oku(TASLAK);
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::json_coz(metin));
    // Total bytes parsed over all passes, from which the library reports a rate per second.
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(metin.size()));
}
BENCHMARK(BM_json_coz)->Unit(benchmark::kMicrosecond);

void BM_dogrula_ve_kur(benchmark::State& st) {
    const kovelti::Json veri = kovelti::json_coz(kovelti::dosya_oku(TASLAK));
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::dogrula_ve_kur(veri, "kurallar_taslak.json"));
}
BENCHMARK(BM_dogrula_ve_kur)->Unit(benchmark::kMicrosecond);

void BM_suc_turu_ve_oran(benchmark::State& st) {
    auto k = kovelti::yukle(TASLAK);
    using namespace std::chrono;
    // The operands are year, month and day: 4 May 2019.
    const kovelti::Tarih t = year{2019} / 5 / 4;
    for (auto _ : st) {
        // One pass makes three queries, and the crime type found here feeds the other two. The
        // article is given with blanks around it, so dealing with them is part of the time.
        auto tur = kovelti::suc_turu_bul(*k, " 188 ", "3", std::nullopt);
        benchmark::DoNotOptimize(kovelti::ks_orani(*k, tur, false, t));
        benchmark::DoNotOptimize(kovelti::ds_yili(*k, tur, t));
    }
}
BENCHMARK(BM_suc_turu_ve_oran);

void BM_kanun_kodu(benchmark::State& st) {
    auto k = kovelti::yukle(TASLAK);
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::kanun_kodu(*k, "Terörle Mücadele Kanunu"));
}
BENCHMARK(BM_kanun_kodu);

}  // namespace

BENCHMARK_MAIN();
