// The reasons summary and table read from the engine's own lines (real
// calculations on the small fixture rule file with two transitional rights
// added), plus the general-line topics and the readable transitional codes.
// Fixture: "142" is unmapped → Diğer suçlar 1/2, DS 1, açık 7; "188" → Ağır
// suçlar 3/4 for adults after 28.06.2014; mükerrir 1: 1/2 → 2/3.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "application/belge/belge_gerekce.hpp"
#include "domain/hesap/hesap.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti {
namespace {
using namespace ornek;

// GM6 sets DS to 3 years for crimes up to 30.03.2020; GM10_6 adds 3 years to
// DS and açık for crimes up to 31.07.2023 when every sentence qualifies.
KuralSeti gecicili_kurallar() {
    return kurallar([](Json& j) {
        j["ek_haklar"] = json_coz(R"([
          {"kod": "GM6", "ad": "Geçici 6", "etki": "esitle", "yil": 3, "alanlar": ["ds"],
           "suc_tarihi_en_gec": "2020-03-30", "haric_turler": ["kasten", "teror"]},
          {"kod": "GM10_6", "ad": "Geçici 10/6", "etki": "ekle", "yil": 3, "alanlar": ["ds", "acik"],
           "suc_tarihi_en_gec": "2023-07-31", "tum_dosyalar_sarti": true, "haric_turler": ["teror"]}
        ])");
    });
}

// A sentence labelled the way the document conversion labels it.
Dosya ilam(int no, std::string madde, Tarih suc, int yil, std::optional<std::string> fikra = std::nullopt) {
    Dosya d = dosya(std::move(madde), suc, yil);
    d.fikra = std::move(fikra);
    d.kesinlesme_tarihi = T(2024, 1, 1);
    d.etiket = std::to_string(no) + ". ilam (" + d.madde_metni() + ")";
    return d;
}

Sonuc hesap(const std::vector<Dosya>& dosyalar, Tarih dogum = T(1980, 1, 1), std::string_view yontem = "tefrik") {
    static const KuralSeti k = gecicili_kurallar();
    return hesapla(hukumlu(dogum, T(2024, 1, 1)), dosyalar, yontem, k, "lehe");
}

const GerekceGenel* konu_bul(const GerekceTablosu& t, std::string_view konu) {
    for (const auto& g : t.genel)
        if (g.konu == konu) return &g;
    return nullptr;
}

TEST(GerekceTablosu, TekIlamMotorSatirlarindan) {
    const Sonuc s = hesap({ilam(1, "142", T(2019, 5, 1), 2, "1")});
    const auto t = gerekce_tablosu(&s);
    ASSERT_TRUE(t) << hepsi(s.gerekce);
    EXPECT_EQ(t->yontem, "Tefrik (her dosya ayrı, küsurat aşağı)");
    ASSERT_EQ(t->ilamlar.size(), 1u) << hepsi(s.gerekce);
    const GerekceIlam& g = t->ilamlar[0];
    EXPECT_EQ(g.ilam, "1.");
    EXPECT_EQ(g.madde, "TCK 142/1");
    EXPECT_EQ(g.suc_tarihi, "01.05.2019");
    EXPECT_EQ(g.yas, "Yetişkin");
    EXPECT_EQ(g.suc_turu, "Diğer suçlar");
    EXPECT_EQ(g.oran, "1/2");
    // GM6 sets 3, then GM10_6 adds 3 to DS and to açık (7 + 3).
    EXPECT_EQ(g.ds, "6 yıl");
    EXPECT_EQ(g.acik, "10 yıl");
    ASSERT_EQ(g.notlar.size(), 2u) << hepsi(s.gerekce);
    EXPECT_EQ(g.notlar[0], "Geç. md. 6: uygulandı");
    EXPECT_EQ(g.notlar[1], "Geç. md. 10/6: uygulandı");
    EXPECT_EQ(t->kural, "Kural dosyası: kurallar_deneme.json (sürüm deneme-1)");

    const GerekceGenel* toplam = konu_bul(*t, "Toplamlar");
    ASSERT_TRUE(toplam);
    EXPECT_EQ(toplam->aciklama, "Toplam ceza 730 gün, KS 365 gün, mahsup 0 gün");
    const GerekceGenel* yuvarlama = konu_bul(*t, "Yuvarlama");
    ASSERT_TRUE(yuvarlama);
    EXPECT_EQ(yuvarlama->aciklama, TEFRIK_GEREKCESI);
    const GerekceGenel* ds = konu_bul(*t, "DS geri sayımı");
    const GerekceGenel* acik = konu_bul(*t, "Açık geri sayımı");
    ASSERT_TRUE(ds && acik);
    EXPECT_EQ(ds->aciklama.rfind("KS'den 6 yıl önce", 0), 0u) << ds->aciklama;
    EXPECT_EQ(acik->aciklama.rfind("KS'den 10 yıl önce", 0), 0u) << acik->aciklama;
    // No engine line is lost: every general line gives at least one pair.
    EXPECT_GE(t->genel.size(), s.gerekce.size() - 3) << hepsi(s.gerekce);

    const Json j = gerekce_tablosu_json(*t);
    EXPECT_EQ(j["ilamlar"][0].dump(),
              R"({"ilam":"1.","madde":"TCK 142/1","suc_tarihi":"01.05.2019","yas":"Yetişkin","suc_turu":"Diğer suçlar",)"
              R"("oran":"1/2","ds":"6 yıl","acik":"10 yıl","notlar":["Geç. md. 6: uygulandı","Geç. md. 10/6: uygulandı"]})");
    EXPECT_EQ(j["kural"], t->kural);
    EXPECT_EQ(j["genel"].size(), t->genel.size());
}

