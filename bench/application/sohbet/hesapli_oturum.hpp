// A conversation that has read an n-ilam sample document and computed it, for the
// conversation benchmarks: the shipped rule set loaded once and shared.
#pragma once
#include <filesystem>
#include <memory>

#include "../../ortak/ornek_muddetname.hpp"
#include "application/belge/belge_isle.hpp"
#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"

namespace kovelti::bench {

inline const Tarih BUGUN{std::chrono::year{2026}, std::chrono::December, std::chrono::day{30}};

inline std::unique_ptr<Oturum> hesapli_oturum(int n) {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    OkunanBelge b;
    b.dosya = "belge.txt";
    b.kaynak = "pdf_metin";
    b.satirlar = satirlara_bol(ornek_muddetname(n));
    OturumParcalari p;
    p.kurallar = k;
    p.saat = [] { return BUGUN; };
    p.tablo_goster = false;
    p.kurum_ayarlari = Json{{"yontem", "tefrik"}, {"geri_sayim", "lehe"}};
    auto o = std::make_unique<Oturum>(std::move(p));
    o->belge_devral(kontrol_et(b, ayristir(b.satirlar), *k, BUGUN), "belge.txt", std::nullopt);
    return o;
}

}  // namespace kovelti::bench
