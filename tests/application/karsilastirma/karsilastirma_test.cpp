// Comparison of two müddetnames on real test documents (tests/veri/karsilastirma:
// one base document and versions with one change each) and on small records
// for the text pieces; then the questions about a comparison.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "application/belge/belge_isle.hpp"
#include "application/karsilastirma/karsilastirma.hpp"
#include "application/kural/kural_dosya.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Arguments run year, month, day, the reverse of the printed form: T(2022, 10, 10) is 10.10.2022,
// and T(2023, 6, 7) is 07.06.2023, not 6 July.
Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

// Loads the rule file from the source tree on the first call and hands out the same set
// afterwards. The static pointer keeps the set alive, so the returned reference stays valid for
// the rest of the run. If yukle throws, the static stays uninitialised and the next call tries
// again.
const KuralSeti& kurallar() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return *k;
}

// Runs a document through the same processing and calculation steps for all comparison tests. The
// date 30.12.2026 goes into both calls, so the results do not depend on the day the tests run.
Anlik belge(const std::string& ad) {
    const auto yol = std::filesystem::path(KOVELTI_TEST_VERI) / "karsilastirma" / ad;
    const BelgeSonucu bs = belgeyi_isle(yol, kurallar(), T(2026, 12, 30));
    auto a = ortak_hesapli_anlik(bs, ad, kurallar(), T(2026, 12, 30));
    // The snapshot is optional. Throwing here fails the calling test with the file name instead of
    // reading an empty optional on the next line.
    if (!a) throw std::runtime_error("anlık yok: " + ad);
    return *a;
}

// The base document is the earlier side here, so a positive day count or "ileri" means that the
// named document has the later date.
KarsilastirmaSonucu eskiyle(const std::string& ad) { return karsilastir(belge("eski.txt"), belge(ad)); }

// Searches the list in order and returns a reference into it, so the list must outlive the result.
// An unknown name throws, which makes a missing date row fail the test rather than pass as a zero
// difference.
const TarihFarki& fark(const std::vector<std::pair<std::string, TarihFarki>>& l, const std::string& ad) {
    for (const auto& [k, f] : l)
        if (k == ad) return f;
    throw std::runtime_error("yok: " + ad);
}

TEST(Karsilastirma, AnlikBelgeninHesapIcinGerekenleriniTutar) {
    const Anlik a = belge("eski.txt");
    EXPECT_EQ(a.ad, "eski.txt");
    EXPECT_EQ(a.dogum, T(1990, 3, 15));
    EXPECT_EQ(a.giris, T(2022, 10, 10));
    // The total of two credits: 122 days of detention and 2 further days. The credit tests below
    // start from this 124.
    EXPECT_EQ(a.mahsup_gun, 124);
    // ASSERT, not EXPECT, because the indexed reads that follow would run past the end of a
    // shorter list.
    ASSERT_EQ(a.ilamlar.size(), 2u);
    EXPECT_EQ(a.ilamlar[0].first, "2022/10");
    EXPECT_EQ(a.ilamlar[0].second.madde, "TCK 142/1-a");
    EXPECT_EQ(a.ilamlar[0].second.ceza, "1 yıl");
    EXPECT_EQ(a.ilamlar[0].second.oran, "1/2");
    ASSERT_EQ(a.kovelti.size(), 4u);
    // The position is part of what is tested: the conditional release is the third of the four
    // computed dates.
    EXPECT_EQ(a.kovelti[2].first, "Koşullu");
    EXPECT_EQ(a.kovelti[2].second, T(2023, 6, 7));   // tefrik: 182 + 182 − 124 days after entry
}

