// The panel and the report data: keys in their order, the rule file's age, the method
// maps, identity and general lines, the comparison rows and the appendices.
#include <gtest/gtest.h>

#include "application/sohbet/hesap_test_yardim.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti::test {
namespace {

using ornek::T;
using Anahtarlar = std::vector<std::string>;

// The keys present in every state tested here, in the order the panel must give them. The longer
// list expected for a loaded document begins with the same seven.
const Anahtarlar TEMEL = {"ad", "belge", "bekleyen", "kural_surumu", "kural_tarihi", "kural_eski", "kural_gun"};

// The day can be set because the age of the rule file is counted up to it; the other tests keep
// the shared fixed day, so their ages and day counts do not depend on the real calendar.
std::unique_ptr<Oturum> yuklu(const std::filesystem::path& yol, Tarih bugun = SOHBET_BUGUN) {
    auto o = yeni_oturum(bugun);
    o->belge_ekle(yol);
    return o;
}

// An appendix is a pair of title and lines, held in a list and not in an object, so its position
// in the report can be tested.
std::vector<std::string> ek_basliklari(const Json& r) {
    std::vector<std::string> b;
    for (const auto& e : r["ekler"]) b.push_back(e[0].get<std::string>());
    return b;
}
// A missing appendix comes back as JSON null, which compares unequal to the expected lines and so
// shows up as an ordinary failure.
Json ek(const Json& r, const std::string& baslik) {
    for (const auto& e : r["ekler"])
        if (e[0] == baslik) return e[1];
    return nullptr;
}

TEST(Panel, BelgesizYalnizTemelAnahtarlar) {
    auto o = yeni_oturum();
    const Json p = o->panel();
    EXPECT_EQ(anahtarlar(p), TEMEL);
    EXPECT_EQ(p["ad"], "Kovelti");
    EXPECT_TRUE(p["belge"].is_null());
    EXPECT_TRUE(p["bekleyen"].is_null());
    EXPECT_EQ(p["kural_surumu"], "2026.11");
    EXPECT_EQ(p["kural_tarihi"], "15.12.2026");
    EXPECT_EQ(p["kural_gun"], 15);
    // The panel works without a document, but there is nothing to report on, so the report is
    // empty as a whole. Callers have to check it before reading from it.
    EXPECT_FALSE(o->rapor_verisi());
}

// The rule file was last updated on 15.12.2026: stale after 90 days.
TEST(Panel, KuralDosyasiYasi) {
    // The two days sit on either side of the limit: from 15.12.2026 to 15.03.2027 is 31 + 31 + 28
    // = 90 days, still current, and one day more is stale.
    for (const auto& [bugun, gun, eski] : {std::tuple{T(2027, 3, 15), 90, false}, std::tuple{T(2027, 3, 16), 91, true}}) {
        auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"), bugun);
        const Json p = o->panel();
        EXPECT_EQ(p["kural_gun"], gun);
        EXPECT_EQ(p["kural_eski"], eski);
        // The report can be dereferenced without a check because a document has been loaded above.
        const std::string uyari = (*o->rapor_verisi())["kural_uyari"];
        // The comparison with eski covers both rows: the stale one must begin with this warning
        // and the current one must not. The next line adds that the current one has no text at
        // all, so no other warning can slip in.
        EXPECT_EQ(uyari.rfind("⚠ Kural dosyası 15.12.2026 tarihinden beri güncellenmedi (91 gün).", 0) == 0, eski) << uyari;
        EXPECT_EQ(uyari.empty(), !eski);
    }
}

TEST(Panel, BelgeVeSonucAnahtarlariSirali) {
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));
    Json p = o->panel();
    EXPECT_EQ(anahtarlar(p),
              (Anahtarlar{"ad", "belge", "bekleyen", "kural_surumu", "kural_tarihi", "kural_eski", "kural_gun", "ilamlar",
                          "mahsup", "bulgular", "yontemler", "kurul", "disiplinler", "acik_sayim", "gm_sayim",
                          "onda_sayim", "cinsiyet"}));
    EXPECT_EQ(anahtarlar(p["belge"]), (Anahtarlar{"dosya", "kaynak", "dogum", "yas_bugun", "giris", "hakederek_belge",
                                                  "ks_belge", "ceza_toplam", "alanlar", "belge_yontemi"}));
    // The test day is 15 days after 15.12.2026, that is 30.12.2026. A person born on 15.03.1990
    // turned 36 in March of that year and has completed nine more months.
    EXPECT_EQ(p["belge"]["yas_bugun"], "36 yaş 9 ay");
    EXPECT_EQ(p["belge"]["ceza_toplam"], "2 yıl 0 ay 0 gün");
    EXPECT_EQ(p["belge"]["alanlar"]["Baba Adı"], "HASAN");
    EXPECT_EQ(p["bekleyen"], "yontem");
    EXPECT_EQ(p["ilamlar"].size(), 2u);
    EXPECT_EQ(p["ilamlar"][0]["oran_robot"], "1/2");   // the preview fills the rates before a method is chosen
    // The sums are offered before the user decides, so the selected entry is null. Here everything
    // counted together gives 124 days, two more than the closed time alone.
    EXPECT_EQ(p["acik_sayim"], json_coz(R"J({"secili": null, "kapali": 122, "acik": 0, "kurum": 122, "tum": 124})J"));
    ASSERT_EQ(p["yontemler"].size(), 4u);
    EXPECT_EQ(anahtarlar(p["yontemler"][0]),
              (Anahtarlar{"kod", "ad", "lehe", "belge", "secili", "hakederek", "ks", "ds", "ds_yil", "acik", "acik_yil",
                          "ks_gerekce", "ds_gerekce", "acik_gerekce"}));
    EXPECT_EQ(p["yontemler"][0]["kod"], "tefrik");
    EXPECT_EQ(p["yontemler"][0]["belge"], true);
    // The document's own method and the selected one are separate marks: the first is known on
    // loading, the second needs a choice by the user.
    EXPECT_EQ(p["yontemler"][0]["secili"], false);

    sonuca_kadar(*o);
    p = o->panel();
    // The result key is missing until there is a result, and is then added at the end, so the
    // order of the earlier keys does not change.
    EXPECT_EQ(anahtarlar(p).back(), "sonuc");
    // The whole object is compared, so a new field in the result has to be added here too. The
    // dates are plain, without the bracketed remarks of the summary.
    EXPECT_EQ(p["sonuc"], json_coz(R"J({"yontem": "Tefrik (her dosya ayrı, küsurat aşağı)",
        "geri_sayim": "Hükümlü lehine → takvim yılı", "hakederek": "07.06.2024", "ks": "07.06.2023", "ds": "07.02.2023",
        "acik": "10.10.2022", "ds_yil": 4, "acik_yil": 8, "kurul": "İdare ve Gözlem Kurulu", "uyari_sayisi": 0})J"));
    EXPECT_EQ(p["yontemler"][0]["secili"], true);
    EXPECT_EQ(p["bekleyen"], "gm_sayim");
}

