// The whole check of a parsed müddetname (every method, the date comparison and
// its searches): a 3-ilam and a 30-ilam document, parsed once outside the loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "application/belge/belge_isle.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"
#include "application/kural/kural_dosya.hpp"

namespace {

using namespace kovelti;

// n ilam rows of mixed articles and sentences; the printed KS is ten days off,
// so the comparison runs its searches for a reason, as on a faulty document.
std::string belge(int n) {
    static const char* maddeler[] = {"TCK 142/1-a", "TCK 86/1", "TCK 106/1", "TCK 188/3", "TCK 148/1"};
    std::string s =
        "T.C.\nANKARA CUMHURİYET BAŞSAVCILIĞI\nMÜDDETNAME\nAdı Soyadı : ALİ DEMİR\nDoğum Tarihi : 15.03.1990\n"
        "İLAM NO SUÇ TARİHİ MADDE CEZA İNFAZ TÜRÜ\n";
    int yil = 0, ay = 0;
    for (int i = 0; i < n; ++i) {
        const int y = 1 + i % 3, a = (i * 5) % 12;
        yil += y, ay += a;
        const char* madde = maddeler[i % 5];
        const bool uyusturucu = i % 5 == 3;
        s += "2021/" + std::to_string(i + 1) + " Ankara " + std::to_string(i % 9 + 1) + ". Asliye Ceza " +
             std::to_string(10 + i % 18) + ".0" + std::to_string(1 + i % 9) + ".2021 " + madde + " " +
             std::to_string(y) + " YIL " + std::to_string(a) + " AY 5275 S.K. 107 (" + (uyusturucu ? "3/4" : "1/2") +
             ")\n";
    }
    yil += ay / 12, ay %= 12;
    s += "CEZASI : " + std::to_string(yil) + " YIL " + std::to_string(ay) + " AY\n";
    s += "MAHSUPLAR\nGözaltı: 01.02.2022 - 03.02.2022 2 GÜN\nTutukluluk: 03.02.2022 - 05.06.2022 122 GÜN\n"
         "TOPLAM: 124 GÜN\nCezaevine Giriş Tarihi : 10.10.2022\nKoşullu Salıverilme Tarihi : 17.06.2030\n"
         "Hakederek Tahliye Tarihi : 07.06.2040\nNOT: Hükümlünün disiplin cezası yoktur.\n";
    return s;
}

void denetim(benchmark::State& st, int n) {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    OkunanBelge b;
    b.dosya = "belge.txt";
    b.kaynak = "pdf_metin";
    b.satirlar = satirlara_bol(belge(n));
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
