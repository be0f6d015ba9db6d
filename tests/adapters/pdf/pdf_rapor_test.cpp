// The check-and-calculation sheet drawn from report records of real test
// documents (tests/veri/rapor), read back with poppler: what a staff member
// reads on paper, in order, on A4 pages, and records that try to break it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "adapters/pdf/pdf_cikti.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"
#include "ortak/surec.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"
#include "ortak_test_yardim/pdf_okuma.hpp"

namespace kovelti {
namespace {

using test::pdf_oku;
using test::sirada_olmayan;

// Draws the audit sheet from stored records and examines it through its page text, its rendered
// pixels and the font list of pdffonts. The parameterised test builds its expected texts from the
// same record it draws, so a new record needs little more than its name and the texts special to
// it. Several other tests change a few fields in their own copy of a record and check what appears
// or vanishes. Contact and production time are fixed, which keeps the output independent of the
// clock.
Json kayit(const std::string& ad) {
    return json_coz(dosya_oku(std::filesystem::path(KOVELTI_TEST_VERI) / "rapor" / (ad + ".json")));
}

PdfSecenekleri secenek() {
    PdfSecenekleri s;
    s.iletisim = "destek@kurum.test";
    s.uretim = "30.12.2026 10:15";
    return s;
}

// sayfa may stay null; when given, it receives the page count reported by the drawing code, which
// the tests compare with the pages actually read.
test::OkunanPdf rapor(const Json& k, int* sayfa = nullptr) { return pdf_oku(pdf_olustur(k, secenek(), sayfa)); }

struct Belge {
    const char* ad;
    // The views do not own their text. They point at string literals, which live as long as the
    // program; a view of a temporary string would dangle by the time the test runs.
    std::vector<std::string_view> sirayla;
};

// Rows print as their names in test output.
void PrintTo(const Belge& d, std::ostream* os) { *os << d.ad; }

class RaporBelgeleri : public ::testing::TestWithParam<Belge> {};

TEST_P(RaporBelgeleri, KimlikIlamlarSonuclarVeBulgularSirayla) {
    const Json k = kayit(GetParam().ad);
    int sayfa = 0;
    const auto p = rapor(k, &sayfa);
    ASSERT_TRUE(p.acildi);
    EXPECT_EQ(int(p.sayfalar.size()), sayfa);
    EXPECT_NEAR(p.genislik_pt, 595.28, 0.5);
    EXPECT_NEAR(p.yukseklik_pt, 841.89, 0.5);
    EXPECT_EQ(p.baslik, "Kovelti — Müddetname Denetim ve Hesap Tablosu");
    const std::string m = p.sade();
    // The list follows the sheet from top to bottom, and the loops keep the record's own order, so
    // a section printed in the wrong place fails even if its text is present.
    std::vector<std::string> parcalar = {"MÜDDETNAME DENETİM VE HESAP TABLOSU", "Kaynak belge: " + k["dosya"].get<std::string>(),
                                         "Düzenlenme: 30.12.2026 10:15", "HÜKÜMLÜ BİLGİLERİ"};
    // A kimlik entry is a label and value pair; the value at index 1 is what gets compared.
    for (const auto& c : k["kimlik"]) parcalar.push_back(c[1].get<std::string>());
    parcalar.emplace_back("CEZA BİLGİLERİ");
    for (const auto& il : k["ilamlar"]) parcalar.push_back(il["madde"].get<std::string>());
    parcalar.emplace_back("HESAP SONUÇLARI");
    // get throws on a null value, so a record whose sonuc is null cannot be used with this test.
    parcalar.push_back(k["sonuc"]["ks"].get<std::string>());
    parcalar.emplace_back("Kontroller");
    for (const auto& b : k["bulgular"]) parcalar.push_back(ilk_karakterler(b.get<std::string>(), 40));
    parcalar.emplace_back("Hesaplayan");
    std::size_t konum = 0;
    for (const auto& parca : parcalar) {
        // The expected text gets the same whitespace treatment as the page text, so a line wrapped
        // inside a cell still matches.
        const auto bul = m.find(test::bosluk_sade(parca), konum);
        ASSERT_NE(bul, std::string::npos) << "'" << parca << "' yok ya da yerinde değil";
        // Advancing by one and not by the match length lets the next text overlap this one, while
        // an identical text still has to occur a second time.
        konum = bul + 1;
    }
    // What this document adds, in its own order.
    konum = 0;
    // The search starts again from the top because these texts lie between ones the first pass has
    // already gone by.
    for (auto parca : GetParam().sirayla) {
        const auto bul = m.find(test::bosluk_sade(parca), konum);
        ASSERT_NE(bul, std::string::npos) << "'" << parca << "' yok ya da yerinde değil";
        konum = bul + 1;
    }
    for (std::size_t s = 0; s < p.sayfalar.size(); ++s) {
        EXPECT_NE(p.sayfalar[s].find("Sayfa " + std::to_string(s + 1)), std::string::npos);
        EXPECT_NE(p.sayfalar[s].find("Denetim izi: Kovelti 0.1.0 · kurallar_2026_11.json v2026.11"), std::string::npos);
        EXPECT_NE(p.sayfalar[s].find("İletişim: destek@kurum.test"), std::string::npos);
    }
}

// ad serves twice: as the file name of the record and, through the lambda, as the test name. It
// must therefore be unique and keep to letters, digits and underscores, which googletest requires.
INSTANTIATE_TEST_SUITE_P(
    Belgeler, RaporBelgeleri,
    ::testing::Values(
        Belge{"uyumlu_tefrik", {"✓ aynı", "ROBOTUN HESAP GEREKÇESİ", "AÇIK İÇİN ÖNCEKİ SÜRELERİN SAYIMI"}},
        Belge{"mukerrir_usul",
              {"2/3 / 2/3 ✓", "1. kez mükerrir", "YÖNTEMLERE GÖRE GEREKÇELER", "Koşullu salıverme:",
               "• 1. ilam TCK 142/1-a: 1 yıl × 2/3", "ÖZEL İNFAZ USULLERİ (5275 md. 110)", "✓ Hafta sonu infazı (110/1)",
               "✗ Konutta infaz (110/4)"}},
        Belge{"cocuk_katlanmis", {"ÇOCUK", "ÇOCUKKEN geçen süre", "ÇOCUKLUK MAHSUBU"}},
        Belge{"otuz_ilam", {"≠ FARK +78 gün", "≠ FARK −144 gün"}}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(PdfRapor, OtuzIlamSatirAralarindanBolunurBaslikTekrarlanir) {
    const Json k = kayit("otuz_ilam");
    const auto p = rapor(k);
    ASSERT_GE(p.sayfalar.size(), 3u);
    EXPECT_NE(p.sayfalar[0].find("Suç Tarihi"), std::string::npos);
    EXPECT_NE(p.sayfalar[1].find("Suç Tarihi"), std::string::npos) << "ilam tablosunun başlığı 2. sayfada yok";
    // The ilam table's pages: up to the general lines under it.
    std::vector<std::string> tablo;
    for (const auto& s : p.sayfalar) {
        const auto son = s.find("Toplam ceza (müddetname)");
        // On pages without the total line son is npos and substr keeps the whole page. The page
        // that has it is cut there and ends the loop, so dates printed further down are not
        // counted as table rows.
        tablo.push_back(s.substr(0, son));
        if (son != std::string::npos) break;
    }
    // Each ilam's article, its name and its age cell are on the page of its crime date.
    for (const auto& il : k["ilamlar"]) {
        const std::string tarih = il["suc_tarihi"].get<std::string>(), ad = il["madde_adi"].get<std::string>();
        int bulundu = 0;
        for (const auto& s : tablo) {
            // Inside this loop k is a text position and hides the record of the same name. The
            // name and the age are searched from the date onward, so they cannot be found in an
            // earlier row.
            const auto k = s.find(tarih);
            if (k == std::string::npos) continue;
            ++bulundu;
            EXPECT_NE(s.find(ad, k), std::string::npos) << tarih;
            EXPECT_NE(s.find("yetişkin", k), std::string::npos) << tarih;
        }
        // Counts pages, not occurrences: 0 means the row was lost, 2 that its date appears on more
        // than one page of the table.
        EXPECT_EQ(bulundu, 1) << tarih;
    }
}

TEST(PdfRapor, IlkSayfaBosDegilVeMetinKenarBosluklarininIcinde) {
    test::GeciciKlasor k;
    dosya_yaz(k / "rapor.pdf", pdf_olustur(kayit("uyumlu_tefrik"), secenek()));
    const int dpi = 50;
    const auto r = test::sayfa_resmi(k / "rapor.pdf", 1, dpi);
    const double px = dpi / 25.4;
    // At 50 dpi a millimetre is about 1.97 pixels, so 13 mm becomes 25 and 12 mm becomes 23. One
    // pixel of slack on each side allows for smoothed glyph edges. The bottom margin is not
    // measured.
    const int sol = int(13 * px) - 1, sag = r.genislik - int(13 * px) + 1, ust = int(12 * px) - 1;
    int murekkep = 0, disarida = 0;
    for (int y = 0; y < r.yukseklik; ++y)
        for (int x = 0; x < r.genislik; ++x) {
            if (!r.murekkep(x, y)) continue;
            ++murekkep;
            if (x < sol || x > sag || y < ust) ++disarida;
        }
    // Ink must cover more than 1 % of the page. Without this a blank page would pass the margin
    // check, having nothing outside.
    EXPECT_GT(murekkep, r.genislik * r.yukseklik / 100) << "sayfa neredeyse boş";
    EXPECT_EQ(disarida, 0);
}

TEST(PdfRapor, YalnizDejaVuAltkumeleriGomulu) {
    test::GeciciKlasor k;
    dosya_yaz(k / "rapor.pdf", pdf_olustur(kayit("mukerrir_usul"), secenek()));
    const auto s = surec_calistir("pdffonts", {(k / "rapor.pdf").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const auto satirlar = bol(s.cikti, '\n');
    int yazi_tipi = 0;
    // pdffonts prints a heading and a rule first, so fonts start at index 2; the empty piece after
    // the last newline is skipped.
    for (std::size_t i = 2; i < satirlar.size(); ++i) {
        if (kirp(satirlar[i]).empty()) continue;
        ++yazi_tipi;
        EXPECT_NE(satirlar[i].find("+DejaVuSans"), std::string::npos) << satirlar[i];
        // The two neighbouring columns say whether the font is embedded and whether it is a
        // subset.
        EXPECT_NE(satirlar[i].find(" yes yes "), std::string::npos) << "gömülü altküme değil: " << satirlar[i];
    }
    // Also keeps an empty font list from passing, since the loop would then check nothing.
    EXPECT_GE(yazi_tipi, 2);
}

TEST(PdfRapor, BesKimlikCiftiUcSatirBilinmeyenYasYetiskinSayilmaz) {
    Json k = kayit("uyumlu_tefrik");
    // Pairs are laid out two to a row, so a fifth one opens a third row and has to stand there
    // alone.
    k["kimlik"].push_back(Json::array({"Ana Adı", "AYŞE"}));
    k["ilamlar"][1]["yas"] = "?";
    const auto p = rapor(k);
    const std::string& s = p.sayfalar[0];
    const auto ana = s.find("Ana Adı");
    ASSERT_NE(ana, std::string::npos);
    const auto satir_sonu = s.find('\n', ana);
    // Cuts out the line that holds "Ana Adı". With line breaks at 10 and 30 it takes 30 - 10 - 1 =
    // 19 bytes from 11. On the first line rfind gives npos, and adding 1 wraps to 0, the start of
    // the page.
    const std::string satir = s.substr(s.rfind('\n', ana) + 1, satir_sonu - s.rfind('\n', ana) - 1);
    EXPECT_EQ(satir.find("Doğum Yeri"), std::string::npos) << "beşinci çift kendi satırında olmalı: " << satir;
    EXPECT_EQ(kirp(test::bosluk_sade(satir)), "Ana Adı AYŞE");
    // One "yetişkin" for the first ilam, none for the one whose age is unknown.
    int yetiskin = 0;
    for (auto k2 = s.find("yetişkin"); k2 != std::string::npos; k2 = s.find("yetişkin", k2 + 1)) ++yetiskin;
    EXPECT_EQ(yetiskin, 1);
}

TEST(PdfRapor, SanalBelgeBaslikKaynakOranVeGirilen) {
    Json k = kayit("uyumlu_tefrik");
    // With sanal set there is no source document, so texts that compare against one have to go:
    // the "Oran belge" column, the ✓ beside a ratio and the word "belgede", which becomes
    // "girilen".
    k["sanal"] = true;
    k["denetim"] = Json::array();
    const std::string m = rapor(k).sade();
    EXPECT_EQ(sirada_olmayan(m, {"SANAL MÜDDETNAME — HESAP TABLOSU", "elle girilen bilgilerden hazırlanmıştır",
                                 "Kaynak: bilgiler elle girildi", "Oran (Kovelti)"}),
              "");
    EXPECT_EQ(m.find("Oran belge"), std::string::npos);
    EXPECT_EQ(m.find("1/2 ✓"), std::string::npos);
    EXPECT_NE(m.find("aralık 2 gün = girilen 2 gün"), std::string::npos);
    EXPECT_EQ(m.find("belgede"), std::string::npos);
    EXPECT_EQ(m.find("MÜDDETNAME DENETİMİ"), std::string::npos);
}

TEST(PdfRapor, IhlalliIkiIlamVeSecilmemisSonuc) {
    Json k = kayit("otuz_ilam");
    k["ilamlar"][3]["ds_ihlal"] = true;
    k["ilamlar"][7]["ds_ihlal"] = true;
    // The second violated ilam also lacks its calculated ratio, so the violation block has to cope
    // with null there and still count 2 ilams.
    k["ilamlar"][7]["oran_robot"] = nullptr;
    // A null result must keep the heading and the method table, with a notice in place of the
    // chosen method's dates.
    k["sonuc"] = nullptr;
    const std::string m = rapor(k).sade();
    EXPECT_NE(m.find("DS İHLALİ"), std::string::npos);
    EXPECT_NE(m.find("İHLAL edilen dosyalar (2 ilam)"), std::string::npos);
    EXPECT_EQ(sirada_olmayan(m, {"HESAP SONUÇLARI", "Hesap yöntemi henüz seçilmedi", "Yöntem", "Oran grubu"}), "");
    EXPECT_EQ(m.find("Seçilen yöntem"), std::string::npos);
}

TEST(PdfRapor, IhlalliSatirlarKirmiziBoyanir) {
    Json k = kayit("uyumlu_tefrik");
    test::GeciciKlasor g;
    int kirmizi_yok = 0, kirmizi_var = 0;
    // Both passes draw the same record and differ in one flag, so red pixels in the second can
    // come only from the violation.
    for (bool ihlal : {false, true}) {
        k["ilamlar"][0]["ds_ihlal"] = ihlal;
        dosya_yaz(g / "r.pdf", pdf_olustur(k, secenek()));
        const auto r = test::sayfa_resmi(g / "r.pdf", 1, 40);
        int n = 0;
        for (int y = 0; y < r.yukseklik; ++y)
            for (int x = 0; x < r.genislik; ++x) {
                const auto* c = r.at(x, y);
                // The fill is 253, 232, 230 and falls inside the window. White fails because its
                // green is 255, and dark text fails on red.
                if (c[0] > 240 && c[1] > 215 && c[1] < 240 && c[2] > 215 && c[2] < 240) ++n;   // #fde8e6
            }
        (ihlal ? kirmizi_var : kirmizi_yok) = n;
    }
    EXPECT_EQ(kirmizi_yok, 0);
    EXPECT_GT(kirmizi_var, 200);
}

TEST(PdfRapor, BosListelerUzunBulguIkiYuzIlamVeYaziTipindeOlmayanHarf) {
    // Each list is empty and the trace fields are absent. Missing values print as "?", the rule
    // file's name is left out, and the version "x" becomes "vx".
    Json bos = Json{{"dosya", "bos.txt"}, {"kural_surumu", "x"}, {"sanal", false}, {"kimlik", Json::array()},
                    {"ilamlar", Json::array()}, {"genel", Json::array()}, {"mahsup", Json::array()},
                    {"mahsup_toplam", "0 gün"}, {"sonuc", nullptr}, {"yontemler", Json::array()},
                    {"denetim", Json::array()}, {"bulgular", Json::array()}, {"gerekce_tablosu", nullptr},
                    {"ekler", Json::array()}};
    const auto p0 = rapor(bos);
    ASSERT_TRUE(p0.acildi);
    EXPECT_NE(p0.sade().find("Denetim izi: Kovelti ? · vx · güncelleme ? · SHA-256 ? · üretim 30.12.2026 10:15"),
              std::string::npos)
        << p0.metin();

    Json k = kayit("uyumlu_tefrik");
    // A single finding of over 500 words tests wrapping; the distinct first and last words show
    // whether either end was cut off.
    std::string uzun = "BAŞ ";
    for (int i = 0; i < 500; ++i) uzun += "kelime" + std::to_string(i) + " ";
    uzun += "SONKELİME";
    k["bulgular"].push_back(uzun);
    const Json ornek = k["ilamlar"][0];
    k["ilamlar"] = Json::array();
    for (int i = 1; i <= 200; ++i) {
        // The 200 rows are copies of one ilam and differ in no and madde_adi, so finding "ad-200"
        // proves that the last row was drawn.
        Json il = ornek;
        il["no"] = i;
        il["madde_adi"] = "ad-" + std::to_string(i);
        k["ilamlar"].push_back(il);
    }
    // These signs are in scripts the fonts may not cover, one of them beyond the 16-bit range. The
    // test requires that "ALİ" beside them survives and does not say what is drawn for the rest.
    k["kimlik"][0][1] = "王小明 𓀀 ALİ";
    int sayfa = 0;
    const auto p = rapor(k, &sayfa);
    ASSERT_TRUE(p.acildi);
    EXPECT_GE(sayfa, 8);
    const std::string m = p.sade();
    EXPECT_NE(m.find("ALİ"), std::string::npos);
    EXPECT_NE(m.find("ad-200"), std::string::npos);
    EXPECT_NE(m.find("kelime499"), std::string::npos);
    EXPECT_NE(m.find("SONKELİME"), std::string::npos);
    // Every fiftieth word is looked up, which would reveal a longer stretch lost in the middle.
    for (int i = 0; i < 500; i += 50) EXPECT_NE(m.find("kelime" + std::to_string(i) + " "), std::string::npos) << i;
}

TEST(PdfRapor, YazdirilabilirSayfaMetniKacisliGosterirVeA4Basar) {
    const std::string h = yazdirilabilir_html("Koşullu salıverme: 07.06.2023\n<b>&\"kaçış\"</b>");
    EXPECT_NE(h.find("<html lang=\"tr\">"), std::string::npos);
    EXPECT_NE(h.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(h.find("<title>Kovelti hesap tablosu</title>"), std::string::npos);
    EXPECT_NE(h.find("size: A4"), std::string::npos);
    EXPECT_NE(h.find("margin: 20mm"), std::string::npos);
    EXPECT_NE(h.find("Consolas"), std::string::npos);
    EXPECT_NE(h.find("font-size: 12px"), std::string::npos);
    EXPECT_NE(h.find("pre-wrap"), std::string::npos);
    EXPECT_NE(h.find("window.print()"), std::string::npos);
    // The line break stays as it is, since pre keeps it. & has to be escaped before the other
    // signs; done later, it would turn &lt; into &amp;lt; and this text would not be found.
    EXPECT_NE(h.find("<pre>Koşullu salıverme: 07.06.2023\n&lt;b&gt;&amp;&quot;kaçış&quot;&lt;/b&gt;</pre>"),
              std::string::npos);
    EXPECT_EQ(h.find("<b>"), std::string::npos);
}

}  // namespace
}  // namespace kovelti