TEST(GerekceTablosu, CokIlamMukerrirCocukVeHakNotlari) {
    // 2. is a first-time recidivist; 3. is after 31.07.2023, so GM10_6 (all
    // sentences) applies to none and the others say why.
    Dosya m = ilam(2, "142", T(2021, 3, 1), 1, "1");
    m.mukerrirlik = 1;
    const Sonuc s = hesap({ilam(1, "188", T(2019, 5, 1), 3), m, ilam(3, "142", T(2023, 9, 1), 1, "1")});
    const auto t = gerekce_tablosu(&s);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->ilamlar.size(), 3u) << hepsi(s.gerekce);
    EXPECT_EQ(t->ilamlar[0].ilam, "1.");
    EXPECT_EQ(t->ilamlar[0].suc_turu, "Ağır suçlar");
    EXPECT_EQ(t->ilamlar[0].oran, "3/4");
    // GM6 applies (crime before 30.03.2020); GM10_6 applies to none.
    EXPECT_EQ(t->ilamlar[0].ds, "3 yıl");
    EXPECT_EQ(t->ilamlar[0].acik, "5 yıl");
    EXPECT_EQ(t->ilamlar[1].ds, "1 yıl");
    EXPECT_EQ(t->ilamlar[1].suc_turu, "Diğer suçlar");
    EXPECT_EQ(t->ilamlar[1].oran, "1/2 → 1. kez mükerrir → 2/3");
    EXPECT_EQ(t->ilamlar[2].suc_tarihi, "01.09.2023");
    EXPECT_EQ(t->ilamlar[2].ds, "1 yıl");
    EXPECT_EQ(t->ilamlar[2].acik, "7 yıl");
    for (const auto& g : t->ilamlar) {
        EXPECT_EQ(g.yas, "Yetişkin");
        for (const auto& n : g.notlar) EXPECT_EQ(n.find("GM"), std::string::npos) << n;
    }
    const auto& n3 = t->ilamlar[2].notlar;
    EXPECT_NE(std::find(n3.begin(), n3.end(), "Geç. md. 10/6: suç tarihi 31.07.2023 sonrası"), n3.end())
        << hepsi(n3) << hepsi(s.gerekce);
    const auto& n1 = t->ilamlar[0].notlar;
    EXPECT_NE(std::find(n1.begin(), n1.end(), "Geç. md. 10/6: diğer dosya(lar) şartı sağlamıyor"), n1.end())
        << hepsi(n1);
    // The "applied to none" line is a general line with its own topic.
    const GerekceGenel* hic = konu_bul(*t, "Geç. md. 10/6");
    ASSERT_TRUE(hic) << hepsi(s.gerekce);
    EXPECT_EQ(hic->aciklama, "dosyalardan en az biri şartı sağlamadığı için HİÇBİR dosyaya uygulanmadı");

    // The summary lists the three ilam lines and the three sub-lines.
    const auto oz = gerekce_ozeti(&s, 12, "    ");
    ASSERT_GE(oz.size(), 8u);
    EXPECT_EQ(oz[0], "    Yöntem: Tefrik (her dosya ayrı, küsurat aşağı)");
    EXPECT_EQ(oz[1], "    • " + s.gerekce[0]) << hepsi(s.gerekce);
    std::size_t altlar = 0;
    for (const auto& l : oz)
        if (l.rfind("      [", 0) == 0) ++altlar;
    EXPECT_EQ(altlar, 3u) << hepsi(oz);
    EXPECT_EQ(oz.back(), "      (Kural dosyası: kurallar_deneme.json (sürüm deneme-1))");
}

