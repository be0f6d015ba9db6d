// Recognition plumbing with a stand-in Tesseract (settings, pages, order, command
// line, environment, failures, progress) and the image steps on real pixels.
#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_ocr.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_pdf.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_tesseract.hpp"
#include "adapters/belge_okuyucu/ilerleme.hpp"
#include "sistem/yollar/yollar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/sahte_tesseract.hpp"

namespace kovelti {
namespace {
namespace fs = std::filesystem;
using test::GeciciKlasor;
using test::ResimBicimi;
using test::SahteTesseract;
using ::testing::ElementsAre;

// Only the joined words of each line come back, so tests can compare a whole reading with
// ElementsAre; confidences have to be checked separately.
std::vector<std::string> metinler(const OkunanBelge& b) {
    std::vector<std::string> r;
    for (const auto& s : b.satirlar) r.push_back(s.metin());
    return r;
}

std::vector<std::string> ayar_adlari(const std::vector<OkunanBelge>& v) {
    std::vector<std::string> r;
    for (const auto& b : v) r.push_back(b.ocr_ayari);
    return r;
}

// Returns the text of the BelgeHatasi that f throws. If nothing is thrown, the placeholder makes
// the comparison fail with readable output. Other exception types are not caught and fail the test
// by themselves.
std::string hata_mesaji(const std::function<void()>& f) {
    try {
        f();
    } catch (const BelgeHatasi& e) {
        return e.what();
    }
    return "(hata yok)";
}

// ---- word table -------------------------------------------------------------

TEST(TsvSatirlari, AnahtaraGoreGruplanirVeSiralanir) {
    std::string tsv =
        "level\tpage_num\tblock_num\tpar_num\tline_num\tword_num\tleft\ttop\twidth\theight\tconf\ttext\n"
        "1\t1\t0\t0\t0\t0\t0\t0\t2480\t900\t-1\t\n"
        "5\t1\t2\t1\t1\t1\t0\t0\t1\t1\t90\tikinci\n"
        "5\t1\t1\t2\t1\t1\t0\t0\t1\t1\t80\tayrı\n"
        "5\t1\t1\t1\t1\t1\t0\t0\t1\t1\t96.25\tbirinci\r\n"
        "5\t1\t1\t1\t1\t2\t0\t0\t1\t1\t70\t  \"tırnak  \n"
        "5\t1\t1\t1\t10\t1\t0\t0\t1\t1\t70\tonuncu\n"
        "5\t1\t1\t1\t2\t1\t0\t0\t1\t1\t70\t   \n"
        "5\t1\tx\t1\t1\t1\t0\t0\t1\t1\t70\tbozuk\n"
        "5\t1\t1\t1\n"
        "5\t1\t1\t1\t3\t1\t0\t0\t1\t1\tnan?\tgüvensiz\n";
    auto s = tsv_satirlari(tsv);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].metin(), "birinci \"tırnak");
    EXPECT_EQ(s[1].metin(), "güvensiz");
    EXPECT_EQ(s[2].metin(), "onuncu");  // line 10 after line 3: numbers, not text
    EXPECT_EQ(s[3].metin(), "ayrı");    // same line number, another paragraph
    EXPECT_EQ(s[4].metin(), "ikinci");
    ASSERT_TRUE(s[0].kelimeler[0].guven.has_value());
    EXPECT_DOUBLE_EQ(*s[0].kelimeler[0].guven, 96.25);
    // A confidence that is not a number costs only the confidence; the word itself stays in the
    // line.
    EXPECT_FALSE(s[1].kelimeler[0].guven.has_value());
    EXPECT_TRUE(tsv_satirlari("").empty());
    EXPECT_TRUE(tsv_satirlari("level\ttext\n").empty());
}

// ---- settings and preparation -----------------------------------------------

