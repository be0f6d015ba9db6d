// The ilam row grammar: a table of raw rows and the fields they must give.
#include <gtest/gtest.h>

#include "domain/muddetname/muddetname_ilam.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;

// Feeds raw ilam rows to _dosya_satiri and checks the record it returns. The table compares one
// fixed set of fields for its rows; the tests after it check marks outside that set, such as
// recidivism days, escape and the finality date. Doubts about a reading are gathered as sentences
// in supheler, so the tests search for parts of them and print the list on failure. The closing
// tests cover OCR confidence, the words that later stages match on, and rows with nothing usable
// in them.
Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

// The search is byte for byte, so case and Turkish letters must be exactly as in the message.
bool suphe_var(const OkunanDosya& d, std::string_view parca) {
    for (const auto& s : d.supheler)
        if (s.find(parca) != std::string::npos) return true;
    return false;
}

std::string supheler(const OkunanDosya& d) {
    std::string r;
    for (const auto& s : d.supheler) r += "\n  - " + s;
    return r;
}

// An empty optional means the field must stay unread, which differs from a zero value: a row with
// only a life sentence expects CezaSuresi{0, 0, 0}, while an unreadable sentence expects nullopt.
// eksik names what the date lacks: "06/2016" gives 1 June 2016 with "ay", and "2016/345" gives 1
// January 2016 with "yil".
struct Satir_ {
    const char* ham;
    std::optional<Tarih> suc;
    const char* eksik;
    const char* kanun;
    std::optional<std::string> madde, fikra, bent;
    std::optional<CezaSuresi> ceza;
    std::optional<std::string> oran;
    std::vector<const char*> supheler;   // parts each expected suspicion contains
};

