// The knowledge files, read through the protected-file reader.
#include "application/anlama/bilgi_dosya.hpp"

#include <exception>

#include <nlohmann/json.hpp>

#include "sistem/kasa/kasa.hpp"
#include "sistem/yollar/yollar.hpp"

namespace kovelti {
namespace {

// Missing, unreadable or invalid JSON: an empty file (null).
Json oku_ya_da_bos(const std::filesystem::path& yol) {
    try {
        if (!var_mi(yol)) return nullptr;
        return oku_json(yol);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

BilgiDosyalari bilgi_dosyalarini_oku(const std::filesystem::path& klasor) {
    BilgiDosyalari d;
    d.es_anlamlilar = oku_ya_da_bos(klasor / ES_ANLAMLILAR_DOSYASI);
    d.soru_katalogu = oku_ya_da_bos(klasor / SORU_KATALOGU_DOSYASI);
    d.kaynak_kelimeleri = oku_ya_da_bos(klasor / KAYNAK_KELIMELERI_DOSYASI);
    return d;
}

std::filesystem::path bilgi_klasoru() { return KAYNAK() / "application"; }

}  // namespace kovelti
