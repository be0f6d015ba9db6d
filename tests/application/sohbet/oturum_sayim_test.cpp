// Counting alternatives on whole documents: a question and its box only when the
// practices give different dates, the choice recorded and the result recomputed,
// the finality scenarios, and the choices made before a document is loaded.
#include <gtest/gtest.h>

#include "application/sohbet/hesap_test_yardim.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti::test {
namespace {

using ornek::T;

// The reply of belge_ekle is dropped here, so a test that needs text reads it from a later step;
// what loading left in the session, such as bekleyen, is kept.
std::unique_ptr<Oturum> yuklu(const std::filesystem::path& yol) {
    auto o = yeni_oturum();
    o->belge_ekle(yol);
    return o;
}

TEST(AcikSayimi, UcSecenekliKutuVeSecim) {
    auto o = yuklu(sohbet_belgesi("acik_sayim.txt"));
    const std::string c = sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    EXPECT_EQ(o->bekleyen, "acik_sayim");
    EXPECT_TRUE(icerir(c, "\n\n! AÇIK TARİHİ MAHSUBUN SAYILIŞINA GÖRE DEĞİŞİYOR (şu an 1. seçenekle hesaplandı):\n"
                          "Açığa ayrılmak için kurumda geçmesi gereken süreden (Açık Yön. 6/1-a:"));
    const std::string k = kutu(c, "❓ SİZDEN İSTENEN — AÇIK SAYIMI");
    EXPECT_TRUE(icerir(k, "\n  ▸ [1] Sadece kapalı ve tutuklulukta geçen süreler (10 gün) → açık 03.08.2025\n"));
    EXPECT_TRUE(icerir(k, "\n  ▸ [2] Açık ve gözaltı dahil bütün mahsup (54 gün) → açık 20.06.2025\n"));
    EXPECT_TRUE(icerir(k, "\n  ▸ [3] Kapalı + AÇIK cezaevi + tutukluluk, gözaltı hariç (10 + 40 = 50 gün) → açık 24.06.2025\n"));
    EXPECT_TRUE(icerir(k, "onda birini 'kurumlarda' infaz etmiş olmak gerekir. Mahsubun hangi kısmının bu süreye sayılacağı "
                          "ilamat masalarında farklı uygulanıyor. Kurumunuz hep aynısını uyguluyorsa"));
    EXPECT_EQ(k, kutu(c, "❓ SİZDEN İSTENEN"));   // one required box only

    // The value is the counting's key, not its number in the box: 'kurum' is the third option, 10
    // + 40 = 50 days. The reply to the choice comes after the recalculation.
    const std::string s = o->komut_isle(komut_deger("acik_sayim", "kurum"));
    EXPECT_EQ(o->acik_sayim, "kurum");
    EXPECT_TRUE(icerir(s, "  3) Kapalı, AÇIK cezaevi ve tutukluluk — gözaltı hariç: 50 gün → açık 24.06.2025\n"));
    EXPECT_TRUE(icerir(s, "Şu an seçili: 3) kapalı + açık + tutukluluk."));
    ASSERT_TRUE(o->sonuc);
    EXPECT_EQ(o->sonuc->acik_tarihi, T(2025, 6, 24));
    EXPECT_FALSE(icerir(s, "AÇIK SAYIMI"));   // never asked again
    EXPECT_FALSE(o->bekleyen);
}

// Two countings exist here but both lead to one date, so there is nothing to ask. The choice stays
// empty: no counting is recorded on the user's behalf.
TEST(AcikSayimi, AyniTarihteSorulmaz) {
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));
    const std::string c = sonuca_kadar(*o);
    const auto t = _acik_sayim_tarihleri(*o);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tarihler.size(), 2u);   // no open-institution time: no third counting
    EXPECT_EQ(t->farkli_tarih_sayisi(), 1);
    EXPECT_FALSE(icerir(c, "AÇIK SAYIMI"));
    EXPECT_FALSE(o->acik_sayim);
}

