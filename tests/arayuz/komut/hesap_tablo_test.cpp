// `kovelti-hesap --tablo` run as a process: the rate table of the shipped rule
// file without any "HATA" cell, the fixture tables as text and JSON, the type
// filter, and the errors with their exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "ortak/json.hpp"

namespace kovelti {
namespace {

// Holds the exit code and one captured output stream of a kovelti-hesap run. The text stays raw
// here, unlike in the calculation tests, because the tables are checked both as plain text and as
// JSON, and the tests call json_coz themselves. Runs without --kural use the program's own rule
// file; the others name the fixture, whose rows and version are known. kod stays -1 if the program
// could not be started or did not exit normally.
struct Cikti {
    int kod = -1;
    std::string metin;
};

// Both parts are joined by the compiler, so KOVELTI_TEST_VERI has to be a string literal.
std::string fikstur() { return KOVELTI_TEST_VERI "/tablolar/kurallar_tablo.json"; }

// Runs the program with the arguments; standard error is kept apart.
Cikti calistir(const std::string& argumanlar, bool hata_akisi = false) {
    Cikti c;
    // The order of the redirections matters: 2>&1 first points standard error at the pipe, and
    // only then is standard output discarded. Written the other way round, both would go to
    // /dev/null and the error text would be lost.
    const std::string komut = "'" KOVELTI_IKILI_KLASOR "/kovelti-hesap' " + argumanlar +
                              (hata_akisi ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* p = popen(komut.c_str(), "r");
    if (!p) return c;
    char tampon[4096];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) c.metin.append(tampon, n);
    const int durum = pclose(p);
    c.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    return c;
}

TEST(KoveltiHesapTablo, GelenKuralDosyasindaHataYok) {
    const Cikti c = calistir("--tablo oran");
    ASSERT_EQ(c.kod, 0) << c.metin;
    // rfind with position 0 can match only at the start, so this checks that the output begins
    // with the heading.
    EXPECT_EQ(c.metin.rfind("İNFAZ ORAN TABLOSU (kural dosyasından hesap motoruyla üretildi)\n", 0), 0u);
    EXPECT_EQ(c.metin.find("HATA"), std::string::npos) << c.metin;
    EXPECT_EQ(c.metin.find("⚠"), std::string::npos) << c.metin;
    EXPECT_NE(c.metin.find("■ "), std::string::npos);
    const Cikti j = calistir("--tablo oran --json");
    ASSERT_EQ(j.kod, 0);
    const Json rows = json_coz(j.metin);
    ASSERT_TRUE(rows.is_array());
    ASSERT_FALSE(rows.empty());
    // One crime type gives ten rows, as the bentli case below shows, so the full table must be a
    // multiple of ten.
    EXPECT_EQ(rows.size() % 10, 0u);
    for (const auto& r : rows) {
        EXPECT_EQ(r["not"], "") << r.dump();
        EXPECT_TRUE(r["ds"].is_number()) << r.dump();
    }
}

TEST(KoveltiHesapTablo, FiksturOranTablosu) {
    const Cikti c = calistir("--tablo oran agir --kural '" + fikstur() + "'");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("■ Ağır suçlar  (örnek: TCK 188)\n"), std::string::npos) << c.metin;
    EXPECT_NE(c.metin.find("   28.06.2014 öncesi        Yetişkin   2/3 /  3/4 /  3/4   DS 2y  açık 5y\n"),
              std::string::npos)
        << c.metin;
    // The filter must leave out the other groups, not merely include the one asked for.
    EXPECT_EQ(c.metin.find("■ Diğer"), std::string::npos);

