// The branches of the answer texts on whole documents and on records made for one
// branch: the rate state, the calculation columns, the credits, the findings list,
// the method comparison, recidivism, open-institution counting, rights, bad rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "application/cevap/cevap_ornek.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {
using namespace cevap_test;
using ::testing::HasSubstr;
using ::testing::Not;

// Drives the answer builders along two paths: fixtures checked through belge(), and records filled
// by hand so that one branch is reached. Rows come from ilam_bilgileri, which joins the document's
// files with an optional calculation, and the text builders then read those rows. The small
// builders at the top and between the tests supply files, results, credits and release dates with
// known numbers. Tests that change a checked document do so after belge() has run, so rows and
// results already made do not reflect the change.
OkunanDosya ilam(int sira, std::optional<Tarih> suc, std::optional<std::string> oran) {
    OkunanDosya d;
    d.sira = sira;
    d.ham = "  2021/" + std::to_string(sira) + " satırı  ";
    d.suc_tarihi = suc;
    d.madde = "142";
    d.fikra = "1";
    d.secilen = CezaSuresi{1, 0, 0};
    d.oran_belgede = std::move(oran);
    return d;
}

// ks_kesirli stays a fraction: a rate of 2/3 on 365 days gives 243 1/3 days, with no rounding
// here.
DosyaSonucu dosya_sonucu(Oran oran) {
    DosyaSonucu d;
    d.suc_turu = "diger";
    d.oran = oran;
    d.ks_kesirli = Oran(365) * oran;
    d.ds_yil = 4;
    d.acik_yil = 8;
    return d;
}

BelgeSonucu iki_ilamli() {
    BelgeSonucu bs;
    bs.md.dogum_tarihi = T(1990, 3, 15);
    bs.md.dosyalar = {ilam(1, T(2021, 5, 12), "2/3"), ilam(2, T(2021, 11, 3), "3/4")};
    return bs;
}

TEST(IlamBilgisi, OranDurumuBelgeOraniylaKarsilastirilir) {
    const BelgeSonucu bs = iki_ilamli();
    Sonuc s;
    // Both calculated rates are 2/3 while the document says 2/3 and 3/4, so one row agrees and the
    // other differs.
    s.dosyalar = {dosya_sonucu(Oran(2, 3)), dosya_sonucu(Oran(2, 3))};
    auto r = ilam_bilgileri(bs, kurallar(), &s);
    EXPECT_EQ(r[0].oran_durum, OranDurumu::ayni);
    EXPECT_EQ(r[1].oran_durum, OranDurumu::farkli);
    // ilam() pads the raw line with spaces on both sides; the row must carry it trimmed.
    EXPECT_EQ(r[0].ham, "2021/1 satırı");
    EXPECT_EQ(r[0].ceza_gun, 365);

    // With the document rate gone there is nothing to compare, so the state is unknown rather than
    // different, although the calculation still has a rate.
    BelgeSonucu okunamayan = bs;
    okunamayan.md.dosyalar[0].oran_belgede.reset();
    EXPECT_EQ(ilam_bilgileri(okunamayan, kurallar(), &s)[0].oran_durum, OranDurumu::bilinmiyor);
}

TEST(IlamBilgisi, DosyaSayisiTutmayanHesapKullanilmaz) {
    const BelgeSonucu bs = iki_ilamli();
    Sonuc s;
    // One result for two files. Results are matched to files by position, so a count that differs
    // makes the pairing unreliable and even the first row must stay without calculated values.
    s.dosyalar = {dosya_sonucu(Oran(2, 3))};
    for (const auto& r : ilam_bilgileri(bs, kurallar(), &s)) {
        EXPECT_FALSE(r.oran_robot);
        EXPECT_FALSE(r.ds_yil);
        EXPECT_FALSE(r.ks_gun);
        EXPECT_FALSE(r.suc_turu);
        EXPECT_EQ(r.oran_durum, OranDurumu::bilinmiyor);
    }
}

