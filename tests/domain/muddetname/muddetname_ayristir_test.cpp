// The document parser on small line lists: layout repairs, section rules,
// after-passes and the total-based choice of ambiguous sentences.
#include <gtest/gtest.h>

#include "domain/muddetname/muddetname_ayristir.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;

Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

std::vector<Satir> satirlar(std::initializer_list<const char*> l) {
    std::vector<Satir> r;
    for (const char* s : l) r.push_back(satir_yap(s));
    return r;
}

std::vector<std::string> metinler(const std::vector<Satir>& s) {
    std::vector<std::string> r;
    for (const auto& x : s) r.push_back(x.metin());
    return r;
}

bool suphe_var(const OkunanDosya& d, std::string_view p) {
    for (const auto& s : d.supheler)
        if (s.find(p) != std::string::npos) return true;
    return false;
}

TEST(EtiketBloklari, DegerlerEtiketlereDagitilir) {
    using V = std::vector<std::string>;
    EXPECT_EQ(metinler(etiket_bloklarini_birlestir(
                  satirlar({"Doğum Tarihi:", "Baba Adı:", "Ana Adı:", "01.01.1990", "ALİ", "AYŞE", "İLAM NO"}))),
              (V{"Doğum Tarihi : 01.01.1990", "Baba Adı : ALİ", "Ana Adı : AYŞE", "İLAM NO"}));
    // A surplus value joins the last label's value.
    EXPECT_EQ(metinler(etiket_bloklarini_birlestir(
                  satirlar({"Doğum Tarihi:", "Baba Adı:", "Ana Adı:", "01.01.1990", "ALİ", "AYŞE", "FATMA"}))),
              (V{"Doğum Tarihi : 01.01.1990", "Baba Adı : ALİ", "Ana Adı : AYŞE FATMA"}));
    // Fewer values: the label without one keeps its colon alone.
    EXPECT_EQ(metinler(etiket_bloklarini_birlestir(satirlar({"Baba Adı:", "Ana Adı:", "ALİ", "Giriş : 01.01.2020"}))),
              (V{"Baba Adı : ALİ", "Ana Adı :", "Giriş : 01.01.2020"}));
    // One label alone, or labels with no value, stay as they are.
    EXPECT_EQ(metinler(etiket_bloklarini_birlestir(satirlar({"Baba Adı:", "ALİ"}))), (V{"Baba Adı:", "ALİ"}));
    EXPECT_EQ(metinler(etiket_bloklarini_birlestir(satirlar({"Baba Adı:", "Ana Adı:", "TCK 142/1 1 YIL"}))),
              (V{"Baba Adı:", "Ana Adı:", "TCK 142/1 1 YIL"}));
}

TEST(SutunBloklari, TabloSatirlaraDoner) {
    using V = std::vector<std::string>;
    // One register number for three ilams goes on the first row only.
    auto r = metinler(sutun_bloklarini_birlestir(satirlar(
        {"İLAM NO", "2019/1", "01.01.2019", "02.02.2019", "03.03.2019", "TCK 142/1", "TCK 86/2", "TCK 157/1", "1 YIL",
         "2 YIL", "3 YIL", "5275 S.K. 107 (1/2)", "5275 S.K. 107 (1/2)", "5275 S.K. 107 (2/3)", "Giriş Tarihi: 01.01.2020"})));
    EXPECT_EQ(r, (V{"İLAM NO", "2019/1 01.01.2019 TCK 142/1 1 YIL 5275 S.K. 107 (1/2)",
                    "02.02.2019 TCK 86/2 2 YIL 5275 S.K. 107 (1/2)", "03.03.2019 TCK 157/1 3 YIL 5275 S.K. 107 (2/3)",
                    "Giriş Tarihi: 01.01.2020"}));
    // Short-form columns: sentences and execution kinds only.
    r = metinler(sutun_bloklarini_birlestir(
        satirlar({"İLAM NO CEZA SÜRESİ", "2 YIL HAPİS", "10 AY HAPİS", "5275 S.K. 107 1/2", "5275 S.K. 107 1/2", "NOT: yok"})));
    EXPECT_EQ(r, (V{"İLAM NO CEZA SÜRESİ", "2 YIL HAPİS 5275 S.K. 107 1/2", "10 AY HAPİS 5275 S.K. 107 1/2", "NOT: yok"}));
    // Unequal columns or an unclassifiable line leave the lines alone.
    auto girdi = satirlar({"İLAM NO", "01.01.2019", "02.02.2019", "TCK 142/1", "TCK 86/2", "1 YIL", "5275 (1/2)", "5275 (1/2)"});
    EXPECT_EQ(metinler(sutun_bloklarini_birlestir(girdi)), metinler(girdi));
    girdi = satirlar({"İLAM NO", "01.01.2019", "02.02.2019", "Hırsızlık", "TCK 86/2", "1 YIL", "5275 (1/2)"});
    EXPECT_EQ(metinler(sutun_bloklarini_birlestir(girdi)), metinler(girdi));
}

