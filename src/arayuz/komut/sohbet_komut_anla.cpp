// kovelti-sohbet anla [--belge] [--bekleyen ANAHTAR] METİN...: the command one
// message becomes (no language model), printed as JSON on one line.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "application/anlama/anlama.hpp"
#include "application/anlama/komut_json.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "arayuz/komut/sohbet_komutlari.hpp"
#include "ortak/json.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Holds two subcommands that write JSON to standard output. sohbet_komut_anla splits its arguments
// with oku and passes the message, the pending key and the document flag to anla;
// sohbet_komut_kaynak_kelimeleri lists the protected words. Both answer wrong use with a usage
// line on standard error and status 2.
constexpr const char* KULLANIM = "Kullanım: kovelti-sohbet anla [--belge] [--bekleyen ANAHTAR] METİN\n";

struct AnlaArgumanlari {
    bool belge = false;
    std::optional<std::string> bekleyen;
    std::string metin;
};

// Options first; "--" ends them; the remaining words are the message.
std::optional<AnlaArgumanlari> oku(const std::vector<std::string>& a) {
    AnlaArgumanlari r;
    std::size_t i = 0;
    // The first word that is no option ends the loop, so in "merhaba --belge" the second word
    // stays part of the message. A final "--bekleyen" without a value falls to the unknown-option
    // branch and is refused.
    for (; i < a.size(); ++i) {
        if (a[i] == "--") {
            // Steps over the "--" itself, which lets a message begin with dashes.
            ++i;
            break;
        }
        if (a[i] == "--belge") r.belge = true;
        else if (a[i] == "--bekleyen" && i + 1 < a.size()) r.bekleyen = a[++i];
        else if (baslar(a[i], "--")) return std::nullopt;
        else break;
    }
    std::vector<std::string> kelimeler(a.begin() + static_cast<long>(i), a.end());
    if (kelimeler.empty()) return std::nullopt;
    r.metin = birlestir(kelimeler, " ");
    return r;
}

}  // namespace

int sohbet_komut_anla(const std::vector<std::string>& argumanlar) {
    const auto a = oku(argumanlar);
    if (!a) {
        std::fputs(KULLANIM, stderr);
        return 2;
    }
    const Komut k = anla(a->metin, nullptr, a->bekleyen, a->belge);
    std::cout << json_yaz(komut_json(k)) << "\n";
    return 0;
}

int sohbet_komut_kaynak_kelimeleri(const std::vector<std::string>& argumanlar) {
    if (!argumanlar.empty()) {
        std::fputs("Kullanım: kovelti-sohbet kaynak-kelimeleri\n", stderr);
        return 2;
    }
    Json liste = Json::array();
    for (const auto& w : korunan_kelimeler()) liste.push_back(w);
    // The indent of 1 puts each word on its own line.
    std::cout << liste.dump(1) << "\n";
    return 0;
}

}  // namespace kovelti
