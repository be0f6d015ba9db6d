// Upload names and stored copies.
#include "arayuz/uygulama/yukleme.hpp"

#include <unicode/uchar.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "ortak/metin.hpp"
#include "sistem/yollar/yollar.hpp"

namespace kovelti {
namespace {

// Returns -1 for a character that is not a hex digit, which lets yuzde_coz test both digits before
// using them.
int onaltilik(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decides by Unicode general category, so "ş" and "ğ" pass as letters. Combining marks belong to
// neither category and are refused.
bool izinli_karakter(char32_t c) {
    if (c == '_' || c == '.' || c == '-' || c == ' ') return true;
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

std::string damga() {
    const std::time_t simdi = std::time(nullptr);
    std::tm yerel{};
    localtime_r(&simdi, &yerel);
    char b[32];
    std::strftime(b, sizeof(b), "%Y%m%d_%H%M%S", &yerel);
    return b;
}

// Creates the file only when no file of that name exists ("x": exclusive).
std::FILE* yeni_dosya(const std::filesystem::path& yol) {
#ifdef _WIN32
    return _wfopen(yol.c_str(), L"wbx");
#else
    return std::fopen(yol.c_str(), "wbx");
#endif
}

}  // namespace

std::string yuzde_coz(std::string_view s) {
    std::string cikti;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A percent sign is decoded only with two hex digits after it; "%4" at the end or "%zz" is
        // copied as it stands. "%C5%9F" gives two bytes that together form "ş".
        if (s[i] == '%' && i + 2 < s.size() && onaltilik(s[i + 1]) >= 0 && onaltilik(s[i + 2]) >= 0) {
            cikti.push_back(static_cast<char>(onaltilik(s[i + 1]) * 16 + onaltilik(s[i + 2])));
            i += 2;
        } else {
            cikti.push_back(s[i]);
        }
    }
    // Repair has to wait until the end, because one character may be spread over several escapes.
    return utf8_onar(cikti);
}

std::string son_bilesen(std::string_view ad) {
    const auto konum = ad.find_last_of("/\\");
    return std::string(konum == std::string_view::npos ? ad : ad.substr(konum + 1));
}

std::string yukleme_adi_temizle(std::string_view ad) {
    std::u32string temiz;
    // Composing comes before filtering: an "s" followed by a separate cedilla would otherwise keep
    // the "s" and turn the mark into "_".
    for (char32_t c : kod_noktalari(nfc(utf8_onar(son_bilesen(ad))))) {
        // Counts code points, not bytes, so the cut never splits a multi-byte character.
        if (temiz.size() == YUKLEME_ADI_SINIRI) break;
        temiz.push_back(izinli_karakter(c) ? c : U'_');
    }
    return temiz.empty() ? "belge" : utf8_yaz(temiz);
}

bool uzanti_kabul(std::string_view temiz_ad) {
    const auto nokta = temiz_ad.rfind('.');
    if (nokta == std::string_view::npos) return false;
    const std::string uzanti = kucuk_ascii(temiz_ad.substr(nokta));
    for (const char* u : {".bmp", ".jpg", ".png", ".tif", ".txt", ".udf", ".docx", ".jpeg", ".tiff", ".pdf"})
        if (uzanti == u) return true;
    return false;
}

SakliYukleme::~SakliYukleme() {
    std::error_code h;
    // The error_code form does not throw on a file system error, which matters in a destructor.
    std::filesystem::remove(yol_, h);  // a file already gone is no error
}

std::filesystem::path yukleme_sakla(const std::filesystem::path& klasor, const std::string& temiz_ad,
                                    std::string_view bayt, std::string_view onek) {
    std::filesystem::create_directories(klasor);
    const std::string d = damga();
    const std::string ad = std::string(onek) + temiz_ad;
    for (int n = 1;; ++n) {
        const std::string on = n == 1 ? d : d + "-" + std::to_string(n);
        const std::filesystem::path yol = klasor / metinden_yol(on + "_" + ad);
        // Exclusive creation tests and claims the name in one step, so two requests in the same
        // second cannot both get it.
        std::FILE* f = yeni_dosya(yol);
        if (!f) {
            std::error_code h;
            // A name that exists means try the next number: after "20240305_090700" comes
            // "20240305_090700-2". Another cause, such as a folder without write permission, ends
            // the loop with an error, as does reaching 10000 tries.
            if (std::filesystem::exists(yol, h) && n < 10000) continue;
            throw std::runtime_error("Yüklenen dosya kaydedilemedi: " + yol_metni(yol));
        }
        const bool tamam = std::fwrite(bayt.data(), 1, bayt.size(), f) == bayt.size();
        // fclose writes out buffered bytes, so its result counts too. It stands first in the test
        // so that the file is closed even after a short write; the partial copy is then removed.
        if (std::fclose(f) != 0 || !tamam) {
            std::error_code h;
            std::filesystem::remove(yol, h);
            throw std::runtime_error("Yüklenen dosya kaydedilemedi: " + yol_metni(yol));
        }
        return yol;
    }
}

}  // namespace kovelti