TEST(Ayristir, BosGirdiBosKayit) {
    Muddetname md = ayristir({});
    EXPECT_TRUE(md.dosyalar.empty());
    EXPECT_TRUE(md.ham_satirlar.empty());
    EXPECT_FALSE(md.ceza_toplam);
}

TEST(Ayristir, ToplamlaCozum) {
    auto belge = [](const char* toplam) {
        return ayristir(satirlar({"01.01.2016 TCK 142/1 I YIL S AY 5275 1/2", "01.01.2016 TCK 86/1 2 YIL 5275 1/2", toplam}));
    };
    Muddetname a = belge("CEZASI: 3 YIL 8 AY");
    EXPECT_EQ(a.dosyalar[0].secilen, (CezaSuresi{1, 8, 0}));
    Muddetname b = belge("CEZASI: 3 YIL 5 AY");
    EXPECT_EQ(b.dosyalar[0].secilen, (CezaSuresi{1, 5, 0}));
    EXPECT_TRUE(suphe_var(b.dosyalar[0], "CEZASI toplamıyla doğrulanarak seçildi → 1 yıl 5 ay 0 gün"));
    EXPECT_FALSE(suphe_var(b.dosyalar[0], ANAHTAR_CEZA_BELIRSIZ));
    Muddetname c = belge("CEZASI: 9 YIL");
    EXPECT_EQ(c.dosyalar[0].secilen, (CezaSuresi{1, 5, 0}));
    EXPECT_TRUE(suphe_var(c.dosyalar[0], ANAHTAR_CEZA_BELIRSIZ));
    EXPECT_TRUE(c.notlar.empty());
    // Two rows ambiguous the same way fit a total twice: nothing is chosen.
    Muddetname d = ayristir(satirlar({"01.01.2016 TCK 142/1 I YIL S AY 5275 1/2",
                                      "01.01.2016 TCK 142/1 I YIL S AY 5275 1/2", "CEZASI: 3 YIL 1 AY"}));
    EXPECT_TRUE(suphe_var(d.dosyalar[0], ANAHTAR_CEZA_BELIRSIZ));
    EXPECT_TRUE(suphe_var(d.dosyalar[1], ANAHTAR_CEZA_BELIRSIZ));
}

TEST(Ayristir, BolumKurallariVeKararlar) {
    // An ilam-and-credit heading does not open the credit section, and a full
    // table header naming "Ceza Süresi" is not the short form.
    Muddetname md = ayristir(satirlar({
        "İLAM VE MAHSUP BİLGİLERİ",
        "İlam No Suç Tarihi Madde Ceza Süresi İnfaz Türü",
        "2019/5 01.01.2019 TCK 142/1 1 YIL 5275 S.K. 107 (1/2)",
        "Gözaltı: 02.01.2019 - 04.01.2019 2 GÜN",
        "Doğum Tarihi: 01.01.1990",
        "Mahkeme kararı 2019/5 sayılı",
    }));
    EXPECT_FALSE(md.kisa_bicim);
    ASSERT_EQ(md.dosyalar.size(), 1u);
    EXPECT_EQ(md.dosyalar[0].madde, "142");
    ASSERT_EQ(md.mahsuplar.size(), 1u);   // read by its own shape
    EXPECT_EQ(md.dogum_tarihi, T(1990, 1, 1));
    EXPECT_TRUE(md.mahsup_okunamayan.empty());
    EXPECT_EQ(md.taninmayan, (std::vector<std::string>{"Mahkeme kararı 2019/5 sayılı"}));

    // With a real credit heading the section lasts to the end.
    Muddetname m2 = ayristir(satirlar({"MAHSUP", "Gözaltı 02.01.2019 - 04.01.2019 2 GÜN", "bir şey 12.13.2019"}));
    EXPECT_EQ(m2.mahsuplar.size(), 1u);
    EXPECT_EQ(m2.mahsup_okunamayan, (std::vector<std::string>{"bir şey 12.13.2019"}));
}

