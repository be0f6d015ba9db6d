// The shipped knowledge files: their shape, their size, and that they never
// change what the rules rely on.
#include <gtest/gtest.h>

#include <set>

#include "application/anlama/anlama_test_yardim.hpp"
#include "application/anlama/katalog.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "application/anlama/normalize.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Checks the knowledge files in the source tree for size and form, then for their effect on
// normalisation and on the question catalogue. The files are read once into a static object, and
// the vocabulary is built once from it together with the protected words, so the tests share both
// and must not depend on changing them. Shape tests read the raw Json; the later ones pass that
// vocabulary explicitly to normalize and katalogla_anla instead of relying on installed knowledge.
const BilgiDosyalari& dosyalar() {
    static const BilgiDosyalari d = bilgi_dosyalarini_oku(test::kaynak_bilgi_klasoru());
    return d;
}

const Sozluk& sevkiyat_sozlugu() {
    static const Sozluk s = sozluk_kur(dosyalar(), korunan_kelimeler());
    return s;
}

// Words of two or three letters that a pattern names as a whole alternative
// ("\bks\b", "(?:slm|mrb"), the short rule keywords.
std::set<std::string> kisa_anahtarlar() {
    // Searches the source text of the patterns, so "\\b" here matches a written backslash and b.
    // The closing delimiter is a lookahead and is not consumed: in "(?:slm|mrb)" the bar that ends
    // "slm" must still be there to open "mrb".
    static const Desen kisa(R"((?:\\b|[(|:^ ])([a-z]{2,3})(?=\\b|[)| ]))");
    std::set<std::string> r;
    for (auto grup : {alt_tanima_kaliplari(), kural_kaliplari()})
        for (std::string_view k : grup)
            for (const auto& e : kisa.hepsi(k)) r.insert(e.metin(1));
    return r;
}

TEST(BilgiDosyasi, EsAnlamlilarinBoyuVeBicimi) {
    const Json& es = dosyalar().es_anlamlilar;
    ASSERT_TRUE(es.is_object());
    const Json& ciftler = es["es_anlamlilar"];
    EXPECT_GE(ciftler.size(), 150u);
    EXPECT_LE(ciftler.size(), 300u);
    std::set<std::string> katlanmis;
    for (auto it = ciftler.begin(); it != ciftler.end(); ++it) {
        ASSERT_TRUE(it.value().is_string()) << it.key();
        const std::string ifade = katla(it.key());
        // Keys are compared after folding, since two spellings that differ as Json keys can fold
        // to the same phrase and would then compete for one entry.
        EXPECT_TRUE(katlanmis.insert(ifade).second) << "iki kez: " << ifade;
        EXPECT_NE(ifade, katla(it.value().get<std::string>())) << "kendine eş: " << it.key();
    }
}

TEST(BilgiDosyasi, SucAdlariKanunVeMadde) {
    const Json& suclar = dosyalar().es_anlamlilar["suc_adlari"];
    EXPECT_GE(suclar.size(), 150u);
    EXPECT_LE(suclar.size(), 250u);
    // An optional law number with a colon, an article, and an optional paragraph: "141" and
    // "3713:7/2" fit, while "102/1-a" does not because a letter has no place in it.
    static const Desen deger(R"((?:\d{2,4}:)?\d{1,3}(?:/\d{1,2})?)");
    for (auto it = suclar.begin(); it != suclar.end(); ++it) {
        ASSERT_TRUE(it.value().is_string()) << it.key();
        EXPECT_TRUE(deger.tam(it.value().get_ref<const std::string&>())) << it.key() << " → " << it.value();
    }
}

