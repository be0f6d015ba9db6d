// Open-institution conditions, the regulation checklist and the evaluating
// board: dates worked out by hand from the regulation and the fixture rules.
#include <gtest/gtest.h>

#include "domain/hesap/hesap.hpp"
#include "ortak/hatalar.hpp"
#include "ortak_test_yardim/hesap2_ornek.hpp"

namespace kovelti {
namespace {

using ek::T;

// The fixture with the regulation's minimum time inside (30 days below 10
// years, one tenth above) and a board.
KuralSeti acik_kurallari(const std::function<void(Json&)>& ekle = {}) {
    // The minimum time is written before ekle runs, so a test can add keys to the same section or
    // replace them.
    return ek::kurallar([&](Json& j) {
        j["acik_yonetmelik"] = json_coz(R"({"kapali_min": [{"toplam_ceza_yil_alti": 10, "gun": 30}, {"oran": "1/10"}]})");
        // An empty std::function tests false; calling it would throw std::bad_function_call.
        if (ekle) ekle(j);
    });
}

// Finds the first checklist row of an article. The pointer leads into s, so it must not be used
// after s is assigned again or destroyed. nullptr means that the checklist has no such row, which
// several tests expect; the others assert against it before they read the row.
const AcikKontrolSatiri* satir(const Sonuc& s, std::string_view madde) {
    for (const auto& r : s.acik_kontrol)
        if (r.madde == madde) return &r;
    return nullptr;
}

// Lists the whole checklist for failure messages, so a missing row can be compared with those
// present.
std::string satirlar(const Sonuc& s) {
    std::string t;
    for (const auto& r : s.acik_kontrol) t += "\n  " + r.madde + " | " + r.isaret + " | " + r.metin;
    return t;
}

// Shared by the tests: born 01.01.1980, entered 01.01.2024. Being an adult at the crime dates used
// with it, this convict gets no child row. Tests that need other data change a copy.
const Hukumlu H = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));

TEST(AcikKontrol, DogrudanAcikUcYilSiniri) {
    const KuralSeti k = acik_kurallari();
    // 3 years = 1095 days: direct; the 30-day minimum first moved it to 31.01.2024.
    Sonuc s = hesapla(H, {ek::dosya("157", T(2023, 5, 1), 3)}, "tefrik", k);
    ASSERT_NE(satir(s, "5"), nullptr) << satirlar(s);
    EXPECT_EQ(satir(s, "5")->isaret, "✓");
    EXPECT_EQ(satir(s, "5")->metin, "Doğrudan açık kurumda infaz edilir: kasıtlı toplam 1095 gün (≤ 3 yıl)");
    EXPECT_EQ(s.acik_tarihi, T(2024, 1, 1));
    // The reasoning keeps the 30-day step although the direct case then sets the date back to the
    // entry; both lines must be present.
    EXPECT_TRUE(ek::var(s.gerekce, "Açık Yön. 6/1-a: kurumda en az 30 gün (önceden 0 gün) → açık 31.01.2024")) << ek::hepsi(s.gerekce);
    EXPECT_TRUE(ek::var(s.gerekce, "Açık Yön. 5: cezası DOĞRUDAN AÇIK kurumda infaz edilir → açık tarihi = giriş tarihi "
                                   "(01.01.2024); kapalıdaysa en kısa sürede açığa nakledilmeli (9/4)"));
    EXPECT_EQ(satir(s, "8")->isaret, "✓");
    // One day more: no direct open execution.
    s = hesapla(H, {ek::dosya("157", T(2023, 5, 1), 3, 0, 1)}, "tefrik", k);
    EXPECT_EQ(satir(s, "5")->isaret, "–");
    EXPECT_EQ(satir(s, "5")->metin, "Doğrudan açık şartı yok (kasıtlı toplam 1096 gün > 3 yıl)");
    // 1096 days at 1/2 put KS 548 days after entry, on 02.07.2025. Seven years before that lies
    // before the entry, so the 30-day minimum decides: 01.01.2024 + 30 days.
    EXPECT_EQ(s.acik_tarihi, T(2024, 1, 31));
    EXPECT_EQ(satir(s, "6/1-a")->metin, "KS'ye 7 yıl (veya daha az) kala; toplam ceza 10 yıldan az → 1 ay kurumda; iyi hâl şartı (İGK)");
}

