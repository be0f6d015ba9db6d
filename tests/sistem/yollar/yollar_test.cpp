// Finding the data folder of a packaged installation: the four rules, the
// location marker, and the per-user folder's environment order.
#include <gtest/gtest.h>

#include "ortak_test_yardim/gecici_klasor.hpp"
#include "sistem/yollar/yollar.hpp"

namespace kovelti {
namespace {
namespace fs = std::filesystem;

// An installation folder and a separate per-user folder (LOCALAPPDATA).
struct Kurulum {
    // The members are initialised from top to bottom and build on each other: kok must exist
    // before the folders inside it, and localappdata before ortam and isaret. Moving one up would
    // use a member that is not yet constructed.
    test::GeciciKlasor kok;
    fs::path exe_klasoru = kok.klasor("Program/Kovelti");
    fs::path localappdata = kok.klasor("Kullanici/AppData/Local");
    // Only the first variable is set, so the real user's environment cannot influence the search.
    Ortam ortam{localappdata.string(), std::nullopt, std::nullopt};
    // Just the path where the marker is expected. The file appears only when a test or the search
    // writes it.
    fs::path isaret = localappdata / "Kovelti" / "veri_konumu.txt";
};

TEST(YerelKlasor, OrtamSirasi) {
    // Each step removes the leading value, so the next in order has to supply the folder.
    EXPECT_EQ(yerel_klasor(Ortam{"/l", "/a", "/h"}), fs::path("/l/Kovelti"));
    EXPECT_EQ(yerel_klasor(Ortam{std::nullopt, "/a", "/h"}), fs::path("/a/Kovelti"));
    EXPECT_EQ(yerel_klasor(Ortam{std::nullopt, std::nullopt, "/h"}), fs::path("/h/Kovelti"));
    // With no variable given, the base folder is left open and only its last component is checked.
    EXPECT_EQ(yerel_klasor(Ortam{}).filename(), fs::path("Kovelti"));
}

TEST(YerelKlasor, BosDegiskenYokSayilir) {
    ASSERT_EQ(setenv("LOCALAPPDATA", "", 1), 0);
    ASSERT_EQ(setenv("APPDATA", "/uygulama/verisi", 1), 0);
    Ortam o = ortam_oku();
    // Kept as a value, the empty text would turn the folder into the relative path Kovelti, which
    // depends on the working directory. It must count as absent so that APPDATA gets its turn.
    EXPECT_FALSE(o.localappdata.has_value());
    EXPECT_EQ(yerel_klasor(o), fs::path("/uygulama/verisi/Kovelti"));
    // The variables belong to the whole process and would otherwise be seen by the tests that
    // follow.
    unsetenv("LOCALAPPDATA");
    unsetenv("APPDATA");
}

TEST(VeriKlasoru, YanindakiVeriIsaretiYazar) {
    Kurulum k;
    fs::create_directories(k.exe_klasoru / "veri");
    auto v = veri_klasoru_bul(k.exe_klasoru, k.ortam);
    EXPECT_EQ(v.durum, "yanında");
    EXPECT_EQ(v.dis, k.exe_klasoru / "veri");
    ASSERT_TRUE(fs::exists(k.isaret));
    // The marker holds the path of the data folder and one line break, nothing else.
    EXPECT_EQ(test::dosya_metni(k.isaret), (k.exe_klasoru / "veri").string() + "\n");
}

TEST(VeriKlasoru, IsaretYalnizFarkliysaYenidenYazilir) {
    Kurulum k;
    fs::create_directories(k.exe_klasoru / "veri");
    // Same path with surrounding white space: left as it is.
    const std::string ayni = "  " + (k.exe_klasoru / "veri").string() + " \r\n";
    // yaz expects a path relative to the temporary root while isaret is absolute, so the root is
    // taken off: Kullanici/AppData/Local/Kovelti/veri_konumu.txt remains.
    k.kok.yaz(k.isaret.lexically_relative(k.kok.yol()), ayni);
    veri_klasoru_bul(k.exe_klasoru, k.ortam);
    // The odd white space survives, which proves that the file was not written again. The
    // comparison works on the trimmed path.
    EXPECT_EQ(test::dosya_metni(k.isaret), ayni);
    // A different folder: rewritten.
    k.kok.yaz(k.isaret.lexically_relative(k.kok.yol()), "/baska/yer/veri");
    veri_klasoru_bul(k.exe_klasoru, k.ortam);
    EXPECT_EQ(test::dosya_metni(k.isaret), (k.exe_klasoru / "veri").string() + "\n");
}

TEST(VeriKlasoru, ExeKlasorundeKurallarVarsaOrasiIsaretDegismez) {
    Kurulum k;
    // There is no veri folder here. The rules lie directly beside the program, so the program's
    // folder itself is the data folder, and no marker is written for it.
    fs::create_directories(k.exe_klasoru / "kurallar");
    auto v = veri_klasoru_bul(k.exe_klasoru, k.ortam);
    EXPECT_EQ(v.durum, "yanında");
    EXPECT_EQ(v.dis, k.exe_klasoru);
    EXPECT_FALSE(fs::exists(k.isaret));
}

TEST(VeriKlasoru, TasinmisProgramOncekiKonumuBulur) {
    Kurulum k;
    // First run beside its data folder records it...
    fs::create_directories(k.exe_klasoru / "veri" / "kurallar");
    // The kurallar folder inside veri matters for the second search, which follows a marker only
    // to a folder that contains it.
    veri_klasoru_bul(k.exe_klasoru, k.ortam);
    // ...then the program is copied elsewhere (the desktop, say).
    const fs::path masaustu = k.kok.klasor("Masaustu");
    // The new place has neither veri nor kurallar, so only the marker can lead back to the data.
    auto v = veri_klasoru_bul(masaustu, k.ortam);
    EXPECT_EQ(v.durum, "önceki konum");
    EXPECT_EQ(v.dis, k.exe_klasoru / "veri");
}

TEST(VeriKlasoru, KullanilamayanIsaretGomuluYedegeDuser) {
    struct Durum {
        const char* ad;
        std::optional<std::string> isaret;  // absent: no marker file
    };
    test::GeciciKlasor gecici;
    // An existing folder without kurallar: the marker's target is present but is not accepted as a
    // data folder.
    const fs::path kurallarsiz = gecici.klasor("kurallarsiz");
    const Durum durumlar[] = {
        {"isaret_yok", std::nullopt},
        {"bos_isaret", ""},
        {"olmayan_klasor", "/yok/boyle/bir/klasor"},
        {"kurallar_yok", kurallarsiz.string()},
        {"utf8_degil", std::string("/tmp/\xFF\xFE")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Kurulum k;
        // An absent value leaves out the file altogether, while the empty text creates an empty
        // marker. These are two different cases.
        if (d.isaret) k.kok.yaz(k.isaret.lexically_relative(k.kok.yol()), *d.isaret);
        const fs::path masaustu = k.kok.klasor("Masaustu");
        auto v = veri_klasoru_bul(masaustu, k.ortam);
        EXPECT_EQ(v.durum, "gömülü yedek");
        EXPECT_EQ(v.dis, k.localappdata / "Kovelti" / "veri");
        // The fallback folder is created by the search itself, so the caller gets a folder that
        // exists.
        EXPECT_TRUE(fs::is_directory(v.dis));
    }
}

TEST(VeriKlasoru, YazilamayanYerelKlasorBaslangiciDurdurmaz) {
    Kurulum k;
    // The per-user "folder" is a file: nothing can be created or written there.
    const fs::path dosya = k.kok.yaz("engel", "x");
    Ortam o{dosya.string(), std::nullopt, std::nullopt};
    fs::create_directories(k.exe_klasoru / "veri");
    // The data beside the program is found although the marker cannot be written; that failure
    // must not reach the caller.
    EXPECT_EQ(veri_klasoru_bul(k.exe_klasoru, o).durum, "yanında");
    fs::remove_all(k.exe_klasoru / "veri");
    auto v = veri_klasoru_bul(k.exe_klasoru, o);
    EXPECT_EQ(v.durum, "gömülü yedek");
    // Here even the fallback folder cannot be created, since its parent is a file. Its path is
    // still returned and no exception is thrown.
    EXPECT_EQ(v.dis, dosya / "Kovelti" / "veri");
}

TEST(Yollar, PaketliKurulumKaynakIsaretiIleTaninir) {
    Kurulum k;
    const fs::path exe = k.kok.yaz("Program/Kovelti/Kovelti.exe", "");
    fs::create_directories(k.exe_klasoru / "veri");
    // Without the resource marker: a development build, every root the project folder.
    Yollar g = yollari_coz(exe, k.ortam);
    // A veri folder lies beside the program, yet it is ignored as long as the installation is not
    // recognised as packaged.
    EXPECT_FALSE(g.dondurulmus);
    EXPECT_EQ(g.veri_durumu, "kaynak");
    EXPECT_EQ(g.kaynak, fs::path(KOVELTI_KAYNAK_KOKU));
    EXPECT_EQ(g.dis, g.kaynak);
    EXPECT_EQ(g.exe_klasoru, g.kaynak);
    // The search for the data folder would have left a marker, so its absence shows that a
    // development build does not run it.
    EXPECT_FALSE(fs::exists(k.isaret));
    // A resource folder without its marker file is not enough.
    fs::create_directories(k.exe_klasoru / "kaynak");
    EXPECT_FALSE(yollari_coz(exe, k.ortam).dondurulmus);

    // The file is empty: its presence alone marks the installation as packaged.
    k.kok.yaz("Program/Kovelti/kaynak/kovelti-kaynak.txt", "");
    Yollar p = yollari_coz(exe, k.ortam);
    EXPECT_TRUE(p.dondurulmus);
    EXPECT_EQ(p.exe_klasoru, k.exe_klasoru);
    EXPECT_EQ(p.kaynak, k.exe_klasoru / "kaynak");
    EXPECT_EQ(p.dis, k.exe_klasoru / "veri");
    EXPECT_EQ(p.veri_durumu, "yanında");
}

TEST(Yollar, ExeYoluSembolikBagdanCozulur) {
    Kurulum k;
    const fs::path exe = k.kok.yaz("Program/Kovelti/Kovelti.exe", "");
    k.kok.yaz("Program/Kovelti/kaynak/kovelti-kaynak.txt", "");
    fs::create_directories(k.exe_klasoru / "veri");
    const fs::path bag = k.kok.klasor("Masaustu") / "Kovelti.exe";
    // The link lies in a folder without kaynak. If the program folder were taken from the link's
    // own path, the installation would pass for a development build and its veri folder would not
    // be found.
    fs::create_symlink(exe, bag);
    Yollar p = yollari_coz(bag, k.ortam);
    EXPECT_TRUE(p.dondurulmus);
    EXPECT_EQ(p.exe_klasoru, k.exe_klasoru);
    EXPECT_EQ(p.dis, k.exe_klasoru / "veri");
}

}  // namespace
}  // namespace kovelti