Sayfa sayfa(int genislik, bool bir_bit = false) {
    Sayfa s;
    s.resim = test::bos_resim(genislik, 20);
    // The recorded original width equals the picture width, so the choice of settings gives the
    // same answer whichever of the two it reads.
    s.ozgun_genislik = genislik;
    s.bir_bit = bir_bit;
    return s;
}

TEST(OcrAyarlari, DusukKaliteBesinciAyariAcar) {
    auto adlar = [](const std::vector<OcrAyari>& v) {
        std::vector<std::string> r;
        for (const auto& a : v) r.push_back(a.ad);
        return r;
    };
    // With wide pages that are not 1-bit, an empty request gives the four standard settings, in
    // this order. Other tests rely on the order when they index the candidates.
    EXPECT_THAT(adlar(ocr_ayarlari_sec({}, {sayfa(2000), sayfa(2000)})),
                ElementsAre("gri+keskin", "siyah-beyaz", "gri+sütun", "filigran-sil"));
    // One narrow page is enough: 1200 next to 2000 adds the fifth setting for the whole document.
    // The next check shows that a 1-bit page adds it too, even at full width.
    EXPECT_EQ(ocr_ayarlari_sec({}, {sayfa(2000), sayfa(1200)}).size(), 5u);
    EXPECT_EQ(ocr_ayarlari_sec({}, {sayfa(2000, true)}).back().ad, "1bit-yumusat");
    // An explicit request is filtered as well: the fifth setting alone, on a good page, leaves an
    // empty list. In the other direction, a 900 wide page does not add the fifth setting to a
    // request that names only the third.
    EXPECT_THAT(adlar(ocr_ayarlari_sec({OCR_AYARLARI()[4]}, {sayfa(2000)})), ElementsAre());
    EXPECT_THAT(adlar(ocr_ayarlari_sec({OCR_AYARLARI()[2]}, {sayfa(900)})), ElementsAre("gri+sütun"));
    // hardware_concurrency may return 0 when the count is unknown, which must still give one
    // worker. Otherwise half the cores are used, between 1 and 4: 1 core gives 1, 6 give 3, 16
    // give 4.
    const int cekirdek = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(_ocr_isci_sayisi(), std::clamp(cekirdek ? cekirdek / 2 : 1, 1, 4));
}

TEST(SayfaHazirla, BuyutmeKatsayisi) {
    const OcrAyari& gri = OCR_AYARLARI()[0];
    // From 1800 pixels on the width is kept. Below that the factor is 1900 / width rounded half to
    // even, but at least 2: 1799 gives 1.06 and still doubles to 3598, 700 gives 2.71 and triples
    // to 2100, 500 gives 3.8 and becomes 2000.
    struct {
        int genislik, beklenen;
    } durumlar[] = {{2000, 2000}, {1800, 1800}, {1799, 3598}, {1200, 2400}, {760, 1520} /* 2.5 → 2 */,
                    {700, 2100},  {500, 2000},  {380, 1900} /* 5 */};
    for (auto d : durumlar)
        EXPECT_EQ(sayfa_hazirla(test::bos_resim(d.genislik, 10), gri).genislik, d.beklenen) << d.genislik;
    // The fifth setting enlarges four times where the first one only doubles the same 1200 pixels.
    // The height follows the same factor, 10 to 40.
    GriResim dusuk = sayfa_hazirla(test::bos_resim(1200, 10), OCR_AYARLARI()[4]);
    EXPECT_EQ(dusuk.genislik, 4800);
    EXPECT_EQ(dusuk.yukseklik, 40);
}

