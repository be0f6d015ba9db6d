// Special execution methods, high-security stay and the finality check,
// worked out by hand from 5275 md. 110 and 9/5 with the fixture rules.
#include "domain/hesap/ozel_infaz.hpp"

#include <gtest/gtest.h>

#include "ortak_test_yardim/hesap2_ornek.hpp"

namespace kovelti {
namespace {

using ek::T;

// Each assignment replaces a whole section of the shared fixture rules, so ek_haklar holds just
// the one entry given here, and the limits asserted below can be read off this JSON.
KuralSeti kurallar() {
    return ek::kurallar([](Json& j) {
        // Limits are in years but are compared with a total in days at 365 to the year: 3 years is
        // 1095, 5 years is 1825. Article 85 is in both taksirli_maddeler and
        // taksirle_haric_maddeler, so it cannot use the 5-year limit that 89 gets. A 70-year-old
        // meets both age entries and must get the 4 years of the first.
        j["ozel_infaz"] = json_coz(R"({
          "haric_110_9": {"turler": ["teror", "cinsel"], "isaretler": ["teror", "orgut_faaliyeti"], "para_cezasindan_cevrilen": true},
          "hafta_sonu_gece": {"fikra": "110/1", "kasten_yil": 3, "taksirle_yil": 5, "taksirle_haric_maddeler": ["85"]},
          "taksirli_maddeler": ["85", "89"],
          "konutta_yas": [{"yas": 70, "yil": 4, "fikra": "110/2", "kosul": "110/2-b: 70 yaşını bitirmiş hükümlü"},
                          {"yas": 65, "yil": 3, "fikra": "110/2", "kosul": "110/2-a: kadın, çocuk veya 65 yaşını bitirmiş hükümlü",
                           "kadin_cocuk": true}],
          "agir_hasta": {"fikra": "110/3", "aciklama": "Rapor gerekir."},
          "dogum": {"yil": 5, "fikra": "110/4", "aciklama": "Doğumdan sonra."},
          "not": "Hâkim kararı gerekir"})");
        j["yuksek_guvenlik_9_5"] = json_coz(R"({"sureli_oran": "1/3", "fikra3_kalan_oran": "1/3"})");
        // Finality matters here for a crime up to 2023-07-31 that is either article 102 or marked
        // deprem; one of the two is enough.
        j["ek_haklar"] = json_coz(R"([{"kod": "GM10_6", "ad": "Geçici 10/6", "etki": "ekle", "yil": 3, "alanlar": ["ds"],
            "suc_tarihi_en_gec": "2023-07-31",
            "kesinlesme_sartli": {"maddeler": [{"madde": "102"}], "isaretler": ["deprem"], "kesinlesme_en_gec": "2023-07-31"}}])");
    });
}

// Ages are counted on this fixed day, so texts such as "40 yaşında" stay true whenever the test
// runs: someone born on 01.06.1985 turns 41 five months later.
const Tarih BUGUN = T(2026, 1, 1);

// The reference points into d.usuller, so it must not be kept once s is assigned again; the tests
// use it within one expression.
const OzelInfazUsulu& usul(const OzelInfazDegerlendirme& d, std::string_view ad) {
    for (const auto& u : d.usuller)
        if (u.ad == ad) return u;
    // A missing method ends the test with its name instead of an empty result that could be
    // mistaken for a refusal.
    throw std::runtime_error("usul yok: " + std::string(ad));
}

