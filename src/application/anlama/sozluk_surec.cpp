// The process-wide vocabulary and catalogue: built together on first use from
// the program's knowledge folder and the recognisers' protected words.
#include <memory>
#include <mutex>

#include "application/anlama/katalog.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "application/anlama/sozluk.hpp"

namespace kovelti {
namespace {

// Keeps one vocabulary and the catalogue made from it as a single pair behind a mutex, and hands
// out references into it. The first access builds the pair while holding the lock, so simultaneous
// first callers wait and get the same one. Installing another folder destroys the previous pair,
// so a reference taken earlier must not be used afterwards.
struct SurecBilgisi {
    Sozluk sozluk;
    Katalog katalog;
};

std::mutex kilit;
std::unique_ptr<const SurecBilgisi> bilgi;

std::unique_ptr<const SurecBilgisi> kur(const std::filesystem::path& klasor) {
    const BilgiDosyalari d = bilgi_dosyalarini_oku(klasor);
    auto b = std::make_unique<SurecBilgisi>();
    b->sozluk = sozluk_kur(d, korunan_kelimeler());
    b->katalog = katalog_kur(d.soru_katalogu, b->sozluk);
    return b;
}

const SurecBilgisi& surec() {
    std::lock_guard<std::mutex> k(kilit);
    if (!bilgi) bilgi = kur(bilgi_klasoru());
    return *bilgi;
}

}  // namespace

const Sozluk& sozluk() { return surec().sozluk; }
const std::unordered_set<std::string>& bilinen_kelimeler() { return surec().sozluk.bilinen; }
const Katalog& katalog() { return surec().katalog; }

std::optional<Komut> katalogla_anla(std::string_view ham, double esik) {
    const SurecBilgisi& b = surec();
    return katalogla_anla(ham, esik, b.katalog, b.sozluk);
}

void bilgi_klasorunden_kur(const std::filesystem::path& klasor) {
    // Built before the lock is taken: if reading or building throws, the current pair stays in
    // place.
    auto yeni = kur(klasor);
    std::lock_guard<std::mutex> k(kilit);
    bilgi = std::move(yeni);
}

}  // namespace kovelti
