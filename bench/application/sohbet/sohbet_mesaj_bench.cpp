// One reply with its panel, as the page gets it: "koşullu ne zaman" after a calculation
// on a 3-ilam and a 30-ilam document, the rule set shared and the document read once.
#include <benchmark/benchmark.h>

#include "hesapli_oturum.hpp"

namespace {

using namespace kovelti;

void mesaj_panel(benchmark::State& st, int n) {
    const auto oturum = bench::hesapli_oturum(n);
    Oturum& o = *oturum;
    if (!o.sonuc) st.SkipWithError("the document did not reach a result");
    for (auto _ : st) {
        benchmark::DoNotOptimize(o.mesaj("koşullu ne zaman"));
        benchmark::DoNotOptimize(o.panel());
    }
    st.counters["ilam"] = double(o.bs->md.dosyalar.size());
}

void BM_mesaj_panel_3_ilam(benchmark::State& st) { mesaj_panel(st, 3); }
void BM_mesaj_panel_30_ilam(benchmark::State& st) { mesaj_panel(st, 30); }
BENCHMARK(BM_mesaj_panel_3_ilam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_mesaj_panel_30_ilam)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
