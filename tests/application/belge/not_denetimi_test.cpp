// The NOT section: its sentences, the figures checked against real and
// hand-made results, the search for a question and the answer text.
#include "application/belge/not_denetimi.hpp"

#include <gtest/gtest.h>

#include "domain/hesap/hesap.hpp"
#include "ortak/metin.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti {
namespace {

using ornek::T;

// Each string is one printed line, not one sentence: a sentence may run on into the next string,
// and one string may hold several.
Muddetname notlu(std::vector<std::string> satirlar) {
    Muddetname md;
    md.belge_notlari = std::move(satirlar);
    return md;
}

// A result whose only figures are the ones a test sets.
Sonuc sonuc_ks(std::int64_t ks_gun) {
    Sonuc s;
    s.yontem = "tefrik";
    s.ks_gun = ks_gun;
    s.kosullu_salivere = T(2030, 1, 1);
    return s;
}

// A failed size check prints just two numbers, so the tests append this list to show which
// findings really came out.
std::string mesajlar(const std::vector<Bulgu>& b) {
    std::string s;
    for (const auto& x : b) s += "\n  [" + x.seviye + "] " + x.mesaj;
    return s;
}

// ---------------------------------------------------------------- sentences

TEST(NotCumleleri, KesimYerleriVeTemizlik) {
    // The first line breaks off after "açık" and must be joined to the second before any cutting.
    // The asterisks end a sentence without a full stop, while the labels "NOT:" and "NOT 2:" and
    // the ornament sign are removed from the text.
    Muddetname md = notlu({
        "NOT: Hükümlünün koşullu salıverme süresi 28 yıl + 549 gün olarak hesaplanmıştır. Hükümlü açık",
        "ceza infaz kurumuna ayrılamaz *** 5275 s.K. md. 107 uyarınca denetim süresi belirlenmiştir.",
        "֎ Kısa cümle. NOT 2: Bihakkın tahliye (7242). Eski hükümlere göre 42 yıl üzerinden yapılmıştır.",
    });
    const std::vector<std::string> beklenen = {
        "Hükümlünün koşullu salıverme süresi 28 yıl + 549 gün olarak hesaplanmıştır",
        "Hükümlü açık ceza infaz kurumuna ayrılamaz",
        "5275 s.K. md. 107 uyarınca denetim süresi belirlenmiştir",
        // "Kısa cümle" has 10 characters and is dropped.
        "Bihakkın tahliye (7242)",
        "Eski hükümlere göre 42 yıl üzerinden yapılmıştır",
    };
    EXPECT_EQ(cumleler(md), beklenen);
}

TEST(NotCumleleri, NoktaYalnizSozcukSonundaVeBuyukHarftenOnceKeser) {
    // After two letters ("md."), after a digit, before a small letter: no cut.
    // After a quote, and before an asterisk or a Turkish capital: cut.
    Muddetname md = notlu({"Hükümlü hakkında md. 107 gereği 12.05.2020. Tarihinde işlem yapıldı. yine aynı cümle sürüyor "
                           "\"ikinci kez\". Şimdi yeni cümle başlıyor burada. *Yıldızla başlayan bir cümle daha var"});
    // The first expected sentence keeps three inner full stops: "md." is a two-letter word,
    // "2020." ends in a digit, and "yapıldı." is followed by a small letter. The closing quote
    // stays, but the full stop after it goes.
    const std::vector<std::string> beklenen = {
        "Hükümlü hakkında md. 107 gereği 12.05.2020. Tarihinde işlem yapıldı. yine aynı cümle sürüyor \"ikinci kez\"",
        "Şimdi yeni cümle başlıyor burada",
        "Yıldızla başlayan bir cümle daha var",
    };
    EXPECT_EQ(cumleler(md), beklenen);
}

TEST(NotCumleleri, YalnizTebligKalibiCumleVermez) {
    Muddetname md = notlu({"İşbu müddetname hükümlüye tebliğ edilmiştir. Müddetnameye itiraz edebileceği hatırlatıldı.",
                           "Bir suretini elden teslim aldım. Suret aldım diyerek imzaladı hükümlü."});
    // Each of the four sentences is a service, objection or receipt formula, so a note made up of
    // them has to look the same as a document with no note.
    EXPECT_TRUE(cumleler(md).empty());
    EXPECT_TRUE(cumleler(Muddetname{}).empty());
    // A null result and an empty method are accepted here, and the question has no effect because
    // there is nothing to search.
    EXPECT_EQ(not_metni(md, nullptr, std::nullopt, "notta ne var"),
              "Bu müddetnamede NOT bölümü yok (veya yalnız tebliğ/itiraz kalıbı var).");
}

TEST(NotCumleleri, BozukBaytlarCokmez) {
    // The bytes FF and FE never occur in UTF-8, and C3 opens a two-byte character that the text
    // ends before completing. The sentence around the bad bytes must survive, and the lone last
    // byte must not become a second one.
    Muddetname md = notlu({std::string("Hükümlü \xff\xfe firar etmiştir ve yakalanmıştır. ") + "\xc3"});
    const auto cs = cumleler(md);
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_NE(cs[0].find("firar etmiştir"), std::string::npos);
}

// ---------------------------------------------------------------- findings

struct NotDurumu {
    // Becomes part of the gtest test name, so it must be unique within the table and hold only
    // ASCII letters and digits.
    std::string ad;
    std::string not_satiri;
    // Runs after the default result and the note have been built, and may change both: the result
    // to set the robot's figures, the document to add credit rows or files.
    std::function<void(Sonuc&, Muddetname&)> hazirla;
    // One of "tamam" (agrees), "uyari" (look at it) or "fark" (the figures differ).
    std::string seviye;
    std::string mesaj;
};
// ctest names a row by this rather than by its bytes.
void PrintTo(const NotDurumu& d, std::ostream* os) { *os << d.ad; }

// Findings quote the sentence as it stands after cutting, so the argument must not carry the final
// full stop.
std::string Q(const std::string& s) { return "«" + s + "»"; }

// These sentences are stored without a final full stop. The rows add it to the note text, while
// the expected quotes use the bare form that cutting leaves behind.
const std::string YIL_GUN = "Hükümlünün koşullu salıverme süresi 28 yıl + 549 gün olarak hesaplanmıştır";
const std::string ARADAKI = "Mükerrir olmasaydı uygulanacak 1/2 ile 2/3 oranı aradaki farkı 3000 gün olarak eklenmiştir";
const std::string ACIK = "Hükümlünün açık ceza infaz kurumuna ayrılamaz olduğu bildirilmiştir";
const std::string ARTIK_YOK = "Hesaplamada artık yıllar dikkate alınmadan işlem yapılmıştır";
const std::string ARTIK_VAR = "Hesaplamada artık yıllar dikkate alınarak işlem yapılmıştır";
const std::string BASKA = "Hükümlü 01.02.2019-01.03.2019 tarihleri arasında başka bir dosyadan ceza infaz etmiştir";
const std::string FIRAR = "Hükümlü 12.03.2021 tarihinde cezaevinden firar etmiştir";

void mahsup_ekle(Muddetname& md, std::string tur, Tarih bas, Tarih son) {
    MahsupSatiri m;
    m.tur = std::move(tur);
    m.baslangic = bas;
    m.bitis = son;
    m.gun = static_cast<int>(gun_farki(bas, son));
    // The text is copied from m.tur and not from tur, which was already moved from above.
    m.ham = m.tur;
    md.mahsuplar.push_back(m);
}

std::vector<NotDurumu> not_durumlari() {
    // 28 × 365 = 10220. Keep this a const integer with a constant initialiser: the rows outlive
    // this function, and the [&] lambdas may use it only because its value is folded in and no
    // reference to the local is kept.
    const std::int64_t k28 = 28 * 365;
    // Follows the form of a reasoning line. The robot's recidivism difference is taken out of this
    // text, so a change to the wording around "tekerrür farkı ... gün" would affect the rows that
    // use it.
    const std::string fark_satiri =
        "Birden fazla süreli ceza, mükerrir (Usul A — Yargıtay, ana hesap): 28 yıl (10220 gün) + 108/2 tekerrür farkı "
        "2990 gün = 13210 gün; 32 yıl (11680 gün) sınırıyla → 11680 gün [mükerrir tavanı: üç usul var]";
    // Each row must yield exactly one finding, since the test below checks the count first. The
    // first two rows bracket the tolerance for a "years + days" figure: the note gives 28 × 365 +
    // 549 = 10769 days, so a robot result of 10771 still agrees, while 10780 is reported as
    // different.
    return {
        {"YilArtiGunUyumlu", YIL_GUN + ".", [&](Sonuc& s, Muddetname&) { s.ks_gun = k28 + 551; }, "tamam",
         "NOT ile uyumlu: KS süresi 28 yıl + 549 gün = robot 10771 gün"},
        {"YilArtiGunFarkli", YIL_GUN + ".", [&](Sonuc& s, Muddetname&) { s.ks_gun = k28 + 560; }, "fark",
         "NOT'ta KS süresi 28 yıl + 549 gün (10769 gün) yazıyor; robot 10780 gün buldu — " + Q(YIL_GUN)},
        {"TekerrurFarkiHesaplanmamis", ARADAKI + ".", [](Sonuc&, Muddetname&) {}, "uyari",
         "NOT'ta tekerrür farkı 3000 gün yazıyor; robot bu hesabı yapmadı (KS 28 yıl tavanına takılmadı) — kontrol "
         "edin"},
        {"TekerrurFarkiIkiGunIcinde", ARADAKI + ".",
         [=](Sonuc& s, Muddetname&) {
             // The last line giving the difference wins.
             std::string son = fark_satiri;
             // The first "2990" in the text is the difference itself. The sums after it are left
             // as they were, because the expected message depends on the difference alone.
             son.replace(son.find("2990"), 4, "2998");
             // The order decides the outcome: 2998 is 2 days from the note's 3000 and agrees,
             // whereas 2990 is 10 days away and would give a "fark", as the TekerrurFarkiFarkli
             // row shows.
             s.gerekce = {fark_satiri, son};
             // Stays below the 32-year ceiling of 11680 days. At the ceiling a differing figure
             // would only be a warning, because the end result is the same either way.
             s.ks_gun = 11000;
         },
         "tamam", "NOT ile uyumlu: 1/2 ile 2/3 arasındaki tekerrür farkı 3000 gün (robot 2998)"},
        {"TekerrurFarkiOtuzIkiYilTavaninda", ARADAKI + ".",
         [=](Sonuc& s, Muddetname&) { s.gerekce = {fark_satiri}; s.ks_gun = 32 * 365; }, "uyari",
         "NOT'ta tekerrür farkı 3000 gün, robot 2990 gün — sonuç değişmiyor (iki hesapta da KS 32 yıl tavanında); "
         "NOT'taki ceza toplamını kontrol edin"},
        {"TekerrurFarkiFarkli", ARADAKI + ".",
         [=](Sonuc& s, Muddetname&) { s.gerekce = {fark_satiri}; s.ks_gun = 11000; }, "fark",
         "NOT'ta tekerrür farkı 3000 gün, robot 2990 gün — " + Q(ARADAKI)},
        {"KsYilUzerindenOnGunIcinde", "Koşullu salıverme 28 yıl üzerinden hesaplanmıştır.",
         [](Sonuc& s, Muddetname&) {
             // Ten days is the last accepted distance from 10220. The next row sits 11 days below,
             // at 10209, and must differ; its message shows 10209 / 365 = 27.97 years.
             s.ks_gun = 10230;   // 10 days over 28 × 365
         },
         "tamam", "NOT ile uyumlu: koşullu salıverme 28 yıl üzerinden (robot 10230 gün)"},
        {"KsYilUzerindenOnBirGun", "Koşullu salıverme 28 yıl üzerinden hesaplanmıştır.",
         [](Sonuc& s, Muddetname&) { s.ks_gun = 10209; }, "fark",
         "NOT'ta koşullu salıverme 28 yıl üzerinden hesaplandığı yazıyor; robot KS 10209 gün (27.97 yıl) — " +
             Q("Koşullu salıverme 28 yıl üzerinden hesaplanmıştır")},
        {"KsYilUzerindenUstSinirla", "Koşullu salıverme 28 yıl üzerinden hesaplanmıştır.",
         [](Sonuc& s, Muddetname&) {
             // 9000 days is far from 28 years, so agreement cannot come from this figure.
             s.ks_gun = 9000;
             // The ceiling named in the reasoning, 10225 days, is 5 days from 28 × 365, and that
             // is enough for the note to count as confirmed.
             s.gerekce = {"KS 10500 gün, üst sınıra (10225 gün) indirildi"};
         },
         "tamam", "NOT ile uyumlu: koşullu salıverme 28 yıl üzerinden (robot 9000 gün)"},
        {"KsYilUzerindenFarkli", "Hükümlünün yatacağı süresi olan 30 yıl olarak bulunmuştur.",
         [](Sonuc& s, Muddetname&) { s.ks_gun = 10038; }, "fark",
         "NOT'ta koşullu salıverme 30 yıl üzerinden hesaplandığı yazıyor; robot KS 10038 gün (27.50 yıl) — " +
             Q("Hükümlünün yatacağı süresi olan 30 yıl olarak bulunmuştur")},
        {"AcikKurumTarihVar", ACIK + ".", [](Sonuc& s, Muddetname&) { s.acik_tarihi = T(2027, 5, 6); }, "fark",
         "NOT'ta hükümlünün AÇIK KURUMA AYRILAMAYACAĞI yazıyor; robot açık tarihi 06.05.2027 verdi — firar/disiplin "
         "bilgisini robota girin (örn. 'firar var') — " + Q(ACIK)},
        {"AcikKurumTarihYok", "Hükümlü açığa ayrılamaz, kapalıda kalacaktır.", [](Sonuc&, Muddetname&) {}, "tamam",
         "NOT ile uyumlu: açık kuruma ayrılamaz"},
        {"BaskaCezaCakismaYok", BASKA + ".",
         [](Sonuc&, Muddetname& md) { mahsup_ekle(md, "Gözaltı", T(2018, 1, 1), T(2018, 1, 3)); }, "tamam",
         "NOT: 01.02.2019-01.03.2019 arası başka ceza infaz edilmiş — mahsupta sayılmamış, doğru"},
        {"BaskaCezaMahsuplaCakisiyor", BASKA + ".",
         [](Sonuc&, Muddetname& md) {
             // This range also covers the whole of the note's period, so it would be named first
             // if supervision time took part in the overlap check.
             mahsup_ekle(md, "Denetimde geçen süre", T(2019, 1, 1), T(2019, 12, 1));   // not counted: supervision
             // Overlaps the note's 01.02.2019-01.03.2019 from 20 February on. The row after this
             // one uses the same credit but mentions a joinder decision, which turns the warning
             // into an agreement.
             mahsup_ekle(md, "Tutukluluk", T(2019, 2, 20), T(2019, 4, 1));
         },
         "uyari",
         "NOT'a göre 01.02.2019-01.03.2019 arası BAŞKA bir ceza infaz edilmiş; bu aralık 'Tutukluluk "
         "20.02.2019-01.04.2019' mahsubuyla çakışıyor — bu ceza müddetnamedeki ilamlardan biri değilse çift sayım "
         "olabilir"},
        {"BaskaCezaToplamaKarari",
         "Hükümlü 01.02.2019-01.03.2019 arasında 2019/55 D.İş sayılı toplama kararı ile ceza infaz etmiştir.",
         [](Sonuc&, Muddetname& md) { mahsup_ekle(md, "Tutukluluk", T(2019, 2, 20), T(2019, 4, 1)); }, "tamam",
         "NOT: 01.02.2019-01.03.2019 arası toplama (D.İş) kararı infaz edilmiş; mahsupta gösterilmesi olağan"},
        {"FirarSatirlardaYok", FIRAR + ".", [](Sonuc&, Muddetname&) {}, "uyari",
         "NOT'ta FİRAR yazıyor ama ilam/mahsup satırlarında firar işareti yok — " + Q(FIRAR)},
        {"FirarMahsuptaVar", FIRAR + ".",
         [](Sonuc&, Muddetname& md) { mahsup_ekle(md, "Firarda geçen süre", T(2021, 3, 12), T(2021, 4, 1)); }, "tamam",
         "NOT ile uyumlu: firar mahsup/ilam satırlarında da işaretli"},
        {"FirarIlamdaVar", FIRAR + ".",
         [](Sonuc&, Muddetname& md) {
             // The flag on a file is enough by itself: no credit row is added, yet the escape
             // counts as marked.
             OkunanDosya o;
             o.firar_belgede = true;
             md.dosyalar.push_back(o);
         },
         "tamam", "NOT ile uyumlu: firar mahsup/ilam satırlarında da işaretli"},
    };
}

class NotBulgusu : public ::testing::TestWithParam<NotDurumu> {};

TEST_P(NotBulgusu, TekBulgu) {
    const NotDurumu& d = GetParam();
    Muddetname md = notlu({d.not_satiri});
    // A default for rows that set no figure of their own; hazirla must run after it, or its values
    // would be lost.
    Sonuc s = sonuc_ks(5000);
    d.hazirla(s, md);
    const auto b = not_bulgulari(md, s);
    // A hard stop, because the next lines read b[0], which does not exist when nothing was found.
    ASSERT_EQ(b.size(), 1u) << mesajlar(b);
    EXPECT_EQ(b[0].seviye, d.seviye);
    EXPECT_EQ(b[0].mesaj, d.mesaj);
}

// The generator hands the ad field to gtest as the name suffix in place of a running number, so a
// row can be moved without renaming its test.
INSTANTIATE_TEST_SUITE_P(Durumlar, NotBulgusu, ::testing::ValuesIn(not_durumlari()),
                         [](const auto& i) { return i.param.ad; });

// ---------------------------------------------------------------- leap years

struct ArtikDurumu {
    std::string ad;
    // Written without the final full stop, which the test adds when it builds the note.
    std::string cumle;
    // Names of the calculation methods whose dates match the document, for conditional release
    // (ks) and for release by earned days (hak). "artik_yil" stands for leap-year counting, the
    // other names used here for 365-day years.
    std::vector<std::string> ks, hak;
    std::string seviye;
    std::string mesaj;
};
// ctest names a row by this rather than by its bytes.
void PrintTo(const ArtikDurumu& d, std::ostream* os) { *os << d.ad; }

class ArtikYil : public ::testing::TestWithParam<ArtikDurumu> {};

TEST_P(ArtikYil, YazilanlaTutanYontem) {
    const ArtikDurumu& d = GetParam();
    Muddetname md = notlu({d.cumle + "."});
    // The lists are passed in ready-made, so the wording of the note is weighed against them
    // without running any calculation. The 5000-day result plays no part in the expected messages.
    const auto b = not_bulgulari(md, sonuc_ks(5000), std::nullopt, d.ks, d.hak);
    ASSERT_EQ(b.size(), 1u) << mesajlar(b);
    EXPECT_EQ(b[0].seviye, d.seviye);
    EXPECT_EQ(b[0].mesaj, d.mesaj);
}

// A contradiction is reported when the matching methods all belong to the other way of counting.
// One match on the stated side is enough to agree: with KS 'tefrik' and earned-days 'artik_yil', a
// note that says 365 days passes. With both lists empty, the note can neither be confirmed nor
// refuted, so it becomes a warning.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, ArtikYil,
    ::testing::Values(
        ArtikDurumu{"YazilmayanlaTutuyor", ARTIK_YOK, {"artik_yil"}, {}, "uyari",
                    "TUTARSIZLIK: NOT'ta 'artık yıl DİKKATE ALINMADAN (yıl 365 gün)' yazıyor ama belge tarihleri ARTIK "
                    "YIL ile tutuyor (KS 'artik_yil'); yazılanla uygulanan farklı — " + Q(ARTIK_YOK)},
        ArtikDurumu{"AlinarakAmaGunleTutuyor", ARTIK_VAR, {"tefrik", "toplam"}, {"tefrik"}, "uyari",
                    "TUTARSIZLIK: NOT'ta 'artık yıllar dikkate alınarak' yazıyor ama belge tarihleri 365 GÜNLÜK yılla "
                    "tutuyor (KS 'tefrik', KS 'toplam'; hakederek 'tefrik'); yazılanla uygulanan farklı — " +
                        Q(ARTIK_VAR)},
        ArtikDurumu{"AlinmadanVeGunleTutuyor", ARTIK_YOK, {}, {"tefrik", "oran_grubu"}, "tamam",
                    "NOT ile uyumlu: artık yıl DİKKATE ALINMADAN (yıl 365 gün) hesaplanmış (hakederek 'tefrik', "
                    "hakederek 'oran_grubu')"},
        ArtikDurumu{"IkiTuruDeTutuyor", ARTIK_YOK, {"tefrik"}, {"artik_yil"}, "tamam",
                    "NOT ile uyumlu: artık yıl DİKKATE ALINMADAN (yıl 365 gün) hesaplanmış (KS 'tefrik'; hakederek "
                    "'artik_yil')"},
        ArtikDurumu{"HicbirYontemTutmuyor", ARTIK_VAR, {}, {}, "uyari",
                    "NOT'ta 'artık yıllar dikkate alınarak' hesaplandığı yazıyor; belge tarihleri robotun hiçbir "
                    "yöntemiyle tam tutmuyor — yazılan yöntem kontrol edilmeli — " + Q(ARTIK_VAR)}),
    [](const auto& i) { return i.param.ad; });