TEST(IlamBilgisi, TekerrurSiniriOraniAyniSayar) {
    BelgeSonucu bs = iki_ilamli();
    // The document says 3/4 and the engine 1/2, which would normally count as different. The 120
    // extra days recorded for recidivism explain the gap, so the row counts as agreeing and the
    // rate text names the limit.
    bs.md.dosyalar[1].tekerrur_ek_gun = 120;
    Sonuc s;
    s.dosyalar = {dosya_sonucu(Oran(2, 3)), dosya_sonucu(Oran(1, 2))};
    const auto r = ilam_bilgileri(bs, kurallar(), &s);
    EXPECT_EQ(r[1].oran_robot, "1/2 (108/2: +120 sınırı)");
    EXPECT_EQ(r[1].oran_durum, OranDurumu::ayni);
}

TEST(IlamBilgisi, JsonAnahtarSirasi) {
    // No calculation is passed, so the rate state is written as "?" and the calculated rate as
    // null; the keys are still present.
    const auto r = ilam_bilgileri(iki_ilamli(), kurallar());
    const Json j = ilam_bilgisi_json(r[0]);
    std::vector<std::string> anahtarlar;
    // Collects keys in iteration order, so the test pins the order in which they are written and
    // not just their presence. A new key must be added to the list at its exact position.
    for (auto it = j.begin(); it != j.end(); ++it) anahtarlar.push_back(it.key());
    const std::vector<std::string> beklenen = {
        "no", "ham", "suc_tarihi", "yas", "yas_grubu", "cocuk", "kanun", "madde", "ceza", "ceza_gun",
        "oran_belge", "oran_robot", "oran_durum", "suc_turu", "ds_yil", "acik_yil", "haklar", "ks_gun",
        "mukerrir", "para_106_9", "ds_ihlal", "kesinlesme", "isaretler", "madde_adi", "ozel_infaz_belgede",
        "infaz_647", "oran_indirim", "para", "supheler", "duzeltildi"};
    EXPECT_EQ(anahtarlar, beklenen);
    EXPECT_EQ(j["suc_tarihi"], "12.05.2021");
    EXPECT_EQ(j["oran_durum"], "?");
    EXPECT_TRUE(j["oran_robot"].is_null());
}

TEST(IlamTablosu, SutunlarKodNoktasiyla) {
    Belge b = belge("denetim/uyumlu_tefrik.txt");
    const std::string t = ilamlar_metni(b.satirlar);
    const auto satirlar = bol(t, '\n');
    // Counts characters, not bytes: letters such as "ç" and "ı" take two bytes in UTF-8, so a byte
    // count would differ between lines that look aligned.
    ASSERT_GE(satirlar.size(), 3u);
    // "Açık" ends every data line at the same column as the header, whatever the Turkish letters.
    EXPECT_EQ(karakter_say(satirlar[0]), karakter_say(satirlar[2]));
    EXPECT_EQ(ilamlar_metni({}), "Belgede ilam satırı bulunamadı.");
    EXPECT_THAT(ilamlar_metni(b.satirlar, true), HasSubstr("Oran (robot)"));
    EXPECT_THAT(ilamlar_metni(b.satirlar, true), HasSubstr("sanal müddetnamede karşılaştırılacak belge oranı yok"));
}

// The two rows add up to 69 + 31 = 100 days, with the end date not counted: 01.01 to 11.03.2022 is
// 31 + 28 + 10 = 69. The printed total comes from the argument, so passing 100 makes a consistent
// document and 90 a doubtful one.
Muddetname mahsuplu(int toplam) {
    Muddetname md;
    md.dogum_tarihi = T(2004, 2, 29);
    MahsupSatiri a{"Tutukluluk", T(2022, 1, 1), T(2022, 3, 11), 69, "Tutukluluk: 01.01.2022 - 11.03.2022 69 GÜN"};
    MahsupSatiri b{"Gözaltı", T(2022, 4, 1), T(2022, 5, 2), 31, "Gözaltı: 01.04.2022 - 02.05.2022 31 GÜN"};
    md.mahsuplar = {a, b};
    md.mahsup_toplam = toplam;
    return md;
}

