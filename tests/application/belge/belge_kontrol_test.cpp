// The whole check on small müddetnames (tests/veri/denetim) and on records made
// for one step. Expected dates are worked out by hand from the rule file:
// every sentence below is "diger" (KS 1/2) unless said otherwise, a year is
// 365 days and a month 30; KS = entry + KS days − credit; full term = entry +
// sentence days − credit.
#include <gtest/gtest.h>

#include "application/belge/belge_isle.hpp"
#include "application/belge/eski_ornek14.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"
#include "application/kural/kural_dosya.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;

Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }

const KuralSeti& kurallar() {
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    return *k;
}

std::filesystem::path veri(const std::string& ad) { return std::filesystem::path(KOVELTI_TEST_VERI) / "denetim" / ad; }

struct Denetim {
    BelgeSonucu bs;
    std::map<std::string, Sonuc> sonuclar;
};

Denetim denetle(const std::string& ad) {
    Denetim d;
    d.bs = belgeyi_isle(veri(ad), kurallar(), bugun(), std::nullopt, d.sonuclar);
    return d;
}

std::string hepsi(const BelgeSonucu& bs) {
    std::string s;
    for (const auto& b : bs.bulgular) s += b.metin() + "\n";
    return s;
}

// The first finding whose message begins with `bas`, or nullptr.
const Bulgu* bul(const BelgeSonucu& bs, std::string_view bas) {
    for (const auto& b : bs.bulgular)
        if (b.mesaj.compare(0, bas.size(), bas) == 0) return &b;
    return nullptr;
}

int seviye_sayisi(const BelgeSonucu& bs, std::string_view seviye) {
    return int(std::count_if(bs.bulgular.begin(), bs.bulgular.end(), [&](const Bulgu& b) { return b.seviye == seviye; }));
}

#define BULGU(bs, seviye_, bas)                                               \
    do {                                                                       \
        const Bulgu* b_ = bul(bs, bas);                                        \
        ASSERT_NE(b_, nullptr) << "yok: " << (bas) << "\n" << hepsi(bs);       \
        EXPECT_EQ(b_->seviye, seviye_) << b_->mesaj;                           \
    } while (0)

struct YontemDurumu {
    const char* dosya;
    const char* yontem;
    Tarih ks, hakederek;
};

// Each document prints the dates of one method; the check names that method.
//  uyumlu_tefrik / uyumlu_toplam: two 1-year rows, entry 10.10.2022, credit 124.
//    tefrik 182 + 182 = 364 → +240 = 07.06.2023; toplam floor(365) → +241 = 08.06.2023;
//    full term 730 − 124 = +606 = 07.06.2024.
//  uyumlu_artik_yil: one 1-year row, entry 01.03.2023, no credit; the calendar year
//    to 01.03.2024 holds 29.02.2024 (366 days): KS 183 → 31.08.2023 (tefrik 182 →
//    30.08.2023), full term 366 → 01.03.2024. It prints no full-term date: printed,
//    the one-day full-term difference would first be read as a credit one day short.
//  uyumlu_oran_grubu: three 1-year rows at 1/2 and TCK 188/3 2 years at 3/4:
//    groups floor(547.5) + floor(547.5) = 1094 (tefrik 1093, toplam 1095) →
//    +970 = 06.06.2025; full term 1825 − 124 = +1701 = 07.06.2027.
TEST(BelgeDenetimi, BelgeYontemleriyleUyumlu) {
    const YontemDurumu durumlar[] = {
        {"uyumlu_tefrik.txt", "tefrik", T(2023, 6, 7), T(2024, 6, 7)},
        {"uyumlu_toplam.txt", "toplam", T(2023, 6, 8), T(2024, 6, 7)},
        {"uyumlu_artik_yil.txt", "artik_yil", T(2023, 8, 31), T(2024, 3, 1)},
        {"uyumlu_oran_grubu.txt", "oran_grubu", T(2025, 6, 6), T(2027, 6, 7)},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dosya);
        const Denetim r = denetle(d.dosya);
        EXPECT_EQ(r.bs.belge_yontemi, d.yontem) << hepsi(r.bs);
        ASSERT_TRUE(r.sonuclar.count(d.yontem));
        EXPECT_EQ(r.sonuclar.at(d.yontem).kosullu_salivere, d.ks);
        EXPECT_EQ(r.sonuclar.at(d.yontem).hakederek, d.hakederek);
        BULGU(r.bs, TAMAM, "Koşullu salıverme belgeyle aynı: " + tr(d.ks));
        if (r.bs.md.hakederek_belge) BULGU(r.bs, TAMAM, "Hakederek tarihi belgeyle aynı: " + tr(d.hakederek));
        EXPECT_EQ(seviye_sayisi(r.bs, HATA), 0) << hepsi(r.bs);
        EXPECT_EQ(seviye_sayisi(r.bs, FARK), 0) << hepsi(r.bs);
        BULGU(r.bs, TAMAM, "ROBOTUN HESAP GEREKÇESİ:");
        ASSERT_TRUE(r.bs.son_sonuc.has_value());
        EXPECT_EQ(r.bs.son_sonuc->yontem, "tefrik");
    }
}