// ---------------------------------------------------------------- several findings

TEST(NotBulgulari, BirCumleBirdenFazlaBulguVerir) {
    // A sentence is put through the different checks and does not stop at the first hit: here the
    // day figure and the open-prison statement each give a finding, in that order.
    const std::string c = "KS süresi 28 yıl + 549 gün olup hükümlü açık kuruma ayrılamaz";
    Muddetname md = notlu({c + "."});
    // Exactly the note's figure, 10220 + 549 = 10769, so the day check agrees without leaning on
    // the tolerance.
    Sonuc s = sonuc_ks(28 * 365 + 549);
    const auto b = not_bulgulari(md, s);
    ASSERT_EQ(b.size(), 2u) << mesajlar(b);
    EXPECT_EQ(b[0].mesaj, "NOT ile uyumlu: KS süresi 28 yıl + 549 gün = robot 10769 gün");
    EXPECT_EQ(b[1].mesaj, "NOT ile uyumlu: açık kuruma ayrılamaz");
}

TEST(NotBulgulari, AyniMesajBirKezKalir) {
    // The two sentences differ, but the agreeing message quotes neither of them, so their findings
    // are identical and merge into one.
    Muddetname md = notlu({"Hükümlü açık kuruma ayrılamaz, bu husus kayda geçmiştir.",
                           "Tekrar belirtilir ki hükümlü açığa ayrılamaz durumdadır."});
    Sonuc s = sonuc_ks(5000);
    auto b = not_bulgulari(md, s);
    ASSERT_EQ(b.size(), 1u) << mesajlar(b);
    EXPECT_EQ(b[0].mesaj, "NOT ile uyumlu: açık kuruma ayrılamaz");
    // With an open date the sentence is quoted: two different messages.
    s.acik_tarihi = T(2027, 1, 1);
    b = not_bulgulari(md, s);
    EXPECT_EQ(b.size(), 2u) << mesajlar(b);
}