TEST(AcikKontrol, EngellerAcigiKaldirir) {
    // Aggravated life with open years given: the obstacle removes the date.
    const KuralSeti k = acik_kurallari([](Json& j) { j["muebbet"]["acik_agir"] = 3; });
    Dosya agir = ek::dosya("81", T(2023, 5, 1), 0);
    agir.muebbet = "agir";
    Sonuc s = hesapla(H, {agir}, "tefrik", k);
    EXPECT_FALSE(s.acik_tarihi);
    ASSERT_NE(satir(s, "8/1-a"), nullptr) << satirlar(s);
    EXPECT_EQ(satir(s, "8/1-a")->isaret, "✗");
    // A ✓ says that this row's own condition is met, not that the convict may leave: the obstacle
    // in 8/1-a still removes the date.
    EXPECT_EQ(satir(s, "6/1-b")->isaret, "✓");
    EXPECT_TRUE(ek::var(s.gerekce, "Açık Yön. 8/1-a: ağırlaştırılmış müebbet (TCK 81) → AÇIĞA AYRILAMAZ")) << ek::hepsi(s.gerekce);
    EXPECT_TRUE(ek::var(s.gerekce, "Açık Yön. 6/1-b: müebbette KS'ye 5 yıl (veya daha az) kala açığa ayrılabilir; 6/1-a kapalı "
                                   "süre şartı aranmaz"));

    // An obstacle read from the document removes even a direct case.
    Hukumlu h = H;
    // An article and its reason; both reappear in the warning text. The sentence is the 3-year one
    // that was direct in the test above.
    h.acik_engelleri = {{"8/2-c", "kapalı kurumdan firar etmiş"}};
    s = hesapla(h, {ek::dosya("157", T(2023, 5, 1), 3)}, "tefrik", k);
    EXPECT_FALSE(s.acik_tarihi);
    EXPECT_TRUE(ek::var(s.uyarilar, "Açığa ayrılamaz: Açık Yön. 8/2-c — kapalı kurumdan firar etmiş")) << ek::hepsi(s.uyarilar);
    // Row 8 reports that no obstacle was found, so it is missing once there is one.
    EXPECT_EQ(satir(s, "8"), nullptr);
}

TEST(AcikKontrol, YuksekGuvenlikVeGecici1) {
    const KuralSeti k = acik_kurallari();
    Hukumlu h = H;
    h.yg_giris = T(2025, 1, 1);
    // 3000 days at 1/2: KS 1500 days → 09.02.2028; 1/3 in high security → 01.01.2025 + 1000 days.
    Sonuc s = hesapla(h, {ek::dosya("157", T(2023, 5, 1), 8, 0, 80)}, "tefrik", k);
    // Both conditions must hold, so the later date wins: 28.09.2027 for the third in high security
    // against 09.02.2025, three years before KS.
    EXPECT_EQ(s.acik_tarihi, T(2027, 9, 28));
    EXPECT_EQ(satir(s, "6/1-c")->metin,
              "Yüksek güvenlikli: toplam cezanın 1/3'ü YG'de (28.09.2027) ve KS'ye ≤ 3 yıl (09.02.2025) → açık en erken 28.09.2027");
    EXPECT_TRUE(ek::var(s.gerekce, "Açık Yön. 6/1-c: yüksek güvenlikli kurumda 1/3 ve KS'ye 3 yıl şartı → açık 28.09.2027"));

    // Crime on 30.06.2016, 4 years, not direct: transitional article 1 gives entry + 3 days.
    s = hesapla(H, {ek::dosya("157", T(2016, 6, 30), 4)}, "tefrik", k);
    EXPECT_EQ(s.acik_tarihi, T(2024, 1, 4));
    ASSERT_NE(satir(s, "Geçici 1"), nullptr) << satirlar(s);
    EXPECT_TRUE(ek::var(s.gerekce, "Açık Yön. Geçici 1: ilk gözlem (3 gün) sonrası açık → 04.01.2024"));
    // A crime a day later does not qualify.
    s = hesapla(H, {ek::dosya("157", T(2016, 7, 2), 4)}, "tefrik", k);
    // Without the transitional article the 30-day minimum decides again.
    EXPECT_EQ(s.acik_tarihi, T(2024, 1, 31));
}