TEST(SayfaHazirla, KeskinlestirmeVeEsik) {
    // A dark dot on grey: the dot darkens and clips at 0, its neighbours brighten.
    GriResim r = test::bos_resim(5, 5);
    for (auto& p : r.piksel) p = 100;
    // Index 12 is column 2, row 2, the centre of the 5 × 5 picture, so all its eight neighbours
    // have full surroundings of their own.
    r.piksel[12] = 20;
    GriResim k = keskinlestir(r);
    // The centre weighs 32 and each of the eight neighbours −2, divided by 16. The weights add up
    // to 16, so a flat area keeps its value; here the sum is (640 − 1600) / 16 = −60, which must
    // clip to 0 and not wrap around in a byte.
    EXPECT_EQ(k.at(2, 2), 0);                        // (32·20 − 2·800) / 16 < 0
    EXPECT_EQ(k.at(1, 2), 110);                      // (32·100 − 2·(700+20)) / 16
    EXPECT_EQ(k.at(0, 0), 100);                      // border kept
    // A diagonal neighbour gets the same 110 as the one straight above the dot, because all eight
    // surrounding weights are equal.
    EXPECT_EQ(k.at(1, 1), 110);
    r.piksel.assign(25, 250);
    r.piksel[12] = 0;
    EXPECT_EQ(keskinlestir(r).at(1, 2), 255);        // (32·250 − 2·1750) / 16 > 255
    GriResim e = r;
    e.piksel = {170, 171, 0, 255, 169};
    e.genislik = 5;
    e.yukseklik = 1;
    // The threshold works in place and the limit itself counts as dark: 170 becomes 0 and 171
    // becomes 255.
    esikle(e, 170);
    EXPECT_THAT(e.piksel, ElementsAre(0, 255, 0, 255, 0));
}

TEST(SayfaHazirla, BuyutmeDuzAlanlariKorurKenariYumusatir) {
    // The left four columns turn black and the rest stays white, so the only edge lies between
    // columns 3 and 4. After tripling it lies between columns 11 and 12.
    GriResim r = test::bos_resim(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) r.piksel[y * 8 + x] = 0;
    // Both enlargers must pass the same checks. Away from the edge the values have to be exactly 0
    // and 255, so neither the filter nor the picture border may tint a flat area.
    for (auto buyut : {lanczos_buyut, bikubik_buyut}) {
        GriResim b = buyut(r, 3);
        ASSERT_EQ(b.genislik, 24);
        ASSERT_EQ(b.yukseklik, 12);
        EXPECT_EQ(b.at(0, 0), 0);
        EXPECT_EQ(b.at(4, 6), 0);
        EXPECT_EQ(b.at(23, 11), 255);
        EXPECT_EQ(b.at(20, 6), 255);
        // The edge passes through intermediate greys, left to right.
        EXPECT_GT(b.at(12, 6), 0);
        EXPECT_LT(b.at(11, 6), 255);
    }
    // The blur keeps the size. The corners stay pure, which shows that the border is not mixed
    // with an outside colour, while column 4, the first white one, takes some black from its
    // neighbour.
    GriResim g = gauss_bulanik(r, 0.6);
    EXPECT_EQ(g.at(0, 0), 0);
    EXPECT_EQ(g.at(7, 3), 255);
    EXPECT_GT(g.at(4, 1), 0);
    EXPECT_LT(g.at(4, 1), 255);
}

TEST(SayfaHazirla, PikselSiniri) {
    GriResim r = test::bos_resim(4000, 3000);
    // Both sides shrink by the same factor, the square root of 1/12, to about 1154 × 866. The
    // tolerance on the ratio below allows for rounding to whole pixels.
    GriResim s = piksel_sinirla(r, 1'000'000);
    EXPECT_LE(static_cast<long long>(s.genislik) * s.yukseklik, 1'000'000);
    EXPECT_NEAR(static_cast<double>(s.genislik) / s.yukseklik, 4.0 / 3.0, 0.01);
    EXPECT_EQ(s.at(10, 10), 255);
    // 4000 × 3000 is exactly 12,000,000, and a picture that just meets the limit is not resized.
    EXPECT_EQ(piksel_sinirla(r, 12'000'000).genislik, 4000);
}

