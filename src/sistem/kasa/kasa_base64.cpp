// Standard base64 with padding for personal-record lines. Decoding is strict:
// EVP_DecodeBlock alone accepts odd lengths and ignores the padding.
#include <openssl/evp.h>

#include "sistem/kasa/kasa_ic.hpp"

namespace kovelti::kasa_ic {

namespace {

bool alfabede(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string base64_yaz(std::string_view veri) {
    // Every 3 bytes, or a last part of them, become 4 characters, and EVP_EncodeBlock also writes
    // a closing NUL, hence the + 1. For 5 bytes that is 4 × 2 + 1 = 9; boy is 8, and the resize
    // drops the NUL.
    std::string cikti(4 * ((veri.size() + 2) / 3) + 1, '\0');
    const int boy = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(cikti.data()),
                                    reinterpret_cast<const unsigned char*>(veri.data()),
                                    static_cast<int>(veri.size()));
    cikti.resize(static_cast<std::size_t>(boy));
    return cikti;
}

std::optional<std::string> base64_oku(std::string_view metin) {
    if (metin.size() % 4 != 0) return std::nullopt;
    std::size_t dolgu = 0;
    if (!metin.empty() && metin.back() == '=') dolgu = metin.size() >= 2 && metin[metin.size() - 2] == '=' ? 2 : 1;
    // Only the last one or two characters may be "="; one found earlier fails here, as do spaces
    // and line breaks, which EVP_DecodeBlock would strip at the ends.
    for (std::size_t i = 0; i < metin.size() - dolgu; ++i)
        if (!alfabede(static_cast<unsigned char>(metin[i]))) return std::nullopt;
    if (metin.empty()) return std::string();
    std::string cikti(metin.size() / 4 * 3, '\0');
    const int boy = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(cikti.data()),
                                    reinterpret_cast<const unsigned char*>(metin.data()),
                                    static_cast<int>(metin.size()));
    if (boy < 0 || static_cast<std::size_t>(boy) != cikti.size()) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut off here: "QQ=="
    // decodes to 3 bytes, dolgu is 2, and "A" remains.
    cikti.resize(cikti.size() - dolgu);
    return cikti;
}

}  // namespace kovelti::kasa_ic
