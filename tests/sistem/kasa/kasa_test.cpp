// Protected packets, the program key and its sources, plain-first reading
// and personal-record lines.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "sistem/kasa/kasa.hpp"
#include "sistem/kasa/kasa_ic.hpp"
#include "ortak_test_yardim/kasa_test_yardim.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"

namespace kovelti {
namespace {

using test::GeciciKlasor;
using test::KasaDurumuKoru;
using test::ornek_anahtar;

// These texts are compared in full with what KasaHatasi carries, so rewording one in the library
// breaks the tests until it is changed here too. They keep five causes apart: no packet at all, a
// packet of another key, a packet whose tag does not match, no key file, and a malformed key file.
const std::string PAKET_DEGIL = "Kovelti veri dosyası değil (ya da eski sürümle şifrelenmiş)";
const std::string FARKLI_PAROLA = "Bu dosya farklı bir parolayla şifrelenmiş — parola yanlış";
const std::string BOZUK = "Veri dosyası bozulmuş ya da değiştirilmiş (bütünlük denetimi tutmadı)";
const std::string ANAHTAR_YOK = "Program anahtarı bulunamadı — program bozuk; yeniden derleyin";
const std::string ANAHTAR_BOZUK = "Program anahtarı bozuk — yeniden derleyin";

// Takes two digits at a time, so "4e56" gives "NV". The bound i + 1 < size drops a lone last
// digit, and std::stoi throws on a pair that does not start with a hex digit.
std::string hex_coz(std::string_view h) {
    std::string s;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) s.push_back(static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
    return s;
}

// The message of the KasaHatasi `f` raises ("" when it raises none).
template <class F>
std::string kasa_mesaji(F&& f) {
    // Only KasaHatasi is turned into text. Another exception type leaves the function and fails
    // the test, and the empty result for "nothing raised" can never equal one of the expected
    // messages.
    try {
        f();
    } catch (const KasaHatasi& e) {
        return e.what();
    }
    return "";
}

// The key is shared state: anahtar_ayarla sets it and sifrele and coz use it without taking it as
// an argument. SetUp therefore installs sample key 1 before each test body, and a test that needs
// another key changes it itself. Members are destroyed in reverse order, so koru goes last, after
// the folder.
class Kasa : public ::testing::Test {
protected:
    KasaDurumuKoru koru;
    GeciciKlasor klasor;
    void SetUp() override { anahtar_ayarla(ornek_anahtar(1)); }
};

TEST_F(Kasa, GidisDonusVePaketDuzeni) {
    std::string ikili;
    // 37 is odd, so the first 256 products modulo 256 are all different: the content holds every
    // byte value, zero and invalid UTF-8 included.
    for (int i = 0; i < 300; ++i) ikili.push_back(static_cast<char>(i * 37));
    for (const std::string& icerik : {std::string(), std::string("a"), std::string("{\"ç\": \"ğüş\"}"), ikili,
                                      std::string(120000, 'x')}) {
        const std::string paket = sifrele(icerik);
        // The fixed part is 4 bytes of magic, 4 of key identifier, 16 of nonce and 32 of tag,
        // which makes 56. The body is as long as the content, without padding.
        ASSERT_EQ(paket.size(), 56 + icerik.size());
        EXPECT_EQ(paket.substr(0, 4), "NVS2");
        // The identifier is handed out as eight hex digits but stored as four raw bytes.
        EXPECT_EQ(paket.substr(4, 4), hex_coz(anahtar_kimligi()));
        // A one-byte content could turn up in the packet by chance, and an empty one is found at
        // position 0, so only longer contents are searched for.
        if (icerik.size() > 8) {
            EXPECT_EQ(paket.find(icerik.substr(0, 8)), std::string::npos);
        }
        EXPECT_EQ(coz(paket), icerik);
    }
}

// A packet built by an independent implementation of the format (fixed nonce):
// a change of a label, the layout or a primitive breaks every shipped file.
TEST_F(Kasa, BagimsizUretilmisPaketAcilir) {
    // The hex below starts with 4e565332, the magic NVS2, followed by this identifier, the sixteen
    // nonce bytes 64 to 73, the tag and the body.
    EXPECT_EQ(anahtar_kimligi(ornek_anahtar(1)), "ef3345ba");
    const std::string paket = hex_coz(
        "4e565332ef3345ba6465666768696a6b6c6d6e6f707172733574d3b09a990570cfa6325330762f1aa1db64628caae0263e"
        "5901132206fde891a1708a2868814f52e813c195a741d0342bbf82c310cf00197b");
    EXPECT_EQ(coz(paket), "Kovelti uyumluluk örneği");
    // The key file format is pinned byte for byte as well: 4e444b32 is the magic NDK2, and 32 more
    // bytes make 36 in total.
    EXPECT_EQ(anahtar_paketi(ornek_anahtar(1)),
              hex_coz("4e444b324b00e54af120bb83cc8442024d3c8adebe268c2cfb69fa38297230b4ac4ad96b"));
}

TEST_F(Kasa, NonceHerSeferindeTaze) {
    const std::string a = sifrele("aynı içerik"), b = sifrele("aynı içerik");
    // Bytes 8 to 23 are the nonce. Comparing them alone shows that the nonce itself changes, which
    // two unequal packets would not prove.
    EXPECT_NE(a.substr(8, 16), b.substr(8, 16));
    EXPECT_NE(a, b);
    EXPECT_EQ(coz(a), "aynı içerik");
    EXPECT_EQ(coz(b), "aynı içerik");
}

TEST_F(Kasa, HerAlandakiDegisiklikKendiMesajiniVerir) {
    const std::string paket = sifrele("bütünlüğü denetlenen gövde");
    struct Alan {
        std::size_t bas, son;
        std::string mesaj;
    };
    // Half-open byte ranges that cover the packet without a gap, so each byte has one expected
    // message. The last range ends at the real packet size because the body length follows the
    // content.
    const std::vector<Alan> alanlar = {{0, 4, PAKET_DEGIL},      // magic
                                       {4, 8, FARKLI_PAROLA},    // key identifier
                                       {8, 24, BOZUK},           // nonce
                                       {24, 56, BOZUK},          // tag
                                       {56, paket.size(), BOZUK}};  // body
    // Flips the lowest and then the highest bit of each byte, one at a time. At i = 3 the mask
    // 0x01 turns '2' (0x32) into '3' (0x33), so the magic no longer matches and the packet counts
    // as foreign, not as damaged.
    for (const auto& alan : alanlar)
        for (std::size_t i = alan.bas; i < alan.son; ++i)
            for (unsigned char maske : {0x01, 0x80}) {
                std::string bozuk = paket;
                bozuk[i] = static_cast<char>(bozuk[i] ^ maske);
                EXPECT_EQ(kasa_mesaji([&] { coz(bozuk); }), alan.mesaj) << "bayt " << i;
            }
}

TEST_F(Kasa, PaketBoyuSinirlari) {
    const std::string bos = sifrele("");
    // An empty content gives the shortest valid packet, the fixed part alone. One byte less, 55,
    // must be reported as no packet instead of a failed tag.
    ASSERT_EQ(bos.size(), 56u);
    EXPECT_EQ(coz(bos), "");
    EXPECT_EQ(kasa_mesaji([&] { coz(bos.substr(0, 55)); }), PAKET_DEGIL);
    EXPECT_EQ(kasa_mesaji([&] { coz(""); }), PAKET_DEGIL);
    // The magic is right here, so it is the length that has to reject the input.
    EXPECT_EQ(kasa_mesaji([&] { coz("NVS2"); }), PAKET_DEGIL);
    // A body cut off or extended no longer matches its tag.
    const std::string dolu = sifrele("on bayt..");
    // The content has 9 bytes and the packet 65. Cut to 64 or extended to 66 it still passes the
    // length limit of 56, so only the tag can notice the change.
    EXPECT_EQ(kasa_mesaji([&] { coz(dolu.substr(0, dolu.size() - 1)); }), BOZUK);
    EXPECT_EQ(kasa_mesaji([&] { coz(dolu + "x"); }), BOZUK);
}

TEST_F(Kasa, BaskaAnahtarinPaketiParolaYanlisDer) {
    const std::string paket = sifrele("gizli");
    // coz works with the key set at the moment of the call. The same unchanged packet is refused
    // under key 2 and opens again once key 1 is back.
    anahtar_ayarla(ornek_anahtar(2));
    EXPECT_EQ(kasa_mesaji([&] { coz(paket); }), FARKLI_PAROLA);
    anahtar_ayarla(ornek_anahtar(1));
    EXPECT_EQ(coz(paket), "gizli");
}

TEST_F(Kasa, ParolaKarakterSayilir) {
    // The limit counts characters, not bytes. The next case has seven letters in 14 bytes and
    // would pass a byte count.
    EXPECT_EQ(kasa_mesaji([] { parola_anahtari("1234567"); }), "Parola en az 8 karakter olmalı");
    EXPECT_EQ(kasa_mesaji([] { parola_anahtari("ğüşıöçĞ"); }), "Parola en az 8 karakter olmalı");  // 14 bytes
    EXPECT_EQ(kasa_mesaji([] { parola_anahtari(""); }), "Parola en az 8 karakter olmalı");
    // Exactly eight characters, the shortest password accepted.
    const Anahtar a = parola_anahtari("ğüşıöçĞÜ");
    // PBKDF2-HMAC-SHA256, 300000 rounds, as computed by an independent implementation.
    EXPECT_EQ(std::string(a.begin(), a.end()),
              hex_coz("0b954c9cd8161012b04e8f666f04632c28a49d2b0b83f6347a519484862e2d5c"));
}

TEST_F(Kasa, SifreliYol) {
    // Only the last extension is replaced, so a/b.tar.gz keeps its .tar. Files that differ only in
    // that extension share one protected name, as a/b.json and a/b do, and a path already ending
    // in .ndat maps to itself.
    const std::vector<std::pair<std::string, std::string>> durumlar = {
        {"a/b.json", "a/b.ndat"}, {"a/b", "a/b.ndat"}, {"a/b.tar.gz", "a/b.tar.ndat"}, {"a/b.ndat", "a/b.ndat"}};
    for (const auto& [girdi, beklenen] : durumlar) EXPECT_EQ(sifreli_yol(girdi), beklenen) << girdi;
}

TEST_F(Kasa, DuzDosyaOnceOkunurAnahtaraDokunmadan) {
    const auto duz = klasor.yol / "katalog.json";
    dosya_yaz(duz, "{\"kaynak\": \"şifreli\"}");
    dosya_sifrele(duz);
    ASSERT_TRUE(std::filesystem::exists(klasor.yol / "katalog.ndat"));
    // The plain file gets a different text from its protected copy, so the value read back tells
    // which of the two was opened.
    dosya_yaz(duz, "{\"kaynak\": \"düz\"}");

    // A packaged build with no key file: any use of the key would fail.
    test::paketli_kur(klasor.yol / "kaynak");
    anahtar_ayarla(std::nullopt);
    EXPECT_EQ(oku_bayt(duz), "{\"kaynak\": \"düz\"}");
    EXPECT_EQ(oku_json(duz)["kaynak"], "düz");
    EXPECT_TRUE(var_mi(duz));
    // Counter-check: the protected copy does need the key and fails, so the plain reads above
    // really went without one.
    EXPECT_EQ(kasa_mesaji([&] { oku_bayt(klasor.yol / "katalog.ndat"); }), ANAHTAR_YOK);

    anahtar_ayarla(ornek_anahtar(1));
    EXPECT_EQ(oku_bayt(klasor.yol / "katalog.ndat"), "{\"kaynak\": \"şifreli\"}");
    // With the plain file gone, the same .json path must lead to the .ndat beside it, both for the
    // existence check and for reading.
    std::filesystem::remove(duz);
    EXPECT_TRUE(var_mi(duz));
    EXPECT_EQ(oku_json(duz)["kaynak"], "şifreli");

    std::filesystem::remove(klasor.yol / "katalog.ndat");
    EXPECT_FALSE(var_mi(duz));
    try {
        oku_bayt(duz);
        ADD_FAILURE() << "DosyaYok bekleniyordu";
    } catch (const DosyaYok& e) {
        // The error names the path the caller asked for, not the .ndat tried in its place.
        EXPECT_EQ(e.what(), duz.string());
    }
}

TEST_F(Kasa, MetinVeJsonOkuma) {
    const auto yol = klasor.yol / "bom.json";
    dosya_yaz(yol, "\xEF\xBB\xBF{\"a\": 1}");
    // The three bytes of the byte order mark are removed before the text is returned, so the JSON
    // parser never meets them.
    EXPECT_EQ(oku_metin(yol), "{\"a\": 1}");
    EXPECT_EQ(oku_json(yol)["a"], 1);
    // The byte 0xFF occurs nowhere in valid UTF-8. Such a file is refused as text, while the
    // cut-off JSON below is valid text and fails only in the parser.
    dosya_yaz(yol, "{\"a\": \"\xFF\"}");
    EXPECT_THROW(oku_metin(yol), DegerHatasi);
    dosya_yaz(yol, "{\"a\": ");
    EXPECT_THROW(oku_json(yol), JsonYazimHatasi);
}

TEST_F(Kasa, DosyaSifrele) {
    const auto kaynak = klasor.yol / "kurallar.json";
    dosya_yaz(kaynak, "kural");
    EXPECT_EQ(dosya_sifrele(kaynak), klasor.yol / "kurallar.ndat");
    EXPECT_EQ(coz(dosya_oku(klasor.yol / "kurallar.ndat")), "kural");
    // Neither yeni nor alt exists yet; an explicit target has its missing parent folders created.
    const auto hedef = klasor.yol / "yeni" / "alt" / "k.ndat";
    EXPECT_EQ(dosya_sifrele(kaynak, hedef), hedef);
    EXPECT_EQ(oku_bayt(hedef), "kural");
    // A protected file given as source must not be overwritten by its own packet.
    const std::string once = dosya_oku(hedef);
    // Without a target the name comes from the source, and a .ndat path maps to itself. Source and
    // target would be the same file, hence the refusal.
    EXPECT_THROW(dosya_sifrele(hedef), DegerHatasi);
    EXPECT_EQ(dosya_oku(hedef), once);
    EXPECT_THROW(dosya_sifrele(klasor.yol / "yok.json"), DosyaYok);
}

// The key file in a packaged build (no password in the environment).
class AnahtarDosyasi : public Kasa {
protected:
    std::filesystem::path kaynak;
    // Replaces the SetUp of Kasa without calling it, so sample key 1 is not installed. The key is
    // left cleared, and the first use in a test has to find one. The key file is not created here;
    // tests that need it write it to dosya().
    void SetUp() override {
        kaynak = klasor.yol / "kaynak";
        std::filesystem::create_directories(kaynak);
        test::paketli_kur(kaynak);
        anahtar_ayarla(std::nullopt);
    }
    std::filesystem::path dosya() const { return kaynak / ANAHTAR_DOSYASI; }
};

TEST_F(AnahtarDosyasi, EksikseIlkKullanimdaBulunamadiDer) {
    dosya_yaz(klasor.yol / "duz.json", "düz");
    EXPECT_EQ(oku_bayt(klasor.yol / "duz.json"), "düz");  // plain reading needs no key
    EXPECT_EQ(kasa_mesaji([] { sifrele("x"); }), ANAHTAR_YOK);
    EXPECT_EQ(kasa_mesaji([] { anahtar_kimligi(); }), ANAHTAR_YOK);
    EXPECT_EQ(kasa_mesaji([] { kisisel_sifrele("x"); }), ANAHTAR_YOK);
    // A failed choice is not kept: once the file is there, the next use finds it.
    dosya_yaz(dosya(), anahtar_paketi(ornek_anahtar(5)));
    // Comparing identifiers shows which key was picked: the call without an argument uses the
    // current key, the other one the key it is given.
    EXPECT_EQ(anahtar_kimligi(), anahtar_kimligi(ornek_anahtar(5)));
}

TEST_F(AnahtarDosyasi, OkunamayanDosyaBulunamadiDer) {
    std::filesystem::create_directories(dosya());  // a folder where the file belongs
    // Something exists at the path but cannot be read as a file. This counts as a missing key, not
    // as a malformed one.
    EXPECT_EQ(kasa_mesaji([] { sifrele("x"); }), ANAHTAR_YOK);
}

TEST_F(AnahtarDosyasi, BozukDosyalar) {
    const std::string dogru = anahtar_paketi(ornek_anahtar(5));
    // One byte short (35), one byte long (37), the right length with a wrong magic, an empty file,
    // and the magic alone.
    const std::vector<std::string> bozuklar = {dogru.substr(0, 35), dogru + '\0', "XDK2" + dogru.substr(4), "",
                                               "NDK2"};
    for (const auto& icerik : bozuklar) {
        dosya_yaz(dosya(), icerik);
        // 56 bytes starting with NVS2 have the length and magic of a packet, so the message can
        // only come from the key file.
        EXPECT_EQ(kasa_mesaji([] { coz(std::string(56, 'N').replace(0, 4, "NVS2")); }), ANAHTAR_BOZUK)
            << icerik.size();
    }
}

TEST_F(AnahtarDosyasi, GecerliDosyaninAnahtariKullanilir) {
    dosya_yaz(dosya(), anahtar_paketi(ornek_anahtar(5)));
    EXPECT_EQ(anahtar_kimligi(), anahtar_kimligi(ornek_anahtar(5)));
    const std::string paket = sifrele("kurum verisi");
    // Setting the same key by hand and opening the packet proves that it was written with the key
    // from the file.
    anahtar_ayarla(ornek_anahtar(5));
    EXPECT_EQ(coz(paket), "kurum verisi");
    // In a source tree an existing key file is read as well.
    anahtar_ayarla(std::nullopt);
    // The key was cleared just above and is not used again before coz, so the new choice is made
    // with the packaged flag already off.
    Yollar y = yollar();
    y.dondurulmus = false;
    yollar_ayarla(y);
    EXPECT_EQ(coz(paket), "kurum verisi");
}

TEST_F(AnahtarDosyasi, AyarlananAnahtarVeOrtamParolasiOnceGelir) {
    dosya_yaz(dosya(), anahtar_paketi(ornek_anahtar(5)));
    setenv("KOVELTI_PAROLA", "ortamdaki parola", 1);
    // Three sources are present at once. The test removes them in order of precedence: the key set
    // by hand, then the password in the environment, then the key file.
    anahtar_ayarla(ornek_anahtar(6));
    EXPECT_EQ(anahtar_kimligi(), anahtar_kimligi(ornek_anahtar(6)));
    anahtar_ayarla(std::nullopt);
    EXPECT_EQ(anahtar_kimligi(), anahtar_kimligi(parola_anahtari("ortamdaki parola")));
    // An empty variable counts as unset.
    setenv("KOVELTI_PAROLA", "", 1);
    // Taken as a password, the empty text would fail the eight-character minimum. Instead the
    // choice moves on to the key file.
    anahtar_ayarla(std::nullopt);
    EXPECT_EQ(anahtar_kimligi(), anahtar_kimligi(ornek_anahtar(5)));
}

TEST_F(AnahtarDosyasi, KaynakAgacindaDosyaYoksaGelistirmeParolasi) {
    Yollar y = yollar();
    y.dondurulmus = false;
    yollar_ayarla(y);
    const std::string kimlik = anahtar_kimligi();  // derived from the build's development password
    const std::string paket = sifrele("geliştirme");
    anahtar_ayarla(std::nullopt);
    // After clearing, the key is derived again and must come out the same, or data protected in
    // one run could not be opened in the next.
    EXPECT_EQ(anahtar_kimligi(), kimlik);
    EXPECT_EQ(coz(paket), "geliştirme");
    // The fallback key is only used; no key file is written for it.
    EXPECT_FALSE(std::filesystem::exists(dosya()));
}

TEST_F(AnahtarDosyasi, IlkSecimEszamanliIstekleriTekAnahtaraBaglar) {
    dosya_yaz(dosya(), anahtar_paketi(ornek_anahtar(9)));
    // Both vectors get their full size before the threads start. Each thread writes only to its
    // own index, so no lock is needed and no slot moves.
    std::vector<std::string> kimlikler(8);
    std::vector<std::string> acilanlar(8);
    std::vector<std::thread> isler;
    // No key has been chosen yet, so the eight threads compete for the first choice. The index is
    // captured by value because the loop goes on changing it.
    for (std::size_t i = 0; i < kimlikler.size(); ++i)
        isler.emplace_back([&, i] {
            kimlikler[i] = anahtar_kimligi();
            acilanlar[i] = coz(sifrele("iş " + std::to_string(i)));
        });
    for (auto& t : isler) t.join();
    for (std::size_t i = 0; i < kimlikler.size(); ++i) {
        EXPECT_EQ(kimlikler[i], anahtar_kimligi(ornek_anahtar(9)));
        EXPECT_EQ(acilanlar[i], "iş " + std::to_string(i));
    }
}

TEST_F(Kasa, KisiselSatirGidisDonus) {
    for (const std::string metin : {"{\"not\": \"hükümlü — ğüşİı\"}", "", "çok\nsatırlı\tkayıt"}) {
        const std::string satir = kisisel_sifrele(metin);
        // A record must stay on one line even when its text contains line breaks, as the third
        // sample does.
        EXPECT_EQ(satir.find('\n'), std::string::npos);
#ifndef _WIN32
        EXPECT_EQ(satir.substr(0, 5), "NVK2:");
#endif
        EXPECT_EQ(kisisel_coz(satir), metin);
        // White space around the line is ignored, so a line read from a file with CRLF endings
        // still opens.
        EXPECT_EQ(kisisel_coz("  " + satir + " \r\n"), metin);
    }
}

TEST_F(Kasa, KisiselSatirAcilamayincaYok) {
    const std::string satir = kisisel_sifrele("kayıt");
    const std::string b64 = satir.substr(5);
    // The packet has 56 + 6 = 62 bytes, which is 84 base64 characters. Dropping four leaves 60
    // bytes: still long enough for a packet, but with a body that no longer fits its tag.
    const std::vector<std::string> acilamayanlar = {
        "NVK2:" + b64.substr(0, b64.size() - 1),          // length not a multiple of 4
        "NVK2:" + b64.substr(0, b64.size() - 4),          // packet cut short
        "NVK2:@@@@" + b64.substr(4),                      // outside the alphabet
        "NVK2:QQ==" + b64,                                // padding inside
        "NVK2:QUJD",                                      // decodes, but is no packet
        "NVK2:",
        "NVK2:" + std::string(b64).replace(10, 1, b64[10] == 'A' ? "B" : "A"),  // one bit of the nonce
    };
    // Where coz raises an error, kisisel_coz returns no value, so one unreadable line need not
    // stop a caller that goes through many.
    for (const auto& s : acilamayanlar) EXPECT_EQ(kisisel_coz(s), std::nullopt) << s;
    // Another key, or bytes that are not UTF-8 text.
    EXPECT_EQ(kisisel_coz("NVK2:" + kasa_ic::base64_yaz(sifrele("\xFF\xFE"))), std::nullopt);
    anahtar_ayarla(ornek_anahtar(2));
    EXPECT_EQ(kisisel_coz(satir), std::nullopt);
}

TEST_F(Kasa, KisiselOneksizSatirOldugaGibi) {
    // A line without the prefix comes back as its own text, trimmed. The prefix needs its exact
    // case and the colon, and an empty line gives an empty text, which is different from no value.
    const std::vector<std::pair<std::string, std::string>> durumlar = {
        {"  eski düz kayıt \r\n", "eski düz kayıt"}, {"{\"a\": 1}", "{\"a\": 1}"}, {"", ""},
        {"nvk2:QUJD", "nvk2:QUJD"}, {"NVK2 QUJD", "NVK2 QUJD"}};
    for (const auto& [satir, beklenen] : durumlar) EXPECT_EQ(kisisel_coz(satir), beklenen) << satir;
}

#ifndef _WIN32
TEST_F(Kasa, IsletimKorumasiYokkenNvd1SatiriYok) {
    // The prefix is recognised here too: the line gives no value instead of being passed through
    // as plain text.
    EXPECT_EQ(kisisel_coz("NVD1:" + kasa_ic::base64_yaz("herhangi bir blob")), std::nullopt);
    EXPECT_EQ(kisisel_coz("NVD1:"), std::nullopt);
}
#endif

}  // namespace
}  // namespace kovelti
