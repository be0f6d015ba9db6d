/*
 * Drives a session through whole conversations: a document is loaded, the session answers with
 * text and keeps the key of its open question in bekleyen, and commands or messages answer the
 * questions until a result exists. Many steps are checked on both sides, the reply and the
 * session's state, because a refused answer has to leave the state as it was. The later tests load
 * a second document and ask what changed against the snapshot of the first. Row numbers in
 * commands and in bekleyen start at 1, while md.dosyalar is indexed from 0.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "application/sohbet/sohbet_metinler.hpp"
#include "ortak/metin.hpp"
#include "sohbet_test_yardim.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"

namespace kovelti {
namespace {

using namespace test;

// Looks in the sohbet folder under the test data root, which the KOVELTI_TEST_VERI macro gives.
// The path is not checked here; a missing file shows up only in the reply of belge_ekle.
std::filesystem::path sohbet_belgesi(const std::string& ad) {
    return std::filesystem::path(KOVELTI_TEST_VERI) / "sohbet" / ad;
}

// The choice travels in the command's yontem field, so a test that needs the typed text as well
// has to set ham itself.
Komut yontem_sec(std::string y) {
    Komut k = komut("yontem_sec");
    k.yontem = std::move(y);
    return k;
}
Komut geri_sayim_sec(std::string g) {
    Komut k = komut("geri_sayim_sec");
    k.geri_sayim = std::move(g);
    return k;
}

// An agreeing document from its first comment to the result, one question at a time.
TEST(BelgeDiyalogu, UyumluBelgeYontemVeGeriSayimSorulupHesaplanir) {
    auto o = yeni_oturum(SOHBET_BUGUN, true);
    const std::string ilk = o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    EXPECT_TRUE(baslar(ilk, "'uyumlu_tefrik.txt' eklendi ve okundu")) << ilk;
    EXPECT_TRUE(icerir(ilk, "\n\nNo  Suç tarihi")) << "ilam table missing:\n" << ilk;
    EXPECT_TRUE(icerir(ilk, "\n\n" + std::string(SECIM_CIZGI) + "\n❓ SİZDEN İSTENEN — HESAPLAMA YÖNTEMİ\n")) << ilk;
    EXPECT_EQ(o->bekleyen, "yontem");
    EXPECT_EQ(o->dosya_adi, "uyumlu_tefrik.txt");

    // The countdown question is the whole reply, checked whole once here.
    const std::string geri = o->komut_isle(yontem_sec("tefrik"));
    std::string beklenen(SECIM_CIZGI);
    beklenen += "\n❓ SİZDEN İSTENEN — GERİ SAYIM"
                        "\n  ⓘ Denetimli serbestlik ve açık tarihleri koşullu salıverme tarihinden 'X yıl önce' diye "
                        "bulunur. Bu yılların gün olarak mı takvim yılı olarak mı sayılacağı artık yıllarda 1 gün fark "
                        "yaratır. Kurumunuz hep aynısını uyguluyorsa üstteki ⚙ Ayarlar'dan sabitleyebilirsiniz; o zaman "
                        "bu soru sorulmaz."
                        "\nDenetimli serbestlik ve açık tarihleri koşullu salıvermeden nasıl geri sayılsın?"
                        "\n  ▸ [1] Hükümlü lehine (365 gün ve takvim yılı hesaplanır, erken olan alınır)"
                        "\n      ⓘ İki yolla da geri sayılır, hükümlü için erken olan tarih alınır. Arada artık yıl (29 "
                        "Şubat) varsa iki yol 1 gün fark eder; fark yoksa sonuç aynıdır."
                        "\n  ▸ [2] 365 gün × yıl"
                        "\n      ⓘ Her yıl 365 gün sayılarak geri gidilir (ör. 4 yıl = 1460 gün). Artık yıl varsa takvim "
                        "yılından 1 gün geç bir tarih verebilir."
                        "\n  ▸ [3] Takvim yılı"
                        "\n      ⓘ Takvim üzerinde yıl geri gidilir (ör. 10.07.2030'dan 1 yıl önce = 10.07.2029). Araya 29 "
                        "Şubat girerse o yıl 366 gün sayılmış olur.";
    EXPECT_EQ(geri, beklenen);
    EXPECT_EQ(o->bekleyen, "geri_sayim");

    // The countdown is the last open choice before the calculation, so this command also runs it;
    // no separate one is sent.
    const std::string sonuc = o->komut_isle(geri_sayim_sec("lehe"));
    ASSERT_TRUE(o->sonuc) << sonuc;
    EXPECT_EQ(tr(o->sonuc->kosullu_salivere), "07.06.2023");
    EXPECT_EQ(tr(o->sonuc->hakederek), "07.06.2024");
    EXPECT_TRUE(icerir(sonuc, "07.06.2023")) << sonuc;
    // The same state asks nothing more of the next step: it answers from the result.
    EXPECT_EQ(o->yontem, "tefrik");
    EXPECT_EQ(o->geri_sayim, "lehe");
}

// A value that is not one of the setting's options is not a fixed choice: the question comes.
TEST(BelgeDiyalogu, GecersizKurumAyariSorulur) {
    // Three cases in one map: a string that is no option, a number where a string belongs, and a
    // valid value. Each key is judged on its own, so the two bad ones do not take acik_sayim down
    // with them.
    auto o = yeni_oturum(SOHBET_BUGUN, false, Json{{"yontem", "en_iyisi"}, {"geri_sayim", 3}, {"acik_sayim", "tum"}});
    EXPECT_FALSE(o->yontem);
    EXPECT_FALSE(o->geri_sayim);
    EXPECT_EQ(o->acik_sayim, "tum");
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    EXPECT_EQ(o->bekleyen, "yontem");
}

// Settings that fix the method and the countdown skip both questions.
TEST(BelgeDiyalogu, KurumAyarlariSorulariAtlatir) {
    auto o = yeni_oturum(SOHBET_BUGUN, false, Json{{"yontem", "tefrik"}, {"geri_sayim", "lehe"}});
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    ASSERT_TRUE(o->sonuc);
    // Only these two keys are ruled out, because a counting question can be open next to a
    // finished result.
    EXPECT_NE(o->bekleyen, "yontem");
    EXPECT_NE(o->bekleyen, "geri_sayim");
    // A new settings map replaces the counting choices but keeps a method chosen for the document.
    o->yontem = "toplam";
    // The map names another method, yet the one chosen for the document wins. The result has to
    // go, because it was computed with the settings that have just been replaced.
    o->ayarlari_yenile(Json{{"yontem", "artik_yil"}, {"acik_sayim", "tum"}});
    EXPECT_EQ(o->yontem, "toplam");
    EXPECT_EQ(o->acik_sayim, "tum");
    EXPECT_FALSE(o->sonuc);
}

TEST(BelgeDiyalogu, DogumTarihiSorulurYanlisTarihDurumuDegistirmez) {
    auto o = yeni_oturum();
    const std::string ilk = o->belge_ekle(denetim_belgesi("dogum_yok.txt"));
    EXPECT_TRUE(biter(ilk, "Belgede doğum tarihi okunamadı.\n" + std::string(SECIM_CIZGI) +
                               "\n❓ SİZDEN İSTENEN — DOĞUM TARİHİ\n  ▸ ✎ Doğum tarihini yazın: GG.AA.YYYY (örn. "
                               "16.03.1989)"))
        << ilk;
    ASSERT_EQ(o->bekleyen, "dogum");
    // An impossible day, a year before 1900, a date after the session's fixed today and a word
    // that is no date. The first and last get the format message, the two real dates outside the
    // range get the range message.
    const struct {
        const char* deger;
        std::string cevap;
    } kotu[] = {
        {"31.02.2020", "Tarihi GG.AA.YYYY biçiminde yazın (örn. 16.03.1989)."},
        {"1.1.1850", "Tarih 01.01.1900 ile bugün (30.12.2026) arasında olmalı."},
        {"1.1.2030", "Tarih 01.01.1900 ile bugün (30.12.2026) arasında olmalı."},
        {"dün", "Tarihi GG.AA.YYYY biçiminde yazın (örn. 16.03.1989)."},
    };
    // After each bad value the birth date must still be empty and the question open, so the user
    // can simply try again.
    for (const auto& k : kotu) {
        EXPECT_EQ(o->komut_isle(komut_deger("dogum_gir", k.deger)), k.cevap) << k.deger;
        EXPECT_FALSE(o->bs->md.dogum_tarihi) << k.deger;
        EXPECT_EQ(o->bekleyen, "dogum") << k.deger;
    }
    // Slashes and a month of one digit are accepted. The reply repeats the input as typed, while
    // the stored date is the parsed one, day first: 12.03.1990.
    const std::string c = o->komut_isle(komut_deger("dogum_gir", "12/3/1990"));
    EXPECT_TRUE(baslar(c, "Doğum tarihi 12/3/1990 olarak girildi.\n\nKontroller:\n  ✓ ")) << c;
    EXPECT_EQ(tr(o->bs->md.dogum_tarihi), "12.03.1990");
    EXPECT_EQ(o->bekleyen, "yontem") << c;
}

// These commands work on the rows and dates of a loaded document, so without one they must stop at
// a message. The wording differs between the two value commands and the list command, and both
// forms are pinned here.
TEST(BelgeDiyalogu, DogumGirmekIcinBelgeGerekir) {
    auto o = yeni_oturum();
    EXPECT_EQ(o->komut_isle(komut_deger("dogum_gir", "12.03.1990")), "Önce bir müddetname yükleyin.");
    EXPECT_EQ(o->komut_isle(komut_deger("ihlal", "1")), "Önce bir müddetname yükleyin.");
    EXPECT_EQ(o->komut_isle(komut("ihlal_sor")), "Önce bir müddetname ekleyin.");
}

TEST(BelgeDiyalogu, MaddesizSatirlarGecilir) {
    // With one row lacking its article the box offers only 'geç'; with two, as in the second
    // session, it adds 'hepsini geç' and says how many rows that covers.
    auto tek = yeni_oturum();
    const std::string t = tek->belge_ekle(sohbet_belgesi("tek_madde_yok.txt"));
    EXPECT_EQ(tek->bekleyen, "madde:2");
    EXPECT_TRUE(icerir(t, "MADDE EKSİK: 2. ilamda (2022/45 Ankara 3. Asliye Ceza 03.11.2021 1 YIL 5275 S.K. 107 (1/2)) "
                          "suç maddesi yazmıyor.\nNeden önemli: KS oranı"))
        << t;
    EXPECT_TRUE(icerir(t, "  ▸ [geç] Madde bilinmeden 'Diğer suçlar' kuralıyla (belgedeki oranla) devam et")) << t;
    EXPECT_FALSE(icerir(t, "[hepsini geç]")) << "one row only";
    // Skipping settles the question as a correction does: the row is not asked about again and the
    // method question comes next.
    const std::string g = tek->komut_isle(duzeltme(2, "madde_gec"));
    EXPECT_TRUE(baslar(g, "2. ilam maddesi bilinmeden ('Diğer suçlar' kuralı, belgedeki oranla) devam ediliyor.")) << g;
    EXPECT_EQ(tek->bekleyen, "yontem");

    auto iki = yeni_oturum();
    const std::string i = iki->belge_ekle(sohbet_belgesi("iki_madde_yok.txt"));
    EXPECT_EQ(iki->bekleyen, "madde:1");
    EXPECT_TRUE(icerir(i, "  ▸ [hepsini geç] Maddesi yazmayan 2 ilamın hepsi 'Diğer suçlar' kuralıyla hesaplansın "
                          "(sonuç varsayıma bağlı olur)"))
        << i;
    // A malformed article changes nothing; a good one clears the row and asks for the next.
    EXPECT_EQ(iki->komut_isle(duzeltme(1, "madde", "yüz kırk iki")), "Maddeyi '142/2-h' biçiminde yazın.");
    EXPECT_EQ(iki->bekleyen, "madde:1");
    const std::string m = iki->komut_isle(duzeltme(1, "madde", "142/1-a"));
    EXPECT_TRUE(baslar(m, "1. satır düzeltildi (madde → 142/1-a).")) << m;
    // '142/1-a' is taken apart into article, paragraph and sub-paragraph, each kept as text.
    EXPECT_EQ(iki->bs->md.dosyalar[0].madde, "142");
    EXPECT_EQ(iki->bs->md.dosyalar[0].fikra, "1");
    EXPECT_EQ(iki->bs->md.dosyalar[0].bent, "a");
    EXPECT_EQ(iki->bekleyen, "madde:2");
    // Row 0 stands for no particular row. Row 1 has its article by now, so the bulk skip counts
    // one ilam and names row 2.
    EXPECT_TRUE(icerir(iki->komut_isle(duzeltme(0, "madde_gec_hepsi")), "Maddesi yazmayan 1 ilam (2) madde bilinmeden"));
    EXPECT_EQ(iki->bekleyen, "yontem");
}

// Missing information blocks the input until the row is corrected.
TEST(BelgeDiyalogu, EksikCezaDuzeltilince) {
    auto o = yeni_oturum();
    const std::string c = o->belge_ekle(sohbet_belgesi("ceza_yok.txt"));
    EXPECT_TRUE(icerir(c, "\n\nHesap için eksik bilgi var: 2. satır eksik okundu: ")) << c;
    EXPECT_TRUE(biter(c, "❓ SİZDEN İSTENEN — EKSİK BİLGİYİ TAMAMLAYIN\n  ▸ ✎ Satırı düzeltin, örn. '3. satır suç tarihi "
                         "25.06.2023'\n  ▸ ✎ veya '2. satır cezası 1 yıl 8 ay'"))
        << c;
    // The box is shown without a pending key, so the corrections below have to name their row
    // themselves.
    EXPECT_FALSE(o->bekleyen);
    // Both refusals have to leave the row alone: a length written in words is not accepted, and
    // 5/6 is not one of the four rates.
    EXPECT_EQ(o->komut_isle(duzeltme(2, "ceza", "iki yıl")), "Ceza süresini '1 yıl 8 ay 25 gün' biçiminde yazın.");
    EXPECT_EQ(o->komut_isle(duzeltme(2, "oran", "5/6")), "Oran 1/1, 1/2, 2/3 veya 3/4 olmalı.");
    EXPECT_FALSE(o->bs->md.dosyalar[1].secilen);
    // The length is echoed in normal form, 'YIL' becoming 'yıl'. supheler is compared whole: the
    // note about the user's correction is all it may hold afterwards.
    const std::string d = o->komut_isle(duzeltme(2, "ceza", "1 YIL"));
    EXPECT_TRUE(baslar(d, "2. satır düzeltildi (ceza → 1 yıl).")) << d;
    EXPECT_EQ(o->bs->md.dosyalar[1].supheler, std::vector<std::string>{"kullanıcı düzeltti: ceza = 1 yıl"});
    EXPECT_EQ(o->bekleyen, "yontem");
}

// Only the year is given, so 1 January stands in until the user answers: 2021 becomes 01.01.2021.
TEST(BelgeDiyalogu, YalnizYiliYazanSucTarihi) {
    auto o = yeni_oturum();
    const std::string c = o->belge_ekle(sohbet_belgesi("suc_yili.txt"));
    EXPECT_EQ(o->bekleyen, "suc_tarihi:1");
    EXPECT_TRUE(icerir(c, "1. ilam (TCK 142/1-a): belgede suç tarihinin yalnız YILI yazıyor (01.01 varsayıldı).\n"
                          "Suç tarihi; oranı (28.06.2014), DS (30.03.2020) ve +3 yıl (31.07.2023) sınırlarını "
                          "değiştirebilir."))
        << c;
    EXPECT_TRUE(icerir(c, "  ▸ [geç] Varsayılanla (01.01.2021) devam et")) << c;
    // The date and the row number are refused with messages of their own: May has no day 32, and
    // row 9 is outside the two rows of this document.
    EXPECT_EQ(o->komut_isle(duzeltme(1, "suc_tarihi", "32.05.2021")), "Tarihi GG.AA.YYYY biçiminde yazın.");
    EXPECT_EQ(o->komut_isle(duzeltme(9, "suc_tarihi", "12.05.2021")), "Satır numarası 1 ile 2 arasında olmalı.");
    const std::string d = o->komut_isle(duzeltme(1, "suc_tarihi", "12.05.2021"));
    EXPECT_TRUE(baslar(d, "1. satır düzeltildi (suc_tarihi → 12.05.2021).")) << d;
    EXPECT_EQ(tr(o->bs->md.dosyalar[0].suc_tarihi), "12.05.2021");
    EXPECT_EQ(o->bekleyen, "yontem");
}

TEST(BelgeDiyalogu, IkiEksikSucTarihiHepsiGecilir) {
    auto o = yeni_oturum();
    const std::string c = o->belge_ekle(sohbet_belgesi("iki_suc_yili.txt"));
    EXPECT_EQ(o->bekleyen, "suc_tarihi:1");
    EXPECT_TRUE(icerir(c, "SUÇ TARİHİ EKSİK: 2 ilamda suç tarihi yazmıyor (sıradaki: 1. ilam TCK 142/1-a; varsayılan "
                          "tarih 01.01.2021 kullanıldı)."))
        << c;
    EXPECT_TRUE(icerir(c, "  ▸ [hepsini geç] Eksik olanların hepsi varsayılanla hesaplansın")) << c;
    // 'varsayilan' accepts the assumed date for one row and moves the question to the next. The
    // bulk skip then covers just the row that is left, hence '1 ilam' although the document had
    // two.
    const std::string g = o->komut_isle(duzeltme(1, "suc_tarihi", "varsayilan"));
    EXPECT_EQ(o->bekleyen, "suc_tarihi:2") << g;
    const std::string h = o->komut_isle(duzeltme(0, "suc_tarihi_gec_hepsi"));
    EXPECT_TRUE(baslar(h, "Suç tarihi eksik 1 ilamın HEPSİ varsayılan tarihle hesaplanacak")) << h;
    EXPECT_EQ(o->bekleyen, "yontem");
}

TEST(BelgeDiyalogu, KesinlesmeSenaryolariVeBilmiyorum) {
    auto o = yeni_oturum();
    const std::string c = o->belge_ekle(sohbet_belgesi("kesinlesme_102.txt"));
    ASSERT_EQ(o->bekleyen, "kesinlesme:2") << c;
    EXPECT_TRUE(icerir(c, "2. ilam (TCK 102/1 ")) << c;
    EXPECT_TRUE(icerir(c, ", suç 03.11.2021) için KESİNLEŞME TARİHİ gerekli.\n")) << c;
    EXPECT_TRUE(icerir(c, "Kesinleşme 31.07.2023 VE ÖNCESİ ise")) << c;
    EXPECT_TRUE(icerir(c, "  ▸ [bilmiyorum] Ana hesap +3 yılsız yapılsın, iki seçenek de gösterilsin")) << c;
    // 'bilinmiyor' is not stored as a missing date: the row gets 01.08.2023, the first day after
    // the 31.07.2023 limit, so the main calculation leaves out the extra 3 years.
    // kesinlesme_bilinmiyor marks the date as an assumption; from the date alone the row would
    // look like one with a real finality date.
    const std::string b = o->komut_isle(duzeltme(2, "kesinlesme", "bilinmiyor"));
    EXPECT_TRUE(baslar(b, "2. satır düzeltildi (kesinlesme → bilinmiyor — ana hesapta 31.07.2023 sonrası kabul edildi")) << b;
    EXPECT_EQ(tr(o->bs->md.dosyalar[1].kesinlesme_tarihi), "01.08.2023");
    EXPECT_TRUE(o->bs->md.dosyalar[1].kesinlesme_bilinmiyor);
    EXPECT_NE(o->bekleyen, "kesinlesme:2");
}

TEST(BelgeDiyalogu, OneriKabulVeRedYenidenKontroldeKorunur) {
    auto o = yeni_oturum();
    const std::string c = o->belge_ekle(sohbet_belgesi("oneri_para.txt"));
    ASSERT_EQ(o->bekleyen, "onay");
    EXPECT_TRUE(biter(c, "\n\n" + std::string(SECIM_CIZGI) +
                             "\n❓ SİZDEN İSTENEN — ÖNERİ ONAYI\nYukarıdaki öneriyi (mükerrirlik vb.) kabul ediyor musunuz?"
                             "\n  ▸ [evet] Öneri uygulansın\n  ▸ [hayır] Belgedeki haliyle hesaplansın"))
        << c;
    // Refusing moves the dialogue on to the method; the decision is kept in oneri_kabul, where it
    // must survive the re-check further down.
    const std::string r = o->komut_isle(komut("red"));
    EXPECT_TRUE(baslar(r, "Öneri reddedildi; satırlar belgede yazdığı gibi hesaplanacak")) << r;
    EXPECT_EQ(o->oneri_kabul, false);
    EXPECT_EQ(o->bekleyen, "yontem");
    // With nothing pending a refusal is only acknowledged.
    EXPECT_EQ(o->komut_isle(komut("red")), "Tamam.");
    // A re-check that yields the same proposals keeps the decision: no question again.
    o->komut_isle(komut_deger("dogum_gir", "15.03.1990"));
    EXPECT_EQ(o->oneri_kabul, false);
    EXPECT_EQ(o->bekleyen, "yontem");

    // A second session takes the other branch. Its settings preset method and countdown, so the
    // acceptance leads straight to a result.
    auto e = yeni_oturum(SOHBET_BUGUN, false, Json{{"yontem", "tefrik"}, {"geri_sayim", "lehe"}});
    e->belge_ekle(sohbet_belgesi("oneri_para.txt"));
    const std::string k = e->komut_isle(komut("onay"));
    EXPECT_TRUE(baslar(k, "Öneri kabul edildi.\n\n")) << k;
    ASSERT_TRUE(e->sonuc);
    // The accepted fine conversion gives the document's date.
    EXPECT_EQ(tr(e->sonuc->kosullu_salivere), "07.12.2023");
}

TEST(BelgeDiyalogu, DsIhlaliBelgedekiSatirlarlaSorulur) {
    auto o = yeni_oturum();
    const std::string c = o->belge_ekle(denetim_belgesi("ds_ihlal.txt"));
    ASSERT_EQ(o->bekleyen, "ihlal");
    // The period from 01.01.2022 to 01.03.2022 is 31 + 28 = 59 days, with the last day not
    // counted.
    EXPECT_TRUE(icerir(c, "Mahsupta 'Denetimde geçen süre' var (59 gün): hükümlü daha önce DS'ye çıkmış. Her iki durumda "
                          "da 59 gün DS hakkından düşülür; ihlal edilen dosyalardan ise DS'ye çıkılamaz.\n"
                          "Belgede ihlali gösteren satırlar:\n"
                          "  • Denetimde geçen süre (ihlal): 01.01.2022 - 01.03.2022 59 GÜN\n"))
        << c;
    EXPECT_TRUE(biter(c, "\n  ▸ [ihlal 1] 1. ilamda DS ihlal edildi\n  ▸ [ihlal 2] 2. ilamda DS ihlal edildi\n"
                         "  ▸ [ihlal yok] İhlal edilen dosya yok"))
        << c;
    // Below, above and partly outside the range 1 to 2. In '1, 99' one bad number refuses the
    // whole answer; the question is not marked as answered and stays open.
    for (const char* kotu : {"0", "3", "1, 99"}) {
        EXPECT_EQ(o->komut_isle(komut_deger("ihlal", kotu)), "Satır numaraları 1 ile 2 arasında olmalı.") << kotu;
        EXPECT_FALSE(o->bs->md.ihlal_cevaplandi);
        EXPECT_EQ(o->bekleyen, "ihlal");
    }
    // Row 2 in the command is dosyalar[1]. The mark on the row and the flag that the question was
    // answered are kept apart, so both are checked.
    const std::string s = o->komut_isle(komut_deger("ihlal", "2"));
    EXPECT_TRUE(baslar(s, "DS ihlali: 2. satır(lar) işaretlendi.\n\nKontroller:\n")) << s;
    EXPECT_FALSE(o->bs->md.dosyalar[0].ds_ihlal);
    EXPECT_TRUE(o->bs->md.dosyalar[1].ds_ihlal);
    EXPECT_TRUE(o->bs->md.ihlal_cevaplandi);
    EXPECT_EQ(o->bekleyen, "yontem");
    // The list marks the violated row; "ihlal yok" clears every mark.
    const std::string liste = o->komut_isle(komut("ihlal_sor"));
    EXPECT_TRUE(baslar(liste, "Denetimli serbestliği İHLAL ettiği dosyalar hangileri? Birden fazla seçebilirsiniz.\n"))
        << liste;
    EXPECT_TRUE(icerir(liste, "  2) TCK 86/1 Kasten yaralama · suç 03.11.2021   ← şu an İHLAL\n")) << liste;
    EXPECT_FALSE(icerir(liste, "12.05.2021   ←")) << liste;
    // Asking for the list opens the violation question again, in place of the method question that
    // was pending.
    EXPECT_EQ(o->bekleyen, "ihlal");
    // An empty value means that no file was violated. It is a full answer and clears the earlier
    // mark on row 2.
    EXPECT_TRUE(baslar(o->komut_isle(komut_deger("ihlal", "")), "DS ihlali yok olarak kaydedildi."));
    EXPECT_FALSE(o->bs->md.dosyalar[1].ds_ihlal);
}

TEST(BelgeDiyalogu, TekerrureEsasCezaGirilirVeyaGecilir) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("mukerrir_oran.txt"));
    ASSERT_EQ(o->bekleyen, "tekerrur_esas:1");
    // An amount that cannot be read keeps the question open, and the message names the way out,
    // 'geç'.
    EXPECT_EQ(o->komut_isle(duzeltme(1, "tekerrur_esas", "biraz")),
              "Tekerrüre esas cezayı '2 yıl', '1 yıl 3 ay' veya '300 gün' biçiminde yazın; bilmiyorsanız 'geç'.");
    EXPECT_EQ(o->bekleyen, "tekerrur_esas:1");
    // Two years are 2 × 365 = 730 days, and that day count is what is stored.
    const std::string c = o->komut_isle(duzeltme(1, "tekerrur_esas", "2 yıl"));
    EXPECT_TRUE(baslar(c, "1. ilam — tekerrüre esas ceza 730 gün (5275 md. 108/2):\n")) << c;
    EXPECT_EQ(o->bs->md.dosyalar[0].tekerrur_ek_gun, 730);
    EXPECT_EQ(o->bekleyen, "yontem");

    auto g = yeni_oturum();
    g->belge_ekle(denetim_belgesi("mukerrir_oran.txt"));
    const std::string gec = g->komut_isle(duzeltme(1, "tekerrur_esas_gec"));
    EXPECT_TRUE(baslar(gec, "1. ilam: tekerrüre esas ceza bilinmeden devam ediliyor")) << gec;
    EXPECT_EQ(g->bekleyen, "yontem");
}

// Any other answer to the recidivism-basis question marks every row as asked and goes on.
TEST(BelgeDiyalogu, TekerrurSorusunaBaskaCevapSoruyuKapatir) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("mukerrir_oran.txt"));
    ASSERT_EQ(o->bekleyen, "tekerrur_esas:1");
    // Answers a different question than the one asked, with the typed text in ham.
    Komut y = yontem_sec("tefrik");
    y.ham = "tefrik";
    const std::string c = o->komut_isle(y);
    EXPECT_TRUE(o->bs->md.dosyalar[0].tekerrur_esas_soruldu);
    EXPECT_EQ(o->yontem, "tefrik");
    // The method was taken from that answer, so its own question is skipped and the countdown
    // comes next.
    EXPECT_EQ(o->bekleyen, "geri_sayim") << c;
}

TEST(BelgeDiyalogu, YontemSecimiBelgeyleTutmazsaHatirlatir) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_toplam.txt"));
    // The reminder informs and does not block: the dialogue goes on to the countdown with the
    // chosen method.
    const std::string c = o->komut_isle(yontem_sec("tefrik"));
    EXPECT_TRUE(baslar(c, "HATIRLATMA: Seçtiğiniz 'Tefrik (her dosya ayrı, küsurat aşağı)' yöntemiyle müddetname "
                          "TUTMUYOR (robot KS "))
        << c;
    EXPECT_TRUE(icerir(c, "Belge şu yöntemle tutuyor: KS: Toplam (küsurat en sonda aşağı)")) << c;
    EXPECT_TRUE(icerir(c, "\nSeçiminizle devam ediyorum; değiştirmek isterseniz yöntemi yeniden seçin")) << c;
    EXPECT_EQ(o->bekleyen, "geri_sayim");
    // The method can be chosen again while the countdown is pending. Neither comparing all methods
    // nor picking the one that fits the document brings the reminder.
    EXPECT_FALSE(icerir(o->komut_isle(yontem_sec("karsilastir")), "HATIRLATMA")) << "comparing all never reminds";
    EXPECT_FALSE(icerir(o->komut_isle(yontem_sec("toplam")), "HATIRLATMA"));
}

// The old form takes a path of its own: it is audited on loading, no question is left open, and
// later messages about its dates still get an answer.
TEST(BelgeEkleme, EskiTipBelgeKisaCevaplarla) {
    auto o = yeni_oturum();
    const std::string c = o->belge_ekle(denetim_belgesi("eski_tip.txt"));
    EXPECT_TRUE(baslar(c, "'eski_tip.txt' eklendi: ESKİ TİP müddetname (Örnek:14). Bu biçim ayrı kuralla hesaplanır:\n  "))
        << c;
    EXPECT_TRUE(biter(c, "\n\nBu biçimde ilam tablosu, mahsup listesi ve DS/açık hesabı yoktur; yalnız şartla ve bihakkın "
                         "tahliye denetlenir."))
        << c;
    EXPECT_FALSE(o->bekleyen);
    // The answer has to be narrowed to the date asked for: each of its lines must contain one of
    // the four words below, so a stray line about something else fails the test.
    const std::string ks = o->mesaj("koşullu ne zaman");
    ASSERT_FALSE(ks.empty());
    for (const auto& satir : bol(ks, '\n'))
        EXPECT_TRUE(icerir(satir, "Şartla") || icerir(satir, "ESKİ") || icerir(satir, "Başlangıç") ||
                    icerir(satir, "yatar"))
            << satir;
    const std::string genel = o->mesaj("ne durumda");
    EXPECT_TRUE(baslar(genel, "Bu ESKİ TİP (Örnek:14) müddetnamede yalnız şartla ve bihakkın tahliye denetlenir:\n"));
    EXPECT_FALSE(o->_anlik()) << "an old-type sheet has no snapshot";
    // A file name goes to recognition: a new document, not the old-type short answer.
    const std::string dosya = o->mesaj("C:\\Belgeler\\yeni.PDF");
    EXPECT_FALSE(baslar(dosya, "Bu ESKİ TİP")) << dosya;
}

TEST(BelgeEkleme, IkinciBelgeOncekiniAnar) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    // The second argument is the name shown in place of the file's own; dosya_adi holds it
    // afterwards, while the replaced document keeps its name in the snapshot.
    const std::string c = o->belge_ekle(denetim_belgesi("uyumlu_toplam.txt"), "yeni.txt");
    EXPECT_TRUE(icerir(c, "\n\nℹ Önceki müddetname ('uyumlu_tefrik.txt') de bu oturumda yüklüydü. Hangi tarihin neden "
                          "değiştiğini görmek için 'önceki müddetnameyle karşılaştır' yazın.\n\n"))
        << c;
    EXPECT_EQ(o->dosya_adi, "yeni.txt");
    ASSERT_TRUE(o->onceki);
    EXPECT_EQ(o->onceki->ad, "uyumlu_tefrik.txt");
    EXPECT_FALSE(o->onceki->kovelti.empty()) << "the snapshot carries the common calculation";
    // Per-document decisions start again; the counting choices stay.
    EXPECT_EQ(o->bekleyen, "yontem");
}

TEST(BelgeEkleme, ReddedilenVeOkunamayanBelgeOncekiniBirakir) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    o->komut_isle(yontem_sec("tefrik"));
    const auto bekleyen = o->bekleyen;

    // This file is turned down as a document, while the next two cannot be used at all: one is not
    // a readable PDF and one does not exist.
    const std::string r = o->belge_ekle(denetim_belgesi("mevzuat.txt"));
    EXPECT_TRUE(baslar(r, "'mevzuat.txt' eklenmedi. ")) << r;
    EXPECT_TRUE(biter(r, "\n(Önceki belge 'uyumlu_tefrik.txt' yüklü kalmaya devam ediyor.)")) << r;

    GeciciKlasor klasor;
    const auto bozuk = klasor.yol() / "bozuk.pdf";
    // The stream is a temporary that closes at the end of this statement, so the file is written
    // before belge_ekle opens it. It has a PDF header but no PDF body.
    std::ofstream(bozuk) << "%PDF-1.4 bu bir pdf değil";
    const std::string b = o->belge_ekle(bozuk);
    EXPECT_TRUE(baslar(b, "Belge okunamadı: ")) << b;

    const auto yok = klasor.yol() / "yok.pdf";
    EXPECT_EQ(o->belge_ekle(yok), "Dosya bulunamadı: " + yok.string());

    // A failed load must not count as a new document: name, method and open question stay, and the
    // loaded document is not moved to onceki.
    EXPECT_EQ(o->dosya_adi, "uyumlu_tefrik.txt");
    EXPECT_EQ(o->yontem, "tefrik");
    EXPECT_EQ(o->bekleyen, bekleyen);
    EXPECT_FALSE(o->onceki);

    // With nothing loaded before, the reply must not speak of a previous document.
    auto bos = yeni_oturum();
    EXPECT_EQ(bos->belge_ekle(denetim_belgesi("mevzuat.txt")).find("(Önceki belge"), std::string::npos);
    EXPECT_FALSE(bos->bs);
}

// Two different refusals: with no document at all, and with one document but no earlier one to set
// against it.
TEST(BelgeEkleme, KarsilastirmaIstegi) {
    auto o = yeni_oturum();
    EXPECT_EQ(o->komut_isle(komut("belge_karsilastir")), "Önce iki müddetnameyi ekleyin ('⇄ Karşılaştır' sekmesi).");
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    EXPECT_TRUE(baslar(o->komut_isle(komut("belge_karsilastir")), "Bu oturumda karşılaştırılacak önceki bir müddetname yok."));
}

std::filesystem::path karsilastirma_belgesi(const std::string& ad) {
    return std::filesystem::path(KOVELTI_TEST_VERI) / "karsilastirma" / ad;
}

// An old sheet, then its edited version (an ilam added, one changed, credit and entry moved):
// the conversation answers the comparison questions from the two snapshots.
TEST(BelgeKarsilastirma, IkinciBelgeyleSorular) {
    auto o = yeni_oturum();
    o->belge_ekle(karsilastirma_belgesi("eski.txt"));
    const std::string ikinci = o->belge_ekle(karsilastirma_belgesi("karma.txt"));
    EXPECT_TRUE(icerir(ikinci, "ℹ Önceki müddetname ('eski.txt') de bu oturumda yüklüydü.")) << ikinci;

    const std::string rapor = o->komut_isle(komut("belge_karsilastir"));
    EXPECT_TRUE(baslar(rapor, "MÜDDETNAME KARŞILAŞTIRMASI\n  Önceki: eski.txt\n  Yeni   : karma.txt\n")) << rapor;
    EXPECT_TRUE(icerir(rapor, "\nİLAMLAR: önceki 2, yeni 2\n")) << rapor;
    EXPECT_TRUE(icerir(rapor, "＋ EKLENEN  2. ilam: TCK 106/1 · suç 01.03.2022 · 6 ay")) << rapor;
    EXPECT_TRUE(icerir(rapor, "\nKOVELTİ'NİN HESABI")) << rapor;
    EXPECT_TRUE(icerir(rapor, "cezaevine giriş tarihi değişti: 10.10.2022 → 10.11.2022")) << rapor;

    // The comparison answers below start with this line, which lets the test tell them from
    // ordinary ones; the help request at the end must come without it.
    const std::string bas = "(Önceki: eski.txt · Yeni: karma.txt)\n";
    const std::string eklenen = o->mesaj("hangi ilam eklendi?");
    EXPECT_TRUE(baslar(eklenen, bas + "İlam sayısı: önceki 2, yeni 2.")) << eklenen;
    EXPECT_TRUE(icerir(eklenen, "Eklenen: ")) << eklenen;
    EXPECT_TRUE(icerir(eklenen, "TCK 106/1")) << eklenen;

    // 154 − 124 = 30 more credited days. The plus sign belongs to the credit; the dates themselves
    // move earlier.
    const std::string mahsup = o->mesaj("mahsup değişti mi?");
    EXPECT_TRUE(baslar(mahsup, bas + "Mahsup: 124 gün → 154 gün (+30 gün; tarihler geri gelir).")) << mahsup;

    // The answer rests on the birth date, and its last sentence has to say that identity data are
    // not compared.
    const std::string kisi = o->mesaj("aynı kişi mi?");
    EXPECT_EQ(kisi, bas + "Doğum tarihleri aynı (15.03.1990); belgeler aynı hükümlüye ait görünüyor. (Kimlik bilgisi "
                          "karşılaştırılmaz.)");

    const std::string giris = o->mesaj("giriş tarihi neden değişti, önceki müddetnameye göre");
    EXPECT_TRUE(baslar(giris, bas)) << giris;

    const std::string kosullu = o->mesaj("koşullu kaç gün kaydı?");
    EXPECT_TRUE(baslar(kosullu, bas + "Müddetnamede yazan ")) << kosullu;
    EXPECT_TRUE(icerir(kosullu, "\nKovelti")) << kosullu;

    // A question that is not about the two documents takes the ordinary path.
    EXPECT_FALSE(baslar(o->mesaj("yardım"), "(Önceki:"));
}

// The same document loaded twice: nothing changed, said as such.
TEST(BelgeKarsilastirma, AyniBelgeIkiKez) {
    auto o = yeni_oturum();
    o->belge_ekle(karsilastirma_belgesi("eski.txt"));
    // The second name keeps the two loads apart in the header, since their content is the same.
    o->belge_ekle(karsilastirma_belgesi("eski.txt"), "eski_tekrar.txt");
    const std::string c = o->mesaj("ne değişti?");
    EXPECT_EQ(c, "(Önceki: eski.txt · Yeni: eski_tekrar.txt)\nİlamlar, toplam ceza, giriş tarihi ve mahsup aynı. Tarih "
                 "farkı varsa müddetnamelerin hesap yönteminden kaynaklanıyor.");
    EXPECT_TRUE(icerir(o->komut_isle(komut("belge_karsilastir")), "SONUÇ: koşullu salıverme tarihi değişmedi."));
}

// A document without the calculation's input still compares by its own dates.
TEST(BelgeKarsilastirma, HesapsizBelge) {
    // The second document has a snapshot although its kovelti is empty, so an empty calculation
    // must not be taken for a missing document.
    auto o = yeni_oturum();
    o->belge_ekle(karsilastirma_belgesi("eski.txt"));
    o->belge_ekle(karsilastirma_belgesi("tarihsiz.txt"));
    ASSERT_TRUE(o->_anlik());
    EXPECT_TRUE(o->_anlik()->kovelti.empty());
    const std::string c = o->komut_isle(komut("belge_karsilastir"));
    EXPECT_TRUE(icerir(c, "\nKOVELTİ'NİN HESABI")) << c;   // the old side's computed dates still show
    // A missing date on the new side is written 'yok' in the table, while a missing entry date
    // appears as '?' in the reason.
    EXPECT_TRUE(icerir(c, "\n  Koşullu   : 07.06.2023 → yok\n")) << c;
    EXPECT_TRUE(icerir(c, "NEDEN: cezaevine giriş tarihi değişti: 10.10.2022 → ?.")) << c;
}

}  // namespace
}  // namespace kovelti