TEST(Mahsup, ToplamTutmazsaSupheli) {
    const Muddetname md = mahsuplu(90);
    const std::string s = mahsup_metni(md, kurallar(), MahsupOdagi::dogru_mu, std::nullopt, BUGUN);
    EXPECT_TRUE(baslar(s, "HAYIR / ŞÜPHELİ: satırların toplamı 100 gün, belgedeki TOPLAM 90 gün.")) << s;
    EXPECT_THAT(s, HasSubstr("Belgedeki TOPLAM: 90 gün ✗"));
    EXPECT_THAT(mahsup_metni(mahsuplu(100), kurallar(), MahsupOdagi::dogru_mu, std::nullopt, BUGUN),
                HasSubstr("EVET, mahsup tutarlı görünüyor: 2 satır, toplam 100 gün"));
}

TEST(Mahsup, OnSekizinciYasGunuAraligiBoler) {
    // 18th birthday of a 29 February child: 28.02.2022; 01.01–28.02 = 58 days before it.
    const MahsupBilgisi m = mahsup_bilgileri(mahsuplu(100), kurallar(), BUGUN);
    EXPECT_EQ(m.satirlar[0].cocuk18, 58);
    // The 15th birthday falls in 2019, before both rows begin, so no day counts as under 15.
    EXPECT_EQ(m.satirlar[0].cocuk15, 0);
    EXPECT_EQ(m.satirlar[1].cocuk18, 0);
    // The kinds are normalized keys, not the labels of the rows: "Gözaltı" becomes "gozalti".
    EXPECT_EQ(m.turler, (std::vector<std::pair<std::string, int>>{{"tutukluluk", 69}, {"gozalti", 31}}));
}

TEST(Mahsup, DenetimOdagiIhlalCevabinaGore) {
    // 130 is the 100 days of the two base rows plus the 30 supervised days added next, so the
    // total still holds.
    Muddetname md = mahsuplu(130);
    md.mahsuplar.push_back({"Denetimde geçen süre", T(2021, 1, 1), T(2021, 1, 31), 30, "Denetimde geçen süre 30 GÜN"});
    // The argument has three states: nullopt means the question is unanswered, an empty vector
    // means the user said there was no violation, and a filled one names the files. Merging the
    // first two would report an unanswered question as a recorded "no".
    const auto metin = [&](std::optional<std::vector<int>> ihlal) {
        return mahsup_metni(md, kurallar(), MahsupOdagi::denetim, ihlal, BUGUN);
    };
    EXPECT_THAT(metin(std::nullopt), HasSubstr("henüz belirtilmedi ('ihlal 1,2' veya 'ihlal yok' yazın)"));
    EXPECT_THAT(metin(std::vector<int>{1, 2}), HasSubstr("İhlal edilen dosyalar: 1, 2. satır"));
    EXPECT_THAT(metin(std::vector<int>{}), HasSubstr("İhlal yok olarak kaydedildi."));
    // The warning about supervised days also appears in the plain list, not just when that focus
    // is asked for.
    EXPECT_THAT(mahsup_metni(md, kurallar(), MahsupOdagi::liste, std::nullopt, BUGUN),
                HasSubstr("! Denetimde geçen süre var (30 gün)"));
    EXPECT_THAT(mahsup_metni(mahsuplu(100), kurallar(), MahsupOdagi::denetim, std::nullopt, BUGUN),
                HasSubstr("HAYIR, mahsupta denetimde geçen süre yok"));
}