TEST(NotBulgulari, UzunCumleKisaltilarakAlintilanir) {
    // The padding is full of two-byte letters: a limit counted in bytes would cut at another
    // place, or in the middle of a letter. Above 160 characters the quote keeps the first 157 and
    // adds three dots, which makes 160 again.
    std::string uzun = "Hükümlü 12.03.2021 tarihinde firar etmiş";
    while (karakter_say(uzun) <= 160) uzun += " ve ğüşıöç yazılmış";
    Muddetname md = notlu({uzun + "."});
    const auto b = not_bulgulari(md, sonuc_ks(1));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].mesaj, "NOT'ta FİRAR yazıyor ama ilam/mahsup satırlarında firar işareti yok — «" +
                              ilk_karakterler(uzun, 157) + "...»");
}

TEST(NotBulgulari, IkinciKezMukerrirVeGecersizTarih) {
    // An invalid date skips the overlap look but not the second-recidivism warning.
    Muddetname md = notlu({"Hükümlü 31.02.2019-01.03.2019 tarihleri arasında İKİNCİ KEZ MÜKERRİR olarak ceza infaz "
                           "etmiştir."});
    // Since 31 February does not exist, no range can be formed. The sentence also speaks of
    // serving a sentence, yet no finding about that period may appear.
    const auto b = not_bulgulari(md, sonuc_ks(1));
    ASSERT_EQ(b.size(), 1u) << mesajlar(b);
    EXPECT_EQ(b[0].seviye, "uyari");
    EXPECT_EQ(b[0].mesaj,
              "NOT'ta daha önce 'İKİNCİ KEZ MÜKERRİR' bir ceza infaz edildiği yazıyor — mükerrirlik "
              "değerlendirmesinde dikkate alın");
}