TEST(OzelInfaz, HaftaSonuSinirEsitlikDahil) {
    const KuralSeti k = kurallar();
    const std::vector<Dosya> d{ek::dosya("157", T(2023, 5, 1), 3)};
    // 1095 days is exactly 3 × 365, and equality still qualifies.
    auto s = ozel_infaz_degerlendir(k, T(1980, 1, 1), d, {"diger"}, 1095, std::nullopt, {}, {}, BUGUN);
    EXPECT_EQ(usul(s, "Hafta sonu / geceleri infaz").durum, "uygun");
    EXPECT_EQ(usul(s, "Hafta sonu / geceleri infaz").gerekce, "kasten işlenen suç var → sınır 3 yıl; toplam ceza 3.00 yıl ≤ 3 yıl");
    EXPECT_EQ(usul(s, "Hafta sonu / geceleri infaz").fikra, "110/1");
    // The same file with a total of 1096 is refused, so the day total passed in decides, not the
    // file's own 3 years. 1096 / 365 is 3.003, which is why the text still prints 3.00 next to the
    // ">" sign.
    s = ozel_infaz_degerlendir(k, T(1980, 1, 1), d, {"diger"}, 1096, std::nullopt, {}, {}, BUGUN);
    EXPECT_EQ(usul(s, "Hafta sonu / geceleri infaz").durum, "uygun_degil");
    EXPECT_EQ(usul(s, "Hafta sonu / geceleri infaz").gerekce, "kasten işlenen suç var → sınır 3 yıl; toplam ceza 3.00 yıl > 3 yıl");
    // Only negligent penal-code crimes: the 5-year limit (85 is excluded from it).
    s = ozel_infaz_degerlendir(k, T(1980, 1, 1), {ek::dosya("89", T(2023, 5, 1), 4)}, {"diger"}, 1460, std::nullopt, {}, {}, BUGUN);
    // 1460 days is 4 years: above the 3-year limit and below the 5-year one, so this passes only
    // through the negligent branch.
    EXPECT_EQ(usul(s, "Hafta sonu / geceleri infaz").gerekce, "taksirli suçlar → sınır 5 yıl; toplam ceza 4.00 yıl ≤ 5 yıl");
    s = ozel_infaz_degerlendir(k, T(1980, 1, 1), {ek::dosya("85", T(2023, 5, 1), 4)}, {"diger"}, 1460, std::nullopt, {}, {}, BUGUN);
    EXPECT_EQ(usul(s, "Hafta sonu / geceleri infaz").durum, "uygun_degil");
}

TEST(OzelInfaz, Haric110_9) {
    const KuralSeti k = kurallar();
    // The crime types run parallel to the files, so "teror" belongs to the second one, the ilam
    // named in the text. At age 75 with 730 days (2 years) both methods would otherwise be within
    // their limits, which leaves the exclusion as the reason for the refusal.
    auto s = ozel_infaz_degerlendir(k, T(1950, 1, 1), {ek::dosya("157", T(2023, 5, 1), 1), ek::dosya("314", T(2023, 5, 1), 1)},
                                    {"diger", "teror"}, 730, std::nullopt, {}, {}, BUGUN);
    for (const char* ad : {"Hafta sonu / geceleri infaz", "Konutta infaz (yaş, kadın, çocuk)"}) {
        EXPECT_EQ(usul(s, ad).durum, "uygun_degil") << ad;
        EXPECT_EQ(usul(s, ad).gerekce, "110/9 kapsam dışı: 2. ilam (TCK 314) terör/örgüt veya cinsel dokunulmazlık suçu");
    }
    // A fine-converted ilam alone does not exclude.
    Dosya cek = ek::dosya("157", T(2023, 5, 1), 1);
    cek.para_cezasindan_cevrilen = true;
    // The flag adds a note to the reason but leaves the method open. The {3} feeds the separate
    // belge sentence and is printed as given, although just one file is passed.
    s = ozel_infaz_degerlendir(k, T(1980, 1, 1), {cek}, {"diger"}, 365, std::nullopt, {}, {3}, BUGUN);
    EXPECT_EQ(usul(s, "Hafta sonu / geceleri infaz").gerekce,
              "kasten işlenen suç var → sınır 3 yıl; toplam ceza 1.00 yıl ≤ 3 yıl (106/9 dosyası hariç)");
    EXPECT_EQ(s.belge, "Müddetnamede özel infaz usulü (5275 md. 110) YAZIYOR: 3. ilam.");
}