TEST(Mahsup, SatirYoksaOkunamadi) {
    Muddetname md;
    md.mahsup_okunamayan = {"TUTUKLULUK ?? GÜN"};
    const std::string s = mahsup_metni(md, kurallar(), MahsupOdagi::kac_gun, std::nullopt, BUGUN);
    // Compared whole, because the text must both quote the unreadable line and say that the
    // calculation goes on with 0 days of credit.
    EXPECT_EQ(s, "Bu müddetnamede mahsup bilgisi OKUNAMADI (veya hiç mahsup yok).\nMahsup bölümünde okunamayan "
                 "satırlar:\n  ? TUTUKLULUK ?? GÜN\nMahsup varsa belgeden kontrol edin; robot şu an 0 gün mahsup "
                 "kullanıyor.");
}

TEST(BelgeYorumu, YediBulgudaAltisiVeIpucu) {
    Belge b = belge("denetim/uyumlu_tefrik.txt");
    // Drops the fixture's own findings so that the counts below come from the loops alone.
    b.bs.bulgular.clear();
    // Warnings are added before errors on purpose of the check: the comment must list errors
    // first. Six lines fit, so three errors leave room for three warnings, the fourth gives way to
    // the hint, and the passed check is not listed.
    for (int i = 1; i <= 4; ++i) b.bs.bulgular.push_back({std::string(UYARI), "uyarı " + std::to_string(i), {}});
    for (int i = 1; i <= 3; ++i) b.bs.bulgular.push_back({std::string(HATA), "hata " + std::to_string(i), {}});
    b.bs.bulgular.push_back({std::string(TAMAM), "tuttu", {}});
    const std::string s = belge_yorumu(b.bs, kurallar(), b.satirlar, "a.txt", nullptr, BUGUN);
    EXPECT_THAT(s, HasSubstr("Belgenin doğruluğu: 3 hata/fark, 4 uyarı buldum:\n  ✗ hata 1\n  ✗ hata 2\n  ✗ hata 3\n"
                             "  ! uyarı 1\n  ! uyarı 2\n  ! uyarı 3\n  ... ('kontroller' yazarak hepsini görün)"));
    EXPECT_THAT(s, Not(HasSubstr("uyarı 4")));
    EXPECT_THAT(s, Not(HasSubstr("tuttu")));
}

TEST(BelgeYorumu, SanalBelgeIcinSanalYorum) {
    Belge b = belge("denetim/uyumlu_tefrik.txt");
    // Set after the check, so belge_yorumu has to choose the other wording from this flag alone.
    b.bs.md.sanal = true;
    const std::string s = belge_yorumu(b.bs, kurallar(), b.satirlar, "a.txt", &*b.onizleme, BUGUN);
    EXPECT_TRUE(baslar(s, "Sanal müddetname kuruldu (bilgiler elle girildi; belge yok).\nGirilenler: 2 ilam")) << s;
    EXPECT_THAT(s, HasSubstr("Oran (robot)"));
    EXPECT_THAT(s, Not(HasSubstr("Hesaplama yöntemi: müddetname")));
}

// hakederek is the same for every method, so a comparison built from these results differs in the
// conditional release date alone.
Sonuc ks_sonucu(Tarih ks) {
    Sonuc s;
    s.kosullu_salivere = ks;
    s.hakederek = T(2030, 1, 1);
    return s;
}