// The two countings agree on the open date and differ only in DS: 07.02.2023, or 08.01.2023, 30
// days earlier, once the 122 earlier closed days are taken off. One differing date is enough for
// the question.
TEST(GmSayimi, SoruSecimVeYenidenHesap) {
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));
    sonuca_kadar(*o);
    ASSERT_EQ(o->bekleyen, "gm_sayim");
    const auto t = _gm_sayim_tarihleri(*o);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->son_giris, std::make_pair(std::string("10.10.2022"), std::string("07.02.2023")));
    EXPECT_EQ(t->onceki_dus, std::make_pair(std::string("10.10.2022"), std::string("08.01.2023")));
    EXPECT_EQ(t->onceki_gun, 122);

    const std::string s = o->komut_isle(komut_deger("gm_sayim", "onceki_dus"));
    const std::string metin =
        "GM 10/6 'kapalıda en az 1 ay (toplam ceza 10 yıldan az) / 3 ay' şartı nasıl sayılsın?\n"
        "  1) Son girişten itibaren: açık 10.10.2022, DS 07.02.2023\n"
        "  2) Önceki kapalı süreler (122 gün) düşülerek: açık 10.10.2022, DS 08.01.2023\n"
        "  (Açıkta geçen süre sayılmaz: 10/6 'üç ayını bu kurumlarda' der — kapalı ceza infaz kurumları.)\n"
        "Şu an seçili: 2) önceki kapalı süreler düşülerek. Değiştirmek için 'gm kapalı sayımı son giriş' / 'gm kapalı "
        "sayımı önceki' yazın.\n\n";
    // Only the start is compared, as the reply goes on after this text. A reply shorter than the
    // expected text fails without an exception, because substr clips the length.
    EXPECT_EQ(s.substr(0, metin.size()), metin);
    ASSERT_TRUE(o->sonuc);
    EXPECT_EQ(o->sonuc->denetimli_serbestlik, T(2023, 1, 8));
    EXPECT_FALSE(o->bekleyen);
    EXPECT_FALSE(icerir(s, "GM 10/6 KAPALI SÜRE SAYIMI"));
}

// No counting applies, yet the choice is not refused: the reply says so and the value is stored,
// unlike the case without any document further down.
TEST(GmSayimi, GeciciOnUygulanmayanBelge) {
    auto o = yuklu(sohbet_belgesi("acik_sayim.txt"));   // crime of 2024: after 31.07.2023
    EXPECT_FALSE(_gm_sayim_tarihleri(*o));
    const std::string s = o->komut_isle(komut_deger("gm_sayim", "onceki_dus"));
    // rfind with start 0 can match only at the beginning, so this is a starts-with check.
    EXPECT_EQ(s.rfind("Bu belgede GM 10/6 uygulanmıyor; seçim kaydedildi.\n\n", 0), 0u);
    EXPECT_EQ(o->gm_sayim, "onceki_dus");
}

// Rounding is worth one day here: 19 days lead to 20.09.2025 and 18 days to 19.09.2025. The
// expected notice and box are built from the same _onda_tarihleri value, so the texts and the
// dates are checked against each other.
TEST(OndaBir, KutuSecimVeGerekceler) {
    auto o = yuklu(sohbet_belgesi("onda_bir.txt"));
    const std::string c = sonuca_kadar(*o);
    ASSERT_EQ(o->bekleyen, "onda_sayim");
    const auto t = _onda_tarihleri(*o);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->yukari, std::make_pair(std::string("20.09.2025"), 19));
    EXPECT_EQ(t->asagi, std::make_pair(std::string("19.09.2025"), 18));
    EXPECT_TRUE(icerir(c, "\n\n! 105/A/1 ONDA BİR ŞARTI YUVARLAMAYA GÖRE DEĞİŞİYOR (şu an 1. seçenekle hesaplandı):\n" +
                              _onda_metni(*o, *t) + "\n"));
    EXPECT_TRUE(biter(c, secim_kutusu(onda_kutusu(*t))));
    const std::string k = kutu(c, "❓ SİZDEN İSTENEN — 105/A/1 ONDA BİR YUVARLAMASI");
    EXPECT_TRUE(icerir(k, "\n  ▸ [1] Yukarı — kanun lafzı 'en az onda bir': 19 gün → DS 20.09.2025\n      ⓘ 105/A-1 "));
    EXPECT_TRUE(icerir(k, "\n  ▸ [2] Aşağı — Bakanlık açıklaması, küsurat atılır: 18 gün → DS 19.09.2025\n      ⓘ Adalet "));

    const std::string s = o->komut_isle(komut_deger("onda_sayim", "asagi"));
    EXPECT_TRUE(icerir(s, "\nŞu an seçili: 2) aşağı. Değiştirmek için 'onda bir yukarı' / 'onda bir aşağı' yazın.\n\n"));
    ASSERT_TRUE(o->sonuc);
    EXPECT_EQ(o->sonuc->denetimli_serbestlik, T(2025, 9, 19));
    EXPECT_FALSE(icerir(s, "ONDA BİR YUVARLAMASI"));
}

// Without a document the three choices part ways: the rounding is kept for the session, while the
// two counting choices are refused and must leave no value behind, or a later document would be
// decided by a choice the user was told was not taken.
TEST(OndaBir, BelgeYokkenHatirlanir) {
    auto o = yeni_oturum();
    EXPECT_EQ(o->komut_isle(komut_deger("onda_sayim", "asagi")),
              "105/A/1 onda bir küsuratı: aşağı (Bakanlık açıklaması) yuvarlanacak; bu oturumda hatırlanır.");
    EXPECT_EQ(o->onda_sayim, "asagi");
    EXPECT_EQ(o->komut_isle(komut_deger("gm_sayim", "onceki_dus")), "Önce bir müddetname ekleyin.");
    EXPECT_EQ(o->komut_isle(komut_deger("acik_sayim", "tum")), "Önce bir müddetname ekleyin.");
    EXPECT_FALSE(o->gm_sayim);
    EXPECT_FALSE(o->acik_sayim);
    // The remembered rounding decides at once: no rounding question for the document.
    o->belge_ekle(sohbet_belgesi("onda_bir.txt"));
    const std::string c = sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    EXPECT_EQ(o->sonuc->denetimli_serbestlik, T(2025, 9, 19));
    EXPECT_FALSE(icerir(c, "ONDA BİR YUVARLAMASI"));
}

