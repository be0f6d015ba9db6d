// The choice box: the one text block that ends a reply which asks the user to decide
// or type something; the page turns its lines into buttons. Text only, no state.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace kovelti {

// One row: a sub-heading, an option (command, label, optional hint) or a typed entry.
struct SecimSatiri {
    enum class Tur { alt_baslik, secenek, yazilacak };
    Tur tur = Tur::secenek;
    std::string komut;     // the text the button sends (options only)
    std::string etiket;
    std::string ipucu;     // shown when the pointer rests on the option; may be empty
};
SecimSatiri alt_baslik(std::string metin);
SecimSatiri secenek(std::string komut, std::string etiket, std::string ipucu = {});
SecimSatiri yazilacak(std::string etiket);

struct SecimKutusu {
    std::string baslik;
    std::vector<SecimSatiri> satirlar;
    std::optional<std::string> alt = std::nullopt;        // closing line
    bool zorunlu = true;
    bool tam_baslik = false;               // the title alone, without "SİZDEN İSTENEN — "
    std::optional<std::string> aciklama = std::nullopt;   // why the question is asked
};

// The block, starting with a line break; nothing may follow it in a reply.
std::string secim_kutusu(const SecimKutusu& kutu);
// The same without its leading line break, for a reply that is only the box.
std::string yalniz_kutu(const SecimKutusu& kutu);

}  // namespace kovelti
