// The sub-command table of the command-line programs (`kovelti-belge X`,
// `kovelti-sohbet X`): finds the sub-command, runs it, turns failures into exit 1.
#pragma once
#include <span>
#include <string>
#include <vector>

namespace kovelti {

struct AltKomut {
    const char* ad;
    const char* kullanim;
    int (*calistir)(const std::vector<std::string>&);
};

// Usage on stderr and 2 for no or an unknown sub-command; 1 after a failure
// ("Belge okunamadı: …" or "Beklenmeyen hata: {kind}: …"); else the sub-command's status.
int alt_komut_calistir(const char* program, std::span<const AltKomut> komutlar, int argc, char** argv);

}  // namespace kovelti
