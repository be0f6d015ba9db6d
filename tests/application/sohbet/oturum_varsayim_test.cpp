// Hypothetical questions without a document on the shipped rule file, today fixed;
// day counts worked out by hand (365-day years, 30-day months, KS rounded down).
#include <gtest/gtest.h>

#include "application/sohbet/oturum_varsayim.hpp"
#include "application/sohbet/sohbet_test_yardim.hpp"
#include "ortak/metin.hpp"

namespace kovelti::test {
namespace {

// Counts matches that overlap as well, because the search resumes one character after the start of
// the last hit: 'aa' is found twice in 'aaa'.
std::size_t say(const std::string& metin, const std::string& parca) {
    std::size_t n = 0;
    for (auto i = metin.find(parca); i != std::string::npos; i = metin.find(parca, i + 1)) ++n;
    return n;
}

TEST(Varsayim, Tck132OnYilOranTumDonemlerde) {
    auto o = yeni_oturum();
    const std::string c = o->mesaj("10 yıl ceza TCK 132 oranı kaç");
    // 3650 × 2/3 = 2433.3 → 2433 days = 6 yıl 8 ay 3 gün.
    EXPECT_TRUE(baslar(c, "TCK 132 Haberleşmenin gizliliğini ihlal → ")) << c;
    EXPECT_TRUE(icerir(c, "► Koşullu salıverme (infaz) oranı: 2/3 (bütün dönemlerde)")) << c;
    EXPECT_TRUE(icerir(c, "► Koşullu salıvermeye kadar yatacağı süre: 6 yıl 8 ay 3 gün (2433 gün) (bütün dönemlerde)")) << c;
    // The leading newline ties the match to the start of a row. Exactly one hit also shows that
    // the period is not split by finality date, since a split period has two rows that start with
    // the same words.
    for (const char* donem : {"Suç 30.03.2020 ve öncesi", "Suç 31.03.2020 – 31.07.2023", "Suç 01.08.2023 – 03.06.2025",
                              "Suç 04.06.2025 ve sonrası"})
        EXPECT_EQ(say(c, std::string("\n") + donem + " "), 1u) << donem << "\n" << c;
    EXPECT_TRUE(icerir(c, "Ceza: 10 yıl = 3650 gün (yıl 365, ay 30 gün; tefrik, küsurat aşağı).")) << c;
    // A rate question leaves the 105/A/1 row out, even though the period it belongs to is listed;
    // the DS question in the next test brings it in.
    EXPECT_FALSE(icerir(c, "105/A/1")) << c;
    ASSERT_TRUE(o->son_varsayim);
    EXPECT_FALSE(o->bekleyen);
}

// The wording of a sentence changes its length: 18 months are 18 × 30 = 540 days, but '1 yıl 6 ay'
// is 365 + 180 = 545. The 405 days up to KS are 365 + 30 + 10, written as 1 yıl 1 ay 10 gün.
TEST(Varsayim, UyusturucuOnSekizAyDs) {
    auto o = yeni_oturum();
    const std::string c = o->mesaj("uyuşturucu ticareti 18 ay ds ne zaman");
    // 18 × 30 = 540 days; 540 × 3/4 = 405; a tenth of 405 is 40.5 → 41 by the law's wording.
    EXPECT_TRUE(icerir(c, "→ Uyuşturucu veya uyarıcı madde imal ve ticareti")) << c;
    EXPECT_TRUE(icerir(c, "► Denetimli serbestlik süresi: ")) << c;
    EXPECT_TRUE(icerir(c, "► Girişten sonra (mahsupsuz): ")) << c;
    EXPECT_TRUE(icerir(c, "Ceza: 18 ay (= 1 yıl 6 ay) = 540 gün")) << c;
    EXPECT_TRUE(icerir(c, "İlamda '1 yıl 6 ay' yazıyorsa 545 gün sayılır.")) << c;
    EXPECT_TRUE(icerir(c, "1 yıl 1 ay 10 gün (405 g)")) << c;
    EXPECT_TRUE(icerir(c, "Suç 04.06.2025 ve sonrası: 105/A/1 (7550 s.K.) — DS için KS süresinin en az onda biri "
                          "kurumda geçmeli: 41 gün")) << c;
    EXPECT_EQ(say(c, "105/A/1 (7550 s.K.)"), 1u) << c;   // never for the earlier periods
}

// The first answer leaves varsayim_fikra pending, which gives the bare message '2' its meaning as
// a paragraph number. Once that paragraph is answered, the question is closed.
TEST(Varsayim, FikrayaGoreDegisenMaddeSeceneklerSonraIkinciFikra) {
    auto o = yeni_oturum();
    std::string c = o->mesaj("TCK 102 oranı kaç");
    EXPECT_TRUE(baslar(c, "TCK 102. maddede infaz oranı FIKRA/BENDE göre değişiyor; seçenekler ayrı ayrı:")) << c;
    EXPECT_TRUE(icerir(c, "\n■ 102/1 — ")) << c;
    EXPECT_TRUE(icerir(c, "\n■ 102/2 — ")) << c;
    EXPECT_TRUE(icerir(c, "\n  ► Koşullu salıverme (infaz) oranı: 2/3 (bütün dönemlerde)")) << c;
    EXPECT_TRUE(icerir(c, "\n  ► Koşullu salıverme (infaz) oranı: 3/4 (bütün dönemlerde)")) << c;
    // The rate of the earlier periods needs the finality date: two rows each.
    EXPECT_TRUE(icerir(c, "Suç 30.03.2020 ve öncesi / kes. ≤31.07.23")) << c;
    EXPECT_TRUE(icerir(c, "Suç 30.03.2020 ve öncesi / kes. >31.07.23")) << c;
    EXPECT_EQ(o->bekleyen, "varsayim_fikra");
    c = o->mesaj("2");
    EXPECT_TRUE(baslar(c, "TCK 102/2 ")) << c;
    EXPECT_TRUE(icerir(c, "► Koşullu salıverme (infaz) oranı: 3/4 (bütün dönemlerde)")) << c;
    EXPECT_FALSE(icerir(c, "FIKRA/BENDE")) << c;
    EXPECT_FALSE(o->bekleyen);
}

// No offence is named, so the reply must state what it assumed and warn about the offence groups
// it lists. 912 days split into 2 × 365 = 730, 6 × 30 = 180 and 2 left over.
TEST(Varsayim, GenelSoruBesYil) {
    auto o = yeni_oturum();
    const std::string c = o->mesaj("5 yıl hapis alan biri ne zaman çıkar");
    // 1825 × 1/2 = 912.5 → 912 days = 2 yıl 6 ay 2 gün.
    EXPECT_TRUE(baslar(c, "Suç türü yazılmadı → GENEL SUÇ varsayıldı: ")) << c;
    EXPECT_TRUE(icerir(c, "(yetişkin, ilk suç)")) << c;
    EXPECT_TRUE(icerir(c, "► Koşullu salıvermeye kadar yatacağı süre: 2 yıl 6 ay 2 gün (912 gün) (bütün dönemlerde)")) << c;
    EXPECT_TRUE(icerir(c, "! Örgüt, terör, cinsel suç, kasten öldürme")) << c;
}

TEST(Varsayim, OnBesYasindakiCocuk) {
    auto o = yeni_oturum();
    const std::string c = o->mesaj("15 yaşında çocuk 6 yıl hırsızlık koşullu ne zaman");
    EXPECT_TRUE(icerir(c, "TCK 141 Hırsızlık → ")) << c;
    EXPECT_TRUE(icerir(c, "(ÇOCUK)")) << c;
    // 2190 × 1/2 = 1095 days.
    EXPECT_TRUE(icerir(c, "3 yıl (1095 gün)")) << c;
}

TEST(Varsayim, CocukDogumuSuctanOnAltiYilOnce) {
    // The same question for an adult and a child: the child's birth 16 years before the
    // crime keeps him a child at the crime, so the engine's child marks appear only there.
    const auto& k = *sohbet_kurallari();
    // Built by hand and passed straight to _varsayim_tek, without message recognition, so the two
    // runs differ in the cocuk key alone.
    Json h = Json::parse(R"({"kanun":"TCK","madde":"141","yil":6,"ay":0,"gun":0,"suc_tarihi":"01.03.2020",
                             "cocuk":true,"mukerrir":0,"ese_karsi":false,"orgut":false,"genel":false})");
    const std::string cocuk = _varsayim_tek(h, k, SOHBET_BUGUN);
    h["cocuk"] = false;
    const std::string yetiskin = _varsayim_tek(h, k, SOHBET_BUGUN);
    EXPECT_TRUE(icerir(cocuk, "Suç tarihi 01.03.2020 ")) << cocuk;
    EXPECT_TRUE(icerir(cocuk, "(ÇOCUK)")) << cocuk;
    EXPECT_TRUE(icerir(yetiskin, "(yetişkin)")) << yetiskin;
}

// One message that has to be turned down and a fragment of the answer it must get.
struct KotuSure {
    // Used as the test's name by the generator below, so it must be unique and made of ASCII
    // letters and digits.
    const char* ad;
    const char* mesaj;
    const char* beklenen;
};

class VarsayimKotuSure : public ::testing::TestWithParam<KotuSure> {};

// A refused message must leave no trace: neither a remembered hypothesis nor a pending question
// that a later message could be taken to answer.
TEST_P(VarsayimKotuSure, AcikCevapHicbirSeySaklanmaz) {
    auto o = yeni_oturum();
    const std::string c = o->mesaj(GetParam().mesaj);
    EXPECT_TRUE(icerir(c, GetParam().beklenen)) << c;
    EXPECT_FALSE(o->son_varsayim);
    EXPECT_FALSE(o->bekleyen);
}

// Covers a length above the 100-year limit, zero given in years and in days, and a crime date that
// does not exist, since February has no day 30.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, VarsayimKotuSure,
    ::testing::Values(KotuSure{"BesYuzYil", "500 yıl hapis alan biri ne zaman çıkar", "fazla uzun: en çok 100 yıllık"},
                      KotuSure{"SifirYil", "0 yıl ceza TCK 132 oranı kaç", "Ceza süresi 0 olamaz."},
                      KotuSure{"SifirGun", "hırsızlık 0 gün ceza koşullu ne zaman", "Ceza süresi 0 olamaz."},
                      KotuSure{"SucTarihiYok", "suç tarihi 30.02.2020 hırsızlık 2 yıl koşullu ne zaman",
                               "Suç tarihi '30.02.2020' geçerli bir tarih değil."}),
    [](const auto& i) { return std::string(i.param.ad); });