TEST(BelgeDenetimi, TefrikBelgesininBulgulari) {
    const Denetim r = denetle("uyumlu_tefrik.txt");
    const BelgeSonucu& bs = r.bs;
    ASSERT_GE(bs.bulgular.size(), 4u);
    EXPECT_EQ(bs.bulgular[0].metin(), "✓ Belge okundu (metin dosyasından): 2 ilam satırı, 2 mahsup satırı");
    BULGU(bs, TAMAM, "Satır toplamı CEZASI ile aynı: 2 yıl 0 ay 0 gün");
    BULGU(bs, TAMAM, "Mahsup toplamı tutarlı: 124 gün");
    EXPECT_FALSE(bs.hata_var());
    // Every method on the same input: the two 1-year rows under each.
    EXPECT_EQ(r.sonuclar.at("tefrik").kosullu_salivere, T(2023, 6, 7));
    EXPECT_EQ(r.sonuclar.at("toplam").kosullu_salivere, T(2023, 6, 8));
    EXPECT_EQ(r.sonuclar.at("oran_grubu").kosullu_salivere, T(2023, 6, 8));
    // Calendar years from 10.10.2022: 365 + 366 (29.02.2024) = 731 days; KS floor(365.5) = 365.
    EXPECT_EQ(r.sonuclar.at("artik_yil").kosullu_salivere, T(2023, 6, 8));
    EXPECT_EQ(r.sonuclar.at("artik_yil").hakederek, T(2024, 6, 8));
    EXPECT_FALSE(muddetname_degil(bs, "uyumlu_tefrik.txt").has_value());
}

TEST(BelgeDenetimi, YanlisKsTarihi) {
    // Printed KS 17.06.2023, ten days after the tefrik date 07.06.2023.
    const Denetim r = denetle("ks_yanlis.txt");
    BULGU(r.bs, FARK, "Koşullu salıverme: müddetname 17.06.2023, robot (tefrik) 07.06.2023");
    const Bulgu* f = bul(r.bs, "Koşullu salıverme: müddetname");
    EXPECT_NE(f->mesaj.find("Tefrik -10"), std::string::npos) << f->mesaj;
    EXPECT_NE(f->mesaj.find("Toplam -9"), std::string::npos) << f->mesaj;
    EXPECT_FALSE(r.bs.belge_yontemi.has_value());
    BULGU(r.bs, TAMAM, "Hakederek tarihi belgeyle aynı: 07.06.2024");
}

