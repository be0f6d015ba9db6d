// Whole small müddetnames under tests/veri/muddetname: each X.txt is parsed and
// compared with the fields written by hand in X.beklenen.json beside it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "domain/muddetname/muddetname_ayristir.hpp"
#include "domain/muddetname/muddetname_json.hpp"
#include "ortak/dosya.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {
namespace fs = std::filesystem;

// Every key of the expected value must match; arrays match element by element
// and in length; a string beginning with "~" only has to occur in the actual one.
void karsilastir(const Json& beklenen, const Json& gercek, const std::string& yol, std::vector<std::string>& farklar) {
    // Differences are collected, not asserted, so one run shows them all. The path grows with each
    // level, as in X.dosyalar[0].madde. Keys found only in the actual value are ignored, because
    // the loop walks the expected ones.
    if (beklenen.is_object()) {
        if (!gercek.is_object()) return farklar.push_back(yol + ": nesne bekleniyordu, " + gercek.dump());
        for (auto it = beklenen.begin(); it != beklenen.end(); ++it) {
            // A missing key is noted and skipped, since at() would throw on it and hide the
            // remaining differences.
            if (!gercek.contains(it.key())) {
                farklar.push_back(yol + "." + it.key() + ": yok");
                continue;
            }
            karsilastir(it.value(), gercek.at(it.key()), yol + "." + it.key(), farklar);
        }
        return;
    }
    if (beklenen.is_array()) {
        // The length is checked before indexing; a mismatch gives one difference for the whole
        // array. The replace handler keeps invalid UTF-8 in the actual value from throwing.
        if (!gercek.is_array() || gercek.size() != beklenen.size())
            return farklar.push_back(yol + ": " + beklenen.dump() + " bekleniyordu, " + gercek.dump(-1, ' ', false, Json::error_handler_t::replace));
        for (std::size_t i = 0; i < beklenen.size(); ++i)
            karsilastir(beklenen[i], gercek[i], yol + "[" + std::to_string(i) + "]", farklar);
        return;
    }
    if (beklenen.is_string() && gercek.is_string()) {
        std::string b = beklenen.get<std::string>(), g = gercek.get<std::string>();
        // "~abc" accepts any text containing abc, and "~" alone accepts any string. The return
        // below is needed, or the exact comparison at the end would reject the marked text.
        if (!b.empty() && b[0] == '~') {
            if (g.find(b.substr(1)) == std::string::npos) farklar.push_back(yol + ": «" + b.substr(1) + "» yok: " + g);
            return;
        }
    }
    if (beklenen != gercek) farklar.push_back(yol + ": " + beklenen.dump() + " bekleniyordu, " + gercek.dump());
}

std::vector<std::string> ornekler() {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(fs::path(KOVELTI_TEST_VERI) / "muddetname"))
        if (e.path().extension() == ".txt") r.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of the tests stable.
    std::sort(r.begin(), r.end());
    return r;
}

class MuddetnameOrnek : public ::testing::TestWithParam<std::string> {};

TEST_P(MuddetnameOrnek, BeklenenKayit) {
    fs::path klasor = fs::path(KOVELTI_TEST_VERI) / "muddetname";
    std::string metin = dosya_oku(klasor / (GetParam() + ".txt"));
    Json beklenen = json_coz(dosya_oku(klasor / (GetParam() + ".beklenen.json")));
    Muddetname md = ayristir(satirlara_bol(bom_at(metin)));
    Json gercek = muddetname_json(md);
    std::vector<std::string> farklar;
    karsilastir(beklenen, gercek, GetParam(), farklar);
    for (const auto& f : farklar) ADD_FAILURE() << f;
}

// The file stem becomes the test name, so GoogleTest needs it to be unique and made of ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ornekler, MuddetnameOrnek, ::testing::ValuesIn(ornekler()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// Guards against a wrong or emptied data folder, which would otherwise just produce fewer
// parametrised tests.
TEST(MuddetnameAyristir, OrneklerVar) { EXPECT_GE(ornekler().size(), 6u); }

}  // namespace
}  // namespace kovelti
