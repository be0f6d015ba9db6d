// Choosing and reading the rule file: folders, tie-breaks, protected twins,
// the digest and the messages of unreadable files.
#include <gtest/gtest.h>

#include "ortak_test_yardim/kasa_test_yardim.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak_test_yardim/kural_test_ornek.hpp"
#include "ortak/dosya.hpp"
#include "application/kural/kural_dosya.hpp"

namespace kovelti {
namespace {
namespace fs = std::filesystem;
using test::GeciciKlasor;
using test::KasaDurumuKoru;

// Takes the complete sample rule set and replaces just the version and the effective date. The
// files in a test then differ in what the choice looks at, and the version shows which one was
// taken.
std::string kural_metni(const std::string& surum, const std::string& yururluk) {
    Json j = test::ornek_kural();
    j["surum"] = surum;
    j["yururluk_tarihi"] = yururluk;
    return json_yaz(j, 1);
}

// Each test gets a new fixture object and with it its own folder. The key and the folder paths set
// in SetUp are not fixture members but settings that sifrele and yukle use later.
class KuralDosyasi : public ::testing::Test {
protected:
    KasaDurumuKoru koru;
    GeciciKlasor klasor;
    fs::path dis, kaynak;

    void SetUp() override {
        // The key has to be set before a test calls korumali, which encrypts with it, and before
        // yukle opens the result.
        anahtar_ayarla(test::ornek_anahtar(3));
        dis = klasor.yol / "veri";
        kaynak = klasor.yol / "kaynak";
        fs::create_directories(dis / "kurallar");
        fs::create_directories(kaynak / "kurallar");
        Yollar y;
        y.kaynak = kaynak;
        y.exe_klasoru = kaynak;
        y.dis = dis;
        // From here on, yukle without an argument looks under dis first and under kaynak as the
        // fallback.
        yollar_ayarla(y);
    }
    void duz(const fs::path& yol, const std::string& metin) { dosya_yaz(yol, metin); }
    void korumali(const fs::path& yol, const std::string& metin) { dosya_yaz(yol, sifrele(metin)); }

