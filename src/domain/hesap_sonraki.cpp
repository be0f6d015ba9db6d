// Call sites of the life-sentence, open-institution, board, discipline and
// child-day steps. They leave the values unchanged for now; cases that need
// them are refused with a clear message rather than computed wrongly.
#include "domain/hesap_sonraki.hpp"

#include <algorithm>

#include "domain/hesap_metin.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
void acik_kosullari(Baglam&, Sonuc&) {
    // Minimum time in a closed institution (6/1-a), the conditions of extra
    // rights and the transitional early-open rights land here.
}

void acik_yonetmeligi(Baglam&, Sonuc&) {
    // The regulation checklist (transitional article 5, direct open execution,
    // high security, obstacles) lands here and fills Sonuc::acik_kontrol.
}

void kurul_belirle(Baglam&, Sonuc&, std::int64_t) {
    // The evaluating board (5275 md. 89/3) lands here and fills
    // Sonuc::kurul and Sonuc::kurul_gerekce.
}

}  // namespace kovelti