TEST(NotBulgulari, BihakkinKsCumlesindenAyrilir) {
    // "42 yıl üzerinden" right after "bihakkın" is a full-term statement, not a KS one.
    Muddetname md = notlu({"Bihakkın tahliye tarihi 42 yıl üzerinden hesaplanmıştır."});
    // 10220 days is 28 years. If the sentence were taken for a conditional-release one, 42 years
    // against 28 would show up as a difference. The result has no reasoning lines, so no cap on
    // the full term can be found and a warning follows.
    const auto b = not_bulgulari(md, sonuc_ks(10220));
    ASSERT_EQ(b.size(), 1u) << mesajlar(b);
    EXPECT_EQ(b[0].mesaj,
              "NOT'ta bihakkın tahliye 42 yıl üzerinden yazıyor; robot bihakkını sınırlamadı (toplam ceza esas "
              "alındı) — kontrol edin");
}

TEST(NotBulgulari, BosNotBulguVermez) {
    EXPECT_TRUE(not_bulgulari(Muddetname{}, sonuc_ks(1)).empty());
    // Text without any of the figures gives nothing either.
    EXPECT_TRUE(not_bulgulari(notlu({"Hükümlünün ilamları sırasıyla infaz edilmiştir."}), sonuc_ks(1)).empty());
}