TEST(Panel, KarsilastirmadaLeheSecili) {
    auto o = yuklu(denetim_belgesi("uyumlu_toplam.txt"));
    sonuca_kadar(*o, "karsilastir");
    ASSERT_TRUE(o->karsilastirma);
    int secili = 0;
    const Json p = o->panel();
    for (const auto& y : p["yontemler"]) {
        if (y["secili"] == true) {
            ++secili;
            EXPECT_EQ(y["kod"], o->karsilastirma->lehe_yontem);
            EXPECT_EQ(y["lehe"], true);
        }
    }
    // The checks inside the loop run only for selected rows and would pass if none were selected;
    // the count rules that out and also catches a second selection.
    EXPECT_EQ(secili, 1);
}

TEST(RaporVerisi, AnahtarlarKimlikGenelDenetim) {
    auto o = yuklu(denetim_belgesi("ks_yanlis.txt"));
    Json r = *o->rapor_verisi();
    EXPECT_EQ(anahtarlar(r), (Anahtarlar{"dosya", "kural_surumu", "kural_tarihi", "kural_ozet", "kural_dosyasi",
                                         "kovelti_surumu", "kural_uyari", "kimlik", "genel", "sanal", "ilamlar", "mahsup",
                                         "mahsup_toplam", "sonuc", "yontemler", "denetim", "bulgular",
                                         "gerekce_tablosu", "ekler"}));
    EXPECT_EQ(r["dosya"], "ks_yanlis.txt");
    EXPECT_EQ(r["kural_dosyasi"], "kurallar_2026_11.json");
    EXPECT_EQ(r["kural_ozet"].get<std::string>().size(), 12u);
    EXPECT_EQ(r["kovelti_surumu"], "2026.11.09");
    // The birth date comes third, between the father's name and the birthplace, although it is
    // built from its own field with the age added.
    EXPECT_EQ(r["kimlik"], json_coz(R"J([["Adı Soyadı", "ALİ DEMİR"], ["Baba Adı", "HASAN"],
        ["Doğum Tarihi", "15.03.1990  (bugün 36 yaş 9 ay)"], ["Doğum Yeri", "ANKARA"]])J"));
    // Before a result the preview stands in, but the result field stays empty.
    EXPECT_TRUE(r["sonuc"].is_null());
    // The two totals come from different sides: the document's in years, months and days, and the
    // robot's in days. 2 × 365 = 730, so they agree here.
    EXPECT_EQ(r["genel"], json_coz(R"J([["Toplam ceza (müddetname)", "2 yıl 0 ay 0 gün"], ["Toplam ceza (Kovelti)", "730 gün"],
        ["Cezaevine giriş tarihi", "10.10.2022"], ["Mahsup", "124 gün"],
        ["Müddetnamenin hesap yöntemi", "tespit edilemedi"]])J"));
    // Each row holds the label, the document's date, the robot's date and the verdict. The sign
    // follows the chat comparison: 17.06.2023 is ten days after 07.06.2023, hence +10.
    EXPECT_EQ(r["denetim"], json_coz(R"J([["Hakederek tahliye", "07.06.2024", "07.06.2024", "✓ aynı"],
        ["Koşullu salıverme", "17.06.2023", "07.06.2023", "≠ FARK +10 gün — kontrol edilmeli"]])J"));
    EXPECT_EQ(r["mahsup_toplam"], "124 gün");
    EXPECT_EQ(r["mahsup"].size(), 2u);
    EXPECT_EQ(r["yontemler"].size(), 4u);
    // The reasons finding goes to its table, the others to the text list.
    EXPECT_FALSE(r["gerekce_tablosu"].is_null());
    for (const auto& b : r["bulgular"]) EXPECT_EQ(b.get<std::string>().find("ROBOTUN HESAP GEREKÇESİ"), std::string::npos);

    sonuca_kadar(*o);
    // The report is a snapshot, so it has to be requested again after the calculation; the earlier
    // copy would still have an empty result.
    r = *o->rapor_verisi();
    ASSERT_FALSE(r["sonuc"].is_null());
    EXPECT_EQ(r["sonuc"]["kurul_gerekce"], "89/3 kapsamına girmiyor (toplam ceza 10 yıldan az, katalog suç yok)");
    EXPECT_EQ(anahtarlar(r["sonuc"]).back(), "kurul_gerekce");
}