// The paragraph command arrives with no earlier question to attach it to, so the session asks for
// the crime and gives examples of how to name it.
TEST(Varsayim, FikraHatirlanmadanSorulursa) {
    auto o = yeni_oturum();
    Komut k = komut_deger("varsayim_fikra", "2");
    EXPECT_EQ(o->komut_isle(k), "Hangi suç için? Örneğin 'cinsel saldırı 102/1 infaz oranı' veya 'TCK 86/3-a oranı' yazın.");
}

// Paragraph 9 is not among the options, but the answer still closes the question; the user is not
// held in it until a valid number comes.
TEST(Varsayim, TanimsizFikraEksikBilgiyleCevaplanir) {
    auto o = yeni_oturum();
    o->mesaj("TCK 102 oranı kaç");
    const std::string c = o->komut_isle(komut_deger("varsayim_fikra", "9"));
    EXPECT_TRUE(baslar(c, "Eksik bilgi: TCK 102/9 ")) << c;
    EXPECT_FALSE(o->bekleyen);
}

TEST(Varsayim, BentGerekirseSeceneklerYenidenSorulur) {
    // 87/2 needs a sub-paragraph: choosing paragraph 2 lists the options again and waits.
    auto o = yeni_oturum();
    o->mesaj("TCK 87 oranı kaç");
    const std::string c = o->mesaj("fıkra 2");
    EXPECT_TRUE(icerir(c, "FIKRA/BENDE göre değişiyor")) << c;
    EXPECT_TRUE(icerir(c, "■ 87/2-d — ")) << c;
    EXPECT_EQ(o->bekleyen, "varsayim_fikra");
}

