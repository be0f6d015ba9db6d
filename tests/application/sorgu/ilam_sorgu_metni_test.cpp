// Ilam query answers: on small hand-made rows for each kind and its missing-data
// sentence, and on real müddetnames (tests/veri) read and checked as the program does.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "application/belge/belge_isle.hpp"
#include "application/cevap/ilam_bilgisi.hpp"
#include "application/kural/kural_dosya.hpp"
#include "application/sorgu/ilam_sorgu_metni.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;

// Checks the full Turkish answer text of ilam queries, first on rows built by hand and then on
// rows read from test documents. The builders make rows with chosen gaps, cevap runs recogniser
// and answer together, and some tests call sorgu_metni directly with a query object or JSON.
// Expected strings are compared whole where the layout matters, and only by their beginning where
// the heading or the count is the point. Questions are written already folded, because cevap does
// not normalise them.
Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

// An empty optional stands for a value that could not be read, and the answer prints it as "?".
// The law defaults to TCK, so rows of other laws must pass their own code.
IlamBilgisi ilam(int no, std::string madde, std::optional<std::int64_t> gun, std::optional<Tarih> suc,
                 std::optional<std::string> oran, std::string kanun = "TCK") {
    IlamBilgisi r;
    r.no = no;
    r.kanun = std::move(kanun);
    r.madde = std::move(madde);
    r.ceza_gun = gun;
    // Whole years only: 730 days give "2 yıl 0 ay 0 gün", and 100 days give "0 yıl 0 ay 0 gün".
    // Ranking must therefore rely on ceza_gun, since the text loses the remainder.
    if (gun) r.ceza = std::to_string(*gun / 365) + " yıl 0 ay 0 gün";
    r.suc_tarihi = suc;
    r.oran_belge = std::move(oran);
    return r;
}

IlamBilgisi muebbet(int no) {
    // A life sentence carries 0 days, for which ilam writes "0 yıl 0 ay 0 gün", so the text has to
    // be replaced afterwards.
    IlamBilgisi r = ilam(no, "TCK 82/1", 0, T(2014, 10, 10), std::nullopt);
    r.ceza = "ağırlaştırılmış müebbet";
    r.madde_adi = "Kasten öldürmenin nitelikli halleri";
    return r;
}

// The shared rows are chosen for their edges: 1 and 3 tie at 730 days, 2 is outside the TCK and
// has a rate with "+60", and 4 is a near miss for article 142 with no rate from the document.
// Tests that add rows number them from 5, and several expected texts depend on these exact values.
std::vector<IlamBilgisi> ornek() {
    std::vector<IlamBilgisi> v;
    v.push_back(ilam(1, "TCK 142/1-a", 730, T(2013, 5, 1), "1/2"));
    v.back().madde_adi = "Nitelikli hırsızlık";
    v.push_back(ilam(2, "6136 s.K. 13/1", 365, T(2016, 2, 3), "2/3+60", "6136"));
    v.push_back(ilam(3, "TCK 86/2", 730, T(2019, 7, 8), "3/4"));
    v.push_back(ilam(4, "TCK 1421", 100, T(2019, 1, 1), std::nullopt));
    v.back().oran_robot = "1/2";
    return v;
}

std::string cevap(const char* soru, const std::vector<IlamBilgisi>& v) {
    const auto s = sorgu_coz(soru);
    // The marker keeps an unrecognised question apart from a recognised one that found nothing.
    if (!s) return "(sorgu değil)";
    return sorgu_metni(*s, v);
}

