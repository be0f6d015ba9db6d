// The snapshot of one müddetname the comparison works from: what the calculation
// needs and the dates, no identity beyond the birth date. Records only.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/muddetname/muddetname.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

struct IlamAnligi {
    int sira = 0;
    std::string madde;
    std::optional<Tarih> suc_tarihi;
    std::string ceza;
    std::string oran;
};

struct MahsupAnligi {
    std::string tur;
    std::optional<Tarih> baslangic, bitis;
    int gun = 0;
    bool operator==(const MahsupAnligi&) const = default;
};

using TarihHaritasi = std::vector<std::pair<std::string, std::optional<Tarih>>>;

struct Anlik {
    std::string ad;
    std::optional<Tarih> dogum, giris;
    std::optional<CezaSuresi> ceza_toplam;
    int mahsup_gun = 0;
    std::vector<MahsupAnligi> mahsuplar;
    std::optional<Tarih> ks_belge, hakederek_belge;
    std::vector<std::pair<std::string, IlamAnligi>> ilamlar;   // matching key → ilam, document order
    TarihHaritasi kovelti;                                     // empty without a calculation
};

}  // namespace kovelti