// One more ilam of 6 months must show up in the rows, the reasons, the total and the dates. The
// computed dates in kovelti_tarihleri and the dates written in the documents are separate: the
// first moves by 90 days, the second by 92.
TEST(Karsilastirma, YeniIlamEklendi) {
    const auto s = eskiyle("yeni_ilam.txt");
    ASSERT_EQ(s.ilamlar.size(), 3u);
    // The two ilams that both documents share take rows 0 and 1. The new one follows them and has
    // no earlier side.
    EXPECT_EQ(s.ilamlar[2].durum, "eklendi");
    EXPECT_FALSE(s.ilamlar[2].onceki.has_value());
    EXPECT_EQ(s.ilam_sayisi, std::make_pair(2, 3));
    ASSERT_EQ(s.nedenler.size(), 1u);
    EXPECT_EQ(s.nedenler[0].tur, "ilam_eklendi");
    EXPECT_EQ(s.nedenler[0].metin, "3. ilam eklendi: TCK 106/1 · suç 01.03.2022 · 6 ay");
    // A month counts as 30 days in this difference, so 6 months give 180.
    EXPECT_EQ(s.ceza_fark_gun, 180);
    EXPECT_EQ(s.ceza_fark, "+6 ay");
    // Half of the added 180 days, the share to be served at rate 1/2.
    EXPECT_EQ(fark(s.kovelti_tarihleri, "Koşullu").gun, 90);
    // The same 90 days written by the calendar: 07.06.2023 to 07.08.2023 is 2 months, and 29 more
    // days reach 05.09.2023.
    EXPECT_EQ(s.sonuc, "koşullu salıverme 2 ay 29 gün ileri kaydı (07.06.2023 → 05.09.2023)");
    const std::string m = sonuc_metni(s);
    EXPECT_THAT(m, HasSubstr("  ＋ EKLENEN  3. ilam: TCK 106/1 · suç 01.03.2022 · 6 ay\n"));
    EXPECT_THAT(m, HasSubstr("  Toplam ceza : 2 yıl → 2 yıl 6 ay  (+6 ay)\n"));
    // This row holds the date the documents state themselves, 07.09.2023. It differs from the
    // computed 05.09.2023 in the result line above.
    EXPECT_THAT(m, HasSubstr("  Koşullu   : 07.06.2023 → 07.09.2023  (+92 gün ileri)\n"));
}

// A credit whose end date moved is not paired with its old form. It appears as one added and one
// removed item, and the net change is 152 − 122 = 30 days. More credit brings the dates forward,
// so the sign turns round: +30 days of credit gives −30 days on the conditional release.
TEST(Karsilastirma, MahsupDegisti) {
    const auto s = eskiyle("mahsup_degisti.txt");
    EXPECT_EQ(s.mahsup_gun, std::make_pair(124, 154));
    EXPECT_EQ(s.mahsup_fark, 30);
    ASSERT_EQ(s.nedenler.size(), 1u);
    EXPECT_EQ(s.nedenler[0].tur, "mahsup");
    EXPECT_EQ(s.nedenler[0].metin,
              "mahsup 30 gün arttı (tarihler o kadar geri gelir): Tutukluluk 03.02.2022 – 05.07.2022 · 152 gün eklendi; "
              "Tutukluluk 03.02.2022 – 05.06.2022 · 122 gün çıkarıldı");
    ASSERT_EQ(s.mahsuplar.size(), 3u);
    EXPECT_EQ(s.mahsuplar[0].durum, "ayni");
    EXPECT_EQ(s.mahsuplar[1].durum, "eklendi");
    // Credit rows hold text on both sides, so an absent side is an empty string here, not an empty
    // optional as with the ilams.
    EXPECT_EQ(s.mahsuplar[1].onceki, "");
    EXPECT_EQ(s.mahsuplar[1].yeni_aralik, "03.02.2022 – 05.07.2022 · 152 gün");
    EXPECT_EQ(s.mahsuplar[2].durum, "cikti");
    EXPECT_EQ(fark(s.kovelti_tarihleri, "Koşullu").gun, -30);
    const std::string m = sonuc_metni(s);
    EXPECT_THAT(m, HasSubstr("  Mahsup      : 124 gün → 154 gün  (+30 gün)\n"));
    EXPECT_THAT(m, HasSubstr("      ＋ Tutukluluk 03.02.2022 – 05.07.2022 · 152 gün\n"));
    // 30 days before 07.06.2023 is 08.05.2023. The minus in the text is the typographic sign, not
    // the ASCII hyphen, so a hyphen in the expected string would not match.
    EXPECT_THAT(m, HasSubstr("  Koşullu   : 07.06.2023 → 08.05.2023  (−30 gün geri)\n"));
}

