// Building the corrector vocabulary from the knowledge files.
#include <gtest/gtest.h>

#include <algorithm>

#include "application/anlama/anlama_test_yardim.hpp"
#include "application/anlama/bilgi_dosya.hpp"
#include "application/anlama/sozluk.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"

namespace kovelti {
namespace {

using test::kucuk_sozluk;

// Tells whether the corrector may turn other words into w. The deletion index maps a shortened
// form to the targets it can come from, and a target is also listed under its own full spelling,
// so looking w up under itself is enough.
bool hedef_mi(const Sozluk& s, const std::string& w) {
    auto it = s.silme_dizini.find(w);
    return it != s.silme_dizini.end() && std::find(it->second.begin(), it->second.end(), w) != it->second.end();
}

TEST(SozlukKur, DosyasizGenelKelimelerBilinir) {
    // With no files and no protected words, what is left is the built-in general vocabulary.
    const Sozluk s = sozluk_kur(BilgiDosyalari{}, {});
    EXPECT_TRUE(s.es_anlamlilar.empty());
    EXPECT_TRUE(s.suc_adlari.empty());
    EXPECT_TRUE(s.bilinen.count("tesekkurler"));
    EXPECT_TRUE(hedef_mi(s, "tesekkurler"));
    EXPECT_FALSE(s.bilinen.count("kac"));   // the ilam query repairs "kac" itself
    EXPECT_TRUE(std::is_sorted(s.bilinen_sirali.begin(), s.bilinen_sirali.end()));
    // Equal sizes together with the order check show that the sorted list and the set hold the
    // same number of words; both must be filled from the same source.
    EXPECT_EQ(s.bilinen_sirali.size(), s.bilinen.size());
}

TEST(SozlukKur, KatlanirUzunIfadeOnceEsitlerDosyaSirasinda) {
    Json es = Json::object();
    // The two-letter keys are added around the long phrase, so the expected order can come only
    // from sorting by length. "ks" and "ds" are equally long and keep their order of insertion,
    // which needs a stable sort.
    es["ks"] = "kosullu";
    es["Şartlı Tahliye"] = "kosullu saliverme";
    es["ds"] = "denetimli";
    const Sozluk s = kucuk_sozluk({}, es);
    ASSERT_EQ(s.es_anlamlilar.size(), 3u);
    EXPECT_EQ(s.es_anlamlilar[0].first, "sartli tahliye");
    EXPECT_EQ(s.es_anlamlilar[1].first, "ks");
    EXPECT_EQ(s.es_anlamlilar[2].first, "ds");
    // Both sides' words are known.
    EXPECT_TRUE(s.bilinen.count("sartli"));
    EXPECT_TRUE(s.bilinen.count("saliverme"));
}

TEST(SozlukKur, IlamSorgusununOnardigiYanlislarBilinmez) {
    // Listing a misspelling in a word file does not make it known. If "mukerir" were known or a
    // target, it would be kept as it is and the repair to "mukerrir" would not happen.
    const Sozluk s = kucuk_sozluk({"mukerir", "hangsi", "ilan", "mukerrir"});
    EXPECT_FALSE(s.bilinen.count("mukerir"));
    EXPECT_FALSE(s.bilinen.count("hangsi"));
    EXPECT_FALSE(s.bilinen.count("ilan"));
    EXPECT_FALSE(hedef_mi(s, "mukerir"));
    EXPECT_TRUE(hedef_mi(s, "mukerrir"));
}

TEST(SozlukKur, KorunanBilinirAmaHedefOlmaz) {
    // A protected word is known, so it is left unchanged, but it is no target, so no other word is
    // pulled towards it.
    const Sozluk s = kucuk_sozluk({"tahliye"}, Json::object(), Json::object(), {"besinci"});
    EXPECT_TRUE(s.bilinen.count("besinci"));
    EXPECT_FALSE(hedef_mi(s, "besinci"));
    EXPECT_TRUE(hedef_mi(s, "tahliye"));
}

TEST(SozlukKur, KisaKelimelerAtilirUcHarfliBilinir) {
    const Sozluk s = kucuk_sozluk({"ab", "gun", "ceza"});
    EXPECT_FALSE(s.bilinen.count("ab"));
    EXPECT_TRUE(s.bilinen.count("gun"));
    EXPECT_FALSE(hedef_mi(s, "gun"));   // targets have four letters or more
    EXPECT_TRUE(hedef_mi(s, "ceza"));
}

TEST(SozlukKur, SilmeDiziniIzinKadarSilme) {
    const Sozluk s = kucuk_sozluk({"ceza", "denetimli"});
    // "cez" is "ceza" less one letter and "ce" less two. "dnetimi" is "denetimli" without its
    // first "e" and its "l", which nine letters allow.
    EXPECT_TRUE(s.silme_dizini.count("cez"));
    EXPECT_FALSE(s.silme_dizini.count("ce"));          // one deletion under 7 letters
    EXPECT_TRUE(s.silme_dizini.count("dnetimi"));      // two deletions from 7 letters
}

TEST(SozlukKur, KatalogKelimeleriBilinir) {
    BilgiDosyalari d;
    d.soru_katalogu = Json::object();
    // A key that starts with an underscore is a comment here as well, so its words stay out of the
    // vocabulary. The words of real examples are folded first: "Gözaltı" is known as "gozalti".
    d.soru_katalogu["_not"] = Json::array({"yorumkelimesi"});
    d.soru_katalogu["mahsup"] = Json::array({"Gözaltı süresi düşülmüş mü?"});
    const Sozluk s = sozluk_kur(d, {});
    EXPECT_TRUE(s.bilinen.count("gozalti"));
    EXPECT_TRUE(s.bilinen.count("dusulmus"));
    EXPECT_FALSE(s.bilinen.count("yorumkelimesi"));
}

TEST(BilgiDosyalari, EksikVeBozukDosyaBosSayilir) {
    test::GeciciKlasor k;
    // One file is broken, one is valid and the catalogue is absent. Each is read on its own, so
    // the failure of one leaves the words of the others in use.
    k.yaz("es_anlamlilar.json", "{ bozuk json");
    k.yaz("kaynak_kelimeleri.json", R"(["satir", "ilam"])");
    const BilgiDosyalari d = bilgi_dosyalarini_oku(k.yol());
    EXPECT_TRUE(d.es_anlamlilar.is_null());
    EXPECT_TRUE(d.soru_katalogu.is_null());
    ASSERT_TRUE(d.kaynak_kelimeleri.is_array());
    const Sozluk s = sozluk_kur(d, {});
    EXPECT_TRUE(s.bilinen.count("satir"));
    EXPECT_TRUE(s.es_anlamlilar.empty());
}

TEST(BilgiDosyalari, YanlisTurlerGormezdenGelinir) {
    BilgiDosyalari d;
    // Wrong types are passed over entry by entry: the synonym with the number 5 is dropped while
    // "ks" stays, and "tahliye" is kept from a list that also holds a number and a null.
    d.es_anlamlilar = {{"es_anlamlilar", {{"a b", 5}, {"ks", "kosullu"}}},
                       {"suc_adlari", Json::array()},
                       {"yazim_sozlugu", {"tahliye", 7, nullptr}}};
    d.soru_katalogu = Json::array({"x"});
    d.kaynak_kelimeleri = "satir";
    const Sozluk s = sozluk_kur(d, {});
    ASSERT_EQ(s.es_anlamlilar.size(), 1u);
    EXPECT_TRUE(s.bilinen.count("tahliye"));
}

}  // namespace
}  // namespace kovelti
