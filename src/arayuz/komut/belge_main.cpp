// `kovelti-belge`: documents from the command line, for scripts and tests.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "arayuz/komut/belge_komutlari.hpp"
#include "ortak/hatalar.hpp"

namespace {

struct Komut {
    const char* ad;
    const char* kullanim;
    int (*calistir)(const std::vector<std::string>&);
};

const Komut KOMUTLAR[] = {
    {"oku", "oku DOSYA [--ocr] [--json] [--ayar AD]...  belgenin aday okumalarını yazar", kovelti::belge_komut_oku},
    {"ayristir", "ayristir DOSYA [--json]  en iyi okumanın müddetname kaydını yazar", kovelti::belge_komut_ayristir},
    {"denetle", "denetle DOSYA... [--json]  belgeleri okur, denetler; bulguları ve her yöntemin tarihlerini yazar",
     kovelti::belge_komut_denetle},
    {"yorum", "yorum DOSYA [--json]  belgeyi denetler; ilk yorumu, ilam tablosunu ve mahsup metnini yazar",
     kovelti::belge_komut_yorum},
};

int kullanim() {
    std::fputs("Kullanım: kovelti-belge KOMUT ...\nKomutlar:\n", stderr);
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
        } catch (const kovelti::BelgeHatasi& e) {
            std::fprintf(stderr, "Belge okunamadı: %s\n", e.what());
            return 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Beklenmeyen hata: %s: %s\n", kovelti::hata_turu(e), e.what());
            return 1;
        }
    }
    return kullanim();
}
