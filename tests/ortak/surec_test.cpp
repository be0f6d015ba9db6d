// The process runner with real processes: output, exit codes, environment,
// a deadline that kills the whole group, big outputs, a missing program.
#include <gtest/gtest.h>
#include <signal.h>

#include "ortak/dosya.hpp"
#include "ortak/surec.hpp"

namespace kovelti {
namespace {

TEST(Surec, CiktiHataCikisKoduVeOrtam) {
    SurecAyari a;
    a.ortam["KOVELTI_DENEME"] = "değer";
    auto s = surec_calistir("sh", {"-c", "echo \"$KOVELTI_DENEME\"; echo hata >&2; cat; exit 3"}, a);
    EXPECT_EQ(s.cikti, "değer\n");  // cat returns at once: standard input is empty
    EXPECT_EQ(s.hata, "hata\n");
    EXPECT_EQ(s.cikis_kodu, 3);
    EXPECT_FALSE(s.zaman_asimi);
}

TEST(Surec, IkiBorudaBuyukCiktiTikanmadanOkunur) {
    auto s = surec_calistir("sh", {"-c", "head -c 25000000 /dev/zero >&2 & head -c 25000000 /dev/zero; wait"});
    EXPECT_EQ(s.cikis_kodu, 0);
    EXPECT_EQ(s.cikti.size(), 25'000'000u);
    EXPECT_EQ(s.hata.size(), 25'000'000u);
}

TEST(Surec, SureDolunccaGrupOldurulur) {
    char sablon[] = "/tmp/kovelti-surec-XXXXXX";
    ASSERT_NE(::mkdtemp(sablon), nullptr);
    std::string pid_dosyasi = std::string(sablon) + "/pid";
    SurecAyari a;
    a.sure = std::chrono::milliseconds(300);
    auto bas = std::chrono::steady_clock::now();
    // The grandchild keeps the pipes open: only killing the group ends it.
    auto s = surec_calistir("sh", {"-c", "sleep 60 & echo $! > " + pid_dosyasi + "; wait"}, a);
    auto gecen = std::chrono::steady_clock::now() - bas;
    EXPECT_TRUE(s.zaman_asimi);
    EXPECT_EQ(s.cikis_kodu, -1);
    EXPECT_LT(gecen, std::chrono::seconds(10));
    pid_t torun = std::stoi(dosya_oku(pid_dosyasi));
    // Killed means gone or a zombie (the container's init may not reap it).
    auto yasiyor_mu = [&] {
        std::string durum;
        try {
            durum = dosya_oku("/proc/" + std::to_string(torun) + "/stat");
        } catch (...) {
            return false;
        }
        auto kapa = durum.rfind(')');
        return kapa == std::string::npos || kapa + 2 >= durum.size() || durum[kapa + 2] != 'Z';
    };
    bool yasiyor = true;
    for (int i = 0; i < 200 && yasiyor; ++i) {
        yasiyor = yasiyor_mu();
        if (yasiyor) ::usleep(10000);
    }
    EXPECT_FALSE(yasiyor);
    std::filesystem::remove_all(sablon);
}

TEST(Surec, OlmayanProgramBaslatilamaz) {
    EXPECT_THROW(surec_calistir("kovelti-olmayan-program-xyz", {}), SurecBaslatilamadi);
    EXPECT_THROW(surec_calistir("/yok/klasor/program", {}), SurecBaslatilamadi);
}

}  // namespace
}  // namespace kovelti