// The report carries the parentheses the summary writes after the DS and open dates:
// a closed-stay minimum says how far before KS the date falls, a plain count-back says
// the years; every method row carries its own.
TEST(RaporVerisi, AcikVeDsAciklamasiOzetleAyni) {
    // One document for each form of the open-date remark, so that both wordings are compared
    // between the report and the summary.
    struct Durum {
        const char* ad;
        std::filesystem::path yol;
        const char* acik;
    };
    const Durum durumlar[] = {
        {"kapali_asgari", denetim_belgesi("uyumlu_oran_grubu.txt"), "(KS'ye 940 gün kala; açık hakkı 8 yıl)"},
        {"geri_sayim", sohbet_belgesi("muebbet.txt"), "(KS'den 8 yıl önce)"},
    };
    for (const auto& d : durumlar) {
        // Adds the name of the case to any failure inside the loop, where both documents run
        // through the same lines.
        SCOPED_TRACE(d.ad);
        auto o = yuklu(d.yol);
        const std::string cevap = sonuca_kadar(*o, "oran_grubu");
        ASSERT_TRUE(o->sonuc);
        const Json r = *o->rapor_verisi();
        const Json& s = r["sonuc"];
        EXPECT_EQ(s["acik_aciklama"], d.acik);
        const std::string ozet = o->_ozet();
        // The summary writes the date, two spaces and the remark. Searching for the joined text
        // proves that the remark stands behind its own date and not elsewhere in the summary.
        EXPECT_TRUE(icerir(ozet, s["acik"].get<std::string>() + "  " + d.acik)) << ozet;
        EXPECT_TRUE(icerir(ozet, s["ds"].get<std::string>() + "  " + s["ds_aciklama"].get<std::string>())) << ozet;
        ASSERT_EQ(r["yontemler"].size(), 4u);
        for (const auto& y : r["yontemler"]) {
            // The open date may have either form, 'KS'ye' with days or 'KS'den' with years, so
            // only the shared beginning is required. For DS the day form is expected in every row
            // of these two documents.
            EXPECT_TRUE(baslar(y["acik_aciklama"].get<std::string>(), "(KS'")) << y["kod"];
            EXPECT_TRUE(baslar(y["ds_aciklama"].get<std::string>(), "(KS'ye ")) << y["kod"];
            // The other methods may reach different dates, so only the selected row has to repeat
            // the remark of the result.
            if (y["secili"] == true) {
                EXPECT_EQ(y["acik_aciklama"], d.acik);
            }
        }
    }
}

