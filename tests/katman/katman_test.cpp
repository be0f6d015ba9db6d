// The house rule of the source tree: every include points down the layers
// arayuz → application → adapters → domain → ortak, never up; sistem (folder
// roots, settings, protected files) sits under adapters, beside the domain,
// which reads no file and so never needs it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each layer may include.
const std::map<std::string, std::set<std::string>> IZINLI = {
    {"ortak", {"ortak"}},
    {"sistem", {"ortak", "sistem"}},
    {"domain", {"ortak", "domain"}},
    {"adapters", {"ortak", "sistem", "domain", "adapters"}},
    {"application", {"ortak", "sistem", "domain", "adapters", "application"}},
    {"arayuz", {"ortak", "sistem", "domain", "adapters", "application", "arayuz"}},
};

// The layer named by the first path component, or empty.
std::string katman(const std::string& goreli) {
    const auto bolu = goreli.find('/');
    return bolu == std::string::npos ? std::string() : goreli.substr(0, bolu);
}

// Quoted includes of a file.
std::vector<std::string> icerilenler(const fs::path& dosya) {
    std::vector<std::string> r;
    std::ifstream f(dosya);
    for (std::string satir; std::getline(f, satir);) {
        const auto bas = satir.find_first_not_of(" \t");
        if (bas == std::string::npos || satir.compare(bas, 8, "#include") != 0) continue;
        const auto a = satir.find('"', bas);
        const auto b = a == std::string::npos ? a : satir.find('"', a + 1);
        if (b != std::string::npos) r.push_back(satir.substr(a + 1, b - a - 1));
    }
    return r;
}

// "file: include" for each include that reaches a higher layer or no layer.
std::vector<std::string> ihlaller(const fs::path& kok) {
    std::vector<std::string> r;
    for (const auto& g : fs::recursive_directory_iterator(kok)) {
        if (!g.is_regular_file()) continue;
        const auto uzanti = g.path().extension();
        if (uzanti != ".cpp" && uzanti != ".hpp") continue;
        const std::string goreli = fs::relative(g.path(), kok).generic_string();
        const auto kendi = IZINLI.find(katman(goreli));
        if (kendi == IZINLI.end()) {
            r.push_back(goreli + ": katmanı olmayan dosya");
            continue;
        }
        for (const auto& i : icerilenler(g.path())) {
            if (!kendi->second.count(katman(i))) r.push_back(goreli + ": " + i);
        }
    }
    return r;
}

std::string birlesik(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

TEST(Katman, KaynakAgacindaYukariDogruIcermeYok) {
    const fs::path kok = fs::path(KOVELTI_KAYNAK_KOKU) / "src";
    ASSERT_TRUE(fs::is_directory(kok / "domain"));
    const auto v = ihlaller(kok);
    EXPECT_TRUE(v.empty()) << birlesik(v);
}

// The check itself finds an upward include and an include outside the layers.
TEST(Katman, DenetimYukariIcermeyiYakalar) {
    const fs::path kok = fs::temp_directory_path() / ("katman_" + std::to_string(::getpid()));
    fs::create_directories(kok / "domain" / "hesap");
    fs::create_directories(kok / "ortak");
    std::ofstream(kok / "domain" / "hesap" / "a.hpp")
        << "#include \"ortak/x.hpp\"\n#include \"application/belge/b.hpp\"\n#include \"sistem/kasa/kasa.hpp\"\n";
    std::ofstream(kok / "ortak" / "x.hpp") << "  #include \"kayip/y.hpp\"\n#include <vector>\n";
    const auto v = ihlaller(kok);
    fs::remove_all(kok);
    std::vector<std::string> sirali(v.begin(), v.end());
    std::sort(sirali.begin(), sirali.end());
    EXPECT_EQ(sirali, (std::vector<std::string>{"domain/hesap/a.hpp: application/belge/b.hpp", "domain/hesap/a.hpp: sistem/kasa/kasa.hpp",
                                          "ortak/x.hpp: kayip/y.hpp"}));
}

}  // namespace