TEST(OzelInfaz, KonuttaYasVeCinsiyet) {
    const KuralSeti k = kurallar();
    const std::vector<Dosya> d{ek::dosya("157", T(2023, 5, 1), 2)};
    const char* AD = "Konutta infaz (yaş, kadın, çocuk)";
    // 40 years old, sex unknown: depends on the sex.
    auto s = ozel_infaz_degerlendir(k, T(1985, 6, 1), d, {"diger"}, 730, std::nullopt, {}, {}, BUGUN);
    // With the sex unknown the answer stays conditional, because 2 years fits the 3-year limit for
    // a woman while a man of 40 is too young.
    EXPECT_EQ(usul(s, AD).durum, "sartli");
    EXPECT_EQ(usul(s, AD).gerekce, "Bugün 40 yaşında. Hükümlü KADIN ise sınır 3 yıl (toplam ceza 2.00 yıl); erkekse 65 yaşını "
                                   "doldurmadığı için yararlanamaz. Cinsiyeti belirtin ('hükümlü kadın').");
    s = ozel_infaz_degerlendir(k, T(1985, 6, 1), d, {"diger"}, 730, std::string("kadin"), {}, {}, BUGUN);
    EXPECT_EQ(usul(s, AD).durum, "uygun");
    EXPECT_EQ(usul(s, AD).gerekce, "110/2: 110/2-a: kadın, çocuk veya 65 yaşını bitirmiş hükümlü (bugün 40 yaş) → sınır 3 yıl; "
                                   "toplam ceza 2.00 yıl ≤ 3 yıl");
    s = ozel_infaz_degerlendir(k, T(1985, 6, 1), d, {"diger"}, 730, std::string("erkek"), {}, {}, BUGUN);
    EXPECT_EQ(usul(s, AD).gerekce, "Bugün 40 yaşında, 65 yaş altı ve erkek.");
    // 70 years old: the later entry (4 years) applies.
    s = ozel_infaz_degerlendir(k, T(1955, 6, 1), d, {"diger"}, 1460, std::string("erkek"), {}, {}, BUGUN);
    // 1460 days is exactly 4 years and would fail the 3-year entry for 65, so this result proves
    // that the 70 entry was used.
    EXPECT_EQ(usul(s, AD).durum, "uygun");
    EXPECT_EQ(usul(s, AD).fikra, "110/2");
    // An unreadable birth date gives a conditional answer, not a refusal.
    s = ozel_infaz_degerlendir(k, std::nullopt, d, {"diger"}, 730, std::nullopt, {}, {}, BUGUN);
    EXPECT_EQ(usul(s, AD).durum, "sartli");
    EXPECT_EQ(usul(s, AD).gerekce, "Doğum tarihi okunamadığı için yaş bilinmiyor.");
}

TEST(OzelInfaz, HastalikDogumVeOzet) {
    const KuralSeti k = kurallar();
    const std::vector<Dosya> d{ek::dosya("157", T(2023, 5, 1), 6)};
    auto s = ozel_infaz_degerlendir(k, T(1985, 6, 1), d, {"diger"}, 2190, std::string("erkek"), {"agir_hasta"}, {}, BUGUN);
    // 2190 days is 6 years, above the limits of the other methods; illness has no year limit in
    // the rules and still qualifies.
    EXPECT_EQ(usul(s, "Konutta infaz (ağır hastalık/engellilik)").durum, "uygun");
    EXPECT_EQ(usul(s, "Konutta infaz (ağır hastalık/engellilik)").gerekce, "Ağır hastalık özel durumu işaretli. Rapor gerekir.");
    EXPECT_EQ(s.usuller.size(), 3u);   // no birth method for a man
    EXPECT_EQ(s.ozet, "Şartları sağladığı usul: Konutta infaz (ağır hastalık/engellilik). Hâkim kararı gerekir");
    EXPECT_EQ(s.belge, "Müddetnamede özel infaz usulü uygulandığına dair kayıt YOK (infaz türü 107/108/106).");
    // 1825 days is exactly 5 years, the birth limit with equality. With no sex and no illness mark
    // given, both methods become conditional, and the summary lists them in method order.
    s = ozel_infaz_degerlendir(k, T(1985, 6, 1), d, {"diger"}, 1825, std::nullopt, {}, {}, BUGUN);
    EXPECT_EQ(usul(s, "Konutta infaz (doğum yapan kadın)").durum, "sartli");
    EXPECT_EQ(usul(s, "Konutta infaz (doğum yapan kadın)").gerekce,
              "toplam ceza 5.00 yıl ≤ 5 yıl. Hükümlü kadın ve yakın zamanda doğum yaptıysa: Doğumdan sonra.");
    EXPECT_EQ(s.ozet, "Şartları kesin sağladığı bir özel infaz usulü yok; bilgiye bağlı: Konutta infaz (ağır hastalık/engellilik), "
                      "Konutta infaz (doğum yapan kadın). Hâkim kararı gerekir");
    // One day over 5 years refuses the birth method even though the sex is still unknown.
    s = ozel_infaz_degerlendir(k, T(1985, 6, 1), d, {"diger"}, 1826, std::nullopt, {}, {}, BUGUN);
    EXPECT_EQ(usul(s, "Konutta infaz (doğum yapan kadın)").durum, "uygun_degil");
}