// ---------------------------------------------------------------- against the engine

// Two 40-year sentences before 2020: KS held at 28 years (10220 days), the full
// term capped at 28 × 3/2 = 42 years = 15330 days.
TEST(NotBulgulariMotorla, TavanVeBihakkinGerekcedenOkunur) {
    const KuralSeti k = ornek::kurallar();
    const Hukumlu h = ornek::hukumlu(T(1980, 1, 1), T(2015, 1, 1));
    const std::vector<Dosya> d = {ornek::dosya("142", T(2014, 1, 1), 40), ornek::dosya("142", T(2014, 2, 1), 40)};
    const Sonuc s = hesapla(h, d, "tefrik", k);
    // Pins the engine's own figure first. If the rules or the calculation change, the test stops
    // here with the reasoning printed and does not go on to blame the note checks.
    ASSERT_EQ(s.ks_gun, 10220) << ornek::hepsi(s.gerekce);

    // Three statements in one line: the conditional release, the capped full term, and a claim
    // that the cap was not applied. The last contradicts the result, which was limited to 15330
    // days, and so must come out as a difference.
    Muddetname md = notlu({"Koşullu salıverme 28 yıl üzerinden hesaplanmıştır. Bihakkın tahliye ise 42 yıl "
                           "üzerinden hesaplanmıştır. Bihakkın 60 yıl olup toplam cezadan fazla olduğundan "
                           "toplam ceza esas alınmıştır."});
    const auto b = not_bulgulari(md, s);
    // Findings keep the order of the sentences, which the index checks below rely on.
    ASSERT_EQ(b.size(), 3u) << mesajlar(b);
    EXPECT_EQ(b[0].mesaj, "NOT ile uyumlu: koşullu salıverme 28 yıl üzerinden (robot 10220 gün)");
    EXPECT_EQ(b[1].mesaj, "NOT ile uyumlu: bihakkın tahliye 42 yıl (15330 gün)");
    EXPECT_EQ(b[2].seviye, "fark");
    EXPECT_EQ(b[2].mesaj, "NOT: 60 yıl toplam cezadan fazla olduğu için bihakkın = toplam ceza; robot ise 15330 gün "
                          "ile sınırladı");
}

