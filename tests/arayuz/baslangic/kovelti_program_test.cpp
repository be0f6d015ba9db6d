// The `kovelti` program run as a process: the self-check from the source tree
// and from a packaged installation laid out in a temporary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include <httplib.h>

#include "ortak_test_yardim/gecici_klasor.hpp"

namespace kovelti {
namespace {
namespace fs = std::filesystem;

// Runs the built program through the shell and checks what it prints against how it exits.
// calistir waits for a run to end and returns its lines and status as one Calisma, and
// tutarli_sonuc then checks that the two agree. The packaged test is a chain of three runs that
// share one LOCALAPPDATA folder, so each run depends on what the earlier ones left on disk. The
// last test opens its own pipe instead, because it has to talk to the program while it is still
// running.
struct Calisma {
    int durum;
    std::vector<std::string> satirlar;
};

// Runs a shell command line (stdin from /dev/null), stdout and stderr merged.
Calisma calistir(const std::string& komut) {
    // The redirections are pasted on as text, so komut has to be a single command. In a list such
    // as "a; b" they would apply to b alone.
    FILE* p = ::popen((komut + " </dev/null 2>&1").c_str(), "r");
    if (!p) return {-1, {}};
    std::string cikti;
    char tampon[4096];
    // Reading until fread returns 0 drains the pipe before pclose, so a long report cannot block
    // the program on a full pipe. Appending exactly n bytes needs no terminator.
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, p)) > 0;) cikti.append(tampon, n);
    int d = ::pclose(p);
    // -1 also stands for a pipe that could not be opened. WEXITSTATUS lies in 0..255, so -1 can
    // never pass for the 0 or 1 the tests expect.
    Calisma c{WIFEXITED(d) ? WEXITSTATUS(d) : -1, {}};
    std::istringstream ss(cikti);
    // getline drops the newline and a final newline adds no empty entry: "a\nb\n" gives two lines,
    // so back() is the last line printed.
    for (std::string s; std::getline(ss, s);) c.satirlar.push_back(s);
    return c;
}

// Keeps a path with spaces, such as "Program Files/Kovelti", one shell word. The path must not
// contain a single quote itself.
std::string tirnak(const fs::path& p) { return "'" + p.string() + "'"; }

const fs::path PROGRAM = fs::path(KOVELTI_IKILI_KLASOR) / "kovelti";

// Errors listed, result line and status agree with each other.
void tutarli_sonuc(const Calisma& c) {
    // A fatal assertion leaves this helper but not the calling test, so callers repeat the check
    // before they use front().
    ASSERT_FALSE(c.satirlar.empty());
    std::size_t hata = 0;
    for (const auto& s : c.satirlar)
        if (s.rfind("  ✗ ", 0) == 0) ++hata;
    // The count of marked lines decides what is expected: two of them require "SONUÇ: 2 HATA" as
    // the last line and status 1.
    if (hata == 0) {
        EXPECT_EQ(c.satirlar.back(), "SONUÇ: TAMAM");
        EXPECT_EQ(c.durum, 0);
    } else {
        EXPECT_EQ(c.satirlar.back(), "SONUÇ: " + std::to_string(hata) + " HATA");
        EXPECT_EQ(c.durum, 1);
    }
}

TEST(KoveltiProgrami, KaynakAgacindanKontrol) {
    for (const char* secenekler : {"--kontrol", "--modelsiz --kontrol --tarayicisiz"}) {
        SCOPED_TRACE(secenekler);
        // The options stay unquoted so that the shell splits them into separate arguments.
        auto c = calistir(tirnak(PROGRAM) + " " + secenekler);
        ASSERT_FALSE(c.satirlar.empty());
        EXPECT_EQ(c.satirlar.front(), "Kovelti kontrolü — veri klasörü: " KOVELTI_KAYNAK_KOKU " (kaynak)");
        tutarli_sonuc(c);
        // What the tree lacks is reported, never invented.
        const bool index_var = fs::exists(fs::path(KOVELTI_KAYNAK_KOKU) / "arayuz/index.html");
        // std::count compares whole lines, so a change in wording or indent fails here too. The
        // expected number follows the tree: 0 when index.html is there, otherwise exactly 1.
        EXPECT_EQ(std::count(c.satirlar.begin(), c.satirlar.end(), "  ✗ İç dosya eksik: arayuz/index.html"),
                  index_var ? 0 : 1);
        EXPECT_EQ(std::count(c.satirlar.begin(), c.satirlar.end(), "  ✓ PDF/görüntü kütüphaneleri"), 1);
    }
}

