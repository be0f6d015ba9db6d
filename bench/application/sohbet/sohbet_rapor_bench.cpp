// The report data of a calculated conversation (the panel, the article 10/6 and the
// one-tenth alternatives, the appendices) on a 3-ilam and a 30-ilam document.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../../ortak/ornek_muddetname.hpp"
#include "application/belge/belge_isle.hpp"
#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"

namespace {

using namespace kovelti;

const Tarih BUGUN{std::chrono::year{2026}, std::chrono::December, std::chrono::day{30}};

void rapor(benchmark::State& st, int n) {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    OkunanBelge b;
    b.dosya = "belge.txt";
    b.kaynak = "pdf_metin";
    b.satirlar = satirlara_bol(bench::ornek_muddetname(n));
    OturumParcalari p;
    p.kurallar = k;
    p.saat = [] { return BUGUN; };
    p.tablo_goster = false;
    p.kurum_ayarlari = Json{{"yontem", "tefrik"}, {"geri_sayim", "lehe"}};
    Oturum o(std::move(p));
    o.belge_devral(kontrol_et(b, ayristir(b.satirlar), *k, BUGUN), "belge.txt", std::nullopt);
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
