// The layout layer on its own: page flow, tables across pages with their header
// repeated, a row taller than a page split between its lines, keep-together
// groups, column spans, page numbers, and text that must survive drawing.
#include <gtest/gtest.h>

#include "adapters/pdf/pdf_duzen.hpp"
#include "adapters/pdf/pdf_yazi_tipi.hpp"
#include "ortak/desen.hpp"
#include "ortak/dosya.hpp"
#include "ortak/surec.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"
#include "ortak_test_yardim/pdf_okuma.hpp"

namespace kovelti {
namespace {

using test::pdf_oku;

// Builds documents through Duzen and reads the finished bytes back with pdf_oku, so the checks
// fall on page text, page count and metadata instead of on drawing calls. The builders here supply
// a default style, a page template and tables; a test adds its blocks in reading order and calls
// pdf() last, which can also report the page count through a pointer. The font names returned by
// _yazi_tipi_kaydet go into the Duzen constructor. Several tests depend on exact filler counts, so
// a change in line height or margins moves their page breaks.
Stil normal() { return Stil{}; }

SayfaSablonu sablon() {
    SayfaSablonu s;
    s.alt_sol = "Deneme altbilgisi";
    s.baslik = "Deneme belgesi";
    s.yazar = "Kovelti";
    return s;
}

// Turns each string into one cell that spans a single column and leaves both optional settings
// unset, so a row made here needs as many strings as the table has widths.
TabloSatiri sat(const std::vector<std::string>& hucreler) {
    TabloSatiri r;
    for (const auto& h : hucreler) r.hucreler.push_back(Hucre{h, std::nullopt, std::nullopt, 1});
    return r;
}

Tablo iki_sutun(std::vector<std::string> baslik) {
    Tablo t;
    // 40 + 144 gives 184 mm, the same total as the 20 + 20 + 20 + 124 columns of the span test.
    t.genislikler_mm = {40, 144};
    t.baslik.push_back(sat(baslik));
    t.baslik_zemini = Renk::hex(0xe6ebf2);
    t.ikinci_satir_zemini = Renk::hex(0xf7f9fb);
    return t;
}

int say(const std::string& metin, const std::string& parca) {
    int n = 0;
    // The search resumes behind the previous match, so overlaps are not counted: "aa" in "aaaa"
    // gives 2. parca must not be empty, because an empty string matches at the same position again
    // and the loop would not end.
    for (auto k = metin.find(parca); k != std::string::npos; k = metin.find(parca, k + parca.size())) ++n;
    return n;
}

TEST(PdfDuzen, TabloSayfalaraBolununceBaslikTekrarlanirSatirBolunmez) {
    Duzen d(sablon(), _yazi_tipi_kaydet());
    d.paragraf("Uzun tablo", normal());
    Tablo t = iki_sutun({"Sıra başlığı", "Açıklama başlığı"});
    for (int i = 1; i <= 80; ++i)
        t.satirlar.push_back(sat({"S" + std::to_string(i), "ilk-" + std::to_string(i) + "\nson-" + std::to_string(i)}));
    d.tablo(std::move(t));
    int sayfa = 0;
    const auto p = pdf_oku(d.pdf(&sayfa));
    ASSERT_TRUE(p.acildi);
    ASSERT_GE(p.sayfalar.size(), 3u);
    EXPECT_EQ(int(p.sayfalar.size()), sayfa);
    for (std::size_t s = 0; s < p.sayfalar.size(); ++s) {
        // Exactly 1 covers two failures at once: 0 means the header was not repeated on a
        // continuation page, 2 that it was drawn twice.
        EXPECT_EQ(say(p.sayfalar[s], "Sıra başlığı"), 1) << "sayfa " << s + 1;
        EXPECT_NE(p.sayfalar[s].find("Sayfa " + std::to_string(s + 1)), std::string::npos);
        EXPECT_NE(p.sayfalar[s].find("Deneme altbilgisi"), std::string::npos);
    }
    // Both lines of every row are on the page of its first line.
    for (int i = 1; i <= 80; ++i) {
        int ilk = -1, son = -1;
        // The word boundary keeps "ilk-1" from matching inside "ilk-10", which would report the
        // wrong page for row 1.
        const Desen ilk_d("ilk-" + std::to_string(i) + "\\b"), son_d("son-" + std::to_string(i) + "\\b");
        for (std::size_t s = 0; s < p.sayfalar.size(); ++s) {
            if (ilk_d.bulur(p.sayfalar[s])) ilk = int(s);
            if (son_d.bulur(p.sayfalar[s])) son = int(s);
        }
        // Needed beside the equality check: if both lines of a row were lost, ilk and son would
        // both be -1 and compare equal.
        EXPECT_NE(ilk, -1) << i;
        EXPECT_EQ(ilk, son) << "satır " << i;
    }
}

TEST(PdfDuzen, SayfadanUzunSatirSatirAralarindanBolunur) {
    Duzen d(sablon(), _yazi_tipi_kaydet());
    Tablo t = iki_sutun({"Konu", "Çok uzun hücre"});
    // One cell of 200 lines cannot fit on a page, so the row itself has to be split, unlike the
    // two-line rows of the previous test.
    std::string uzun;
    for (int i = 1; i <= 200; ++i) uzun += "satir-" + std::to_string(i) + "\n";
    t.satirlar.push_back(sat({"tek satır", uzun}));
    t.satirlar.push_back(sat({"sonraki", "sonraki satırın metni"}));
    d.tablo(std::move(t));
    const auto p = pdf_oku(d.pdf());
    ASSERT_GE(p.sayfalar.size(), 2u);
    const std::string hepsi = p.metin();
    std::size_t konum = 0;
    for (int i = 1; i <= 200; ++i) {
        const std::string parca = "satir-" + std::to_string(i);
        const Desen r(parca + "\\b");
        const auto m = r.ara(hepsi, konum);
        ASSERT_TRUE(m.has_value()) << parca << " yok ya da sırası bozuk";
        // Starting each search at the end of the last match proves the order. The second search
        // from there proves that a line at a page break was not printed again on the next page.
        konum = m->son();
        EXPECT_FALSE(r.ara(hepsi, konum).has_value()) << parca << " iki kez basılmış";
    }
    for (const auto& s : p.sayfalar) EXPECT_EQ(say(s, "Çok uzun hücre"), 1);
    EXPECT_NE(hepsi.find("sonraki satırın metni"), std::string::npos);
}

TEST(PdfDuzen, BirlikteTutulanGrupSigmazsaYeniSayfadaBaslar) {
    Duzen d(sablon(), _yazi_tipi_kaydet());
    // The count is tuned: 66 paragraphs fit on page 1 but leave too little room for the heading
    // plus its table. With fewer the group could fit there and the test would show nothing.
    for (int i = 0; i < 66; ++i) d.paragraf("dolgu paragrafı " + std::to_string(i), normal());
    d.birlikte_basla();
    d.paragraf("GRUP BAŞLIĞI", Stil{true, 10, 12.5, {}, Hiza::sol, 7, 3, 0});
    Tablo t = iki_sutun({"a", "b"});
    for (int i = 0; i < 6; ++i) t.satirlar.push_back(sat({"grup-" + std::to_string(i), "x"}));
    d.tablo(std::move(t));
    d.birlikte_bitir();
    const auto p = pdf_oku(d.pdf());
    ASSERT_EQ(p.sayfalar.size(), 2u);
    EXPECT_EQ(p.sayfalar[0].find("GRUP BAŞLIĞI"), std::string::npos);
    EXPECT_NE(p.sayfalar[1].find("GRUP BAŞLIĞI"), std::string::npos);
    EXPECT_NE(p.sayfalar[1].find("grup-5"), std::string::npos);
    // The last filler still being on page 1 shows that the break falls directly before the group
    // and not earlier.
    EXPECT_NE(p.sayfalar[0].find("dolgu paragrafı 65"), std::string::npos);
}

TEST(PdfDuzen, GrupArdindakiTablonunBasiOlmadanSayfaSonundaKalmaz) {
    // The same document is built with and without a table after the group; that table is the sole
    // difference that may move the heading.
    for (bool tablo_var : {false, true}) {
        Duzen d(sablon(), _yazi_tipi_kaydet());
        // 72 paragraphs leave room for the heading alone, but not for the heading and the start of
        // a table.
        for (int i = 0; i < 72; ++i) d.paragraf("dolgu " + std::to_string(i), normal());
        d.birlikte_basla();
        d.paragraf("BÖLÜM BAŞLIĞI", normal());
        // The group is closed before the table is added, so its placement has to take the block
        // that follows into account.
        d.birlikte_bitir();
        if (tablo_var) {
            Tablo t = iki_sutun({"a", "b"});
            t.satirlar.push_back(sat({"ilk satır", "x"}));
            d.tablo(std::move(t));
        }
        const auto p = pdf_oku(d.pdf());
        ASSERT_GE(p.sayfalar.size(), tablo_var ? 2u : 1u);
        const bool ilk_sayfada = p.sayfalar[0].find("BÖLÜM BAŞLIĞI") != std::string::npos;
        EXPECT_EQ(ilk_sayfada, !tablo_var);
    }
}

TEST(PdfDuzen, SutunBirlestirmeMetniTumGenisligeYayar) {
    Duzen d(sablon(), _yazi_tipi_kaydet());
    Tablo t;
    t.genislikler_mm = {20, 20, 20, 124};
    TabloSatiri birlesik;
    // The text is far too long for one line in the first 20 mm column. Spanning 4 columns gives it
    // 184 mm, and the search below finds it unbroken.
    birlesik.hucreler.push_back(Hucre{"Birleşik hücrede tek satırda duran uzunca bir metin", std::nullopt, std::nullopt, 4});
    t.satirlar.push_back(birlesik);
    t.satirlar.push_back(sat({"a", "b", "c", "d"}));
    d.tablo(std::move(t));
    const auto p = pdf_oku(d.pdf());
    EXPECT_NE(p.metin().find("Birleşik hücrede tek satırda duran uzunca bir metin"), std::string::npos) << p.metin();
}

TEST(PdfDuzen, TurkceHarflerVeIsaretlerOkunurAyristirilmisHarfBirlesir) {
    Duzen d(sablon(), _yazi_tipi_kaydet());
    d.paragraf("ĞÜŞİÖÇ ğüşıöç ✓ ✗ ≠ ⚠ ► —", normal());
    // The bytes CC 87 are U+0307. The text read back must hold the single letter İ, or a search
    // for "İSTANBUL" would miss it.
    d.paragraf("I\xCC\x87STANBUL", normal());   // I + combining dot above
    // FF and FE never occur in valid UTF-8. The test asks that the text after them survives and
    // leaves open what is drawn in their place.
    d.paragraf(std::string("bozuk \xFF\xFE bayt"), normal());
    const auto p = pdf_oku(d.pdf());
    ASSERT_TRUE(p.acildi);
    EXPECT_NE(p.metin().find("ĞÜŞİÖÇ ğüşıöç ✓ ✗ ≠ ⚠ ► —"), std::string::npos) << p.metin();
    EXPECT_NE(p.metin().find("İSTANBUL"), std::string::npos) << p.metin();
    EXPECT_NE(p.metin().find("bayt"), std::string::npos);
    EXPECT_EQ(p.baslik, "Deneme belgesi");
    EXPECT_EQ(p.yazar, "Kovelti");
    // A4 in points: 210 / 25.4 × 72 = 595.28 and 297 / 25.4 × 72 = 841.89.
    EXPECT_NEAR(p.genislik_pt, 595.28, 0.5);
    EXPECT_NEAR(p.yukseklik_pt, 841.89, 0.5);
}

TEST(PdfDuzen, ImzaBloguIzgarasizIkiSutun) {
    Duzen d(sablon(), _yazi_tipi_kaydet());
    d.tablo(imza_blogu({"Hesaplayan", "Kontrol eden"}, "Adı Soyadı / İmza", 92, Stil{true}, Stil{}));
    const auto p = pdf_oku(d.pdf());
    // The name line is listed twice because each of the two titles has its own.
    EXPECT_EQ(test::sirada_olmayan(p.metin(), {"Hesaplayan", "Kontrol eden", "Adı Soyadı / İmza", "Adı Soyadı / İmza"}),
              "");
}

TEST(PdfDuzen, BosBelgeBileGecerliTekSayfa) {
    Duzen d(sablon(), _yazi_tipi_kaydet());
    int sayfa = 0;
    const auto p = pdf_oku(d.pdf(&sayfa));
    ASSERT_TRUE(p.acildi);
    EXPECT_EQ(sayfa, 1);
    EXPECT_EQ(p.sayfalar.size(), 1u);
}

TEST(PdfDuzen, VeriKokundekiYaziTipiOnceGelir) {
    test::GeciciKlasor k;
    std::filesystem::create_directories(k / "araclar/yazitipi");
    // Needs DejaVu Serif installed at this path; copy_file throws if it is missing, and the test
    // then fails before any font is registered.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", k / "araclar/yazitipi/normal.ttf");
    const YaziTipleri y = _yazi_tipi_kaydet(k.yol());
    EXPECT_EQ(y.normal, "DejaVu Serif");
    EXPECT_EQ(y.kalin, "DejaVu Serif");   // no bold file: the regular one serves
    Duzen d(sablon(), y);
    d.paragraf("Türkçe metin", normal());
    dosya_yaz(k / "d.pdf", d.pdf());
    const auto s = surec_calistir("pdffonts", {(k / "d.pdf").string()});
    // An embedded subset is listed under a tag and a plus sign before the font name, so this shows
    // that the file's font was really drawn with, not merely named.
    EXPECT_NE(s.cikti.find("+DejaVuSerif"), std::string::npos) << s.cikti;
    // A later call without a folder must return the default again, so the registration above may
    // not leak into other documents.
    EXPECT_EQ(_yazi_tipi_kaydet().normal, "DejaVu Sans");
}

TEST(PdfDuzen, YaziTipiDosyasiYoksaYerlesikYuzKullanilir) {
    // A folder that does not exist must still yield a usable font name instead of an empty one or
    // an exception.
    const YaziTipleri y = _yazi_tipi_kaydet(std::filesystem::path("/yok/boyle/bir/klasor"));
    EXPECT_FALSE(y.normal.empty());
    Duzen d(sablon(), YaziTipleri{});
    d.paragraf("Türkçe metin", normal());
    EXPECT_TRUE(pdf_oku(d.pdf()).acildi);
}

}  // namespace
}  // namespace kovelti
