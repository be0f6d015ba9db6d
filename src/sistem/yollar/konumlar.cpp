// Tool and legislation look-ups under the data root.
#include "sistem/yollar/konumlar.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "sistem/yollar/yollar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace fs = std::filesystem;
namespace {

// Finds the files the program depends on below the data root: legislation PDFs, the Tesseract
// program, the language model and its server. Two directory walkers, one flat and one recursive,
// return sorted lists, and the look-ups take the first entry or the whole list. For model and
// server a configured path is tried before any search. Overloads without a folder argument pass in
// the process-wide roots, while the others work on the folders they are given.
bool dosya_mi(const fs::path& yol) {
    std::error_code ec;
    return fs::is_regular_file(yol, ec);
}

// Regular files directly in `klasor` that `uyar` accepts, sorted by path.
template <class F>
std::vector<fs::path> dogrudan(const fs::path& klasor, F uyar) {
    std::vector<fs::path> r;
    std::error_code ec;
    // A missing or unreadable folder sets ec and ends the loop, so callers get an empty or shorter
    // list, not an exception.
    for (fs::directory_iterator it(klasor, ec), son; !ec && it != son; it.increment(ec))
        if (dosya_mi(it->path()) && uyar(it->path())) r.push_back(it->path());
    std::sort(r.begin(), r.end());
    return r;
}

// The same, anywhere below `klasor`.
template <class F>
std::vector<fs::path> altinda(const fs::path& klasor, F uyar) {
    std::vector<fs::path> r;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(klasor, fs::directory_options::skip_permission_denied, ec), son;
         !ec && it != son; it.increment(ec))
        if (dosya_mi(it->path()) && uyar(it->path())) r.push_back(it->path());
    // Directory order is unspecified; sorting makes the l.front() picks below repeatable between
    // runs.
    std::sort(r.begin(), r.end());
    return r;
}

bool gguf_mu(const fs::path& p) { return kucuk_ascii(p.extension().string()) == ".gguf"; }

// A non-empty text setting of the "llm" section, as a path from the data root.
std::optional<fs::path> ayarli_dosya(const Json& ayarlar, const char* anahtar, const fs::path& dis) {
    if (!ayarlar.is_object()) return std::nullopt;
    auto llm = ayarlar.find("llm");
    if (llm == ayarlar.end() || !llm->is_object()) return std::nullopt;
    auto d = llm->find(anahtar);
    // An empty string counts as not configured, which is the default for "model".
    if (d == llm->end() || !d->is_string() || d->get_ref<const std::string&>().empty()) return std::nullopt;
    fs::path p = metinden_yol(d->get<std::string>());
    if (p.is_relative()) p = dis / p;
    // A configured path that is not a regular file gives nothing, so the caller goes on to its own
    // search.
    if (dosya_mi(p)) return p;
    return std::nullopt;
}

}  // namespace

std::vector<fs::path> pdf_dosyalari(const fs::path& klasor) {
    return dogrudan(klasor, [](const fs::path& p) { return kucuk_ascii(p.extension().string()) == ".pdf"; });
}

fs::path mevzuat_klasoru(const fs::path& dis, const fs::path& kaynak, bool dondurulmus) {
    const fs::path veri = dis / "mevzuat";
    // PDFs in the data root win over the resource copy. When neither folder has one, the data
    // root's path is still returned, so the result may be a folder that is empty or does not
    // exist.
    if (dondurulmus && pdf_dosyalari(veri).empty()) {
        const fs::path ic = kaynak / "mevzuat";
        if (!pdf_dosyalari(ic).empty()) return ic;
    }
    return veri;
}

fs::path mevzuat_klasoru() { return mevzuat_klasoru(DIS(), KAYNAK(), DONDURULMUS()); }

std::vector<fs::path> tesseract_dosyalari(const fs::path& dis) {
    return dogrudan(dis / "araclar" / "tesseract", [](const fs::path& p) {
        // Letter case is ignored, as on the Windows file system.
        const std::string ad = kucuk_ascii(p.filename().string());
        const std::string uzanti = kucuk_ascii(p.extension().string());
        // rfind with position 0 is a prefix test. "Tesseract.EXE" and "tesseract" pass;
        // "tesseract55.dll" fails on its extension.
        return ad.rfind("tesseract", 0) == 0 && (uzanti.empty() || uzanti == ".exe");
    });
}

std::vector<fs::path> tesseract_dosyalari() { return tesseract_dosyalari(DIS()); }

std::optional<fs::path> model_dosyasi(const Json& ayarlar, const fs::path& dis) {
    if (auto p = ayarli_dosya(ayarlar, "model", dis)) return p;
    const fs::path araclar = dis / "araclar";
    // Searched on its own first because the recursive walk sorts by full path: araclar/a.gguf
    // would otherwise come before araclar/modeller/b.gguf.
    if (auto l = dogrudan(araclar / "modeller", gguf_mu); !l.empty()) return l.front();
    if (auto l = altinda(araclar, gguf_mu); !l.empty()) return l.front();
    return std::nullopt;
}

std::optional<fs::path> model_dosyasi(const Json& ayarlar) { return model_dosyasi(ayarlar, DIS()); }

std::optional<fs::path> sunucu_programi(const Json& ayarlar, const fs::path& dis) {
    if (auto p = ayarli_dosya(ayarlar, "sunucu", dis)) return p;
    // Each name gets a complete walk, so an .exe anywhere below araclar beats a bare name that
    // sorts earlier. Unlike the Tesseract look-up, the string comparison here does not fold letter
    // case.
    for (const char* ad : {"llama-server.exe", "llama-server"}) {
        auto l = altinda(dis / "araclar", [ad](const fs::path& p) { return p.filename() == ad; });
        if (!l.empty()) return l.front();
    }
    return std::nullopt;
}

std::optional<fs::path> sunucu_programi(const Json& ayarlar) { return sunucu_programi(ayarlar, DIS()); }

}  // namespace kovelti
