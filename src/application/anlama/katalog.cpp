// Catalogue matching: the score weighs how much of an example the message covers
// (0.7) above how much of the message the example covers (0.3).
#include "application/anlama/katalog.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "application/anlama/normalize.hpp"
#include "application/anlama/sozluk.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Matches a message to the example question whose word stems it shares most and turns that
// example's topic into a command. kokler reduces both sides to sorted stems: katalog_kur does so
// once for the examples, katalogla_anla for each message. ortak_say then counts the common stems
// and konu_komutu builds the command. Both sides must use the same vocabulary, or equal words
// could end up as different stems.
constexpr std::string_view DOLGU[] = {"bu",  "da",  "de",   "ki",   "mi",   "mu",    "ve",    "bir",
                                      "ile", "bana", "icin", "olan", "acaba", "soyle", "lutfen"};
constexpr std::size_t KOK_BOYU = 5;

bool kok_karakteri(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/'; }

bool dolgu(std::string_view w) {
    // A single digit is dropped as well, not just a single letter.
    return w.size() == 1 || std::find(std::begin(DOLGU), std::end(DOLGU), w) != std::end(DOLGU);
}

// Walks both lists once in step; this counts correctly only because kokler leaves them sorted and
// free of duplicates.
std::size_t ortak_say(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t n = 0;
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() && j != b.end()) {
        if (*i < *j) ++i;
        else if (*j < *i) ++j;
        else ++n, ++i, ++j;
    }
    return n;
}

// Step 5: the command of a topic.
Komut konu_komutu(const std::string& konu, std::string_view ham) {
    Komut k;
    k.kaynak = "katalog";
    k.ham = std::string(ham);
    if (konu == "ozet") {
        k.niyet = "sor";
        k.alan = "hepsi";
    } else if (konu == "ihlal_sor" || konu == "disiplin_sor") {
        k.niyet = konu;
    } else {
        k.niyet = "belge_sor";
        const auto iki_nokta = konu.find(':');
        // A key such as x:y is split into konu x and odak y; without a colon the whole key becomes
        // konu and odak is left out.
        k.ekstra["konu"] = konu.substr(0, iki_nokta);
        if (iki_nokta != std::string::npos) k.ekstra["odak"] = konu.substr(iki_nokta + 1);
    }
    return k;
}

}  // namespace

std::vector<std::string> kokler(std::string_view metin, const Sozluk& sozluk) {
    const std::string n = normalize(metin, sozluk);
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < n.size()) {
        if (!kok_karakteri(n[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n.size() && kok_karakteri(n[j])) ++j;
        std::string_view w(n.data() + i, j - i);
        // Filler is checked on the whole word, before the cut. The normalised words mahkeme and
        // mahkemenin both give mahke and count once.
        if (!dolgu(w)) r.emplace_back(w.substr(0, KOK_BOYU));
        i = j;
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

Katalog katalog_kur(const Json& soru_katalogu, const Sozluk& sozluk) {
    Katalog k;
    // A missing or unusable file arrives as null and gives an empty catalogue, which matches
    // nothing.
    if (!soru_katalogu.is_object()) return k;
    for (auto it = soru_katalogu.begin(); it != soru_katalogu.end(); ++it) {
        if (baslar(it.key(), "_") || !it.value().is_array()) continue;
        for (const Json& ornek : it.value())
            if (ornek.is_string()) k.push_back({it.key(), kokler(ornek.get<std::string>(), sozluk)});
    }
    return k;
}

std::optional<Komut> katalogla_anla(std::string_view ham, double esik, const Katalog& katalog,
                                    const Sozluk& sozluk) {
    const std::vector<std::string> mesaj = kokler(ham, sozluk);
    if (mesaj.empty()) return std::nullopt;
    const KatalogOrnegi* en_iyi = nullptr;
    double en_iyi_puan = 0.0;
    for (const KatalogOrnegi& o : katalog) {
        if (o.kokler.empty()) continue;
        const std::size_t ortak = ortak_say(mesaj, o.kokler);
        // One common stem is not enough unless the example has only one.
        if (ortak < std::min<std::size_t>(2, o.kokler.size())) continue;
        // With 2 stems shared, 3 in the example and 4 in the message: 0.7 * 2 / 3 + 0.3 * 2 / 4 =
        // 0.617, just above KATALOG_ESIGI.
        const double puan = 0.7 * static_cast<double>(ortak) / static_cast<double>(o.kokler.size()) +
                            0.3 * static_cast<double>(ortak) / static_cast<double>(mesaj.size());
        // On equal scores the earlier example stays.
        if (!en_iyi || puan > en_iyi_puan) en_iyi = &o, en_iyi_puan = puan;
    }
    if (!en_iyi || en_iyi_puan < esik) return std::nullopt;
    return konu_komutu(en_iyi->konu, ham);
}

}  // namespace kovelti
