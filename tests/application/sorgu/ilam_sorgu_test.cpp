// Recognising ilam queries: the typo repair of the query words, each ordered
// rule of the recogniser (with the rule it must win over), and the query's keys.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "application/sorgu/ilam_sorgu.hpp"

namespace kovelti {
namespace {

// Tests the recogniser in two tables and a few single cases. The first table feeds gevset, which
// repairs misspelt query words, and the second feeds sorgu_coz, which turns a question into a kind
// with value, direction and paragraph. Misspelt rows in the second table show that the recogniser
// copes with typos itself. The last tests cover odd input and the JSON form, written and read
// back.
struct Gevsetme {
    const char* ad;
    const char* metin;
    const char* beklenen;
};
// GoogleTest finds this function by the type of its argument, so a failure shows the row's name
// instead of the raw bytes of the struct.
void PrintTo(const Gevsetme& g, std::ostream* os) { *os << g.ad; }

class Gevset : public ::testing::TestWithParam<Gevsetme> {};

TEST_P(Gevset, Duzeltir) { EXPECT_EQ(gevset(GetParam().metin), GetParam().beklenen); }

// Rows starting with tek_ repair a whole word, while those starting with kok_ repair the stem and
// keep the ending: in "ilmalar" only "ilma" changes, giving "ilamlar". Correct words, shortened
// ones such as "hang", digits and punctuation must come through unchanged, and so must empty text.
const Gevsetme GEVSETMELER[] = {
    {"tek_sc", "sc", "suc"},
    {"tek_hangsi", "en agr ceza hangsi", "en agir ceza hangisi"},
    {"tek_olnlar", "2/3 olnlar?", "2/3 olanlar?"},
    {"tek_enn_yksek", "enn yksek", "en yuksek"},
    {"tek_once_kok", "scu", "suc"},
    {"kok_ilma_ekli", "ilmalar", "ilamlar"},
    {"kok_ialm", "ialmlari", "ilamlari"},
    {"kok_dogru_kalir", "ilamlar cezalar suclar hangileri", "ilamlar cezalar suclar hangileri"},
    {"kok_czea", "czealar", "cezalar"},
    {"kok_cesa", "cesasi", "cezasi"},
    {"kok_sculu", "sculu", "suclu"},
    {"kok_hngisi", "hngisi", "hangisi"},
    {"kok_hagni", "hagnileri", "hangileri"},
    {"kok_onek_kalir", "ila hang cez", "ila hang cez"},
    {"kok_ilan", "ilanlar", "ilamlar"},
    {"rakam_noktalama_kalir", "3. ilma, 2/3!", "3. ilam, 2/3!"},
    {"bos", "", ""},
};

// The ad column becomes part of the test name, so it must be unique in the table and hold only
// ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tablo, Gevset, ::testing::ValuesIn(GEVSETMELER),
                         [](const auto& i) { return std::string(i.param.ad); });

// One question with its expected result. The last three columns may be left out, which means an
// empty value, no direction and no paragraph. A row that gives a paragraph must write nullptr for
// the direction, because the columns are filled by position.
struct Sorgu {
    const char* ad;
    const char* metin;       // normalised question
    const char* sorgu;       // kind, or nullptr for no query
    const char* deger = "";
    const char* yon = nullptr;
    const char* fikra = nullptr;
};
void PrintTo(const Sorgu& s, std::ostream* os) { *os << s.ad; }

class SorguCoz : public ::testing::TestWithParam<Sorgu> {};

TEST_P(SorguCoz, Kural) {
    const auto& b = GetParam();
    const auto s = sorgu_coz(b.metin);
    // A null kind means that the question must be refused. If it is recognised after all, the
    // message shows the query it was taken for.
    if (!b.sorgu) {
        EXPECT_FALSE(s.has_value()) << b.metin << " → " << (s ? ilam_sorgusu_json(*s).dump() : "");
        return;
    }
    ASSERT_TRUE(s.has_value()) << b.metin;
    EXPECT_EQ(ad(s->sorgu), b.sorgu) << b.metin;
    EXPECT_EQ(s->deger, b.deger) << b.metin;
    // A missing direction or paragraph is compared as empty text, so a row that names none also
    // fails when the recogniser adds one.
    EXPECT_EQ(s->yon ? std::string(ad(*s->yon)) : "", b.yon ? b.yon : "") << b.metin;
    EXPECT_EQ(s->fikra.value_or(""), b.fikra ? b.fikra : "") << b.metin;
}

// The numbered groups follow the order of the rules, and many rows sit where two of them compete.
// "12/3 olan ilamlar" must not yield the rate 2/3 from its last digits and becomes article 12,
// paragraph 3. "5/6 olan ilamlar" is neither an accepted rate nor an article, since one digit is
// too short for that. "213 hangi dosya" is taken as a law before the article rule can claim the
// number. When adding a rule, add a row for the question it must not take over.
const Sorgu SORGULAR[] = {
    // 1–2: heaviest and lightest sentence, unless a rate is asked.
    {"agir_ceza", "en agir ceza hangisi", "max_ceza"},
    {"uzun_sure", "en uzun sure hangi ilamda", "max_ceza"},
    {"azami_hapis", "azami hapis", "max_ceza"},
    {"kisa_ceza", "en kisa ceza", "min_ceza"},
    {"az_yil", "en az yil alan ilam", "min_ceza"},
    {"hafif_yazim_hatali", "en hafif czea hangsi", "min_ceza"},
    {"yuksek_oran_ceza_degil", "en yuksek oranli ceza", "max_oran"},
    // 3–4: first and last crime committed.
    {"ilk_isledigi", "ilk isledigi suc", "en_eski"},
    {"ilk_uzak", "ilk olarak cok uzun zaman once islenen", nullptr},
    {"son_islenen", "son islenen suc hangisi", "en_yeni"},
    {"son_sonra_degil", "ondan sonra son isledigi", nullptr},
    // 5–6: oldest and newest.
    {"en_eskisi", "en eskisi", "en_eski"},
    {"en_eski_suc", "en eski suc tarihi", "en_eski"},
    {"en_erken_ilam", "en erken ilam", "en_eski"},
    {"en_eski_yalniz", "en eski", nullptr},
    {"en_yenisi", "en yenisi", "en_yeni"},
    {"en_son_suc", "en son suc hangisi", "en_yeni"},
    {"en_guncel_ilam", "en guncel ilam", "en_yeni"},
    {"en_sonuncusu", "en sonuncusu", "en_yeni"},
    // 7: highest rate.
    {"en_yuksek_oran", "en yuksek oran hangisi", "max_oran"},
    // 8: one row is not a query.
    {"sira_noktali", "3. ilam", nullptr},
    {"sira_bosluklu", "3 . ilam hangi", nullptr},
    {"sira_sonda", "ilam 3 nedir", nullptr},
    {"sira_satir", "satir 12", nullptr},
    {"sira_yazim_hatali", "2. ilma", nullptr},
    {"kesir_sira_degil", "ilam 2/3 olanlar", "oran", "2/3"},
    // 9: no query word.
    {"sorgusuz", "bugun hava nasil", nullptr},
    {"madde_sorgusuz", "tck 142 md", nullptr},
    // 10: a rate.
    {"oran_olan", "2/3 olan ilamlar", "oran", "2/3"},
    {"oran_bosluklu", "3 / 4 oranli dosyalar", "oran", "3/4"},
    {"oran_kac", "kac tane 1/2 var", "oran", "1/2"},
    {"oran_yazim_hatali", "2/3 olnlar", "oran", "2/3"},
    {"oran_disinda", "5/6 olan ilamlar", nullptr},
    {"oran_bitisik_rakam", "12/3 olan ilamlar", "madde", "12", nullptr, "3"},
    {"oran_tarih_degil", "1/2/2019 olan ilamlar", nullptr},
    // 11–14: a law.
    {"kanun_647", "647 ile infaz edilen ilamlar", "kanun", "647"},
    {"kanun_ayda_6", "ayda 6 gun indirimli dosyalar", "kanun", "647"},
    {"kanun_765", "765 sayili ilamlar", "kanun", "765"},
    {"kanun_mulga", "mulga kanun ilamlari", "kanun", "765"},
    {"kanun_eski_tck", "eski tck ilamlari", "kanun", "765"},
    {"kanun_ozel", "ozel kanun ilamlari", "kanun", "ozel"},
    {"kanun_tck_disi", "tck disi dosyalar", "kanun", "ozel"},
    {"kanun_6136", "6136 olan ilamlar", "kanun", "6136"},
    {"kanun_213", "213 hangi dosya", "kanun", "213"},
    {"kanun_kelime_icinde_degil", "61361 olan ilamlar", nullptr},
    // 15: a year.
    {"yil_oncesi", "2014 oncesi suclar", "yil", "2014", "once"},
    {"yil_sonra", "2018 den sonra islenen suclar", "yil", "2018", "sonra"},
    {"yil_ekli", "2015'ten sonraki ilamlar", "yil", "2015", "sonra"},
    {"yil_yilinda", "2020 yilinda islenen suc", "yil", "2020", "yil"},
    {"yil_ilki", "2014 ve 2019 oncesi suclar", "yil", "2014", "once"},
    {"yil_yonsuz", "2014 suclari", nullptr},
    // The phrases of the highest, lowest, oldest and newest begin a word.
    {"yil_den_once_eski_degil", "2014 den once islenen suclar", "yil", "2014", "once"},
    {"yil_den_sonra_yeni_degil", "2019 den sonra hangi ilamlar", "yil", "2019", "sonra"},
    {"en_az_kelime_icinde_degil", "2 yildan az ceza alan ilamlar", nullptr},
    // 16: life sentences.
    {"muebbet", "muebbet ilam var mi", "muebbet"},
    // 17: fines converted are not ilam queries.
    {"para_cezasi", "para cezasindan cevrilen ilamlar", nullptr},
    {"para_106_9", "106 / 9 olan ilamlar", nullptr},
    {"paradan", "paradan cevrilen dosya", nullptr},
    // 18: an article.
    {"madde_tck", "tck 142 ilamlari", "madde", "142"},
    {"madde_kelimesi", "142 maddeden ilam var mi", "madde", "142"},
    {"madde_fikrali", "142/1 olan ilam", "madde", "142", nullptr, "1"},
    {"madde_fikra_bosluklu", "86 / 2 hangi dosyada", "madde", "86", nullptr, "2"},
    {"madde_hangi_ilam", "hangi ilam 188", "madde", "188"},
    {"madde_ilam_hangi", "ilamlarin hangisi 188", "madde", "188"},
    {"madde_yalin_sayilmaz", "142 olan", nullptr},
    {"madde_tek_haneli_degil", "tck 5 ilamlari", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Tablo, SorguCoz, ::testing::ValuesIn(SORGULAR),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST(SorguCoz, BozukGirdiCokmez) {
    EXPECT_FALSE(sorgu_coz(std::string("\xff\xfe ilam \xc3", 11)).has_value());
    // A very long run without spaces must simply be refused. Matching that recurses for each
    // character could run out of stack on input of this length.
    EXPECT_FALSE(sorgu_coz(std::string(20000, 'a')).has_value());
    // Thousands of leading spaces must not hide the query that follows them.
    EXPECT_TRUE(sorgu_coz(std::string(5000, ' ') + "en agir ceza").has_value());
}

TEST(IlamSorgusuJson, AnahtarlarVeGeriOkuma) {
    // The year is held as text in the query but written as a JSON number, while an article stays a
    // string because it is not a quantity.
    const auto yil = sorgu_coz("2014 oncesi suclar");
    ASSERT_TRUE(yil);
    EXPECT_EQ(ilam_sorgusu_json(*yil).dump(), R"({"sorgu":"yil","deger":2014,"yon":"once"})");
    const auto madde = sorgu_coz("142/1 olan ilam");
    ASSERT_TRUE(madde);
    const Json j = ilam_sorgusu_json(*madde);
    EXPECT_EQ(j.dump(), R"({"sorgu":"madde","deger":"142","fikra":"1"})");
    // Reading back must restore the paragraph as well, or an answer would list the whole article.
    const auto geri = ilam_sorgusu_oku(j);
    ASSERT_TRUE(geri);
    EXPECT_EQ(geri->sorgu, SorguTuru::madde);
    EXPECT_EQ(geri->deger, "142");
    EXPECT_EQ(geri->fikra, "1");
    // The number 2014 comes back as the text "2014", so both ways of obtaining the query lead to
    // the same value.
    EXPECT_EQ(ilam_sorgusu_oku(ilam_sorgusu_json(*yil))->deger, "2014");
}

TEST(IlamSorgusuJson, BilinmeyenTurOkunmaz) {
    // An unknown kind, a missing kind and JSON that is not an object are each refused with an
    // empty result, not with an exception.
    EXPECT_FALSE(ilam_sorgusu_oku(Json::parse(R"({"sorgu": "hepsi"})")));
    EXPECT_FALSE(ilam_sorgusu_oku(Json::parse(R"({"deger": "2/3"})")));
    EXPECT_FALSE(ilam_sorgusu_oku(Json::parse(R"([1, 2])")));
    // An unknown direction is milder than an unknown kind: only the direction is dropped and the
    // query itself is still read.
    EXPECT_EQ(ilam_sorgusu_oku(Json::parse(R"({"sorgu": "yil", "deger": 2014, "yon": "geri"})"))->yon, std::nullopt);
}

}  // namespace
}  // namespace kovelti
