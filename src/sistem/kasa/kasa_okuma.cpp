// Plain-first reading of knowledge files: the plain file wins over its
// ".ndat" twin; and writing a protected twin (build step only).
#include <nlohmann/json.hpp>
#include <system_error>

#include "sistem/kasa/kasa.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Reads a knowledge file by its plain path, whether it lies on disk as it is or only as an
// encrypted twin. Bytes come from oku_bayt, which decrypts through coz where needed; oku_metin
// adds the UTF-8 check and byte-order-mark removal, and oku_json parses that text. dosya_sifrele
// goes the other way and writes the twin.
bool dosya_var(const std::filesystem::path& yol) {
    std::error_code hk;
    return std::filesystem::is_regular_file(yol, hk);
}

bool ndat_mi(const std::filesystem::path& yol) { return yol.extension() == UZANTI; }

}  // namespace

std::filesystem::path sifreli_yol(const std::filesystem::path& yol) {
    // The last extension is replaced, not appended: a.json maps to a.ndat, and so does a.txt, so
    // plain files differing only in extension share one twin.
    auto s = yol;
    s.replace_extension(UZANTI);
    return s;
}

bool var_mi(const std::filesystem::path& yol) { return dosya_var(yol) || dosya_var(sifreli_yol(yol)); }

std::string oku_bayt(const std::filesystem::path& yol) {
    if (ndat_mi(yol)) return coz(dosya_oku(yol));
    if (dosya_var(yol)) return dosya_oku(yol);
    const auto ikiz = sifreli_yol(yol);
    if (dosya_var(ikiz)) return coz(dosya_oku(ikiz));
    throw DosyaYok(yol.string());
}

std::string oku_metin(const std::filesystem::path& yol) {
    const std::string bayt = oku_bayt(yol);
    if (!gecerli_utf8(bayt)) throw DegerHatasi("Dosya UTF-8 metni değil: " + yol.string());
    return std::string(bom_at(bayt));
}

Json oku_json(const std::filesystem::path& yol) { return json_coz(oku_metin(yol)); }

std::filesystem::path dosya_sifrele(const std::filesystem::path& kaynak,
                                    const std::optional<std::filesystem::path>& hedef) {
    const auto yol = hedef ? *hedef : sifreli_yol(kaynak);
    // A ".ndat" source would otherwise be overwritten by its own packet.
    std::error_code hk;
    // equivalent() also catches two spellings of one file. A target that does not exist yet gives
    // false with hk set, so writing goes ahead.
    if (yol == kaynak || std::filesystem::equivalent(yol, kaynak, hk))
        throw DegerHatasi("Kaynak ve hedef aynı dosya: " + kaynak.string());
    dosya_yaz(yol, sifrele(dosya_oku(kaynak)));
    return yol;
}

}  // namespace kovelti
