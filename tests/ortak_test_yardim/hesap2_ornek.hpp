// Fixtures of the life-sentence, open-institution, discipline and child-day
// tests: the small rule file of tests/veri/hesap2 (patched per test) and
// builders of convicts and sentences.
#pragma once
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"

namespace kovelti::ek {

// Loads a rule set from a JSON fixture and builds dates, convicts and sentences with short calls,
// so a test states only the values it cares about. The list helpers at the end check result lines
// and print them when a check fails.
inline Tarih T(int y, unsigned a, unsigned g) {
    return Tarih{std::chrono::year{y}, std::chrono::month{a}, std::chrono::day{g}};
}

inline std::string kurallar_yolu() { return std::string(KOVELTI_TEST_VERI) + "/hesap2/kurallar_ek.json"; }

inline KuralSeti kurallar(const std::function<void(Json&)>& degistir = {}) {
    Json j = json_coz(dosya_oku(kurallar_yolu()));
    // The patch runs on the parsed JSON before dogrula_ve_kur, so changed rules are checked too.
    // The file is read anew on each call, so a patch never reaches another test.
    if (degistir) degistir(j);
    return dogrula_ve_kur(j, "kurallar_ek.json");
}

inline Hukumlu hukumlu(Tarih dogum, Tarih baslangic) {
    Hukumlu h;
    h.dogum_tarihi = dogum;
    h.baslangic = baslangic;
    return h;
}

inline Dosya dosya(std::string madde, Tarih suc, int yil, int ay = 0, int gun = 0) {
    Dosya d;
    d.madde = std::move(madde);
    d.suc_tarihi = suc;
    d.yil = yil;
    d.ay = ay;
    d.gun = gun;
    return d;
}

// Needs a whole line to be equal, while iceren accepts a part of one.
inline bool var(const std::vector<std::string>& v, std::string_view s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
inline bool iceren(const std::vector<std::string>& v, std::string_view parca) {
    return std::any_of(v.begin(), v.end(), [&](const std::string& s) { return s.find(parca) != std::string::npos; });
}
inline std::string hepsi(const std::vector<std::string>& v) {
    std::string s;
    // Puts each line on its own indented row; an empty list gives an empty string.
    for (const auto& x : v) s += "\n  " + x;
    return s;
}

}  // namespace kovelti::ek
