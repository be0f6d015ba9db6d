// Entry and failure screens.
#include "arayuz/baslangic/giris.hpp"

#include <cstdio>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "arayuz/baslangic/kontrol.hpp"
#include "sistem/yollar/yollar.hpp"
#include "domain/hesap/hesap.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// Starts the program and turns failures into something the user can read. guvenli_main gathers the
// arguments and runs main inside guvenli_calistir; main prepares the console, settles the paths
// and goes either to the control report or to the ordinary start. An exit request or exception
// leaving that body becomes a message and an exit code and, when dondurulmus is set, usually a
// screen that waits for Enter.
void konsolu_hazirla() {
#ifdef _WIN32
    // Makes the console read the output bytes as UTF-8, without which Turkish letters would come
    // out garbled.
    SetConsoleOutputCP(CP_UTF8);
#endif
    // Line by line, so the report and warnings appear as they are written.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    std::setvbuf(stderr, nullptr, _IOLBF, BUFSIZ);
}

// Keeps the message readable: a console window opened just for the program would otherwise close
// as soon as it ends.
void enter_bekle(std::ostream& cikti, std::istream& giris) {
    cikti << "\n  Kapatmak için Enter'a basın..." << std::flush;
    std::string satir;
    std::getline(giris, satir);  // end of input counts as Enter
    cikti << std::endl;
}

void unlem_satiri(std::ostream& cikti) { cikti << std::string(UNLEM_SAYISI, '!') << "\n"; }

}  // namespace

const char* destek_adresi() { return KOVELTI_DESTEK_ADRESI; }

bool secenek_var(const std::vector<std::string>& argumanlar, const std::string& secenek) {
    for (const auto& a : argumanlar)
        if (a == secenek) return true;
    return false;
}

int main(const std::vector<std::string>& argumanlar) {
    konsolu_hazirla();
    yollar();  // the roots are decided once, before anything reads a file
    // Only the control run hands over the sample calculation, and it does so before kontrol is
    // called. The result line goes to the report stream, an error to the list.
    if (secenek_var(argumanlar, "--kontrol")) {
        // The sample calculation of the report belongs to the engine.
        deneme_hesabi_kaydet([](const KuralSetiPtr& k, const std::string& hata, std::ostream& o,
                                std::vector<std::string>& hatalar) {
            const DenemeHesabiSonucu d = deneme_hesabi(k.get(), hata);
            if (d.satir) o << *d.satir << "\n";
            if (d.hata) hatalar.push_back(*d.hata);
        });
        return kontrol(std::cout);
    }
    return olagan_baslangic(argumanlar);
}

int main(int argc, char** argv) {
    std::vector<std::string> argumanlar;
    for (int i = 1; i < argc; ++i) argumanlar.emplace_back(argv[i]);
    return main(argumanlar);
}

// Null streams in ortam fall back to the standard ones. What is neither a CikisIstegi nor a
// std::exception passes through uncaught.
int guvenli_calistir(const std::vector<std::string>& argumanlar, const std::function<int()>& govde,
                     const GuvenliOrtam& ortam) {
    std::istream& giris = ortam.giris ? *ortam.giris : std::cin;
    std::ostream& cikti = ortam.cikti ? *ortam.cikti : std::cout;
    std::ostream& hata = ortam.hata ? *ortam.hata : std::cerr;
    try {
        return govde();
    } catch (const CikisIstegi& c) {
        // An unfrozen run, an exit with 0 and a --kontrol run keep their own exit code and do not
        // wait for Enter. A frozen start that ends with 2, say, shows the screen below and returns
        // 1.
        if (!ortam.dondurulmus || c.durum == 0 || secenek_var(argumanlar, "--kontrol")) {
            if (c.mesaj) hata << *c.mesaj << std::endl;
            return c.durum;
        }
        cikti << "\n";
        unlem_satiri(cikti);
        if (c.mesaj) cikti << "  KOVELTİ AÇILAMADI: " << *c.mesaj << "\n";
        else cikti << "  KOVELTİ AÇILAMADI.\n";
        cikti << "  Veri klasörü: " << yol_metni(ortam.veri_klasoru) << "\n"
              << "  Kovelti.exe'yi kurulum klasöründen çıkardıysanız geri koyun ya da masaüstündeki\n"
              << "  'Kovelti' simgesini kullanın. Sorun sürerse bu ekranın fotoğrafını gönderin:\n"
              << "  " << destek_adresi() << "\n";
        unlem_satiri(cikti);
        enter_bekle(cikti, giris);
        return 1;
    } catch (const std::exception& e) {
        // No stack of the throw point is kept in C++: the kind and message stand in for it.
        const std::string iz = std::string(hata_turu(e)) + ": " + e.what();
        if (!ortam.dondurulmus) {
            hata << iz << std::endl;
            return 1;
        }
        cikti << iz << "\n"
              << "\n  KOVELTİ BEKLENMEYEN BİR HATAYLA DURDU. Bu ekranın fotoğrafını gönderin: " << destek_adresi()
              << "\n";
        enter_bekle(cikti, giris);
        return 1;
    }
}

int guvenli_main(int argc, char** argv) {
    // Collected outside guvenli_calistir because its failure branch also looks for --kontrol.
    std::vector<std::string> argumanlar;
    for (int i = 1; i < argc; ++i) argumanlar.emplace_back(argv[i]);
    return guvenli_calistir(argumanlar, [&] { return main(argumanlar); },
                            GuvenliOrtam{DONDURULMUS(), DIS(), nullptr, nullptr, nullptr});
}

}  // namespace kovelti