TEST(GerekceTablosu, Cocuk) {
    // Born 01.06.2005: 15 on 01.05.2021.
    const Sonuc s = hesap({ilam(1, "142", T(2021, 5, 1), 2, "1")}, T(2005, 6, 1));
    const auto t = gerekce_tablosu(&s);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->ilamlar.size(), 1u);
    EXPECT_EQ(t->ilamlar[0].yas, "Çocuk");
    EXPECT_EQ(t->ilamlar[0].oran, "1/2");
    const auto oz = gerekce_ozeti(&s);
    EXPECT_TRUE(ornek::iceren(oz, "| ÇOCUK |")) << hepsi(oz);
}

TEST(GerekceTablosu, HaksizKuralDosyasindaAltSatirNotsuz) {
    // Without extra rights the engine ends the sub-line with an empty note part.
    const KuralSeti k = kurallar();
    const Sonuc s = hesapla(hukumlu(T(1980, 1, 1), T(2024, 1, 1)), {ilam(1, "188", T(2019, 5, 1), 2)}, "toplam", k);
    ASSERT_TRUE(ornek::var(s.gerekce, "      [1. ilam (TCK 188)] DS 2 yıl, açık 5 | ")) << hepsi(s.gerekce);
    const auto t = gerekce_tablosu(&s);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->ilamlar.size(), 1u);
    EXPECT_EQ(t->yontem, "Toplam (küsurat en sonda aşağı)");
    EXPECT_EQ(t->ilamlar[0].ds, "2 yıl");
    EXPECT_EQ(t->ilamlar[0].acik, "5 yıl");
    EXPECT_EQ(t->ilamlar[0].suc_turu, "Ağır suçlar");
    EXPECT_TRUE(t->ilamlar[0].notlar.empty()) << hepsi(t->ilamlar[0].notlar);
}

TEST(GerekceOzeti, OnUcIlamOranaGoreGruplanir) {
    std::vector<Dosya> dosyalar;
    for (int i = 1; i <= 13; ++i)
        dosyalar.push_back(i <= 9 ? ilam(i, "142", T(2024, 2, 1), 1, "1") : ilam(i, "188", T(2024, 2, 1), 1));
    const Sonuc s = hesap(dosyalar);
    const auto oz = gerekce_ozeti(&s);
    ASSERT_GE(oz.size(), 2u);
    EXPECT_EQ(oz[0], "  Yöntem: Tefrik (her dosya ayrı, küsurat aşağı)");
    EXPECT_EQ(oz[1],
              "  • 13 ilam; oranlara göre: 1/2: 9 ilam (1., 2., 3., 4., 5., 6., 7., 8.…); 3/4: 4 ilam (10., 11., 12., 13.)"
              " — ilam ilam görmek için 'gerekçe' yazın");
    // 13 sub-lines are too many to list; no ilam line appears one by one.
    for (const auto& l : oz) {
        EXPECT_EQ(l.find("] DS "), std::string::npos) << l;
        EXPECT_NE(l.rfind("  • [", 0), 0u) << l;
    }
    // With room for 13 they are listed.
    const auto uzun = gerekce_ozeti(&s, 13);
    EXPECT_EQ(uzun[1], "  • " + s.gerekce[0]);
    EXPECT_EQ(std::count_if(uzun.begin(), uzun.end(), [](const std::string& l) { return l.rfind("    [", 0) == 0; }), 13);
    // The table still keeps every ilam.
    const auto t = gerekce_tablosu(&s);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->ilamlar.size(), 13u);
    EXPECT_EQ(t->ilamlar[12].ilam, "13.");
}