// The checklist's limits and catalogue come from the rule file: changed values
// change the rows, and a value of the wrong shape is a rule-file error.
TEST(AcikKontrol, SinirlarKuralDosyasindan) {
    const KuralSeti k = acik_kurallari([](Json& j) {
        j["acik_yonetmelik"]["dogrudan_acik"] = json_coz(R"({"kasitli_yil": 4, "taksirli_yil": 6})");
        j["acik_yonetmelik"]["yuksek_guvenlik_ks_kala_yil"] = 2;
        j["acik_yonetmelik"]["hakim_onayi"] = json_coz(R"({"toplam_ceza_yil": 12, "maddeler": ["157"]})");
        j["acik_yonetmelik"]["gecici_1_toplam_ceza_yil_alti"] = 4;
    });
    // 1096 days: over the regulation's 3 years, within the file's 4.
    Sonuc s = hesapla(H, {ek::dosya("157", T(2023, 5, 1), 3, 0, 1)}, "tefrik", k);
    ASSERT_NE(satir(s, "5"), nullptr) << satirlar(s);
    EXPECT_EQ(satir(s, "5")->metin, "Doğrudan açık kurumda infaz edilir: kasıtlı toplam 1096 gün (≤ 4 yıl)");
    EXPECT_EQ(s.acik_tarihi, T(2024, 1, 1));
    // The file's catalogue holds 157 and no longer 102.
    ASSERT_NE(satir(s, "Kanun 14/4"), nullptr) << satirlar(s);
    EXPECT_EQ(satir(s, "Kanun 14/4")->metin,
              "terör/örgüt, kasten öldürme, cinsel veya uyuşturucu ticareti suçu (TCK 157): açığa ayırma İGK kararı İNFAZ "
              "HÂKİMİNİN ONAYINDAN sonra uygulanır (5275 md. 14/4, 7242)");
    // Two years are far below the 12-year limit set above, so the article alone could have brought
    // the row, and it is no longer listed.
    s = hesapla(H, {ek::dosya("102", T(2023, 5, 1), 2)}, "tefrik", k);
    EXPECT_EQ(satir(s, "Kanun 14/4"), nullptr) << satirlar(s);
    // Transitional article 1 needs less than the file's 4 years: 4 years and a day no longer qualify.
    s = hesapla(H, {ek::dosya("157", T(2016, 6, 30), 4, 0, 1)}, "tefrik", k);
    EXPECT_EQ(satir(s, "Geçici 1"), nullptr) << satirlar(s);
    // High security: two years before KS instead of three.
    Hukumlu h = H;
    h.yg_giris = T(2025, 1, 1);
    s = hesapla(h, {ek::dosya("157", T(2023, 5, 1), 8, 0, 80)}, "tefrik", k);
    // 09.02.2028 less two years is 09.02.2026. That is still before the third is served, so the
    // condition's text changes but the resulting date does not.
    EXPECT_EQ(satir(s, "6/1-c")->metin,
              "Yüksek güvenlikli: toplam cezanın 1/3'ü YG'de (28.09.2027) ve KS'ye ≤ 2 yıl (09.02.2026) → açık en erken 28.09.2027");

    // One broken setting: a label for messages, the key inside acik_yonetmelik and its replacement
    // value as JSON text.
    struct Bozuk {
        const char* ad;
        const char* anahtar;
        const char* deger;
    };
    for (const Bozuk& b : {Bozuk{"metin yil", "yuksek_guvenlik_ks_kala_yil", R"("üç")"},
                           Bozuk{"sifir yil", "gecici_1_toplam_ceza_yil_alti", "0"},
                           Bozuk{"ic ice kesirli", "dogrudan_acik", R"({"kasitli_yil": 3.5})"}}) {
        // Built outside the try block, so the error has to come from hesapla and not from loading
        // the rules.
        const KuralSeti bozuk = acik_kurallari([&](Json& j) { j["acik_yonetmelik"][b.anahtar] = json_coz(b.deger); });
        try {
            hesapla(H, {ek::dosya("157", T(2023, 5, 1), 3)}, "tefrik", bozuk);
            // ADD_FAILURE rather than FAIL, which would return from the test and leave the
            // remaining rows unchecked.
            ADD_FAILURE() << b.ad << ": no error";
        } catch (const KuralHatasi& e) {
            // The message must name the section, so that the user can find the bad value in the
            // rule file.
            EXPECT_NE(std::string(e.what()).find("acik_yonetmelik"), std::string::npos) << b.ad << ": " << e.what();
        }
    }
}