TEST(BelgeDenetimi, OrandanMukerrirlik) {
    // Row 1 printed at 2/3 for theft (1/2): first-time recidivism. 365 × 2/3 = 243.3 → 243,
    // + 182 = 425 → 10.10.2022 + 425 − 124 = 07.08.2023, as printed.
    const Denetim r = denetle("mukerrir_oran.txt");
    BULGU(r.bs, TAMAM, "Koşullu salıverme belgeyle aynı: 07.08.2023");
    const Bulgu* b = bul(r.bs, "Koşullu salıverme belgeyle aynı: 07.08.2023");
    EXPECT_NE(b->mesaj.find("1. satır 1. kez"), std::string::npos) << b->mesaj;
    EXPECT_EQ(r.bs.belge_yontemi, "tefrik");
    ASSERT_TRUE(r.bs.son_sonuc.has_value());
    EXPECT_EQ(r.bs.son_sonuc->kosullu_salivere, T(2023, 8, 7));
    EXPECT_TRUE(r.bs.md.dosyalar[0].mukerrir_belgede);
    EXPECT_FALSE(r.bs.md.dosyalar[1].mukerrir_belgede);
}

TEST(BelgeDenetimi, CocuklukSuresiBelgedeKatlanmis) {
    // Born 10.05.2003, detained 01.01.2020–01.03.2020 (60 days, aged 16) for a crime of
    // 15.12.2019: transitional 6/4 counts a day from 15 to 18 as two, and the document
    // printed 120 days. KS = 01.06.2021 + 365 − 120 = +245 = 01.02.2022; the full term
    // counts the 60 days once: + 730 − 60 = +670 = 02.04.2023. The engine must not add
    // the 60 extra days a second time.
    const Denetim r = denetle("cocuk_katlanmis.txt");
    EXPECT_EQ(r.sonuclar.at("tefrik").kosullu_salivere, T(2022, 2, 1)) << hepsi(r.bs);
    EXPECT_EQ(r.sonuclar.at("tefrik").hakederek, T(2023, 4, 2));
    BULGU(r.bs, TAMAM, "Koşullu salıverme belgeyle aynı: 01.02.2022");
    BULGU(r.bs, TAMAM, "Hakederek tarihi belgeyle aynı: 02.04.2023");
    EXPECT_EQ(r.bs.md.robot_cocuk_eki, 0);
    EXPECT_EQ(bul(r.bs, "Koşullu salıverme (çocukluk eki ile)"), nullptr);
    BULGU(r.bs, UYARI, "Çocukluk mahsubu: Belge çocukluk ekini zaten uygulamış (+60 gün)");
    BULGU(r.bs, UYARI, "ÇOCUKLUK MAHSUBU — uygulanabilecek seçenekler");
    const Bulgu* s = bul(r.bs, "ÇOCUKLUK MAHSUBU");
    EXPECT_NE(s->mesaj.find("Seçenek 1 — DÖNEM 1 — 30.03.2020 ve öncesi suçlar (Geçici 6/4): ek +60 gün → KS "
                            "01.02.2022 (belgeyle aynı) ◄ SEÇİLİ (suç tarihine göre önerilen)"),
              std::string::npos)
        << s->mesaj;
}

TEST(BelgeDenetimi, DsIhlali) {
    // 59 days under supervision ended in a violation; the rule file counts them
    // (ihlal_suresi_sayilmaz false): credit 2 + 59 = 61, KS +364 − 61 = +303 =
    // 09.08.2023, full term +730 − 61 = +669 = 09.08.2024.
    const Denetim r = denetle("ds_ihlal.txt");
    BULGU(r.bs, UYARI,
          "DS İHLALİ: mahsupta ihlal ile biten denetim süresi var (59 gün). İhlal tarihine kadar geçen bu süre KS ve "
          "hakederekte SAYILDI;");
    BULGU(r.bs, UYARI, "Mahsupta 'Denetimde geçen süre' var");
    BULGU(r.bs, TAMAM, "Koşullu salıverme belgeyle aynı: 09.08.2023");
    BULGU(r.bs, TAMAM, "Hakederek tarihi belgeyle aynı: 09.08.2024");
}