TEST(Egim, EgikSayfaDuzeltilir) {
    auto satirlar = test::ornek_satirlar("muddetname.txt");
    GriResim egik = test::metin_resmi(satirlar, 200, 10, 2.0);
    // The picture is corrected in place and the measured angle is returned. The absolute value
    // leaves the sign convention open; the second pass checks the direction, since turning the
    // wrong way would leave about 4 degrees.
    double aci = egimi_duzelt(egik);
    EXPECT_NEAR(std::abs(aci), 2.0, 0.4);
    GriResim tekrar = egik;
    EXPECT_LE(std::abs(egimi_duzelt(tekrar)), 0.5);
    // A level page is left as it is.
    GriResim duz = test::metin_resmi(satirlar, 200, 10, 0.0);
    GriResim kopya = duz;
    EXPECT_LE(std::abs(egimi_duzelt(kopya)), 0.5);
    // A tiny angle may still be measured on a level page, but the pixels must be identical, so no
    // rotation may be applied that would blur the letters.
    EXPECT_EQ(kopya.piksel, duz.piksel);
}

// ---- image files -------------------------------------------------------------

TEST(ResimDosyalari, HerBicimOkunurBozukOlanaAcikMesaj) {
    GeciciKlasor k;
    GriResim r = test::metin_resmi({"ÖRNEK 2019/123"}, 150);
    test::resim_yaz(k / "a.png", r, ResimBicimi::png);
    test::resim_yaz(k / "a.jpg", r, ResimBicimi::jpeg);
    test::resim_yaz(k / "a.bmp", r, ResimBicimi::bmp);
    test::resim_yaz(k / "a1.png", r, ResimBicimi::png, true);
    // Each frame has its own width, which lets the checks below tell which frame was read.
    test::tiff_yaz(k / "uc.tif", {test::bos_resim(2000, 30), test::bos_resim(2100, 30), test::bos_resim(2200, 30)},
                   true);
    for (const char* ad : {"a.png", "a.jpg", "a.bmp", "a1.png"}) {
        // The count is an output argument holding the number of pages in the file, apart from the
        // number of pages returned.
        int toplam = 0;
        auto s = resim_sayfalari(k / ad, 10, toplam);
        ASSERT_EQ(s.size(), 1u) << ad;
        EXPECT_EQ(toplam, 1);
        EXPECT_EQ(s[0].resim.genislik, r.genislik) << ad;
        EXPECT_EQ(s[0].bir_bit, std::string(ad) == "a1.png") << ad;
    }
    int toplam = 0;
    // The limit of 2 stops the reading after two frames, yet the count still says 3. That
    // difference lets a caller report that pages were left out.
    auto uc = resim_sayfalari(k / "uc.tif", 2, toplam);
    EXPECT_EQ(toplam, 3);
    ASSERT_EQ(uc.size(), 2u);
    EXPECT_EQ(uc[1].resim.genislik, 2100);
    EXPECT_TRUE(uc[1].bir_bit);

    dosya_yaz(k / "bos.png", "");
    dosya_yaz(k / "cop.jpg", "bu bir resim değil");
    std::string png = dosya_oku(k / "a.png");
    // Sixty bytes hold the PNG signature and header chunk, 33 bytes together, but not the picture
    // data. The file therefore looks like a PNG at its start and fails only later.
    dosya_yaz(k / "kesik.png", png.substr(0, 60));
    for (const char* ad : {"bos.png", "cop.jpg", "kesik.png"}) {
        EXPECT_EQ(hata_mesaji([&] { belge_oku_adaylar(k / ad); }),
                  std::string("Resim dosyası açılamadı (bozuk, boş veya desteklenmeyen biçim): ") + ad);
        // Progress is shared by the whole process. It has to be inactive after a failure too, or
        // the next reader would see a job that no longer runs.
        EXPECT_FALSE(ilerleme::oku()["aktif"].get<bool>());
    }
}