TEST(AcikKosullari, OndaBirVeOncekiSure) {
    const KuralSeti k = acik_kurallari();
    Hukumlu h = H;
    // The end day is not counted: 31 + 29 + 31 days up to 1 April, then 9 more.
    h.kurum_donemleri = {{T(2020, 1, 1), T(2020, 4, 10)}};   // 100 days
    // 10 years: one tenth = 365 days inside, 100 already → entry + 265.
    Sonuc s = hesapla(h, {ek::dosya("157", T(2023, 5, 1), 10)}, "tefrik", k);
    EXPECT_EQ(s.acik_tarihi, T(2024, 9, 22));
    EXPECT_TRUE(ek::var(s.gerekce, "Açık Yön. 6/1-a: kurumda en az 365 gün (önceden 100 gün) → açık 22.09.2024")) << ek::hepsi(s.gerekce);
    // A stated number of earlier days replaces the 100 counted from the periods and is not added
    // to them: 365 − 300 = 65 days after entry gives 06.03.2024. A sum of 400 would have left
    // nothing to wait for.
    h.acik_onceki_gun = 300;
    h.acik_onceki_aciklama = "kapalı ve açık süreler";
    s = hesapla(h, {ek::dosya("157", T(2023, 5, 1), 10)}, "tefrik", k);
    EXPECT_EQ(s.acik_tarihi, T(2024, 3, 6));
    EXPECT_TRUE(ek::var(s.gerekce, "Açık Yön. 6/1-a: kurumda en az 365 gün (önceden 300 gün — kapalı ve açık süreler) → açık 06.03.2024"));
}

TEST(AcikKosullari, EkHakKosullari) {
    const KuralSeti k = acik_kurallari([](Json& j) {
        // The right adds 3 years to both dates for crimes up to 31.07.2023. Its minimum time is
        // read by total sentence: 30 days below 10 years, 90 days otherwise.
        j["ek_haklar"] = json_coz(R"([{"kod": "GM10_6", "ad": "Geçici 10/6", "etki": "ekle", "yil": 3, "alanlar": ["ds", "acik"],
            "suc_tarihi_en_gec": "2023-07-31",
            "kosullar": {"kapali_min_gun": [{"toplam_ceza_yil_alti": 10, "gun": 30}, {"gun": 90}], "ds_icin_acikta_min_gun": 90}}])");
    });
    // 4 years, crime 2022: DS 4 and open 10 years back both reach the entry.
    // The right's 30 days replace 6/1-a; DS waits 90 days in the open.
    const Sonuc s = hesapla(H, {ek::dosya("157", T(2022, 1, 1), 4)}, "tefrik", k);
    // 1460 days at 1/2 are 730 days after entry.
    EXPECT_EQ(s.kosullu_salivere, T(2025, 12, 31));
    EXPECT_EQ(s.acik_tarihi, T(2024, 1, 31));
    // Counted from the open date and not from the entry: 31.01.2024 + 90 days.
    EXPECT_EQ(s.denetimli_serbestlik, T(2024, 4, 30));
    EXPECT_TRUE(ek::var(s.gerekce, "GM10_6: kapalıda en az 30 gün şartı; son girişten itibaren sayıldı → açık 31.01.2024"))
        << ek::hepsi(s.gerekce);
    EXPECT_TRUE(ek::var(s.gerekce, "GM10_6: DS için açıkta en az 90 gün kalma şartı (açık 31.01.2024 + 90 gün) → DS 30.04.2024"));
    EXPECT_FALSE(ek::iceren(s.gerekce, "Açık Yön. 6/1-a"));
}

