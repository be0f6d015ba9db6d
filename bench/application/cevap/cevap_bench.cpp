// The texts the panel rebuilds on every reply, for a 30-ilam document checked once
// outside the loop: the first comment, the ilam rows with their table, the credits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "application/belge/belge_isle.hpp"
#include "application/cevap/cevap.hpp"
#include "application/kural/kural_dosya.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"

namespace {

using namespace kovelti;

// n ilam rows of mixed articles, sentences and rates (some adult, some recidivist).
std::string belge(int n) {
    // Index 3, TCK 188/3, must stay in step with the test i % 5 == 3 below, which gives that
    // article its 3/4 rate.
    static const char* maddeler[] = {"TCK 142/1-a", "TCK 86/1", "TCK 106/1", "TCK 188/3", "TCK 148/1"};
    std::string s =
        "T.C.\nANKARA CUMHURİYET BAŞSAVCILIĞI\nMÜDDETNAME\nAdı Soyadı : ALİ DEMİR\nDoğum Tarihi : 15.03.1990\n"
        "İLAM NO SUÇ TARİHİ MADDE CEZA İNFAZ TÜRÜ\n";
    int yil = 0, ay = 0;
    for (int i = 0; i < n; ++i) {
        // Years run from 1 to 3 and months from 0 to 11; row i = 4 gets 2 years 8 months.
        const int y = 1 + i % 3, a = (i * 5) % 12;
        yil += y, ay += a;
        // This is tested before i % 7 == 0, so row i = 28, which meets both, prints 3/4 and not
        // 2/3.
        const bool uyusturucu = i % 5 == 3;
        // Days stay within 10 to 27 and months within 1 to 9, so the fixed "0" before the month
        // gives a valid date.
        s += "2021/" + std::to_string(i + 1) + " Ankara " + std::to_string(i % 9 + 1) + ". Asliye Ceza " +
             std::to_string(10 + i % 18) + ".0" + std::to_string(1 + i % 9) + ".2021 " + maddeler[i % 5] + " " +
             std::to_string(y) + " YIL " + std::to_string(a) + " AY 5275 S.K. 107 (" +
             (uyusturucu ? "3/4" : i % 7 == 0 ? "2/3" : "1/2") + ")\n";
    }
    // The carry must be taken before the remainder. For 30 rows, 60 years and 159 months become 73
    // years 3 months, so the printed total agrees with the rows.
    yil += ay / 12, ay %= 12;
    s += "CEZASI : " + std::to_string(yil) + " YIL " + std::to_string(ay) + " AY\n";
    s += "MAHSUPLAR\nGözaltı: 01.02.2022 - 03.02.2022 2 GÜN\nTutukluluk: 03.02.2022 - 05.06.2022 122 GÜN\n"
         "TOPLAM: 124 GÜN\nCezaevine Giriş Tarihi : 10.10.2022\nKoşullu Salıverilme Tarihi : 17.06.2030\n"
         "Hakederek Tahliye Tarihi : 07.06.2040\n";
    return s;
}

// Holds what the text functions need. k and gun have default initialisers, so they are ready when
// the constructor body runs, and one gun serves both the check and the texts even if midnight
// passes in between.
struct Hazir {
    KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    Tarih gun = bugun();
    BelgeSonucu bs;
    std::optional<Karsilastirma> onizleme;
    std::vector<IlamBilgisi> satirlar;

    explicit Hazir(int n) {
        OkunanBelge b;
        b.dosya = "belge.txt";
        b.kaynak = "pdf_metin";
        b.satirlar = satirlara_bol(belge(n));
        bs = kontrol_et(b, ayristir(b.satirlar), *k, gun);
        onizleme = yontem_onizlemesi(bs, *k, gun);
        // son_sonuc may be empty, and a null pointer then stands for no result.
        satirlar = ilam_bilgileri(bs, *k, bs.son_sonuc ? &*bs.son_sonuc : nullptr);
    }
};

const Hazir& hazir30() {
    // Built on the first call, which each benchmark makes before its loop, and then kept for
    // repeated runs and the other benchmarks.
    static const Hazir h(30);
    return h;
}

void BM_belge_yorumu_30_ilam(benchmark::State& st) {
    const Hazir& h = hazir30();
    for (auto _ : st)
        benchmark::DoNotOptimize(belge_yorumu(h.bs, *h.k, h.satirlar, "belge.txt", h.onizleme ? &*h.onizleme : nullptr, h.gun));
    st.counters["ilam"] = double(h.satirlar.size());
}

void BM_ilam_tablosu_30_ilam(benchmark::State& st) {
    const Hazir& h = hazir30();
    for (auto _ : st) {
        // The rows are rebuilt in each pass, so the time covers ilam_bilgileri as well as
        // ilamlar_metni.
        const auto satirlar = ilam_bilgileri(h.bs, *h.k, h.bs.son_sonuc ? &*h.bs.son_sonuc : nullptr);
        benchmark::DoNotOptimize(ilamlar_metni(satirlar));
    }
}

void BM_mahsup_metni(benchmark::State& st) {
    const Hazir& h = hazir30();
    for (auto _ : st) benchmark::DoNotOptimize(mahsup_metni(h.bs.md, *h.k, MahsupOdagi::liste, std::nullopt, h.gun));
}

BENCHMARK(BM_belge_yorumu_30_ilam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ilam_tablosu_30_ilam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_mahsup_metni)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
