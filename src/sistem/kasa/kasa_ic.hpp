// Inner pieces of the protected-file module shared by its source files: the
// build settings, the derived key material and the operating-system layer.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sistem/kasa/kasa.hpp"

namespace kovelti::kasa_ic {

// Build settings. They are not secrets (the protection only keeps casual
// readers out) but the build tool and the program must agree on them.
inline constexpr std::string_view TUZ = "kovelti-kasa-tuz1";
inline constexpr std::string_view AKIS_ETIKETI = "akis";
inline constexpr std::string_view ETIKET_ETIKETI = "etiket";
inline constexpr std::string_view KIMLIK_ETIKETI = "kimlik";
inline constexpr std::string_view MASKE_METNI = "kovelti-anahtar-maske1";
inline constexpr std::string_view KISISEL_ENTROPI = "kovelti-kisisel";
static_assert(TUZ.size() == 17 && AKIS_ETIKETI.size() == 4 && ETIKET_ETIKETI.size() == 6 &&
              KIMLIK_ETIKETI.size() == 6 && MASKE_METNI.size() == 22 && KISISEL_ENTROPI.size() == 15);

inline constexpr std::string_view IMZA = "NVS2";           // protected-file magic
inline constexpr std::string_view ANAHTAR_IMZASI = "NDK2";  // key-file magic
inline constexpr int DOLAMA = 300000;                       // PBKDF2 iterations
inline constexpr std::size_t KIMLIK_BOYU = 4;
inline constexpr std::size_t NONCE_BOYU = 16;
inline constexpr std::size_t ETIKET_BOYU = 32;
inline constexpr std::size_t BASLIK_BOYU = 4 + KIMLIK_BOYU + NONCE_BOYU;  // before the tag
inline constexpr std::size_t EN_KUCUK_PAKET = BASLIK_BOYU + ETIKET_BOYU;  // 56
inline constexpr std::size_t ANAHTAR_PAKETI_BOYU = 4 + 32;

// What a packet needs from the program key, derived once per key.
struct Turevler {
    Anahtar akis{};                                // stream subkey
    Anahtar etiket{};                              // tag subkey
    std::array<std::uint8_t, KIMLIK_BOYU> kimlik{};  // key identifier
};

Turevler turet(const Anahtar& anahtar);
// Derived values of the current program key, choosing the key on first use.
Turevler ana_turevler();
// SHA-256 digest.
std::array<std::uint8_t, 32> sha256(std::string_view veri);

// Standard base64 with padding; nullopt for anything that is not exactly that.
std::string base64_yaz(std::string_view veri);
std::optional<std::string> base64_oku(std::string_view metin);

// The user-bound data protection of the operating system (Windows only;
// elsewhere both give nothing at once).
std::optional<std::string> isletim_koru(std::string_view veri);
std::optional<std::string> isletim_ac(std::string_view blob);

}  // namespace kovelti::kasa_ic