TEST(AcikKontrol, Gecici5GeriAlinmayiKaldirir) {
    // Hides the shared H: born in 1950, this convict was already an adult at the crime of 1980.
    const Hukumlu H = ek::hukumlu(T(1950, 1, 1), T(2024, 1, 1));
    Dosya eski = ek::dosya("157", T(1980, 5, 1), 2);
    eski.ks_geri_alinan = true;
    {
        // Without a gecici_5 section the revoked release blocks the open institution, both as a
        // direct case and through 8/2-a.
        const KuralSeti k = acik_kurallari();
        const Sonuc s = hesapla(H, {eski}, "tefrik", k);
        EXPECT_EQ(satir(s, "5")->metin, "Doğrudan açık yok: KS geri alınan (aynen infaz) (TCK 157)");
        EXPECT_EQ(satir(s, "8/2-a")->isaret, "✗");
        EXPECT_FALSE(s.acik_tarihi);
    }
    // The crime of 01.05.1980 lies before this limit, so the revocation no longer counts as an
    // obstacle. The 2-year sentence, 730 days, is then direct and opens at the entry.
    const KuralSeti k = acik_kurallari([](Json& j) { j["gecici_5"] = json_coz(R"({"suc_tarihi_once": "1982-11-07"})"); });
    const Sonuc s = hesapla(H, {eski}, "tefrik", k);
    EXPECT_EQ(satir(s, "8/2-a"), nullptr) << satirlar(s);
    EXPECT_EQ(s.acik_tarihi, T(2024, 1, 1));   // direct
    EXPECT_TRUE(ek::var(s.gerekce, "Geçici 5: TCK 157 (suç 01.05.1980) — KS geri alınamaz; bu dosya açık engelinde (Açık Yön. 5, "
                                   "8/2-a) 'KS geri alınan' sayılmadı"));
    EXPECT_TRUE(ek::iceren(s.uyarilar, "GEÇİCİ 5: TCK 157 suçu 01.05.1980 (07.11.1982 öncesi)."));
}

TEST(AcikKosullari, GeciciErkenAcikHakki) {
    // Builds rules with one temporary right; haric names the sentence flag that shuts a file out
    // of it.
    const auto kurallar = [](const char* haric) {
        return acik_kurallari([&](Json& j) {
            Json hak = json_coz(R"({"kod": "GM9_6", "ad": "Geçici 9/6", "ek_yil": 1, "uygulama_son_tarih": "2023-07-31",
                                   "kapali_min_gun": [{"toplam_ceza_yil_alti": 10, "gun": 30}, {"gun": 90}]})");
            hak["haric_isaretler"] = Json::array({haric});
            j["acik_gecici_haklar"] = Json::array({hak});
        });
    };
    const KuralSeti k = kurallar("deprem");
    Hukumlu h = H;
    h.baslangic = T(2020, 1, 1);
    // 20 years at 1/2: KS 3650 days → 29.12.2029. Open 7 years back: the calendar
    // (2557 days) is earlier than 7 × 365 → 29.12.2022; one tenth (730 days) is met.
    // The right: 8 years back → 29.12.2021, after entry + 90 days, before 31.07.2023.
    Sonuc s = hesapla(h, {ek::dosya("157", T(2019, 5, 1), 20)}, "tefrik", k);
    EXPECT_EQ(s.kosullu_salivere, T(2029, 12, 29));
    EXPECT_EQ(s.acik_tarihi, T(2021, 12, 29)) << ek::hepsi(s.gerekce);
    EXPECT_TRUE(ek::var(s.gerekce, "GM9_6: açığa 1 yıl erken → 29.12.2021 (bu hak 31.07.2023 tarihine kadar uygulanabiliyordu)"))
        << ek::hepsi(s.gerekce);

    // A flag the right excludes keeps the regulation's date.
    Dosya depremli = ek::dosya("157", T(2019, 5, 1), 20);
    depremli.deprem = true;
    s = hesapla(h, {depremli}, "tefrik", k);
    // Seven years before KS, without the right's additional year.
    EXPECT_EQ(s.acik_tarihi, T(2022, 12, 29));
    EXPECT_FALSE(ek::iceren(s.gerekce, "GM9_6"));

    // Entered in 2024: the earlier date would fall after the right's last day.
    h.baslangic = T(2024, 1, 1);
    s = hesapla(h, {ek::dosya("157", T(2019, 5, 1), 20)}, "tefrik", k);
    EXPECT_FALSE(ek::iceren(s.gerekce, "GM9_6")) << ek::hepsi(s.gerekce);
}

