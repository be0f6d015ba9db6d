// kovelti-belge yorum FILE [--json]: the file read and checked as `denetle` does,
// then the first comment, the ilam table and the credit text the assistant would
// give. Exit 0 when the file was checked, 2 when it was not a müddetname or unreadable.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "application/belge/belge_isle.hpp"
#include "application/cevap/cevap.hpp"
#include "application/kural/kural_dosya.hpp"
#include "arayuz/komut/belge_komutlari.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Turns one document path into three blocks of text, or into a single JSON object with the same
// content. The command function parses the arguments, loads the rules, takes today's date once and
// processes the file; a document for which muddetname_degil gives a reason stops there. yorumla
// then builds the text and JSON forms together from the same result, rules and day, so the two
// outputs agree. Handled failures go to stderr with status 2, which leaves stdout to the answer
// alone.
constexpr const char* KULLANIM = "Kullanım: kovelti-belge yorum DOSYA [--json]\n";

struct Yorum {
    std::string yorum, ilamlar, mahsup;
    Json json;
};

Yorum yorumla(const BelgeSonucu& bs, const KuralSeti& k, const std::string& dosya, const Tarih& gun) {
    // Points into bs, so it must not outlive it; null tells ilam_bilgileri that no calculation
    // result is stored.
    const Sonuc* hesap = bs.son_sonuc ? &*bs.son_sonuc : nullptr;
    const auto satirlar = ilam_bilgileri(bs, k, hesap);
    const auto on = yontem_onizlemesi(bs, k, gun);
    Yorum y;
    y.yorum = belge_yorumu(bs, k, satirlar, dosya, on ? &*on : nullptr, gun);
    y.ilamlar = ilamlar_metni(satirlar, bs.md.sanal.value_or(false));
    y.mahsup = mahsup_metni(bs.md, k, MahsupOdagi::liste, std::nullopt, gun);
    Json ilamlar = Json::array();
    for (const auto& r : satirlar) ilamlar.push_back(ilam_bilgisi_json(r));
    // The credit data is worked out separately from the credit text above, so both calls need the
    // same rules and day to match.
    y.json = Json{{"yorum", y.yorum}, {"ilamlar", std::move(ilamlar)},
                  {"mahsup", mahsup_bilgisi_json(mahsup_bilgileri(bs.md, k, gun))}};
    return y;
}

}  // namespace

int belge_komut_yorum(const std::vector<std::string>& argumanlar) {
    std::optional<std::string> yol;
    bool json = false;
    for (const auto& a : argumanlar) {
        if (a == "--json") json = true;
        else if (baslar(a, "--") || yol) {
            std::fputs(KULLANIM, stderr);
            return 2;
        } else yol = a;
    }
    if (!yol) {
        std::fputs(KULLANIM, stderr);
        return 2;
    }
    const KuralSetiPtr kurallar = yukle();
    const Tarih gun = bugun();
    const std::string dosya = std::filesystem::path(*yol).filename().string();
    BelgeSonucu bs;
    try {
        bs = belgeyi_isle(*yol, *kurallar, gun);
    } catch (const BelgeHatasi& e) {
        std::fprintf(stderr, "Belge okunamadı: %s\n", e.what());
        return 2;
    } catch (const EksikBilgi& e) {
        std::fprintf(stderr, "Eksik bilgi: %s\n", e.what());
        return 2;
    }
    if (auto neden = muddetname_degil(bs, dosya)) {
        std::fprintf(stderr, "Müddetname değil: %s\n", neden->c_str());
        return 2;
    }
    const Yorum y = yorumla(bs, *kurallar, dosya, gun);
    if (json) std::puts(json_yaz(y.json, 2).c_str());
    else std::printf("%s\n\n%s\n\n%s\n", y.yorum.c_str(), y.ilamlar.c_str(), y.mahsup.c_str());
    return 0;
}

}  // namespace kovelti
