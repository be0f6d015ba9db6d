// The settings file ayarlar.json of the data root: its defaults and how the
// file's sections are merged over them. Reading never fails.
#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "ortak/json.hpp"

namespace kovelti {

inline constexpr const char* AYARLAR_DOSYASI = "ayarlar.json";

// {"llm": {...}, "arayuz": {...}, "hesap": {...}, "masaustu_kisayolu": true}
Json varsayilan_ayarlar();

// Merges the text of a settings file over the defaults; DegerHatasi naming
// what is wrong when it cannot be used.
Json ayarlari_birlestir(std::string_view metin);

// Reads `dosya` (default DIS()/ayarlar.json) afresh and merges it over the
// defaults. A file that cannot be used leaves the defaults and writes the
// "UYARI: ..." line to `konsol` (default standard error); no file is silent.
Json ayarlari_oku(const std::optional<std::filesystem::path>& dosya = std::nullopt,
                  std::ostream* konsol = nullptr);

}  // namespace kovelti