TEST(AcikKontrol, TazyikOnDortDortVeCocukSatiri) {
    const KuralSeti k = acik_kurallari();
    // Other coercive imprisonment beside an ordinary sentence: an obstacle.
    Dosya tazyik = ek::dosya("157", T(2023, 5, 1), 0, 3);
    tazyik.tazyik_hapsi = "diger";
    Sonuc s = hesapla(H, {ek::dosya("157", T(2023, 5, 1), 4), tazyik}, "tefrik", k);
    ASSERT_NE(satir(s, "8/2-ç"), nullptr) << satirlar(s);
    EXPECT_EQ(satir(s, "8/2-ç")->isaret, "✗");
    EXPECT_EQ(satir(s, "8/2-ç")->metin, "İİK dışı tazyik/disiplin/zorlama hapsi (TCK 157) kapalıda infaz edilir");
    EXPECT_FALSE(s.acik_tarihi);
    // The total is below 10 years and 157 is not in the fixture's catalogue, so neither reason for
    // the judge's approval applies.
    EXPECT_EQ(satir(s, "Kanun 14/4"), nullptr);
    EXPECT_EQ(satir(s, "7"), nullptr);

    // A catalogue article: the judge's approval row, by reason.
    s = hesapla(H, {ek::dosya("102", T(2023, 5, 1), 2)}, "tefrik", k);
    ASSERT_NE(satir(s, "Kanun 14/4"), nullptr) << satirlar(s);
    EXPECT_EQ(satir(s, "Kanun 14/4")->isaret, "!");
    EXPECT_EQ(satir(s, "Kanun 14/4")->metin,
              "terör/örgüt, kasten öldürme, cinsel veya uyuşturucu ticareti suçu (TCK 102): açığa ayırma İGK kararı İNFAZ "
              "HÂKİMİNİN ONAYINDAN sonra uygulanır (5275 md. 14/4, 7242)");
    // Ten years exactly already need the approval, here because of the total; 9 years, 11 months
    // and 29 days below do not.
    s = hesapla(H, {ek::dosya("157", T(2023, 5, 1), 10)}, "tefrik", k);
    EXPECT_EQ(satir(s, "Kanun 14/4")->metin,
              "toplam ceza 10 yıl ve üzeri: açığa ayırma İGK kararı İNFAZ HÂKİMİNİN ONAYINDAN sonra uygulanır (5275 md. 14/4, 7242)");
    s = hesapla(H, {ek::dosya("157", T(2023, 5, 1), 9, 11, 29)}, "tefrik", k);
    EXPECT_EQ(satir(s, "Kanun 14/4"), nullptr);

    // A crime committed as a child: the education-house row with the 18th and 21st birthdays.
    const Hukumlu cocuk = ek::hukumlu(T(2006, 6, 15), T(2024, 1, 1));
    s = hesapla(cocuk, {ek::dosya("157", T(2023, 5, 1), 2)}, "tefrik", k);
    ASSERT_NE(satir(s, "7"), nullptr) << satirlar(s);
    EXPECT_EQ(satir(s, "7")->metin,
              "Çocuk eğitimevinde ise: eğitime devam etmiyorsa 18 yaşını bitirince (15.06.2024), devam ediyorsa 21 yaşını "
              "bitirince (15.06.2027) suç türüne bakılmaksızın açığa gönderilir; 18 yaşından önceki diğer suçların cezaları da "
              "açıkta infaz edilir");
}

