// Finding the newest rule file, reading it through the protected-file layer,
// and the digest of its plain bytes.
#include <openssl/evp.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "sistem/kasa/kasa.hpp"
#include "sistem/yollar/yollar.hpp"
#include "application/kural/kural_dosya.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace fs = std::filesystem;

// Six digest bytes give twelve characters, so n < 6 is refused before h is read. The high half of
// a byte comes first: 0xA7 becomes "a7".
std::string ozet_hesapla(std::string_view bayt) {
    unsigned char h[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(bayt.data(), bayt.size(), h, &n, EVP_sha256(), nullptr) != 1 || n < 6)
        throw std::runtime_error("SHA-256 hesaplanamadı");
    static const char* HEX = "0123456789abcdef";
    std::string r;
    for (unsigned i = 0; i < 6; ++i) {
        r.push_back(HEX[h[i] >> 4]);
        r.push_back(HEX[h[i] & 15]);
    }
    return r;
}

namespace {

std::string kucuk_ascii(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// ".json" or ".ndat" (any letter case), else empty.
std::string kural_uzantisi(const fs::path& p) {
    // Only A-Z are folded, so ".NDAT" matches whatever the system language; other letters stay as
    // they are.
    std::string u = kucuk_ascii(p.extension().string());
    return u == ".json" || u == ".ndat" ? u : std::string();
}

// Rule files of a folder; a missing or unreadable folder has none.
std::vector<fs::path> kural_dosyalari(const fs::path& klasor) {
    std::vector<fs::path> r;
    std::error_code hk;
    // Both error codes keep the scan from throwing. An error in hk ends the loop and keeps what
    // was found so far, while hk2 belongs to one entry, so a file whose status can't be read is
    // just skipped.
    for (fs::directory_iterator it(klasor, hk), son; !hk && it != son; it.increment(hk)) {
        std::error_code hk2;
        if (it->is_regular_file(hk2) && !kural_uzantisi(it->path()).empty()) r.push_back(it->path());
    }
    // Directory order is unspecified; sorting fixes which file is read, and so reported as broken,
    // first.
    std::sort(r.begin(), r.end());
    return r;
}

struct Okunan {
    fs::path yol;
    std::string bayt;  // plain bytes, byte-order mark kept (the digest covers it)
    Json veri;
};

struct Aday {
    std::string yururluk;
    bool json;
    std::string yol_kucuk;
    std::size_t sira;
    // Compared left to right: the later date text wins, then .json over .ndat because true is
    // greater than false, then the greater lowercased path. The tuple holds references, so it must
    // not outlive its Aday.
    auto anahtar() const { return std::tie(yururluk, json, yol_kucuk); }
};

KuralSetiPtr kur(const Okunan& o) {
    auto k = std::make_shared<KuralSeti>(dogrula_ve_kur(o.veri, o.yol.filename().string()));
    k->ozet = ozet_hesapla(o.bayt);
    return k;
}

// Plain bytes of one file; a protection failure names the file.
std::string bayt_oku(const fs::path& yol) {
    try {
        return oku_bayt(yol);
    } catch (const KasaHatasi& e) {
        throw KuralHatasi(yol.filename().string() + ": " + e.what());
    }
}

}  // namespace

KuralSetiPtr yukle(const std::optional<fs::path>& dosya) {
    if (dosya) {
        Okunan o{*dosya, bayt_oku(*dosya), {}};
        try {
            o.veri = json_coz(o.bayt);
        } catch (const JsonYazimHatasi& e) {
            throw KuralHatasi(dosya->filename().string() + ": " + e.what());
        }
        return kur(o);
    }

    const fs::path dis = DIS() / "kurallar";
    fs::path klasor = dis;
    auto dosyalar = kural_dosyalari(dis);
    if (dosyalar.empty()) {
        auto ic = kural_dosyalari(KAYNAK() / "kurallar");
        // The resource folder counts only if it holds at least one .ndat file; then its .json
        // files become candidates as well.
        bool korumali = std::any_of(ic.begin(), ic.end(), [](const fs::path& p) { return kural_uzantisi(p) == ".ndat"; });
        if (korumali) {
            klasor = KAYNAK() / "kurallar";
            dosyalar = std::move(ic);
        }
    }

    std::vector<Okunan> okunanlar;
    std::vector<Aday> adaylar;
    for (const auto& yol : dosyalar) {
        // One unreadable file stops the whole load, even if it would have lost on date, so a
        // damaged newest file can't silently give way to an older one.
        Okunan o{yol, {}, {}};
        try {
            o.bayt = oku_bayt(yol);
            o.veri = json_coz(o.bayt);
        } catch (const std::exception& e) {
            throw KuralHatasi(yol.filename().string() + ": kural dosyası okunamadı (" + e.what() + ")");
        }
        // A missing or non-text date stays empty and sorts below any dated file.
        std::string yururluk;
        if (const auto it = o.veri.is_object() ? o.veri.find("yururluk_tarihi") : o.veri.end();
            o.veri.is_object() && it != o.veri.end() && it->is_string())
            yururluk = it->get<std::string>();
        // sira is taken before the push below, so it is the index that o is about to get.
        adaylar.push_back({yururluk, kural_uzantisi(yol) == ".json", kucuk_genel(yol.string()), okunanlar.size()});
        okunanlar.push_back(std::move(o));
    }
    if (adaylar.empty()) throw KuralHatasi(dis.string() + " içinde kural dosyası bulunamadı.");
    const auto& en_iyi = *std::max_element(adaylar.begin(), adaylar.end(),
                                           [](const Aday& a, const Aday& b) { return a.anahtar() < b.anahtar(); });
    // Only the winner is validated and built; the others merely had to parse.
    return kur(okunanlar[en_iyi.sira]);
}

}  // namespace kovelti
