// The progress record: clamping, the fields it reports, reset, and the clock.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

#include "adapters/belge_okuyucu/ilerleme.hpp"

namespace kovelti {
namespace {

// Exercises a progress record that belongs to no object: bildir writes it, oku returns it as JSON,
// and bitir puts it back to its empty state. Since the record outlives a test, the first two tests
// call bitir before they measure.
TEST(Ilerleme, BildirOraniSinirlarVeAlanlariDoldurur) {
    ilerleme::bitir();
    Json bos = ilerleme::oku();
    EXPECT_EQ(bos.dump(), R"({"aktif":false,"metin":"","oran":0.0,"sure_sn":0.0})");

    // 1.7 reads back as 1.0 and -0.3 as 0.0; both limits are exact doubles, so plain equality
    // works.
    ilerleme::bildir("başladı", 1.7);
    EXPECT_EQ(ilerleme::oku()["oran"].get<double>(), 1.0);
    ilerleme::bildir("geri", -0.3);
    EXPECT_EQ(ilerleme::oku()["oran"].get<double>(), 0.0);
    ilerleme::bildir("yarı", 0.5);
    // Without a fraction only the text changes.
    ilerleme::bildir("yalnız metin");
    Json j = ilerleme::oku();
    EXPECT_TRUE(j["aktif"].get<bool>());
    EXPECT_EQ(j["metin"], "yalnız metin");
    EXPECT_EQ(j["oran"].get<double>(), 0.5);
    ilerleme::bitir();
    EXPECT_EQ(ilerleme::oku().dump(), bos.dump());
}

TEST(Ilerleme, SureBaslangictanSayilirVeBirOndalikYuvarlanir) {
    ilerleme::bitir();
    ilerleme::bildir("ilk", 0.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(260));
    // A restarted clock would read near 0 here and miss the 0.2 bound.
    ilerleme::bildir("ikinci", 0.5);  // an active record keeps its start instant
    double sure = ilerleme::oku()["sure_sn"].get<double>();
    EXPECT_GE(sure, 0.2);
    EXPECT_LT(sure, 5.0);
    EXPECT_DOUBLE_EQ(sure * 10, std::round(sure * 10));
    ilerleme::bitir();
    EXPECT_EQ(ilerleme::oku()["sure_sn"].get<double>(), 0.0);
}

TEST(Ilerleme, BekciHataDaOlsaBitirir) {
    try {
        // Stack unwinding destroys the guard before the catch body runs, so the record is already
        // inactive when it is read below.
        ilerleme::BitirBekcisi b;
        ilerleme::bildir("çalışıyor", 0.3);
        throw std::runtime_error("iş bozuldu");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(ilerleme::oku()["aktif"].get<bool>());
}

}  // namespace
}  // namespace kovelti