TEST(Karsilastirma, GirisTarihiKaydi) {
    const auto s = eskiyle("giris_degisti.txt");
    ASSERT_EQ(s.nedenler.size(), 1u);
    EXPECT_EQ(s.nedenler[0].metin, "cezaevine giriş tarihi değişti: 10.10.2022 → 10.11.2022");
    // The shift is kept twice: as 31 days, because October has 31, and as the calendar length "1
    // ay".
    EXPECT_EQ(s.giris.gun, 31);
    EXPECT_EQ(s.giris.yon, "ileri");
    EXPECT_EQ(s.giris.sure, "1 ay");
    // The uyum rows set the dates written in the new document against those computed for it. A
    // difference of 0 means that its written conditional release moved together with the entry
    // date.
    ASSERT_EQ(s.uyum.size(), 2u);
    EXPECT_EQ(s.uyum[0].ad, "Koşullu");
    EXPECT_EQ(s.uyum[0].fark, 0);
}

// Different birth dates raise a warning but do not stop the comparison. The report adds that the
// comparison follows below, while the answer to the question ends with the warning itself.
TEST(Karsilastirma, FarkliKisiUyarisi) {
    const auto s = eskiyle("baska_kisi.txt");
    EXPECT_TRUE(s.farkli_kisi);
    EXPECT_THAT(sonuc_metni(s), HasSubstr("⚠ Doğum tarihleri farklı (15.03.1990 / 15.03.1991): iki belge AYNI "
                                          "hükümlüye ait olmayabilir. Karşılaştırma yine de aşağıda.\n"));
    EXPECT_EQ(*karsilastirma::soru_cevap("aynı kişi mi?", s),
              "(Önceki: eski.txt · Yeni: baska_kisi.txt)\n⚠ Doğum tarihleri farklı (15.03.1990 / 15.03.1991): iki "
              "belge AYNI hükümlüye ait olmayabilir.");
}

// Comparing a snapshot with itself must give no reasons and only "ayni" rows. metin takes the two
// snapshots directly, where the other tests pass a finished result to sonuc_metni.
TEST(Karsilastirma, BelgeKendisiyleAyni) {
    const Anlik a = belge("eski.txt");
    const auto s = karsilastir(a, a);
    EXPECT_TRUE(s.nedenler.empty());
    for (const auto& r : s.ilamlar) EXPECT_EQ(r.durum, "ayni");
    EXPECT_EQ(s.sonuc, "koşullu salıverme tarihi değişmedi");
    const std::string m = metin(a, a);
    EXPECT_THAT(m, HasSubstr("  İlamlar aynı.\n"));
    EXPECT_THAT(m, HasSubstr("  Toplam ceza : 2 yıl → 2 yıl (aynı)\n"));
    EXPECT_THAT(m, HasSubstr("NEDEN: ilam, ceza, giriş ve mahsup aynı — tarih farkı varsa"));
    // The full stop belongs to the report line; the stored result in s.sonuc has none.
    EXPECT_THAT(m, HasSubstr("SONUÇ: koşullu salıverme tarihi değişmedi.\n"));
}

// A missing date is not treated as a difference of zero. The day count stays empty, the direction
// is "yok", and both the result sentence and the uyum rows are left out. Nor does the document
// count as belonging to another person.
TEST(Karsilastirma, EksikTarihliBelge) {
    const auto s = eskiyle("tarihsiz.txt");
    EXPECT_FALSE(s.farkli_kisi);
    EXPECT_FALSE(s.giris.gun.has_value());
    EXPECT_EQ(s.giris.yon, "yok");
    EXPECT_TRUE(s.sonuc.empty());
    EXPECT_TRUE(s.uyum.empty());
    const std::string m = sonuc_metni(s);
    // The same missing date is written in two ways: "yok" in the date line and "?" inside the
    // reason.
    EXPECT_THAT(m, HasSubstr("  Giriş tarihi: 10.10.2022 → yok\n"));
    EXPECT_THAT(m, HasSubstr("cezaevine giriş tarihi değişti: 10.10.2022 → ?"));
    EXPECT_THAT(*karsilastirma::soru_cevap("uyumlu mu", s), HasSubstr("uyum denetlenemiyor"));
    // Without any computed date on either side the computed block says why.
    Anlik o = belge("eski.txt"), y = belge("tarihsiz.txt");
    // Both sides are emptied, because the explanation replaces the block when neither document has
    // a computed date.
    o.kovelti.clear();
    y.kovelti.clear();
    EXPECT_THAT(metin(o, y), HasSubstr("(Eksik bilgi nedeniyle Kovelti hesabı yapılamadı;"));
    EXPECT_TRUE(karsilastir(o, y).kovelti_tarihleri.empty());
}

