// Reading single values of the rule file with a Turkish message that names
// the place: whole numbers, texts, dates, rates, article rows, period lists.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/kural/kural_seti.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti::kural_okuma {

// The flag names that rule entries may list (per-sentence flags).
inline constexpr std::string_view ISARETLER[] = {
    "ese_karsi", "yakina_karsi", "savunamayan", "orgut_faaliyeti",
    "teror",     "deprem",       "etkin_pismanlik", "orgutten_ayrildi"};
bool isaret_mi(std::string_view ad);

[[noreturn]] void hata(const std::string& mesaj);

// A value as it appears in a message: texts bare, anything else as JSON.
std::string deger_yaz(const Json& j);

// The member `ad` of an object, or nullptr (also when `j` is no object).
const Json* alan(const Json& j, std::string_view ad);
// Present and not null.
const Json* dolu_alan(const Json& j, std::string_view ad);

// A JSON integer (never a floating or boolean value) that fits 64 bits.
std::optional<std::int64_t> tam_sayi(const Json& j);
// A JSON integer in [en_az, INT_MAX]; absent otherwise.
std::optional<int> tam_int(const Json& j, int en_az = 0);

// Type checks with the message "{yer}: … olmalı."
const Json& nesne(const Json& j, const std::string& yer);
const Json& liste(const Json& j, const std::string& yer);
std::string metin(const Json& j, const std::string& yer);
bool mantik(const Json& j, const std::string& yer);
int tam(const Json& j, const std::string& yer, int en_az = 0);
// Optional members: absent or null gives the default.
std::string metin_alan(const Json& j, std::string_view ad, const std::string& yer, std::string varsayilan = "");
bool mantik_alan(const Json& j, std::string_view ad, const std::string& yer, bool varsayilan = false);
std::optional<int> tam_alan(const Json& j, std::string_view ad, const std::string& yer, int en_az = 0);
// "{yer}: {ad} 'YYYY-AA-GG' biçiminde olmalı."
std::optional<Tarih> tarih_alan(const Json& j, std::string_view ad, const std::string& yer);
// An array of texts (absent or null: empty).
std::vector<std::string> metin_listesi(const Json& j, std::string_view ad, const std::string& yer);

// A rate from a JSON text ("2/3", "0.5") or integer; floating JSON numbers
// are refused so that no rate passes through floating point.
std::optional<Oran> oran_degeri(const Json& j);
// A rate in 0 < rate ≤ 1 with the messages
// "{yer}: '{value}' geçerli bir oran değil." / "{yer}: oran 0 ile 1 arasında olmalı."
Oran oran(const Json& j, const std::string& yer);

// One cleaned part of an article (trimmed, lower-cased); absent when null or empty.
std::optional<std::string> parca(const Json& j);
// An article row {madde, fikra?, bent?, kanun?} read at `yer`.
MaddeSatiri madde_satiri(const Json& j, const std::string& yer);
std::vector<MaddeSatiri> madde_satirlari(const Json& j, std::string_view ad, const std::string& yer);

// Keys of one mapping entry (step "keys of the mapping"); the entry is an
// object that holds `madde` or `madde_aralik`.
std::vector<MaddeAnahtari> esleme_anahtarlari(const Json& giris, const std::string& yer);
// "765 15/2-a" style: key parts joined with "/".
std::string anahtar_yaz(const MaddeAnahtari& a);

// Period lists, checked in the order of their messages.
DonemListesi<Oran> oran_donemleri(const Json& j, const std::string& yer);
DonemListesi<int> yil_donemleri(const Json& j, const std::string& yer);

// Rows {toplam_ceza_yil_alti?, gun} (minimum days in a closed institution).
std::vector<KapaliMinGun> kapali_min_gun(const Json& j, std::string_view ad, const std::string& yer);

}  // namespace kovelti::kural_okuma