TEST(GerekceOzeti, ElleSatirlarVeGerekcesizSonuc) {
    Sonuc s;
    s.yontem = "bilinmeyen";
    EXPECT_TRUE(gerekce_ozeti(&s).empty());
    EXPECT_FALSE(gerekce_tablosu(&s));
    EXPECT_TRUE(gerekce_ozeti(nullptr).empty());
    EXPECT_FALSE(gerekce_tablosu(nullptr));

    s.gerekce = {"[TCK 142] TCK 142 | oran: Diğer", "[2. ilam (TCK 86)] TCK 86 | suç 01.01.2020 | not var",
                 "      [2. ilam] DS 1 yıl, açık yok | istisna; GM9_3", "      [2. ilam] bambaşka bir açıklama",
                 "Kurul: Gözlem", "Kural dosyası: a.json (sürüm 1)", "Kural dosyası: b.json (sürüm 2)"};
    const auto oz = gerekce_ozeti(&s);
    const std::vector<std::string> beklenen = {
        "  Yöntem: bilinmeyen",
        "  • [TCK 142] TCK 142 | oran: Diğer",
        "  • [2. ilam (TCK 86)] TCK 86 | suç 01.01.2020 | not var",
        "    [2. ilam] DS 1 yıl, açık yok | istisna; GM9_3",
        "    [2. ilam] bambaşka bir açıklama",
        "  • Kurul: Gözlem",
        "    (Kural dosyası: a.json (sürüm 1))"};
    EXPECT_EQ(oz, beklenen);
    // More ilams than allowed, one without an arrow: rate "?".
    const auto grup = gerekce_ozeti(&s, 1);
    EXPECT_EQ(grup[1], "  • 2 ilam; oranlara göre: ?: 2 ilam (TCK 142, 2.) — ilam ilam görmek için 'gerekçe' yazın");

    const auto t = gerekce_tablosu(&s);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->yontem, "bilinmeyen");
    ASSERT_EQ(t->ilamlar.size(), 3u);
    EXPECT_EQ(t->ilamlar[0].ilam, "TCK 142");
    EXPECT_EQ(t->ilamlar[0].suc_turu, "Diğer");
    EXPECT_EQ(t->ilamlar[0].oran, "Diğer");   // a chain of one element
    EXPECT_EQ(t->ilamlar[1].ilam, "2.");
    EXPECT_EQ(t->ilamlar[1].notlar, std::vector<std::string>{"not var"});
    // The sub-line's label "2. ilam" differs from "2. ilam (TCK 86)": its own record.
    EXPECT_EQ(t->ilamlar[2].ilam, "2.");
    EXPECT_EQ(t->ilamlar[2].ds, "1 yıl");
    EXPECT_EQ(t->ilamlar[2].acik, "yok");
    EXPECT_EQ(t->ilamlar[2].notlar, (std::vector<std::string>{"istisna", "Geç. md. 9/3", "bambaşka bir açıklama"}));
    ASSERT_EQ(t->genel.size(), 1u);
    EXPECT_EQ(t->genel[0].konu, "Kurul");
    EXPECT_EQ(t->genel[0].aciklama, "Gözlem");
    EXPECT_EQ(t->kural, "Kural dosyası: b.json (sürüm 2)");
}

TEST(GerekceGenelSatir, Konular) {
    using Ciftler = std::vector<std::pair<std::string, std::string>>;
    const std::string uzun_konu(49, 'x');
    const std::string tam_48 = std::string(47, 'y') + "ş";   // 48 characters, 49 bytes
    const struct {
        std::string satir;
        Ciftler beklenen;
    } durumlar[] = {
        {"DS: 01.02.2027 | Açık: 01.02.2026", {{"DS geri sayımı", "01.02.2027"}, {"Açık geri sayımı", "01.02.2026"}}},
        {"  Toplam ceza 3650 gün  ", {{"Toplamlar", "Toplam ceza 3650 gün"}}},
        {"Kurul: Gözlem", {{"Kurul", "Gözlem"}}},
        {"KS 100 gün: üst sınır", {{"Koşullu salıverme", "KS 100 gün: üst sınır"}}},
        {"KSx: y", {{"KSx", "y"}}},
        {"DS: yalnız DS", {{"DS", "yalnız DS"}}},
        {"Çocukken geçen gün", {{"Çocukluk mahsubu", "Çocukken geçen gün"}}},
        {"DS'ye çıkılamayan süre", {{"Denetimli serbestlik", "DS'ye çıkılamayan süre"}}},
        {uzun_konu + ": sonra", {{"Not", uzun_konu + ": sonra"}}},
        {tam_48 + ": sonra", {{tam_48, "sonra"}}},
        {": baştaki", {{"Not", ": baştaki"}}},
        {"iki nokta yok", {{"Not", "iki nokta yok"}}},
        {"", {{"Not", ""}}},
    };
    for (const auto& d : durumlar) EXPECT_EQ(_genel_satir(d.satir), d.beklenen) << d.satir;
}

TEST(GerekceKodOkunur, GeciciMaddeKodlari) {
    const struct {
        const char* girdi;
        const char* beklenen;
    } durumlar[] = {
        {"GM9_3", "Geç. md. 9/3"},
        {"GM10_6: uygulandı", "Geç. md. 10/6: uygulandı"},
        {"GM6 ve GM10_6", "Geç. md. 6 ve Geç. md. 10/6"},
        {"(GM8)", "(Geç. md. 8)"},
        {"XGM6 GM6x GM_6 GM", "XGM6 GM6x GM_6 GM"},
        {"GM6_", "GM6_"},
        {"şGM6", "şGM6"},   // a letter before it: not a whole word
        {"", ""},
    };
    for (const auto& d : durumlar) EXPECT_EQ(_kod_okunur(d.girdi), d.beklenen) << d.girdi;
    // Invalid UTF-8 bytes stay as they are; the codes around them are still read.
    EXPECT_EQ(_kod_okunur(std::string("GM6 \xff GM9_3")), std::string("Geç. md. 6 \xff Geç. md. 9/3"));
}

}  // namespace
}  // namespace kovelti
