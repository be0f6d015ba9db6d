// Crime-name detection in normalised text: the crime names of the synonyms file,
// exact first (longest name first), then a bounded-typo pass over long words.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kovelti {

struct Sozluk;

struct SucAdi {
    std::string kanun;   // "TCK" or a law number such as "6136"
    std::string madde;   // article as written in the file ("141", "188/3")
    std::string ad;      // the crime name as listed (folded)
};

// `normal_metin` is the output of `normalize`.
std::optional<SucAdi> suc_adi_bul(std::string_view normal_metin);
std::optional<SucAdi> suc_adi_bul(std::string_view normal_metin, const Sozluk& sozluk);

}  // namespace kovelti
