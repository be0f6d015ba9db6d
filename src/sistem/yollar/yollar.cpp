// Folder roots: packaged-installation detection, the data-folder rules with
// their location marker, and the process-wide roots (overridable for tests).
#include "sistem/yollar/yollar.hpp"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

#include "ortak/metin.hpp"

namespace kovelti {
namespace fs = std::filesystem;
namespace {

std::mutex kilit;
std::optional<Yollar> ayarli;

std::optional<std::string> ortam_degiskeni(const char* ad) {
    const char* d = std::getenv(ad);
    if (!d || !*d) return std::nullopt;
    return std::string(d);
}

bool klasor_mu(const fs::path& yol) {
    std::error_code ec;
    return fs::is_directory(yol, ec);
}

// Absolute, with symbolic links and "..", "." resolved as far as they exist.
fs::path tam_yol(const fs::path& yol) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(yol, ec);
    if (ec || r.empty()) {
        r = fs::absolute(yol, ec);
        if (ec) return yol.lexically_normal();
    }
    return r;
}

// The marker's text, trimmed; absent when it cannot be read.
std::optional<std::string> isaret_oku(const fs::path& dosya) {
    std::error_code ec;
    if (!fs::is_regular_file(dosya, ec)) return std::nullopt;
    std::ifstream f(dosya, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream ss;
    ss << f.rdbuf();
    if (f.bad()) return std::nullopt;
    std::string metin = ss.str();
    if (!gecerli_utf8(metin)) return std::nullopt;
    return kirp(bom_at(metin));
}

// Records the folder found beside the executable; every failure is ignored.
void isaret_guncelle(const fs::path& yerel, const fs::path& veri) {
    const std::string metin = yol_metni(veri);
    const fs::path dosya = yerel / KONUM_ISARETI;
    if (auto eski = isaret_oku(dosya); eski && *eski == metin) return;
    std::error_code ec;
    fs::create_directories(yerel, ec);
    std::ofstream f(dosya, std::ios::binary | std::ios::trunc);
    if (f) f << metin << '\n';
}

Yollar gelistirme_yollari() {
    // In a source tree every root is the project folder.
    Yollar y;
    y.dondurulmus = false;
    y.kaynak = KOVELTI_KAYNAK_KOKU;
    y.exe_klasoru = y.kaynak;
    y.dis = y.kaynak;
    y.veri_durumu = DURUM_KAYNAK;
    return y;
}

}  // namespace

std::string yol_metni(const fs::path& yol) {
    const std::u8string u = yol.u8string();
    return std::string(u.begin(), u.end());
}

fs::path metinden_yol(const std::string& metin) {
    return fs::path(std::u8string(metin.begin(), metin.end()));
}

Ortam ortam_oku() {
    Ortam o;
    o.localappdata = ortam_degiskeni("LOCALAPPDATA");
    o.appdata = ortam_degiskeni("APPDATA");
#ifdef _WIN32
    o.ev = ortam_degiskeni("USERPROFILE");
#else
    o.ev = ortam_degiskeni("HOME");
#endif
    return o;
}

fs::path yerel_klasor(const Ortam& ortam) {
    fs::path taban;
    if (ortam.localappdata) taban = metinden_yol(*ortam.localappdata);
    else if (ortam.appdata) taban = metinden_yol(*ortam.appdata);
    else if (ortam.ev) taban = metinden_yol(*ortam.ev);
    else {
        // No home at all (a bare service account): the temporary folder.
        std::error_code ec;
        taban = fs::temp_directory_path(ec);
    }
    return taban / YEREL_KLASOR_ADI;
}

VeriKonumu veri_klasoru_bul(const fs::path& exe_klasoru, const Ortam& ortam) {
    const fs::path yerel = yerel_klasor(ortam);

    // 1. A data folder beside the executable; remember where it is.
    const fs::path yaninda = exe_klasoru / VERI_KLASORU_ADI;
    if (klasor_mu(yaninda)) {
        const fs::path tam = tam_yol(yaninda);
        isaret_guncelle(yerel, tam);
        return {tam, DURUM_YANINDA};
    }
    // 2. The executable's own folder is a data folder.
    if (klasor_mu(exe_klasoru / "kurallar")) return {tam_yol(exe_klasoru), DURUM_YANINDA};

    // 3. The folder last found beside the executable, if it still holds rules.
    if (auto metin = isaret_oku(yerel / KONUM_ISARETI); metin && !metin->empty()) {
        const fs::path onceki = metinden_yol(*metin);
        if (klasor_mu(onceki) && klasor_mu(onceki / "kurallar")) return {onceki, DURUM_ONCEKI};
    }

    // 4. A per-user folder; rules and legislation then come from the resources.
    const fs::path gomulu = yerel / VERI_KLASORU_ADI;
    std::error_code ec;
    fs::create_directories(gomulu, ec);
    return {gomulu, DURUM_GOMULU};
}

bool paketli_kurulum_mu(const fs::path& exe_klasoru) {
    std::error_code ec;
    return fs::is_regular_file(exe_klasoru / KAYNAK_KLASORU_ADI / KAYNAK_ISARETI, ec);
}

Yollar yollari_coz(const fs::path& exe_yolu, const Ortam& ortam) {
    if (exe_yolu.empty()) return gelistirme_yollari();
    const fs::path klasor = tam_yol(exe_yolu).parent_path();
    if (!paketli_kurulum_mu(klasor)) return gelistirme_yollari();
    Yollar y;
    y.dondurulmus = true;
    y.exe_klasoru = klasor;
    y.kaynak = klasor / KAYNAK_KLASORU_ADI;
    auto konum = veri_klasoru_bul(klasor, ortam);
    y.dis = std::move(konum.dis);
    y.veri_durumu = std::move(konum.durum);
    return y;
}

fs::path calisan_program() {
#ifdef _WIN32
    std::wstring tampon(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, tampon.data(), static_cast<DWORD>(tampon.size()));
    if (n == 0 || n >= tampon.size()) return {};
    tampon.resize(n);
    return fs::path(tampon);
#else
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p;
#endif
}

const Yollar& yollar() {
    std::lock_guard<std::mutex> k(kilit);
    if (!ayarli) ayarli = yollari_coz(calisan_program(), ortam_oku());
    return *ayarli;
}

void yollar_ayarla(const Yollar& y) {
    std::lock_guard<std::mutex> k(kilit);
    ayarli = y;
}

}  // namespace kovelti
