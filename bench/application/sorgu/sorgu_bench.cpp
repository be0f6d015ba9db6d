// The law lookup and the ilam query run on messages the user types (the rule
// grammar tries them on many): lookup, recognition and the law answer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "application/anlama/normalize.hpp"
#include "application/anlama/sozluk.hpp"
#include "application/kural/kural_dosya.hpp"
#include "application/sorgu/ilam_sorgu.hpp"
#include "application/sorgu/kanun_bul.hpp"

namespace {
using namespace kovelti;

// Times law lookup, query recognition and the law text against one shared rule set. The first call
// of kurallar sets up the vocabulary and loads the rules, and later calls return the same set; the
// benchmarks call it before their loops to keep that cost out. kanun_bul receives the messages as
// typed, while sorgu_coz receives them normalised in advance.
const KuralSeti& kurallar() {
    static const KuralSetiPtr k = [] {
        bilgi_klasorunden_kur(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "application");
        return yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    }();
    return *k;
}

const char* const SORULAR[] = {
    "6136 sayılı kanun hakkında bilgi", "orman kanunu nasıl uygulanıyor", "en ağır ceza hangisi",
    "2014 öncesi suçlar",               "hangi ilamlar hırsızlık",        "koşullu salıverme tarihim ne zaman",
};

void BM_kanun_bul(benchmark::State& s) {
    const KuralSeti& k = kurallar();
    // One iteration covers all six messages, so the mean for one lookup is a sixth of the reported
    // time.
    for (auto _ : s)
        for (const char* q : SORULAR) benchmark::DoNotOptimize(kanun_bul(q, k));
}
BENCHMARK(BM_kanun_bul)->Unit(benchmark::kMicrosecond);

void BM_sorgu_coz(benchmark::State& s) {
    // Called only for its setup: when a filter picks this benchmark alone, nothing else would have
    // run bilgi_klasorunden_kur before normalize.
    kurallar();
    std::vector<std::string> normal;
    for (const char* q : SORULAR) normal.push_back(normalize(q));
    for (auto _ : s)
        for (const auto& q : normal) benchmark::DoNotOptimize(sorgu_coz(q));
}
BENCHMARK(BM_sorgu_coz)->Unit(benchmark::kMicrosecond);

void BM_kanun_metni_tck(benchmark::State& s) {
    const KuralSeti& k = kurallar();
    for (auto _ : s) benchmark::DoNotOptimize(kanun_metni(k, "TCK"));
}
BENCHMARK(BM_kanun_metni_tck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
