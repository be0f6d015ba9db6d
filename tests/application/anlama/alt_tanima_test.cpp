// The sub-recognisers on their own: discipline codes of the rule file both ways,
// the general-legislation test with a prepared-answer finder, hypothetical
// questions, row formatting, the raw message of re-entered rules, bad input.
#include <gtest/gtest.h>

#include <algorithm>

#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/alt_tanima_hazir_cevap.hpp"
#include "application/anlama/kural.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "application/anlama/normalize.hpp"
#include "application/kural/kural_dosya.hpp"
#include "kural_tablo.hpp"

namespace kovelti::test {
namespace {

// Feeds short Turkish inputs straight to the sub-recognisers and compares the returned code, Json,
// field pair or rewritten text with fixed expectations, or, for the discipline lists, with the
// rule file itself. Calls that need both forms pass the normalised text first and the raw text
// second. The installed knowledge and the prepared-answer finder live outside the fixtures and
// outlast a test, so fixtures install the knowledge before each test and a test that replaces
// either one puts it back. The later tests go through kuralla_anla to check how these pieces
// behave inside the full rule chain.
class AltTanima : public ::testing::Test {
protected:
    void SetUp() override { bilgi_kur(Bilgi::paket); }
};

// Every code of both discipline lists of the rule file: its own name and its short
// typed form ("hücre ziyaretçi 44/3") come back as that code.
TEST_F(AltTanima, DisiplinKodlariKuralDosyasindanGeriDoner) {
    KuralSetiPtr k = yukle();
    std::size_t sayi = 0;
    for (const char* liste : {"yetiskin", "cocuk"}) {
        ASSERT_TRUE(k->disiplin.contains(liste));
        for (const Json& ceza : k->disiplin[liste]) {
            std::string kod = ceza["kod"].get<std::string>(), ad = ceza["ad"].get<std::string>();
            Json bilgi = disiplin_cozumle(normalize(ad), ad);
            EXPECT_EQ(bilgi.value("kod", ""), kod) << ad;
            // The default is false, so a result without the key fails as well: a full name must
            // settle the code, not just suggest it.
            EXPECT_TRUE(bilgi.value("kod_kesin", false)) << ad;
            std::string kisa = kod;
            std::replace(kisa.begin(), kisa.end(), '_', ' ');
            // Rebuilds the slash that staff type: "hucre_44_3" is now "hucre 44 3", its last five
            // characters are " 44 3", and the space before the 3 becomes '/', giving "hucre 44/3".
            // The length test comes first because size() is unsigned and a shorter code would wrap
            // the subtraction.
            if (kisa.size() > 5 && kisa.substr(kisa.size() - 5, 3) == " 44") kisa[kisa.size() - 2] = '/';
            EXPECT_EQ(disiplin_cozumle(normalize(kisa), kisa).value("kod", ""), kod) << kisa;
            ++sayi;
        }
    }
    // Without a lower bound, empty or shortened lists would let the loops pass with little or
    // nothing checked.
    EXPECT_GE(sayi, 15u);
}

TEST_F(AltTanima, HucreCezasiFikraBelirtilmeyinceKesinDegil) {
    Json a = disiplin_cozumle(normalize("hücre cezası 10.01.2027"), "hücre cezası 10.01.2027");
    // With no paragraph given the recogniser still proposes 44/2, but kod_kesin stays false to
    // mark it as an assumption.
    EXPECT_EQ(a["kod"], "hucre_44_2");
    EXPECT_FALSE(a["kod_kesin"].get<bool>());
    EXPECT_EQ(a["tarihler"], Json::array({"10.01.2027"}));
    EXPECT_FALSE(a["bitis_mi"].get<bool>());
    // The same date with two more clues: "44/3" settles the code, so kod_kesin turns true, and
    // "bitiş" turns bitis_mi on.
    Json b = disiplin_cozumle(normalize("44/3 hücre bitiş 10.01.2027"), "44/3 hücre bitiş 10.01.2027");
    EXPECT_EQ(b["kod"], "hucre_44_3");
    EXPECT_TRUE(b["kod_kesin"].get<bool>());
    EXPECT_TRUE(b["bitis_mi"].get<bool>());
    EXPECT_TRUE(disiplin_cozumle("44/2", "44/2").empty());  // only an answer to the kind question
    // The third argument says that the kind was asked for. The identical bare "44/2" is then a
    // full answer, where the call above returns nothing.
    EXPECT_EQ(disiplin_cozumle("44/2", "44/2", true)["kod"], "hucre_44_2");
}

TEST_F(AltTanima, DisiplinBildirimiKuralSorusuDegil) {
    // A report needs a discipline kind in a plain statement. The next lines change one thing each:
    // a question word or "yok" cancels it even though a penalty is mentioned.
    EXPECT_TRUE(disiplin_bildirimi(normalize("kınama cezası aldı")));
    EXPECT_FALSE(disiplin_bildirimi(normalize("kınama cezası nedir")));
    EXPECT_FALSE(disiplin_bildirimi(normalize("disiplin cezası yok")));
    EXPECT_FALSE(disiplin_bildirimi(normalize("hücre cezası kaç gün sonra olur")));
    EXPECT_FALSE(disiplin_bildirimi(normalize("bugün ceza aldı")));  // no discipline kind
}

TEST_F(AltTanima, SoruVeGunlukKonusma) {
    for (const char* s : {"ne zaman", "oldu mu", "doğru mudur", "hangisi", "var mı", "kaç gün", "bu?"})
        EXPECT_TRUE(soru_mu(normalize(s))) << s;
    // Near misses: "mimar" begins with the letters of the particle "mi", and "müddetname" with
    // those of "mu", so the particle must be matched as a word and not as a prefix.
    for (const char* s : {"tamam", "mimar", "3. ilam", "müddetname"}) EXPECT_FALSE(soru_mu(normalize(s))) << s;
    EXPECT_EQ(gunluk_tur(normalize("sen kimsin")), "gorev");
    EXPECT_EQ(gunluk_tur(normalize("eline sağlık")), "tesekkur");
    EXPECT_EQ(gunluk_tur(normalize("merhaba 3")), std::nullopt);  // a digit
    EXPECT_EQ(gunluk_tur(normalize("merhaba bir iki üç dört beş altı yedi sekiz dokuz on")), std::nullopt);
    EXPECT_EQ(nezaket_disi(normalize("merhaba kolay gelsin tablo")), "tablo");
}

TEST_F(AltTanima, MahsupOdagiVeTanimSorusu) {
    EXPECT_EQ(belge_sorusu(normalize("mahsup nedir"), "mahsup nedir"), std::nullopt);
    // One word decides: "bu" ties the question to the loaded document, while the bare "mahsup
    // nedir" above asks for a definition and is left to others.
    EXPECT_EQ(belge_sorusu(normalize("bu mahsup nedir"), "bu mahsup nedir"),
              (Json{{"konu", "mahsup"}, {"odak", "liste"}}));
    EXPECT_EQ(mahsup_odagi("mahsup dogru mu"), "dogru_mu");
    EXPECT_EQ(mahsup_odagi("tutuklulukta gecen"), "kurum");
    EXPECT_EQ(mahsup_odagi("mahsuplar"), "liste");
    // Here "son" belongs to "2020'den son" (after 2020), so it must not be read as the "en son"
    // (latest) of the next line.
    EXPECT_EQ(belge_sorusu("2020'den son suclar", ""), std::nullopt);
    EXPECT_EQ(belge_sorusu("en son suc hangisi", ""), (Json{{"konu", "ilam_ozeti"}}));
    // With a date, custody words are not a credit question.
    EXPECT_EQ(belge_sorusu("gozalti 01.01.2020", "gozalti 01.01.2020"), std::nullopt);
}

TEST_F(AltTanima, AlanGirisi) {
    using P = std::pair<std::string, std::string>;
    // A bare date carries no field name. It is accepted because the pending question names
    // "giris"; the next line drops the pending question and gets nothing.
    EXPECT_EQ(alan_girisi("01.02.2023", "01.02.2023", std::string("giris")), (P{"giris", "01.02.2023"}));
    EXPECT_EQ(alan_girisi("01.02.2023", "01.02.2023", std::nullopt), std::nullopt);
    EXPECT_EQ(alan_girisi("giris ne zaman 01.02.2023 mi", "x 01.02.2023", std::nullopt), std::nullopt);
    // With a label in the text no pending question is needed: "toplam cezasi" selects ceza_toplam
    // and what follows the colon becomes the value. In the next line the trailing "tck 141" keeps
    // a similar text from being taken as a field entry.
    EXPECT_EQ(alan_girisi("toplam cezasi: 3 yil 2 ay", "", std::nullopt), (P{"ceza_toplam", "3 yil 2 ay"}));
    EXPECT_EQ(alan_girisi("toplam ceza 3 yil tck 141", "", std::nullopt), std::nullopt);
}

struct Varsayim {
    const char* ad;
    const char* metin;
    Json beklenen;   // keys that must hold these values; null: no result
};

// Rows print as their names in test output.
void PrintTo(const Varsayim& d, std::ostream* os) { *os << d.ad; }

class VarsayimTablosu : public ::testing::TestWithParam<Varsayim> {
protected:
    // This suite derives from TestWithParam and not from AltTanima, so it has to install the
    // knowledge itself.
    void SetUp() override { bilgi_kur(Bilgi::paket); }
};

TEST_P(VarsayimTablosu, Cozumler) {
    auto v = varsayim_cozumle(GetParam().metin);
    const Json& b = GetParam().beklenen;
    if (b.is_null()) {
        // Prints the unexpected result on failure; value_or supplies a null Json so that the
        // message can be built when there is none.
        EXPECT_EQ(v, std::nullopt) << v.value_or(Json()).dump();
        return;
    }
    ASSERT_TRUE(v.has_value());
    // Compares the listed keys and ignores extra ones in the result. A missing key reads as null,
    // so it fails against a listed value such as false instead of passing as a default.
    for (const auto& [k, d] : b.items()) EXPECT_EQ((*v).value(k, Json()), d) << k << " " << v->dump();
}

// Many rows work as pairs that differ in one clue. "107 oranı kaç" gives nothing, but with "suçu"
// 107 is taken as a crime article. Age 15 sets cocuk and age 18 does not. "eşe karşı" sets
// ese_karsi, while "kardeşe karşı", which contains the same letters, must not. A question naming
// no crime falls back to article 141 with genel set, and 1234 years must keep all four digits.
INSTANTIATE_TEST_SUITE_P(
    Varsayimlar, VarsayimTablosu,
    ::testing::Values(
        Varsayim{"ciplak_madde", "10 yıl ceza 141 oranı kaç",
                 {{"madde", "141"}, {"yalin", true}, {"yil", 10}, {"odak", "oran"}, {"kanun", "TCK"}}},
        Varsayim{"tck_fikra_bent", "TCK 102/1-a koşullu ne zaman",
                 {{"madde", "102"}, {"fikra", "1"}, {"bent", "a"}, {"odak", "ks"}}},
        Varsayim{"genel_madde", "5 yıl hapis alan biri ne zaman çıkar", {{"madde", "141"}, {"genel", true}, {"yil", 5}}},
        Varsayim{"infaz_maddesi_yalniz", "107 oranı kaç", nullptr},
        Varsayim{"infaz_maddesi_suc_ile", "107 suçu oranı kaç", {{"madde", "107"}, {"yalin", true}}},
        Varsayim{"yas_ve_madde", "tck 141 15 yaşında 2 yıl ks", {{"cocuk", true}, {"yil", 2}}},
        Varsayim{"yas_18", "tck 141 18 yaşında 2 yıl ks", {{"cocuk", false}}},
        Varsayim{"yalniz_yas", "15 yaşında", nullptr},
        Varsayim{"mulga_kanun", "765 sayılı tck 448 10 yıl koşullu", {{"kanun", "765"}, {"madde", "448"}}},
        Varsayim{"takma_ad", "tmk 7/2 3 yıl ks ne zaman", {{"kanun", "3713"}, {"madde", "7"}, {"fikra", "2"}}},
        Varsayim{"suc_adi", "10 yıl hırsızlık koşullu ne zaman", {{"madde", "141"}, {"kanun", "TCK"}, {"odak", "ks"}}},
        Varsayim{"ese_karsi_ve_orgut", "tck 86 eşe karşı örgüt 2 yıl açık",
                 {{"ese_karsi", true}, {"orgut", true}, {"odak", "acik"}}},
        Varsayim{"kardese_karsi_es_degil", "tck 86 kardeşe karşı 2 yıl açık", {{"ese_karsi", false}}},
        Varsayim{"ikinci_kez_mukerrir", "tck 142 3 yıl ikinci kez mükerrir ks", {{"mukerrir", 2}}},
        Varsayim{"hesap_kelimesi_yok", "tck 141 hakkında", nullptr},
        Varsayim{"sure_cok_hane", "tck 141 1234 yıl", {{"yil", 1234}}}),
    [](const auto& p) { return std::string(p.param.ad); });

// Gives the same trace for every query, so differences between questions in one test come from the
// recogniser's own conditions and not from the finder.
class SahteBulucu : public HazirCevapBulucu {
public:
    explicit SahteBulucu(HazirCevapIzi iz) : iz_(iz) {}
    std::optional<HazirCevapIzi> bul(std::string_view) const override { return iz_; }

private:
    HazirCevapIzi iz_;
};

class GenelMevzuat : public AltTanima {
protected:
    // TearDown also runs after a failed ASSERT, so the fake finder cannot leak into later tests.
    void TearDown() override { hazir_cevap_bulucu_ata(nullptr); }
    bool genel(const char* s, bool belge = false) { return genel_mevzuat_sorusu(normalize(s), s, std::nullopt, belge); }
};

TEST_F(GenelMevzuat, BosBulucuHicCevapVermez) {
    // The next test gets true for this same text, so the finder alone makes the difference.
    EXPECT_FALSE(genel("geçici 10 nedir"));
    EXPECT_EQ(kuralla_anla("qwzx vbnm", std::nullopt, false), std::nullopt);
}

TEST_F(GenelMevzuat, HazirCevapVarkenYasaSorusuVakaSorusuDegil) {
    // The first field is enough by itself: the score is 0.0 here and questions still qualify.
    hazir_cevap_bulucu_ata(std::make_shared<SahteBulucu>(HazirCevapIzi{true, 0.0}));
    EXPECT_TRUE(genel("geçici 10 nedir"));
    EXPECT_TRUE(genel("koşullu salıverme şartları nelerdir"));
    // The finder would answer these too, yet they are refused: one points at a row, one names no
    // legal subject, and two ask for a calculation about an article or a crime.
    EXPECT_FALSE(genel("3. ilam nedir"));
    EXPECT_FALSE(genel("ne zaman çıkar"));
    EXPECT_FALSE(genel("10 yıl ceza 141 oranı kaç"));
    EXPECT_FALSE(genel("hırsızlık oranı kaç"));
    EXPECT_FALSE(genel("açık kurallar"));                       // not asked as a question
    EXPECT_FALSE(genel("bu ceza ertelenir mi", true));          // about the loaded case
    EXPECT_TRUE(genel("denetimli serbestlik ne zaman kalkar"));
    EXPECT_TRUE(genel("31.07.2023 tarihli değişiklik nedir"));  // a law-change date is not the case's date
    EXPECT_FALSE(genel("01.02.2023 tarihli değişiklik nedir"));
    auto k = kuralla_anla("geçici 10 nedir", std::nullopt, false);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->niyet, "serbest_soru");
    auto son = kuralla_anla("qwzx vbnm", std::nullopt, false);  // the last rule asks the finder
    ASSERT_TRUE(son);
    EXPECT_EQ(son->niyet, "serbest_soru");
}

TEST_F(GenelMevzuat, DusukPuanYetmez) {
    // Without the first field the score decides. The limit is 0.75 and includes it: 0.74 fails and
    // 0.75 passes. 0.75 has an exact binary form, so rounding does not blur the boundary.
    hazir_cevap_bulucu_ata(std::make_shared<SahteBulucu>(HazirCevapIzi{false, 0.74}));
    EXPECT_FALSE(genel("geçici 10 nedir"));
    hazir_cevap_bulucu_ata(std::make_shared<SahteBulucu>(HazirCevapIzi{false, 0.75}));
    EXPECT_TRUE(genel("geçici 10 nedir"));
}

TEST(SatirBicimle, SatirAdlari) {
    EXPECT_EQ(satir_bicimle("sekizinci ilamin suc tarihi"), "8. ilamin suc tarihi");
    EXPECT_EQ(satir_bicimle("on birinci satir"), "11. satir");
    EXPECT_EQ(satir_bicimle("ilk dosya"), "1. dosya");
    EXPECT_EQ(satir_bicimle("ilam 8"), "8. ilam");
    EXPECT_EQ(satir_bicimle("dosya no: 3 goster"), "3. dosya goster");
    // A number after "ilam" is a row number unless it belongs to something else: "3 yil" is a
    // duration and "3/4" a compound number, so both stay as typed.
    EXPECT_EQ(satir_bicimle("ilam 3 yil"), "ilam 3 yil");
    EXPECT_EQ(satir_bicimle("ilam 3/4"), "ilam 3/4");
    EXPECT_EQ(satir_bicimle("4 numarali dosya 2. kez"), "4. dosya 2. kez");
    EXPECT_EQ(satir_bicimle("8 nolu satir"), "8. satir");
    // The typo is repaired and the case ending kept: "ilma" becomes "ilama" and "ilmdan" becomes
    // "ilamdan". "ila" and "itiraz" below are real words and must survive.
    EXPECT_EQ(satir_bicimle("4. ilma"), "4. ilama");
    EXPECT_EQ(satir_bicimle("4. ilmdan"), "4. ilamdan");
    EXPECT_EQ(satir_bicimle("3. ila 5"), "3. ila 5");
    EXPECT_EQ(satir_bicimle("3. itiraz"), "3. itiraz");
}

TEST_F(AltTanima, YenidenGirilenKurallarinHamMetni) {
    auto a = kuralla_anla("Merhaba, 3. ilamı göster", std::nullopt, true);
    ASSERT_TRUE(a);
    // The greeting is cut off and the rest re-entered, so ham holds the remainder. The thanks in
    // the third case stays in ham.
    EXPECT_EQ(a->ham, "3. ilamı göster");
    auto b = kuralla_anla("mükerrir değil", std::string("duzelt:8"), true);
    ASSERT_TRUE(b);
    // The pending "duzelt:8" supplies the row, and the rule re-enters the message with "8. ilam"
    // in front.
    EXPECT_EQ(b->ham, "8. ilam mükerrir değil");
    auto c = kuralla_anla("teşekkürler, tabloyu göster", std::nullopt, true);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ham, "teşekkürler, tabloyu göster");
    EXPECT_EQ(c->kaynak, "kural");
}

