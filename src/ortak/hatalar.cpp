// Kind names of the domain errors.
#include "ortak/hatalar.hpp"

namespace kovelti {

const char* hata_turu(const std::exception& e) noexcept {
    // Classes derived from DegerHatasi also stop here; the virtual tur() still gives their own
    // name. Types outside these four families become "Hata".
    if (auto* d = dynamic_cast<const DegerHatasi*>(&e)) return d->tur();
    if (auto* b = dynamic_cast<const BelgeHatasi*>(&e)) return b->tur();
    if (auto* m = dynamic_cast<const ModelYok*>(&e)) return m->tur();
    if (auto* y = dynamic_cast<const DosyaYok*>(&e)) return y->tur();
    return "Hata";
}

}  // namespace kovelti
