// Imprisonment converted from fines is limited (5275 md. 106/7: 3 years per
// judgment, 5 years in all); a document's total may already apply the limits.
#include <algorithm>
#include <cstdlib>

#include "application/belge/belge_isle.hpp"

namespace kovelti {

namespace {
// In days: 1095 for one judgment, and 1825 for all of them together.
constexpr long long TEK_HUKUM_SINIRI = 3 * 365;
constexpr long long TOPLAM_SINIR = 5 * 365;
constexpr long long KABUL_FARKI = 31;

long long gunleri(const CezaSuresi& c) { return 365LL * c.yil + 30LL * c.ay + c.gun; }
}  // namespace

// Two converted sentences of 4 years (1460 days each) count as 1095 each, and their sum of 2190 is
// then cut to 1825. Other sentences are added in full.
bool _para_sinirli_toplam_tutar(Muddetname& md) {
    if (!md.ceza_toplam) return false;
    long long sinirli = 0, sinirsiz = 0, diger = 0;
    bool cevrilen_var = false;
    for (const auto& d : md.dosyalar) {
        if (!d.secilen) continue;
        const long long g = gunleri(*d.secilen);
        if (d.para_cezasindan_cevrilen) {
            cevrilen_var = true;
            sinirsiz += g;
            sinirli += std::min(g, TEK_HUKUM_SINIRI);
        } else {
            diger += g;
        }
    }
    if (!cevrilen_var) return false;
    sinirli = std::min(sinirli, TOPLAM_SINIR);
    // No limit took effect, so this cannot explain a differing total.
    if (sinirli == sinirsiz) return false;
    const long long fark = diger + sinirli - gunleri(*md.ceza_toplam);
    // Stored even when the result is false; positive means the rows exceed the printed total.
    // Clamped so that the conversion to int cannot overflow.
    md._para_sinir_farki = int(std::clamp<long long>(fark, -2'000'000'000LL, 2'000'000'000LL));
    return std::llabs(fark) <= KABUL_FARKI;
}

}  // namespace kovelti
