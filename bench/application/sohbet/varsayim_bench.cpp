// One hypothetical reply as the user gets it, recognition included: a question over the
// four legal periods with the one-tenth recount, and an article whose paragraphs each
// need two finality rows (twelve engine runs).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"

namespace {

using namespace kovelti;

void varsayim(benchmark::State& st, const char* soru) {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    OturumParcalari p;
    p.kurallar = k;
    p.saat = [] { return Tarih{std::chrono::year{2026}, std::chrono::December, std::chrono::day{30}}; };
    Oturum o(std::move(p));
    if (o.mesaj(soru).find("Koşullu salıverme (infaz) oranı") == std::string::npos &&
        o.mesaj(soru).find("Denetimli serbestlik süresi") == std::string::npos)
        st.SkipWithError("the question was not answered as a hypothetical");
    for (auto _ : st) {
        o.bekleyen.reset();
        benchmark::DoNotOptimize(o.mesaj(soru));
    }
}

void BM_varsayim_uyusturucu_18_ay(benchmark::State& st) { varsayim(st, "uyuşturucu ticareti 18 ay ds ne zaman"); }
void BM_varsayim_tck_102_secenekler(benchmark::State& st) { varsayim(st, "TCK 102 10 yıl oranı kaç"); }
BENCHMARK(BM_varsayim_uyusturucu_18_ay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_varsayim_tck_102_secenekler)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