TEST(RaporVerisi, KimlikAzSatirliysaDogumSonda) {
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));
    // With a single usable row there is no third place for the birth date, so it goes to the end.
    // The field holding only a blank is left out and does not count as a row.
    o->bs->md.alanlar = {{"Adı Soyadı", "ALİ DEMİR"}, {"T.C. Kimlik No", " "}};
    EXPECT_EQ((*o->rapor_verisi())["kimlik"],
              json_coz(R"J([["Adı Soyadı", "ALİ DEMİR"], ["Doğum Tarihi", "15.03.1990  (bugün 36 yaş 9 ay)"]])J"));
    // The row stays when the date is missing and says that it could not be read, instead of
    // disappearing.
    o->bs->md.dogum_tarihi.reset();
    EXPECT_EQ((*o->rapor_verisi())["kimlik"][1], json_coz(R"J(["Doğum Tarihi", "okunamadı"])J"));
}

TEST(RaporVerisi, SanalMuddetname) {
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));
    o->bs->md.sanal = true;
    const Json r = *o->rapor_verisi();
    EXPECT_EQ(r["sanal"], true);
    // The comparison is an empty list and not null: there is no real document to compare with, but
    // the key and its type stay the same.
    EXPECT_EQ(r["denetim"], Json::array());
    // One row fewer than the five of a real document, and the first label now says that the total
    // was entered by the user.
    EXPECT_EQ(r["genel"].size(), 4u);
    EXPECT_EQ(r["genel"][0], json_coz(R"J(["Toplam ceza (girilen)", "2 yıl 0 ay 0 gün"])J"));
}

TEST(RaporVerisi, DsIhlaliEki) {
    auto o = yuklu(denetim_belgesi("ds_ihlal.txt"));
    const std::string baslik = "DENETİMLİ SERBESTLİK İHLALİ";
    EXPECT_EQ(ek(*o->rapor_verisi(), baslik),
              json_coz(R"J(["Daha önce denetimde geçen süre: 59 gün (DS hakkından düşülür)", "İhlal sorusu henüz cevaplanmadı"])J"));
    // An empty value is an answer in its own right: no file was violated. It must stay distinct
    // from the unanswered state checked above, so the report has three wordings.
    o->komut_isle(komut_deger("ihlal", ""));
    EXPECT_EQ(ek(*o->rapor_verisi(), baslik)[1], "İhlal edilen dosya yok olarak kaydedildi");
    o->komut_isle(komut_deger("ihlal", "2"));
    EXPECT_EQ(ek(*o->rapor_verisi(), baslik)[1], "İhlal edilen dosyalar: 2. ilam — koşullusu kurumda çekilir");
}

