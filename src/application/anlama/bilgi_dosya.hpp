// Reading the knowledge files of message understanding from the resource root's
// application/ folder through the protected-file reader. Never fails: a missing,
// unreadable or invalid file is empty.
#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

#include "ortak/json.hpp"

namespace kovelti {

inline constexpr const char* ES_ANLAMLILAR_DOSYASI = "es_anlamlilar.json";
inline constexpr const char* SORU_KATALOGU_DOSYASI = "soru_katalogu.json";
inline constexpr const char* KAYNAK_KELIMELERI_DOSYASI = "kaynak_kelimeleri.json";

// The three files as read; each is null when missing or unusable.
struct BilgiDosyalari {
    Json es_anlamlilar;       // object: "es_anlamlilar", "suc_adlari", "yazim_sozlugu"
    Json soru_katalogu;       // object: topic → list of example questions
    Json kaynak_kelimeleri;   // list of protected words
};

// From a folder (KAYNAK()/application in the program).
BilgiDosyalari bilgi_dosyalarini_oku(const std::filesystem::path& klasor);
// The program's folder: KAYNAK()/application.
std::filesystem::path bilgi_klasoru();

}  // namespace kovelti
