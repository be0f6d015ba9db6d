// kovelti-paketle: the build tool of the protected files. The password comes
// from KOVELTI_PAROLA; it writes the key file and the ".ndat" twins.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "sistem/kasa/kasa.hpp"
#include "sistem/yollar/yollar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace {

using namespace kovelti;

// Runs one packaging command per start: main passes the arguments to calistir, which checks the
// command and its argument count, sets the key and calls the function for that command.
// parolayi_ayarla must come before the work, since dosya_sifrele, coz and anahtar_kimligi are
// called without a key argument and depend on the program key. The exit status is 2 for wrong use,
// 1 for a failure and 0 for success.
constexpr const char* KULLANIM =
    "Kullanım:\n"
    "  kovelti-paketle anahtar [KLASÖR]       anahtar.ndk dosyasını kaynak köküne (ya da KLASÖR'e) yazar\n"
    "  kovelti-paketle sifrele DOSYA...       her dosyanın şifreli .ndat ikizini yanına yazar\n"
    "  kovelti-paketle coz DOSYA.ndat         açılmış içeriği standart çıktıya yazar\n"
    "  kovelti-paketle geri-bildirim PAKET    dışa aktarılmış bir geri bildirim paketini açar\n"
    "Parola KOVELTI_PAROLA ortam değişkeninden okunur (en az 8 karakter).\n";

constexpr const char* PAROLA_YOK_MESAJI =
    "KOVELTI_PAROLA ortam değişkeni tanımlı değil; parolayı bu değişkenle verin (en az 8 karakter)";
constexpr const char* GERI_BILDIRIM_HENUZ_YOK_MESAJI =
    "Geri bildirim paketleri henüz açılamıyor: paket biçimi geri bildirim bölümüyle birlikte gelecek.";

int kullanim_hatasi() {
    std::cerr << KULLANIM;
    return 2;
}

// The key of the password, set as the program key; nothing (message written)
// when the password is missing or too short.
std::optional<Anahtar> parolayi_ayarla() {
    const char* p = std::getenv("KOVELTI_PAROLA");
    // An unset variable and an empty one are treated alike; a password that parola_anahtari
    // rejects is reported with the text of its exception instead.
    if (!p || !*p) {
        std::cerr << PAROLA_YOK_MESAJI << "\n";
        return std::nullopt;
    }
    try {
        const Anahtar a = parola_anahtari(p);
        // Reached only when the derivation has succeeded, so a rejected password sets no program
        // key.
        anahtar_ayarla(a);
        return a;
    } catch (const KasaHatasi& e) {
        std::cerr << e.what() << "\n";
        return std::nullopt;
    }
}

int anahtar_yaz(const std::vector<std::string>& args, const Anahtar& anahtar) {
    // args[0] is the command word, so a size of 2 means a folder was given; otherwise the source
    // root is used.
    const std::filesystem::path klasor = args.size() == 2 ? std::filesystem::path(args[1]) : KAYNAK();
    const auto yol = klasor / ANAHTAR_DOSYASI;
    dosya_yaz(yol, anahtar_paketi(anahtar));
    // The printed identity is that of the program key, which equals `anahtar` because
    // parolayi_ayarla has set it.
    std::cout << "Anahtar dosyası yazıldı: " << yol.string() << " (kimlik " << anahtar_kimligi() << ")\n";
    return 0;
}

int sifrele_hepsi(const std::vector<std::string>& args) {
    // One failure does not stop the run: with three files of which the second is missing, the
    // first and third are still handled and the status is 1.
    int sonuc = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        try {
            const auto hedef = dosya_sifrele(args[i]);
            std::cout << args[i] << " → " << hedef.string() << "\n";
        } catch (const DosyaYok& e) {
            std::cerr << "Dosya bulunamadı: " << e.what() << "\n";
            sonuc = 1;
        } catch (const std::exception& e) {
            std::cerr << args[i] << ": " << e.what() << "\n";
            sonuc = 1;
        }
    }
    return sonuc;
}

int coz_yaz(const std::string& yol) {
    std::string acik;
    try {
        // The content is opened fully in memory before a byte is written, so a failure here leaves
        // standard output empty.
        acik = coz(dosya_oku(yol));
    } catch (const DosyaYok& e) {
        std::cerr << "Dosya bulunamadı: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
#ifdef _WIN32
    // In text mode Windows would turn each "\n" byte into "\r\n" and alter binary content.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // fwrite may only fill the buffer, so an error such as a full disk can first show in fflush;
    // both results count.
    if (std::fwrite(acik.data(), 1, acik.size(), stdout) != acik.size() || std::fflush(stdout) != 0) {
        std::cerr << "Standart çıktıya yazılamadı\n";
        return 1;
    }
    return 0;
}

int calistir(const std::vector<std::string>& args) {
    if (args.empty()) return kullanim_hatasi();
    const std::string& komut = args[0];
    // The counts include the command word: "anahtar" alone has size 1, "sifrele" with one file has
    // size 2.
    const bool gecerli = (komut == "anahtar" && args.size() <= 2) || (komut == "sifrele" && args.size() >= 2) ||
                         (komut == "coz" && args.size() == 2) || (komut == "geri-bildirim" && args.size() == 2);
    if (!gecerli) return kullanim_hatasi();
    if (komut == "geri-bildirim") {
        std::cerr << GERI_BILDIRIM_HENUZ_YOK_MESAJI << "\n";
        return 2;
    }
    const auto anahtar = parolayi_ayarla();
    if (!anahtar) return 1;
    if (komut == "anahtar") return anahtar_yaz(args, *anahtar);
    if (komut == "sifrele") return sifrele_hepsi(args);
    return coz_yaz(args[1]);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Skips the program name. An exception that the commands leave uncaught, such as a failed
        // write of the key file, ends below with status 1.
        return calistir(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
