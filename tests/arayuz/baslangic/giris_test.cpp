// Failure screens: what a packaged start-up failure shows, and when a stop
// passes through unchanged.
#include <gtest/gtest.h>

#include <sstream>

#include "arayuz/baslangic/giris.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// Runs the guarded start-up with a small body that throws or returns, and checks the exit status,
// both output streams and how much input was used. String streams take the place of the console,
// so a wait for Enter shows up as a consumed line. In packaged mode a stop or an unexpected
// exception ends in a screen on normal output. In development mode, and for a self-check run, the
// message goes to the error stream without any wait.
struct Sonuc {
    int durum;
    std::string cikti, hata, kalan_giris;
};

Sonuc calistir(bool dondurulmus, const std::vector<std::string>& argumanlar, const std::function<int()>& govde,
               const std::string& giris = "\n") {
    std::istringstream g(giris);
    std::ostringstream c, h;
    // The environment takes pointers to the local streams, which is fine because they outlive the
    // call.
    int d = guvenli_calistir(argumanlar, govde, GuvenliOrtam{dondurulmus, "/kurum/Kovelti/veri", &g, &c, &h});
    // Reads what is left straight from the buffer, so newlines are kept and an earlier end of
    // input does not matter.
    std::string kalan(std::istreambuf_iterator<char>(g), {});
    return {d, c.str(), h.str(), kalan};
}

// The parentheses matter: with braces this would be a two-character string made of the characters
// 64 and '!'.
const std::string UNLEMLER(64, '!');

// The full expected stop screen. The caller's title brings its own two-space indent.
std::string ekran(const std::string& baslik) {
    return "\n" + UNLEMLER + "\n" + baslik + "\n" + "  Veri klasörü: /kurum/Kovelti/veri\n" +
           "  Kovelti.exe'yi kurulum klasöründen çıkardıysanız geri koyun ya da masaüstündeki\n" +
           "  'Kovelti' simgesini kullanın. Sorun sürerse bu ekranın fotoğrafını gönderin:\n" + "  " +
           destek_adresi() + "\n" + UNLEMLER + "\n" + "\n  Kapatmak için Enter'a basın..." + "\n";
}

TEST(GuvenliMain, PaketliDurdurmaEkraniEnterBekler) {
    // The lambda needs its return type written out, since a body that only throws would be taken
    // as returning void.
    auto s = calistir(true, {}, []() -> int { throw CikisIstegi("KURAL DOSYASI HATASI: bozuk"); }, "\nsonraki\n");
    EXPECT_EQ(s.durum, 1);
    EXPECT_EQ(s.cikti, ekran("  KOVELTİ AÇILAMADI: KURAL DOSYASI HATASI: bozuk"));
    EXPECT_EQ(s.kalan_giris, "sonraki\n");  // exactly one line was waited for
    EXPECT_EQ(s.hata, "");
}

TEST(GuvenliMain, MesajsizDurumlaDurdurma) {
    // The requested status 3 is replaced by 1 once the screen is shown, and the title then ends
    // with a full stop instead of a message.
    auto s = calistir(true, {"--tarayicisiz"}, []() -> int { throw CikisIstegi(3); }, "");  // end of input = Enter
    EXPECT_EQ(s.durum, 1);
    EXPECT_EQ(s.cikti, ekran("  KOVELTİ AÇILAMADI."));
}

TEST(GuvenliMain, DegismedenGecenDurdurmalar) {
    // One stop that must show no screen, with the status and error text it should leave.
    struct Durum {
        const char* ad;
        bool dondurulmus;
        std::vector<std::string> argumanlar;
        std::function<int()> govde;
        int durum;
        std::string hata;
    };
    // Message stops give status 1 and numeric stops keep their number, so 4 stays 4. In packaged
    // mode a stop with 0 is a normal exit, and the --kontrol option turns the screen off wherever
    // it stands in the list.
    const Durum durumlar[] = {
        {"gelistirme_mesaj", false, {}, []() -> int { throw CikisIstegi("Boş port bulunamadı."); }, 1,
         "Boş port bulunamadı.\n"},
        {"gelistirme_durum", false, {}, []() -> int { throw CikisIstegi(4); }, 4, ""},
        {"paketli_sifir", true, {}, []() -> int { throw CikisIstegi(0); }, 0, ""},
        {"paketli_kontrol", true, {"--modelsiz", "--kontrol"}, []() -> int { throw CikisIstegi("x"); }, 1, "x\n"},
        {"paketli_kontrol_basarisiz_donus", true, {"--kontrol"}, [] { return 1; }, 1, ""},
        {"paketli_normal_donus", true, {}, [] { return 0; }, 0, ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto s = calistir(d.dondurulmus, d.argumanlar, d.govde);
        EXPECT_EQ(s.durum, d.durum);
        EXPECT_EQ(s.cikti, "");
        EXPECT_EQ(s.hata, d.hata);
        EXPECT_EQ(s.kalan_giris, "\n");  // no Enter prompt
    }
}

TEST(GuvenliMain, PaketliBeklenmeyenHataIkinciEkran) {
    auto s = calistir(true, {}, []() -> int { throw KuralHatasi("port tam sayı değil"); });
    EXPECT_EQ(s.durum, 1);
    // An unexpected exception is printed with its type name, which the development form below
    // replaces with "Hata".
    EXPECT_EQ(s.cikti, "KuralHatasi: port tam sayı değil\n"
                       "\n  KOVELTİ BEKLENMEYEN BİR HATAYLA DURDU. Bu ekranın fotoğrafını gönderin: " +
                           std::string(destek_adresi()) + "\n" + "\n  Kapatmak için Enter'a basın...\n");
    EXPECT_EQ(s.kalan_giris, "");
}

TEST(GuvenliMain, GelistirmedeBeklenmeyenHataEkransiz) {
    auto s = calistir(false, {}, []() -> int { throw std::runtime_error("beklenmedik"); });
    EXPECT_EQ(s.durum, 1);
    EXPECT_EQ(s.cikti, "");
    EXPECT_EQ(s.hata, "Hata: beklenmedik\n");
    EXPECT_EQ(s.kalan_giris, "\n");
}

TEST(Secenekler, TamEslesmeHerYerde) {
    EXPECT_TRUE(secenek_var({"a", "--kontrol", "b"}, "--kontrol"));
    // A value after the option, a single dash or capital letters do not count as a match.
    EXPECT_FALSE(secenek_var({"--kontrol=1", "-kontrol", "--KONTROL"}, "--kontrol"));
}

}  // namespace
}  // namespace kovelti
