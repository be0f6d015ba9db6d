// `kovelti-sohbet`: the conversation's parts from the command line.
#include "arayuz/komut/alt_komut.hpp"
#include "arayuz/komut/sohbet_komutlari.hpp"

namespace {

// Passes the command line to alt_komut_calistir with this table, where each row joins a
// subcommand's name, its help line and the function that carries it out; a new subcommand needs
// its own row here.
const kovelti::AltKomut KOMUTLAR[] = {
    {"anla", "anla [--belge] [--bekleyen ANAHTAR] METİN  mesajın tanınan komutunu JSON olarak yazar",
     kovelti::sohbet_komut_anla},
    {"kaynak-kelimeleri", "kaynak-kelimeleri  yazım düzelticinin dokunmadığı kalıp kelimelerini yazar",
     kovelti::sohbet_komut_kaynak_kelimeleri},
    {"konus", "konus [--belge DOSYA] [--bugun YYYY-AA-GG] [--json]  bir sohbet: her satır bir mesaj, her cevap hemen yazılır",
     kovelti::sohbet_komut_konus},
};

}  // namespace

int main(int argc, char** argv) { return kovelti::alt_komut_calistir("kovelti-sohbet", KOMUTLAR, argc, argv); }
