// `kovelti-belge`: documents from the command line, for scripts and tests.
#include "arayuz/komut/alt_komut.hpp"
#include "arayuz/komut/belge_komutlari.hpp"

namespace {

// Routes each subcommand name to its handler: a row holds the name, the usage text and a function
// that takes the remaining arguments and returns an exit status. main passes the whole table to
// alt_komut_calistir, so a new subcommand needs a row here and a handler of the same signature,
// with no change to main.
const kovelti::AltKomut KOMUTLAR[] = {
    {"oku", "oku DOSYA [--ocr] [--json] [--ayar AD]...  belgenin aday okumalarını yazar", kovelti::belge_komut_oku},
    {"ayristir", "ayristir DOSYA [--json]  en iyi okumanın müddetname kaydını yazar", kovelti::belge_komut_ayristir},
    {"denetle", "denetle DOSYA... [--json]  belgeleri okur, denetler; bulguları ve her yöntemin tarihlerini yazar",
     kovelti::belge_komut_denetle},
    {"rapor", "rapor DOSYA [--cikti RAPOR.pdf] [--bugun YYYY-AA-GG] [--kayit KAYIT.json]  belgeyi denetler, hesaplar ve PDF raporunu yazar",
     kovelti::belge_komut_rapor},
    {"karsilastir", "karsilastir ESKI YENI [--pdf CIKTI.pdf] [--json]  iki müddetnameyi karşılaştırır",
     kovelti::belge_komut_karsilastir},
    {"yorum", "yorum DOSYA [--json]  belgeyi denetler; ilk yorumu, ilam tablosunu ve mahsup metnini yazar",
     kovelti::belge_komut_yorum},
};

}  // namespace

// The status returned by the runner becomes the exit status of the process.
int main(int argc, char** argv) { return kovelti::alt_komut_calistir("kovelti-belge", KOMUTLAR, argc, argv); }
