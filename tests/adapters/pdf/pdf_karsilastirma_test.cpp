// The comparison PDF drawn from comparison results of test documents
// (tests/veri/rapor/karsilastirma_*.json): texts in order, the marking colours
// of added, removed and changed cells, and results with missing dates.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "adapters/pdf/pdf_cikti.hpp"
#include "ortak/dosya.hpp"
#include "ortak/json.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"
#include "ortak_test_yardim/pdf_okuma.hpp"

namespace kovelti {
namespace {

using test::sirada_olmayan;

// Draws stored comparison results as a PDF and checks them in two ways: extracted text for wording
// and order, and a small page image for the cell fills, which text cannot show. Each test loads a
// result by name and passes it through pdf, which adds the same trace record and options, so the
// output differs only by the result. The last test also edits its own copy of the result and draws
// it again.
Json sonuc(const std::string& ad) {
    return json_coz(dosya_oku(std::filesystem::path(KOVELTI_TEST_VERI) / "rapor" / ("karsilastirma_" + ad + ".json")));
}

// These values come back word for word in the "Denetim izi" line expected below, so both have to
// change together.
const Json IZ = Json{{"kovelti_surumu", "0.1.0"}, {"kural_dosyasi", "kurallar_2026_11.json"}, {"kural_surumu", "2026.11"},
                     {"kural_tarihi", "15.12.2026"}, {"kural_ozet", "aa81972dd8c7"}};

PdfSecenekleri secenek() {
    PdfSecenekleri s;
    s.iletisim = "destek@kurum.test";
    // A fixed time keeps the clock out of the output; the same string is expected after
    // "Düzenlenme" and after "üretim".
    s.uretim = "30.12.2026 10:15";
    return s;
}

std::string pdf(const Json& s) { return karsilastirma_pdf(s, IZ, secenek()); }

// Pixels of each marking colour on page 1.
struct Renkler {
    int yesil = 0, sari = 0, kirmizi = 0;
};
// Goes through a temporary file because the page is rendered from a path. At 40 dpi an A4 page is
// about 331 × 468 pixels, so a pixel covers roughly 0.4 mm².
Renkler renkler(const std::string& bayt) {
    test::GeciciKlasor k;
    dosya_yaz(k / "k.pdf", bayt);
    const auto r = test::sayfa_resmi(k / "k.pdf", 1, 40);
    Renkler n;
    // Each channel may be off by up to 5, which absorbs rounding in rendering. Any two of the
    // three colours differ by more than 20 in some channel, so a pixel is not counted twice, and
    // white matches none of them.
    auto yakin = [](const unsigned char* c, int r0, int g0, int b0) {
        return std::abs(c[0] - r0) < 6 && std::abs(c[1] - g0) < 6 && std::abs(c[2] - b0) < 6;
    };
    for (int y = 0; y < r.yukseklik; ++y)
        for (int x = 0; x < r.genislik; ++x) {
            const auto* c = r.at(x, y);
            n.yesil += yakin(c, 0xe6, 0xf5, 0xea);
            n.sari += yakin(c, 0xff, 0xf4, 0xd6);
            n.kirmizi += yakin(c, 0xfd, 0xec, 0xeb);
        }
    return n;
}

TEST(KarsilastirmaPdf, NedenlerIlamlarGenelVeTarihlerSirayla) {
    const auto p = test::pdf_oku(pdf(sonuc("karma")));
    ASSERT_TRUE(p.acildi);
    EXPECT_EQ(p.baslik, "Kovelti — müddetname karşılaştırması");
    EXPECT_NEAR(p.yukseklik_pt, 841.89, 0.5);
    const std::string m = p.sade();
    // The row texts hold the old value, the new value and the difference together, so swapped
    // columns fail too. From 07.04.2023 to 07.06.2023 is 23 + 31 + 7 = 61 days, printed as −61
    // because the new date is earlier.
    EXPECT_EQ(sirada_olmayan(m, {"MÜDDETNAME KARŞILAŞTIRMASI",
                                 "Önceki: eski.txt · Yeni: karma.txt · Düzenlenme: 30.12.2026 10:15",
                                 "Neden değişti?",
                                 "• 1. ilam (TCK 86/1) değişti: suç tarihi 03.11.2021 → 03.10.2021; ceza 1 yıl → 1 yıl 2 ay",
                                 "• 2. ilam eklendi: TCK 106/1 · suç 01.03.2022 · 6 ay",
                                 "• önceki 1. ilam çıkarıldı: TCK 142/1-a · 1 yıl",
                                 "• cezaevine giriş tarihi değişti: 10.10.2022 → 10.11.2022",
                                 "• mahsup 30 gün arttı (tarihler o kadar geri gelir)",
                                 "• Sonuç: koşullu salıverme 2 ay geri kaydı (07.06.2023 → 07.04.2023).",
                                 "İlamlar (önceki 2 · yeni 2)", "DEĞİŞTİ (suç", "ÇIKARILDI", "— yok —", "EKLENDİ",
                                 "Genel ve mahsup", "Toplam ceza 2 yıl 1 yıl 8 ay −4 ay 5 gün",
                                 "Giriş tarihi 10.10.2022 10.11.2022 +31 gün", "Mahsup toplamı 124 gün 154 gün +30 gün",
                                 "eklendi", "çıkarıldı", "Tarihler", "MÜDDETNAMEDE YAZAN", "Koşullu 07.06.2023 07.06.2023 aynı",
                                 "KOVELTİ'NİN HESABI (tefrik, hükümlü lehine)",
                                 "Koşullu 07.06.2023 07.04.2023 −61 gün (2 ay geri)",
                                 "Yeni müddetnamede koşullu: belgede 07.06.2023, Kovelti 07.04.2023 → 61 gün fark — denetim "
                                 "ekranında inceleyin.",
                                 "Bu rapor resmî müddetname yerine geçmez.", "Sayfa 1",
                                 "Denetim izi: Kovelti 0.1.0 · kurallar_2026_11.json v2026.11 · güncelleme 15.12.2026 · "
                                 "SHA-256 aa81972dd8c7 · üretim 30.12.2026 10:15"}),
              "");
    EXPECT_NE(m.find("Kovelti — müddetname karşılaştırması · İletişim: destek@kurum.test"), std::string::npos);
}

TEST(KarsilastirmaPdf, EklenenYesilCikanKirmiziDegisenSari) {
    const Renkler r = renkler(pdf(sonuc("karma")));
    // 100 pixels are about 40 mm², more than stray edge pixels would give but well within one
    // filled cell.
    EXPECT_GT(r.yesil, 100);
    EXPECT_GT(r.kirmizi, 100);
    EXPECT_GT(r.sari, 100);
}

TEST(KarsilastirmaPdf, AyniBelgelerTekNedenSatiriVeRenksiz) {
    const std::string b = pdf(sonuc("ayni"));
    const std::string m = test::pdf_oku(b).sade();
    EXPECT_NE(m.find("• İlamlar, toplam ceza, giriş ve mahsup aynı."), std::string::npos);
    EXPECT_NE(m.find("• Sonuç: koşullu salıverme tarihi değişmedi."), std::string::npos);
    const Renkler r = renkler(b);
    // The counts cannot be negative, so a sum of 0 proves that each one is 0.
    EXPECT_EQ(r.yesil + r.sari + r.kirmizi, 0);
}

TEST(KarsilastirmaPdf, EksikTarihlerVeHesapsizSonuc) {
    Json s = sonuc("tarihsiz");
    const std::string m = test::pdf_oku(pdf(s)).sade();
    EXPECT_NE(m.find("Giriş tarihi 10.10.2022 aynı"), std::string::npos) << m;
    // Two different gaps with different words: "yazmıyor" for a date the new document does not
    // state, "hesaplanamadı" for one the calculation could not give.
    EXPECT_NE(m.find("Koşullu 07.06.2023 yazmıyor"), std::string::npos);
    EXPECT_NE(m.find("Koşullu 07.06.2023 hesaplanamadı"), std::string::npos);
    // A date missing on one side must read as unchanged and not as a change, so no yellow may
    // appear.
    EXPECT_EQ(renkler(pdf(s)).sari, 0) << "giriş satırı boyanmamalı";

    // With an empty object the whole calculation section has to disappear, heading included,
    // instead of printing rows without values.
    s["kovelti_tarihleri"] = Json::object();
    s["farkli_kisi"] = true;
    // The warning prints both birth dates in array order, previous document first.
    s["dogum"] = Json::array({"15.03.1990", "15.03.1991"});
    const std::string m2 = test::pdf_oku(pdf(s)).sade();
    EXPECT_EQ(m2.find("KOVELTİ'NİN HESABI"), std::string::npos);
    EXPECT_NE(m2.find("⚠ Doğum tarihleri farklı (15.03.1990 / 15.03.1991): iki belge aynı hükümlüye ait olmayabilir."),
              std::string::npos);
}

}  // namespace
}  // namespace kovelti
