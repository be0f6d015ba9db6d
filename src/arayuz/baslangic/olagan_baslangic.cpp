// The ordinary start of the program.
#include <nlohmann/json.hpp>

#include "arayuz/baslangic/olagan_baslangic.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "arayuz/baslangic/giris.hpp"
#include "arayuz/http/http_metinler.hpp"
#include "arayuz/http/sunucu.hpp"
#include "arayuz/uygulama/uygulama.hpp"
#include "ortak/hatalar.hpp"
#include "sistem/yollar/ayarlar.hpp"
#include "sistem/yollar/yollar.hpp"

namespace kovelti {
namespace {

// Builds the application and the server from the settings, then holds the calling thread until the
// page or a signal asks for the end. The port is bound and the serving loop started before the
// banner and browser get the address. A rule error or a lack of free ports leaves as CikisIstegi,
// carrying its message to the caller.
std::atomic<bool> kesme_geldi{false};

// Only sets the flag, since very little may be done inside a signal handler; the waiting loop
// polls it.
extern "C" void kesme_yakala(int) { kesme_geldi = true; }

// Tests the shutdown request every half second; Ctrl+C ends the wait too.
void kapanisi_bekle(const Uygulama& uygulama) {
    std::signal(SIGINT, kesme_yakala);
    std::signal(SIGTERM, kesme_yakala);
    while (!uygulama.kapat_istendi() && !kesme_geldi)
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

}  // namespace

int arayuz_portu(const Json& ayarlar) {
    const Json& arayuz = ayarlar["arayuz"];
    if (!arayuz.contains("port")) return VARSAYILAN_PORT;
    const Json& p = arayuz["port"];
    // A number such as 8765.0 is stored as a float, so it fails this test and ends in the error
    // below.
    if (p.is_number_integer()) return p.get<int>();
    if (p.is_string()) {
        try {
            std::size_t son = 0;
            const int v = std::stoi(p.get<std::string>(), &son);
            // stoi stops at the first character it cannot use, so the whole length must have been
            // consumed: "8765" passes, while "87a" stops at 2 of 3 and is refused.
            if (son == p.get<std::string>().size()) return v;
        } catch (const std::exception&) {
        }
    }
    throw DegerHatasi("ayarlar.json: arayuz.port bir tam sayı değil: " + p.dump());
}

void afis_yaz(std::ostream& cikti, const std::string& adres, const std::string& veri_durumu,
              const std::filesystem::path& dis) {
    const std::string cizgi(AFIS_GENISLIGI, '=');
    cikti << cizgi << "\n  KOVELTİ çalışıyor:  " << adres << "\n";
    if (veri_durumu == DURUM_GOMULU)
        cikti << "  ! Veri klasörü bulunamadı (exe tek başına taşınmış). Kurallar ve mevzuat programın\n"
              << "    içindeki yedekten okunuyor; taranmış belge okuma (OCR) ve yapay zekâ kullanılamaz.\n"
              << "    Kişisel ayar/kayıtlar: " << yol_metni(dis) << "\n";
    cikti << "  Tarayıcı açılmazsa bu adresi tarayıcıya yazın.\n"
          << "  Kapatmak için bu pencereyi kapatın (veya arayüzde 'Kapat').\n"
          << cizgi << std::endl;
}

int olagan_baslangic(const std::vector<std::string>& argumanlar) {
    const Json ayarlar = ayarlari_oku();
    const int port = arayuz_portu(ayarlar);
    // Declared before the server, which works on this object by reference, so it is destroyed
    // after it.
    std::unique_ptr<Uygulama> uygulama;
    try {
        uygulama = std::make_unique<Uygulama>(UygulamaAyari{!secenek_var(argumanlar, "--modelsiz")});
    } catch (const KuralHatasi& h) {
        throw CikisIstegi(std::string(KURAL_HATASI_ONEKI) + h.what());
    }
    HttpSunucu sunucu(*uygulama, tum_yollar());
    int bagli = 0;
    try {
        // The bound port can differ from the one asked for: 8765 tries up to 8784. The address is
        // therefore built from the result.
        bagli = sunucu.ac(port);
    } catch (const BosPortYok& h) {
        throw CikisIstegi(std::string(h.what()));
    }
    const std::string adres = "http://127.0.0.1:" + std::to_string(bagli) + "/";
    sunucu.baslat();
    afis_yaz(std::cout, adres, VERI_DURUMU(), DIS());
    if (!secenek_var(argumanlar, "--tarayicisiz")) tarayici_ac(adres);
    masaustu_kisayolu(ayarlar);
    kapanisi_bekle(*uygulama);
    // Joins the loop and gives running requests up to 30 seconds, as they still use the
    // application.
    sunucu.durdur();
    return 0;
}

}  // namespace kovelti