TEST(BelgeDenetimi, EskiTipSayfa) {
    // 5 years less 1/6: 1825 − 304.2 = 1520 days from 03.03.2003 (entry 10.03.2003
    // less 7 days of custody) = 01.05.2007; full term five calendar years = 03.03.2008.
    const Denetim r = denetle("eski_tip.txt");
    EXPECT_TRUE(r.bs.eski_tip);
    BULGU(r.bs, TAMAM, "Şartla tahliye belgeyle aynı: 01.05.2007");
    BULGU(r.bs, TAMAM, "Bihakkın tahliye belgeyle aynı: 03.03.2008");
    EXPECT_TRUE(r.sonuclar.empty());
    EXPECT_FALSE(r.bs.son_sonuc.has_value());
    // Only the reading finding before the old-type ones.
    std::vector<std::string> satirlar;
    for (const auto& s : r.bs.belge.satirlar) satirlar.push_back(s.metin());
    EXPECT_EQ(r.bs.bulgular.size(), 1 + eski_bulgular(satirlar).size());
    EXPECT_FALSE(muddetname_degil(r.bs).has_value());
}

TEST(BelgeDenetimi, MuddetnameOlmayanBelge) {
    const Denetim r = denetle("mevzuat.txt");
    EXPECT_EQ(muddetname_degil(r.bs, "mevzuat.txt"), RET_MEVZUAT);
}

TEST(BelgeDenetimi, DogumTarihiYok) {
    const Denetim r = denetle("dogum_yok.txt");
    BULGU(r.bs, HATA, "Doğum tarihi okunamadı — sohbete yazarak girin, örn. 'doğum tarihi 16.03.1989'.");
    BULGU(r.bs, HATA, "Hesap yapılamıyor: " + std::string(DOGUM_OKUNAMADI));
    EXPECT_TRUE(r.sonuclar.empty());
    EXPECT_FALSE(r.bs.son_sonuc.has_value());
    // The birth date typed by the user completes it.
    std::map<std::string, Sonuc> sonuclar;
    const BelgeSonucu bs = belgeyi_isle(veri("dogum_yok.txt"), kurallar(), bugun(), T(1990, 3, 15), sonuclar);
    EXPECT_EQ(bs.md.notlar.back(), "Doğum tarihi kullanıcı tarafından girildi.");
    BULGU(bs, TAMAM, "Koşullu salıverme belgeyle aynı: 07.06.2023");
}

// ---- One step at a time, on records made for it.

OkunanBelge okuma(std::string_view metin, std::string kaynak = "pdf_metin", std::string ayar = "pdf-düzen") {
    OkunanBelge b;
    b.dosya = "belge.pdf";
    b.kaynak = std::move(kaynak);
    b.ocr_ayari = std::move(ayar);
    b.satirlar = satirlara_bol(metin);
    return b;
}

BelgeSonucu denetle_metin(std::string_view metin, OkunanBelge b = {}) {
    if (b.satirlar.empty()) b = okuma(metin);
    return kontrol_et(b, ayristir(b.satirlar), kurallar(), bugun());
}

constexpr std::string_view KISA =
    "MÜDDETNAME\nDoğum Tarihi : 15.03.1990\nİLAM NO SUÇ TARİHİ MADDE CEZA İNFAZ TÜRÜ\n"
    "2022/10 12.05.2021 TCK 142/1-a 1 YIL 5275 S.K. 107 (1/2)\n"
    "CEZASI : 1 YIL\nCezaevine Giriş Tarihi : 10.10.2022\n";