// Pairs become two-element arrays, dates become DD.MM.YYYY strings, and the named date list
// becomes an object keyed by the name.
TEST(Karsilastirma, JsonTarihleriMetinCiftleriListe) {
    const Json j = jsonla(eskiyle("karma.txt"));
    EXPECT_EQ(j["onceki_ad"], "eski.txt");
    EXPECT_EQ(j["dogum"], Json::array({"15.03.1990", "15.03.1990"}));
    // Equal counts do not mean equal ilams: here one left and another came in, so the total stays
    // at two.
    EXPECT_EQ(j["ilam_sayisi"], Json::array({2, 2}));
    EXPECT_EQ(j["giris"]["onceki"], "10.10.2022");
    EXPECT_EQ(j["giris"]["gun"], 31);
    // The crime date differs between the two sides, yet the row is "degisti". A key built from
    // article and crime date would have split it into a removed and an added row, so the pairing
    // rests on the file numbers.
    EXPECT_EQ(j["ilamlar"][0]["durum"], "degisti");
    EXPECT_EQ(j["ilamlar"][0]["degisen"], Json::array({"suc_tarihi", "ceza"}));
    EXPECT_EQ(j["ilamlar"][0]["yeni"]["suc_tarihi"], "03.10.2021");
    EXPECT_EQ(j["ilamlar"][1]["durum"], "cikti");
    // The side that does not exist is written as null, so the key is still there to read.
    EXPECT_TRUE(j["ilamlar"][1]["yeni"].is_null());
    EXPECT_EQ(j["ilamlar"][2]["durum"], "eklendi");
    // 2 years are 730 days; 1 year 8 months are 365 + 240 = 605. The difference of 125 days reads
    // as 4 months of 30 days and 5 days.
    EXPECT_EQ(j["ceza_fark"], "\u22124 ay 5 gün");
    EXPECT_EQ(j["kovelti_tarihleri"]["Koşullu"]["yon"], "geri");
}

// Small records for the text pieces.
OkunanDosya ilam(int sira, const std::string& ham, const std::string& madde, std::optional<Tarih> suc,
                 CezaSuresi ceza) {
    // Fields not set below keep their defaults; the life-sentence field is filled by the test that
    // needs it.
    OkunanDosya d;
    d.sira = sira;
    d.ham = ham;
    d.madde = madde;
    d.suc_tarihi = suc;
    d.secilen = ceza;
    return d;
}

TEST(KarsilastirmaParcalari, CezaMetniVeTakvimFarki) {
    EXPECT_EQ(ceza_metni(std::nullopt), "?");
    // A known sentence of zero length is "0 gün"; "?" is kept for one that is not known.
    EXPECT_EQ(ceza_metni(CezaSuresi{0, 0, 0}), "0 gün");
    // Overflow is carried upwards: 45 days are 1 month 15 days, and 14 + 1 months are 1 year 3
    // months, which makes 2 years 3 months 15 days.
    EXPECT_EQ(ceza_metni(CezaSuresi{1, 14, 45}), "2 yıl 3 ay 15 gün");
    EXPECT_EQ(_takvim_farki(T(2030, 5, 10), T(2031, 8, 15)), "1 yıl 3 ay 5 gün");
    // The order of the dates does not matter; the direction has to be told elsewhere.
    EXPECT_EQ(_takvim_farki(T(2031, 8, 15), T(2030, 5, 10)), "1 yıl 3 ay 5 gün");
    // One borrow of February's 29 days leaves −1: borrowing January too gives 30 days
    // (written "1 ay", 30 days making a month), never a negative count.
    EXPECT_EQ(_takvim_farki(T(2024, 1, 31), T(2024, 3, 1)), "1 ay");
    EXPECT_EQ(_takvim_farki(T(2024, 1, 31), T(2024, 3, 31)), "2 ay");
    // With a life sentence and a zero term, the life sentence stands alone. A term that is not
    // zero is added after a plus sign.
    OkunanDosya m = ilam(1, "", "81", std::nullopt, CezaSuresi{0, 0, 0});
    m.muebbet = "agir";
    EXPECT_EQ(_ceza_okunur(m), "Ağırlaştırılmış müebbet");
    m.muebbet = "muebbet";
    m.secilen = CezaSuresi{2, 6, 0};
    EXPECT_EQ(_ceza_okunur(m), "Müebbet + 2 yıl 6 ay");
}

