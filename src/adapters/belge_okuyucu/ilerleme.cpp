// Progress record: a few fields behind one mutex, timed on the steady clock.
#include "adapters/belge_okuyucu/ilerleme.hpp"

#include <chrono>
#include <cmath>
#include <mutex>

namespace kovelti::ilerleme {
namespace {

// Keeps one progress record for the whole process. bildir() opens or updates it, oku() turns it
// into JSON and bitir() puts the defaults back. Each of them holds the same mutex for its whole
// run, so a reader never sees a half-updated record.
struct Kayit {
    bool aktif = false;
    std::string metin;
    double oran = 0.0;
    std::chrono::steady_clock::time_point baslangic{};
};

std::mutex kilit;
Kayit kayit;

}  // namespace

void bildir(const std::string& metin, std::optional<double> oran) {
    std::lock_guard<std::mutex> k(kilit);
    // Only the first call takes the start instant; later messages leave the elapsed time running.
    if (!kayit.aktif) {
        kayit.aktif = true;
        kayit.baslangic = std::chrono::steady_clock::now();
    }
    kayit.metin = metin;
    // Without a fraction the previous one stays.
    if (oran) {
        double o = *oran;
        // NaN fails both comparisons below and would otherwise be stored.
        if (std::isnan(o)) o = 0.0;
        kayit.oran = o < 0.0 ? 0.0 : (o > 1.0 ? 1.0 : o);
    }
}

void bitir() {
    std::lock_guard<std::mutex> k(kilit);
    kayit = Kayit{};
}

Json oku() {
    std::lock_guard<std::mutex> k(kilit);
    double sure = 0.0;
    if (kayit.aktif) {
        std::chrono::duration<double> gecen = std::chrono::steady_clock::now() - kayit.baslangic;
        // 12.34 s becomes 123.4, rounds to 123 and gives 12.3.
        sure = std::round(gecen.count() * 10.0) / 10.0;
    }
    Json j;
    j["aktif"] = kayit.aktif;
    j["metin"] = kayit.metin;
    j["oran"] = kayit.oran;
    j["sure_sn"] = sure;
    return j;
}

}  // namespace kovelti::ilerleme
