// The ordinary start: settings, application object, server on the first free
// port, banner, browser, desktop shortcut, and the wait for the close request
// or Ctrl+C; then the stop.
#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>

#include "ortak/json.hpp"

namespace kovelti {

inline constexpr int VARSAYILAN_PORT = 8765;
inline constexpr int AFIS_GENISLIGI = 64;

// The "port" of the "arayuz" section, taken as a whole number (DegerHatasi otherwise).
int arayuz_portu(const Json& ayarlar);

// The start-up banner for the address bound.
void afis_yaz(std::ostream& cikti, const std::string& adres, const std::string& veri_durumu,
              const std::filesystem::path& dis);

// Asks the operating system to open `adres` in the default browser; failures are silent.
void tarayici_ac(const std::string& adres);

// The desktop shortcut, made once; only a packaged program on Windows makes one.
void masaustu_kisayolu(const Json& ayarlar);

}  // namespace kovelti