// Dates are tried from the most exact source down. In "2019/12 2015" the lone year 2015 wins over
// the register year 2019, and an impossible day such as 31.02.2015 leaves the date unread instead
// of being moved to a near one.
TEST(IlamSatiri, Tablo) {
    const std::optional<std::string> YOK;
    // Repairs are made where the text points to one reading, and they leave a suspicion. 1421-A is
    // above the 345 articles of the TCK and is split into 142/1-a; a rate of 1/4 is taken as the
    // part deducted, so 1 - 1/4 gives 3/4. "I YIL S AY" has two readings, 5 or 8 months: the first
    // is selected and both are named. "I YIL 8 AY" has one, so only the correction is noted.
    const Satir_ durumlar[] = {
        // The sentence right after the article keeps its first number.
        {"2016/345 12.05.2016 TCK 142/1-a 2 YIL 6 AY 5275 S.K. 107 (1/2)", T(2016, 5, 12), "", "TCK", "142", "1", "a",
         CezaSuresi{2, 6, 0}, "1/2", {}},
        {"TCK 142/1-a 2 YIL 6 AY", std::nullopt, "", "TCK", "142", "1", "a", CezaSuresi{2, 6, 0}, YOK,
         {"suç tarihi okunamadı", "infaz oranı okunamadı"}},
        {"12.05.2016 TCK 142/1-aHIRSIZLIK2 YIL 5275 (1/2)", T(2016, 5, 12), "", "TCK", "142", "1", YOK,
         CezaSuresi{2, 0, 0}, "1/2", {}},
        {"12.05.2016 TCK 142/1-HAPIS 1 YIL 5275 2/3", T(2016, 5, 12), "", "TCK", "142", "1", YOK, CezaSuresi{1, 0, 0},
         "2/3", {}},
        // Crime date read from month and year, year alone, or the register number.
        {"06/2016 TCK 142/1 1 YIL 5275 1/2", T(2016, 6, 1), "ay", "TCK", "142", "1", YOK, CezaSuresi{1, 0, 0}, "1/2",
         {"suç tarihi yalnız ay/yıl (06/2016)"}},
        {"2016/345 TCK 142/1 1 YIL 5275 1/2", T(2016, 1, 1), "yil", "TCK", "142", "1", YOK, CezaSuresi{1, 0, 0}, "1/2",
         {"ilam defter yılı (2016)"}},
        {"2019/12 2015 TCK 142/1 1 YIL 5275 1/2", T(2015, 1, 1), "yil", "TCK", "142", "1", YOK, CezaSuresi{1, 0, 0},
         "1/2", {"suç tarihi sadece yıl (2015)"}},
        {"31.02.2015 TCK 142/1 1 YIL 5275 1/2", std::nullopt, "", "TCK", "142", "1", YOK, CezaSuresi{1, 0, 0}, "1/2",
         {"suç tarihi okunamadı"}},
        // Article repairs.
        {"01.01.2016 TCK 1142/1 1 YIL 5275 1/2", T(2016, 1, 1), "", "TCK", "142", "1", YOK, CezaSuresi{1, 0, 0}, "1/2",
         {"madde TCK 1142 geçersiz (TCK 345 madde); TCK 142 kabul edildi"}},
        {"01.01.2016 TCK 0142/1 1 YIL 5275 1/2", T(2016, 1, 1), "", "TCK", YOK, YOK, YOK, CezaSuresi{1, 0, 0}, "1/2",
         {"madde/fıkra okunamadı"}},
        {"01.01.2016 TCK 142;1 1 YIL 5275 1/2", T(2016, 1, 1), "", "TCK", "142", "1", YOK, CezaSuresi{1, 0, 0}, "1/2", {}},
        {"01.01.2016 TCK 1421-A 1 YIL 5275 1/2", T(2016, 1, 1), "", "TCK", "142", "1", "a", CezaSuresi{1, 0, 0}, "1/2",
         {"madde '/' okunamadı, TCK 142/1-a varsayıldı"}},
        {"01.01.2016 TCK 188 10 YIL 5275 3/4", T(2016, 1, 1), "", "TCK", "188", YOK, YOK, CezaSuresi{10, 0, 0}, "3/4", {}},
        {"01.01.2004 TCK (765) 448 10 YIL 647 S.K. 19 1/2", T(2004, 1, 1), "", "765", "448", YOK, YOK,
         CezaSuresi{10, 0, 0}, "1/2", {"765 sayılı (mülga) TCK"}},
        // Other laws; a 5275 reference is never the law of the crime.
        {"01.01.2016 6136 S.K. 13/1 1 YIL 5275 S.K. 107 1/2", T(2016, 1, 1), "", "6136", "13", "1", YOK,
         CezaSuresi{1, 0, 0}, "1/2", {"TCK dışı kanun: 6136"}},
        {"01.01.2016 2863 SAYILI KANUN 74 2 YIL 5275 S.K. 107 1/2", T(2016, 1, 1), "", "2863", "74", YOK, YOK,
         CezaSuresi{2, 0, 0}, "1/2", {"TCK dışı kanun: 2863"}},
        // Sentence, rate and remarks.
        {"01.01.2016 TCK 142/1 2 YIL 5275 S.K. 107 (2/3) + 120 GUN", T(2016, 1, 1), "", "TCK", "142", "1", YOK,
         CezaSuresi{2, 0, 0}, YOK, {"+MÜKERRİR: belgede 2/3 + 120 gün"}},
        {"01.01.2016 TCK 142/1 2 YIL 5275 S.K. 107 1/4", T(2016, 1, 1), "", "TCK", "142", "1", YOK, CezaSuresi{2, 0, 0},
         "3/4", {"indirilen kısım gösterimi kabul edildi → 3/4"}},
        {"01.01.2016 TCK 142/1 2 YIL 5275 S.K. 107 (23)", T(2016, 1, 1), "", "TCK", "142", "1", YOK,
         CezaSuresi{2, 0, 0}, "2/3", {"oran '/' işareti okunamadı, 2/3 varsayıldı"}},
        {"01.01.2016 TCK 82/1 MUEBBET HAPIS 5275 S.K. 107", T(2016, 1, 1), "", "TCK", "82", "1", YOK,
         CezaSuresi{0, 0, 0}, YOK, {"MÜEBBET hapis cezası"}},
        {"01.01.2016 TCK 82/1 AGIRLASTIRILMIS MUEBBET + 2 YIL 5275 1/1", T(2016, 1, 1), "", "TCK", "82", "1", YOK,
         CezaSuresi{2, 0, 0}, "1/1", {"AĞIRLAŞTIRILMIŞ MÜEBBET hapis cezası"}},
        {"01.01.2016 TCK 142/1 I YIL S AY 5275 1/2", T(2016, 1, 1), "", "TCK", "142", "1", YOK, CezaSuresi{1, 5, 0},
         "1/2", {"ceza süresi belirsiz: 1y 5a 0g / 1y 8a 0g"}},
        {"01.01.2016 TCK 142/1 I YIL 8 AY 5275 1/2", T(2016, 1, 1), "", "TCK", "142", "1", YOK, CezaSuresi{1, 8, 0},
         "1/2", {"ceza süresinde OCR düzeltmesi yapıldı → 1 yıl 8 ay 0 gün"}},
        {"01.01.2016 TCK 142/1 HAPIS 5275 1/2", T(2016, 1, 1), "", "TCK", "142", "1", YOK, std::nullopt, "1/2",
         {"ceza süresi okunamadı"}},
        {"01.01.2016 TCK 142/1 2 YIL 5275 S.K. 108/3 3/4", T(2016, 1, 1), "", "TCK", "142", "1", YOK,
         CezaSuresi{2, 0, 0}, "3/4", {"2. kez mükerrir", "(108/3: ikinci defa tekerrür)"}},
        {"01.01.2016 TCK 102/2 10 YIL 5275 S.K. 108/9 3/4", T(2016, 1, 1), "", "TCK", "102", "2", YOK,
         CezaSuresi{10, 0, 0}, "3/4", {"tekerrür DEĞİL"}},
    };
    for (const auto& d : durumlar) {
        // The row number is an arbitrary 3, to show that it is passed through to sira and not
        // counted.
        OkunanDosya r = _dosya_satiri(3, d.ham);
        // Attaches the raw row and its suspicions to each failure below, since the table rows
        // share the same assertions.
        SCOPED_TRACE(std::string(d.ham) + supheler(r));
        EXPECT_EQ(r.sira, 3);
        // The raw text must be kept as given, even when fields were repaired while reading.
        EXPECT_EQ(r.ham, d.ham);
        EXPECT_EQ(r.suc_tarihi, d.suc);
        EXPECT_EQ(r.suc_tarihi_eksik, d.eksik);
        EXPECT_EQ(r.kanun, d.kanun);
        EXPECT_EQ(r.madde, d.madde);
        EXPECT_EQ(r.fikra, d.fikra);
        EXPECT_EQ(r.bent, d.bent);
        EXPECT_EQ(r.secilen, d.ceza);
        // With "(2/3) + 120 GUN" this stays empty: a rate with an added number of days is kept in
        // oran_gosterim and tekerrur_ek_gun instead.
        EXPECT_EQ(r.oran_belgede, d.oran);
        for (const char* p : d.supheler) EXPECT_TRUE(suphe_var(r, p)) << p;
        // A row that lists no parts must raise no suspicion at all. For the other rows, suspicions
        // beyond the listed ones are allowed.
        if (d.supheler.empty()) {
            EXPECT_TRUE(r.supheler.empty());
        }
    }
}

