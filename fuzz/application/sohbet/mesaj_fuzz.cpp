// Random messages to a conversation holding a test document: the first byte picks the
// document, the rest are messages, one per line. Every reply to a non-blank message
// is non-empty, and nothing but a missing-information reply may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"
#include "ortak/metin.hpp"

namespace {

using namespace kovelti;

constexpr const char* BELGELER[] = {"denetim/uyumlu_tefrik.txt", "denetim/dogum_yok.txt", "denetim/ds_ihlal.txt",
                                    "denetim/mukerrir_oran.txt", "denetim/eski_tip.txt", "sohbet/oneri_para.txt",
                                    "sohbet/iki_madde_yok.txt", "sohbet/kesinlesme_102.txt"};

const KuralSetiPtr& kurallar() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return k;
}

// The document is read once per kind; each run starts from a copy of its first state.
const Oturum& baslangic(std::size_t i) {
    static std::unique_ptr<Oturum> hazir[std::size(BELGELER)];
    if (!hazir[i]) {
        OturumParcalari p;
        p.kurallar = kurallar();
        p.saat = [] { return Tarih{std::chrono::year{2026}, std::chrono::December, std::chrono::day{30}}; };
        hazir[i] = std::make_unique<Oturum>(std::move(p));
        hazir[i]->belge_ekle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "tests/veri" / BELGELER[i]);
    }
    return *hazir[i];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    if (boy == 0) return 0;
    Oturum o = baslangic(veri[0] % std::size(BELGELER));
    const std::string_view metin(reinterpret_cast<const char*>(veri) + 1, boy - 1);
    for (const auto& m : bol(metin, '\n')) {
        const std::string cevap = o.mesaj(m);
        if (cevap.empty() && !kirp(m).empty()) std::abort();
    }
    return 0;
}