TEST(PdfCizim, SayfaPikselSiniriniAsmaz) {
    GeciciKlasor k;
    // 200 × 200 inches: 80000² pixels at 400 dpi.
    test::metin_pdf_yaz(k / "dev.pdf", {{"x"}}, 9, 14400, 14400);
    auto pdf = PdfBelgesi::ac(k / "dev.pdf");
    ASSERT_TRUE(pdf);
    GriResim r = pdf->sayfa_ciz(0, OCR_DPI, 2'000'000);
    // The product is taken in 64 bits because it may exceed an int if the limit fails: 80000 ×
    // 80000 is 6.4 billion.
    EXPECT_LE(static_cast<long long>(r.genislik) * r.yukseklik, 2'000'000);
    // The lower bound shows that the resolution drops only as far as needed; about 1414 pixels a
    // side nearly fills the limit.
    EXPECT_GT(static_cast<long long>(r.genislik) * r.yukseklik, 1'900'000);
}

// ---- recognition with the stand-in ------------------------------------------

TEST(SahteOcr, IyiResimDortAyarlaKomutSatiriVeOrtam) {
    SahteTesseract t;
    GeciciKlasor k;
    test::resim_yaz(k / "s.png", test::bos_resim(2000, 40), ResimBicimi::png);
    // The variable is removed first, so the OMP=1 seen by the program further down cannot come
    // from the environment the tests were started in.
    test::OrtamDegiskeni omp("OMP_THREAD_LIMIT", std::nullopt);
    auto adaylar = belge_oku_adaylar(k / "s.png");
    EXPECT_THAT(ayar_adlari(adaylar), ElementsAre("gri+keskin", "siyah-beyaz", "gri+sütun", "filigran-sil"));
    const char* psm[] = {"P6", "P6", "P4", "P4"};
    for (std::size_t i = 0; i < adaylar.size(); ++i) {
        EXPECT_EQ(adaylar[i].kaynak, "ocr");
        EXPECT_EQ(adaylar[i].neden, "Resim dosyası → OCR ile okundu");
        EXPECT_EQ(adaylar[i].dosya, "s.png");
        // The fake program answers with the width of the picture it was given and the page mode.
        // "G2000 P6" thus proves both that the page was not enlarged and that the mode belongs to
        // this setting.
        EXPECT_THAT(metinler(adaylar[i]), ElementsAre(std::string("G2000 ") + psm[i]));
        ASSERT_TRUE(adaylar[i].satirlar[0].kelimeler[0].guven.has_value());
        EXPECT_DOUBLE_EQ(*adaylar[i].satirlar[0].kelimeler[0].guven, 91.5);
    }
    auto kayit = t.kayitlar();
    // Every run leaves two records, the command line and then its environment, so four settings on
    // one page give eight and the loop steps by two.
    ASSERT_EQ(kayit.size(), 8u);
    // Runs may overlap, so their order in the log is not fixed. A multiset compares the modes
    // without order but still counts repeats.
    std::multiset<std::string> psmler;
    for (std::size_t i = 0; i < kayit.size(); i += 2) {
        auto a = bol(kayit[i], ' ');
        ASSERT_EQ(a.size(), 11u) << kayit[i];
        EXPECT_TRUE(biter(a[1], "/sayfa.png"));
        // Each run gets its picture in a temporary folder, which must be gone by the time the
        // reading returns.
        EXPECT_FALSE(fs::exists(fs::path(a[1]).parent_path())) << "geçici klasör silinmedi";
        // The mode is compared with itself here because the order of runs is unknown; the real
        // check is the multiset after the loop.
        EXPECT_THAT(std::vector<std::string>(a.begin() + 2, a.end()),
                    ElementsAre("stdout", "-l", "tur", "--psm", a[6], "--dpi", "300", "-c", "tessedit_create_tsv=1"));
        psmler.insert(a[6]);
        // Each process is held to one OpenMP thread, since the parallel work comes from running
        // several processes side by side.
        EXPECT_TRUE(baslar(kayit[i + 1], "ENV OMP=1 ")) << kayit[i + 1];
    }
    EXPECT_EQ(psmler, (std::multiset<std::string>{"4", "4", "6", "6"}));
}