TEST(IlamSatiri, InfazTuruIsaretleri) {
    auto r = _dosya_satiri(1, "01.01.2016 TCK 142/1 2 YIL 5275 S.K. 107 (2/3) + 120 GUN");
    // The days after the plus sign are stored apart from the rate, and their presence alone marks
    // the row as a first recidivism.
    EXPECT_EQ(r.tekerrur_ek_gun, 120);
    EXPECT_EQ(r.oran_gosterim, "2/3+120");
    EXPECT_TRUE(r.mukerrir_belgede);
    EXPECT_EQ(r.mukerrir_kez_belgede, 1);

    r = _dosya_satiri(1, "01.01.2016 TCK 142/1 2 YIL 5275 S.K. 107 2/3 + 1 YIL 2 AY");
    // A year counts as 365 days and a month as 30: 365 + 2 * 30 = 425. Calendar lengths vary, so
    // the result is flagged as approximate.
    EXPECT_EQ(r.tekerrur_ek_gun, 425);
    EXPECT_TRUE(r.tekerrur_ek_yaklasik);
    EXPECT_EQ(r.oran_gosterim, "2/3+425");

    // The monthly six days of Law 647 are not a recidivism addition.
    r = _dosya_satiri(1, "01.01.2003 TCK 142/1 2 YIL 647 S.K. 19 (1/2) AYDA 6 GUN");
    EXPECT_TRUE(r.infaz_647);
    // With no recidivism addition, the rate goes to oran_belgede as usual.
    EXPECT_EQ(r.oran_belgede, "1/2");
    EXPECT_FALSE(r.tekerrur_ek_gun);
    EXPECT_FALSE(r.mukerrir_belgede);
    EXPECT_TRUE(suphe_var(r, "765 dönemi infaz kuralı uygulanacak"));

    // 647 with no penal-code article: the former code.
    r = _dosya_satiri(1, "01.01.2003 2 YIL 647 S.K. 19 (1/2)");
    EXPECT_EQ(r.kanun, "765");
    EXPECT_TRUE(suphe_var(r, "765 sayılı (mülga) TCK cezası"));

    r = _dosya_satiri(1, "01.01.2016 TCK 314/2 6 YIL 3 AY 3713 S.K. 17 MD 3/4 KES.TAR: 14.09.2019");
    // Citing Law 3713 in the execution part sets this mark, while the crime itself stays under the
    // TCK article.
    EXPECT_TRUE(r.isaretler.count("teror"));
    EXPECT_EQ(r.oran_belgede, "3/4");
    EXPECT_EQ(r.kesinlesme_tarihi, T(2019, 9, 14));   // a point between the words of the label

    r = _dosya_satiri(1, "01.01.2016 TCK 142/1 2 YIL 5275 S.K. 107 1/2 Kesinleşme Tarihi: 03.04.2018 2 KEZ FIRAR KAPALI");
    EXPECT_EQ(r.kesinlesme_tarihi, T(2018, 4, 3));
    EXPECT_TRUE(r.firar_belgede);
    // The number before KEZ is the count of escapes, not part of the sentence, and KAPALI after it
    // sets its own flag.
    EXPECT_EQ(r.firar_sayisi, 2);
    EXPECT_TRUE(r.firar_kapali);
    EXPECT_TRUE(suphe_var(r, "'firarlı'"));

    r = _dosya_satiri(1, "01.01.2016 TCK 142/1 2 YIL 5275 S.K. 107 1/2 MÜK.");
    EXPECT_TRUE(r.mukerrir_belgede);
    // The abbreviation alone, with no added days and no count, is read as once.
    EXPECT_EQ(r.mukerrir_kez_belgede, 1);
    EXPECT_TRUE(suphe_var(r, "'Mük.'"));

    r = _dosya_satiri(1, "01.01.2016 TCK 106/1 3000 TL YERINE 100 GUN 5275 S.K. 106/9");
    EXPECT_TRUE(r.para_cezasindan_cevrilen);
    EXPECT_EQ(r.adli_para_tl, "3000 TL YERINE");
    // In a fine turned into prison, the days are the sentence and the amount is kept as text. Such
    // a row has no rate, and that must not be reported as unreadable.
    EXPECT_EQ(r.secilen, (CezaSuresi{0, 0, 100}));
    EXPECT_FALSE(suphe_var(r, SUPHE_ORAN_OKUNAMADI));

    r = _dosya_satiri(1, "01.01.2016 TCK 188/3 10 YIL 5275 S.K. 110 (3/4)");
    EXPECT_TRUE(r.ozel_infaz_belgede);

    r = _dosya_satiri(1, "01.01.2016 TCK 142/1 2 YIL 5275 S.K. 108/1-C");
    // The row contains no fraction; 2/3 follows from the citation 108/1-C itself, which also sets
    // the ictima mark.
    EXPECT_EQ(r.oran_belgede, "2/3");
    EXPECT_TRUE(r.isaretler.count("ictima"));
}

