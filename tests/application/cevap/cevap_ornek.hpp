// Shared by the answer tests: the rule file, a fixed today, and a document of
// tests/veri checked as the conversation checks it.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "application/belge/belge_isle.hpp"
#include "application/cevap/cevap.hpp"
#include "application/kural/kural_dosya.hpp"
#include "domain/hesap/hesap.hpp"

namespace kovelti::cevap_test {

inline Tarih T(int y, unsigned a, unsigned g) {
    return Tarih{std::chrono::year{y}, std::chrono::month{a}, std::chrono::day{g}};
}

// Every text that depends on today reads this one.
inline const Tarih BUGUN = T(2026, 11, 20);

inline const KuralSeti& kurallar() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return *k;
}

struct Belge {
    BelgeSonucu bs;
    std::map<std::string, Sonuc> sonuclar;
    std::vector<IlamBilgisi> satirlar;
    std::optional<Karsilastirma> onizleme;
};

// `yol` relative to tests/veri ("denetim/uyumlu_tefrik.txt").
inline Belge belge(const std::string& yol) {
    Belge b;
    b.bs = belgeyi_isle(std::filesystem::path(KOVELTI_TEST_VERI) / yol, kurallar(), BUGUN, std::nullopt, b.sonuclar);
    b.satirlar = ilam_bilgileri(b.bs, kurallar(), b.bs.son_sonuc ? &*b.bs.son_sonuc : nullptr);
    b.onizleme = yontem_onizlemesi(b.bs, kurallar(), BUGUN);
    return b;
}

}  // namespace kovelti::cevap_test
