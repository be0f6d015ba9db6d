// Childhood credit: the extra days a child's time in an institution earns for
// conditional release under the three periods, the user's choice, and the hints.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/muddetname/muddetname.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

inline constexpr Tarih COCUK_GECICI_SINIR{std::chrono::year{2020}, std::chrono::month{3}, std::chrono::day{30}};
inline constexpr Tarih COCUK_7593_YURURLUK{std::chrono::year{2026}, std::chrono::month{8}, std::chrono::day{18}};
inline constexpr std::array<std::string_view, 7> COCUK_7593_ISTISNA = {"81", "82", "83", "102", "103", "188", "220"};
extern const std::string_view COCUK_KURAL;
// Parts of the childhood notes the document check leaves out of its findings:
// the option rows ("► Seçenek 1: …") and the line on how to choose.
inline constexpr std::string_view COCUK_SECENEK = "Seçenek ";
inline constexpr std::string_view COCUK_SECIM_NOTU = "Seçmek için: 'çocuk seçenek 1', 'çocuk seçenek 2' veya 'çocuk seçenek 3'.";

struct CocukSecenegi {
    int no = 0;
    std::string ad;
    std::string gerekce;
    int ek = 0;                          // extra days for conditional release
    bool uygun = false;                  // some ilam's crime date lies in this period
    std::vector<std::string> istisna;    // catalogue articles among period-3 ilams (option 3 only)
};

// A credit line spent (partly) as a child, with its days under 15 and from 15 to 18.
struct CocukDonemSatiri {
    MahsupSatiri satir;
    int alti15 = 0;
    int onbes18 = 0;
};

struct CocukSecenekleri {
    std::vector<CocukSecenegi> secenekler;
    std::optional<int> onerilen;
    std::vector<CocukDonemSatiri> satirlar;
};

// 1 up to 30.03.2020, 2 before 18.08.2026, else 3.
int cocuk_donemi(const Tarih& suc_tarihi);
// All empty without a birth date or without child period lines.
CocukSecenekleri cocuk_secenekleri(const Muddetname& md, const std::optional<Tarih>& dogum);
// The option shown as selected: the user's choice; else, when the document already
// counted an extra equal to an option's, that option (a suitable one first), since
// the calculation keeps the document's extra; else the suggested one.
std::optional<int> cocuk_secili(const Muddetname& md, const CocukSecenekleri& cs, const std::optional<Tarih>& dogum);
// (extra days the program adds for conditional release, note lines).
std::pair<int, std::vector<std::string>> cocuk_ks_eki(const Muddetname& md, const std::optional<Tarih>& dogum);
// fark = program date − document date in days; alan "hakederek" or "ks".
std::optional<std::string> _cocuk_fark_ipucu(const Muddetname& md, int fark, std::string_view alan);

}  // namespace kovelti
