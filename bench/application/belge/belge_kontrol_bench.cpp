// The whole check of a parsed müddetname (every method, the date comparison and
// its searches): a 3-ilam and a 30-ilam document, parsed once outside the loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "application/belge/belge_isle.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"
#include "application/kural/kural_dosya.hpp"
#include "../../ortak/ornek_muddetname.hpp"

namespace {

using namespace kovelti;

void denetim(benchmark::State& st, int n) {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    OkunanBelge b;
    b.dosya = "belge.txt";
    b.kaynak = "pdf_metin";
    b.satirlar = satirlara_bol(bench::ornek_muddetname(n));
    const Muddetname md = ayristir(b.satirlar);
    for (auto _ : st) benchmark::DoNotOptimize(kontrol_et(b, md, *k, bugun()));
    st.counters["ilam"] = double(md.dosyalar.size());
}

void BM_kontrol_et_3_ilam(benchmark::State& st) { denetim(st, 3); }
void BM_kontrol_et_30_ilam(benchmark::State& st) { denetim(st, 30); }
BENCHMARK(BM_kontrol_et_3_ilam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_kontrol_et_30_ilam)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
