// Every button of the counting and procedure boxes, sent back as the user's message,
// is recognised and carried out as the choice the box offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "application/sohbet/hesap_test_yardim.hpp"

namespace kovelti::test {
namespace {

// One button and the state it must leave behind. The predicate reads the session after the
// message, so a row can check any field, including those kept with the document. The path includes
// the folder because the rows draw on two of them.
struct DugmeSatiri {
    std::string ad;
    std::string belge;      // under tests/veri
    std::string kutu;       // the box title the button belongs to
    std::string dugme;      // the command text of the button
    std::function<bool(const Oturum&)> sonuc;
};

class KutuDugmesi : public ::testing::TestWithParam<DugmeSatiri> {};

// The buttons of a box: the bracketed commands of its option lines.
std::vector<std::string> dugmeler(const std::string& kutu) {
    std::vector<std::string> d;
    for (std::size_t p = kutu.find("  ▸ ["); p != std::string::npos; p = kutu.find("  ▸ [", p + 1)) {
        // The length is taken from the string because ▸ takes three bytes in UTF-8, which makes
        // the marker seven bytes and not five. From '  ▸ [mükerrir usul A] Usul A' the command
        // 'mükerrir usul A' is cut.
        const std::size_t bas = p + std::string("  ▸ [").size();
        d.push_back(kutu.substr(bas, kutu.find(']', bas) - bas));
    }
    return d;
}

TEST_P(KutuDugmesi, GeriTaninir) {
    const DugmeSatiri& s = GetParam();
    auto o = yeni_oturum();
    o->belge_ekle(std::filesystem::path(KOVELTI_TEST_VERI) / s.belge);
    const std::string c = sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    const std::string k = kutu(c, s.kutu);
    ASSERT_FALSE(k.empty()) << c;
    // The text is cut at the next box title, since plain numbers such as 1 and 2 occur in several
    // boxes and a button of the following box could satisfy the check.
    const auto d = dugmeler(k.substr(0, k.find("\n❓", 1)));
    // The button must really be offered before it is sent; otherwise a row could pass with a text
    // that the user never sees.
    ASSERT_NE(std::find(d.begin(), d.end(), s.dugme), d.end()) << k;
    // The text goes in as a typed message, not as a ready command. A bare 1 is understood through
    // the question that is pending: it sets acik_sayim, gm_sayim or onda_sayim depending on the
    // document.
    o->mesaj(s.dugme);
    EXPECT_TRUE(s.sonuc(*o));
}

// Each row runs in a session of its own, so no choice carries over to the next.
INSTANTIATE_TEST_SUITE_P(
    Kutular, KutuDugmesi,
    ::testing::Values(
        DugmeSatiri{"acik_1", "sohbet/acik_sayim.txt", "AÇIK SAYIMI", "1", [](const Oturum& o) { return o.acik_sayim == "kapali"; }},
        DugmeSatiri{"acik_2", "sohbet/acik_sayim.txt", "AÇIK SAYIMI", "2", [](const Oturum& o) { return o.acik_sayim == "tum"; }},
        DugmeSatiri{"acik_3", "sohbet/acik_sayim.txt", "AÇIK SAYIMI", "3", [](const Oturum& o) { return o.acik_sayim == "kurum"; }},
        DugmeSatiri{"gm_1", "denetim/uyumlu_tefrik.txt", "GM 10/6 KAPALI SÜRE SAYIMI", "1",
                    [](const Oturum& o) { return o.gm_sayim == "son_giris"; }},
        DugmeSatiri{"gm_2", "denetim/uyumlu_tefrik.txt", "GM 10/6 KAPALI SÜRE SAYIMI", "2",
                    [](const Oturum& o) { return o.gm_sayim == "onceki_dus"; }},
        DugmeSatiri{"onda_1", "sohbet/onda_bir.txt", "105/A/1 ONDA BİR YUVARLAMASI", "1",
                    [](const Oturum& o) { return o.onda_sayim == "yukari"; }},
        DugmeSatiri{"onda_2", "sohbet/onda_bir.txt", "105/A/1 ONDA BİR YUVARLAMASI", "2",
                    [](const Oturum& o) { return o.onda_sayim == "asagi"; }},
        DugmeSatiri{"mukerrir_a", "sohbet/mukerrir_tavan.txt", "HESAP USULÜ", "mükerrir usul A",
                    [](const Oturum& o) { return o.bs->md.mukerrir_usul == "yargitay"; }},
        DugmeSatiri{"mukerrir_b", "sohbet/mukerrir_tavan.txt", "HESAP USULÜ", "mükerrir usul B",
                    [](const Oturum& o) { return o.bs->md.mukerrir_usul == "duz32"; }},
        DugmeSatiri{"mukerrir_c", "sohbet/mukerrir_tavan.txt", "HESAP USULÜ", "mükerrir usul C",
                    [](const Oturum& o) { return o.bs->md.mukerrir_usul == "fark34"; }}),
    [](const auto& i) { return i.param.ad; });

// The buttons of the 28-year groups, on a document already loaded.
TEST(KutuDugmesi, BarajVeUsul28Metinleri) {
    auto o = yeni_oturum();
    o->belge_ekle(sohbet_belgesi("mukerrir_tavan.txt"));
    sonuca_kadar(*o);
    o->mesaj("baraj 42");
    EXPECT_EQ(o->bs->md.baraj42, true);
    // Sent after 'baraj 42' in the same session, so the later message must overwrite the earlier
    // choice.
    o->mesaj("baraj yok");
    EXPECT_EQ(o->bs->md.baraj42, false);
    // Without the word mükerrir the letter selects the 28-year procedure, stored as canakkale;
    // 'mükerrir usul B' stores duz32 in a different field.
    o->mesaj("usul B");
    EXPECT_EQ(o->bs->md.usul28, "canakkale");
}

}  // namespace
}  // namespace kovelti::test