TEST(KontrolEt, OcrOkumasi) {
    OkunanBelge b = okuma(KISA, "ocr", "esik-160");
    b.neden = "Resim dosyası → OCR ile okundu";
    const BelgeSonucu bs = kontrol_et(b, ayristir(b.satirlar), kurallar(), bugun(), 5);
    ASSERT_GE(bs.bulgular.size(), 2u);
    EXPECT_EQ(bs.bulgular[0].metin(), "✓ Belge okundu (OCR, 5 ayar denendi, en iyisi: esik-160): 1 ilam satırı, 0 mahsup satırı");
    EXPECT_EQ(bs.bulgular[1].metin(),
              "! Resim dosyası → OCR ile okundu. OCR hata yapabilir: tabloyu belgeyle karşılaştırıp ONAYLAYIN. UYAP'tan "
              "'PDF olarak indir' ile alınan belge OCR gerektirmez.");
    b.neden.clear();
    const BelgeSonucu bos_neden = kontrol_et(b, ayristir(b.satirlar), kurallar(), bugun(), 5);
    EXPECT_EQ(bos_neden.bulgular[1].mesaj.rfind("Belge OCR ile okundu. OCR hata yapabilir", 0), 0u);
}

TEST(KontrolEt, GirisTarihiYok) {
    const std::string metin = degistir(std::string(KISA), "Cezaevine Giriş Tarihi : 10.10.2022\n", "");
    const BelgeSonucu bs = denetle_metin(metin);
    BULGU(bs, HATA, "Cezaevine giriş tarihi okunamadı — sohbete yazarak girin, örn. 'cezaevine giriş tarihi 11.06.2025'.");
    ASSERT_FALSE(bs.bulgular.empty());
    EXPECT_EQ(bs.bulgular.back().metin(), "✗ Hesap yapılamıyor: " + std::string(GIRIS_OKUNAMADI));
    EXPECT_FALSE(bs.son_sonuc.has_value());
}

Muddetname toplamli(CezaSuresi toplam) {
    Muddetname md = ayristir(satirlara_bol(KISA));
    OkunanDosya d = md.dosyalar[0];
    md.dosyalar.clear();
    for (CezaSuresi c : {CezaSuresi{1, 4, 10}, CezaSuresi{1, 5, 15}, CezaSuresi{1, 5, 15}}) {
        d.secilen = c;
        d.adaylar = {c};
        md.dosyalar.push_back(d);
    }
    md.ceza_toplam = toplam;
    return md;
}

TEST(KontrolEt, CezaToplami) {
    // Rows add up to 3 years 14 months 40 days = 4 years 3 months 10 days.
    BelgeSonucu bs = kontrol_et(okuma(KISA), toplamli({4, 3, 10}), kurallar(), bugun());
    BULGU(bs, TAMAM, "Satır toplamı 3 yıl 14 ay 40 gün = belgedeki CEZASI 4 yıl 3 ay 10 gün (ay/yıl çevrilmiş yazılmış)");
    bs = kontrol_et(okuma(KISA), toplamli({3, 14, 40}), kurallar(), bugun());
    BULGU(bs, TAMAM, "Satır toplamı CEZASI ile aynı: 3 yıl 14 ay 40 gün");
    bs = kontrol_et(okuma(KISA), toplamli({4, 3, 11}), kurallar(), bugun());
    BULGU(bs, HATA, "Satır toplamı 3y 14a 40g, belgede CEZASI 4y 3a 11g — bir satır yanlış okunmuş");

    // Fine-converted rows of 2 years each (three) against a printed 5 years.
    Muddetname para = toplamli({5, 0, 0});
    for (auto& d : para.dosyalar) d.secilen = CezaSuresi{2, 0, 0}, d.para_cezasindan_cevrilen = true;
    bs = kontrol_et(okuma(KISA), para, kurallar(), bugun());
    BULGU(bs, TAMAM,
          "Satır toplamı 6y 0a 0g; paradan çevrilen hapisler 5275 md. 106/7 sınırıyla (tek hükümde 3 yıl, toplam 5 "
          "yıl) toplandığında belgedeki CEZASI ile aynı");
    para.ceza_toplam = CezaSuresi{4, 11, 10};   // 1800 days: D = +25
    bs = kontrol_et(okuma(KISA), para, kurallar(), bugun());
    BULGU(bs, UYARI,
          "Satır toplamı 6y 0a 0g; paradan çevrilen hapisler 5275 md. 106/7 sınırıyla (tek hükümde 3 yıl, toplam 5 "
          "yıl) toplandığında belgedeki CEZASI ile +25 gün farklı — belgedeki toplamı kontrol edin");

    Muddetname toplamsiz = toplamli({1, 0, 0});
    toplamsiz.ceza_toplam.reset();
    bs = kontrol_et(okuma(KISA), toplamsiz, kurallar(), bugun());
    BULGU(bs, UYARI, "CEZASI toplam satırı okunamadı; satırlar toplamla doğrulanamadı.");
}