// Every word a pattern relies on comes out of normalisation as it went in. The
// shipped synonyms may repair the grammar's own typo forms of "ilam" (ilma, ialm),
// which the grammar would repair the same way.
TEST_F(AltTanima, KorunanKelimelerDuzeltilmez) {
    for (Bilgi b : {Bilgi::yok, Bilgi::paket}) {
        bilgi_kur(b);
        for (const auto& w : korunan_kelimeler()) {
            std::string n = normalize(w);
            if (b == Bilgi::paket && n == "ilam") continue;
            EXPECT_EQ(n, w) << (b == Bilgi::yok ? "bilgisiz" : "bilgili");
        }
        for (const char* w : {"besinci", "altinci", "aciktan", "dokuzuncu", "kapalidan", "hepsini"})
            EXPECT_EQ(normalize(w), w) << w;
    }
    // The loop has just ended on this value, but stating it keeps the final state independent of
    // the loop's order.
    bilgi_kur(Bilgi::paket);
}

TEST_F(AltTanima, BozukGirdiCokmez) {
    // The last string holds bytes that cannot occur in UTF-8 (ff, fe), a lead byte followed by a
    // space, and a three-byte sequence cut after two bytes.
    std::string uzun(2000, 'a'), kontrol("\x01\x02\x1b[0m\x7f tablo"), bozuk("\xff\xfe\xc3 ilam \xe2\x82");
    std::string cok_kelime;
    for (int i = 0; i < 10000; ++i) cok_kelime += "ilam 3. ";
    for (const std::string& s : {std::string(), uzun, kontrol, bozuk, cok_kelime}) {
        // The last pending value has eleven digits, more than a 32-bit integer can hold, so
        // reading the row number must cope with overflow.
        for (const char* bek : {"ihlal", "madde:3", "duzelt:99999999999"}) {
            auto k = kuralla_anla(s, std::string(bek), true);
            if (k) {
                EXPECT_FALSE(k->niyet.empty());
            }
        }
        EXPECT_NO_THROW(varsayim_cozumle(s));
    }
    // Control characters must not hide the command: "tablo" is still recognised among them.
    auto t = kuralla_anla(kontrol, std::nullopt, true);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->niyet, "tablo");
}

}  // namespace
}  // namespace kovelti::test
