// Folder roots of the process: the read-only resource root and the writable
// data root, decided once at start-up, and the look-ups built on them.
#pragma once
#include <filesystem>
#include <string>

namespace kovelti {

struct Yollar {
    bool dondurulmus = false;               // packaged installation
    std::filesystem::path kaynak;           // KAYNAK
    std::filesystem::path exe_klasoru;      // EXE_KLASORU
    std::filesystem::path dis;              // DIS
    std::string veri_durumu = "kaynak";     // VERI_DURUMU
};

inline constexpr const char* VERI_KLASORU_ADI = "veri";

// The roots; decided on first use (from the running executable) unless set.
const Yollar& yollar();
// Fixes the roots (start-up and tests); later calls of yollar() return these.
void yollar_ayarla(const Yollar& y);

inline bool DONDURULMUS() { return yollar().dondurulmus; }
inline const std::filesystem::path& KAYNAK() { return yollar().kaynak; }
inline const std::filesystem::path& EXE_KLASORU() { return yollar().exe_klasoru; }
inline const std::filesystem::path& DIS() { return yollar().dis; }
inline const std::string& VERI_DURUMU() { return yollar().veri_durumu; }

}  // namespace kovelti
