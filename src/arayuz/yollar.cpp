// Folder roots: decided once, overridable for tests.
#include "arayuz/yollar.hpp"

#include <mutex>
#include <optional>

namespace kovelti {
namespace {

std::mutex kilit;
std::optional<Yollar> ayarli;

Yollar gelistirme_yollari() {
    // In a source tree every root is the project folder.
    Yollar y;
    y.dondurulmus = false;
    y.kaynak = KOVELTI_KAYNAK_KOKU;
    y.exe_klasoru = y.kaynak;
    y.dis = y.kaynak;
    y.veri_durumu = "kaynak";
    return y;
}

}  // namespace

const Yollar& yollar() {
    std::lock_guard<std::mutex> k(kilit);
    if (!ayarli) ayarli = gelistirme_yollari();
    return *ayarli;
}

void yollar_ayarla(const Yollar& y) {
    std::lock_guard<std::mutex> k(kilit);
    ayarli = y;
}

}  // namespace kovelti
