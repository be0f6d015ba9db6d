// The build tool kovelti-paketle run as a real process: protect, open, key
// file, refused passwords and damaged files.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <cstdlib>
#include <vector>

#include "sistem/kasa/kasa.hpp"
#include "ortak_test_yardim/kasa_test_yardim.hpp"
#include "ortak/dosya.hpp"

// Supplies the environment that calistir copies for each child process, leaving out KOVELTI_PAROLA
// so that the test alone decides which password the tool sees. The declaration stands outside
// namespace kovelti because it names the C library's global variable. The Paketle tests protect
// files with sifrele, open them with coz and compare bytes, messages and exit codes; one test also
// reads a protected file through the program's own oku_bayt.
extern char** environ;

namespace kovelti {
namespace {

using test::GeciciKlasor;

// kod stays -1 when the tool could not be started or was ended by a signal.
struct Sonuc {
    int kod = -1;
    std::string cikti, hata;
};

// Runs kovelti-paketle with `parola` as KOVELTI_PAROLA (none when absent).
Sonuc calistir(const std::filesystem::path& klasor, const std::vector<std::string>& argumanlar,
               const std::optional<std::string>& parola) {
    // A KOVELTI_IKILI_KLASOR set at run time takes precedence over the folder compiled in; an
    // empty one counts as unset.
    const char* ikili = std::getenv("KOVELTI_IKILI_KLASOR");
    const std::filesystem::path program =
        std::filesystem::path(ikili && *ikili ? ikili : KOVELTI_IKILI_KLASOR) / "kovelti-paketle";
    std::vector<std::string> ortam;
    // The prefix includes the equals sign, so variables whose names merely begin the same way are
    // kept.
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("KOVELTI_PAROLA=", 0) != 0) ortam.emplace_back(*e);
    if (parola) ortam.push_back("KOVELTI_PAROLA=" + *parola);
    std::vector<std::string> argv_metin = {program.string()};
    argv_metin.insert(argv_metin.end(), argumanlar.begin(), argumanlar.end());
    // argv and envp hold pointers into the strings of argv_metin and ortam. Those two vectors must
    // be complete by now, since growing them later could move the strings and leave the pointers
    // dangling. Both pointer lists have to end with a null entry.
    std::vector<char*> argv, envp;
    for (auto& a : argv_metin) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : ortam) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Both streams go to files, so neither can block the child on a full pipe. The names are fixed
    // and the files are truncated on opening, so a further run in the same folder replaces them;
    // the contents are copied into Sonuc before returning.
    const auto cikti_yolu = klasor / "cikti.bin", hata_yolu = klasor / "hata.txt";
    posix_spawn_file_actions_t islemler;
    posix_spawn_file_actions_init(&islemler);
    // With /dev/null as input, the tool meets end of file at once instead of waiting for someone
    // to type.
    posix_spawn_file_actions_addopen(&islemler, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&islemler, 1, cikti_yolu.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&islemler, 2, hata_yolu.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, program.c_str(), &islemler, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&islemler);
    Sonuc s;
    // posix_spawn returns the error number itself, so anything but 0 means no child was started
    // and there is nothing to wait for.
    if (r != 0) {
        ADD_FAILURE() << "başlatılamadı: " << program;
        return s;
    }
    int durum = 0;
    waitpid(pid, &durum, 0);
    s.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    s.cikti = dosya_oku(cikti_yolu);
    s.hata = dosya_oku(hata_yolu);
    return s;
}

const std::string PAROLA = "paketleme parolası";

class Paketle : public ::testing::Test {
protected:
    // Must stay above veri, whose initializer reads klasor.yol: members are initialised in the
    // order they are declared.
    GeciciKlasor klasor;
    std::filesystem::path veri = klasor.yol / "veri";
    std::string icerik;
    void SetUp() override {
        // The pattern starts with a zero byte (i = 0 gives 0), so code that handled the content as
        // a C string would lose it at once. UTF-8 text follows at the end.
        for (int i = 0; i < 5000; ++i) icerik.push_back(static_cast<char>((i * 131) ^ (i >> 3)));
        icerik += "{\"ç\": \"ğüşİı\"}";
        dosya_yaz(veri / "a.json", icerik);
        dosya_yaz(veri / "b.json", "ikinci");
    }
};

TEST_F(Paketle, SifreleSonraCozAyniBaytlar) {
    // Two inputs in one call; each gets its own package beside it, with .json replaced by .ndat.
    const auto s = calistir(klasor.yol, {"sifrele", (veri / "a.json").string(), (veri / "b.json").string()}, PAROLA);
    ASSERT_EQ(s.kod, 0) << s.hata;
    ASSERT_TRUE(std::filesystem::exists(veri / "a.ndat"));
    EXPECT_NE(dosya_oku(veri / "a.ndat"), icerik);
    const auto c = calistir(klasor.yol, {"coz", (veri / "a.ndat").string()}, PAROLA);
    EXPECT_EQ(c.kod, 0) << c.hata;
    // coz writes the opened content to standard output, which must equal the input byte for byte
    // with nothing added.
    EXPECT_EQ(c.cikti, icerik);
    EXPECT_EQ(calistir(klasor.yol, {"coz", (veri / "b.ndat").string()}, PAROLA).cikti, "ikinci");
}

