// Whole documents through the check and every answer text, compared with the
// golden files beside the fixtures (read by hand before they were accepted).
// KOVELTI_ALTIN_YAZ=1 writes the current output next to a golden as ".yeni" for review;
// it never overwrites a golden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "application/belge/belge_isle.hpp"
#include "application/cevap/cevap_ornek.hpp"

namespace kovelti {
namespace {
using namespace cevap_test;

// Joins the answer texts of one fixture into a single string and compares it with the stored
// golden text. belge() checks the fixture, tum_metinler writes the titled sections in a fixed
// order, and the parameterized test reads the golden with oku. Section titles and their order are
// part of the comparison, so adding, renaming or moving a section changes the expected text of the
// fixtures that print it.
std::string bolum(const std::string& ad, const std::string& metin) { return "=== " + ad + " ===\n" + metin + "\n"; }

std::string tum_metinler(const Belge& b, const std::string& dosya) {
    const auto& k = kurallar();
    const Muddetname& md = b.bs.md;
    // Null when the check produced no calculation; haklar_metni and kurul_metni answer that with a
    // sentence of their own, so their sections are still written.
    const Sonuc* hesap = b.bs.son_sonuc ? &*b.bs.son_sonuc : nullptr;
    std::string s = bolum("belge_yorumu", belge_yorumu(b.bs, k, b.satirlar, dosya, b.onizleme ? &*b.onizleme : nullptr, BUGUN));
    s += bolum("ilamlar_metni", ilamlar_metni(b.satirlar));
    for (const auto& r : b.satirlar) s += bolum("ilam_metni " + std::to_string(r.no), ilam_metni(r));
    for (const char* odak : {"liste", "dogru_mu", "kac_gun", "denetim", "kurum", "cocukluk"})
        s += bolum(std::string("mahsup_metni ") + odak, mahsup_metni(md, k, mahsup_odagi(odak), std::nullopt, BUGUN));
    s += bolum("cocuk_metni", cocuk_metni(b.bs, b.satirlar, BUGUN));
    s += bolum("okunamayan_metni", okunamayan_metni(b.bs));
    // Without a preview the heading is left out too, so the golden of such a fixture must not
    // contain this section.
    if (b.onizleme) s += bolum("yontem_metni", yontem_metni(b.bs, *b.onizleme));
    s += bolum("oran_farkli_metni", oran_farkli_metni(b.satirlar, b.bs));
    s += bolum("mukerrir_metni", mukerrir_metni(b.satirlar, b.bs, k, BUGUN));
    s += bolum("ilam_ozeti_metni", ilam_ozeti_metni(b.satirlar, md));
    s += bolum("haklar_metni", haklar_metni(b.satirlar, hesap, k));
    s += bolum("para_metni", para_metni(b.satirlar));
    s += bolum("acik_sayim_metni", acik_sayim_metni(acik_onceki_gunler(md), std::string("kapali")));
    s += bolum("kurul_metni", kurul_metni(hesap));
    return s;
}

// Binary mode keeps line endings as stored, matching the binary write below. A file that cannot be
// opened yields an empty string, which is why the test asserts existence before comparing.
std::string oku(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

struct AltinDurumu {
    const char* ad;
    const char* belge;   // under tests/veri
};

// Rows print as their names in test output.
void PrintTo(const AltinDurumu& d, std::ostream* os) { *os << d.ad; }

class AltinTest : public ::testing::TestWithParam<AltinDurumu> {};

TEST_P(AltinTest, MetinlerAltinDosyaylaAyni) {
    const auto& d = GetParam();
    const std::filesystem::path yol = std::filesystem::path(KOVELTI_TEST_VERI) / d.belge;
    const Belge b = belge(d.belge);
    // Only the file name goes into the text, which keeps the output independent of the checkout
    // directory.
    const std::string metin = tum_metinler(b, yol.filename().string());
    std::filesystem::path altin = yol;
    // Swaps the last extension: uyumlu_tefrik.txt becomes uyumlu_tefrik.cevap.txt in the same
    // folder.
    altin.replace_extension(".cevap.txt");
    // Runs before the existence check, so a new fixture without a golden still gets its .yeni
    // file. The variable only has to be set; its value is not read.
    if (std::getenv("KOVELTI_ALTIN_YAZ")) std::ofstream(altin.string() + ".yeni", std::ios::binary) << metin;
    ASSERT_TRUE(std::filesystem::exists(altin)) << altin;
    EXPECT_EQ(metin, oku(altin)) << "fark: " << altin;
}

INSTANTIATE_TEST_SUITE_P(Belgeler, AltinTest,
                         ::testing::Values(AltinDurumu{"uyumlu", "denetim/uyumlu_tefrik.txt"},
                                           AltinDurumu{"mukerrir", "denetim/mukerrir_oran.txt"},
                                           AltinDurumu{"cocuk_katlanmis", "cevap/cocuk_donem2_katlanmis.txt"}),
                         [](const auto& i) { return std::string(i.param.ad); });

}  // namespace
}  // namespace kovelti
