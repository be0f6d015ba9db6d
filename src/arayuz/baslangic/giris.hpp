// The process entry: command line, self-check or ordinary start, and the
// failure screens that keep a packaged start-up failure readable.
// Only the edge: what the program computes lives in the layers below.
#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kovelti {

// A stop the start-up asks for: a status, or a message (status 1).
class CikisIstegi : public std::runtime_error {
public:
    explicit CikisIstegi(int durum_) : std::runtime_error(""), durum(durum_) {}
    explicit CikisIstegi(const std::string& mesaj_) : std::runtime_error(mesaj_), durum(1), mesaj(mesaj_) {}
    int durum;
    std::optional<std::string> mesaj;
};

inline constexpr int UNLEM_SAYISI = 64;

// Support contact printed on the failure screens (a build setting).
const char* destek_adresi();

// Exact-match option anywhere in the arguments (program name excluded).
bool secenek_var(const std::vector<std::string>& argumanlar, const std::string& secenek);

// The ordinary start without --kontrol (olagan_baslangic.cpp).
int olagan_baslangic(const std::vector<std::string>& argumanlar);

// The entry. Arguments after the program name.
int main(const std::vector<std::string>& argumanlar);
int main(int argc, char** argv);

// What the failure screens need, so they can be driven from tests.
struct GuvenliOrtam {
    bool dondurulmus = false;
    std::filesystem::path veri_klasoru;
    std::istream* giris = nullptr;     // default standard input
    std::ostream* cikti = nullptr;     // default standard output
    std::ostream* hata = nullptr;      // default standard error
};
// Runs `govde` and turns what escapes it into a status, showing the failure
// screens in a packaged installation.
int guvenli_calistir(const std::vector<std::string>& argumanlar, const std::function<int()>& govde,
                     const GuvenliOrtam& ortam);
// What the process runs: main under the failure screens.
int guvenli_main(int argc, char** argv);

}  // namespace kovelti
