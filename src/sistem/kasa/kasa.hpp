// Protected data files (".ndat", program key from anahtar.ndk) and protected
// personal-record lines; every knowledge file is read here, plain file first.
// Knows no file's meaning: it hands back bytes, text or JSON and leaves their use to the caller.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ortak/json.hpp"

namespace kovelti {

using Anahtar = std::array<std::uint8_t, 32>;

inline constexpr const char* UZANTI = ".ndat";
inline constexpr const char* ANAHTAR_DOSYASI = "anahtar.ndk";

Anahtar parola_anahtari(std::string_view parola);
void anahtar_ayarla(const std::optional<Anahtar>& anahtar);
std::string anahtar_paketi(const Anahtar& anahtar);
std::string anahtar_kimligi(const std::optional<Anahtar>& anahtar = std::nullopt);

std::string sifrele(std::string_view veri);
std::string coz(std::string_view paket);

std::filesystem::path sifreli_yol(const std::filesystem::path& yol);
bool var_mi(const std::filesystem::path& yol);
std::string oku_bayt(const std::filesystem::path& yol);
std::string oku_metin(const std::filesystem::path& yol);
Json oku_json(const std::filesystem::path& yol);
std::filesystem::path dosya_sifrele(const std::filesystem::path& kaynak,
                                    const std::optional<std::filesystem::path>& hedef = std::nullopt);

std::string kisisel_sifrele(std::string_view metin);
std::optional<std::string> kisisel_coz(std::string_view satir);

}  // namespace kovelti
