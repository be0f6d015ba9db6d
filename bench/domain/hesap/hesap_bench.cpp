// Cost of one calculation: hesapla on 1, 3, 10, 30 and 50 sentences, and
// karsilastir (four methods) on 3 and 30, with the fixture rule set loaded once.
#include <benchmark/benchmark.h>

#include "domain/hesap/hesap.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "application/kural/kural_dosya.hpp"

namespace {
using namespace kovelti;

// Times hesapla and karsilastir on generated sentences for one fixed convict. dosyalar and hukumlu
// give the same input in every run and are called before the loop, so the sizes can be compared.
// kurallar keeps the rule set after its first call.
const KuralSeti& kurallar() {
    static const KuralSetiPtr k = yukle(std::string(KOVELTI_TEST_VERI) + "/hesap/kurallar_deneme.json");
    return *k;
}

Tarih T(int y, unsigned a, unsigned g) { return Tarih{std::chrono::year{y}, std::chrono::month{a}, std::chrono::day{g}}; }

// A mix of types, rates and recidivism, as a long müddetname has.
std::vector<Dosya> dosyalar(int n) {
    static const char* maddeler[] = {"142", "188", "220", "157", "81", "304"};
    std::vector<Dosya> v;
    for (int i = 0; i < n; ++i) {
        Dosya d;
        d.madde = maddeler[i % 6];
        // Days stay at 28 or below, so the date exists in every month. The latest year is 2022,
        // before the start date of 2023-02-01 in hukumlu. Row i = 29 gets 2020-06-02.
        d.suc_tarihi = T(2015 + i % 8, 1 + i % 12, 1 + i % 28);
        d.yil = 1 + i % 5;
        d.ay = i % 12;
        d.gun = i % 30;
        // Row 3 and every seventh after it is a recidivist, with the flag and the 400 days set
        // together. Runs of 1 or 3 sentences have none, a run of 30 has four.
        d.mukerrirlik = i % 7 == 3 ? 1 : 0;
        d.tekerrure_esas_ceza_gun = i % 7 == 3 ? std::optional<std::int64_t>(400) : std::nullopt;
        v.push_back(d);
    }
    return v;
}

Hukumlu hukumlu() {
    Hukumlu h;
    h.dogum_tarihi = T(1980, 3, 4);
    h.baslangic = T(2023, 2, 1);
    h.mahsup_gun = 120;
    return h;
}

void BM_hesapla(benchmark::State& st) {
    const auto v = dosyalar(static_cast<int>(st.range(0)));
    const Hukumlu h = hukumlu();
    for (auto _ : st) benchmark::DoNotOptimize(hesapla(h, v, "tefrik", kurallar(), "lehe"));
}
BENCHMARK(BM_hesapla)->Arg(1)->Arg(3)->Arg(10)->Arg(30)->Arg(50);

void BM_karsilastir(benchmark::State& st) {
    const auto v = dosyalar(static_cast<int>(st.range(0)));
    const Hukumlu h = hukumlu();
    for (auto _ : st) benchmark::DoNotOptimize(karsilastir(h, v, kurallar(), "lehe"));
}
BENCHMARK(BM_karsilastir)->Arg(3)->Arg(30);

}  // namespace

BENCHMARK_MAIN();