    // --json stands before --tablo here and after it elsewhere; both orders must work.
    const Cikti j = calistir("--json --tablo oran bentli --kural '" + fikstur() + "'");
    ASSERT_EQ(j.kod, 0) << j.metin;
    const Json rows = json_coz(j.metin);
    ASSERT_EQ(rows.size(), 10u);
    // A rate that cannot be worked out does not stop the table. The run exits with 0, the cells
    // read HATA, and the reason goes into the row's not field.
    EXPECT_EQ(rows[0]["oranlar"].dump(), R"(["HATA","HATA","HATA"])");
    EXPECT_EQ(rows[0]["not"], "TCK 86/3 için BENT girilmeli (oran bende göre değişiyor).");
    // Index 9 is the last of the ten rows and belongs to the latest period.
    EXPECT_EQ(rows[9]["donem"], "04.06.2025 ve sonrası");
}

TEST(KoveltiHesapTablo, KanunTablosu) {
    const Cikti j = calistir("--tablo kanun --json --kural '" + fikstur() + "'");
    ASSERT_EQ(j.kod, 0) << j.metin;
    const Json t = json_coz(j.metin);
    EXPECT_EQ(t["kural_surumu"], "tablo-1");
    ASSERT_EQ(t["satirlar"].size(), 11u);
    EXPECT_EQ(t["satirlar"][0]["kod"], "TCK");
    EXPECT_EQ(t["satirlar"][1]["kod"], "765");
    EXPECT_EQ(t["genel"].size(), 5u);
    EXPECT_EQ(t["mukerrirlik"][0], "1. kez: 1/2 → 2/3, 2/3 → 3/4");

    const Cikti m = calistir("--tablo kanun --kural '" + fikstur() + "'");
    ASSERT_EQ(m.kod, 0);
    EXPECT_EQ(m.metin.rfind("KANUN TABLOSU (kural dosyası sürümü tablo-1)\n", 0), 0u) << m.metin;
    // The shipped rule file gives a table too.
    const Cikti g = calistir("--tablo kanun --json");
    ASSERT_EQ(g.kod, 0);
    EXPECT_EQ(json_coz(g.metin)["satirlar"][0]["kod"], "TCK");
}

TEST(KoveltiHesapTablo, Hatalar) {
    // Each argument list runs twice against the fixture rules, once for the plain message and once
    // with --json. In the bare "--tablo" case the next word is an option, which must not be taken
    // for the table's name.
    const struct {
        const char* argumanlar;
        int kod;
        const char* parca;
    } durumlar[] = {
        {"--tablo oran yok_boyle", 2, "Bilinmeyen suç türü: 'yok_boyle'."},
        {"--tablo oran eslemesiz", 2, "'eslemesiz' suç türü için örnek madde yok"},
        {"--tablo", 2, "Kullanım: kovelti-hesap --tablo oran"},
        {"--tablo kutu", 2, "Kullanım:"},
        {"--tablo kanun fazla", 2, "Kullanım:"},
        {"--tablo oran agir fazla", 2, "Kullanım:"},
        {"--tablo oran --bilinmeyen", 2, "Kullanım:"},
        {"--tablo oran --tablo kanun", 2, "Kullanım:"},
        {"oran --tablo", 2, "Kullanım:"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.argumanlar);
        // true selects standard error, so the plain message has to appear there and not on
        // standard output.
        const Cikti c = calistir(std::string(d.argumanlar) + " --kural '" + fikstur() + "'", true);
        EXPECT_EQ(c.kod, d.kod);
        EXPECT_NE(c.metin.find(d.parca), std::string::npos) << c.metin;
        // With --json the same error is a JSON object on standard output.
        const Cikti j = calistir(std::string(d.argumanlar) + " --json --kural '" + fikstur() + "'");
        EXPECT_EQ(j.kod, d.kod);
        const Json h = json_coz(j.metin);
        EXPECT_NE(h["hata"].get<std::string>().find(d.parca), std::string::npos) << j.metin;
        // Unknown types and wrong usage share one error kind; the message tells them apart.
        EXPECT_EQ(h["tur"], "DegerHatasi");
    }
    const Cikti yok = calistir("--tablo kanun --json --kural /yok/kurallar.json");
    // A rule file that cannot be loaded exits with 1, unlike the argument errors above, which exit
    // with 2.
    EXPECT_EQ(yok.kod, 1);
    EXPECT_NE(json_coz(yok.metin)["hata"].get<std::string>().find("Kural dosyası yüklenemedi"), std::string::npos);
    // The calculation path is unchanged: a missing input file is still its own error.
    const Cikti hesap = calistir("/yok/girdi.json");
    EXPECT_EQ(hesap.kod, 2);
    // DosyaYok comes with 2 here, for a missing request. The calculation tests expect the same
    // kind with 1 for a missing rule file, so the kind alone does not decide the exit code.
    EXPECT_EQ(json_coz(hesap.metin)["tur"], "DosyaYok");
}

}  // namespace
}  // namespace kovelti
