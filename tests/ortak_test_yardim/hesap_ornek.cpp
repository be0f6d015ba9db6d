// Fixtures of the calculation tests.
#include "ortak_test_yardim/hesap_ornek.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "domain/kural/kural_yukle.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"

namespace kovelti::ornek {

// Supplies the calculation tests with dates, a rule set built from a JSON file, and filled-in
// records, plus searches over result lines. Only kurallar touches the disk; the others work on
// their arguments alone.
Tarih T(int y, unsigned a, unsigned g) {
    return Tarih{std::chrono::year{y}, std::chrono::month{a}, std::chrono::day{g}};
}

std::string kurallar_yolu() { return std::string(KOVELTI_TEST_VERI) + "/hesap/kurallar_deneme.json"; }

KuralSeti kurallar(const std::function<void(Json&)>& degistir) {
    Json j = json_coz(dosya_oku(kurallar_yolu()));
    // An empty function means no patch. A patch edits a freshly parsed copy, before the check, so
    // it can also be used to provoke a validation failure.
    if (degistir) degistir(j);
    return dogrula_ve_kur(j, "kurallar_deneme.json");
}

Hukumlu hukumlu(Tarih dogum, Tarih baslangic) {
    Hukumlu h;
    h.dogum_tarihi = dogum;
    h.baslangic = baslangic;
    return h;
}

// Fields not set here keep the defaults of Dosya.
Dosya dosya(std::string madde, Tarih suc, int yil, int ay, int gun) {
    Dosya d;
    d.madde = std::move(madde);
    d.suc_tarihi = suc;
    d.yil = yil;
    d.ay = ay;
    d.gun = gun;
    return d;
}

bool var(const std::vector<std::string>& satirlar, std::string_view satir) {
    return std::find(satirlar.begin(), satirlar.end(), satir) != satirlar.end();
}

bool iceren(const std::vector<std::string>& satirlar, std::string_view parca) {
    // Matches inside a single line; text spread over two lines is not found.
    return std::any_of(satirlar.begin(), satirlar.end(),
                       [&](const std::string& s) { return s.find(parca) != std::string::npos; });
}

std::string hepsi(const std::vector<std::string>& satirlar) {
    std::string s;
    for (const auto& x : satirlar) s += "\n  " + x;
    return s;
}

}  // namespace kovelti::ornek