TEST_F(Paketle, BozukVeYabanciDosyalar) {
    ASSERT_EQ(calistir(klasor.yol, {"sifrele", (veri / "a.json").string()}, PAROLA).kod, 0);
    const auto ndat = veri / "a.ndat";

    const auto baska = calistir(klasor.yol, {"coz", ndat.string()}, "başka bir parola");
    EXPECT_EQ(baska.kod, 1);
    EXPECT_EQ(baska.hata, "Bu dosya farklı bir parolayla şifrelenmiş — parola yanlış\n");
    // Nothing may reach standard output when opening fails, so a caller cannot mistake a fragment
    // for the content.
    EXPECT_EQ(baska.cikti, "");

    std::string paket = dosya_oku(ndat);
    // Flips a single bit and keeps the length, so a check of the size alone would not notice the
    // change. The password is the right one here, and the message must differ from that for a
    // wrong password.
    paket[56 + 1234] = static_cast<char>(paket[56 + 1234] ^ 0x20);
    dosya_yaz(ndat, paket);
    const auto bozuk = calistir(klasor.yol, {"coz", ndat.string()}, PAROLA);
    EXPECT_EQ(bozuk.kod, 1);
    EXPECT_EQ(bozuk.hata, "Veri dosyası bozulmuş ya da değiştirilmiş (bütünlük denetimi tutmadı)\n");
    EXPECT_EQ(bozuk.cikti, "");

    // The unprotected source file is given to coz, which has to recognise that it is not a
    // package.
    const auto duz = calistir(klasor.yol, {"coz", (veri / "a.json").string()}, PAROLA);
    EXPECT_EQ(duz.kod, 1);
    EXPECT_EQ(duz.hata, "Kovelti veri dosyası değil (ya da eski sürümle şifrelenmiş)\n");

    const auto yok = calistir(klasor.yol, {"coz", (veri / "yok.ndat").string()}, PAROLA);
    EXPECT_EQ(yok.kod, 1);
    EXPECT_NE(yok.hata.find("yok.ndat"), std::string::npos);
}

TEST_F(Paketle, ParolaDenetimi) {
    // Seven characters, one below the minimum. The refusal has to come before anything is written.
    const auto kisa = calistir(klasor.yol, {"sifrele", (veri / "a.json").string()}, "1234567");
    EXPECT_EQ(kisa.kod, 1);
    EXPECT_EQ(kisa.hata, "Parola en az 8 karakter olmalı\n");
    EXPECT_FALSE(std::filesystem::exists(veri / "a.ndat"));
    // nullopt leaves the variable out altogether, and the message must then name it.
    const auto yok = calistir(klasor.yol, {"sifrele", (veri / "a.json").string()}, std::nullopt);
    EXPECT_EQ(yok.kod, 1);
    EXPECT_NE(yok.hata.find("KOVELTI_PAROLA"), std::string::npos);
    // Eight characters that are sixteen bytes are enough.
    EXPECT_EQ(calistir(klasor.yol, {"sifrele", (veri / "a.json").string()}, "ğüşıöçĞÜ").kod, 0);
}

// The key file written by the tool lets a packaged program open the tool's files.
TEST_F(Paketle, AnahtarDosyasiProgramlaUyusur) {
    const auto kaynak = klasor.yol / "kurulum";
    std::filesystem::create_directories(kaynak);
    const auto a = calistir(klasor.yol, {"anahtar", kaynak.string()}, PAROLA);
    ASSERT_EQ(a.kod, 0) << a.hata;
    // Pins the exact size, so a change to the key file's layout fails here.
    ASSERT_EQ(std::filesystem::file_size(kaynak / ANAHTAR_DOSYASI), 36u);
    ASSERT_EQ(calistir(klasor.yol, {"sifrele", (veri / "a.json").string()}, PAROLA).kod, 0);
    // With the original gone, reading a.json below can succeed only by way of a.ndat.
    std::filesystem::remove(veri / "a.json");

    test::KasaDurumuKoru koru;
    test::paketli_kur(kaynak);
    // No key is handed over directly, so it has to come from the key file in kaynak.
    anahtar_ayarla(std::nullopt);
    EXPECT_EQ(oku_bayt(veri / "a.json"), icerik);
}

TEST_F(Paketle, KullanimVeGeriBildirim) {
    // The first entry is spelled out as a vector because the list's element type is deduced from
    // it; the bare braces after it carry no type. The password is valid throughout, so the
    // arguments alone cause the refusal, with 2 instead of the 1 used for failed operations.
    for (const std::vector<std::string>& yanlis : {std::vector<std::string>{}, {"coz"}, {"sifrele"},
                                                    {"coz", "a", "b"}, {"bilinmeyen"}, {"anahtar", "a", "b"}}) {
        const auto s = calistir(klasor.yol, yanlis, PAROLA);
        EXPECT_EQ(s.kod, 2);
        EXPECT_NE(s.hata.find("Kullanım:"), std::string::npos);
    }
    // The command is known but refused with its own message, and paket.zip need not exist.
    const auto g = calistir(klasor.yol, {"geri-bildirim", "paket.zip"}, PAROLA);
    EXPECT_EQ(g.kod, 2);
    EXPECT_NE(g.hata.find("Geri bildirim paketleri henüz açılamıyor"), std::string::npos);
}

}  // namespace
}  // namespace kovelti