TEST(SorguMetni, SatirBicimi) {
    std::vector<IlamBilgisi> v = {ilam(1, "TCK 142/1", 730, T(2013, 5, 1), "1/2")};
    v[0].oran_indirim = "2/3";
    v.push_back(ilam(2, "?", std::nullopt, std::nullopt, std::nullopt));
    v.back().para_106_9 = true;
    v.push_back(ilam(3, "?", std::nullopt, std::nullopt, std::nullopt));
    // Only row 1 has a rate, so it alone is the highest. Its reduction rate of 2/3 is mentioned in
    // brackets and does not replace the 1/2.
    EXPECT_EQ(sorgu_metni(ilam_sorgusu_oku(Json::parse(R"({"sorgu": "max_oran"})")).value(), v),
              "En yüksek infaz oranı:\n"
              "  1. ilam — TCK 142/1, 2 yıl 0 ay 0 gün, suç 01.05.2013, oran 1/2 (belgede '2/3' indirim olarak yazılı)");
    // With the only known rate gone, the two remaining rows are both listed instead of an empty
    // answer. They differ only in para_106_9, which turns the "?" of the rate into "bihakkın".
    v.erase(v.begin());
    EXPECT_EQ(sorgu_metni(Json::parse(R"({"sorgu": "max_oran"})"), v),
              "En yüksek infaz oranı:\n"
              "  2. ilam — ?, ?, suç ?, oran bihakkın (106/9 paradan çevrilen)\n"
              "  3. ilam — ?, ?, suç ?, oran ?");
}

TEST(SorguMetni, EnAgirMuebbetOnce) {
    // Row 5 has 0 days against the 730 of rows 1 and 3 and must still win. The heading is also
    // different from the one used when sentences are compared by days.
    auto v = ornek();
    v.push_back(muebbet(5));
    EXPECT_EQ(cevap("en agir ceza hangisi", v),
              "En ağır ceza: 5. ilam — TCK 82/1 Kasten öldürmenin nitelikli halleri, ağırlaştırılmış müebbet, suç "
              "10.10.2014, oran ?");
    // The lightest leaves the life sentence out although its days are 0.
    EXPECT_EQ(cevap("en kisa ceza", v), "En hafif (en kısa) ceza:\n  4. ilam — TCK 1421, 0 yıl 0 ay 0 gün, suç 01.01.2019, oran ?");
}

TEST(SorguMetni, EsitCezalar) {
    // Rows 1 and 3 both have 730 days, so neither may be dropped: the heading gives the number of
    // equals and the rows stay in document order.
    EXPECT_EQ(cevap("en uzun ceza", ornek()),
              "En ağır (en uzun) ceza (eşit 2 ilam):\n"
              "  1. ilam — TCK 142/1-a Nitelikli hırsızlık, 2 yıl 0 ay 0 gün, suç 01.05.2013, oran 1/2\n"
              "  3. ilam — TCK 86/2, 2 yıl 0 ay 0 gün, suç 08.07.2019, oran 3/4");
}

// Three situations get three different sentences: rows whose value is missing, no rows at all, and
// a query kind that is not known. The last must produce a sentence even though rows are present.
TEST(SorguMetni, EksikVeriCumleleri) {
    const std::vector<IlamBilgisi> okunamayan = {ilam(1, "?", std::nullopt, std::nullopt, std::nullopt)};
    EXPECT_EQ(cevap("en agir ceza", okunamayan), "İlamların ceza süreleri okunamadı.");
    EXPECT_EQ(cevap("en eski suc", okunamayan), "Suç tarihleri okunamadı.");
    EXPECT_EQ(cevap("en agir ceza", {}), "Belgede ilam bulunamadı.");
    EXPECT_EQ(sorgu_metni(Json::parse(R"({"sorgu": "max_ceza"})"), {}), "Belgede ilam bulunamadı.");
    EXPECT_EQ(sorgu_metni(Json::parse(R"({"sorgu": "hepsi"})"), ornek()), "Bu sorguyu anlayamadım.");
}