TEST(YuksekGuvenlik, SureliVeFikra3) {
    const KuralSeti k = kurallar();
    // 1000 days × 1/3 = 334 required, 100 already spent → start + 234.
    auto s = yuksek_guvenlik_degerlendir(k, 1000, T(2024, 1, 1), std::nullopt, T(2025, 1, 1), 100);
    // 333.33 is rounded up to 334.
    EXPECT_EQ(s.gerekli_gun, 334);
    EXPECT_EQ(s.tarih, gun_ekle(T(2025, 1, 1), 234));
    EXPECT_FALSE(s.baslangic_varsayildi);
    // No fourth argument was given, so there is no 9/3 result.
    EXPECT_FALSE(s.fikra3);
    EXPECT_EQ(s.satirlar[0], "Süreli hapis: toplam ceza 1000 gün × 1/3 = 334 gün yüksek güvenlikli kurumda (önceden 100 gün düşüldü) "
                             "→ en erken 23.08.2025");
    EXPECT_EQ(s.dayanak, "5275 md. 9/5");
    // Without a high-security entry the prison entry is used; the full term gives 9/3.
    s = yuksek_guvenlik_degerlendir(k, 3000, T(2024, 1, 1), T(2032, 3, 19), std::nullopt, 0, T(2030, 1, 1));
    EXPECT_TRUE(s.baslangic_varsayildi);
    EXPECT_EQ(s.tarih, T(2026, 9, 27));   // + 1000 days
    // The good-conduct date of 2030 appears only in the text; tarih keeps the plain 2026 result.
    EXPECT_EQ(s.satirlar[0], "Süreli hapis: toplam ceza 3000 gün × 1/3 = 1000 gün yüksek güvenlikli kurumda → en erken 27.09.2026 "
                             "(iyi hal şartı nedeniyle en erken 01.01.2030)");
    ASSERT_TRUE(s.fikra3);
    EXPECT_EQ(s.fikra3->kalan_gun, 3000);
    EXPECT_EQ(s.fikra3->gerekli_gun, 1000);
    EXPECT_EQ(s.satirlar.size(), 4u);
}

TEST(Kesinlesme, GerekenDurumlar) {
    const KuralSeti k = kurallar();
    Dosya d = ek::dosya("102", T(2022, 5, 1), 5);
    EXPECT_EQ(kesinlesme_gerekiyor(k, d),
              "Geçici 10/6: suç 31.07.2023 öncesi ama bu suç 7571 s.K. (11. Yargı Paketi) ile istisna tutuldu. Kesinleşme "
              "31.07.2023 ve öncesiyse +3 yıl uygulanır, sonrasıysa uygulanmaz.");
    Dosya deprem = ek::dosya("157", T(2023, 2, 10), 2);
    deprem.deprem = true;
    // Article 157 is not listed; the earthquake mark alone triggers the question.
    EXPECT_TRUE(kesinlesme_gerekiyor(k, deprem));
    d.kesinlesme_tarihi = T(2023, 1, 1);
    EXPECT_FALSE(kesinlesme_gerekiyor(k, d));                                    // a finality date is known
    EXPECT_FALSE(kesinlesme_gerekiyor(k, ek::dosya("102", T(2023, 8, 1), 5)));   // crime after the limit
    EXPECT_FALSE(kesinlesme_gerekiyor(k, ek::dosya("157", T(2022, 5, 1), 5)));   // not a listed article
    Dosya baska = ek::dosya("102", T(2022, 5, 1), 5);
    baska.kanun = "3713";
    EXPECT_FALSE(kesinlesme_gerekiyor(k, baska));                                // another law never asks
}

}  // namespace
}  // namespace kovelti
