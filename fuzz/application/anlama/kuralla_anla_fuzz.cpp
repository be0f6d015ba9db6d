// Arbitrary bytes through the rule grammar, with each pending question and both
// document flags: it never throws, and a command always names what it does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "application/anlama/kural.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    static const char* BEKLEYENLER[] = {nullptr,          "onay",           "yontem",       "geri_sayim",
                                        "dogum",          "giris",          "duzelt:3",     "kesinlesme:2",
                                        "tekerrur_esas:1", "madde:5",       "suc_tarihi:4", "disiplin_tur",
                                        "disiplin_tarih", "disiplin_eylem", "ihlal",        "varsayim_fikra",
                                        "onda_sayim",     "gm_sayim",       "acik_sayim",   "duzelt:x"};
    if (boy == 0) return 0;
    const char* b = BEKLEYENLER[veri[0] % (sizeof BEKLEYENLER / sizeof *BEKLEYENLER)];
    std::optional<std::string> bekleyen = b ? std::optional<std::string>(b) : std::nullopt;
    std::string_view metin(reinterpret_cast<const char*>(veri + 1), boy - 1);
    auto k = kuralla_anla(metin, bekleyen, (veri[0] & 0x80) != 0);
    if (k && (k->niyet.empty() || (k->niyet == "duzelt" && (!k->satir || !k->duzeltme_alani)))) std::abort();
    return 0;
}