TEST(SahteOcr, TiffKareleriSirayla1BitBesAyar) {
    SahteTesseract t;
    GeciciKlasor k;
    // The capital extension also checks that the type is recognised whatever the case, and the
    // last argument makes the frames 1-bit, which brings in the fifth setting.
    test::tiff_yaz(k / "uc.TIFF", {test::bos_resim(2000, 30), test::bos_resim(2100, 30), test::bos_resim(2200, 30)},
                   true);
    auto adaylar = belge_oku_adaylar(k / "uc.TIFF");
    ASSERT_EQ(adaylar.size(), 5u);
    // Lines follow the frame order whichever run ends first. In the fifth candidate the same
    // frames appear at four times the width, 2000 as 8000.
    EXPECT_THAT(metinler(adaylar[0]), ElementsAre("G2000 P6", "G2100 P6", "G2200 P6"));
    EXPECT_THAT(metinler(adaylar[4]), ElementsAre("G8000 P6", "G8400 P6", "G8800 P6"));
    EXPECT_EQ(adaylar[4].ocr_ayari, "1bit-yumusat");
    EXPECT_EQ(t.calismalar().size(), 15u);
}

TEST(SahteOcr, OnIkiSayfalikTaramaIlkOnSayfa) {
    SahteTesseract t;
    GeciciKlasor k;
    std::vector<GriResim> sayfalar;
    // Widths run from 200 to 310 in steps of 10, so each answer can be traced back to its page.
    for (int i = 0; i < 12; ++i) sayfalar.push_back(test::bos_resim(200 + 10 * i, 40));
    // Placed at 400 dpi, drawn back at 400 dpi: the same widths.
    test::resim_pdf_yaz(k / "tarama.pdf", sayfalar, 400);
    // A single setting keeps the count simple: one run for each page read, hence ten runs, and
    // pages 11 and 12 never reach the program.
    auto adaylar = belge_oku_adaylar(k / "tarama.pdf", {OCR_AYARLARI()[0]});
    ASSERT_EQ(adaylar.size(), 1u);
    EXPECT_EQ(adaylar[0].neden,
              "PDF'te metin katmanı yok (taranmış veya resim olarak kaydedilmiş PDF) → OCR ile okundu — belge 12 "
              "sayfa; yalnız ilk 10 sayfa okundu (müddetname bu kadar uzun olmaz; mevzuat metni ya da başka bir "
              "belge olabilir)");
    auto s = metinler(adaylar[0]);
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(s[0], "G2000 P6");  // 1900 / 200 = 9.5, half to even: ×10
    EXPECT_EQ(s[9], "G2030 P6");  // 1900 / 290 = 6.55: ×7
    EXPECT_EQ(t.calismalar().size(), 10u);
}

TEST(SahteOcr, ZorlaVeKisaMetinKatmani) {
    SahteTesseract t;
    GeciciKlasor k;
    test::metin_pdf_yaz(k / "metin.pdf", {test::ornek_satirlar("muddetname.txt")}, 9, 300, 300);
    // The last argument forces recognition although the text layer is readable. Only the
    // recognised candidate comes back, with its own reason text.
    auto zorla = belge_oku_adaylar(k / "metin.pdf", {OCR_AYARLARI()[2]}, true);
    ASSERT_EQ(zorla.size(), 1u);
    EXPECT_EQ(zorla[0].kaynak, "ocr");
    EXPECT_EQ(zorla[0].ocr_ayari, "gri+sütun");
    EXPECT_EQ(zorla[0].neden,
              "PDF metni var ama müddetname satırları çıkarılamadı (bozuk yazı tipi kodlaması) → OCR da denendi");

    // 80 characters in every extraction: not enough, goes to recognition.
    std::string satir;
    // Twenty times four characters is exactly 80, but 120 bytes. The text must still count as too
    // short, which fails if bytes are counted; the next character more is covered by
    // PdfMetni.SeksenBirKarakterYeterKodNoktasiSayilir.
    for (int i = 0; i < 20; ++i) satir += "ĞŞA1";
    test::metin_pdf_yaz(k / "kisa.pdf", {{satir}}, 9, 600, 100);
    auto kisa = belge_oku_adaylar(k / "kisa.pdf", {OCR_AYARLARI()[0]});
    ASSERT_EQ(kisa.size(), 1u);
    EXPECT_EQ(kisa[0].kaynak, "ocr");
    EXPECT_EQ(kisa[0].neden, "PDF'te metin katmanı yok (taranmış veya resim olarak kaydedilmiş PDF) → OCR ile okundu");
    EXPECT_EQ(t.calismalar().size(), 2u);
}