// One row of the board table: a single sentence, the board expected for it and the exact reason.
// The test also joins the last two into the line it looks for in the reasoning.
struct KurulDurumu {
    const char* ad;
    Dosya dosya;
    const char* kurul;
    const char* gerekce;
};
// ctest names a row by this rather than by its bytes.
void PrintTo(const KurulDurumu& d, std::ostream* os) { *os << d.ad; }

class KurulTablosu : public ::testing::TestWithParam<KurulDurumu> {};

TEST_P(KurulTablosu, EsikVeTur) {
    const auto& c = GetParam();
    // Three things can send a case to the special board: the total, the type of crime or a flag on
    // the sentence. Otherwise the existing board keeps it.
    const KuralSeti k = acik_kurallari([](Json& j) {
        j["kurul"] = json_coz(R"({"toplam_ceza_yil_esik": 10, "turler": ["kasten_oldurme"], "isaretler": ["orgut_faaliyeti"],
                                  "ozel_kurul_adi": "Özel Kurul", "mevcut_kurul_adi": "İGK"})");
    });
    const Sonuc s = hesapla(H, {c.dosya}, "tefrik", k);
    EXPECT_EQ(s.kurul, c.kurul);
    EXPECT_EQ(s.kurul_gerekce, c.gerekce);
    EXPECT_TRUE(ek::var(s.gerekce, std::string("Kurul: ") + c.kurul + " — " + c.gerekce));
}

// A function, because the table below needs an expression and the life flag has to be set after
// the sentence is built.
Dosya muebbet81() {
    Dosya d = ek::dosya("81", T(2023, 5, 1), 0);
    d.muebbet = "muebbet";
    return d;
}
Dosya orgut157() {
    Dosya d = ek::dosya("157", T(2023, 5, 1), 2);
    d.orgut_faaliyeti = true;
    return d;
}

// The first two rows fix the limit from both sides. The next two have 2-year sentences, so the
// type or the flag must decide alone. The life sentence meets two conditions, and both reasons
// appear, joined by a semicolon.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, KurulTablosu,
    ::testing::Values(
        KurulDurumu{"esik_alti", ek::dosya("157", T(2023, 5, 1), 9, 11, 29), "İGK",
                    "89/3 kapsamına girmiyor (toplam ceza 10 yıldan az, katalog suç yok)"},
        KurulDurumu{"esik", ek::dosya("157", T(2023, 5, 1), 10), "Özel Kurul", "5275 md. 89/3: toplam ceza 10 yıl ve üzeri"},
        KurulDurumu{"tur", ek::dosya("81", T(2023, 5, 1), 2), "Özel Kurul", "5275 md. 89/3: TCK 81 (Kasten öldürme)"},
        KurulDurumu{"isaret", orgut157(), "Özel Kurul", "5275 md. 89/3: TCK 157 (örgüt faaliyeti/terör)"},
        // A life sentence adds 100 years to the input.
        KurulDurumu{"muebbet", muebbet81(), "Özel Kurul", "5275 md. 89/3: toplam ceza 10 yıl ve üzeri; TCK 81 (Kasten öldürme)"}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(Kurul, BolumYoksaBos) {
    const KuralSeti k = acik_kurallari();
    // Twelve years would be over the limit used in the table above, so the empty result comes from
    // the missing kurul section and not from a short sentence.
    const Sonuc s = hesapla(H, {ek::dosya("157", T(2023, 5, 1), 12)}, "tefrik", k);
    EXPECT_TRUE(s.kurul.empty());
    EXPECT_TRUE(s.kurul_gerekce.empty());
    EXPECT_FALSE(ek::iceren(s.gerekce, "Kurul:"));
}

}  // namespace
}  // namespace kovelti