TEST(RaporVerisi, EklerSirasiVeSayimlar) {
    auto o = yuklu(denetim_belgesi("uyumlu_tefrik.txt"));
    // The records are added before the calculation so that the result takes them into account.
    // Each has a code, the date of completion or decision and the date of the act, which may be
    // absent.
    o->disiplinler.push_back({"kinama", T(2023, 1, 10), T(2017, 5, 1)});
    o->disiplinler.push_back({"ziyaretci", T(2023, 2, 1), T(2018, 1, 1)});
    o->ozel_durumlar = {"kadin_0_6", "agir_hasta"};
    sonuca_kadar(*o);
    ASSERT_TRUE(o->sonuc);
    const Json r = *o->rapor_verisi();
    // The list fixes the order as well as the titles.
    EXPECT_EQ(ek_basliklari(r), (std::vector<std::string>{"DİSİPLİN CEZALARI (5275 md. 48)", "ÖZEL DURUMLAR",
                                                         "AÇIK İÇİN ÖNCEKİ SÜRELERİN SAYIMI (Açık Yön. 6/1-a)",
                                                         "GM 10/6 KAPALI SÜRE ŞARTININ SAYIMI", "UYARILAR"}));
    // The remark on the transitional rule depends on the date of the act: 01.05.2017 lies before
    // 01.08.2017 and gets it, 01.01.2018 does not.
    EXPECT_EQ(ek(r, "DİSİPLİN CEZALARI (5275 md. 48)"),
              json_coz(R"J(["Kınama — infaz bitişi/karar 10.01.2023, eylem 01.05.2017 (Geçici 8: 01.08.2017 öncesi)",
                           "Ziyaretçi kabulünden yoksun bırakma — infaz bitişi/karar 01.02.2023, eylem 01.01.2018"])J"));
    // The codes were given in the other order, so the report shows them sorted and not as entered.
    EXPECT_EQ(ek(r, "ÖZEL DURUMLAR"), json_coz(R"J(["agir_hasta", "kadin_0_6"])J"));
    // Two sums are enough here, because the third way of counting gives the same 122 days as the
    // first. Where it differs, as in acik_sayim.txt with 10 and 50 days, the line shows three.
    EXPECT_EQ(ek(r, "AÇIK İÇİN ÖNCEKİ SÜRELERİN SAYIMI (Açık Yön. 6/1-a)"),
              json_coz(R"J(["Seçilen: sadece kapalı cezaevi ve tutuklulukta geçen süreler",
                           "Sadece kapalı/tutukluluk: 122 gün · Bütün mahsup (denetim hariç): 124 gün"])J"));
    // The discipline records move the dates; the line shows the alternatives as computed.
    const auto t = _gm_sayim_tarihleri(*o);
    ASSERT_TRUE(t);
    EXPECT_EQ(ek(r, "GM 10/6 KAPALI SÜRE ŞARTININ SAYIMI"),
              Json::array({"Seçilen: 1) son girişten", "Son girişten: açık " + t->son_giris.first + ", DS " + t->son_giris.second +
                                                        " · Önceki kapalı süreler (122 gün) düşülerek: açık " +
                                                        t->onceki_dus.first + ", DS " + t->onceki_dus.second}));
    // A code the tables lack (the dialogue never stores one) is shown as it is.
    o->disiplinler.push_back({"bilinmeyen_kod", T(2023, 2, 1), std::nullopt});
    // The new record is the third, index 2. Without a date of the act that part of the line is
    // left out.
    EXPECT_EQ(ek(*o->rapor_verisi(), "DİSİPLİN CEZALARI (5275 md. 48)")[2], "bilinmeyen_kod — infaz bitişi/karar 01.02.2023");
}

TEST(RaporVerisi, OndaBirVeAcikKurumEkleri) {
    auto o = yuklu(sohbet_belgesi("onda_bir.txt"));
    Json r = *o->rapor_verisi();
    const Json onda = ek(r, "105/A/1 ONDA BİR ŞARTININ YUVARLANMASI");
    ASSERT_EQ(onda.size(), 4u);
    // No choice has been made, so the report names the rounding it assumed and says that it is the
    // default.
    EXPECT_EQ(onda[0], "Seçilen: yukarı (kanun lafzı) — kurum seçimi yapılmadı, varsayılan");
    // Rounding changes the required stay by one day, 19 against 18, and the DS date moves by the
    // same day.
    EXPECT_EQ(onda[1], "Yukarı: 19 gün → DS 20.09.2025 · Aşağı: 18 gün → DS 19.09.2025");
    EXPECT_EQ(onda[3].get<std::string>().rfind("Aşağı yuvarlama — Bakanlık açıklaması ve uygulama: Adalet Bakanı", 0), 0u);
    // The appendix reads the choice when the report is built, so setting the field is enough to
    // change its first line.
    o->onda_sayim = "asagi";
    EXPECT_EQ(ek(*o->rapor_verisi(), "105/A/1 ONDA BİR ŞARTININ YUVARLANMASI")[0], "Seçilen: aşağı (Bakanlık açıklaması)");

    auto a = yuklu(sohbet_belgesi("acik_sayim.txt"));
    a->acik_sayim = "tum";
    // The three sums differ by what they include: 54 days with police custody, 50 without it and
    // 10 for closed prison and remand alone.
    EXPECT_EQ(ek(*a->rapor_verisi(), "AÇIK İÇİN ÖNCEKİ SÜRELERİN SAYIMI (Açık Yön. 6/1-a)"),
              json_coz(R"J(["Seçilen: kapalı, açık ve gözaltı dahil bütün mahsup",
                "Sadece kapalı/tutukluluk: 10 gün · Bütün mahsup (denetim hariç): 54 gün · Kapalı + açık + tutukluluk (gözaltı hariç): 50 gün"])J"));
}

}  // namespace
}  // namespace kovelti::test