// An empty _onda_tarihleri means that there are no two roundings to choose between; the command is
// still accepted.
TEST(OndaBir, YuvarlamaFarkEtmezse) {
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));   // crimes before 04.06.2025
    EXPECT_FALSE(_onda_tarihleri(*o));
    const std::string s = o->komut_isle(komut_deger("onda_sayim", "yukari"));
    EXPECT_EQ(s.rfind("Bu belgede onda bir şartı sonucu değiştirmiyor; seçim kaydedildi.\n\n", 0), 0u);
}

// Both scenarios share KS 31.08.2027. Without the extra 3 years DS is exactly one year earlier,
// 31.08.2026. With them, four calendar years back would be 31.08.2023, yet 30.12.2023 is expected,
// so the DS dates cannot be checked by counting back from KS alone.
TEST(KesinlesmeSenaryolari, SoruSirasindaVeHesaptan) {
    auto o = yuklu(sohbet_belgesi("kesinlesme.txt"));
    // The number after the colon is the ilam's row, counted from 1; the same 1 comes back in the
    // panel's list.
    ASSERT_EQ(o->bekleyen, "kesinlesme:1");
    const Json p = o->panel();
    ASSERT_TRUE(p.contains("kesinlesme_senaryolari"));
    EXPECT_EQ(p["kesinlesme_senaryolari"]["ilamlar"], Json::array({1}));
    const Json& s = p["kesinlesme_senaryolari"]["secenekler"];
    // The whole object is compared, so a key added to or dropped from this scenario fails here.
    // The raw string needs its J delimiter because the text contains a closing bracket followed by
    // a quote, which would end a plain raw string.
    EXPECT_EQ(s[0], json_coz(R"J({"ad": "Kesinleşme ≤ 31.07.2023 (GM 10/6 +3 uygulanır)", "ks": "31.08.2027",
                              "ds": "30.12.2023", "ds_yil": 4, "acik": "01.10.2023", "acik_yil": 6})J"));
    EXPECT_EQ(s[1]["ad"], "Kesinleşme > 31.07.2023 (+3 uygulanmaz)");
    EXPECT_EQ(s[1]["ds"], "31.08.2026");

    const std::string c = sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    EXPECT_TRUE(icerir(c, "\n\nKESİNLEŞME TARİHİ BİLİNMİYOR → İki seçenek (1. ilam, Tefrik (her dosya ayrı, küsurat aşağı)):\n"
                          "  Kesinleşme 31.07.2023 VE ÖNCESİ ise (GM 10/6 +3 yıl UYGULANIR):\n"
                          "     KS 31.08.2027 · DS 30.12.2023 (4 yıl) · Açık 01.10.2023 (6 yıl)\n"
                          "  Kesinleşme 31.07.2023 SONRASI ise (+3 yıl UYGULANMAZ — 7571 s.K. istisnası):\n"
                          "     KS 31.08.2027 · DS 31.08.2026 (1 yıl) · Açık 01.09.2024 (3 yıl)\n"));
    // Still listed after the calculation, from the "bilmiyorum" flag.
    EXPECT_EQ(o->panel()["kesinlesme_senaryolari"]["ilamlar"], Json::array({1}));
}

TEST(KesinlesmeSenaryolari, SinirKuralDosyasindan) {
    KuralSeti k = *sohbet_kurallari();
    EXPECT_EQ(kesinlesme_siniri(k), T(2023, 7, 31));
    // Moves the date in each entry that has the condition, so the test does not depend on which of
    // them kesinlesme_siniri reads. Entries without the condition are skipped. The edit is made on
    // a copy of the rule set.
    for (auto& h : k.ek_haklar)
        if (h.kesinlesme_sartli) h.kesinlesme_sartli->kesinlesme_en_gec = T(2024, 1, 15);
    EXPECT_EQ(kesinlesme_siniri(k), T(2024, 1, 15));
}

// Row 1 is asked for although the session holds no document; both calls have to answer with
// nothing instead of reading a missing row.
TEST(KesinlesmeSenaryolari, SenaryoYoksaMetinBos) {
    auto o = yeni_oturum();
    EXPECT_EQ(_senaryo_metni(*o, std::nullopt, {1}), "");
    EXPECT_FALSE(_kesinlesme_senaryolari(*o, {1}));
}

}  // namespace
}  // namespace kovelti::test
