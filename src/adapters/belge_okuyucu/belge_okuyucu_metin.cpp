// Line and word cutting on code points, so a no-break space separates words too.
#include "adapters/belge_okuyucu/belge_okuyucu_metin.hpp"

#include "ortak/metin.hpp"

namespace kovelti {

// Each character that satir_sonu_mu accepts is also listed here, so text must be cut into lines
// before its white space is collapsed. The zero-width space U+200B lies just past the range in the
// default case and stays part of a word.
bool bosluk_mu(char32_t c) {
    switch (c) {
        case U' ': case U'\t': case U'\n': case U'\v': case U'\f': case U'\r':
        case 0x1C: case 0x1D: case 0x1E: case 0x1F: case 0x85: case 0xA0: case 0x1680:
        case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool satir_sonu_mu(char32_t c) {
    switch (c) {
        case U'\n': case U'\r': case U'\v': case U'\f': case 0x1C: case 0x1D: case 0x1E:
        case 0x85: case 0x2028: case 0x2029:
            return true;
        default:
            return false;
    }
}

std::vector<std::string> satirlara_bol(std::string_view metin) {
    // Works on code points because 0x85 and 0xA0 also occur as bytes inside longer UTF-8
    // characters: "à" is C3 A0 and would be split in a byte-wise search.
    std::u32string k = kod_noktalari(metin);
    std::vector<std::string> r;
    std::u32string parca;
    for (std::size_t i = 0; i < k.size(); ++i) {
        char32_t c = k[i];
        if (!satir_sonu_mu(c)) {
            parca += c;
            continue;
        }
        if (c == U'\r' && i + 1 < k.size() && k[i + 1] == U'\n') ++i;
        r.push_back(utf8_yaz(parca));
        parca.clear();
    }
    // A break at the very end adds no empty piece: "a\n" gives one piece, "a\n\n" gives "a" and an
    // empty one, and empty text gives none.
    if (!parca.empty()) r.push_back(utf8_yaz(parca));
    return r;
}

std::string bosluk_daralt(std::string_view metin) {
    std::u32string r;
    bool bosluk = false;
    for (char32_t c : kod_noktalari(metin)) {
        if (bosluk_mu(c)) {
            bosluk = true;
            continue;
        }
        // The space is written only when another character follows and something precedes it,
        // which trims both ends: "  a \t b " becomes "a b".
        if (bosluk && !r.empty()) r += U' ';
        bosluk = false;
        r += c;
    }
    return utf8_yaz(r);
}

std::vector<std::string> dolu_satirlar(std::string_view metin) {
    std::vector<std::string> r;
    for (auto& s : satirlara_bol(metin))
        if (!bosluk_daralt(s).empty()) r.push_back(std::move(s));
    return r;
}

std::vector<Satir> metinden_satirlar(std::string_view metin) {
    std::vector<Satir> r;
    for (const auto& s : satirlara_bol(metin)) {
        std::string d = bosluk_daralt(s);
        if (d.empty()) continue;
        Satir satir;
        // Collapsing has left exactly one plain space between words, so this cut yields no empty
        // words.
        for (auto& kelime : bol(d, ' ')) satir.kelimeler.push_back(Kelime{std::move(kelime), std::nullopt});
        r.push_back(std::move(satir));
    }
    return r;
}

std::vector<Satir> satirlardan(const std::vector<std::string>& satirlar) {
    // Joining first lets an entry that itself holds a break become several lines: {"a\nb", "c"}
    // gives three.
    std::string birlesik;
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        if (i) birlesik += '\n';
        birlesik += satirlar[i];
    }
    return metinden_satirlar(birlesik);
}

}  // namespace kovelti
