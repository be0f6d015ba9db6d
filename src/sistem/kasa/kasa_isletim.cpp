// The operating system's user-bound data protection (Windows DPAPI). On other
// systems there is none: both calls give nothing and callers fall back.
#include "sistem/kasa/kasa_ic.hpp"

#ifdef _WIN32
#include <windows.h>
#include <dpapi.h>
#ifdef _MSC_VER
#pragma comment(lib, "crypt32.lib")  // MinGW links with -lcrypt32
#endif
#endif

namespace kovelti::kasa_ic {

#ifdef _WIN32

namespace {

// Any failure on the way gives nothing; the output is copied and released.
std::optional<std::string> dpapi(std::string_view veri, bool koru) {
    try {
        DATA_BLOB girdi{static_cast<DWORD>(veri.size()),
                        reinterpret_cast<BYTE*>(const_cast<char*>(veri.data()))};
        DATA_BLOB entropi{static_cast<DWORD>(KISISEL_ENTROPI.size()),
                          reinterpret_cast<BYTE*>(const_cast<char*>(KISISEL_ENTROPI.data()))};
        DATA_BLOB cikti{0, nullptr};
        constexpr DWORD ARAYUZSUZ = 1;  // CRYPTPROTECT_UI_FORBIDDEN
        const BOOL tamam =
            koru ? CryptProtectData(&girdi, L"Kovelti" /* data description */, &entropi, nullptr, nullptr, ARAYUZSUZ, &cikti)
                 : CryptUnprotectData(&girdi, nullptr, &entropi, nullptr, nullptr, ARAYUZSUZ, &cikti);
        if (!tamam) return std::nullopt;
        std::optional<std::string> sonuc;
        try {
            sonuc.emplace(reinterpret_cast<const char*>(cikti.pbData), cikti.cbData);
        } catch (...) {
        }
        LocalFree(cikti.pbData);
        return sonuc;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> isletim_koru(std::string_view veri) { return dpapi(veri, true); }
std::optional<std::string> isletim_ac(std::string_view blob) { return dpapi(blob, false); }

#else

std::optional<std::string> isletim_koru(std::string_view) { return std::nullopt; }
std::optional<std::string> isletim_ac(std::string_view) { return std::nullopt; }

#endif

}  // namespace kovelti::kasa_ic
