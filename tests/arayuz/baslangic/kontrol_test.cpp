// The self-check report on laid-out resource and data roots: every line in
// its order, the 90-day limit, the language-model pair, errors and status.
#include <gtest/gtest.h>

#include <sstream>

#include "ortak_test_yardim/gecici_klasor.hpp"
#include "ortak_test_yardim/sahte_tesseract.hpp"
#include "arayuz/baslangic/kontrol.hpp"
#include "sistem/yollar/yollar.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "application/kural/kural_dosya.hpp"

namespace kovelti {
namespace {
namespace fs = std::filesystem;

// Lays out an installation in temporary folders, runs the self-check on it and compares the report
// line by line. The fixture sets the program's roots before each test, and a test adds or removes
// files and then runs the check with a chosen date. A tick marks what is in order, while an
// exclamation mark reports something optional that is absent and leaves the result at "TAMAM".
// Only errors marked with a cross raise the count in the last line and turn the status to 1. This
// helper splits the report so that tests can address lines by position.
std::vector<std::string> satirlar(const std::string& metin) {
    std::vector<std::string> r;
    std::istringstream ss(metin);
    for (std::string s; std::getline(ss, s);) r.push_back(s);
    return r;
}

// A resource root and a data root in temporary folders, set as the roots.
class Kontrol : public ::testing::Test {
protected:
    // The fixture object is new for each test, so both folders start empty.
    test::GeciciKlasor kaynak, dis;

    void SetUp() override { kokleri_ayarla(false); }
    // The registered hook outlives a test. The one used below refers to a local list of that test,
    // so it must be removed before another test runs the check.
    void TearDown() override { deneme_hesabi_kaydet(nullptr); }

    // Points the program at the two folders. It may be called again within a test to switch
    // between packaged and development mode on the same files.
    void kokleri_ayarla(bool dondurulmus) {
        Yollar y;
        y.dondurulmus = dondurulmus;
        y.kaynak = kaynak.yol();
        y.exe_klasoru = kaynak.yol();
        y.dis = dis.yol();
        // This word appears in brackets at the end of the report's first line.
        y.veri_durumu = dondurulmus ? "yanında" : "kaynak";
        yollar_ayarla(y);
    }

    // The project's own rule files, copied into the data root.
    void kurallari_kopyala() {
        // The target folder has to exist before copy_file can write into it.
        fs::create_directories(dis / "kurallar");
        for (const auto& g : fs::directory_iterator(fs::path(KOVELTI_KAYNAK_KOKU) / "kurallar"))
            if (g.path().extension() == ".json") fs::copy_file(g.path(), dis / "kurallar" / g.path().filename());
    }

    // Everything a complete installation has, except the language model.
    void tam_kurulum() {
        kurallari_kopyala();
        kaynak.yaz("arayuz/index.html", "<html></html>");
        kaynak.yaz("application/hazir_sorular.json", "[]");
        kaynak.yaz("application/mevzuat_cevaplari.ndat", "NVS2");  // protected twin counts
        kaynak.yaz("application/soru_bankasi.json", "[]");
        kaynak.yaz("arayuz/kilavuz/index.html");
        kaynak.yaz("arayuz/kilavuz/sayfa_01.jpg");
        kaynak.yaz("arayuz/kilavuz/sayfa_02.jpg");
        // Not a page: the report counts two pages, so only the sayfa files are included.
        kaynak.yaz("arayuz/kilavuz/kapak.jpg");
        dis.yaz("mevzuat/5275.pdf");
        dis.yaz("mevzuat/5237.pdf");
        // Only the presence of the program is reported, so a file that cannot really run is enough
        // here.
        dis.yaz("araclar/tesseract/tesseract");
    }

    // The loaded rule file's report line and its last update date.
    std::pair<std::string, Tarih> kural_bilgisi() {
        auto k = yukle();
        // The date passed in serves only for the age, which is not needed here.
        auto [tarih, yas] = guncellik(*k, *tarih_oku("01.01.2030"));
        (void)yas;
        return {"  ✓ Kural dosyası: " + k->dosya + " (sürüm " + k->surum + ", son güncelleme " + tr(tarih) +
                    ", özet " + k->ozet + ")",
                tarih};
    }

