// The report data of a calculated conversation (the panel, the article 10/6 and the
// one-tenth alternatives, the appendices) on a 3-ilam and a 30-ilam document.
#include <benchmark/benchmark.h>

#include "hesapli_oturum.hpp"

namespace {

using namespace kovelti;

void rapor(benchmark::State& st, int n) {
    const auto oturum = bench::hesapli_oturum(n);
    Oturum& o = *oturum;
    if (!o.sonuc) st.SkipWithError("the document did not reach a result");
    for (auto _ : st) benchmark::DoNotOptimize(o.rapor_verisi());
    st.counters["ilam"] = double(o.bs->md.dosyalar.size());
}

void BM_rapor_3_ilam(benchmark::State& st) { rapor(st, 3); }
void BM_rapor_30_ilam(benchmark::State& st) { rapor(st, 30); }
BENCHMARK(BM_rapor_3_ilam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rapor_30_ilam)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