// Two first-time recidivist 22-year sentences (1/2 → 2/3): KS 2 × 8030 × 2/3 =
// 10706 days; difference 2 × 8030 × (2/3 − 1/2) = 2676.67 → 2676 days.
TEST(NotBulgulariMotorla, TekerrurFarkiGerekcedenOkunur) {
    const KuralSeti k = ornek::kurallar();
    const Hukumlu h = ornek::hukumlu(T(1980, 1, 1), T(2015, 1, 1));
    std::vector<Dosya> d = {ornek::dosya("142", T(2014, 1, 1), 22), ornek::dosya("142", T(2014, 2, 1), 22)};
    // Set on both files, so that the whole 2 × 8030 days takes part in the recidivism difference.
    for (auto& x : d) x.mukerrirlik = 1;
    const Sonuc s = hesapla(h, d, "tefrik", k);
    ASSERT_EQ(s.ks_gun, 10706) << ornek::hepsi(s.gerekce);

    // The exact difference is 2676.67: a document that rounds up writes 2677 while the robot cuts
    // to 2676. The tolerance absorbs that one day.
    const auto tutan = not_bulgulari(notlu({"Aradaki fark 2677 gün olarak eklenmiştir."}), s);
    ASSERT_EQ(tutan.size(), 1u) << mesajlar(tutan);
    EXPECT_EQ(tutan[0].mesaj, "NOT ile uyumlu: 1/2 ile 2/3 arasındaki tekerrür farkı 2677 gün (robot 2676)");
    // 76 days away, far beyond rounding, and the result is not held at the 32-year ceiling of
    // 11680 days, so it is a real difference.
    const auto tutmayan = not_bulgulari(notlu({"Aradaki farkı 2600 gün olarak eklenmiştir."}), s);
    ASSERT_EQ(tutmayan.size(), 1u) << mesajlar(tutmayan);
    EXPECT_EQ(tutmayan[0].seviye, "fark");
}