TEST(KoveltiProgrami, PaketliKurulumVeriKlasoruYanindaVeTasininca) {
    test::GeciciKlasor kok;
    const fs::path kurulum = kok.klasor("Program Files/Kovelti");
    fs::copy_file(PROGRAM, kurulum / "Kovelti");
    kok.yaz("Program Files/Kovelti/kaynak/kovelti-kaynak.txt", "");
    kok.yaz("Program Files/Kovelti/kaynak/arayuz/index.html", "<html></html>");
    fs::create_directories(kurulum / "veri/kurallar");
    for (const auto& g : fs::directory_iterator(fs::path(KOVELTI_KAYNAK_KOKU) / "kurallar"))
        if (g.path().extension() == ".json") fs::copy_file(g.path(), kurulum / "veri/kurallar" / g.path().filename());
    const fs::path yerel = kok.klasor("yerel");
    // An assignment in front of a command sets the variable for that run alone and leaves the
    // test's own environment as it was.
    const std::string ortam = "LOCALAPPDATA=" + tirnak(yerel) + " ";

    auto c = calistir(ortam + tirnak(kurulum / "Kovelti") + " --kontrol");
    ASSERT_FALSE(c.satirlar.empty());
    EXPECT_EQ(c.satirlar.front(), "Kovelti kontrolü — veri klasörü: " + (kurulum / "veri").string() + " (yanında)");
    EXPECT_EQ(std::count(c.satirlar.begin(), c.satirlar.end(), "  ✓ İç dosya: arayuz/index.html"), 1);
    tutarli_sonuc(c);
    // A failing self-check in a packaged installation shows no failure screen.
    EXPECT_EQ(c.durum, 1);
    for (const auto& s : c.satirlar) EXPECT_EQ(s.find("KOVELTİ"), std::string::npos) << s;
    // This record, written by the first run, is what lets the desktop copy below find the data, so
    // the order of the runs matters.
    EXPECT_EQ(test::dosya_metni(yerel / "Kovelti/veri_konumu.txt"), (kurulum / "veri").string() + "\n");

    // The program copied to the desktop finds the installation's data again.
    const fs::path masaustu = kok.klasor("Masaustu");
    fs::copy_file(kurulum / "Kovelti", masaustu / "Kovelti");
    kok.yaz("Masaustu/kaynak/kovelti-kaynak.txt", "");
    auto t = calistir(ortam + tirnak(masaustu / "Kovelti") + " --kontrol");
    ASSERT_FALSE(t.satirlar.empty());
    // No veri folder lies beside the desktop copy, so the path has to come from the recorded
    // location.
    EXPECT_EQ(t.satirlar.front(), "Kovelti kontrolü — veri klasörü: " + (kurulum / "veri").string() + " (önceki konum)");

    // With the installation gone: the per-user fallback folder.
    fs::remove_all(kurulum);
    auto g = calistir(ortam + tirnak(masaustu / "Kovelti") + " --kontrol");
    ASSERT_FALSE(g.satirlar.empty());
    EXPECT_EQ(g.satirlar.front(),
              "Kovelti kontrolü — veri klasörü: " + (yerel / "Kovelti/veri").string() + " (gömülü yedek)");
    // The test never creates this folder itself, so its presence shows that the run did.
    EXPECT_TRUE(fs::is_directory(yerel / "Kovelti/veri"));
    tutarli_sonuc(g);
}

// The ordinary start prints the banner with the address bound, serves, and
// ends with status 0 when the page asks to close.
TEST(KoveltiProgrami, OlaganBaslangicSunarVeKapatIstegiyleBiter) {
    FILE* p = ::popen((tirnak(PROGRAM) + " --tarayicisiz --modelsiz </dev/null 2>&1").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::vector<std::string> afis;
    std::string adres;
    char satir[1024];
    // Stopping at five lines matters: the program stays up after its banner, and a further fgets
    // could wait without end. A program that ends early makes fgets return null, and the size
    // check below fails.
    while (afis.size() < 5 && std::fgets(satir, sizeof satir, p)) {
        afis.emplace_back(satir);
        const std::string on = "  KOVELTİ çalışıyor:  ";
        if (afis.back().rfind(on, 0) == 0) adres = afis.back().substr(on.size());
    }
    ASSERT_GE(afis.size(), 5u);
    EXPECT_EQ(afis[0], std::string(64, '=') + "\n");
    ASSERT_EQ(adres.rfind("http://127.0.0.1:", 0), 0u) << adres;
    const int port = std::stoi(adres.substr(17));
    EXPECT_EQ(afis[2], "  Tarayıcı açılmazsa bu adresi tarayıcıya yazın.\n");
    EXPECT_EQ(afis[3], "  Kapatmak için bu pencereyi kapatın (veya arayüzde 'Kapat').\n");
    httplib::Client c("127.0.0.1", port);
    auto model = c.Get("/api/model");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->body, R"({"model":"kapali","model_mesaji":"Kurallı mod"})");
    auto kapat = c.Post("/api/kapat", {{"Origin", "http://127.0.0.1:" + std::to_string(port)}}, "",
                        "application/json");
    ASSERT_TRUE(kapat);
    EXPECT_EQ(kapat->status, 200);
    // pclose waits for the program to end, so the close request must have succeeded before this
    // line for the test to get past it.
    const int d = ::pclose(p);
    EXPECT_TRUE(WIFEXITED(d) && WEXITSTATUS(d) == 0);
}

}  // namespace
}  // namespace kovelti
