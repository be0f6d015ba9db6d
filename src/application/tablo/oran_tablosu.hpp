// The rate table: for a sample article of every crime type, the KS rates at
// 0, 1 and 2 recidivisms, DS and open years, computed by the engine itself.
// Tables are derived from the rule set, never written by hand; no file is read here.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/kural/kural_seti.hpp"
#include "ortak/json.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

// A sample crime period: the crime date computed with and its label.
struct OrnekDonem {
    Tarih suc_tarihi;
    std::string_view etiket;
};
inline constexpr std::array<OrnekDonem, 5> DONEMLER = {{
    {Tarih{std::chrono::year{2013}, std::chrono::month{5}, std::chrono::day{10}}, "28.06.2014 öncesi"},
    {Tarih{std::chrono::year{2018}, std::chrono::month{5}, std::chrono::day{10}}, "28.06.2014 – 30.03.2020"},
    {Tarih{std::chrono::year{2021}, std::chrono::month{5}, std::chrono::day{10}}, "31.03.2020 – 31.07.2023"},
    {Tarih{std::chrono::year{2024}, std::chrono::month{5}, std::chrono::day{10}}, "01.08.2023 – 03.06.2025"},
    {Tarih{std::chrono::year{2025}, std::chrono::month{8}, std::chrono::day{10}}, "04.06.2025 ve sonrası"},
}};

// Period limits, shown as notes under the table.
struct DonemSiniri {
    std::string_view tarih;
    std::string_view metin;
};
inline constexpr std::array<DonemSiniri, 4> SINIRLAR = {{
    {"28.06.2014", "6545 s.K.: 102/2, 103, 104/2-3 ve 188 için 3/4 (öncesi 2/3 — GM 9/4)"},
    {"30.03.2020", "7242 s.K.: GM 6 (DS 3 yıl, 0-6 yaş çocuklu kadın / 70 yaş 4 yıl; çocuk gün sayımı 1=3 / 1=2)"},
    {"31.07.2023", "7456 s.K.: GM 10/6 (DS ve açık +3 yıl; 7571 s.K. kesinleşme şartı); GM 9/6 bitişi"},
    {"04.06.2025", "7550 s.K.: 105/A/1 — DS için KS süresinin en az 1/10'u (≥5 gün) kurumda"},
}};

inline constexpr std::string_view HATA_HUCRESI = "HATA";
inline constexpr std::string_view YETISKIN_ETIKETI = "Yetişkin";
inline constexpr std::string_view COCUK_ETIKETI = "Çocuk";

// One row: a type's sample in one period for one age.
struct OranSatiri {
    std::string tur, tur_ad, ornek, donem, yas;
    std::array<std::string, 3> oranlar;   // recidivism 0, 1, 2: "n/d" or HATA
    std::optional<int> ds, acik;          // from the calculation with no recidivism
    bool hesaplandi = false;              // whether that calculation ran
    std::string not_;                     // start of the first error, if any
};

// The rows of every type that has a sample (rule-set type order), or of one type.
std::vector<OranSatiri> satirlar(const KuralSeti& k);
std::vector<OranSatiri> satirlar(const KuralSeti& k, std::string_view tur);
// The table text; with a type code only that type's rows.
std::string metin(const KuralSeti& k, std::optional<std::string_view> tur = std::nullopt);
std::string metin(const std::vector<OranSatiri>& satirlar);
Json oran_satiri_json(const OranSatiri& s);

}  // namespace kovelti