TEST(KontrolEt, SupheSeviyeleri) {
    Muddetname md = ayristir(satirlara_bol(KISA));
    md.dosyalar[0].supheler = {"ceza süresi belirsiz: 1 YIL / 7 YIL", "765 sayılı (mülga) TCK — oran kontrol edin"};
    const BelgeSonucu bs = kontrol_et(okuma(KISA), md, kurallar(), bugun());
    BULGU(bs, HATA, "1. satır (TCK 142/1-a): ceza süresi belirsiz: 1 YIL / 7 YIL");
    BULGU(bs, UYARI, "1. satır (TCK 142/1-a): 765 sayılı (mülga) TCK — oran kontrol edin");
}

TEST(KontrolEt, SanalMuddetname) {
    Muddetname md = ayristir(satirlara_bol(KISA));
    md.ceza_toplam.reset();
    MahsupSatiri m;
    m.tur = "Tutukluluk";
    m.baslangic = T(2022, 2, 3);
    m.bitis = T(2022, 6, 5);
    m.gun = 122;
    md.mahsuplar = {m};
    OkunanBelge b;
    b.kaynak = "sanal";
    const BelgeSonucu bs = kontrol_et(b, md, kurallar(), bugun());
    EXPECT_EQ(bs.bulgular[0].metin(), "✓ Sanal müddetname kuruldu (bilgiler elle girildi): 1 ilam, 1 mahsup satırı");
    EXPECT_EQ(bs.md.ceza_toplam, (CezaSuresi{1, 0, 0}));
    BULGU(bs, TAMAM, "Mahsup toplamı tutarlı: 122 gün");
    // No printed dates: nothing compared, the tefrik result kept: 182 − 122 = +60.
    ASSERT_TRUE(bs.son_sonuc.has_value());
    EXPECT_EQ(bs.son_sonuc->kosullu_salivere, T(2022, 12, 9));
}

TEST(KontrolEt, KesinlesmeSenaryolari) {
    // TCK 103 (3/4 after 28.06.2014) without a finality date: the rule file's limit is 31.07.2023.
    const std::string metin =
        "MÜDDETNAME\nDoğum Tarihi : 15.03.1990\nİLAM NO SUÇ TARİHİ MADDE CEZA İNFAZ TÜRÜ\n"
        "2022/10 12.05.2021 TCK 103/1 8 YIL 5275 S.K. 107 (3/4)\n"
        "CEZASI : 8 YIL\nCezaevine Giriş Tarihi : 10.10.2022\n";
    const BelgeSonucu bs = denetle_metin(metin);
    BULGU(bs, UYARI, "1. ilam (TCK 103/1): KESİNLEŞME TARİHİ gerekli — ");
    BULGU(bs, UYARI, "Kesinleşme bilinmediği için iki senaryo hesaplandı (≤ 31.07.2023 / sonrası): ");
    ASSERT_TRUE(bs.son_sonuc.has_value());
    // KS is not touched by finality: 2920 × 3/4 = 2190 days from 10.10.2022.
    EXPECT_EQ(bs.son_sonuc->kosullu_salivere, T(2028, 10, 8));
}

}  // namespace
}  // namespace kovelti
