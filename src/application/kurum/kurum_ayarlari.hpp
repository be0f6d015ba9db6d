// The institution's fixed calculation choices: the five settings with their titles and
// options (`AYARLAR`) and the name of a value. Data only; reading and saving the file live apart.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace kovelti {

struct AyarSecenegi {
    std::string_view deger;
    std::string_view ad;
    std::string_view gerekce;
};

struct KurumAyari {
    std::string_view anahtar;
    std::string_view baslik;
    std::string_view aciklama;
    std::array<AyarSecenegi, 5> secenekler;   // unused places have an empty value
    std::size_t secenek_sayisi = 0;
};

// In their fixed order: yontem, geri_sayim, acik_sayim, gm10_kapali_sayim, onda_bir_yuvarlama.
extern const std::array<KurumAyari, 5> AYARLAR;

const KurumAyari* kurum_ayari(std::string_view anahtar);
// The option's name; "her seferinde sor" for a value not listed; the value itself for an unknown key.
std::string ayar_adi(std::string_view anahtar, std::string_view deger);

}  // namespace kovelti