// ---------------------------------------------------------------- search

Muddetname ornek_notlar() {
    // The search tests depend on how words are spread here: "firar" is in the first and third
    // sentences, "açık" and "kurum" in the third, "tarih" in the first, and 549 in the second. A
    // change to a sentence can shift the scores and limits tested below.
    return notlu({"Hükümlü 12.03.2021 tarihinde cezaevinden firar etmiş ve 15.04.2021 tarihinde yakalanmıştır.",
                  "Koşullu salıverme süresi 28 yıl + 549 gün olarak hesaplanmıştır.",
                  "Hükümlünün firar nedeniyle açık kuruma ayrılamaz olduğu belirtilmiştir.",
                  "Artık yıllar dikkate alınmadan hesaplama yapılmıştır."});
}

TEST(NotAra, FiraraDairSoru) {
    const Muddetname md = ornek_notlar();
    const std::vector<std::string> beklenen = {
        "Hükümlü 12.03.2021 tarihinde cezaevinden firar etmiş ve 15.04.2021 tarihinde yakalanmıştır",
        "Hükümlünün firar nedeniyle açık kuruma ayrılamaz olduğu belirtilmiştir"};
    // "notta", "yazıyor" and "mu" carry no search meaning, which leaves "firar". Both hits score
    // the same, so they stay in document order.
    EXPECT_EQ(not_ara(md, "notta firar yazıyor mu"), beklenen);
    // Capitals and the question mark must change nothing. The dotted capital İ needs Turkish
    // folding to match "firar", as ASCII lower-casing would leave it alone.
    EXPECT_EQ(not_ara(md, "NOTTA FİRAR YAZIYOR MU?"), beklenen);
}

TEST(NotAra, PuanSiralamasiVeSinirlar) {
    const Muddetname md = ornek_notlar();
    // "açık" and "firar": the third sentence has both (2), the first only firar (1).
    EXPECT_EQ(not_ara(md, "açık firar"),
              (std::vector<std::string>{"Hükümlünün firar nedeniyle açık kuruma ayrılamaz olduğu belirtilmiştir",
                                        "Hükümlü 12.03.2021 tarihinde cezaevinden firar etmiş ve 15.04.2021 tarihinde "
                                        "yakalanmıştır"}));
    // The score counts matched stems, so the order of the words in the question must not affect
    // the result.
    EXPECT_EQ(not_ara(md, "firar açık"), not_ara(md, "açık firar"));
    // Three stems in the third sentence: a sentence with one stem is two below and left out.
    EXPECT_EQ(not_ara(md, "açık kurum firar"),
              std::vector<std::string>{"Hükümlünün firar nedeniyle açık kuruma ayrılamaz olduğu belirtilmiştir"});
    // The third argument limits the number of sentences; of the two hits, one is returned.
    EXPECT_EQ(not_ara(md, "açık firar", 1).size(), 1u);
    // The fourth argument is the lowest score accepted. A single search word can score at most 1,
    // so a minimum of 2 rules out every sentence.
    EXPECT_TRUE(not_ara(md, "firar", 4, 2).empty());
    // Filler words and short words only.
    EXPECT_TRUE(not_ara(md, "notta ne var acaba").empty());
    EXPECT_TRUE(not_ara(md, "").empty());
    EXPECT_TRUE(not_ara(Muddetname{}, "firar").empty());
    // No match gives an empty list, which not_metni takes as a sign to show the whole section.
    EXPECT_TRUE(not_ara(md, "denetimli serbestlik").empty());
    // A stem is a prefix: "tarih" finds "tarihinde".
    EXPECT_EQ(not_ara(md, "tarihi").size(), 1u);
}

TEST(NotAra, SayilarVeKesirliKelimeler) {
    const Muddetname md = ornek_notlar();
    // A figure can be searched for like a word, and it leads to the one sentence that contains it.
    EXPECT_EQ(not_ara(md, "549 gün"),
              std::vector<std::string>{"Koşullu salıverme süresi 28 yıl + 549 gün olarak hesaplanmıştır"});
}