TEST(SorguMetni, EnEskiEnYeni) {
    EXPECT_EQ(cevap("ilk isledigi suc", ornek()),
              "En eski suç:\n  1. ilam — TCK 142/1-a Nitelikli hırsızlık, 2 yıl 0 ay 0 gün, suç 01.05.2013, oran 1/2");
    // Rows 3 and 4 are both from 2019, so the year alone does not decide: 08.07.2019 is later than
    // 01.01.2019.
    EXPECT_EQ(cevap("en yenisi", ornek()), "En yeni (son) suç:\n  3. ilam — TCK 86/2, 2 yıl 0 ay 0 gün, suç 08.07.2019, oran 3/4");
}

TEST(SorguMetni, EnYuksekOranArtiIleGecer) {
    auto v = ornek();
    // Row 3 has a plain 3/4. The plus must rank above it, otherwise both rows would be listed as
    // equals.
    v[0].oran_belge = "3/4+";
    EXPECT_EQ(cevap("en yuksek oran", v),
              "En yüksek infaz oranı:\n"
              "  1. ilam — TCK 142/1-a Nitelikli hırsızlık, 2 yıl 0 ay 0 gün, suç 01.05.2013, oran 3/4+");
}

TEST(SorguMetni, OranListesiIndirimYazilanlarIle) {
    // Row 3 matches through its reduction rate although its own rate is 1/2. Row 5 matches through
    // oran_robot, yet its line still prints "oran ?" because the document gives none. Row 2 has
    // "2/3+60", which is not the same as 2/3 and stays out.
    auto v = ornek();
    v[2].oran_belge = "1/2";
    v[2].oran_indirim = "2/3";
    v.push_back(ilam(5, "TCK 157/1", 365, T(2020, 1, 1), std::nullopt));
    v.back().oran_robot = "2/3";
    EXPECT_EQ(cevap("2/3 olan ilamlar", v),
              "Oranı 2/3 olan 2 ilam var:\n"
              "  3. ilam — TCK 86/2, 2 yıl 0 ay 0 gün, suç 08.07.2019, oran 1/2 (belgede '2/3' indirim olarak yazılı)\n"
              "  5. ilam — TCK 157/1, 1 yıl 0 ay 0 gün, suç 01.01.2020, oran ?");
    EXPECT_EQ(cevap("1/3 olan ilamlar", v), "Oranı 1/3 olan ilam YOK.");
}

TEST(SorguMetni, KanunListeleri) {
    // Row 5 belongs to the repealed code, row 6 is a TCK row flagged for 647, and row 7 has no law
    // at all. The special-law list must leave out all three: an unread law is not proof of a
    // special one, and 765 has its own list.
    auto v = ornek();
    v.push_back(ilam(5, "765 s.K. 448", 3650, T(2001, 1, 1), "1/2", "765"));
    v.push_back(ilam(6, "TCK 141", 365, T(2006, 1, 1), "1/2"));
    v.back().infaz_647 = true;
    v.push_back(ilam(7, "?", 365, T(2006, 1, 1), "1/2", ""));
    // Shortens an answer to its heading followed by the row numbers, such as "... 2 ilam var: 5
    // 6".
    auto numaralar = [&](const char* soru) {
        const std::string m = cevap(soru, v);
        // An answer without a line break, as when nothing is found, is kept whole because find
        // then returns npos.
        std::string r = m.substr(0, m.find('\n'));
        // Each row begins with a line break and two spaces, and the character after them is taken
        // as its number. Only one digit is read, so the rows used here must stay below 10.
        for (std::size_t i = m.find("\n  "); i != std::string::npos; i = m.find("\n  ", i + 1)) r += " " + m.substr(i + 3, 1);
        return r;
    };
    EXPECT_EQ(numaralar("647 ile infazli ilamlar"), "647 s.K. (ayda 6 gün indirimli, 765 dönemi) infazlı 2 ilam var: 5 6");
    EXPECT_EQ(numaralar("ozel kanun ilamlari"), "TCK dışı (özel kanun) 1 ilam var: 2");
    EXPECT_EQ(numaralar("765 sayili ilamlar"), "765 sayılı (mülga) TCK 1 ilam var: 5");
    EXPECT_EQ(numaralar("6136 olan ilamlar"), "6136 sayılı Kanun 1 ilam var: 2");
    EXPECT_EQ(numaralar("5607 olan ilam var mi"), "5607 sayılı Kanun ilam YOK.");
}

