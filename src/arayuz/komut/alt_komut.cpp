/*
 * Picks a sub-command by the first argument, hands it the remaining ones and turns a standard
 * exception into a line on stderr and status 1. A missing or unknown name prints the usage lines
 * instead and gives 2.
 */
#include "arayuz/komut/alt_komut.hpp"

#include <cstdio>
#include <cstring>
#include <exception>

#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

int kullanim(const char* program, std::span<const AltKomut> komutlar) {
    std::fprintf(stderr, "Kullanım: %s KOMUT ...\nKomutlar:\n", program);
    for (const auto& k : komutlar) std::fprintf(stderr, "  %s\n", k.kullanim);
    return 2;
}

}  // namespace

int alt_komut_calistir(const char* program, std::span<const AltKomut> komutlar, int argc, char** argv) {
    if (argc < 2) return kullanim(program, komutlar);
    // The argc test above must come first; with argc 2 the range is empty.
    std::vector<std::string> argumanlar(argv + 2, argv + argc);
    for (const auto& k : komutlar) {
        if (std::strcmp(argv[1], k.ad) != 0) continue;
        // The first matching handler runs, so the document error stands before the general one.
        try {
            return k.calistir(argumanlar);
        } catch (const BelgeHatasi& e) {
            std::fprintf(stderr, "Belge okunamadı: %s\n", e.what());
            return 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Beklenmeyen hata: %s: %s\n", hata_turu(e), e.what());
            return 1;
        }
    }
    return kullanim(program, komutlar);
}

}  // namespace kovelti
