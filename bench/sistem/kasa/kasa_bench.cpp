// Cost of opening a knowledge file of the largest size (about 100 kB) and of
// the one-time key derivation.
#include <benchmark/benchmark.h>

#include "sistem/kasa/kasa.hpp"

namespace {

// Times sifrele and coz on 100 kB of data, and parola_anahtari. Neither sifrele nor coz takes a
// key, so anahtar_ayarla must be called first; both benchmarks do this themselves and can run
// alone.
kovelti::Anahtar sabit_anahtar() {
    kovelti::Anahtar a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>(i * 5 + 2);
    return a;
}

void BM_coz_100kB(benchmark::State& st) {
    kovelti::anahtar_ayarla(sabit_anahtar());
    const std::string paket = kovelti::sifrele(std::string(100 * 1024, 'k'));
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::coz(paket));
    // Counts the size of the encrypted package, not the 102400 bytes of plain text.
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(paket.size()));
}
BENCHMARK(BM_coz_100kB);

void BM_sifrele_100kB(benchmark::State& st) {
    kovelti::anahtar_ayarla(sabit_anahtar());
    const std::string veri(100 * 1024, 'k');
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::sifrele(veri));
}
BENCHMARK(BM_sifrele_100kB);

void BM_parola_anahtari(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(kovelti::parola_anahtari("ölçüm parolası"));
}
// Runs exactly five passes instead of letting the library choose the number.
BENCHMARK(BM_parola_anahtari)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
