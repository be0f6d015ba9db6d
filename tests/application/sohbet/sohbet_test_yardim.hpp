// A conversation on the shipped rule file with a fixed today, commands built directly
// and the müddetnames of the test data.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"

namespace kovelti::test {

// Supplies conversation tests with a ready session and hand-built commands, so a test can drive
// the conversation without going through text recognition. yeni_oturum gathers the rule set, a
// clock frozen on the given day, the knowledge folder and the settings into one parts object and
// moves it into a new Oturum. The rule set is loaded on first use and then shared by the sessions
// of the process. The command builders start from komut and fill in further fields.
inline const KuralSetiPtr& sohbet_kurallari() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return k;
}

inline constexpr Tarih SOHBET_BUGUN{std::chrono::year{2026}, std::chrono::December, std::chrono::day{30}};

inline std::unique_ptr<Oturum> yeni_oturum(Tarih bugun = SOHBET_BUGUN, bool tablo = false, Json kurum = Json::object()) {
    OturumParcalari p;
    p.kurallar = sohbet_kurallari();
    p.saat = [bugun] { return bugun; };
    p.bilgi_koku = std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "application";
    p.tablo_goster = tablo;
    p.kurum_ayarlari = std::move(kurum);
    return std::make_unique<Oturum>(std::move(p));
}

inline std::filesystem::path denetim_belgesi(const std::string& ad) {
    return std::filesystem::path(KOVELTI_TEST_VERI) / "denetim" / ad;
}

inline Komut komut(std::string niyet) {
    Komut k;
    k.niyet = std::move(niyet);
    return k;
}
inline Komut komut_deger(std::string niyet, std::string deger) {
    Komut k = komut(std::move(niyet));
    k.deger = std::move(deger);
    // Read from the stored value, because the parameter has already been moved from.
    k.ham = *k.deger;
    return k;
}
// Leaving out deger still stores an empty string in the command, which is not the same as leaving
// the field unset.
inline Komut duzeltme(int satir, std::string alan, std::string deger = {}) {
    Komut k = komut("duzelt");
    k.satir = satir;
    k.duzeltme_alani = std::move(alan);
    k.deger = std::move(deger);
    return k;
}

inline bool icerir(const std::string& metin, const std::string& parca) { return metin.find(parca) != std::string::npos; }

}  // namespace kovelti::test
