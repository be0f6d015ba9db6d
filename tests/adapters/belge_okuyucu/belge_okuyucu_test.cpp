// Direct readings: dispatch by extension, plain text, the PDF text layer, UDF and
// DOCX archives, and every message of a file that cannot be read this way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_metin.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_xml.hpp"
#include "adapters/belge_okuyucu/ilerleme.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/belge_uretici.hpp"

namespace kovelti {
namespace {
namespace fs = std::filesystem;
using test::GeciciKlasor;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> metinler(const OkunanBelge& b) {
    std::vector<std::string> r;
    for (const auto& s : b.satirlar) r.push_back(s.metin());
    return r;
}

// Reads through the full dispatch and returns the error text; the placeholder shows up in the
// comparison when the file was read without an error.
std::string hata_mesaji(const fs::path& yol) {
    try {
        belge_oku_adaylar(yol);
    } catch (const BelgeHatasi& e) {
        return e.what();
    }
    return "(hata yok)";
}

// ---- plain text and dispatch ------------------------------------------------

TEST(MetinSatirlari, BosSatirlarDuserKelimelerHerBosluktaBolunur) {
    // The input mixes a no-break space, a tab, a form feed, the line separator U+2028 and a lone
    // carriage return. The literal is split before "beş" because b is a hex digit and would
    // otherwise be taken into the escape.
    auto s = metinden_satirlar("  bir\xc2\xa0iki\t üç \r\n\r\n   \n\fdört\xe2\x80\xa8" "beş\r");
    // Lines end at CRLF, LF, a lone CR and U+2028 alike, so "dört" and "beş" are separate. The two
    // blank lines in between leave no empty entries.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].kelimeler.size(), 3u);
    EXPECT_EQ(s[0].metin(), "bir iki üç");
    EXPECT_EQ(s[1].metin(), "dört");
    EXPECT_EQ(s[2].metin(), "beş");
    // Directly read text has no confidence at all, which differs from a confidence of 0.
    EXPECT_FALSE(s[0].kelimeler[0].guven.has_value());
}

TEST(BelgeOku, TxtBomAtilirCrlfVeBosSatirlarTemizlenir) {
    GeciciKlasor k;
    // The byte order mark must go, or the first line would not equal "MÜDDETNAME". Runs of spaces
    // between words shrink to one, because lines are rebuilt from their words.
    dosya_yaz(k / "m.txt", "\xef\xbb\xbfMÜDDETNAME\r\n\r\nSıra  Esas No\r\n   \r\n1     2019/123\r\n");
    auto adaylar = belge_oku_adaylar(k / "m.txt");
    ASSERT_EQ(adaylar.size(), 1u);
    // Plain text shares the source name of the PDF text layer; the empty setting name tells it
    // apart from a PDF reading.
    EXPECT_EQ(adaylar[0].kaynak, "pdf_metin");
    EXPECT_EQ(adaylar[0].ocr_ayari, "");
    EXPECT_EQ(adaylar[0].neden, "");
    EXPECT_EQ(adaylar[0].dosya, "m.txt");
    EXPECT_THAT(metinler(adaylar[0]), ElementsAre("MÜDDETNAME", "Sıra Esas No", "1 2019/123"));
}

TEST(BelgeOku, TxtUtf8DegilseAcikMesaj) {
    GeciciKlasor k;
    // The byte DC opens a two-byte sequence in UTF-8, and the D after it cannot continue one, so
    // the file is rejected instead of being read with wrong letters. The literal is split because
    // D is a hex digit.
    dosya_yaz(k / "eski.txt", "M\xdc" "DDETNAME\n");  // Latin-5 Ü
    EXPECT_EQ(hata_mesaji(k / "eski.txt"),
              "Metin dosyası UTF-8 değil: eski.txt (UTF-8 olarak kaydedip yeniden yükleyin).");
}

TEST(BelgeOku, DosyaYokVeDesteklenmeyenTur) {
    GeciciKlasor k;
    // The message for a missing file gives the full path, unlike the encoding message above, which
    // gives only the file name.
    EXPECT_EQ(hata_mesaji(k / "yok.pdf"), "Dosya bulunamadı: " + (k / "yok.pdf").string());
    dosya_yaz(k / "eski.doc", "x");
    EXPECT_EQ(hata_mesaji(k / "eski.doc"),
              "Desteklenmeyen dosya türü: .doc (PDF, UDF, DOCX, JPEG, PNG, TIFF desteklenir)");
    dosya_yaz(k / "uzantisiz", "x");
    // Without an extension the place in the message stays empty, which explains the two spaces in
    // the expected text.
    EXPECT_EQ(hata_mesaji(k / "uzantisiz"),
              "Desteklenmeyen dosya türü:  (PDF, UDF, DOCX, JPEG, PNG, TIFF desteklenir)");
}

// ---- PDF text layer ---------------------------------------------------------

TEST(PdfMetni, UcOkumaSirasiylaVeTabloSatirlariKorunur) {
    GeciciKlasor k;
    auto satirlar = test::ornek_satirlar("muddetname.txt");
    test::metin_pdf_yaz(k / "m.pdf", {satirlar});
    auto adaylar = belge_oku_adaylar(k / "m.pdf");
    // The order of the three readings is part of the contract: layout first, then plain, then
    // pdfium. Other tests take the first one as the layout reading.
    ASSERT_EQ(adaylar.size(), 3u);
    EXPECT_EQ(adaylar[0].ocr_ayari, "pdf-düzen");
    EXPECT_EQ(adaylar[1].ocr_ayari, "pdf-düz");
    EXPECT_EQ(adaylar[2].ocr_ayari, "pdfium");
    for (const auto& a : adaylar) {
        EXPECT_EQ(a.kaynak, "pdf_metin");
        EXPECT_EQ(a.neden, "");
        EXPECT_THAT(a.metin(), HasSubstr("ANKARA CUMHURİYET BAŞSAVCILIĞI"));
    }
    // The layout reading keeps each ilam row on one line.
    EXPECT_THAT(metinler(adaylar[0]),
                ::testing::Contains("1 Ankara 5. Asliye Ceza 2019/123 2020/45 01.06.2018 15.09.2020 2 yıl 6 ay 0 gün"));
}

TEST(PdfMetni, SayfalarSirayla) {
    GeciciKlasor k;
    test::metin_pdf_yaz(k / "iki.pdf", {{"BİRİNCİ SAYFA satırı ile yeterince uzun bir metin, seksen karakteri geçsin diye"},
                                        {"İKİNCİ SAYFA satırı"}});
    auto okumalar = pdf_metinleri(k / "iki.pdf");
    ASSERT_EQ(okumalar.size(), 3u);
    // Both positions are checked against npos first. npos is the largest value, so a missing
    // second page would otherwise pass the order check.
    for (const auto& [ad, metin] : okumalar) {
        auto a = metin.find("BİRİNCİ"), b = metin.find("İKİNCİ");
        ASSERT_NE(a, std::string::npos) << ad;
        ASSERT_NE(b, std::string::npos) << ad;
        EXPECT_LT(a, b) << ad;
    }
}

TEST(PdfMetni, SeksenBirKarakterYeterKodNoktasiSayilir) {
    GeciciKlasor k;
    // 81 code points, many of them two bytes long.
    std::string satir;
    // Twenty-seven times three characters is 81, one more than the 80 that
    // SahteOcr.ZorlaVeKisaMetinKatmani sends to recognition, so the two tests enclose the limit
    // from both sides.
    for (int i = 0; i < 27; ++i) satir += "ĞŞA";
    // Guards the test itself: the limit is only tested if the text has exactly 81 characters,
    // although it takes 135 bytes.
    ASSERT_EQ(karakter_say(satir), 81u);
    test::metin_pdf_yaz(k / "kisa.pdf", {{satir}});
    auto adaylar = belge_oku_adaylar(k / "kisa.pdf");
    ASSERT_EQ(adaylar.size(), 3u);
    EXPECT_EQ(adaylar[0].kaynak, "pdf_metin");
    EXPECT_EQ(adaylar[0].metin(), satir);
}

TEST(PdfMetni, BosParolaylaSifreliPdfOkunur) {
    GeciciKlasor k;
    // The user password is empty and only the owner password is set. Such a file opens without
    // asking, so it must be read like an ordinary PDF.
    test::sifreli_pdf_yaz(k / "s.pdf",
                          {"MUDDETNAME", "1 Ankara 5. Asliye Ceza 2019/123 2020/45 01.06.2018 15.09.2020",
                           "2 Ankara 12. Agir Ceza 2020/311 2021/77 14.02.2020 03.11.2021"},
                          "", "sahip-parolasi");
    auto adaylar = belge_oku_adaylar(k / "s.pdf");
    ASSERT_FALSE(adaylar.empty());
    EXPECT_EQ(adaylar[0].kaynak, "pdf_metin");
    EXPECT_THAT(adaylar[0].metin(), HasSubstr("2019/123"));
}

TEST(PdfMetni, OkunamayanPdfMetinVermezVeMesajiAcik) {
    GeciciKlasor k;
    dosya_yaz(k / "sahte.pdf", "Bu bir PDF değil, yalnızca metin.\n");
    // The extraction reports failure as an empty list and does not throw. The message the user
    // sees comes from belge_oku_adaylar.
    EXPECT_TRUE(pdf_metinleri(k / "sahte.pdf").empty());
    EXPECT_EQ(hata_mesaji(k / "sahte.pdf"), "PDF dosyası açılamadı (bozuk veya PDF değil).");

    test::metin_pdf_yaz(k / "tam.pdf", {test::ornek_satirlar("muddetname.txt")});
    std::string bayt = dosya_oku(k / "tam.pdf");
    // The first 200 bytes still begin like a PDF, but the cross-reference data and trailer at the
    // end are lost.
    dosya_yaz(k / "kesik.pdf", bayt.substr(0, 200));
    EXPECT_EQ(hata_mesaji(k / "kesik.pdf"), "PDF dosyası açılamadı (bozuk veya PDF değil).");

    test::sifreli_pdf_yaz(k / "parolali.pdf", {"GIZLI METIN"}, "kullanici", "sahip");
    // A locked file gives the same empty list as a broken one, so the cause has to be found
    // separately for the message to name the password.
    EXPECT_TRUE(pdf_metinleri(k / "parolali.pdf").empty());
    EXPECT_EQ(hata_mesaji(k / "parolali.pdf"),
              "PDF dosyası parola korumalı; parolasız bir kopyasını (veya çıktısını) yükleyin.");
    EXPECT_FALSE(ilerleme::oku()["aktif"].get<bool>());
}

// ---- UDF --------------------------------------------------------------------

// Builds content.xml: every piece of text is appended to <content> and pointed
// at by offset and length.
class Udf {
public:
    // The offset is taken before the text is appended, and both numbers count code points. After
    // "MÜDDETNAME" at 0 with length 10, the next piece starts at 11, because the newline added
    // below is not part of the length.
    std::string parca(const std::string& metin) {
        std::u32string k = kod_noktalari(metin);
        std::string a = "<content startOffset=\"" + std::to_string(icerik_.size()) + "\" length=\"" +
                        std::to_string(k.size()) + "\"/>";
        icerik_ += k;
        // The newline keeps neighbouring pieces apart, so the plain content can be split into
        // lines when no elements are there.
        icerik_ += U'\n';
        return a;
    }
    std::string paragraf(const std::string& metin) { return "<paragraph>" + parca(metin) + "</paragraph>"; }
    // One paragraph for each string: the number of strings is the height of the stack that the
    // table tests depend on.
    std::string hucre(const std::vector<std::string>& paragraflar) {
        std::string r = "<cell>";
        for (const auto& p : paragraflar) r += paragraf(p);
        return r + "</cell>";
    }
    // Several cells may be built in one expression, where C++ does not fix which operand runs
    // first. This does no harm, since every piece carries the offset it received.
    void ekle(const std::string& oge) { ogeler_ += oge; }
    // Without the elements part the reader has nothing to follow but the content itself. CDATA
    // lets the collected text go in unescaped.
    std::string xml(bool ogeli = true) const {
        std::string r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template format_id=\"1.8\"><content><![CDATA[" +
                        utf8_yaz(icerik_) + "]]></content>";
        if (ogeli) r += "<elements resolver=\"hvl-default\">" + ogeler_ + "</elements>";
        return r + "</template>";
    }

private:
    // Kept as UTF-32 so that its size is a number of characters, which is what the offsets count.
    std::u32string icerik_;
    std::string ogeler_;
};

// Packs the XML as content.xml and calls the UDF reader directly, without the choice by extension
// or the wrapping into candidates.
std::vector<std::string> udf_oku(const std::string& xml) {
    GeciciKlasor k;
    test::zip_yaz(k / "b.udf", {{"content.xml", xml}});
    return udf_satirlari(k / "b.udf");
}

TEST(Udf, ParagraflarVeSatirSatirTablo) {
    Udf u;
    u.ekle(u.paragraf("MÜDDETNAME"));
    u.ekle(u.paragraf("   "));
    // Each table row becomes one line with its cells joined by a space. The tab and the double
    // space inside a cell shrink to single spaces, and the blank paragraph above leaves no line.
    u.ekle("<table><row>" + u.hucre({"1"}) + u.hucre({"Ankara 5. Asliye Ceza"}) + u.hucre({"2019/123"}) +
           "</row><row>" + u.hucre({"2"}) + u.hucre({"Ankara 12.\tAğır  Ceza"}) + u.hucre({"2020/311"}) +
           "</row></table>");
    EXPECT_THAT(udf_oku(u.xml()), ElementsAre("MÜDDETNAME", "1 Ankara 5. Asliye Ceza 2019/123",
                                              "2 Ankara 12. Ağır Ceza 2020/311"));
}

TEST(Udf, SutunBasinaBirHucreIlamBasinaBirSatir) {
    Udf u;
    // All records sit in one row, with a stack of three in each column. The first entries form the
    // first line, the second entries the next, and so on; "Ankara" has no second entry and appears
    // only once.
    u.ekle("<table><row>" + u.hucre({"1", "2", "3"}) + u.hucre({"2019/123", "2020/311", "2021/908"}) +
           u.hucre({"01.06.2018", "14.02.2020", "22.08.2021"}) + u.hucre({"Ankara"}) + "</row></table>");
    EXPECT_THAT(udf_oku(u.xml()),
                ElementsAre("1 2019/123 01.06.2018 Ankara", "2 2020/311 14.02.2020", "3 2021/908 22.08.2021"));
}

TEST(Udf, IkiEtiketliTekParagrafIkiGirdiSayilir) {
    Udf u;
    // The label cell is a single paragraph but holds two labels ending in a colon. Counted as two
    // entries it matches the stack of two values, so each label meets its own value.
    u.ekle("<table><row>" + u.hucre({"Adı Soyadı: Baba Adı:"}) + u.hucre({"AHMET YILMAZ", "MEHMET"}) +
           "</row></table>");
    EXPECT_THAT(udf_oku(u.xml()), ElementsAre("Adı Soyadı: AHMET YILMAZ", "Baba Adı: MEHMET"));
}

TEST(Udf, TekYiginliHucreSatiriBolmez) {
    // The same row in a DOCX splits (see Docx.TekYiginliHucreSatiriBoler).
    Udf u;
    // Only one cell is stacked here, so no second stack confirms that the row holds three records,
    // and a UDF row stays in one piece.
    u.ekle("<table><row>" + u.hucre({"1"}) + u.hucre({"2019/123", "2020/311", "2021/908"}) + "</row></table>");
    EXPECT_THAT(udf_oku(u.xml()), ElementsAre("1 2019/123 2020/311 2021/908"));
}

TEST(Udf, OgelerYoksaVeyaBosKalirsaContentSatirlari) {
    Udf u;
    u.parca("MÜDDETNAME");
    u.parca("");
    u.parca("1 2019/123");
    // With no elements the lines come from the content, and the empty piece leaves no line.
    EXPECT_THAT(udf_oku(u.xml(false)), ElementsAre("MÜDDETNAME", "1 2019/123"));
    // Offsets that are not whole numbers, or past the end, select nothing.
    Udf v;
    v.parca("İLK SATIR");
    // Neither reference selects any text: one offset is not a number and the other lies far past
    // the end. As the elements then give no line at all, the reader falls back to the content.
    v.ekle("<paragraph><content startOffset=\"x\" length=\"3\"/><content startOffset=\"9999\" length=\"3\"/>"
           "</paragraph>");
    EXPECT_THAT(udf_oku(v.xml()), ElementsAre("İLK SATIR"));
}

TEST(Udf, UzunlukMetninSonundaKirpilirKarakterSayilir) {
    // "ĞÜŞ" is three characters and six bytes: offsets count characters.
    std::string xml = "<template><content>ĞÜŞ ABC</content><elements><paragraph>"
                      "<content startOffset=\"4\" length=\"99\"/></paragraph><paragraph>"
                      "<content startOffset=\"0\" length=\"3\"/></paragraph></elements></template>";
    // From offset 4 only three characters remain, so a length of 99 is cut to "ABC". The lines
    // follow the order of the elements, not the order of the text in the content.
    EXPECT_THAT(udf_oku(xml), ElementsAre("ABC", "ĞÜŞ"));
}

TEST(Udf, ContentXmlAdiBuyukKucukHarfeBakmaz) {
    GeciciKlasor k;
    Udf u;
    u.ekle(u.paragraf("SATIR"));
    // The entry lies in a subfolder, is written in other letter case and comes after an unrelated
    // entry; it must still be found.
    test::zip_yaz(k / "b.UDF", {{"sign.sgn", "x"}, {"alt/Content.XML", u.xml()}});
    auto adaylar = belge_oku_adaylar(k / "b.UDF");
    ASSERT_EQ(adaylar.size(), 1u);
    EXPECT_EQ(adaylar[0].kaynak, "udf");
    EXPECT_EQ(adaylar[0].ocr_ayari, "udf");
    EXPECT_EQ(adaylar[0].neden, "UYAP editör (UDF) belgesi — metni doğrudan okundu, OCR yok");
    EXPECT_THAT(metinler(adaylar[0]), ElementsAre("SATIR"));
}

// ---- DOCX -------------------------------------------------------------------

std::string docx_xml(const std::string& govde) {
    // Wraps the body in a minimal document. The section properties at the end are there as a body
    // element that must not produce a line.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
           govde + "<w:sectPr/></w:body></w:document>";
}
std::string p(const std::string& ic) { return "<w:p>" + ic + "</w:p>"; }
// The preserve attribute marks the spaces as meaningful, which matters for runs made of nothing
// but a space.
std::string r(const std::string& metin) { return "<w:r><w:t xml:space=\"preserve\">" + metin + "</w:t></w:r>"; }
// One paragraph with one run for each string, so as in the UDF helper the number of strings is the
// height of the stack.
std::string tc(const std::vector<std::string>& paragraflar) {
    std::string s = "<w:tc><w:tcPr/>";
    for (const auto& x : paragraflar) s += p(r(x));
    return s + "</w:tc>";
}

std::vector<std::string> docx_oku(const std::string& govde) {
    GeciciKlasor k;
    test::zip_yaz(k / "b.docx", {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", docx_xml(govde)}});
    return docx_satirlari(k / "b.docx");
}

TEST(Docx, SekmeKesmeVeYalnizBoslukluRunlar) {
    // The run holding a single space is the only gap between "Esas" and "No:"; dropping it would
    // join the words. A tab becomes a space, while both kinds of break start a new line.
    auto s = docx_oku(p(r("Esas") + r(" ") + r("No:") + "<w:r><w:tab/></w:r>" + r("2019/123")) +
                      p(r("Birinci") + "<w:r><w:br/></w:r>" + r("İkinci") + "<w:r><w:cr/></w:r>" + r("  ")) +
                      p("") + "<w:sdt><w:sdtContent>" + p(r("yok sayılır")) + "</w:sdtContent></w:sdt>");
    // The two spaces after the last break leave no line, nor does the empty paragraph, and the
    // paragraph wrapped in w:sdt is not read.
    EXPECT_THAT(s, ElementsAre("Esas No: 2019/123", "Birinci", "İkinci"));
}

TEST(Docx, TabloSatirlariVeIcIceTablo) {
    std::string ic = "<w:tbl><w:tr>" + tc({"iç"}) + tc({"tablo"}) + "</w:tr></w:tbl>";
    auto s = docx_oku("<w:tbl><w:tr>" + tc({"1"}) + tc({"Ankara 5. Asliye Ceza"}) + tc({"2019/123"}) +
                      "</w:tr><w:tr>" + tc({"2"}) + "<w:tc>" + ic + "</w:tc></w:tr></w:tbl>");
    // The outer cell holds two paragraphs (of the inner table): a DOCX row with
    // one stacked cell splits; the inner row is read again on its own.
    EXPECT_THAT(s, ElementsAre("1 Ankara 5. Asliye Ceza 2019/123", "2 iç", "tablo", "iç tablo"));
}

TEST(Docx, TekYiginliHucreSatiriBoler) {
    // Unlike in a UDF, a single stack is enough to split the row. The cell with one entry goes to
    // the first line only, so the later lines hold just their own number.
    auto s = docx_oku("<w:tbl><w:tr>" + tc({"1"}) + tc({"2019/123", "2020/311", "2021/908"}) + "</w:tr></w:tbl>");
    EXPECT_THAT(s, ElementsAre("1 2019/123", "2020/311", "2021/908"));
    // Stacked cells of different heights: one line.
    auto t = docx_oku("<w:tbl><w:tr>" + tc({"a", "b"}) + tc({"c", "d", "e"}) + "</w:tr></w:tbl>");
    // Stacks of two and three entries cannot be paired, so the row is kept whole in reading order
    // and no value is put next to the wrong one.
    EXPECT_THAT(t, ElementsAre("a b c d e"));
}

TEST(Docx, BuyukHarfUzantiDocxOkunur) {
    GeciciKlasor k;
    // The archive holds nothing but word/document.xml, so the reader does not depend on the other
    // parts of a Word file.
    test::zip_yaz(k / "M.DOCX", {{"word/document.xml", docx_xml(p(r("MÜDDETNAME")))}});
    auto adaylar = belge_oku_adaylar(k / "M.DOCX");
    ASSERT_EQ(adaylar.size(), 1u);
    // DOCX shares the source name "udf" with UYAP files; the setting name is what separates the
    // two.
    EXPECT_EQ(adaylar[0].kaynak, "udf");
    EXPECT_EQ(adaylar[0].ocr_ayari, "docx");
    EXPECT_EQ(adaylar[0].neden, "Word (.docx) belgesi — metni doğrudan okundu, OCR yok");
    EXPECT_THAT(metinler(adaylar[0]), ElementsAre("MÜDDETNAME"));
}

// ---- archive failures -------------------------------------------------------

TEST(ZipHatalari, HerDurumunMesaji) {
    GeciciKlasor k;
    // Expected twice below: for a file that is no archive at all, and for an archive without
    // word/document.xml. UDF has a separate message for each of these cases.
    const std::string word = "Word dosyası açılamadı (bozuk veya .docx değil; eski .doc ise .docx/PDF olarak kaydedin).";
    dosya_yaz(k / "a.udf", "düz metin");
    dosya_yaz(k / "a.docx", "düz metin");
    test::zip_yaz(k / "b.udf", {{"baska.xml", "<a/>"}});
    test::zip_yaz(k / "b.docx", {{"word/styles.xml", "<a/>"}});
    // The XML breaks off inside the elements, while the DOCX entry on the next line closes its
    // tags in the wrong order. Both archives are sound, so the failure comes from the parser.
    test::zip_yaz(k / "c.udf", {{"content.xml", "<template><content>x</content><elements>"}});
    test::zip_yaz(k / "c.docx", {{"word/document.xml", "<w:document><w:body></w:document>"}});
    dosya_yaz(k / "bos.udf", "");

    struct Durum {
        const char* dosya;
        std::string mesaj;
    } durumlar[] = {
        {"a.udf", "UDF dosyası açılamadı (bozuk veya UDF değil)."},
        {"bos.udf", "UDF dosyası açılamadı (bozuk veya UDF değil)."},
        {"a.docx", word},
        {"b.udf", "UDF dosyasının içinde content.xml bulunamadı."},
        {"b.docx", word},
        {"c.udf", "UDF dosyasındaki content.xml okunamadı (bozuk XML: "},
        {"c.docx", "Word dosyasındaki word/document.xml okunamadı (bozuk XML: "},
    };
    for (const auto& d : durumlar) {
        // Only the start is compared, because the text after "bozuk XML: " is the parser's own
        // description. The file name is printed on failure to show which case broke.
        EXPECT_THAT(hata_mesaji(k / d.dosya), ::testing::StartsWith(d.mesaj)) << d.dosya;
        EXPECT_FALSE(ilerleme::oku()["aktif"].get<bool>());
    }
}

TEST(ZipHatalari, SiniriAsanGirdiAcilmadanReddedilir) {
    GeciciKlasor k;
    // Compresses to a few kilobytes, expands past the bound.
    std::string dev(static_cast<std::size_t>(EN_BUYUK_XML_BAYT) + 1, ' ');
    test::zip_yaz(k / "bomba.udf", {{"content.xml", dev}});
    test::zip_yaz(k / "bomba.docx", {{"word/document.xml", dev}});
    // The archive itself stays under 1 MiB, so its size on disk says nothing about the limit; the
    // unpacked size of the entry has to be checked.
    EXPECT_LT(fs::file_size(k / "bomba.udf"), 1u << 20);
    // The entry is nothing but spaces and would fail as XML as well. Getting the size message
    // instead shows that the limit is checked before parsing.
    EXPECT_EQ(hata_mesaji(k / "bomba.udf"),
              "UDF dosyasının içindeki content.xml çok büyük (en çok 32 MB okunur; bozuk veya zararlı bir dosya "
              "olabilir).");
    EXPECT_EQ(hata_mesaji(k / "bomba.docx"),
              "Word dosyasının içindeki word/document.xml çok büyük (en çok 32 MB okunur; bozuk veya zararlı bir "
              "dosya olabilir).");
}

}  // namespace
}  // namespace kovelti
