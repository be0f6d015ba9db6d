// The recognition table run twice: with no knowledge files (the rules alone) and
// with the shipped files. Every row must give the same command both ways.
#include <gtest/gtest.h>

#include <filesystem>

#include "application/anlama/bilgi_dosya.hpp"
#include "application/anlama/kural.hpp"
#include "application/anlama/sozluk.hpp"
#include "kural_tablo.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"

namespace kovelti::test {
namespace {

// The value of a field or ekstra key, as the table writes it.
std::optional<std::string> alan_degeri(const Komut& k, const std::string& ad) {
    // A field of the record first; a key of `ekstra` with the same name ("alan", "deger") otherwise.
    const std::pair<const char*, const std::optional<std::string>*> alanlar[] = {
        {"alan", &k.alan}, {"yontem", &k.yontem}, {"geri_sayim", &k.geri_sayim}, {"dosya_yolu", &k.dosya_yolu},
        {"duzeltme_alani", &k.duzeltme_alani}, {"deger", &k.deger}};
    for (const auto& [a, v] : alanlar)
        if (ad == a && v->has_value()) return *v;
    if (ad == "satir" && k.satir) return std::to_string(*k.satir);
    if (!k.ekstra.contains(ad)) return std::nullopt;
    const Json& j = k.ekstra[ad];
    return j.is_string() ? j.get<std::string>() : j.dump();
}

class TanimaTablosu : public ::testing::TestWithParam<std::tuple<Bilgi, std::size_t>> {};

TEST_P(TanimaTablosu, BeklenenKomut) {
    const auto& [bilgi, i] = GetParam();
    const TanimaSatiri& s = tanima_tablosu()[i];
    bilgi_kur(bilgi);
    std::optional<std::string> bekleyen = s.bekleyen ? std::optional<std::string>(s.bekleyen) : std::nullopt;
    auto k = kuralla_anla(s.metin, bekleyen, s.belge);
    auto parcalar = bol(s.beklenen, '|');
    if (parcalar[0] == "-") {
        EXPECT_FALSE(k.has_value()) << s.metin << " → " << (k ? k->niyet : "");
        return;
    }
    ASSERT_TRUE(k.has_value()) << s.metin;
    EXPECT_EQ(k->niyet, parcalar[0]) << s.metin << " " << k->ekstra.dump();
    for (std::size_t j = 1; j < parcalar.size(); ++j) {
        auto esit = parcalar[j].find('=');
        std::string ad = parcalar[j].substr(0, esit), deger = parcalar[j].substr(esit + 1);
        EXPECT_EQ(alan_degeri(*k, ad), std::optional(deger)) << s.metin << " [" << ad << "] " << k->ekstra.dump();
    }
}

std::string satir_adi(const ::testing::TestParamInfo<TanimaTablosu::ParamType>& p) {
    return std::string(tanima_tablosu()[std::get<1>(p.param)].ad) +
           (std::get<0>(p.param) == Bilgi::yok ? "_bilgisiz" : "_bilgili");
}

INSTANTIATE_TEST_SUITE_P(Kurallar, TanimaTablosu,
                         ::testing::Combine(::testing::Values(Bilgi::yok, Bilgi::paket),
                                            ::testing::Range<std::size_t>(0, tanima_tablosu().size())),
                         satir_adi);

}  // namespace
}  // namespace kovelti::test
