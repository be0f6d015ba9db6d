// `kovelti-hesap` run as a process: a calculation from a file, karsilastir
// from standard input, and the error object with its exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti {
namespace {

// Holds the exit code and parsed output of one kovelti-hesap run. Tests build a request with istek
// or by hand, store it with gecici, pass its path to calistir and remove the file themselves. kod
// stays -1 when the program could not be started or did not exit normally, a value no test
// expects.
struct Cikti {
    int kod = -1;
    Json json;
};

std::string program() { return std::string(KOVELTI_IKILI_KLASOR) + "/kovelti-hesap"; }

// Runs the program with the command-line tail (argument or redirection).
Cikti calistir(const std::string& kuyruk) {
    Cikti c;
    // kuyruk goes to the shell as it stands, so that it can be a redirection as well as an
    // argument; callers therefore put their own quotes around paths.
    const std::string komut = "'" + program() + "' " + kuyruk;
    FILE* p = popen(komut.c_str(), "r");
    if (!p) return c;
    std::string metin;
    char tampon[4096];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) metin.append(tampon, n);
    const int durum = pclose(p);
    c.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    try {
        c.json = json_coz(metin);
    } catch (const std::exception& e) {
        // Output that does not parse is recorded as a failure with its raw text, and the exit code
        // still reaches the caller. json then stays null.
        ADD_FAILURE() << "çıktı JSON değil: " << e.what() << "\n" << metin;
    }
    return c;
}

// The process id separates parallel runs, but within one process the same ad gives the same path.
// The caller removes the file.
std::filesystem::path gecici(const std::string& ad, const std::string& icerik) {
    auto yol = std::filesystem::temp_directory_path() / ("kovelti_hesap_test_" + std::to_string(::getpid()) + "_" + ad);
    dosya_yaz(yol, icerik);
    return yol;
}

// ek is pasted after the last value and before the closing brace, so it must begin with a comma,
// as in `, "yontem": "karsilastir"`. kural_dosyasi has to stay the last key: the error tests cut
// the text at that key to put in another rule file, and would lose anything placed after it. The
// dates mix both accepted spellings on purpose of coverage: 1.1.1990 and 2024-01-01.
std::string istek(const std::string& ek = "") {
    return R"({"hukumlu": {"dogum_tarihi": "1.1.1990", "baslangic": "2024-01-01"},
               "dosyalar": [{"madde": "142", "fikra": 1, "suc_tarihi": "01.05.2023", "yil": 2}],
               "kural_dosyasi": ")" + ornek::kurallar_yolu() + "\"" + ek + "}";
}

TEST(KoveltiHesap, DosyadanHesap) {
    const auto yol = gecici("bir.json", istek());
    const Cikti c = calistir("'" + yol.string() + "'");
    ASSERT_EQ(c.kod, 0) << c.json.dump();
    EXPECT_EQ(c.json["yontem"], "tefrik");
    // Two years count as 730 days and the rate of 1/2 leaves 365. Since 2024 is a leap year, 365
    // days from 2024-01-01 end on 2024-12-31, and 730 days on 2025-12-31.
    EXPECT_EQ(c.json["kosullu_salivere"], "2024-12-31");
    EXPECT_EQ(c.json["hakederek"], "2025-12-31");
    // This equals the baslangic of the request.
    EXPECT_EQ(c.json["denetimli_serbestlik"], "2024-01-01");
    EXPECT_EQ(c.json["ks_gun"], 365);
    EXPECT_EQ(c.json["geri_sayim"], "Hükümlü lehine → takvim yılı");
    EXPECT_EQ(c.json["kural_surumu"], "deneme-1");
    ASSERT_EQ(c.json["dosyalar"].size(), 1u);
    const Json& d = c.json["dosyalar"][0];
    EXPECT_EQ(d["etiket"], "TCK 142/1");
    EXPECT_EQ(d["oran"], "1/2");
    EXPECT_EQ(d["ks_kesirli"], "365/1");
    EXPECT_EQ(d["acik_yil"], 7);
    EXPECT_TRUE(d["muebbet"].is_null());
    // Presence is tested apart from value, because a field may be null and still has to be there,
    // as muebbet is just above.
    for (const char* alan : {"etiket", "suc_turu", "oran", "ceza_gun", "ks_kesirli", "ds_yil", "acik_yil", "cocuk",
                             "uygulanan_haklar", "kanun", "acik_kesin_az", "muebbet", "muebbet_yil", "mulga_muebbet"})
        EXPECT_TRUE(d.contains(alan)) << alan;
    for (const char* alan : {"yontem", "dosyalar", "toplam_ceza_gun", "ks_gun", "hakederek", "kosullu_salivere",
                             "denetimli_serbestlik", "acik_tarihi", "ds_yil", "acik_yil", "geri_sayim", "kurul",
                             "kurul_gerekce", "gerekce", "uyarilar", "kural_surumu", "acik_kontrol"})
        EXPECT_TRUE(c.json.contains(alan)) << alan;
    // The last reason names the rule file without its folder, and its version must match
    // kural_surumu.
    EXPECT_EQ(c.json["gerekce"].back(), "Kural dosyası: kurallar_deneme.json (sürüm deneme-1)");
    std::filesystem::remove(yol);
}