TEST(BilgiDosyasi, YazimSozluguBoyu) {
    const Json& yazim = dosyalar().es_anlamlilar["yazim_sozlugu"];
    EXPECT_GE(yazim.size(), 1500u);
    EXPECT_LE(yazim.size(), 3000u);
    for (const Json& w : yazim) {
        ASSERT_TRUE(w.is_string());
        // Entries must already be folded: a Turkish letter such as ş, a digit or a space fails,
        // and so does a word under three letters.
        static const Desen harfler("[a-z]{3,}");
        EXPECT_TRUE(harfler.tam(w.get_ref<const std::string&>())) << w;
    }
}

TEST(BilgiDosyasi, KatalogKonulari) {
    const Json& k = dosyalar().soru_katalogu;
    ASSERT_TRUE(k.is_object());
    static const std::set<std::string> konular = {
        "ozet", "ihlal_sor", "disiplin_sor", "acik_sayim", "acik_kontrol", "mahsup", "ilam", "ilamlar",
        "cocuk", "yontem", "okunamayan", "dogru_mu", "oran_farkli", "mukerrir", "ilam_ozeti", "haklar",
        "para", "yuksek_guvenlik", "kurul", "ozel_infaz", "not"};
    static const std::set<std::string> odaklar = {"dogru_mu", "denetim", "cocukluk", "kurum", "kac_gun", "liste"};
    std::size_t konu_sayisi = 0;
    for (auto it = k.begin(); it != k.end(); ++it) {
        // Keys that begin with an underscore are not topics and do not count towards the total.
        if (baslar(it.key(), "_")) continue;
        ++konu_sayisi;
        // "mahsup:kurum" splits into a topic and a focus. A focus is accepted for mahsup alone,
        // and the size check below catches keys with three parts, which the two-part test would
        // pass over.
        const auto p = bol(it.key(), ':');
        // "genel" would send the document question back to the catalogue forever;
        // "alan" and "ilam_sorgu" lack the keys their handlers need.
        EXPECT_TRUE(konular.count(p[0])) << it.key();
        if (p.size() == 2) {
            EXPECT_TRUE(p[0] == "mahsup" && odaklar.count(p[1])) << it.key();
        }
        EXPECT_LE(p.size(), 2u) << it.key();
        EXPECT_GE(it.value().size(), 10u) << it.key();
        EXPECT_LE(it.value().size(), 20u) << it.key();
    }
    EXPECT_GE(konu_sayisi, 20u);
    EXPECT_LE(konu_sayisi, 25u);
}

TEST(BilgiDosyasi, KaynakKelimeleriKaliplardanHesaplananla) {
    const Json& dosya = dosyalar().kaynak_kelimeleri;
    ASSERT_TRUE(dosya.is_array());
    std::vector<std::string> kayitli;
    for (const Json& w : dosya) kayitli.push_back(w.get<std::string>());
    // Compares vectors, so the order of the file counts as well as its words.
    EXPECT_EQ(kayitli, korunan_kelimeler())
        << "application/kaynak_kelimeleri.json eski: build/kovelti-sohbet kaynak-kelimeleri > "
           "application/kaynak_kelimeleri.json";
}

TEST(BilgiDosyasi, EsAnlamliKuralAnahtariniDegistirmez) {
    for (const auto& [ifade, _] : sevkiyat_sozlugu().es_anlamlilar) {
        // A synonym whose phrase is a protected word would rewrite it before any pattern saw it.
        // binary_search relies on korunan_kelimeler() being sorted.
        EXPECT_FALSE(std::binary_search(korunan_kelimeler().begin(), korunan_kelimeler().end(), ifade)) << ifade;
    }
    for (const std::string& w : kisa_anahtarlar()) EXPECT_EQ(normalize(w, sevkiyat_sozlugu()), w) << w;
    // Shows that the extraction still finds keywords; with an empty set the loop above would pass
    // without checking anything.
    EXPECT_TRUE(kisa_anahtarlar().count("ks"));
}