TEST(IlamSatiri, OcrGuveniDusukKelimeler) {
    // The second value is the confidence in percent, shown rounded: 62.6 becomes %63. The words at
    // 95 and 99 come before 142/1 and must be absent, because the text searched for runs straight
    // from the heading to '142/1'.
    std::vector<Kelime> k = {{"01.01.2016", 95.0}, {"TCK", 99.0}, {"142/1", 62.6}, {"2", 63.0},
                             {"YIL", 40.0},        {"5275", 91.0}, {"1/2", 99.0}};
    auto r = _dosya_satiri(1, "01.01.2016 TCK 142/1 2 YIL 5275 1/2", &k);
    EXPECT_TRUE(suphe_var(r, "OCR güveni düşük: '142/1' (%63), '2' (%63)")) << supheler(r);
    // The word list is optional; without it no confidence suspicion can arise.
    auto r2 = _dosya_satiri(1, "01.01.2016 TCK 142/1 2 YIL 5275 1/2");
    EXPECT_FALSE(suphe_var(r2, "OCR güveni"));
}

// Later stages match on these words: a change here must be deliberate.
TEST(IlamSatiri, SonrakiAsamalarinEslestigiKelimeler) {
    // The searched words must stay inside the message templates. Rewording a template without its
    // key word would still compile, but the stages that look for the word would no longer find the
    // suspicion.
    EXPECT_NE(SUPHE_SUC_OKUNAMADI.find(ANAHTAR_OKUNAMADI), std::string_view::npos);
    EXPECT_NE(SUPHE_MADDE_OKUNAMADI.find(ANAHTAR_OKUNAMADI), std::string_view::npos);
    EXPECT_NE(SUPHE_CEZA_OKUNAMADI.find(ANAHTAR_OKUNAMADI), std::string_view::npos);
    EXPECT_NE(SUPHE_ORAN_OKUNAMADI.find(ANAHTAR_OKUNAMADI), std::string_view::npos);
    EXPECT_NE(SUPHE_MADDE_BOLU.find(ANAHTAR_OKUNAMADI), std::string_view::npos);
    // Here the key must open the message, not merely occur in it, hence position 0.
    EXPECT_EQ(SUPHE_CEZA_BELIRSIZ.find(ANAHTAR_CEZA_BELIRSIZ), 0u);
    EXPECT_NE(SUPHE_CEZA_BELIRSIZ.find(ANAHTAR_BELIRSIZ), std::string_view::npos);
    EXPECT_NE(SUPHE_SUC_DEFTER_YILI.find(ANAHTAR_DEFTER_YILI), std::string_view::npos);
    EXPECT_NE(SUPHE_MADDE_GECERSIZ.find(ANAHTAR_KABUL), std::string_view::npos);
    EXPECT_NE(SUPHE_108_1_C.find(ANAHTAR_KABUL), std::string_view::npos);
    EXPECT_NE(SUPHE_ORAN_INDIRIM.find(ANAHTAR_KABUL), std::string_view::npos);
    EXPECT_EQ(std::string_view(SUPHE_TCK_DISI).substr(0, ANAHTAR_TCK_DISI.size()), ANAHTAR_TCK_DISI);
    EXPECT_EQ(doldur("a {} b {}", {"1", "2"}), "a 1 b 2");
    // Placeholders are filled from left to right; with too few values, the rest stay as "{}" and
    // nothing throws.
    EXPECT_EQ(doldur("a {} b {}", {"1"}), "a 1 b {}");
}

TEST(IlamSatiri, BosVeAnlamsizSatirCokmez) {
    // Empty, truncated and invalid UTF-8 rows must still return a record with at least one
    // suspicion, so that an unreadable row is never mistaken for a complete one. A lone date also
    // counts as incomplete, having neither article nor sentence.
    for (const char* ham : {"", "   ", "TCK", "TCK /", "5275", "((((", "MUEBBET", "01.01.2016", "\xff\xfe"}) {
        auto r = _dosya_satiri(1, ham);
        EXPECT_FALSE(r.supheler.empty()) << ham;
    }
}

}  // namespace
}  // namespace kovelti