    // Today's date is a parameter, so the results do not depend on the clock of the machine.
    std::pair<int, std::vector<std::string>> calistir(const Tarih& bugun) {
        std::ostringstream cikti;
        int durum = kontrol(cikti, bugun);
        return {durum, satirlar(cikti.str())};
    }
};

TEST_F(Kontrol, TamKurulumModelYalnizBiriEksikAmaTamam) {
    tam_kurulum();
    // A thousand bytes are far below a tenth of a gigabyte, so the size is shown as 0.0 GB.
    dis.yaz("araclar/modeller/model.gguf", std::string(1000, 'm'));
    auto [kural_satiri, tarih] = kural_bilgisi();
    auto [durum, s] = calistir(gun_ekle(tarih, 90));  // exactly 90 days: no caution
    const std::vector<std::string> beklenen = {
        "Kovelti kontrolü — veri klasörü: " + dis.yol().string() + " (kaynak)",
        kural_satiri,
        "  ✓ İç dosya: arayuz/index.html",
        "  ✓ İç dosya: application/hazir_sorular.json",
        "  ✓ İç dosya: application/mevzuat_cevaplari.json",
        "  ✓ İç dosya: application/soru_bankasi.json",
        "  ✓ Kullanım kılavuzu: programın içinde (2 sayfa, yalnız okunur)",
        "  ✓ Mevzuat: 2 PDF",
        "  ✓ PDF/görüntü kütüphaneleri",
        "  ✓ Tesseract (taranmış belge OCR): var",
        "  ✓ Yapay zekâ modeli (.gguf, araclar/ içinde): araclar/modeller/model.gguf (0.0 GB)",
        "  ! Yapay zekâ sunucusu (llama-server, araclar/ içinde): YOK",
        "  ! Yapay zekâ için model VE llama-server birlikte gerekir; biri eksik olduğundan model kullanılmayacak.",
        "SONUÇ: TAMAM",
    };
    // The whole report is compared, so an extra line, such as an early age warning, would fail as
    // well.
    EXPECT_EQ(s, beklenen);
    // The missing server costs two notice lines but is no error.
    EXPECT_EQ(durum, 0);
}

// The OCR reads scans with a tesseract found on the search path alone; the
// report must say so.
TEST_F(Kontrol, YalnizAramaYolundakiTesseractVarSayilir) {
    test::GeciciKlasor yol_klasoru;
    const fs::path program = yol_klasoru.yaz("tesseract", "#!/bin/sh\n");
    // A program on the search path needs the execute permission to be usable.
    fs::permissions(program, fs::perms::owner_all);
    // The path holds just this folder, so a tesseract installed on the test machine cannot affect
    // the result.
    test::OrtamDegiskeni yol("PATH", yol_klasoru.yol().string());
    test::OrtamDegiskeni ortam("INFAZ_TESSERACT", std::nullopt);
    // Nothing else is installed here, so the report has errors. Only the OCR line matters to this
    // test.
    auto [durum, s] = calistir(tarih_oku("01.01.2027").value());
    EXPECT_NE(std::find(s.begin(), s.end(), "  ✓ Tesseract (taranmış belge OCR): var"), s.end());
    // The second run in the same process must notice the removal, so the search result may not be
    // kept from the first run.
    fs::remove(program);
    auto [durum2, s2] = calistir(tarih_oku("01.01.2027").value());
    EXPECT_NE(std::find(s2.begin(), s2.end(),
                        "  ! Tesseract (taranmış belge OCR): YOK — yalnız metinli PDF/UDF/DOCX okunur"),
              s2.end());
}

TEST_F(Kontrol, KuralDosyasiDoksanBirGunlukseUyarir) {
    tam_kurulum();
    auto [kural_satiri, tarih] = kural_bilgisi();
    // One day past the limit of 90. The report adds a warning right after the rule line, and the
    // status stays 0.
    auto [durum, s] = calistir(gun_ekle(tarih, 91));
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ(s[1], kural_satiri);
    EXPECT_EQ(s[2], "  ⚠ Kural dosyası 91 gündür güncellenmedi — mevzuat değişikliklerini kontrol edin.");
    EXPECT_EQ(s.back(), "SONUÇ: TAMAM");
    EXPECT_EQ(durum, 0);
}

TEST_F(Kontrol, SunucuYalnizBiriEksikVeModelYokSatirlari) {
    tam_kurulum();
    dis.yaz("araclar/llama/llama-server.exe");
    auto [durum, s] = calistir(tarih_oku("01.01.2027").value());
    ASSERT_GE(s.size(), 4u);
    // Only the tail is compared, because the lines before it are covered by the full report above.
    // The size check keeps the iterator inside the list.
    const std::vector<std::string> son(s.end() - 4, s.end());
    const std::vector<std::string> beklenen = {
        "  ! Yapay zekâ modeli (.gguf, araclar/ içinde): YOK — hesap ve hazır cevaplar modelsiz çalışır",
        "  ✓ Yapay zekâ sunucusu (llama-server, araclar/ içinde): araclar/llama/llama-server.exe",
        "  ! Yapay zekâ için model VE llama-server birlikte gerekir; biri eksik olduğundan model kullanılmayacak.",
        "SONUÇ: TAMAM",
    };
    EXPECT_EQ(son, beklenen);
    EXPECT_EQ(durum, 0);
}

TEST_F(Kontrol, IkisiVarsaUyariYokDisaridakiModelTamYolla) {
    tam_kurulum();
    // Lies outside both roots, so the model can be reached only through the settings file and is
    // shown with its full path instead of a relative one.
    test::GeciciKlasor baska;
    const fs::path model = baska.yaz("buyuk.gguf", "");
    // A gigabyte is 1024 cubed here: 1342177280 / 1073741824 = 1.25, a tie that one decimal turns
    // into 1.2.
    fs::resize_file(model, 1342177280);  // exactly 1.25 GB, sparse; one decimal rounds to even
    dis.yaz("ayarlar.json", R"({"llm": {"model": ")" + model.string() + R"("}})");
    dis.yaz("araclar/bin/llama-server");
    auto [durum, s] = calistir(tarih_oku("01.01.2027").value());
    ASSERT_GE(s.size(), 3u);
    const std::vector<std::string> son(s.end() - 3, s.end());
    const std::vector<std::string> beklenen = {
        "  ✓ Yapay zekâ modeli (.gguf, araclar/ içinde): " + model.string() + " (1.2 GB)",
        "  ✓ Yapay zekâ sunucusu (llama-server, araclar/ içinde): araclar/bin/llama-server",
        "SONUÇ: TAMAM",
    };
    EXPECT_EQ(son, beklenen);
    EXPECT_EQ(durum, 0);
}

TEST_F(Kontrol, BosKoklerHatalariSirayla) {
    test::GeciciKlasor bos_yol;  // no tesseract anywhere the OCR would look
    test::OrtamDegiskeni yol("PATH", bos_yol.yol().string());
    test::OrtamDegiskeni ortam("INFAZ_TESSERACT", std::nullopt);
    auto [durum, s] = calistir(tarih_oku("01.01.2027").value());
    // One heading, five status lines, six errors and the result make thirteen.
    ASSERT_EQ(s.size(), 13u);
    EXPECT_EQ(s[0], "Kovelti kontrolü — veri klasörü: " + dis.yol().string() + " (kaynak)");
    EXPECT_EQ(s[1], "  ! Kullanım kılavuzu: YOK");
    EXPECT_EQ(s[2], "  ✓ PDF/görüntü kütüphaneleri");
    EXPECT_EQ(s[3], "  ! Tesseract (taranmış belge OCR): YOK — yalnız metinli PDF/UDF/DOCX okunur");
    EXPECT_EQ(s[4], "  ! Yapay zekâ modeli (.gguf, araclar/ içinde): YOK — hesap ve hazır cevaplar modelsiz çalışır");
    EXPECT_EQ(s[5], "  ! Yapay zekâ sunucusu (llama-server, araclar/ içinde): YOK");
    // The reason after the prefix comes from the loader, so the test only asks that there is one.
    EXPECT_EQ(s[6].rfind("  ✗ Kural dosyası okunamadı: ", 0), 0u) << s[6];
    EXPECT_GT(s[6].size(), std::string("  ✗ Kural dosyası okunamadı: ").size());
    EXPECT_EQ(s[7], "  ✗ İç dosya eksik: arayuz/index.html");
    EXPECT_EQ(s[8], "  ✗ İç dosya eksik: application/hazir_sorular.json");
    EXPECT_EQ(s[9], "  ✗ İç dosya eksik: application/mevzuat_cevaplari.json");
    EXPECT_EQ(s[10], "  ✗ İç dosya eksik: application/soru_bankasi.json");
    EXPECT_EQ(s[11], "  ✗ mevzuat/ klasöründe PDF yok");
    // The rule file, four internal files and the missing PDFs make six. The absent guide, OCR and
    // language model are not counted.
    EXPECT_EQ(s[12], "SONUÇ: 6 HATA");
    EXPECT_EQ(durum, 1);
}

TEST_F(Kontrol, PaketliKurulumMevzuatinIcKopyasiniSayar) {
    tam_kurulum();
    fs::remove_all(dis / "mevzuat");
    // The folder is there but empty, so the check finds no PDF in the data root itself.
    dis.klasor("mevzuat");
    kaynak.yaz("mevzuat/a.pdf");
    kaynak.yaz("mevzuat/b.pdf");
    // Three files against the two of the normal set-up, so the number shows which folder was
    // counted.
    kaynak.yaz("mevzuat/c.pdf");
    kokleri_ayarla(true);
    auto [durum, s] = calistir(tarih_oku("01.01.2027").value());
    EXPECT_NE(std::find(s.begin(), s.end(), "  ✓ Mevzuat: 3 PDF"), s.end());
    EXPECT_EQ(s[0], "Kovelti kontrolü — veri klasörü: " + dis.yol().string() + " (yanında)");
    EXPECT_EQ(durum, 0);
    // Outside packaged mode the resource copy is not a fallback.
    kokleri_ayarla(false);
    auto [durum2, s2] = calistir(tarih_oku("01.01.2027").value());
    EXPECT_NE(std::find(s2.begin(), s2.end(), "  ✗ mevzuat/ klasöründe PDF yok"), s2.end());
    EXPECT_EQ(durum2, 1);
}

TEST_F(Kontrol, DenemeHesabiYeriVeKuralSetiAktarilir) {
    tam_kurulum();
    std::vector<std::string> gelen;
    // The hook gets the rule set, or null with the load error, along with the report stream and
    // the list of errors. What it writes to the stream lands in the report at once, and what it
    // adds to the list is printed and counted at the end.
    deneme_hesabi_kaydet([&](const KuralSetiPtr& k, const std::string& hata, std::ostream& cikti,
                             std::vector<std::string>& hatalar) {
        gelen.push_back(k ? k->dosya : "yok:" + hata);
        if (k) cikti << "  ✓ Deneme hesabı: KS 01.01.2025\n";
        else hatalar.push_back("Deneme hesabı çalışmadı: " + hata);
    });
    auto [durum, s] = calistir(tarih_oku("01.01.2027").value());
    auto mevzuat = std::find(s.begin(), s.end(), "  ✓ Mevzuat: 2 PDF");
    ASSERT_NE(mevzuat, s.end());
    ASSERT_NE(mevzuat + 1, s.end());
    // Fixes the place of the hook's line: after the law PDFs and before the libraries.
    EXPECT_EQ(*(mevzuat + 1), "  ✓ Deneme hesabı: KS 01.01.2025");
    EXPECT_EQ(*(mevzuat + 2), "  ✓ PDF/görüntü kütüphaneleri");
    // One run of the check calls the hook once.
    ASSERT_EQ(gelen.size(), 1u);
    EXPECT_EQ(gelen[0].rfind("kurallar_", 0), 0u) << gelen[0];
    EXPECT_EQ(durum, 0);

    // With the rule file gone, the hook gets the load failure and its error counts.
    fs::remove_all(dis / "kurallar");
    auto [durum2, s2] = calistir(tarih_oku("01.01.2027").value());
    ASSERT_EQ(gelen.size(), 2u);
    EXPECT_EQ(gelen[1].rfind("yok:", 0), 0u);
    // The hook's error is the last one listed, just before the result. substr(4) drops the "yok:"
    // mark that the hook put in front.
    EXPECT_EQ(s2[s2.size() - 2], "  ✗ Deneme hesabı çalışmadı: " + gelen[1].substr(4));
    // The failed load counts once by itself and once through the hook.
    EXPECT_EQ(s2.back(), "SONUÇ: 2 HATA");
    EXPECT_EQ(durum2, 1);
}

TEST_F(Kontrol, BozukAyarDosyasiUyariSatiriVerirHataSayilmaz) {
    tam_kurulum();
    // Valid JSON of the wrong shape: "llm" is a list where the other test has an object.
    dis.yaz("ayarlar.json", R"({"llm": [1]})");
    dis.yaz("araclar/modeller/m.gguf");
    dis.yaz("araclar/llama/llama-server.exe");
    auto [durum, s] = calistir(tarih_oku("01.01.2027").value());
    EXPECT_NE(std::find_if(s.begin(), s.end(),
                           [](const std::string& l) { return l.rfind("UYARI: ayarlar.json okunamadı (", 0) == 0; }),
              s.end());
    // With the settings unusable, the model is still found by its place under araclar.
    EXPECT_NE(std::find(s.begin(), s.end(),
                        "  ✓ Yapay zekâ modeli (.gguf, araclar/ içinde): araclar/modeller/m.gguf (0.0 GB)"),
              s.end());
    EXPECT_EQ(s.back(), "SONUÇ: TAMAM");
    EXPECT_EQ(durum, 0);
}

}  // namespace
}  // namespace kovelti
