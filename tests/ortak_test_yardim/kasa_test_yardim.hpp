// Test helpers of the protected-file tests: a temporary folder, and a guard
// that restores the folder roots, the program key and KOVELTI_PAROLA.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "sistem/kasa/kasa.hpp"
#include "sistem/yollar/yollar.hpp"

namespace kovelti::test {

struct GeciciKlasor {
    std::filesystem::path yol;
    GeciciKlasor() {
        std::string sablon = (std::filesystem::temp_directory_path() / "kasa_testi_XXXXXX").string();
        if (!mkdtemp(sablon.data())) throw std::runtime_error("mkdtemp");
        yol = sablon;
    }
    ~GeciciKlasor() {
        std::error_code hk;
        std::filesystem::remove_all(yol, hk);
    }
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;
};

struct KasaDurumuKoru {
    Yollar eski_yollar = yollar();
    std::optional<std::string> eski_parola;
    KasaDurumuKoru() {
        if (const char* p = std::getenv("KOVELTI_PAROLA")) eski_parola = p;
        unsetenv("KOVELTI_PAROLA");
    }
    ~KasaDurumuKoru() {
        if (eski_parola) setenv("KOVELTI_PAROLA", eski_parola->c_str(), 1);
        else unsetenv("KOVELTI_PAROLA");
        yollar_ayarla(eski_yollar);
        anahtar_ayarla(std::nullopt);
    }
};

// A packaged installation whose resource root is `kaynak`.
inline void paketli_kur(const std::filesystem::path& kaynak) {
    Yollar y;
    y.dondurulmus = true;
    y.kaynak = kaynak;
    y.exe_klasoru = kaynak;
    y.dis = kaynak;
    yollar_ayarla(y);
}

inline Anahtar ornek_anahtar(std::uint8_t tohum) {
    Anahtar a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>(tohum + 7 * i);
    return a;
}

}  // namespace kovelti::test
