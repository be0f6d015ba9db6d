// Understanding without a model: 30 typical staff messages through `anla` with
// the shipped knowledge files, and the one-time vocabulary build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "application/anlama/anlama.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "application/anlama/normalize.hpp"
#include "application/anlama/sozluk.hpp"

namespace {

using namespace kovelti;

// Times anla over a fixed list of messages, as one batch and one by one, and then the setup behind
// it. anla gets no vocabulary argument, so bilgi_klasorunden_kur has to run first; both anla
// benchmarks call it themselves, outside the loop, and so can also be run alone. The last two
// benchmarks split the setup cost: one builds from files already in memory, the other reads them
// from KLASOR in each pass.
const std::filesystem::path KLASOR = std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "application";

struct Mesaj {
    const char* metin;
    const char* bekleyen;
    bool belge;
};

// The position is part of the benchmark name: BM_anla_tek/15 is the message at index 15, "evet"
// with "onay" pending. A new entry needs the upper bound of DenseRange raised too.
const std::vector<Mesaj> MESAJLAR = {
    {"ks ne zmn", nullptr, true},
    {"koşullu salıverme tarihi ne zaman", nullptr, true},
    {"denetimliye ne zaman çıkar", nullptr, true},
    {"açığa ne zaman ayrılır", nullptr, true},
    {"Merhaba, kolay gelsin. Açığa ne zaman ayrılır?", nullptr, true},
    {"hakederek tahliye tarihi", nullptr, true},
    {"3. ilamın suç tarihi 25/06/2023", nullptr, true},
    {"sekizinci ilamın suç tarihi 12.03.2019", nullptr, true},
    {"2. satır madde 142 olacak", nullptr, true},
    {"mükerir mi bu adam", nullptr, true},
    {"mahsuplar doğru mu", nullptr, true},
    {"toplam kaç gün mahsup var", nullptr, true},
    {"bu hükümlü çocukken suç işlemiş mi", nullptr, true},
    {"hangi yöntemle hesaplamalıyım", nullptr, true},
    {"yöntem 2", nullptr, true},
    {"evet", "onay", true},
    {"2", "yontem", true},
    {"15.03.1990", "dogum", true},
    {"geç", "madde:3", true},
    {"3. ve 5. dosyada ihlal var", "ihlal", true},
    {"hücre cezası aldı 12.05.2024", nullptr, true},
    {"geçici 10. madde nedir", nullptr, false},
    {"hırsızlıktan 3 yıl 4 ay ceza alan ne zaman çıkar", nullptr, false},
    {"6136 nedir", nullptr, false},
    {"teşekkürler", nullptr, true},
    {"tabloyu göster", nullptr, true},
    {"neden böyle hesapladın", nullptr, true},
    {"taramada çıkmayan bir şey oldu mu söyle", nullptr, true},
    {"idare ve gözlem kuruluna ne zaman çıkar", nullptr, true},
    {"zzkq wwpx", nullptr, false},
};

void BM_anla_30_mesaj(benchmark::State& s) {
    bilgi_klasorunden_kur(KLASOR);
    for (auto _ : s) {
        for (const Mesaj& m : MESAJLAR) {
            // A null bekleyen has to become nullopt, since building a std::string from a null
            // pointer is undefined. The string is made inside the loop, so its cost is counted.
            const auto bekleyen = m.bekleyen ? std::optional<std::string>(m.bekleyen) : std::nullopt;
            benchmark::DoNotOptimize(anla(m.metin, nullptr, bekleyen, m.belge));
        }
    }
    // This is the time per message: 30 is multiplied by the iterations and divided by the elapsed
    // time, then the result is inverted. A pass of 3 ms gives 0.003 / 30 = 0.0001 s.
    s.counters["mesaj_basina_us"] = benchmark::Counter(static_cast<double>(MESAJLAR.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_anla_30_mesaj)->Unit(benchmark::kMicrosecond);

// One message at a time, so the median per message is read directly.
void BM_anla_tek(benchmark::State& s) {
    bilgi_klasorunden_kur(KLASOR);
    const Mesaj& m = MESAJLAR[static_cast<std::size_t>(s.range(0))];
    // Built before the loop, so unlike the batch this does not time making the optional.
    const auto bekleyen = m.bekleyen ? std::optional<std::string>(m.bekleyen) : std::nullopt;
    for (auto _ : s) benchmark::DoNotOptimize(anla(m.metin, nullptr, bekleyen, m.belge));
    s.SetLabel(m.metin);
}
BENCHMARK(BM_anla_tek)->DenseRange(0, 29)->Unit(benchmark::kMicrosecond);

void BM_sozluk_kur(benchmark::State& s) {
    const BilgiDosyalari d = bilgi_dosyalarini_oku(KLASOR);
    const auto& korunan = korunan_kelimeler();
    for (auto _ : s) benchmark::DoNotOptimize(sozluk_kur(d, korunan));
}
BENCHMARK(BM_sozluk_kur)->Unit(benchmark::kMillisecond);

void BM_bilgi_oku_ve_kur(benchmark::State& s) {
    for (auto _ : s) bilgi_klasorunden_kur(KLASOR);
}
BENCHMARK(BM_bilgi_oku_ve_kur)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