TEST(SahteOcr, TesseractHatasiIlk300KarakterIlerlemeTemizlenir) {
    // The leading spaces must be trimmed before the cut. A hundred times three letters then fills
    // the 300 characters exactly, 600 bytes, and nothing of the ending may appear.
    std::string uzun = "   ";
    for (int i = 0; i < 100; ++i) uzun += "ÇĞİ";
    uzun += "SONU GÖRÜNMEZ";
    SahteTesseract t("hata", uzun);
    GeciciKlasor k;
    test::resim_yaz(k / "s.png", test::bos_resim(2000, 40), ResimBicimi::png);
    std::string beklenen = "OCR hatası: ";
    for (int i = 0; i < 100; ++i) beklenen += "ÇĞİ";
    EXPECT_EQ(hata_mesaji([&] { belge_oku_adaylar(k / "s.png"); }), beklenen);
    EXPECT_FALSE(ilerleme::oku()["aktif"].get<bool>());
}

TEST(SahteOcr, IlerlemeIsBasinaGuncellenirSondaTemizlenir) {
    SahteTesseract t("uyu");
    GeciciKlasor k;
    test::resim_yaz(k / "s.png", test::bos_resim(2000, 40), ResimBicimi::png);
    // The async policy is required. A deferred task would start only on get, and wait_for would
    // never report ready, so the loop below would not end.
    auto is = std::async(std::launch::async, [&] { return belge_oku_adaylar(k / "s.png"); });
    std::set<std::string> gorulen;
    double son_oran = 0;
    bool geri_gitti = false;
    while (is.wait_for(std::chrono::milliseconds(15)) != std::future_status::ready) {
        Json j = ilerleme::oku();
        // Inactive samples, before the start and after the clearing, are skipped; a ratio reset at
        // the end would otherwise look like a step backwards.
        if (!j["aktif"].get<bool>()) continue;
        gorulen.insert(j["metin"].get<std::string>());
        if (j["oran"].get<double>() < son_oran) geri_gitti = true;
        son_oran = j["oran"].get<double>();
    }
    EXPECT_EQ(is.get().size(), 4u);
    EXPECT_FALSE(geri_gitti);
    EXPECT_TRUE(gorulen.count("Taranmış belge okunuyor (OCR): 1 sayfa × 4 okuma ayarı…"));
    int ara_adim = 0;
    // The step 4/4 is left out of the count. This k is the step number and hides the folder of the
    // same name inside the loop.
    for (const char* k : {"1", "2", "3"})
        ara_adim += static_cast<int>(
            gorulen.count(std::string("Taranmış belge okunuyor (OCR): ") + k + "/4 — 1 sayfa, 4 farklı okuma ayarı deneniyor"));
    // Two of three steps are enough, because sampling every 15 ms can miss one when two runs end
    // almost together.
    EXPECT_GE(ara_adim, 2) << "görülen adımlar: " << gorulen.size();
    EXPECT_FALSE(ilerleme::oku()["aktif"].get<bool>());
}

// ---- finding the program -----------------------------------------------------

