// The desktop shortcut: made once by PowerShell in a packaged Windows
// installation; elsewhere it does nothing.
#include "arayuz/baslangic/olagan_baslangic.hpp"

#ifdef _WIN32
#include <fstream>
#include <thread>

#include "ortak/metin.hpp"
#include "ortak/surec.hpp"
#include "sistem/yollar/yollar.hpp"
#endif

namespace kovelti {

#ifdef _WIN32
namespace {

// Creates a desktop link to the running program through a PowerShell command run on a detached
// thread, so start-up does not wait for it. A marker file under DIS() is written once PowerShell
// has ended within its limit, and later calls stop at that marker before starting any process.
inline constexpr const char* KISAYOL_ISARETI = ".kisayol_olusturuldu";

// Inside a single-quoted PowerShell string a quote is written twice: D:\Ali's becomes 'D:\Ali''s',
// so a path cannot end the literal early.
std::string tek_tirnak(const std::string& s) { return "'" + degistir(s, "'", "''") + "'"; }

std::string kisayol_komutu() {
    const std::string exe = yol_metni(calisan_program());
    const std::string klasor = yol_metni(EXE_KLASORU());
    return "$m=[Environment]::GetFolderPath('Desktop'); $y=Join-Path $m 'Kovelti.lnk'; "
           "if (-not (Test-Path $y)) { $s=(New-Object -ComObject WScript.Shell).CreateShortcut($y); "
           "$s.TargetPath=" + tek_tirnak(exe) + "; $s.WorkingDirectory=" + tek_tirnak(klasor) +
           "; $s.IconLocation=" + tek_tirnak(exe + ",0") +
           "; $s.Description='Kovelti - infaz hesaplama ve müddetname denetimi'; $s.Save() }";
}

}  // namespace
#endif

void masaustu_kisayolu([[maybe_unused]] const Json& ayarlar) {
#ifdef _WIN32
    if (!DONDURULMUS()) return;
    // Only an explicit false turns the shortcut off; a missing key or another value lets it go on.
    if (ayarlar.contains("masaustu_kisayolu") && ayarlar["masaustu_kisayolu"] == false) return;
    const auto isaret = DIS() / KISAYOL_ISARETI;
    std::error_code h;
    if (std::filesystem::exists(isaret, h)) return;
    // The marker path is captured by value because the detached thread outlives this call.
    std::thread([isaret] {
        try {
            SurecAyari ayar;
            ayar.sure = std::chrono::seconds(30);
            const auto s = surec_calistir("powershell", {"-NoProfile", "-NonInteractive", "-ExecutionPolicy",
                                                         "Bypass", "-Command", kisayol_komutu()}, ayar);
            // No marker after a timeout, so the next start tries again.
            if (s.zaman_asimi) return;
            std::ofstream(isaret, std::ios::binary) << "1";
        } catch (const std::exception&) {
            // silent: the next start tries again
        }
    }).detach();
#endif
}

}  // namespace kovelti
