// The starting conversations of the conversation fuzz targets: one per test document,
// read once with the shipped rule set and a fixed today; each run starts from a copy.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"

namespace kovelti::fuzz {

inline const KuralSetiPtr& kurallar() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return k;
}

// `belge` is a path under tests/veri.
inline const Oturum& belgeli_oturum(const std::string& belge, bool tablo_goster) {
    static std::map<std::pair<std::string, bool>, std::unique_ptr<Oturum>> hazir;
    auto& o = hazir[{belge, tablo_goster}];
    if (!o) {
        OturumParcalari p;
        p.kurallar = kurallar();
        p.saat = [] { return Tarih{std::chrono::year{2026}, std::chrono::December, std::chrono::day{30}}; };
        p.tablo_goster = tablo_goster;
        o = std::make_unique<Oturum>(std::move(p));
        o->belge_ekle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "tests/veri" / belge);
    }
    return *o;
}

}  // namespace kovelti::fuzz