    // Returns the message of a KuralHatasi so that tests can compare its text. With no path, the
    // automatic choice is tested. Other exception types pass through and fail the test.
    std::string hata(const std::optional<fs::path>& yol = std::nullopt) {
        try {
            yukle(yol);
        } catch (const KuralHatasi& e) {
            return e.what();
        }
        // Matches none of the expected messages, so a load that wrongly succeeds shows up in the
        // comparison.
        return "(hata yok)";
    }
};

// With equal dates the plain file wins over the protected one. The name z.ndat makes sure that
// this is decided by the kind and not by the name, since the last name wins between files of one
// kind.
TEST_F(KuralDosyasi, AyniTarihteJsonKazanir) {
    duz(dis / "kurallar" / "a.json", kural_metni("duz", "2026-11-01"));
    korumali(dis / "kurallar" / "z.ndat", kural_metni("korumali", "2026-11-01"));  // sorts last by name
    auto k = yukle();
    EXPECT_EQ(k->surum, "duz");
    EXPECT_EQ(k->dosya, "a.json");
}

// The effective date is compared before the kind, so being plain does not help the older file.
TEST_F(KuralDosyasi, YeniKorumaliEskiJsonuYener) {
    duz(dis / "kurallar" / "kurallar_2026_05.json", kural_metni("eski", "2026-05-01"));
    korumali(dis / "kurallar" / "kurallar_2026_11.ndat", kural_metni("yeni", "2026-11-01"));
    auto k = yukle();
    EXPECT_EQ(k->surum, "yeni");
    EXPECT_EQ(k->dosya, "kurallar_2026_11.ndat");
}

// Without regard to case, "B" sorts after "a" and wins. By byte value the capital would sort first
// and "a" would be chosen.
TEST_F(KuralDosyasi, AyniTarihVeTurdeYolBuyukKucukHarfsizKarsilastirilir) {
    duz(dis / "kurallar" / "a.json", kural_metni("a", "2026-11-01"));
    duz(dis / "kurallar" / "B.json", kural_metni("B", "2026-11-01"));
    EXPECT_EQ(yukle()->surum, "B");
}

// The backup carries the latest date, 2027, so it would win if ".json" anywhere in the name were
// enough. The folder called klasor.json checks that just regular files are taken as candidates.
TEST_F(KuralDosyasi, DigerUzantilarSayilmaz) {
    duz(dis / "kurallar" / "k.json", kural_metni("k", "2026-01-01"));
    duz(dis / "kurallar" / "OKU_BENI.md", "not");
    duz(dis / "kurallar" / "yedek.json.bak", kural_metni("yedek", "2027-01-01"));
    fs::create_directories(dis / "kurallar" / "klasor.json");
    EXPECT_EQ(yukle()->surum, "k");
}

TEST_F(KuralDosyasi, DisBossaIcKorumaliKlasor) {
    korumali(kaynak / "kurallar" / "kurallar_2026_11.ndat", kural_metni("ic", "2026-11-01"));
    auto k = yukle();
    EXPECT_EQ(k->surum, "ic");
    EXPECT_EQ(k->dosya, "kurallar_2026_11.ndat");
    // With no external folder at all, the same.
    fs::remove_all(dis / "kurallar");
    EXPECT_EQ(yukle()->surum, "ic");
}

// The two folders are not merged: one file from 2020 in the external folder is enough to leave the
// newer internal file unread.
TEST_F(KuralDosyasi, DisteDosyaVarsaIcKlasoraBakilmaz) {
    duz(dis / "kurallar" / "eski.json", kural_metni("dis", "2020-01-01"));
    korumali(kaynak / "kurallar" / "yeni.ndat", kural_metni("ic", "2026-11-01"));
    EXPECT_EQ(yukle()->surum, "dis");
}

TEST_F(KuralDosyasi, BulunamadiDisKlasoruAdlandirir) {
    const std::string beklenen = (dis / "kurallar").string() + " içinde kural dosyası bulunamadı.";
    EXPECT_EQ(hata(), beklenen);
    // A plain file in the internal folder does not make it the fallback.
    duz(kaynak / "kurallar" / "ic.json", kural_metni("ic", "2026-11-01"));
    EXPECT_EQ(hata(), beklenen);
}

// One unreadable candidate stops the whole choice, although iyi.json beside it is valid. Otherwise
// a damaged newer file could give way to older rules without notice.
TEST_F(KuralDosyasi, OkunamayanAday) {
    duz(dis / "kurallar" / "iyi.json", kural_metni("iyi", "2026-11-01"));
    duz(dis / "kurallar" / "bozuk.json", "{\n \"surum\": \n");
    EXPECT_TRUE(hata().starts_with("bozuk.json: kural dosyası okunamadı (JSON yazım hatası, satır 3: ")) << hata();
    // Removed so that its error does not hide the one from the next file.
    fs::remove(dis / "kurallar" / "bozuk.json");

    std::string paket = sifrele(kural_metni("x", "2026-12-01"));
    // Flips one bit in the last byte; the integrity check must notice even that.
    paket[paket.size() - 1] ^= 1;
    duz(dis / "kurallar" / "degismis.ndat", paket);
    EXPECT_EQ(hata(), "degismis.ndat: kural dosyası okunamadı (Veri dosyası bozulmuş ya da değiştirilmiş "
                      "(bütünlük denetimi tutmadı))");
}

// A given path skips the choice by date: the 2019 file is loaded although the external folder
// holds one from 2026. The messages also differ, as a syntax error here lacks the "kural dosyası
// okunamadı" wrapper used for candidates.
TEST_F(KuralDosyasi, VerilenYol) {
    const fs::path yol = klasor.yol / "secilen.json";
    duz(yol, kural_metni("secilen", "2019-01-01"));
    duz(dis / "kurallar" / "yeni.json", kural_metni("yeni", "2026-11-01"));
    EXPECT_EQ(yukle(yol)->surum, "secilen");

    duz(yol, "{\"surum\": \"1\",\n \"yururluk_tarihi\": }");
    EXPECT_TRUE(hata(yol).starts_with("secilen.json: JSON yazım hatası, satır 2: ")) << hata(yol);

    const fs::path ndat = klasor.yol / "secilen.ndat";
    duz(ndat, "NVS2 kisa");
    EXPECT_EQ(hata(ndat), "secilen.ndat: Kovelti veri dosyası değil (ya da eski sürümle şifrelenmiş)");

    // Valid JSON without a required field fails at a later stage, and that message names the
    // field, not the file.
    duz(yol, "{\"surum\": \"1\"}");
    EXPECT_EQ(hata(yol), "Kural dosyasında 'yururluk_tarihi' alanı eksik.");

    EXPECT_THROW(yukle(klasor.yol / "olmayan.json"), DosyaYok);
}

// The digest is taken from the decrypted bytes, so a plain file and its protected twin give the
// same value. It is the first 12 hexadecimal digits of SHA-256, that is 6 bytes.
TEST_F(KuralDosyasi, OzetDuzBaytlarin) {
    // SHA-256("abc") begins ba7816bf8f01.
    EXPECT_EQ(ozet_hesapla("abc"), "ba7816bf8f01");
    const std::string metin = kural_metni("ozet", "2026-11-01");
    duz(klasor.yol / "k.json", metin);
    korumali(klasor.yol / "k.ndat", metin);
    auto a = yukle(klasor.yol / "k.json");
    auto b = yukle(klasor.yol / "k.ndat");
    EXPECT_EQ(a->ozet, ozet_hesapla(metin));
    EXPECT_EQ(a->ozet, b->ozet);
    EXPECT_EQ(a->ozet.size(), 12u);
    // The byte-order mark is part of the plain bytes the digest covers.
    duz(klasor.yol / "bom.json", "\xEF\xBB\xBF" + metin);
    // The mark is skipped for parsing, so the version is still read, but it does change the
    // digest.
    auto c = yukle(klasor.yol / "bom.json");
    EXPECT_EQ(c->surum, "ozet");
    EXPECT_EQ(c->ozet, ozet_hesapla("\xEF\xBB\xBF" + metin));
    EXPECT_NE(c->ozet, a->ozet);
}

}  // namespace
}  // namespace kovelti

namespace kovelti {
namespace {

// The draft rule file (fixture of the benchmark) loads and keeps its sections.
TEST(KuralTaslagi, Yuklenir) {
    auto k = yukle(std::filesystem::path(KOVELTI_TEST_VERI) / "kurallar_taslak.json");
    EXPECT_EQ(k->dosya, "kurallar_taslak.json");
    // These lookups return pointers, and null means that the section has no such entry.
    EXPECT_NE(k->suc_turu("diger"), nullptr);
    EXPECT_NE(k->kanun("765"), nullptr);
    EXPECT_EQ(k->ek_haklar.size(), 2u);
    EXPECT_EQ(k->ozet.size(), 12u);
}

}  // namespace
}  // namespace kovelti