TEST(SorguMetni, YilListeleri) {
    const auto v = ornek();
    // Only the crime of 2013 counts as before 2014.
    EXPECT_EQ(cevap("2014 oncesi suclar", v),
              "Suç tarihi 2014 öncesi 1 ilam var:\n"
              "  1. ilam — TCK 142/1-a Nitelikli hırsızlık, 2 yıl 0 ay 0 gün, suç 01.05.2013, oran 1/2");
    // The year itself is not included: row 2 is from 03.02.2016 and is left out, which leaves the
    // two rows of 2019.
    EXPECT_PRED2(baslar, cevap("2016 dan sonra islenen suclar", v), "Suç tarihi 2016 sonrası 2 ilam var:");
    EXPECT_PRED2(baslar, cevap("2019 yilinda islenen suclar", v), "Suç tarihi 2019 yılında 2 ilam var:");
    EXPECT_EQ(cevap("2030 sonrasi suclar", v), "Suç tarihi 2030 sonrası ilam YOK.");
}

TEST(SorguMetni, MaddeListesiKelimeBasindaVeFikrayla) {
    // The heading takes its article name from a matching row that has one. For 142 that is row 1,
    // while for 142/2 only row 5 matches and it has no name, so the brackets disappear.
    auto v = ornek();
    v.push_back(ilam(5, "TCK 142/2", 365, T(2020, 1, 1), "1/2"));
    // 142 at a word start, not followed by a digit: "TCK 1421" is another article.
    EXPECT_EQ(cevap("tck 142 ilamlari", v),
              "Madde 142 (Nitelikli hırsızlık) — 2 ilam var:\n"
              "  1. ilam — TCK 142/1-a Nitelikli hırsızlık, 2 yıl 0 ay 0 gün, suç 01.05.2013, oran 1/2\n"
              "  5. ilam — TCK 142/2, 1 yıl 0 ay 0 gün, suç 01.01.2020, oran 1/2");
    EXPECT_EQ(cevap("142/2 olan ilam", v),
              "Madde 142/2 — 1 ilam var:\n  5. ilam — TCK 142/2, 1 yıl 0 ay 0 gün, suç 01.01.2020, oran 1/2");
    // "13" of the 6136 row is found; the "13" inside "6136" is not.
    EXPECT_PRED2(baslar, cevap("13/1 olan ilam", v), "Madde 13/1 — 1 ilam var:");
    EXPECT_EQ(cevap("36 maddeden ilam var mi", v), "Madde 36 — ilam YOK.");
    // A crime name given with the query names the article when no row does.
    IlamSorgusu s;
    s.sorgu = SorguTuru::madde;
    s.deger = "188";
    s.ad = "uyusturucu ticareti";
    EXPECT_EQ(sorgu_metni(s, v), "Madde 188 (uyusturucu ticareti) — ilam YOK.");
}

// Value and paragraph must be matched as plain text. The dot and star would match too much in a
// pattern, the open brackets would make it invalid, and "\E" would end a quoted section early. The
// answer simply repeats them and finds nothing.
TEST(SorguMetni, MaddeDegeriDesenDegil) {
    IlamSorgusu s;
    s.sorgu = SorguTuru::madde;
    s.deger = "1.*\\E(";
    s.fikra = "[";
    EXPECT_EQ(sorgu_metni(s, ornek()), "Madde 1.*\\E(/[ — ilam YOK.");
}

// Real documents, read and checked as the program does.
const KuralSeti& kurallar() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return *k;
}