TEST(Ayristir, ImzaBlogu) {
    Muddetname md = ayristir(satirlar({"01.01.2016 TCK 142/1 1 YIL 5275 1/2", "ZABIT KATİBİ", "Giriş Tarihi: 01.01.2020",
                                       "01.01.2017 TCK 86/1 2 YIL 5275 1/2", "C. SAVCISI", "MEHMET ALİ 1234567"}));
    EXPECT_EQ(md.atlanan_imza, 4);
    EXPECT_FALSE(md.giris_tarihi);
    EXPECT_EQ(md.dosyalar.size(), 2u);   // a line citing TCK still counts
    Muddetname e = ayristir(satirlar({"ZABIT KATIBI AYŞE KARA e-imzalıdır", "Giriş Tarihi: 01.01.2020"}));
    EXPECT_EQ(e.atlanan_imza, 2);
}

TEST(Ayristir, SonrakiGecisler) {
    // One row: the general crime date keeps the row's own incompleteness mark.
    Muddetname bir = ayristir(satirlar({"Suç Tarihi : 12.03.2003", "İLAM NO", "2004/77 5 YIL 647 S.K. 19 (1/2)"}));
    ASSERT_EQ(bir.dosyalar.size(), 1u);
    EXPECT_EQ(bir.dosyalar[0].suc_tarihi, T(2003, 3, 12));
    EXPECT_EQ(bir.dosyalar[0].suc_tarihi_eksik, "yil");
    EXPECT_EQ(bir.dosyalar[0].madde, "?");
    EXPECT_EQ(bir.dosyalar[0].kanun, "765");
    EXPECT_TRUE(suphe_var(bir.dosyalar[0], "CEZA BİLGİLERİ'ndeki suç tarihi (12.03.2003) kullanıldı"));
    EXPECT_TRUE(suphe_var(bir.dosyalar[0], "765 sayılı TCK varsayıldı"));
    EXPECT_FALSE(suphe_var(bir.dosyalar[0], ANAHTAR_DEFTER_YILI));

    // A dated row with a rate and no article gets "?" and the default rule.
    Muddetname md = ayristir(satirlar({"İLAM NO", "2019/5 01.01.2019 HIRSIZLIK 1 YIL 5275 S.K. 107 (1/2)"}));
    ASSERT_EQ(md.dosyalar.size(), 1u);
    EXPECT_EQ(md.dosyalar[0].madde, "?");
    EXPECT_TRUE(md.dosyalar[0].madde_eksik);
    EXPECT_TRUE(suphe_var(md.dosyalar[0], "'1. ilam madde 142/1'"));

    // No credit line at all: a total in the fields is used and named.
    Muddetname t = ayristir(satirlar({"Mahsup toplam: 45 gün", "01.01.2016 TCK 142/1 1 YIL 5275 1/2"}));
    EXPECT_EQ(t.mahsup_toplam, 45);
    EXPECT_EQ(t.notlar, (std::vector<std::string>{"mahsup satırları okunamadı; TOPLAM 45 gün kullanıldı"}));
}

TEST(Ayristir, KisaBicimMahsupVeBinlikToplam) {
    Muddetname md = ayristir(satirlar({"01.02.2020 03.02.2020 2 GÜN (gözaltı) 03.02.2020 05.03.2020 31 GÜN (TUTUKLULUK)",
                                       "TOPLAM: 1.033 GÜN", "Hükümlü bu cezasının infazı sırasında iyi halli olup herhangi bir "
                                       "disiplin cezası almamıştır; açık cezaevine ayrılma şartlarını taşımaktadır ve talepte "
                                       "bulunmuştur."}));
    ASSERT_EQ(md.mahsuplar.size(), 2u);
    EXPECT_EQ(md.mahsuplar[1].tur, "Tutukluluk");
    EXPECT_EQ(md.mahsuplar[1].gun, 31);
    EXPECT_EQ(md.mahsuplar[0].ham, "01.02.2020 03.02.2020 2 gün (Gözaltı)");
    EXPECT_EQ(md.mahsup_toplam, 1033);
    ASSERT_EQ(md.belge_notlari.size(), 1u);   // long prose after the total is a note
    EXPECT_TRUE(md.ham_satirlar.size() == 2u);
}

TEST(Ayristir, KimlikAlanlari) {
    Muddetname md;
    _alanlari_topla(md, "Adı Soyadı : ALİ VELİ Baba Adı : HASAN");
    _alanlari_topla(md, "Adı Soyadı : BAŞKA");
    _alanlari_topla(md, "X: kısa etiket");
    _alanlari_topla(md, "01.01.2020 - 02.02.2020 arası: değer");
    _alanlari_topla(md, "Boş değer :");
    ASSERT_EQ(md.alanlar.size(), 2u);
    EXPECT_EQ(md.alanlar[0], (std::pair<std::string, std::string>{"Baba Adı", "HASAN"}));
    EXPECT_EQ(*md.alan("Adı Soyadı"), "ALİ VELİ");
}

}  // namespace
}  // namespace kovelti