// Each example question should lead back to its own topic; a topic that loses
// its own examples to another is a content fault of the catalogue.
TEST(BilgiDosyasi, KatalogOrnekleriKendiKonusunaGider) {
    const Katalog katalog = katalog_kur(dosyalar().soru_katalogu, sevkiyat_sozlugu());
    std::size_t hepsi = 0, yanlis = 0;
    std::string liste;
    const Json& k = dosyalar().soru_katalogu;
    for (auto it = k.begin(); it != k.end(); ++it) {
        if (baslar(it.key(), "_")) continue;
        for (const Json& ornek : it.value()) {
            ++hepsi;
            auto c = katalogla_anla(ornek.get<std::string>(), KATALOG_ESIGI, katalog, sevkiyat_sozlugu());
            // Rebuilds the catalogue key from the command so that it can be compared: topic
            // "mahsup" with focus "kurum" gives "mahsup:kurum", the intent "sor" stands for the
            // key "ozet", and "-" means no match.
            std::string bulunan = !c ? "-" : c->niyet == "belge_sor"
                ? c->ekstra["konu"].get<std::string>() + (c->ekstra.contains("odak") ? ":" + c->ekstra["odak"].get<std::string>() : "")
                : c->niyet == "sor" ? "ozet" : c->niyet;
            // The comma keeps both actions under the if. Misses are collected instead of asserted
            // one by one, so a single failure lists every misplaced example with the topic it went
            // to.
            if (bulunan != it.key()) ++yanlis, liste += "\n  " + it.key() + " ← " + ornek.get<std::string>() + " → " + bulunan;
        }
    }
    EXPECT_EQ(yanlis, 0u) << yanlis << "/" << hepsi << liste;
}

}  // namespace
}  // namespace kovelti

namespace kovelti {
namespace {

struct YazimHatasi {
    std::string ad, yazilan, beklenen;
};

// Rows print as their names in test output.
void PrintTo(const YazimHatasi& d, std::ostream* os) { *os << d.ad; }

class SevkiyatNormalize : public ::testing::TestWithParam<YazimHatasi> {};

// Typos and short forms as staff type them, through the shipped files.
TEST_P(SevkiyatNormalize, KuralinAradigiBicim) {
    EXPECT_EQ(normalize(GetParam().yazilan, sevkiyat_sozlugu()), GetParam().beklenen);
}

// The rows cover different repairs. In "denetmli serbesltik ne zmn" a letter is missing, two are
// swapped and a short form is expanded. "bihakkın" is replaced by another word, "hakederek". The
// last row must be folded and nothing more, because turning "besinci" into another ordinal would
// point at a different row.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, SevkiyatNormalize,
    ::testing::Values(YazimHatasi{"denetimli_iki_hata", "denetmli serbesltik ne zmn", "denetimli serbestlik ne zaman"},
                      YazimHatasi{"mukerrir_harf_eksik", "mükerir mi", "mukerrir mi"},
                      YazimHatasi{"tarih_kisaltma", "kesinlesme tarhi", "kesinlesme tarihi"},
                      YazimHatasi{"tekrarli_harf", "tekerrrur", "tekerrur"},
                      YazimHatasi{"cezaevi_harf_eksik", "cezevine giriş", "cezaevine giris"},
                      YazimHatasi{"gozalti_yer_degisimi", "gözlatı süresi", "gozalti suresi"},
                      YazimHatasi{"bihakkin", "bihakkın tahliye", "hakederek tahliye"},
                      YazimHatasi{"ilamat", "ilamat", "ilamlar"},
                      YazimHatasi{"hakederek_harf_eksik", "hakedrek tahliye", "hakederek tahliye"},
                      YazimHatasi{"muddetname", "müdettname", "muddetname"},
                      YazimHatasi{"tutukluluk", "tutuklulk süresi", "tutukluluk suresi"},
                      YazimHatasi{"kosullu", "kosulu salıverme", "kosullu saliverme"},
                      YazimHatasi{"sira_kelimesi_kalir", "beşinci ilamın", "besinci ilamin"}),
    [](const auto& i) { return i.param.ad; });

}  // namespace
}  // namespace kovelti