// The decision number after "K." comes first and the other file number second, with the spaces
// around the slash removed. Without file numbers, the key falls back to the article and the crime
// date in ISO form.
TEST(KarsilastirmaParcalari, IlamAnahtari) {
    EXPECT_EQ(_ilam_anahtari(ilam(1, "2022/45 Ankara 3. Asliye Ceza K. 2021 / 310 TCK 86/1", "86", {}, {})),
              "2021/310|2022/45");
    EXPECT_EQ(_ilam_anahtari(ilam(1, "Ankara 3. Asliye 03.11.2021 TCK 86/1", "86", T(2021, 11, 3), {})),
              "86|2021-11-03");
    // Neither number counts: the first is glued to a letter and a longer digit run, the second has
    // five digits before the slash. With no article and no date left, "?" stands for the missing
    // date.
    EXPECT_EQ(_ilam_anahtari(ilam(1, "x12022/45 ve 20223/4", "", {}, {})), "|?");
}

// Builds the same two ilams in either order. For the reversed case both the sequence numbers and
// the list positions are swapped, so the list still counts 1, 2 while each key stays with its own
// ilam.
Anlik iki_ilamli(bool ters) {
    Anlik a;
    a.ad = ters ? "yeni" : "eski";
    IlamAnligi b{1, "TCK 86/1", T(2021, 11, 3), "1 yıl", "1/2"}, c{2, "TCK 142/1-a", T(2021, 5, 12), "1 yıl", "1/2"};
    if (ters) std::swap(b.sira, c.sira);
    a.ilamlar = {{"2022/45", b}, {"2022/10", c}};
    if (ters) std::swap(a.ilamlar[0], a.ilamlar[1]);
    return a;
}

// Ilams are paired by key, and the sequence number is not a compared field, so reordering gives no
// reason. When the key itself changes, as with a crime date used in the fallback key, nothing
// pairs and the ilam appears as added and removed.
TEST(KarsilastirmaParcalari, SirasiDegisenIlamAyniSayilirAnahtarsizIlamCikipEklenir) {
    const auto s = karsilastir(iki_ilamli(false), iki_ilamli(true));
    for (const auto& r : s.ilamlar) EXPECT_EQ(r.durum, "ayni");
    EXPECT_TRUE(s.nedenler.empty());

    Anlik o, y;
    o.ilamlar = {{"86|2021-11-03", {1, "TCK 86/1", T(2021, 11, 3), "1 yıl", ""}}};
    y.ilamlar = {{"86|2021-10-03", {1, "TCK 86/1", T(2021, 10, 3), "1 yıl", ""}}};
    const auto s2 = karsilastir(o, y);
    ASSERT_EQ(s2.ilamlar.size(), 2u);
    EXPECT_EQ(s2.ilamlar[0].durum, "eklendi");
    EXPECT_EQ(s2.ilamlar[1].durum, "cikti");
}