TEST(YontemMetni, IkiYontemBelgeyleAyni) {
    BelgeSonucu bs;
    bs.md.ks_belge = T(2025, 5, 5);
    bs.belge_yontemi = "toplam";
    Karsilastirma k;
    // The document's date is 05.05.2025. toplam and artik_yil both land on it, so both are marked
    // as matching even though belge_yontemi names just one. tefrik is earliest with 01.05.2025,
    // which makes it the favourable method and the document 4 days late.
    k.sonuclar = {{"tefrik", ks_sonucu(T(2025, 5, 1))},
                  {"toplam", ks_sonucu(T(2025, 5, 5))},
                  {"artik_yil", ks_sonucu(T(2025, 5, 5))},
                  {"oran_grubu", ks_sonucu(T(2025, 5, 3))}};
    k.lehe_yontem = lehe_yontem_sec(k.sonuclar);
    const std::string s = yontem_metni(bs, k);
    EXPECT_THAT(s, HasSubstr("  Toplam (küsurat en sonda aşağı)   ← müddetnameyle aynı\n"));
    EXPECT_THAT(s, HasSubstr("  Artık yıl (takvim yılı)   ← müddetnameyle aynı\n"));
    EXPECT_THAT(s, HasSubstr("  Tefrik (her dosya ayrı, küsurat aşağı)   ← hükümlü LEHİNE\n"));
    EXPECT_THAT(s, HasSubstr("ÖNERİ: hükümlü lehine olan 'Tefrik (her dosya ayrı, küsurat aşağı)' (KS 01.05.2025)."));
    EXPECT_THAT(s, HasSubstr("Müddetnamenin yöntemi hükümlü aleyhine 4 gün geç sonuç veriyor."));
    EXPECT_TRUE(baslar(s, "4 yöntemle tarihler:"));
}

TEST(YontemMetni, DortYontemAyniSonuc) {
    BelgeSonucu bs;
    Karsilastirma k;
    // Fills in the methods from YONTEMLER with one shared date. The document date stays unset, so
    // the text must also say that the document's own method cannot be told.
    for (std::string_view y : YONTEMLER) k.sonuclar.emplace_back(std::string(y), ks_sonucu(T(2025, 5, 5)));
    k.lehe_yontem = lehe_yontem_sec(k.sonuclar);
    const std::string s = yontem_metni(bs, k);
    EXPECT_THAT(s, HasSubstr("Bu dosyalarda dört yöntem de AYNI sonucu veriyor; hangisini seçtiğiniz fark etmez."));
    EXPECT_THAT(s, HasSubstr("Müddetnamede KS tarihi okunamadığı için belgenin yöntemi anlaşılamadı."));
    EXPECT_THAT(s, HasSubstr("Oran grubu = aynı oranlı cezalar"));
    EXPECT_THAT(belge_yorumu(bs, kurallar(), {}, "a.txt", &k, BUGUN),
                HasSubstr("Dört yöntem de aynı koşullu tarihi veriyor; yöntem seçimi sonucu değiştirmez."));
}

TEST(YontemMetni, HesapYapilamazsaMetinle) {
    BelgeSonucu bs;
    Hukumlu h;
    // This overload does the calculation itself. With a default Hukumlu it must turn the failure
    // into text instead of letting it escape; only the prefix is compared, since the reason
    // follows it.
    const std::string s = yontem_metni(bs, kurallar(), h, {});
    EXPECT_TRUE(baslar(s, "Yöntemler karşılaştırılamadı: ")) << s;
}

TEST(MukerrirMetni, CocukIlamindaTck58_5Engeli) {
    Belge b = belge("denetim/cocuk_katlanmis.txt");
    // The mark is set after belge() ran, so b.satirlar does not know it. The rows are built again
    // below; passing the old ones would miss the user's mark.
    b.bs.md.dosyalar[0].mukerrirlik = 1;
    const auto satirlar = ilam_bilgileri(b.bs, kurallar(), b.bs.son_sonuc ? &*b.bs.son_sonuc : nullptr);
    const std::string s = mukerrir_metni(satirlar, b.bs, kurallar(), BUGUN);
    // The mark is not dropped for a child: the text still shows it as counted and adds the warning
    // below it.
    EXPECT_THAT(s, HasSubstr("Mükerrir olabilecek 1 ilam var:\n  ! 1. ilam TCK 142/1-a Nitelikli hırsızlık (suç "
                             "15.12.2019): kullanıcı işaretledi — şu an 1. kez mükerrir olarak hesaplanıyor\n"
                             "      ✗ DİKKAT: suç tarihinde ÇOCUK — TCK 58/5: tekerrüre esas olmaz"));
}

