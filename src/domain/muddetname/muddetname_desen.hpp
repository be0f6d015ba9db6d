// Pattern pieces shared by the müddetname parsers (dates, "5275" with spaces)
// and small helpers over normalised text.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "ortak/desen.hpp"
#include "ortak/tarih.hpp"

namespace kovelti::muddetname_ic {

// Day, month, four-digit year; white space around the separators.
inline constexpr const char* TARIH = R"((\d{1,2})\s*[./]\s*(\d{1,2})\s*[./]\s*(\d{4}))";
// "5275", spaces allowed between the digits.
inline constexpr const char* K5275 = R"(5\s*2\s*7\s*5)";

const Desen& tarih_deseni();
// The date of groups g, g+1, g+2 of a match; absent when not a calendar date.
std::optional<Tarih> tarih_grubu(const Eslesme& e, std::size_t g = 1);
// The leftmost date-shaped text (valid or not) and its value.
struct IlkTarih {
    bool bulundu = false;
    std::optional<Tarih> tarih;
    std::size_t bas = 0, son = 0;
};
IlkTarih ilk_tarih(std::string_view n);

inline bool icerir(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }
bool bosluk_mu(char c);
std::string kirp_ascii(std::string_view s, std::string_view karakterler = " \t\r\n\f\v");
// The number written with digits only (points and other marks dropped).
std::optional<long long> rakamlardan_sayi(std::string_view s);

}  // namespace kovelti::muddetname_ic

namespace kovelti::muddetname_ic {
// Pattern text put together from pieces.
std::string birlestir(std::initializer_list<std::string_view> parcalar);
}  // namespace kovelti::muddetname_ic