// ---------------------------------------------------------------- answer

TEST(NotMetni, BelirliSoruVeTumu) {
    const Muddetname md = ornek_notlar();
    // With no result passed, the answer ends after the quoted sentences and has no comparison
    // part.
    EXPECT_EQ(not_metni(md, nullptr, std::nullopt, "notta firar yazıyor mu"),
              "NOT bölümünde sorunuzla ilgili kısım:\n"
              "  • Hükümlü 12.03.2021 tarihinde cezaevinden firar etmiş ve 15.04.2021 tarihinde yakalanmıştır\n"
              "  • Hükümlünün firar nedeniyle açık kuruma ayrılamaz olduğu belirtilmiştir");
    // The heading carries the number of sentences, so it changes with the sample notes.
    const std::string tumu =
        "NOT bölümü (4 cümle):\n"
        "  • Hükümlü 12.03.2021 tarihinde cezaevinden firar etmiş ve 15.04.2021 tarihinde yakalanmıştır\n"
        "  • Koşullu salıverme süresi 28 yıl + 549 gün olarak hesaplanmıştır\n"
        "  • Hükümlünün firar nedeniyle açık kuruma ayrılamaz olduğu belirtilmiştir\n"
        "  • Artık yıllar dikkate alınmadan hesaplama yapılmıştır";
    EXPECT_EQ(not_metni(md), tumu);
    // A question that merely names the note leaves nothing to search for, so it gets the full
    // list, as does a call without a question.
    EXPECT_EQ(not_metni(md, nullptr, std::nullopt, "NOTU"), tumu);
    // "firar" would match, but the question asks to show the notes.
    EXPECT_EQ(not_metni(md, nullptr, std::nullopt, "nottaki firar kısmını göster"), tumu);
    EXPECT_EQ(not_metni(md, nullptr, std::nullopt, "notta neler var"), tumu);
    // Nothing matches: the whole section.
    EXPECT_EQ(not_metni(md, nullptr, std::nullopt, "denetimli serbestlik"), tumu);
}

TEST(NotMetni, HesapKarsilastirmasiYontemListesiz) {
    const Muddetname md = ornek_notlar();
    Sonuc s = sonuc_ks(28 * 365 + 549);
    // Gives the third sentence something to contradict: with an open-prison date set, its finding
    // is a difference that quotes the sentence.
    s.acik_tarihi = T(2027, 5, 6);
    // The question narrows the quoted part at the top, but the comparison still covers all four
    // sentences. Passing the method name does not help the leap-year sentence: without lists of
    // matching methods, it is reported as matching none.
    const std::string m = not_metni(md, &s, std::string("artik_yil"), "firar");
    // The marks show the level: "!" for uyari, "✓" for tamam and "≠" for fark. The third sentence
    // gives two findings, open prison and then escape. Its escape warning is kept beside that of
    // the first sentence because the quotes differ.
    const std::string beklenen_son =
        "\n\nNOT ile hesap karşılaştırması:\n"
        "  ! NOT'ta FİRAR yazıyor ama ilam/mahsup satırlarında firar işareti yok — «Hükümlü 12.03.2021 tarihinde "
        "cezaevinden firar etmiş ve 15.04.2021 tarihinde yakalanmıştır»\n"
        "  ✓ NOT ile uyumlu: KS süresi 28 yıl + 549 gün = robot 10769 gün\n"
        "  ≠ NOT'ta hükümlünün AÇIK KURUMA AYRILAMAYACAĞI yazıyor; robot açık tarihi 06.05.2027 verdi — firar/disiplin "
        "bilgisini robota girin (örn. 'firar var') — «Hükümlünün firar nedeniyle açık kuruma ayrılamaz olduğu "
        "belirtilmiştir»\n"
        "  ! NOT'ta FİRAR yazıyor ama ilam/mahsup satırlarında firar işareti yok — «Hükümlünün firar nedeniyle açık "
        "kuruma ayrılamaz olduğu belirtilmiştir»\n"
        "  ! NOT'ta 'artık yıl DİKKATE ALINMADAN (yıl 365 gün)' hesaplandığı yazıyor; belge tarihleri robotun hiçbir "
        "yöntemiyle tam tutmuyor — yazılan yöntem kontrol edilmeli — «Artık yıllar dikkate alınmadan hesaplama "
        "yapılmıştır»";
    // Guards the subtraction below: the sizes are unsigned, so a shorter answer would wrap to a
    // huge offset and substr would throw.
    ASSERT_GE(m.size(), beklenen_son.size());
    EXPECT_EQ(m.substr(m.size() - beklenen_son.size()), beklenen_son) << m;
    // The middle of the answer is not compared here; its beginning is enough to show that the
    // question was answered with the matching part and not with the full list.
    EXPECT_EQ(m.rfind("NOT bölümünde sorunuzla ilgili kısım:", 0), 0u);
}

}  // namespace
}  // namespace kovelti