TEST(AcikSayim, AcikGunuYoksaUcuncuSecenekYok) {
    // With no open days, kurum equals kapali (120), so a third option would repeat the first and
    // is left out. Only option 1 has a date in the map, so only its line gets the arrow.
    const std::map<std::string, int> kapali{{"kapali", 120}, {"acik", 0}, {"kurum", 120}, {"tum", 124}};
    const std::string s = acik_sayim_metni(kapali, std::string("tum"), {{"kapali", T(2023, 1, 1)}});
    EXPECT_THAT(s, HasSubstr("  1) Sadece KAPALI cezaevi ve tutuklulukta geçen süreler: 120 gün → açık 01.01.2023\n"));
    EXPECT_THAT(s, HasSubstr("dahil bütün mahsup (denetim hariç): 124 gün\n"));
    EXPECT_THAT(s, Not(HasSubstr("3)")));
    EXPECT_THAT(s, HasSubstr("Şu an seçili: 2) bütün mahsup. Değiştirmek için 'açık sayımı kapalı', 'açık sayımı tümü' yazın."));

    // Here 100 closed and 20 open days make kurum 120, which differs from kapali, so option 3
    // appears and its command joins the closing hint.
    const std::map<std::string, int> acikli{{"kapali", 100}, {"acik", 20}, {"kurum", 120}, {"tum", 124}};
    const std::string a = acik_sayim_metni(acikli, std::string("kurum"));
    EXPECT_THAT(a, HasSubstr("  3) Kapalı, AÇIK cezaevi ve tutukluluk — gözaltı hariç: 120 gün\n"));
    EXPECT_THAT(a, HasSubstr("'açık sayımı tümü' veya 'açık sayımı kurum' yazın."));
}

TEST(HaklarMetni, KesinlesmeSiniriKuralDosyasindan) {
    // A copy, because kurallar() hands out one shared rule set. Moving the deadline to 31.01.2024
    // shows that the sentence reads it from the rules and not from fixed text.
    KuralSeti k = kurallar();
    for (auto& h : k.ek_haklar)
        if (h.kod == "GM10_6" && h.kesinlesme_sartli) h.kesinlesme_sartli->kesinlesme_en_gec = T(2024, 1, 31);
    // An empty calculation is enough for the rule sentences; a null one gives the "could not
    // calculate" answer instead.
    Sonuc s;
    const std::string metin = haklar_metni({}, &s, k);
    EXPECT_THAT(metin, HasSubstr("suç tarihi 31.07.2023 ve öncesi olmalı"));
    EXPECT_THAT(metin, HasSubstr("kesinleşme de 31.01.2024 ve öncesi olmalı."));
    EXPECT_EQ(haklar_metni({}, nullptr, k), "Ek hakları değerlendirmek için hesap yapılamadı (eksik bilgi var).");
}

