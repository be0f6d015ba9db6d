// Cost of a calculation with a life sentence under the shipped rule file:
// a life sentence alone, with determinate sentences, with discipline records
// and a child convict's childhood periods.
#include <benchmark/benchmark.h>

#include "domain/hesap/hesap.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "application/kural/kural_dosya.hpp"

namespace {
using namespace kovelti;

// Times hesapla for a convict with one life sentence, on input built before the loop. The first
// benchmark argument is the number of sentences, the life sentence included; the second, when not
// zero, adds discipline records and a childhood period.
const KuralSeti& kurallar() {
    static const KuralSetiPtr k = yukle(std::string(KOVELTI_KAYNAK_KOKU) + "/kurallar/kurallar_2026_11.json");
    return *k;
}

Tarih T(int y, unsigned a, unsigned g) { return Tarih{std::chrono::year{y}, std::chrono::month{a}, std::chrono::day{g}}; }

Dosya dosya(const char* madde, const char* fikra, int yil, const char* muebbet = nullptr) {
    Dosya d;
    d.madde = madde;
    // fikra may be null and the field is then left as it is, because a null pointer must not be
    // assigned to a string. muebbet is handled the same way.
    if (fikra) d.fikra = fikra;
    d.suc_tarihi = T(2024, 3, 1);
    d.kesinlesme_tarihi = T(2024, 9, 1);
    d.yil = yil;
    if (muebbet) d.muebbet = muebbet;
    return d;
}

void BM_muebbet(benchmark::State& st) {
    const KuralSeti& k = kurallar();
    Hukumlu h;
    h.dogum_tarihi = T(1980, 3, 4);
    h.baslangic = T(2024, 6, 1);
    std::vector<Dosya> v{dosya("81", "1", 0, "muebbet")};
    // With 5 sentences, i runs from 1 to 4 and the terms are 2, 3, 4 and 1 years.
    for (int i = 1; i < st.range(0); ++i) v.push_back(dosya("142", "1", 1 + i % 4));
    if (st.range(1)) {
        for (int i = 0; i < 6; ++i) h.disiplinler.push_back({"hucre_44_2", T(2025, 1 + i, 10), std::nullopt});
        // Replaces the 1980 birth date: the convict is now 16 at the crime date of 2024-03-01, and
        // 14 to 15 during the 2022 period below.
        h.dogum_tarihi = T(2007, 3, 4);
        h.kurum_donemleri = {{T(2022, 1, 1), T(2022, 9, 1)}};
    }
    for (auto _ : st) benchmark::DoNotOptimize(hesapla(h, v, "tefrik", k));
}
BENCHMARK(BM_muebbet)->Args({1, 0})->Args({5, 0})->Args({30, 0})->Args({5, 1});

}  // namespace
BENCHMARK_MAIN();