TEST(KarsilastirmaParcalari, CezaFarkiVeMahsupAzalisi) {
    Anlik o, y;
    o.ceza_toplam = CezaSuresi{4, 6, 0};
    y.ceza_toplam = CezaSuresi{5, 0, 0};
    o.mahsup_gun = 130;
    y.mahsup_gun = 100;
    const auto s = karsilastir(o, y);
    // A year counts as 365 days and a month as 30: 5 years are 1825 days, 4 years 6 months are
    // 1640. The 185 days left read as 6 months 5 days.
    EXPECT_EQ(s.ceza_fark_gun, 185);
    EXPECT_EQ(s.ceza_fark, "+6 ay 5 gün");
    // The total sentence changed as well, but without a difference in the ilams it is no reason of
    // its own.
    ASSERT_EQ(s.nedenler.size(), 1u);
    // The snapshots hold a credit total without items, so the reason ends after the direction and
    // lists no ranges.
    EXPECT_EQ(s.nedenler[0].metin, "mahsup 30 gün azaldı (tarihler o kadar ileri gider)");
    EXPECT_THAT(*karsilastirma::soru_cevap("mahsup ne oldu", s),
                HasSubstr("Mahsup: 130 gün → 100 gün (−30 gün; tarihler ileri gider)."));
}

// Covers the forms of a date line in turn: both dates missing, the new one missing, equal dates,
// and a move back from 10.05.2030 to 01.05.2030, which is −9 days.
TEST(KarsilastirmaParcalari, FarkSatiri) {
    EXPECT_EQ(_fark_satiri(_tarih_farki(std::nullopt, std::nullopt)), "—");
    EXPECT_EQ(_fark_satiri(_tarih_farki(T(2030, 5, 10), std::nullopt)), "10.05.2030 → yok");
    EXPECT_EQ(_fark_satiri(_tarih_farki(T(2030, 5, 10), T(2030, 5, 10))), "10.05.2030 (aynı)");
    EXPECT_EQ(_fark_satiri(_tarih_farki(T(2030, 5, 10), T(2030, 5, 1))), "10.05.2030 → 01.05.2030  (−9 gün geri)");
}

// The first field becomes part of the test name, so it must be unique and made of ASCII letters,
// digits and underscores; the Turkish text goes into the message.
struct SoruOrnegi {
    const char* ad;
    const char* mesaj;
    bool soru;
};

// Rows print as their names in test output.
void PrintTo(const SoruOrnegi& d, std::ostream* os) { *os << d.ad; }

class KarsilastirmaSorusu : public ::testing::TestWithParam<SoruOrnegi> {};

TEST_P(KarsilastirmaSorusu, Tanir) { EXPECT_EQ(karsilastirma::soru_mu(GetParam().mesaj), GetParam().soru); }

// Bare "karşılaştır", and comparing "all" or "the methods", must not be taken as a question about
// two documents. The rows ipucu_yok and konu_yok each lack one half: a date without a word of
// change, and a word of change without a known subject. The row in capitals checks that the
// Turkish dotted İ is folded correctly.
INSTANTIATE_TEST_SUITE_P(
    Mesajlar, KarsilastirmaSorusu,
    ::testing::Values(SoruOrnegi{"yalniz_karsilastir", "karşılaştır", false},
                      SoruOrnegi{"hepsini_karsilastir", "Hepsini karşılaştır!", false},
                      SoruOrnegi{"yontemleri_karsilastir", "yöntemleri karşılaştır", false},
                      SoruOrnegi{"onceki_ile_fark", "önceki müddetnameyle farkı ne", true},
                      SoruOrnegi{"ne_degisti", "Ne değişti?", true},
                      SoruOrnegi{"iki_belge_karsilastir", "iki belgeyi karşılaştırır mısın", true},
                      SoruOrnegi{"ipucu_ve_konu", "koşullu neden kaydı", true},
                      SoruOrnegi{"buyuk_harf_i", "İLAM EKLENDİ Mİ", true},
                      SoruOrnegi{"ipucu_yok", "koşullu salıverme ne zaman", false},
                      SoruOrnegi{"konu_yok", "bir şey eklendi", false},
                      SoruOrnegi{"ilgisiz", "bugün hava nasıl", false}),
    [](const auto& i) { return std::string(i.param.ad); });

struct CevapOrnegi {
    const char* ad;
    const char* mesaj;
    const char* icerir;
};

// Rows print as their names in test output.
void PrintTo(const CevapOrnegi& d, std::ostream* os) { *os << d.ad; }