class TesseractBul : public ::testing::Test {
protected:
    // The paths are a process-wide setting. They are saved before each test and put back
    // afterwards, so tests that run later see the original ones.
    void SetUp() override { eski_ = yollar(); }
    void TearDown() override { yollar_ayarla(eski_); }
    // Starts from the saved paths, not the current ones, so only the external folder ever differs
    // from the original.
    void dis_ayarla(const fs::path& p) {
        Yollar y = eski_;
        y.dis = p;
        yollar_ayarla(y);
    }
    // Writes a small script and gives the owner execute permission, so that the file can be taken
    // for a program.
    static void program_yaz(const fs::path& p) {
        dosya_yaz(p, "#!/bin/sh\n");
        fs::permissions(p, fs::perms::owner_all);
    }
    Yollar eski_;
};

TEST_F(TesseractBul, AdaySirasiVeDilVerisi) {
    GeciciKlasor dis, yol_klasoru, baska;
    dis_ayarla(dis.yol());
    // PATH is replaced, not extended, so a Tesseract installed on the machine cannot be found. The
    // other variables are fixed for the same reason.
    test::OrtamDegiskeni path("PATH", yol_klasoru.yol().string());
    // This names a file that does not exist yet. The search has to pass over it and go on to the
    // other places.
    test::OrtamDegiskeni ortam("INFAZ_TESSERACT", (baska / "yok").string());
    test::OrtamDegiskeni hizli("INFAZ_TESSDATA_HIZLI", std::nullopt);
    test::OrtamDegiskeni veri("TESSDATA_PREFIX", std::nullopt);

    EXPECT_EQ(hata_mesaji([] { tesseract_bul(); }),
              "Tesseract bulunamadı. araclar/tesseract/ klasörüne koyun (resim ve taranmış PDF okumak için gerekli).");

    program_yaz(yol_klasoru / "tesseract");
    EXPECT_EQ(tesseract_bul(), yol_klasoru / "tesseract");
    // A program found through PATH leaves the language data location untouched.
    EXPECT_EQ(std::getenv("TESSDATA_PREFIX"), nullptr);

    fs::create_directories(dis / "araclar/tesseract/tessdata");
    program_yaz(dis / "araclar/tesseract/tesseract");
    // The program in the external folder wins although the one on PATH is still there.
    EXPECT_EQ(tesseract_bul(), dis.yol() / "araclar/tesseract/tesseract");
    // The folder beside the program, only when none is set.
    EXPECT_EQ(std::string(std::getenv("TESSDATA_PREFIX")), (dis.yol() / "araclar/tesseract/tessdata").string());
    ::setenv("TESSDATA_PREFIX", "/kullanicinin/secimi", 1);
    // Called only for its side effect on the environment; a value that is already set survives as
    // long as no best model exists.
    tesseract_bul();
    EXPECT_EQ(std::string(std::getenv("TESSDATA_PREFIX")), "/kullanicinin/secimi");

    // The best model wins over any value, unless the fast one is asked for.
    dosya_yaz(dis / "araclar/tessdata_best/tur.traineddata", "x");
    tesseract_bul();
    EXPECT_EQ(std::string(std::getenv("TESSDATA_PREFIX")), (dis.yol() / "araclar/tessdata_best").string());
    ::setenv("TESSDATA_PREFIX", "/kullanicinin/secimi", 1);
    ::setenv("INFAZ_TESSDATA_HIZLI", "1", 1);
    tesseract_bul();
    EXPECT_EQ(std::string(std::getenv("TESSDATA_PREFIX")), "/kullanicinin/secimi");

    program_yaz(baska / "benim-tesseract");
    ::setenv("INFAZ_TESSERACT", (baska / "benim-tesseract").c_str(), 1);
    // Once the named file exists, the variable comes before both the external folder and PATH.
    EXPECT_EQ(tesseract_bul(), baska / "benim-tesseract");
}

}  // namespace
}  // namespace kovelti
