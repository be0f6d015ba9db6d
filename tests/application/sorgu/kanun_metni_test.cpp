// The law answers: the fixed execution-law text, one law-table row read aloud
// (fixed-type law whole, mapping laws by their group lines), and a code the rule
// file does not define, with the default figures of the rule file in use.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "application/kural/kural_dosya.hpp"
#include "application/sorgu/kanun_bul.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Checks the text that kanun_metni produces for a law code. Most tests use the small rule table of
// the test data, whose fixed content allows exact comparison, and the shortening of long lists is
// checked on the shipped rules. Reading the table anew on each call gives a test its own copy to
// alter before building a rule set from it. Answers are compared whole, by line position or by
// fragment, depending on how much of the layout matters.
Json fikstur() { return json_coz(dosya_oku(KOVELTI_TEST_VERI "/tablolar/kurallar_tablo.json")); }

// Built once and returned by reference, so tests must not expect changes to their own JSON copy to
// show up here.
const KuralSeti& tablo_kurallari() {
    static const KuralSeti k = dogrula_ve_kur(fikstur(), "kurallar_tablo.json");
    return k;
}

// The static pointer keeps the rule set alive for as long as the returned reference may be used.
const KuralSeti& gercek_kurallar() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return *k;
}

// Blank lines are kept as empty entries, so an index in the tests equals the position of the line
// in the answer.
std::vector<std::string> satirlar(const std::string& metin) { return bol(metin, '\n'); }

TEST(KanunMetni, InfazKanunuSabitMetin) {
    const auto v = satirlar(kanun_metni(tablo_kurallari(), "5275"));
    // ASSERT stops the test here if the count is wrong, which protects the fixed indexes below, up
    // to 17, from reading past the end.
    ASSERT_EQ(v.size(), 18u);
    EXPECT_EQ(v[0], "📚 5275 sayılı Ceza ve Güvenlik Tedbirlerinin İnfazı Hakkında Kanun — Kovelti'nin kullandığı hükümler");
    EXPECT_EQ(v[1], "");
    EXPECT_EQ(v[13], "• md. 110 — özel infaz usulleri (hafta sonu, gece, konutta infaz)");
    EXPECT_EQ(v[15], "");
    EXPECT_EQ(v[17], "Kanunların robotça nasıl yorumlandığı için üstteki '📚 Kanunlar' sekmesine bakabilir ya da "
                     "'6136 sayılı kanun' yazabilirsiniz.");
}

TEST(KanunMetni, SabitTurSatiriButun) {
    // The whole answer is compared, so blank lines and the order of the sections count too. The
    // closing examples use article 5, the one this law has a name for.
    EXPECT_EQ(kanun_metni(tablo_kurallari(), "5941"),
              "📚 5941 sayılı Çek Kanunu — Kovelti'nin yorumu\n"
              "\n"
              "► Robot bu kanundaki her ilama 'Diğer suçlar' kuralını uygular: yetişkin 1/2, çocuk 1/2, DS 1 yıl, açık 7 "
              "yıl. md. 5, 6: adli para cezasından çevrilen hapis — 5275 md. 106/9 gereği 1/1, koşullu salıverme ve DS "
              "yok.\n"
              "\n"
              "• Suç türü: Diğer suçlar\n"
              "• KS oranı: yetişkin 1/2 · çocuk 1/2\n"
              "• Denetimli serbestlik: 1 yıl · Açık: 7 yıl\n"
              "• Özel durum: Para cezasından çevrilen (md. 5, 6)\n"
              "\n"
              "Madde adları: 5 Karşılıksız çek\n"
              "Belgede şöyle de yazılabilir: ÇEK\n"
              "\n"
              "Not: Buradaki DS ve açık süreleri temel kuraldır. Robot hesapta suç tarihine göre Geçici 6 (30.03.2020'ye "
              "kadarki suçlarda DS 3 yıl, bazı hâllerde 4 yıl) ve Geçici 10/6 (31.07.2023'e kadarki suçlarda DS ve açık "
              "+3 yıl) uzatmalarını da uygular; dönem dönem görmek için örneğin '5941 5 ds kaç yıl' yazın.\n"
              "\n"
              "Bir maddenin oranı için örneğin '5941 5 oranı' yazın. Bütün kanunların tablosu üstteki '📚 Kanunlar' "
              "sekmesinde.");
}

