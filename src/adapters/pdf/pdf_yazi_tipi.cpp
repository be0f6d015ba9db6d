// Font registration through fontconfig: the family name is read from the file,
// so pango asks for exactly the face we registered.
#include "adapters/pdf/pdf_yazi_tipi.hpp"

#include <fontconfig/fontconfig.h>
#include <fontconfig/fcfreetype.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kovelti {

namespace {

namespace fs = std::filesystem;

std::vector<std::pair<fs::path, fs::path>> adaylar(const std::optional<fs::path>& dis) {
    std::vector<std::pair<fs::path, fs::path>> a;
    if (dis) a.emplace_back(*dis / "araclar/yazitipi/normal.ttf", *dis / "araclar/yazitipi/kalin.ttf");
    a.emplace_back("C:\\Windows\\Fonts\\arial.ttf", "C:\\Windows\\Fonts\\arialbd.ttf");
    a.emplace_back("C:\\Windows\\Fonts\\calibri.ttf", "C:\\Windows\\Fonts\\calibrib.ttf");
    a.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                   "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    a.emplace_back("/Library/Fonts/Arial.ttf", "/Library/Fonts/Arial Bold.ttf");
    a.emplace_back("/System/Library/Fonts/Supplemental/Arial.ttf",
                   "/System/Library/Fonts/Supplemental/Arial Bold.ttf");
    return a;
}

// The family of the file, registered with fontconfig; empty when it is not a font.
std::string kaydet(const fs::path& dosya) {
    static std::mutex kilit;
    static std::map<std::string, std::string> kayitli;
    std::lock_guard<std::mutex> k(kilit);
    const std::string yol = dosya.string();
    if (auto it = kayitli.find(yol); it != kayitli.end()) return it->second;
    std::string aile;
    int sayi = 0;
    FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(yol.c_str()), 0, nullptr, &sayi);
    FcChar8* ad = nullptr;
    if (p && FcPatternGetString(p, FC_FAMILY, 0, &ad) == FcResultMatch && ad &&
        FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(yol.c_str())))
        aile = reinterpret_cast<const char*>(ad);
    if (p) FcPatternDestroy(p);
    // A font map made before this file was added would not see it.
    if (!aile.empty()) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
    kayitli[yol] = aile;
    return aile;
}

}  // namespace

YaziTipleri _yazi_tipi_kaydet(const std::optional<fs::path>& dis) {
    for (const auto& [normal, kalin] : adaylar(dis)) {
        std::error_code h;
        if (!fs::is_regular_file(normal, h)) continue;
        YaziTipleri y;
        y.normal = kaydet(normal);
        if (y.normal.empty()) continue;
        y.kalin = fs::is_regular_file(kalin, h) ? kaydet(kalin) : std::string();
        if (y.kalin.empty()) y.kalin = y.normal;
        return y;
    }
    return {};
}

}  // namespace kovelti
