// A scanned müddetname (the agreeing fixture rendered as a 300 dpi page) through
// the real OCR, the check and the answer texts: the comment says it was read from
// an image and the table and credit text are still written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "application/cevap/cevap_ornek.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/belge_uretici.hpp"

namespace kovelti {
namespace {
using namespace cevap_test;
using ::testing::HasSubstr;

std::vector<std::string> satirlar(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::vector<std::string> r;
    for (std::string s; std::getline(f, s);) r.push_back(s);
    return r;
}

TEST(Tarama, OcrBelgesiIcinYorumTabloVeMahsup) {
    test::GeciciKlasor k;
    const auto yol = k / "tarama.png";
    test::resim_yaz(yol, test::metin_resmi(satirlar(std::filesystem::path(KOVELTI_TEST_VERI) / "denetim/uyumlu_tefrik.txt"), 300),
                    test::ResimBicimi::png);
    BelgeSonucu bs = belgeyi_isle(yol, kurallar(), BUGUN);
    ASSERT_EQ(bs.belge.kaynak, "ocr");
    const auto satir = ilam_bilgileri(bs, kurallar(), bs.son_sonuc ? &*bs.son_sonuc : nullptr);
    const auto on = yontem_onizlemesi(bs, kurallar(), BUGUN);
    const std::string y = belge_yorumu(bs, kurallar(), satir, "tarama.png", on ? &*on : nullptr, BUGUN);
    EXPECT_TRUE(baslar(y, "'tarama.png' eklendi ve okundu (OCR — resimden okundu, tabloyu belgeyle karşılaştırın).")) << y;
    EXPECT_THAT(ilamlar_metni(satir), HasSubstr("Bir ilamın ayrıntısı için örn. '3. ilam' yazın."));
    EXPECT_THAT(mahsup_metni(bs.md, kurallar(), MahsupOdagi::liste, std::nullopt, BUGUN), HasSubstr("Mahsup satırları:"));
    EXPECT_FALSE(okunamayan_metni(bs).empty());
}

}  // namespace
}  // namespace kovelti