TEST(KanunMetni, MaddeEslemeGruplariVeTckOrnekleri) {
    const std::string m = kanun_metni(tablo_kurallari(), "TCK");
    const auto v = satirlar(m);
    EXPECT_EQ(v[0], "📚 5237 sayılı TCK — Kovelti'nin yorumu");
    // The heading announces 4 groups, which fill the lines at index 5 to 8. The last is the group
    // for articles found in no list, so it shows a phrase in the square brackets instead of
    // numbers.
    EXPECT_EQ(v[4], "• Kural: Maddeye göre — 4 grup:");
    // Values that depend on the crime date appear with both sides of the limit in one line, while
    // a value without a limit, such as the 1/2 for children, stands alone.
    EXPECT_EQ(v[6], "   – Ağır suçlar: yetişkin 28.06.2014 öncesi suç 2/3 · sonrası 3/4, çocuk 1/2, DS 01.01.2020 öncesi "
                    "suç 2 yıl · sonrası 1 yıl, açık 5 yıl (eşe karşı 3 yıl)  [188, 86/3-a, 302, 303, 304]");
    EXPECT_EQ(v[8], "   – Diğer suçlar: yetişkin 1/2, çocuk 1/2, DS 1 yıl, açık 7 yıl  [listede olmayan bütün maddeler]");
    EXPECT_EQ(v[10], "Açıklama ve dayanak: Eşleme listesine göre.");
    // The penal code's article names are not listed (the table has them), and its examples are fixed.
    EXPECT_EQ(m.find("Madde adları"), std::string::npos);
    EXPECT_NE(m.find("örneğin 'TCK 188 ds kaç yıl' yazın."), std::string::npos);
    EXPECT_NE(m.find("örneğin 'TCK 142/2-h oranı' yazın."), std::string::npos);
}

TEST(KanunMetni, UzunGrupMaddeleriKisaltilir) {
    const auto v = satirlar(kanun_metni(gercek_kurallar(), "TCK"));
    // Counts the shortened groups, because the check inside the loop would pass unnoticed if no
    // line ended with the ellipsis.
    int kisaltilan = 0;
    for (const auto& s : v)
        if (biter(s, " …]")) {
            ++kisaltilan;
            // Takes the text after the last opening bracket, so brackets or commas earlier in the
            // line cannot disturb the count.
            const auto ic = s.substr(s.rfind('[') + 1);
            // Splitting at the commas must give exactly 12 parts, the last of which also carries
            // the ellipsis.
            EXPECT_EQ(bol(ic, ',').size(), 12u) << s;
        }
    // Without at least one long group in the shipped rules this test would prove nothing.
    EXPECT_GT(kisaltilan, 0);
}

TEST(KanunMetni, MulgaKanunVeMaddesizOrnek) {
    const std::string m = kanun_metni(tablo_kurallari(), "765");
    EXPECT_NE(m.find("\n• Kural: Mülga TCK (765) — "), std::string::npos);
    // Neighbouring articles are joined into a range here instead of being listed one by one.
    EXPECT_NE(m.find("  [448–450]"), std::string::npos);
    EXPECT_NE(m.find("• Özel durum: Mülga"), std::string::npos);
    // The examples need some article number, and for this law they use 1, unlike the 5 shown for
    // 5941.
    EXPECT_NE(m.find("örneğin '765 1 ds kaç yıl' yazın."), std::string::npos);
    EXPECT_NE(m.find("örneğin '765 1 oranı' yazın."), std::string::npos);
}

TEST(KanunMetni, UyariSatiri) {
    const auto v = satirlar(kanun_metni(tablo_kurallari(), "1632"));
    // The search is for a complete line at any position, so extra text on the line fails the test
    // but a different order of lines does not.
    EXPECT_NE(std::find(v.begin(), v.end(), "Uyarı: Askerî suç mu, kontrol edin."), v.end());
    EXPECT_NE(std::find(v.begin(), v.end(), "• Özel durum: Tekerrür uygulanmaz"), v.end());
}

TEST(KanunMetni, TanimsizKodKuralDosyasininDigerRakamlariyla) {
    // An undefined code still gets a useful answer, which states the default rule and the warning
    // that such an ilam would receive.
    EXPECT_EQ(kanun_metni(tablo_kurallari(), "1234"),
              "1234 sayılı kanun kural dosyasında tanımlı değil. Bu kanundan bir ilam gelirse robot 'Diğer Suçlar' "
              "kuralını (1/2, DS 1 yıl, açık 7 yıl) uygular ve 'suç türünü kontrol edin' uyarısı verir.");
    // A fresh copy is changed, so the rule set shared by the other tests keeps its values.
    Json j = fikstur();
    // Each of the three figures is moved away from the value seen above: 1/2 to 2/3, 1 year to 2
    // and 7 years to 5. A sentence with fixed numbers would pass the first check but fail this
    // one.
    j["suc_turleri"]["diger"]["ks_oran"]["yetiskin"] = Json::parse(R"([{"deger": "2/3"}])");
    j["suc_turleri"]["diger"]["ds_yil"] = Json::parse(R"([{"deger": 2}])");
    j["suc_turleri"]["diger"]["acik_yil"] = 5;
    const KuralSeti k = dogrula_ve_kur(j, "degisik.json");
    EXPECT_NE(kanun_metni(k, "1234").find("kuralını (2/3, DS 2 yıl, açık 5 yıl) uygular"), std::string::npos);
}

}  // namespace
}  // namespace kovelti