TEST(KoveltiHesap, StandartGirdidenKarsilastir) {
    const auto yol = gecici("iki.json", istek(R"(, "yontem": "karsilastir", "geri_sayim": "gun")"));
    // No path is passed here; the request arrives by redirection on standard input.
    const Cikti c = calistir("< '" + yol.string() + "'");
    ASSERT_EQ(c.kod, 0) << c.json.dump();
    ASSERT_TRUE(c.json["sonuclar"].is_object());
    std::vector<std::string> adlar;
    for (const auto& [ad, s] : c.json["sonuclar"].items()) {
        adlar.push_back(ad);
        EXPECT_EQ(s["yontem"], ad);
        // "gun" in the request changes this text from the calendar-year wording seen in the test
        // above.
        EXPECT_EQ(s["geri_sayim"], "365 gün × yıl");
    }
    // The vector comparison also fixes the order: sorted keys would put artik_yil first.
    EXPECT_EQ(adlar, (std::vector<std::string>{"tefrik", "toplam", "artik_yil", "oran_grubu"}));
    EXPECT_EQ(c.json["lehe_yontem"], "tefrik");
    std::filesystem::remove(yol);
}

TEST(KoveltiHesap, HataNesnesiVeCikisKodlari) {
    struct Durum {
        const char* ad;
        std::string girdi;
        int kod;
        const char* tur;
        const char* hata;  // "" when only the kind is checked
    };
    const std::string kural = ornek::kurallar_yolu();
    // Faults in the request itself exit with 2, while a rule file that cannot be found exits with
    // 1.
    const Durum durumlar[] = {
        {"fıkra eksik", R"({"hukumlu": {"dogum_tarihi": "1990-01-01", "baslangic": "2024-01-01"}, "dosyalar": [{"madde": "86", "suc_tarihi": "2023-05-01", "yil": 1}], "kural_dosyasi": ")" + kural + "\"}",
         2, "EksikBilgi", "TCK 86. madde için FIKRA girilmeli (oran fıkraya göre değişiyor)."},
        {"yöntem", istek(R"(, "yontem": "yillik")"), 2, "DegerHatasi",
         "Yöntem şunlardan biri olmalı: ('tefrik', 'toplam', 'artik_yil', 'oran_grubu')"},
        {"JSON değil", "{\"hukumlu\": ", 2, "JsonYazimHatasi", ""},
        {"tarih", R"({"hukumlu": {"dogum_tarihi": "31.02.1990", "baslangic": "2024-01-01"}, "dosyalar": []})", 2,
         "DegerHatasi", "hukumlu.dogum_tarihi: '31.02.1990' geçerli bir tarih değil (ör. \"2024-01-31\" veya \"31.01.2024\")."},
        {"bilinmeyen alan", R"({"hukumlu": {"dogum_tarihi": "1990-01-01", "baslangic": "2024-01-01", "mahsub": 3}, "dosyalar": []})",
         2, "DegerHatasi", "hukumlu.mahsub: bilinmeyen alan."},
        {"kural dosyası yok", istek().substr(0, istek().find("\"kural_dosyasi\"")) + R"("kural_dosyasi": "/yok/kurallar.json"})", 1, "DosyaYok", ""},
    };
    for (const auto& d : durumlar) {
        const auto yol = gecici("hata.json", d.girdi);
        const Cikti c = calistir("'" + yol.string() + "'");
        EXPECT_EQ(c.kod, d.kod) << d.ad << " " << c.json.dump();
        EXPECT_EQ(c.json["tur"], d.tur) << d.ad << " " << c.json.dump();
        // Asserted first so that a missing or non-string message stops the test before the text is
        // compared.
        ASSERT_TRUE(c.json["hata"].is_string()) << d.ad;
        if (*d.hata) {
            EXPECT_EQ(c.json["hata"], d.hata) << d.ad;
        }
        // An error object holds tur and hata and nothing else, so no partial result may come along
        // with it.
        EXPECT_EQ(c.json.size(), 2u) << d.ad;
        std::filesystem::remove(yol);
    }
    // A broken rule file is the installation's problem: exit 1.
    const auto bozuk = gecici("bozuk_kural.json", R"({"surum": "x"})");
    const auto yol = gecici("uc.json", istek().substr(0, istek().find("\"kural_dosyasi\"")) + "\"kural_dosyasi\": \"" +
                                           bozuk.string() + "\"}");
    const Cikti c = calistir("'" + yol.string() + "'");
    EXPECT_EQ(c.kod, 1) << c.json.dump();
    EXPECT_EQ(c.json["tur"], "KuralHatasi") << c.json.dump();
    std::filesystem::remove(bozuk);
    std::filesystem::remove(yol);
}

}  // namespace
}  // namespace kovelti
