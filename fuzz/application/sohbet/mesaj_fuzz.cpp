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
#include "belgeli_oturum.hpp"
#include "ortak/metin.hpp"

namespace {

using namespace kovelti;

constexpr const char* BELGELER[] = {"denetim/uyumlu_tefrik.txt", "denetim/dogum_yok.txt", "denetim/ds_ihlal.txt",
                                    "denetim/mukerrir_oran.txt", "denetim/eski_tip.txt", "sohbet/oneri_para.txt",
                                    "sohbet/iki_madde_yok.txt", "sohbet/kesinlesme_102.txt"};

const Oturum& baslangic(std::size_t i) { return fuzz::belgeli_oturum(BELGELER[i], true); }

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