// Turns a test document into the rows that a query works on. The day is fixed so that results do
// not change with the calendar, and the rows are returned by value, so they outlive the local map
// of results.
std::vector<IlamBilgisi> belge(const char* yol) {
    std::map<std::string, Sonuc> sonuclar;
    const BelgeSonucu bs =
        belgeyi_isle(std::filesystem::path(KOVELTI_TEST_VERI) / yol, kurallar(), T(2026, 12, 1), std::nullopt, sonuclar);
    // Picks the result calculated with the method the document itself uses. If the document names
    // none, or there is no result under that name, a null pointer is passed and the rows are built
    // without one.
    auto it = sonuclar.find(bs.belge_yontemi.value_or(""));
    return ilam_bilgileri(bs, kurallar(), it == sonuclar.end() ? nullptr : &it->second);
}

TEST(SorguMetniBelge, MuebbetVeOzelKanunluBelge) {
    const auto v = belge("muddetname/not_mahsup_mukerrir.txt");
    ASSERT_EQ(v.size(), 3u);
    // The life sentence wins here on a row read from a document, not on one built by hand as
    // above.
    EXPECT_EQ(cevap("en agir ceza hangisi", v),
              "En ağır ceza: 1. ilam — TCK 82/1 Kasten öldürmenin nitelikli halleri, müebbet, suç 10.10.2014, oran ?");
    EXPECT_EQ(cevap("en kisa ceza", v),
              "En hafif (en kısa) ceza:\n"
              "  2. ilam — 6136 s.K. 13/1 Ruhsatsız ateşli silah ve mermi taşıma/bulundurma, 1 yıl 0 ay 0 gün, suç "
              "11.11.2015, oran 2/3+60");
    EXPECT_PRED2(baslar, cevap("muebbet ilam var mi", v), "Müebbet 1 ilam var:");
    EXPECT_PRED2(baslar, cevap("ozel kanun ilamlari", v), "TCK dışı (özel kanun) 1 ilam var:");
    EXPECT_PRED2(baslar, cevap("en yuksek oran hangisi", v), "En yüksek infaz oranı:\n  2. ilam — 6136 s.K.");
    // Row 2 is from 11.11.2015 and must not count as before 2015, so only row 1 is left.
    EXPECT_PRED2(baslar, cevap("2015 oncesi suclar", v), "Suç tarihi 2015 öncesi 1 ilam var:\n  1. ilam");
    EXPECT_EQ(cevap("3. ilam", v), "(sorgu değil)");
}

TEST(SorguMetniBelge, OranGrubuBelgesi) {
    const auto v = belge("denetim/uyumlu_oran_grubu.txt");
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(cevap("3/4 olan ilamlar", v),
              "Oranı 3/4 olan 1 ilam var:\n"
              "  4. ilam — TCK 188/3 Uyuşturucu veya uyarıcı madde imal ve ticareti, 2 yıl 0 ay 0 gün, suç 05.01.2022, "
              "oran 3/4");
    // Together with the one row at 3/4 this accounts for all four rows of the document.
    EXPECT_PRED2(baslar, cevap("1/2 olan ilamlar", v), "Oranı 1/2 olan 3 ilam var:");
    EXPECT_PRED2(baslar, cevap("tck 86 ilamlari", v), "Madde 86 (Kasten yaralama) — 1 ilam var:\n  2. ilam");
}

TEST(SorguMetniBelge, AyniGunIkiSuc) {
    // Both crimes are dated 12.03.2003, so the oldest is a tie and both rows are listed, although
    // their sentences differ.
    const auto v = belge("muddetname/eski_ictima.txt");
    EXPECT_EQ(cevap("ilk isledigi suc", v),
              "En eski suç:\n"
              "  1. ilam — TCK 148/1 Yağma, 5 yıl 0 ay 0 gün, suç 12.03.2003, oran 1/2\n"
              "  2. ilam — TCK 142/1 Nitelikli hırsızlık, 1 yıl 6 ay 0 gün, suç 12.03.2003, oran 1/2");
}

}  // namespace
}  // namespace kovelti