// A document read badly: no dates, no article, no sentence, no rate, a credit line
// without dates. Every builder still answers, naming what is missing.
TEST(KotuOkuma, HerMetinCevapVerir) {
    BelgeSonucu bs;
    OkunanDosya d;
    d.sira = 1;
    d.ham = "???";
    bs.md.dosyalar = {d};
    bs.md.mahsuplar = {MahsupSatiri{"Tutukluluk", std::nullopt, std::nullopt, 0, "Tutukluluk ?? GÜN"}};
    bs.belge.kaynak = "ocr";
    Sonuc s;
    // One default result for the one file. With a different count ilam_bilgileri would ignore the
    // calculation and this pass would repeat the null one.
    s.dosyalar.resize(1);
    s.dosyalar[0].acik_yil.reset();
    const std::vector<const Sonuc*> hesaplar = {nullptr, &s};
    for (const Sonuc* hesap : hesaplar) {
        const auto satirlar = ilam_bilgileri(bs, kurallar(), hesap);
        // ASSERT, not EXPECT, because the lines below index the first row.
        ASSERT_EQ(satirlar.size(), 1u);
        EXPECT_EQ(satirlar[0].madde, "?");
        EXPECT_EQ(satirlar[0].yas, "?");
        const std::string il = ilam_metni(satirlar[0]);
        EXPECT_THAT(il, HasSubstr("Suç tarihi          : OKUNAMADI"));
        EXPECT_THAT(il, HasSubstr("Ceza                : OKUNAMADI"));
        EXPECT_THAT(ilamlar_metni(satirlar), HasSubstr(" 1  ?           ?                      ?"));
        EXPECT_FALSE(belge_yorumu(bs, kurallar(), satirlar, "tarama.png", nullptr, BUGUN).empty());
        EXPECT_FALSE(oran_farkli_metni(satirlar, bs).empty());
        EXPECT_FALSE(mukerrir_metni(satirlar, bs, kurallar(), BUGUN).empty());
        EXPECT_THAT(ilam_ozeti_metni(satirlar, bs.md), HasSubstr("Toplam ceza: okunamadı"));
        EXPECT_FALSE(haklar_metni(satirlar, hesap, kurallar()).empty());
        EXPECT_FALSE(para_metni(satirlar).empty());
        EXPECT_EQ(cocuk_metni(bs, satirlar, BUGUN),
                  "Doğum tarihi okunamadı; çocuk/yetişkin ayrımı yapılamıyor. 'doğum tarihi GG.AA.YYYY' yazın.");
    }
    EXPECT_THAT(okunamayan_metni(bs), HasSubstr("1. ilam: okunamayan → suç tarihi, madde, ceza, oran"));
    EXPECT_THAT(okunamayan_metni(bs), HasSubstr("Belge OCR (resim) ile okundu"));
    // The credit row has no dates and 0 days, yet each focus must still show it, with dashes for
    // the dates and a question mark in front.
    for (auto odak : {MahsupOdagi::liste, MahsupOdagi::dogru_mu, MahsupOdagi::kac_gun, MahsupOdagi::denetim,
                      MahsupOdagi::kurum, MahsupOdagi::cocukluk})
        EXPECT_THAT(mahsup_metni(bs.md, kurallar(), odak, std::nullopt, BUGUN), HasSubstr("  ? 1) Tutukluluk: - – -  0 gün"));
    EXPECT_EQ(yuksek_guvenlik_metni(nullptr), "Yüksek güvenlik hesabı için eksik bilgi var (giriş tarihi veya ilamlar).");
    EXPECT_EQ(kurul_metni(nullptr), "Kurul türü hesap yapılınca belirlenir (eksik bilgi var).");
    EXPECT_EQ(ozel_infaz_metni(nullptr),
              "Özel infaz değerlendirmesi için eksik bilgi var (doğum tarihi veya ilamlar okunamadı).");
    EXPECT_EQ(belge_alani_metni(bs.md, "dogum", BUGUN), "Doğum tarihi: belgede OKUNAMADI.");
}

TEST(KotuOkuma, ButunDenetimBelgeleriCevaplanir) {
    for (const char* ad : {"uyumlu_tefrik", "uyumlu_toplam", "uyumlu_artik_yil", "uyumlu_oran_grubu", "ks_yanlis",
                           "mukerrir_oran", "cocuk_katlanmis", "ds_ihlal", "eski_tip", "dogum_yok"}) {
        // Names the fixture in failure messages, since the loop runs them all in one test.
        SCOPED_TRACE(ad);
        const Belge b = belge(std::string("denetim/") + ad + ".txt");
        // ad goes in as the file name without folder or extension, so the opening sentence must
        // quote exactly that.
        const std::string y = belge_yorumu(b.bs, kurallar(), b.satirlar, ad, b.onizleme ? &*b.onizleme : nullptr, BUGUN);
        EXPECT_TRUE(baslar(y, "'" + std::string(ad) + "' eklendi ve okundu (metin olarak).")) << y;
        for (const auto& r : b.satirlar) EXPECT_FALSE(ilam_metni(r).empty());
        EXPECT_FALSE(cocuk_metni(b.bs, b.satirlar, BUGUN).empty());
    }
}

}  // namespace
}  // namespace kovelti
