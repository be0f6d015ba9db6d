// The document's field lines: identity block, mother and father, name, scoring.
#include <gtest/gtest.h>

#include "application/cevap/cevap_ornek.hpp"

namespace kovelti {
namespace {
using namespace cevap_test;
using Alanlar = std::vector<std::pair<std::string, std::string>>;

// Runs field questions against small hand-made documents and compares whole result lists, so order
// and extra entries count. alanli wraps label and value pairs in a Muddetname whose other fields
// stay at their defaults, and alan_bul picks pairs out of it by the words of the question. The
// last test uses no pairs and checks belge_alani_metni, which formats the typed date and sentence
// fields.
Muddetname alanli(Alanlar a) {
    Muddetname md;
    md.alanlar = std::move(a);
    return md;
}

// Stored in a different order from the one KimlikBloguSirayla expects, so that test fails if
// alan_bul just echoes document order. The court field must be left out of the identity block.
const Alanlar KIMLIK = {{"Doğum Yeri", "İZMİR"},         {"Adı Soyadı", "CAN YILDIZ"}, {"Baba Adı", "ALİ"},
                        {"Ana Adı", "AYŞE"},              {"T.C. Kimlik No", "123"},    {"Doğum Tarihi", "10.05.2003"},
                        {"Suç Yeri Mahkemesi", "İZMİR 2"}};

TEST(AlanBul, KimlikBloguSirayla) {
    const auto r = alan_bul(alanli(KIMLIK), "kimlik bilgileri neler");
    const Alanlar beklenen = {{"Adı Soyadı", "CAN YILDIZ"}, {"T.C. Kimlik No", "123"}, {"Baba Adı", "ALİ"},
                              {"Ana Adı", "AYŞE"},          {"Doğum Tarihi", "10.05.2003"}, {"Doğum Yeri", "İZMİR"}};
    EXPECT_EQ(r, beklenen);
}

TEST(AlanBul, AnneYalnizIlkAlan) {
    EXPECT_EQ(alan_bul(alanli(KIMLIK), "annesinin adı ne"), (Alanlar{{"Ana Adı", "AYŞE"}}));
    // No mother field: nothing, and no fallback to scoring on "adı".
    EXPECT_TRUE(alan_bul(alanli({{"Adı Soyadı", "CAN"}, {"Baba Adı", "ALİ"}}), "annesinin adı ne").empty());
}

TEST(AlanBul, BabaVeAd) {
    EXPECT_EQ(alan_bul(alanli(KIMLIK), "babasının adı"), (Alanlar{{"Baba Adı", "ALİ"}}));
    EXPECT_EQ(alan_bul(alanli(KIMLIK), "adı ne"), (Alanlar{{"Adı Soyadı", "CAN YILDIZ"}}));
}

TEST(AlanBul, PuanlaEnIyiler) {
    EXPECT_EQ(alan_bul(alanli(KIMLIK), "suç yeri mahkemesi"), (Alanlar{{"Suç Yeri Mahkemesi", "İZMİR 2"}}));
    EXPECT_TRUE(alan_bul(alanli(KIMLIK), "bu ne").empty());
    EXPECT_TRUE(alan_bul(alanli(KIMLIK), "plaka").empty());
}

TEST(BelgeAlani, TarihVeYas) {
    Muddetname md;
    md.dogum_tarihi = T(2003, 5, 10);
    md.giris_tarihi = T(2021, 6, 1);
    md.ceza_toplam = CezaSuresi{2, 0, 0};
    // From 10.05.2003 to 20.11.2026 is 23 years, then six full months to 10.11.2026. The entry age
    // below is 22 days past a birthday, so its month part is dropped.
    EXPECT_EQ(belge_alani_metni(md, "dogum", BUGUN), "Doğum tarihi: 10.05.2003  (bugün 23 yaş 6 ay)");
    EXPECT_EQ(belge_alani_metni(md, "giris", BUGUN), "Cezaevine giriş tarihi: 01.06.2021  (girişte 18 yaş)");
    EXPECT_EQ(belge_alani_metni(md, "ceza_toplam", BUGUN), "Müddetnamedeki toplam ceza (CEZASI): 2 yıl 0 ay 0 gün");
    EXPECT_EQ(belge_alani_metni(md, "ks_belge", BUGUN), "Müddetnamedeki koşullu salıverme: belgede OKUNAMADI.");
}

}  // namespace
}  // namespace kovelti
