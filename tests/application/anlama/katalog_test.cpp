// The example-question catalogue: stems, scores, thresholds and the command of a topic.
#include <gtest/gtest.h>

#include "application/anlama/anlama_test_yardim.hpp"
#include "application/anlama/katalog.hpp"

namespace kovelti {
namespace {

// The keys cover each way a topic can become a command: a comment key with an underscore, a key
// with a colon, "ozet" and "ihlal_sor" with commands of their own, and plain topics. "cocuk" and
// "kurul" share one example on purpose, so that a question can tie.
Json ornek_katalog() {
    return {{"_aciklama", {"yorum satiri mahsup"}},
            {"mahsup:denetim", {"denetimde gecen sure mahsup edilmis mi"}},
            {"ozet", {"butun tarihleri goster"}},
            {"ihlal_sor", {"yukumlulugunu ihlal etmis mi"}},
            {"acik_sayim", {"kapalida gecen sure acik icin sayilir mi"}},
            {"cocuk", {"cocukken isledigi suc var mi"}},
            {"kurul", {"cocukken isledigi suc var mi"}}};
}

// Member order matters: the initialiser of katalog reads sozluk, so sozluk must be declared first.
struct Ortam {
    Sozluk sozluk = test::kucuk_sozluk({});
    Katalog katalog = katalog_kur(ornek_katalog(), sozluk);
};

TEST(Kokler, DolguKelimelerAtilirBesHarfeKesilir) {
    // Stems come back sorted, not in sentence order: "denetimli" becomes "denet", "sorusu" becomes
    // "sorus", and "9/5" sorts before the letters. The lone "a" goes with the fillers.
    const Sozluk s = test::kucuk_sozluk({});
    EXPECT_EQ(kokler("Bu da bir denetimli serbestlik sorusu mu acaba? 9/5 a", s),
              (std::vector<std::string>{"9/5", "denet", "serbe", "sorus"}));
    EXPECT_TRUE(kokler("bu ve de ki", s).empty());
}

TEST(KatalogKur, YorumAnahtarlariAtlanir) {
    Ortam o;
    ASSERT_EQ(o.katalog.size(), 6u);
    EXPECT_EQ(o.katalog[0].konu, "mahsup:denetim");
}

TEST(KatalogluAnla, KonuKomuta) {
    Ortam o;
    // Four of five stems are shared on both sides ("edild" differs from "edilm"), so the score is
    // 0.7·4/5 + 0.3·4/5 = 0.80.
    auto k = katalogla_anla("denetimde gecen sure mahsup edildi mi", 0.45, o.katalog, o.sozluk);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->niyet, "belge_sor");
    EXPECT_EQ(k->kaynak, "katalog");
    EXPECT_EQ(k->ham, "denetimde gecen sure mahsup edildi mi");
    EXPECT_EQ(k->ekstra["konu"], "mahsup");
    EXPECT_EQ(k->ekstra["odak"], "denetim");

    auto ozet = katalogla_anla("butun tarihleri goster", 0.6, o.katalog, o.sozluk);
    ASSERT_TRUE(ozet);
    EXPECT_EQ(ozet->niyet, "sor");
    EXPECT_EQ(ozet->alan, std::optional<std::string>("hepsi"));

    auto ihlal = katalogla_anla("yukumlulugunu ihlal etmis mi", 0.6, o.katalog, o.sozluk);
    ASSERT_TRUE(ihlal);
    EXPECT_EQ(ihlal->niyet, "ihlal_sor");
    EXPECT_TRUE(ihlal->ekstra.empty());

    auto acik = katalogla_anla("kapalida gecen sure acik icin sayilir mi", 0.6, o.katalog, o.sozluk);
    ASSERT_TRUE(acik);
    EXPECT_EQ(acik->niyet, "belge_sor");
    EXPECT_EQ(acik->ekstra["konu"], "acik_sayim");
    EXPECT_FALSE(acik->ekstra.contains("odak"));
}

TEST(KatalogluAnla, EsikBelgeVarkenDusuk) {
    Ortam o;
    // The example has five stems (denet gecen sure mahsu edilm).
    const std::string guclu = "denetimde gecen mahsup";                 // 0.7·3/5 + 0.3·3/3 = 0.72
    EXPECT_TRUE(katalogla_anla(guclu, 0.6, o.katalog, o.sozluk));
    // The three extra words add stems to the question only: the example part stays 0.42 while the
    // question part halves from 0.30 to 0.15.
    const std::string arada = "denetimde gecen mahsup neden yok hala";  // 0.7·3/5 + 0.3·3/6 = 0.57
    EXPECT_TRUE(katalogla_anla(arada, 0.45, o.katalog, o.sozluk));
    EXPECT_FALSE(katalogla_anla(arada, 0.6, o.katalog, o.sozluk));
    const std::string zayif = "denetimde mahsup nasil yazilir bilmem";  // 0.7·2/5 + 0.3·2/5 = 0.40
    EXPECT_FALSE(katalogla_anla(zayif, 0.45, o.katalog, o.sozluk));
}

TEST(KatalogluAnla, EsitPuandaDosyadaOncekiKazanir) {
    Ortam o;
    // "cocuk" and "kurul" both match in full, so only their order in the catalogue decides. A
    // later equal score must not replace an earlier one.
    auto k = katalogla_anla("cocukken isledigi suc var mi", 0.6, o.katalog, o.sozluk);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->ekstra["konu"], "cocuk");
}

TEST(KatalogluAnla, TekOrtakKokYetmez) {
    Ortam o;
    // The threshold of 0.0 rules out the score as the reason. One shared stem would give 0.7·1/5 +
    // 0.3·1/1 = 0.44, yet two are needed; the other two inputs have no stems at all.
    EXPECT_FALSE(katalogla_anla("mahsup", 0.0, o.katalog, o.sozluk));
    EXPECT_FALSE(katalogla_anla("", 0.0, o.katalog, o.sozluk));
    EXPECT_FALSE(katalogla_anla("?!", 0.0, o.katalog, o.sozluk));
}

}  // namespace
}  // namespace kovelti