TEST(Varsayim, BelgeyeVeSonucaDokunmaz) {
    auto o = yeni_oturum();
    // Placed beforehand so that the test can see whether a hypothetical answer clears or extends
    // the session's own list.
    o->disiplinler.push_back({"kinama", SOHBET_BUGUN, std::nullopt});
    o->mesaj("10 yıl ceza TCK 132 oranı kaç");
    EXPECT_FALSE(o->belge_var());
    EXPECT_FALSE(o->sonuc);
    EXPECT_EQ(o->disiplinler.size(), 1u);
}

// The article number alone is not enough: 102 has two options under TCK and none under 3713.
// etiket joins article and paragraph, while fikra holds the paragraph only.
TEST(FikraSecenekleri, BaskaKanunSecenekVermez) {
    const Json h = Json::parse(R"({"kanun":"3713","madde":"102"})");
    EXPECT_TRUE(fikra_secenekleri(*sohbet_kurallari(), h).empty());
    const auto tck = fikra_secenekleri(*sohbet_kurallari(), Json::parse(R"({"kanun":"TCK","madde":"102"})"));
    ASSERT_EQ(tck.size(), 2u);
    EXPECT_EQ(tck[0].etiket, "102/1");
    EXPECT_EQ(tck[1].fikra, "2");
}

}  // namespace
}  // namespace kovelti::test
