// `kovelti-sohbet`: the conversation's parts from the command line.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "arayuz/komut/sohbet_komutlari.hpp"
#include "ortak/hatalar.hpp"

namespace {

struct AltKomut {
    const char* ad;
    const char* kullanim;
    int (*calistir)(const std::vector<std::string>&);
};

const AltKomut KOMUTLAR[] = {
    {"anla", "anla [--belge] [--bekleyen ANAHTAR] METİN  mesajın tanınan komutunu JSON olarak yazar",
     kovelti::sohbet_komut_anla},
    {"kaynak-kelimeleri", "kaynak-kelimeleri  yazım düzelticinin dokunmadığı kalıp kelimelerini yazar",
     kovelti::sohbet_komut_kaynak_kelimeleri},
    {"konus", "konus [--belge DOSYA] [--bugun YYYY-AA-GG] [--json]  bir sohbet: her satır bir mesaj, her cevap hemen yazılır",
     kovelti::sohbet_komut_konus},
};

int kullanim() {
    std::fputs("Kullanım: kovelti-sohbet KOMUT ...\nKomutlar:\n", stderr);
    for (const auto& k : KOMUTLAR) std::fprintf(stderr, "  %s\n", k.kullanim);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return kullanim();
    std::vector<std::string> argumanlar(argv + 2, argv + argc);
    for (const auto& k : KOMUTLAR) {
        if (std::strcmp(argv[1], k.ad) != 0) continue;
        try {
            return k.calistir(argumanlar);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Beklenmeyen hata: %s: %s\n", kovelti::hata_turu(e), e.what());
            return 1;
        }
    }
    return kullanim();
}