class KarsilastirmaCevabi : public ::testing::TestWithParam<CevapOrnegi> {};

TEST_P(KarsilastirmaCevabi, Yanitlar) {
    // The static result is computed once for all rows of the suite, so the documents are not
    // processed again for each question.
    static const KarsilastirmaSonucu s = eskiyle("karma.txt");
    const auto c = karsilastirma::soru_cevap(GetParam().mesaj, s);
    ASSERT_TRUE(c.has_value()) << GetParam().mesaj;
    EXPECT_THAT(*c, StartsWith("(Önceki: eski.txt · Yeni: karma.txt)\n"));
    EXPECT_THAT(*c, HasSubstr(GetParam().icerir));
}

// The new conditional release can be followed by hand: 1 year 2 months are 425 days, half rounded
// down is 212; 6 months give 90; less 154 days of credit leaves 148 days after 10.11.2022, which
// is 07.04.2023. From 07.06.2023 that is 61 days back, exactly 2 calendar months. The document
// still says 07.06.2023, hence the same 61 days in the uyum row.
INSTANTIATE_TEST_SUITE_P(
    Turler, KarsilastirmaCevabi,
    ::testing::Values(
        CevapOrnegi{"ayni_kisi", "aynı kişi mi", "Doğum tarihleri aynı (15.03.1990); belgeler aynı hükümlüye ait görünüyor."},
        CevapOrnegi{"ne_degisti", "ne değişti", "Değişenler:\n  • 1. ilam (TCK 86/1) değişti: suç tarihi 03.11.2021 → "
                                                 "03.10.2021; ceza 1 yıl → 1 yıl 2 ay\n"},
        CevapOrnegi{"tek_tarih", "koşullu tarihi neden kaydı",
                    "Kovelti'nin hesabı (koşullu salıverme): 07.06.2023 → 07.04.2023  (−61 gün geri) — 2 ay\nNedeni: "},
        CevapOrnegi{"tek_tarih_degismedi", "hakederek tarihi değişti mi",
                    "Müddetnamede yazan hakederek tahliye: 07.06.2024 (aynı)"},
        CevapOrnegi{"acik_notu", "açık tarihi değişti mi", "Kovelti'nin hesabı (açığa ayrılma): 10.10.2022 → 10.11.2022"},
        CevapOrnegi{"mahsup", "tutukluluk mahsubu", "Mahsup: 124 gün → 154 gün (+30 gün; tarihler geri gelir).\n  ＋ "
                                                    "eklendi: Tutukluluk 03.02.2022 – 05.07.2022 · 152 gün"},
        CevapOrnegi{"toplam", "toplam ceza ne kadar", "Toplam ceza: 2 yıl → 1 yıl 8 ay (−4 ay 5 gün)."},
        CevapOrnegi{"giris", "giriş farkı", "Cezaevine giriş tarihi: 10.10.2022 → 10.11.2022  (+31 gün ileri)."},
        CevapOrnegi{"uyum", "yeni belge doğru mu", "  Koşullu: belgede 07.06.2023, Kovelti 07.04.2023 → 61 gün fark "
                                                     "(belge ileride)\n"},
        CevapOrnegi{"ilam_eklenen", "hangi ilam eklendi", "İlam sayısı: önceki 2, yeni 2.\nEklenen: 2. TCK 106/1 (6 ay)"},
        CevapOrnegi{"ilam_hepsi", "ilamlar",
                    "Eklenen: 2. TCK 106/1 (6 ay)\nÇıkarılan: 1. TCK 142/1-a (1 yıl)\nDeğişen: 1. TCK 86/1 — suç "
                    "tarihi, ceza"},
        CevapOrnegi{"rapor", "fark raporu", "MÜDDETNAME KARŞILAŞTIRMASI\n"}),
    [](const auto& i) { return std::string(i.param.ad); });

// An empty optional tells the caller that the message was not understood, as distinct from an
// answer with empty text.
TEST(KarsilastirmaCevabi, AnlasilmayanSoruBos) {
    EXPECT_FALSE(karsilastirma::soru_cevap("merhaba", eskiyle("karma.txt")).has_value());
}

}  // namespace
}  // namespace kovelti
