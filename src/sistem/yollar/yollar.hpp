// Folder roots of the process: the read-only resource root and the writable
// data root, decided once at start-up, and how the data root is found.
// Services every layer may use; knows nothing of sentences, documents or the conversation.
#pragma once
#include <filesystem>
#include <optional>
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

// An installation is packaged when this folder stands beside the executable
// and holds the marker file; the folder is then the resource root (KAYNAK).
inline constexpr const char* KAYNAK_KLASORU_ADI = "kaynak";
inline constexpr const char* KAYNAK_ISARETI = "kovelti-kaynak.txt";
// Per-user local folder name and the data-location marker inside it.
inline constexpr const char* YEREL_KLASOR_ADI = "Kovelti";
inline constexpr const char* KONUM_ISARETI = "veri_konumu.txt";

// The four ways the data root is found (printed by the self-check).
inline constexpr const char* DURUM_YANINDA = "yanında";
inline constexpr const char* DURUM_ONCEKI = "önceki konum";
inline constexpr const char* DURUM_GOMULU = "gömülü yedek";
inline constexpr const char* DURUM_KAYNAK = "kaynak";

// The environment variables the folder rules read (empty counts as unset).
struct Ortam {
    std::optional<std::string> localappdata;
    std::optional<std::string> appdata;
    std::optional<std::string> ev;          // HOME (USERPROFILE on Windows)
};
Ortam ortam_oku();

// LOCALAPPDATA, else APPDATA, else home, followed by "Kovelti".
std::filesystem::path yerel_klasor(const Ortam& ortam);

struct VeriKonumu {
    std::filesystem::path dis;
    std::string durum;
};
// The four rules for a packaged executable living in `exe_klasoru`; may write
// the location marker and create the fallback folder, never fails.
VeriKonumu veri_klasoru_bul(const std::filesystem::path& exe_klasoru, const Ortam& ortam);

// Whether an executable in this folder belongs to a packaged installation.
bool paketli_kurulum_mu(const std::filesystem::path& exe_klasoru);

// All roots for the executable at `exe_yolu`: packaged rules when it is part
// of an installation, else the project folder the program was built from.
Yollar yollari_coz(const std::filesystem::path& exe_yolu, const Ortam& ortam);

// Full path of the running executable (empty when it cannot be told).
std::filesystem::path calisan_program();

// UTF-8 text of a path and back (marker file, messages).
std::string yol_metni(const std::filesystem::path& yol);
std::filesystem::path metinden_yol(const std::string& metin);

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
