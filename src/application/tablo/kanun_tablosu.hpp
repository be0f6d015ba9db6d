// The law table: for each law of the rule set, how the program classifies its
// ilams, the rates and periods that follow, the special cases and articles.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "domain/kural/kural_seti.hpp"
#include "ortak/json.hpp"

namespace kovelti {

// A period list (or single value) as text; null reads as absent ("—").
std::string donem_metni(const Json& deger, std::string_view ek = "");

// What a crime type means in the table.
struct TurOzeti {
    std::string tur, tur_ad, oran_yetiskin, oran_cocuk, ds, acik;
    std::vector<std::string> notlar;
};
TurOzeti tur_ozeti(const KuralSeti& k, std::string_view tur);

struct KanunGrubu {
    TurOzeti ozet;
    std::vector<std::string> maddeler;
    std::vector<std::string> esleme_notlari;
};

struct MaddeAdi {
    std::string m, ad;
};

struct KanunSatiri {
    std::string kod, ad, kisa_ad, kural, kural_ad, aciklama, not_, uyari;
    std::vector<MaddeAdi> maddeler;
    std::vector<KanunGrubu> gruplar;
    std::string oran_yetiskin, oran_cocuk, ds, acik, tur_ad;
    std::string esleme_basligi;
    std::vector<std::string> ozel;
    std::string uygulama;
    std::vector<std::string> takma;
};

struct KanunTablosu {
    std::string kural_surumu;
    std::vector<KanunSatiri> satirlar;
    std::vector<std::string> mukerrirlik;
    std::vector<std::string> genel;
};

KanunTablosu kanun_tablosu(const KuralSeti& k);
Json kanun_satiri_json(const KanunSatiri& s);
// {kural_surumu, satirlar, mukerrirlik, genel}.
Json kanun_tablosu_json(const KanunTablosu& t);
// The table as readable text (command line).
std::string kanun_tablosu_metni(const KanunTablosu& t);

}  // namespace kovelti
