// The law table on the small fixture rule file (tests/veri/tablolar): one row
// per law kind (mapping, repealed code, fixed type), the special cases, the
// sort order, the recidivism lines, and the period texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "application/tablo/kanun_tablosu.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"

namespace kovelti {
namespace {

// Loads the fixture rules, builds the law table from them and compares single cells, whole lists
// and rendered sentences with literal Turkish texts. Most tests read one table that is built on
// first use and then shared, and they pick a row by its law code. Where a test needs different
// rules it reads the JSON again, edits that private copy and builds a second table, so the shared
// one stays untouched. The period-text test needs no table, because it feeds small JSON snippets
// straight to the formatter. The last test takes the same shared table through its JSON and
// plain-text forms.
Json fikstur() { return json_coz(dosya_oku(KOVELTI_TEST_VERI "/tablolar/kurallar_tablo.json")); }

// Both statics are created on the first call, k before t because the table is built from the rule
// set. They live until the program ends, so references handed out from here stay valid in every
// test. If the fixture fails to load, the exception fails the calling test and the next call tries
// again.
const KanunTablosu& tablo() {
    static const KuralSeti k = dogrula_ve_kur(fikstur(), "kurallar_tablo.json");
    static const KanunTablosu t = kanun_tablosu(k);
    return t;
}

// Walks the rows in order and returns a reference into the shared table, not a copy. An unknown
// code throws with the code in the message, so a missing row fails the test by name instead of
// giving a dangling or empty row.
const KanunSatiri& satir(std::string_view kod) {
    for (const auto& s : tablo().satirlar)
        if (s.kod == kod) return s;
    throw std::runtime_error("satır yok: " + std::string(kod));
}

using Liste = std::vector<std::string>;

TEST(DonemMetni, Durumlar) {
    // The cases cover dated lists, bare values and empty input. A dated list reads as its limits
    // followed by the open-ended rest, but equal values collapse: 1/2 before and 1/2 after give
    // just "1/2". Null and an empty list both give a dash. A date that is not a real day, such as
    // 2014-13-45, is printed as written instead of failing.
    const struct {
        const char* json;
        // Unit text put after each value, so 7 with " yıl" gives "7 yıl". The dash for null takes
        // no unit.
        const char* ek;
        const char* beklenen;
    } durumlar[] = {
        {R"([{"suc_tarihi_once": "2014-06-28", "deger": "2/3"}, {"deger": "3/4"}])", "",
         "28.06.2014 öncesi suç 2/3 · sonrası 3/4"},
        {R"([{"suc_tarihi_once": "2020-01-01", "deger": 2}, {"suc_tarihi_once": "2023-08-01", "deger": 3}, {"deger": 1}])",
         " yıl", "01.01.2020 öncesi suç 2 yıl · 01.08.2023 öncesi suç 3 yıl · sonrası 1 yıl"},
        {R"([{"suc_tarihi_once": "2014-06-28", "deger": "1/2"}, {"deger": "1/2"}])", "", "1/2"},
        {R"([{"deger": 4}])", " yıl", "4 yıl"},
        {R"(7)", " yıl", "7 yıl"},
        {R"("3/4")", "", "3/4"},
        {R"(null)", " yıl", "—"},
        {R"([])", "", "—"},
        {R"([{"suc_tarihi_once": "2014-13-45", "deger": "2/3"}, {"deger": "3/4"}])", "",
         "2014-13-45 öncesi suç 2/3 · sonrası 3/4"},
    };
    // The JSON source is printed on failure, since the cases have no names.
    for (const auto& d : durumlar) EXPECT_EQ(donem_metni(json_coz(d.json), d.ek), d.beklenen) << d.json;
}

TEST(KanunTablosu, SiralamaVeGenel) {
    // The codes are compared as one list, so a missing, extra or misplaced row fails here. 213
    // must come before 1632, which a plain text comparison would reverse.
    Liste kodlar;
    for (const auto& s : tablo().satirlar) kodlar.push_back(s.kod);
    // TCK, 765, then a non-numeric code as 0, then numbers by value.
    EXPECT_EQ(kodlar, (Liste{"TCK", "765", "OZEL", "213", "1632", "2004", "2937", "3713", "4422", "5941", "6183"}));
    EXPECT_EQ(tablo().kural_surumu, "tablo-1");
    EXPECT_EQ(tablo().mukerrirlik, (Liste{"1. kez: 1/2 → 2/3, 2/3 → 3/4", "2. kez: 1/2 → 3/4, 2/3 → 3/4, 3/4 → 3/4"}));
    // Stops the test before the indexed reads below if the list has a different length.
    ASSERT_EQ(tablo().genel.size(), 5u);
    // This line is made of the mukerrirlik entries checked above, joined with a semicolon, so the
    // two must agree.
    EXPECT_EQ(tablo().genel[1], "Mükerrirlik (5275 md. 108) bulunan oranı artırır: 1. kez: 1/2 → 2/3, 2/3 → 3/4; "
                                "2. kez: 1/2 → 3/4, 2/3 → 3/4, 3/4 → 3/4");
    EXPECT_EQ(tablo().genel[4],
              "Bilgiler kural dosyasından okunur; kural dosyası güncellenince tablo da kendiliğinden güncellenir.");

    // Without recidivism tables the second fixed line is empty.
    Json j = fikstur();
    j.erase("mukerrirlik");
    // The rule set is a temporary that ends with this statement while t is read afterwards, so a
    // table must not point into the rules it was built from.
    const KanunTablosu t = kanun_tablosu(dogrula_ve_kur(j, "x.json"));
    EXPECT_TRUE(t.mukerrirlik.empty());
    // The entry is still there as an empty string, so the position of the recidivism line does not
    // depend on the rules.
    EXPECT_EQ(t.genel[1], "");
}

// Checks the row whose crime type depends on the article. The row itself carries no figures, and
// the rates and periods stand in its groups, one for each crime type.
TEST(KanunTablosu, MaddeEsleme) {
    const KanunSatiri& s = satir("TCK");
    EXPECT_EQ(s.kural, "madde_esleme");
    EXPECT_EQ(s.kural_ad, "Maddeye göre");
    EXPECT_EQ(s.aciklama, "Eşleme listesine göre.");
    EXPECT_EQ(s.oran_yetiskin, "maddeye göre");
    EXPECT_EQ(s.acik, "maddeye göre");
    // The catch-all type is named apart from the count, so the four groups below read as three
    // types plus "Diğer suçlar".
    EXPECT_EQ(s.tur_ad, "3 suç türü + Diğer suçlar");
    ASSERT_EQ(s.gruplar.size(), 4u);
    // Groups in first-seen order; keys turned back into article texts; a
    // repeated key once; "diger" has no article and comes last.
    EXPECT_EQ(s.gruplar[0].ozet.tur, "kasten");
    EXPECT_EQ(s.gruplar[0].maddeler, (Liste{"81", "82"}));
    EXPECT_EQ(s.gruplar[1].ozet.tur, "agir");
    // 86/3-a belongs here while plain 86/3 belongs to the next group, so the sub-paragraph alone
    // can change the crime type.
    EXPECT_EQ(s.gruplar[1].maddeler, (Liste{"188", "86/3-a", "302", "303", "304"}));
    // A mapping note is prefixed with its article, because the group has several articles and only
    // this one has a note.
    EXPECT_EQ(s.gruplar[1].esleme_notlari, (Liste{"188: Uyuşturucu örneği"}));
    EXPECT_EQ(s.gruplar[1].ozet.oran_yetiskin, "28.06.2014 öncesi suç 2/3 · sonrası 3/4");
    EXPECT_EQ(s.gruplar[1].ozet.ds, "01.01.2020 öncesi suç 2 yıl · sonrası 1 yıl");
    EXPECT_EQ(s.gruplar[1].ozet.acik, "5 yıl (eşe karşı 3 yıl)");
    EXPECT_EQ(s.gruplar[1].ozet.notlar, (Liste{"Ağır suç notu", "Çocukta 1/2"}));
    EXPECT_EQ(s.gruplar[2].ozet.tur, "bentli");
    EXPECT_EQ(s.gruplar[2].maddeler, (Liste{"86/3"}));
    EXPECT_EQ(s.gruplar[3].ozet.tur, "diger");
    EXPECT_EQ(s.gruplar[3].maddeler, (Liste{"listede olmayan bütün maddeler"}));
    EXPECT_EQ(s.gruplar[0].ozet.oran_cocuk, "—");   // null child rate
    EXPECT_EQ(s.gruplar[0].ozet.notlar, (Liste{"Açık notu"}));
    // The figures in the last sentence are those of the catch-all type: 1/2, one year and seven
    // years.
    EXPECT_EQ(s.uygulama,
              "Robot ilamdaki maddeyi (fıkra ve bentle) aşağıdaki eşleme listesinde arar; bulduğu suç türünün oranını, "
              "DS ve açık süresini uygular. Listede olmayan maddeler 'Diğer Suçlar' kuralıyla (1/2, DS 1 yıl, açık 7 "
              "yıl) hesaplanır.");
    ASSERT_EQ(s.maddeler.size(), 3u);
    EXPECT_EQ(s.maddeler[0].m, "81");
    EXPECT_EQ(s.maddeler[1].ad, "Uyuşturucu ticareti");
    EXPECT_TRUE(s.ozel.empty());

    // A mapped "diger" article keeps the group in its first-seen place.
    Json j = fikstur();
    // Put at the front, so that "diger" is the first type seen. Added at the end it would not show
    // whether first-seen order holds for this type.
    j["madde_esleme"].insert(j["madde_esleme"].begin(), json_coz(R"({"madde": "157", "tur": "diger"})"));
    const KanunTablosu t = kanun_tablosu(dogrula_ve_kur(j, "x.json"));
    EXPECT_EQ(t.satirlar[0].gruplar[0].ozet.tur, "diger");
    // The catch-all text follows the mapped article instead of replacing it.
    EXPECT_EQ(t.satirlar[0].gruplar[0].maddeler, (Liste{"157", "listede olmayan bütün maddeler"}));
    // Still four, because the mapped article and the catch-all share one group.
    EXPECT_EQ(t.satirlar[0].gruplar.size(), 4u);
}

// Checks the row of the repealed code, where the mapping still picks a type for the DS and
// open-prison periods but no longer decides the rate.
TEST(KanunTablosu, Mulga) {
    const KanunSatiri& s = satir("765");
    // One text for the row and for both ages in each group, as this rate does not depend on the
    // crime type.
    const std::string R = "1/2 + ayda 6 gün";
    EXPECT_EQ(s.kural_ad, "Mülga TCK (765)");
    EXPECT_EQ(s.oran_yetiskin, R);
    EXPECT_EQ(s.oran_cocuk, R);
    EXPECT_EQ(s.ds, "suç türüne göre");
    EXPECT_EQ(s.acik, "suç türüne göre");
    EXPECT_EQ(s.tur_ad, "suç türü yalnız DS/açık için");
    EXPECT_EQ(s.esleme_basligi, "765 maddesi → 5237'deki suç türü karşılığı (yalnız DS, açık ve geçici maddeler için; "
                                "KS oranı her türde 1/2 + ayda 6 gün)");
    ASSERT_EQ(s.gruplar.size(), 3u);
    // The range stays one entry with its en dash and is not expanded into 448, 449 and 450.
    EXPECT_EQ(s.gruplar[0].maddeler, (Liste{"448–450"}));
    EXPECT_EQ(s.gruplar[0].esleme_notlari, (Liste{"448–450: Adam öldürme"}));
    EXPECT_EQ(s.gruplar[0].ozet.tur_ad,
              "5237 karşılığı: Kasten öldürme — çocuk oranı bu deneme dosyasında bilerek tanımlanmadı");
    EXPECT_EQ(s.gruplar[0].ozet.ds, "1 yıl");
    EXPECT_EQ(s.gruplar[1].maddeler, (Liste{"403"}));
    EXPECT_TRUE(s.gruplar[1].ozet.notlar.empty());   // the type's own notes are dropped here
    EXPECT_EQ(s.gruplar[2].ozet.tur, "diger");
    EXPECT_EQ(s.gruplar[2].maddeler, (Liste{"listede olmayan bütün maddeler"}));
    // The first group shows the override best: its type has no child rate and gives a dash under
    // TCK, but here it must show R.
    for (const auto& g : s.gruplar) {
        EXPECT_EQ(g.ozet.oran_yetiskin, R);
        EXPECT_EQ(g.ozet.oran_cocuk, R);
    }
    EXPECT_EQ(s.ozel, (Liste{"Mülga"}));
    // The law's note is not repeated for the repealed code.
    EXPECT_EQ(s.uygulama,
              "765 sayılı Kanun cezalarında KS oranı suç türünden bağımsızdır: 1/2 uygulanır ve yarı süreden her ay için "
              "6 gün düşülür (firar etmişse yalnız 1/2). Suç türü yalnız DS, açık ve geçici maddeler için kullanılır.");
    // The member ends in an underscore because "not" is a reserved word in C++. The JSON key is
    // plain "not".
    EXPECT_EQ(s.not_, "765 notu");
}

TEST(KanunTablosu, SabitTurVeOzelDurumlar) {
    // Each row is one law whose articles share a single crime type. In 2004 the whole law is
    // coercive detention, so both rates become 1/1 and DS is "yok". In 6183 only articles 114 and
    // 115 are, so the type's own 1/2 stays and the exception is added in brackets to the adult
    // rate.
    const struct {
        const char* kod;
        const char* oran_yetiskin;
        const char* oran_cocuk;
        // "0 yıl" and "yok" are different results: 3713 has a DS period of zero, while 2004 has
        // none at all.
        const char* ds;
        const char* acik;
        const char* tur_ad;
        Liste ozel;
        // Null means the sentence is not compared for that law, as with 4422.
        const char* uygulama;
    } durumlar[] = {
        {"OZEL", "28.06.2014 öncesi suç 2/3 · sonrası 3/4", "1/2", "01.01.2020 öncesi suç 2 yıl · sonrası 1 yıl",
         "5 yıl (eşe karşı 3 yıl)", "Ağır suçlar", {},
         "Robot bu kanundaki her ilama 'Ağır suçlar' kuralını uygular: yetişkin 28.06.2014 öncesi suç 2/3 · sonrası "
         "3/4, çocuk 1/2, DS 01.01.2020 öncesi suç 2 yıl · sonrası 1 yıl, açık 5 yıl (eşe karşı 3 yıl)."},
        {"2004", "1/1 (tazyik)", "1/1 (tazyik)", "yok", "doğrudan açıkta", "Tazyik hapsi", {"Tazyik/disiplin hapsi"},
         "Bu kanundaki hapisler tazyik/disiplin hapsidir, suç cezası değildir; 1/1 BİHAKKIN yatar, koşullu salıverme "
         "ve DS uygulanmaz, tekerrür uygulanmaz; doğrudan AÇIKTA (Açık Yön. 5/1-ç) infaz edilir."},
        {"6183", "1/2 (md. 114, 115: 1/1)", "1/2", "1 yıl", "7 yıl", "Diğer suçlar",
         {"Tazyik/disiplin hapsi (md. 114, 115)"},
         "Robot bu kanundaki her ilama 'Diğer suçlar' kuralını uygular: yetişkin 1/2, çocuk 1/2, DS 1 yıl, açık 7 yıl. "
         "Tazyik/disiplin/zorlama hapsi — md. 114, 115: suç cezası değildir; 1/1 BİHAKKIN yatar, koşullu salıverme ve "
         "DS uygulanmaz, tekerrür uygulanmaz; KAPALIDA (Açık Yön. 8/2-ç) infaz edilir."},
        {"5941", "1/2", "1/2", "1 yıl", "7 yıl", "Diğer suçlar", {"Para cezasından çevrilen (md. 5, 6)"},
         "Robot bu kanundaki her ilama 'Diğer suçlar' kuralını uygular: yetişkin 1/2, çocuk 1/2, DS 1 yıl, açık 7 yıl. "
         "md. 5, 6: adli para cezasından çevrilen hapis — 5275 md. 106/9 gereği 1/1, koşullu salıverme ve DS yok."},
        {"1632", "1/2", "1/2", "1 yıl", "7 yıl", "Diğer suçlar", {"Tekerrür uygulanmaz"},
         "Robot bu kanundaki her ilama 'Diğer suçlar' kuralını uygular: yetişkin 1/2, çocuk 1/2, DS 1 yıl, açık 7 yıl. "
         "Bu kanundaki suçlarda tekerrür (mükerrirlik) uygulanmaz."},
        {"3713", "3/4", "2/3", "0 yıl", "yok (açığa ayrılamaz)", "Terör", {"Terör suçu"},
         "Robot bu kanundaki her ilama 'Terör' kuralını uygular: yetişkin 3/4, çocuk 2/3, DS 0 yıl, açık yok (açığa "
         "ayrılamaz)."},
        {"2937", "2/3", "2/3", "1 yıl", "yok (açığa ayrılamaz)", "MİT", {},
         "Robot bu kanundaki her ilama 'MİT' kuralını uygular: yetişkin 2/3, çocuk 2/3, DS 1 yıl, açık yok (açığa "
         "ayrılamaz). Robotun uyarısı: yalnız md. 27 için örnek verildi."},
        {"4422", "2/3", "—", "1 yıl", "7 yıl", "Kasten öldürme — çocuk oranı bu deneme dosyasında bilerek tanımlanmadı",
         {"Mülga"}, nullptr},
    };
    for (const auto& d : durumlar) {
        // Names the law in each failure message, since all rows run through the same checks.
        SCOPED_TRACE(d.kod);
        const KanunSatiri& s = satir(d.kod);
        EXPECT_EQ(s.kural_ad, "Sabit suç türü");
        EXPECT_EQ(s.oran_yetiskin, d.oran_yetiskin);
        EXPECT_EQ(s.oran_cocuk, d.oran_cocuk);
        EXPECT_EQ(s.ds, d.ds);
        EXPECT_EQ(s.acik, d.acik);
        EXPECT_EQ(s.tur_ad, d.tur_ad);
        EXPECT_EQ(s.ozel, d.ozel);
        // Comparing a std::string with a null pointer is undefined behaviour, so the null case
        // must be skipped here.
        if (d.uygulama) {
            EXPECT_EQ(s.uygulama, d.uygulama);
        }
        // An ASSERT leaves the whole test, so a wrong count here also ends the checks for the laws
        // that follow.
        ASSERT_EQ(s.gruplar.size(), 1u);
        EXPECT_EQ(s.gruplar[0].maddeler, Liste{"bütün maddeler"});
    }
    EXPECT_EQ(satir("213").ad, "213");   // the name defaults to the code
    EXPECT_EQ(satir("1632").uyari, "Askerî suç mu, kontrol edin.");
    EXPECT_EQ(satir("3713").kisa_ad, "TMK");
    // The short name is listed among the aliases as well.
    EXPECT_EQ(satir("3713").takma, (Liste{"TERÖRLE MÜCADELE", "TMK"}));
    EXPECT_EQ(satir("5941").takma, Liste{"ÇEK"});
    ASSERT_EQ(satir("5941").maddeler.size(), 1u);
    EXPECT_EQ(satir("5941").maddeler[0].ad, "Karşılıksız çek");
    EXPECT_TRUE(satir("2004").maddeler.empty());
}

TEST(KanunTablosu, JsonVeMetin) {
    const Json j = kanun_tablosu_json(tablo());
    ASSERT_TRUE(j.is_object());
    // The keys are compared in the order they come out, which is not alphabetical, so Json has to
    // keep insertion order.
    Liste anahtarlar;
    for (auto it = j.begin(); it != j.end(); ++it) anahtarlar.push_back(it.key());
    EXPECT_EQ(anahtarlar, (Liste{"kural_surumu", "satirlar", "mukerrirlik", "genel"}));
    // The same eleven laws as in the sort-order test. A law added to the fixture changes both
    // places.
    ASSERT_EQ(j["satirlar"].size(), 11u);
    const Json& tck = j["satirlar"][0];
    Liste alanlar;
    for (auto it = tck.begin(); it != tck.end(); ++it) alanlar.push_back(it.key());
    EXPECT_EQ(alanlar, (Liste{"kod", "ad", "kisa_ad", "kural", "kural_ad", "aciklama", "not", "uyari", "maddeler",
                              "gruplar", "oran_yetiskin", "oran_cocuk", "ds", "acik", "tur_ad", "esleme_basligi",
                              "ozel", "uygulama", "takma"}));
    // Comparing the dump also fixes the key order and shows that Turkish letters are written as
    // they are, not as escapes.
    EXPECT_EQ(tck["maddeler"][0].dump(), R"({"m":"81","ad":"Kasten öldürme"})");
    EXPECT_EQ(tck["gruplar"][1]["maddeler"].dump(), R"(["188","86/3-a","302","303","304"])");
    EXPECT_EQ(tck["gruplar"][1]["esleme_notlari"][0], "188: Uyuşturucu örneği");

    const std::string m = kanun_tablosu_metni(tablo());
    // A search from the end limited to position 0 matches only at the start, so this means "begins
    // with".
    EXPECT_EQ(m.rfind("KANUN TABLOSU (kural dosyası sürümü tablo-1)\n", 0), 0u);
    EXPECT_NE(m.find("■ 2004 — 2004 sayılı İİK\n"), std::string::npos) << m;
    EXPECT_NE(m.find("  KS oranı: yetişkin 1/1 (tazyik) · çocuk 1/1 (tazyik)\n"), std::string::npos);
    // Compares the positions of the two headings, so the text keeps the row order of the table.
    EXPECT_LT(m.find("■ TCK"), m.find("■ 765"));
    EXPECT_NE(m.find("  1. kez: 1/2 → 2/3, 2/3 → 3/4\n"), std::string::npos);
}

}  // namespace
}  // namespace kovelti
