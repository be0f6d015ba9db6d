// Per-sentence rules: crime type and law, rates with their raises and
// recidivism, the repealed code's reduction, the document rate check, open
// years, extra rights and special situations. Values come from the fixture
// rule file (tests/veri/hesap/kurallar_deneme.json), patched where a case
// needs a section it does not have.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "domain/hesap/hesap.hpp"
#include "ortak/hatalar.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti {
namespace {
using namespace ornek;

// Builds on the fixture helper dosya() and then replaces the law, so article, date and term go
// through the same defaults as a penal-code sentence. The law text is stored as typed: "TMK" and
// "765 S.K." go in raw, and the tests expect hesapla to report them as "3713" and "765".
Dosya kanunlu(std::string kanun, std::string madde, Tarih suc, int yil) {
    Dosya d = dosya(std::move(madde), suc, yil);
    d.kanun = std::move(kanun);
    return d;
}

// Runs a single sentence through hesapla, so s.dosyalar[0] is that sentence. The defaults give an
// adult born in 1980 who enters on 01.01.2024; a test passes its own dates when age at the crime
// or the entry date matters.
Sonuc tek(const KuralSeti& k, const Dosya& d, Tarih dogum = T(1980, 1, 1), Tarih baslangic = T(2024, 1, 1)) {
    return hesapla(hukumlu(dogum, baslangic), {d}, "tefrik", k);
}

// Each row gives one sentence and the crime type and law expected in the result. The rows cover a
// law alias, an unknown law, the terror flag, laws with a mapping of their own, a type set by hand
// and a crime older than the current code.
TEST(DosyaKurali, TurVeKanun) {
    const KuralSeti k = kurallar();
    struct Durum {
        Dosya d;
        const char* tur;
        const char* kanun;
        const char* uyari;   // a warning that must be there, or "" for none at all
    };
    // Same unknown law as the unflagged "9999" row, so the two rows differ in the flag alone:
    // without it the type falls back to "diger" with a warning, with it the type is "teror" and
    // the warning list stays empty.
    Dosya teror_bayrakli = kanunlu("9999", "1", T(2020, 1, 1), 2);
    teror_bayrakli.teror = true;
    // A type set by hand wins over the article: 142 gives "diger" by itself, as the 2004 row
    // shows, but "agir" here. The law stays TCK and no warning is expected.
    Dosya elle = dosya("142", T(2020, 1, 1), 2);
    elle.suc_turu_elle = "agir";
    const Durum durumlar[] = {
        {kanunlu("TMK", "7", T(2020, 1, 1), 2), "teror", "3713", ""},
        {kanunlu("9999", "1", T(2020, 1, 1), 2), "diger", "9999",
         "9999 s.K. 1: '9999' kanunu kural dosyasında tanımlı değil; 'Diğer suçlar' kuralı uygulandı. Suç türünü kontrol edin."},
        // The flag is looked at before the law: no warning about the unknown law.
        {teror_bayrakli, "teror", "9999", ""},
        {kanunlu("6136", "13", T(2020, 1, 1), 2), "diger", "6136",
         "6136 s.K. 13: 6136 sayılı Silah Kanunu → 'Diğer suçlar' kuralı uygulandı (yalnız md. 13)."},
        {kanunlu("765 S.K.", "449", T(2000, 1, 1), 2), "kasten", "765", ""},
        {kanunlu("765", "500", T(2000, 1, 1), 2), "diger", "765",
         "765 s.K. 500: 765 sayılı TCK (mülga) md. 500 için suç türü eşlemesi yok; DS/açık için 'Diğer suçlar' kabul "
         "edildi. Kontrol edin."},
        {elle, "agir", "TCK", ""},
        {dosya("142", T(2004, 1, 1), 2), "diger", "TCK",
         "TCK 142: suç tarihi 01.06.2005 öncesi; ceza 765 sayılı (mülga) TCK'ya göre verilmiş olabilir. Kanun türünü "
         "kontrol edin."},
        {dosya("305", T(2020, 1, 1), 2), "devlet_guvenligi_diger", "TCK", ""},
    };
    for (const auto& d : durumlar) {
        const Sonuc s = tek(k, d.d);
        EXPECT_EQ(s.dosyalar[0].suc_turu, d.tur) << d.d.madde_metni();
        EXPECT_EQ(s.dosyalar[0].kanun, d.kanun) << d.d.madde_metni();
        // An empty string stands for "no warnings", so the first character decides which of the
        // two checks runs.
        if (*d.uyari) {
            EXPECT_TRUE(var(s.uyarilar, d.uyari)) << d.d.madde_metni() << hepsi(s.uyarilar);
        } else {
            // The whole list must be empty, not just free of one text. A new warning raised for
            // one of these plain sentences will therefore fail its row.
            EXPECT_TRUE(s.uyarilar.empty()) << d.d.madde_metni() << hepsi(s.uyarilar);
        }
    }
    // The firearms sentence raises two warnings and a table row holds one, so the second, about
    // the optional fine, is checked here on a fresh run.
    const Sonuc silah = tek(k, kanunlu("6136", "13", T(2020, 1, 1), 2));
    EXPECT_TRUE(var(silah.uyarilar, "6136 s.K. 13: Seçimlik para cezası olabilir. Şu an DOĞRUDAN HAPİS (1/2) kabul edildi."))
        << hepsi(silah.uyarilar);
    // An unknown hand-set type must stop the calculation and must not fall back to "diger". The
    // message quotes the bad value and names the sentence it belongs to.
    Dosya yanlis = dosya("142", T(2020, 1, 1), 2);
    yanlis.suc_turu_elle = "yok";
    try {
        tek(k, yanlis);
        // Reached only when hesapla returns normally, so a missing exception counts as a failure.
        ADD_FAILURE();
    } catch (const DegerHatasi& e) {
        EXPECT_STREQ(e.what(), "TCK 142: 'yok' diye bir suç türü yok.");
    }
}

// Follows the rate step by step. The base rate comes first, organised activity raises it,
// recidivism comes last, and the reasoning line shows the chain. For 142 that is 1/2, then 2/3
// when organised, then 3/4 for a first-time recidivist who is also organised. Without organised
// activity a first-time recidivist stops at 2/3 and a second-time one reaches 3/4.
TEST(DosyaKurali, OranYukseltmeleriVeMukerrirlik) {
    const KuralSeti k = kurallar();
    struct Durum {
        Dosya d;
        Tarih dogum;
        Oran oran;
        const char* aciklama;  // tail of the sentence's reasoning line
        const char* uyari;     // a warning that must be there, or ""
    };
    // Both helpers take the sentence by value and return the changed copy, so they can be nested
    // inside a table row. Nesting order has no effect on the result, because each sets a different
    // field.
    auto orgutlu = [](Dosya d) { d.orgut_faaliyeti = true; return d; };
    auto mukerrir = [](Dosya d, int n) { d.mukerrirlik = n; return d; };
    // The child is born on 10.05.2006, so at the crime date 01.01.2020 used in the rows the age is
    // 13. Childhood is judged at the crime and not at the entry in 2024. It blocks recidivism but
    // still allows the raise for organised activity, with a different legal basis in the text.
    const Tarih yetiskin = T(1980, 1, 1), cocuk = T(2006, 5, 10);
    const Durum durumlar[] = {
        {orgutlu(dosya("142", T(2020, 1, 1), 2)), yetiskin, Oran(2, 3),
         "| YETİŞKİN | oran: Diğer suçlar → 1/2 → örgüt faaliyeti çerçevesinde (107/4) → 2/3", ""},
        {orgutlu(dosya("142", T(2020, 1, 1), 2)), cocuk, Oran(2, 3),
         "| ÇOCUK | oran: Diğer suçlar → 1/2 → örgüt faaliyeti çerçevesinde (107/2 son cümle, çocuk) → 2/3", ""},
        {orgutlu(dosya("304", T(2020, 1, 1), 2)), yetiskin, Oran(3, 4),
         "oran: Devlet güvenliği (diğer) → 1/2 → örgüt faaliyeti çerçevesinde (107/4) → 2/3 → örgüt faaliyeti "
         "çerçevesinde devlet güvenliği suçu (TMK md. 4, nispi terör) → 3/4",
         "TCK 304: devlet güvenliği suçu örgüt faaliyeti çerçevesinde → TMK md. 4 kabulüyle 3/4 uygulandı. Örgüt "
         "terör örgütü değilse 2/3 olmalı; kontrol edin."},
        {mukerrir(orgutlu(dosya("142", T(2020, 1, 1), 2)), 1), yetiskin, Oran(3, 4),
         "oran: Diğer suçlar → 1/2 → örgüt faaliyeti çerçevesinde (107/4) → 2/3 → 1. kez mükerrir → 3/4", ""},
        {mukerrir(dosya("142", T(2020, 1, 1), 2), 2), yetiskin, Oran(3, 4), "oran: Diğer suçlar → 1/2 → 2. kez mükerrir → 3/4", ""},
        {mukerrir(dosya("142", T(2020, 1, 1), 2), 1), cocuk, Oran(1, 2), "| ÇOCUK | oran: Diğer suçlar → 1/2",
         "TCK 142: suç tarihinde ÇOCUK, mükerrirlik uygulanmadı."},
        {mukerrir(kanunlu("1632", "1", T(2020, 1, 1), 2), 1), yetiskin, Oran(1, 2), "oran: Diğer suçlar → 1/2",
         "1632 s.K. 1: 1632 sayılı Askeri Ceza Kanunu (sırf askerî suç) ile diğer suçlar arasında tekerrür hükümleri "
         "uygulanmaz; mükerrirlik UYGULANMADI. Kontrol edin."},
        {mukerrir(dosya("85", T(2020, 1, 1), 2), 1), yetiskin, Oran(2, 3), "oran: Diğer suçlar → 1/2 → 1. kez mükerrir → 2/3",
         "TCK 85: TCK 85 TAKSİRLİ bir suç. TCK 58/4: kasıtlı suçlarla taksirli suçlar arasında tekerrür uygulanmaz — "
         "önceki mahkûmiyet de taksirli değilse mükerrirlik KALDIRILMALI. Teyit edin."},
        {mukerrir(kanunlu("2004", "344", T(2020, 1, 1), 2), 1), yetiskin, Oran(1),
         "oran: tazyik/disiplin/zorlama hapsi → 1/1 (bihakkın yatar: koşullu salıverme ve DS yok; suç cezası "
         "olmadığından tekerrür uygulanmaz)",
         "2004 s.K. 344: tazyik/zorlama hapsi suç cezası değildir; mükerrirlik UYGULANMADI."},
        {mukerrir(kanunlu("5941", "5", T(2020, 1, 1), 2), 1), yetiskin, Oran(1), "oran: para cezasından çevrilen (106/9) → 1",
         "KARŞILIKSIZ ÇEK: 5941 s.K. 5 adli para cezasından çevrilen hapis sayıldı (106/9: KS ve DS yok). Belgede "
         "doğrudan hapis cezası (örn. çek yasağına aykırılık) yazıyorsa satırı düzeltin."},
    };
    // The birth date comes from the row, since the same sentence gives a different result for an
    // adult and a child.
    for (const auto& d : durumlar) {
        const Sonuc s = tek(k, d.d, d.dogum);
        EXPECT_EQ(s.dosyalar[0].oran, d.oran) << d.d.madde_metni();
        // Stops the test here if there is no reasoning, because the next step reads the first
        // element.
        ASSERT_FALSE(s.gerekce.empty());
        // The sentence's own line starts with "[". Some laws, such as 2004 and 5941, put a note in
        // front of it, and then the line is taken from the second place.
        const std::string& satir = s.gerekce[0].rfind("[", 0) == 0 ? s.gerekce[0] : s.gerekce[1];
        // Compares the end of the line, so a row need not spell out the part before the rate. The
        // length is checked first because the subtraction is unsigned: with a line shorter than
        // the expected tail it would wrap to a huge position and compare would throw.
        EXPECT_TRUE(satir.size() >= std::strlen(d.aciklama) &&
                    satir.compare(satir.size() - std::strlen(d.aciklama), std::string::npos, d.aciklama) == 0)
            << satir << "\n" << d.aciklama;
        if (*d.uyari) {
            EXPECT_TRUE(var(s.uyarilar, d.uyari)) << d.d.madde_metni() << hepsi(s.uyarilar);
        }
        // The law test compares the input text, so this condition can fail for the 5941 row alone.
        // That sentence is marked as recidivist, yet it counts as a converted fine at rate 1 and
        // must not get the "not applied" warning that the 2004 row expects.
        EXPECT_FALSE(iceren(s.uyarilar, "mükerrirlik UYGULANMADI") && d.d.kanun == "5941") << "a converted fine has no recidivism warning";
    }
    // The same sentence without recidivism: the note on the kind of detention must be the very
    // first reasoning line, ahead of the sentence's own.
    const Sonuc tazyik = tek(k, kanunlu("2004", "344", T(2020, 1, 1), 2));
    EXPECT_EQ(tazyik.gerekce[0],
              "2004 s.K. 344: 2004 sayılı İİK — tazyik/disiplin/zorlama hapsi kabul edildi (denetimli serbestlik uygulanmaz)");
    // The cheque sentence without recidivism must still explain why the whole term is served.
    const Sonuc cek = tek(k, kanunlu("5941", "5", T(2020, 1, 1), 2));
    EXPECT_TRUE(var(cek.gerekce,
                    "Karşılıksız çek (5941 s.K. 5): adli para cezasından çevrilen hapis kabul edildi → 5275 md. 106/9: "
                    "koşullu salıverme ve DS uygulanmaz, ceza tamamı infaz edilir (5941 md. 5/11: kamuya yararlı iş yok)"))
        << hepsi(cek.gerekce);
    // The count 3 has no table: a rule-set error.
    EXPECT_THROW(tek(k, mukerrir(dosya("142", T(2020, 1, 1), 2), 3)), KuralHatasi);
}

// Checks the reduction of 6 days a month on the half term, its two ways of counting months, and
// the escape that cancels it. Proportional: 365/30 = 12.17 months, times 6 = 73 days, leaving 292.
// Full months: 12 × 6 = 72 days, leaving 293.
TEST(DosyaKurali, MulgaAylikIndirim) {
    // 730 days at 1/2 = 365; 365/30 months × 6 days.
    struct Durum {
        // Value written into the rule file's "indirim_hesabi" for law 765: "orantili" counts part
        // months, "tam_ay" drops them.
        const char* hesap;
        bool firar;
        bool firar_dosyasi;
        // The conditional-release days as an exact fraction; 365 means the half term was left
        // without a reduction.
        Oran kesirli;
        // Expected line for the reduction, or "" for the escape rows, which are checked against
        // the escape texts instead.
        const char* satir;
    };
    const Durum durumlar[] = {
        {"orantili", false, false, Oran(292), "      [765 s.K. 500] 765: yarı süre 365.00 gün = 12.17 ay → 73.00 gün indirim → 292.00 gün"},
        {"tam_ay", false, false, Oran(293), "      [765 s.K. 500] 765: yarı süre 365.00 gün = 12.00 ay → 72.00 gün indirim → 293.00 gün"},
        {"orantili", true, false, Oran(365), ""},
        {"orantili", false, true, Oran(365), ""},
    };
    for (const auto& d : durumlar) {
        // The rule set is rebuilt for each row because the counting method is part of the rules
        // and not of the call.
        const KuralSeti k = kurallar([&](Json& j) { j["kanunlar"]["765"]["indirim_hesabi"] = d.hesap; });
        Hukumlu h = hukumlu(T(1960, 1, 1), T(2024, 1, 1));
        h.firar = d.firar;
        std::vector<Dosya> dosyalar = {kanunlu("765", "500", T(2000, 1, 1), 2)};
        // An escape conviction under article 292 must have the same effect as the flag on the
        // convict. It is added second, so the 765 sentence keeps index 0, and it shows that one
        // sentence can change how another is calculated.
        if (d.firar_dosyasi) dosyalar.push_back(dosya("292", T(2023, 1, 1), 0, 6));
        const Sonuc s = hesapla(h, dosyalar, "tefrik", k);
        EXPECT_EQ(s.dosyalar[0].ks_kesirli, d.kesirli) << d.hesap << d.firar << d.firar_dosyasi;
        if (*d.satir) {
            EXPECT_TRUE(var(s.gerekce, d.satir)) << hepsi(s.gerekce);
            EXPECT_TRUE(iceren(s.gerekce, "oran: 765 sayılı TCK (mülga) → 1/2, sonra yarı süreden ayda 6 gün indirim"));
        } else {
            // The escape concerns the convict and not one sentence, so its note comes before the
            // per-sentence lines.
            EXPECT_EQ(s.gerekce[0], "Hükümlü firar etmiş (firar dosyası var veya işaretli): 765 cezalarında ayda 6 gün "
                                    "indirim uygulanmadı");
            EXPECT_TRUE(var(s.uyarilar, "Firar tespit edildi: 765 sayılı TCK cezaları indirimsiz 1/2 ile hesaplandı. Teyit edin."));
            EXPECT_TRUE(iceren(s.gerekce, "oran: 765 sayılı TCK (mülga) → 1/2 (hükümlü FİRAR ettiği için ayda 6 gün indirim YOK)"));
        }
    }
    // A penal-code sentence executed under the repealed law takes the 765 rule.
    const KuralSeti k = kurallar();
    // Crime date, law and term are ordinary penal-code data; infaz_647 alone brings in the 765
    // rule. The result of 292 days also shows that the unpatched fixture counts months
    // proportionally, since full months would give 293.
    Dosya eski = dosya("142", T(2004, 1, 1), 2);
    eski.infaz_647 = true;
    EXPECT_EQ(tek(k, eski).dosyalar[0].ks_kesirli, Oran(292));
}

// Compares the rate written in the document with the calculated one. A difference changes no
// result here but gives a warning with a likely cause, picked from the two rates and the sentence:
// 3/4 against 2/3 suggests missing recidivism, 1/1 a converted fine, 1/2 against a recidivist's
// 2/3 a wrong mark.
TEST(DosyaKurali, BelgedekiOranKarsilastirmasi) {
    const KuralSeti k = kurallar();
    struct Durum {
        Dosya d;
        // Kept as free text because it comes from a document. "2/4" must match 1/2 by value, while
        // "yarım" is no fraction and must give the general hint with the text quoted as it stands.
        const char* belge;
        const char* uyari;  // "" when the rates agree
    };
    auto mukerrir = [](Dosya d) { d.mukerrirlik = 1; return d; };
    const Durum durumlar[] = {
        {dosya("81", T(2020, 1, 1), 2), "3/4", "TCK 81: BELGEDEKİ ORAN 3/4, robotun bulduğu 2/3. Olası sebep: 1. kez MÜKERRİR olabilir."},
        {dosya("142", T(2020, 1, 1), 2), "1/1",
         "TCK 142: BELGEDEKİ ORAN 1/1, robotun bulduğu 1/2. Olası sebep: para cezasından çevrilen hapis (106/9) olabilir."},
        {dosya("142", T(2020, 1, 1), 2), "2/4", ""},
        {mukerrir(dosya("142", T(2020, 1, 1), 2)), "1/2",
         "TCK 142: BELGEDEKİ ORAN 1/2, robotun bulduğu 2/3. Olası sebep: mükerrir işaretlenmiş ama belgede normal oran "
         "var; mükerrirlik kaldırılmalı olabilir."},
        {dosya("142", T(2013, 1, 1), 2), "2/5",
         "TCK 142: BELGEDEKİ ORAN 2/5, robotun bulduğu 1/2. Olası sebep: 28.06.2014 öncesi suç; eski oran uygulanıyor olabilir."},
        {dosya("142", T(2020, 1, 1), 2), "yarım",
         "TCK 142: BELGEDEKİ ORAN yarım, robotun bulduğu 1/2. Olası sebep: madde/fıkra/bent veya işaretleri (eşe "
         "karşı, örgüt, terör) kontrol edin."},
    };
    for (const auto& d : durumlar) {
        // The table is const, so the document rate is set on a copy.
        Dosya x = d.d;
        x.oran_belgede = d.belge;
        const Sonuc s = tek(k, x);
        if (*d.uyari) {
            EXPECT_TRUE(var(s.uyarilar, d.uyari)) << d.belge << hepsi(s.uyarilar);
        } else {
            // Looks for a fragment and not an empty list, so an unrelated warning does not break
            // the row where the rates agree.
            EXPECT_FALSE(iceren(s.uyarilar, "BELGEDEKİ ORAN")) << hepsi(s.uyarilar);
        }
    }
    // Final on 01.12.2019 for a crime of 01.01.2020: an impossible order of dates is reported as a
    // warning, and the calculation still returns a result.
    Dosya ters = dosya("142", T(2020, 1, 1), 2);
    ters.kesinlesme_tarihi = T(2019, 12, 1);
    EXPECT_TRUE(var(tek(k, ters).uyarilar, "TCK 142: kesinleşme tarihi suç tarihinden önce, kontrol edin."));
    // "Today" is the caller's: a crime date after it is flagged, whatever the clock says.
    const auto gelecek = [&](std::optional<Tarih> bugun) {
        return var(hesapla(hukumlu(T(1980, 1, 1), T(2024, 1, 1)), {dosya("142", T(2024, 3, 1), 2)}, "tefrik", k, "lehe",
                           bugun)
                       .uyarilar,
                   "TCK 142: suç tarihi 01.03.2024 gelecekte görünüyor, yazım hatası olabilir.");
    };
    // The crime is dated 01.03.2024. Seen from 01.02.2024 it lies ahead and is flagged.
    EXPECT_TRUE(gelecek(T(2024, 2, 1)));
    // The limit is strict: a crime dated today is not in the future.
    EXPECT_FALSE(gelecek(T(2024, 3, 1)));
    // Without a date for today the check is skipped and does not fall back to the system clock.
    EXPECT_FALSE(gelecek(std::nullopt));
}

// The open-prison section the fixture is patched with. A rule matches by article, narrowed by
// paragraph, sub-paragraph, law or the spouse mark, or else by a mark on the sentence. "kesin_az"
// asks for strictly less than the given years. "orgutlu_isaretler" names the marks that shut out
// the article rule while the mark-based rule still applies.
Json acik_kurallari() {
    return json_coz(R"({
      "madde_kurallari": [
        {"maddeler": [{"madde": "142"}], "yil": 5, "kesin_az": true},
        {"isaret": "etkin_pismanlik", "yil": 2, "kesin_az": true},
        {"maddeler": [{"madde": "82", "fikra": "1", "bent": "d", "ese_karsi": true}], "yil": 2},
        {"maddeler": [{"madde": "5", "kanun": "5941 S.K."}], "yil": 1}
      ],
      "orgutlu_isaretler": ["orgut_faaliyeti", "teror"]})");
}

// Shows which source gives the open-prison years: an exception on the article, the spouse value, a
// rule from the patched section, or the default of 7.
TEST(DosyaKurali, AcikYillari) {
    const KuralSeti k = kurallar([](Json& j) { j["acik_yonetmelik"] = acik_kurallari(); });
    struct Durum {
        Dosya d;
        // An empty value means there is no year limit to report, as for organised 142. It is not
        // the same as 0 years.
        std::optional<int> acik;
        bool kesin_az;
    };
    // Sets all three marks at once, overwriting what the sentence had, so a row shows its full
    // combination.
    auto bayrak = [](Dosya d, bool orgut, bool pisman, bool es) {
        d.orgut_faaliyeti = orgut;
        d.etkin_pismanlik = pisman;
        d.ese_karsi = es;
        return d;
    };
    // The rule for 82 needs paragraph 1, sub-paragraph d and the spouse mark together. Without the
    // mark this sentence falls back to 7 years, with it the rule gives 2.
    Dosya d82 = dosya("82", T(2020, 1, 1), 2);
    d82.fikra = "1";
    d82.bent = "d";
    const Durum durumlar[] = {
        {dosya("157", T(2020, 1, 1), 2), 4, false},                          // per-article exception
        {bayrak(dosya("81", T(2020, 1, 1), 2), false, false, true), 3, false},  // acik_ese_karsi
        {dosya("142", T(2020, 1, 1), 2), 5, true},                           // regulation rule
        {bayrak(dosya("142", T(2020, 1, 1), 2), true, false, false), std::nullopt, false},  // organised
        {bayrak(dosya("142", T(2020, 1, 1), 2), true, true, false), 2, true},  // organised, flag rule stays
        {d82, 7, false},                                                     // rule needs against the spouse
        {bayrak(d82, false, false, true), 2, false},
        {kanunlu("5941", "5", T(2020, 1, 1), 2), 1, false},                  // row of another law
        {dosya("5", T(2020, 1, 1), 2), 7, false},
    };
    for (const auto& d : durumlar) {
        const Sonuc s = tek(k, d.d);
        EXPECT_EQ(s.dosyalar[0].acik_yil, d.acik) << d.d.madde_metni();
        // The strictness flag is tested next to the years because it moves the date by a day.
        EXPECT_EQ(s.dosyalar[0].acik_kesin_az, d.kesin_az) << d.d.madde_metni();
    }
    // "Less than 5 years": the day after the 5-year date (40 years from 01.01.2010, KS 27.12.2029).
    const Sonuc s = tek(k, dosya("142", T(2009, 6, 1), 40), T(1970, 1, 1), T(2010, 1, 1));
    // 40 years at 1/2 are 20 × 365 = 7300 days, which end on 27.12.2029. Five years back is
    // 27.12.2024, when exactly 5 years remain; "less than 5" begins on the next day.
    EXPECT_EQ(s.acik_tarihi, T(2024, 12, 28));
    EXPECT_TRUE(var(s.gerekce, "Açık Yön. 6/2: KS'ye '5 yıldan az' süre kalması → 5 yıl kala günün ertesi")) << hepsi(s.gerekce);
}

// Two extra rights with different effects. GM6 ("esitle") lifts supervised release up to a number
// of years, GM10_6 ("ekle") adds years to both supervised release and the open-prison period. The
// parameters let a test drop the second right or change the level of the first.
Json ek_haklar(bool gm10 = true, int gm6_yil = 3) {
    Json j = json_coz(R"([
      {"kod": "GM6", "ad": "Geçici 6", "etki": "esitle", "yil": 3, "alanlar": ["ds"], "suc_tarihi_en_gec": "2020-03-30",
       "haric_turler": ["kasten"], "haric_isaretler": ["teror", "orgut_faaliyeti"]},
      {"kod": "GM10_6", "ad": "Geçici 10/6", "etki": "ekle", "yil": 3, "alanlar": ["ds", "acik"],
       "suc_tarihi_en_gec": "2023-07-31", "tum_dosyalar_sarti": true, "haric_turler": ["orgut_220"],
       "kesinlesme_sartli": {"maddeler": [{"madde": "102"}], "isaretler": [], "kesinlesme_en_gec": "2023-07-31"}}])");
    // GM6 sits at index 0 and GM10_6 at index 1, and both edits here go by position. Reordering
    // the array above would patch the wrong right.
    j[0]["yil"] = gm6_yil;
    if (!gm10) j.erase(1);
    return j;
}

// Checks who gets a right and what it adds. With both, supervised release is raised to 3 years and
// then extended by 3 to 6, and the open-prison period goes from 7 to 10. With a crime date after
// 30.03.2020 GM6 falls away, leaving 1 + 3 = 4.
TEST(EkHaklar, UygunlukVeUygulama) {
    const KuralSeti k = kurallar([](Json& j) { j["ek_haklar"] = ek_haklar(); });
    const Hukumlu h = hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    struct Durum {
        std::vector<Dosya> dosyalar;
        // Every listed line must appear in the reasoning. The row with two sentences needs three:
        // the note that GM10_6 is refused for all, and one line per sentence with its own reason.
        std::vector<std::string> satirlar;
        int ds_yil;  // of the first sentence
    };
    // Both marks are set so that the refusal text has to list the two of them. GM6 excludes them
    // but GM10_6 does not, so 3 years are still added; "açık yok" stays as it is, since adding
    // years does not create an open-prison period.
    auto bayrak = [](Dosya d) { d.orgut_faaliyeti = true; d.teror = true; return d; };
    const Durum durumlar[] = {
        {{dosya("142", T(2019, 1, 1), 2)}, {"      [TCK 142] DS 6 yıl, açık 10 | GM6: uygulandı; GM10_6: uygulandı"}, 6},
        {{dosya("142", T(2021, 1, 1), 2)}, {"      [TCK 142] DS 4 yıl, açık 10 | GM6: suç tarihi 30.03.2020 sonrası; GM10_6: uygulandı"}, 4},
        {{dosya("142", T(2019, 1, 1), 2), dosya("220", T(2019, 1, 1), 2)},
         {"GM10_6: dosyalardan en az biri şartı sağlamadığı için HİÇBİR dosyaya uygulanmadı",
          "      [TCK 142] DS 3 yıl, açık 7 | GM6: uygulandı; GM10_6: diğer dosya(lar) şartı sağlamıyor",
          "      [TCK 220] DS 3 yıl, açık yok | GM6: uygulandı; GM10_6: bu suç türü kapsam dışı"},
         3},
        {{bayrak(dosya("142", T(2019, 1, 1), 2))}, {"      [TCK 142] DS 3 yıl, açık yok | GM6: kapsam dışı (orgut_faaliyeti, teror); GM10_6: uygulandı"}, 3},
    };
    for (const auto& d : durumlar) {
        const Sonuc s = hesapla(h, d.dosyalar, "tefrik", k);
        for (const auto& satir : d.satirlar) EXPECT_TRUE(var(s.gerekce, satir)) << satir << hepsi(s.gerekce);
        EXPECT_EQ(s.dosyalar[0].ds_yil, d.ds_yil) << d.satirlar[0];
    }
    // The applied rights are also returned as codes, with the equalising one before the adding
    // one.
    const Sonuc ikisi = hesapla(h, {dosya("142", T(2019, 1, 1), 2)}, "tefrik", k);
    EXPECT_EQ(ikisi.dosyalar[0].uygulanan_haklar, (std::vector<std::string>{"GM6", "GM10_6"}));
}

// One sentence is run in three states: no finalisation date, one past the limit, and one within
// it. The crime of 2022 is too late for GM6, so the years seen here come from GM10_6 alone.
TEST(EkHaklar, KesinlesmeSarti) {
    const KuralSeti k = kurallar([](Json& j) { j["ek_haklar"] = ek_haklar(); });
    const Hukumlu h = hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    Dosya d = dosya("102", T(2022, 1, 1), 2);
    // The paragraph shows up in the messages as "102/1"; the condition in the rules names the
    // article alone and still matches.
    d.fikra = "1";
    try {
        hesapla(h, {d}, "tefrik", k);
        ADD_FAILURE();
    } catch (const EksikBilgi& e) {
        // The right depends on a date that is missing, so hesapla must ask for it and not guess
        // either way. The message names the sentence, the right and the limit.
        EXPECT_STREQ(e.what(), "TCK 102/1 için GM10_6 hesabında KESİNLEŞME TARİHİ gerekli (kesinleşme 31.07.2023 ve öncesi olmalı).");
    }
    // One day past the limit of 31.07.2023: the right is refused with a reason and supervised
    // release stays at 1 year.
    d.kesinlesme_tarihi = T(2023, 8, 1);
    Sonuc s = hesapla(h, {d}, "tefrik", k);
    EXPECT_TRUE(iceren(s.gerekce, "GM10_6: kesinleşme 01.08.2023, 31.07.2023 sonrası")) << hepsi(s.gerekce);
    EXPECT_EQ(s.dosyalar[0].ds_yil, 1);
    // Within the limit the 3 years are added, 1 + 3 = 4. The warning remains because the rule also
    // needs the convict to have been in prison on that day, which the input does not say.
    d.kesinlesme_tarihi = T(2023, 7, 1);
    s = hesapla(h, {d}, "tefrik", k);
    EXPECT_TRUE(iceren(s.gerekce, "GM10_6: kesinleşme 01.07.2023 ≤ 31.07.2023 → uygulandı")) << hepsi(s.gerekce);
    EXPECT_TRUE(var(s.uyarilar, "TCK 102/1: GM10_6 kesinleşme şartıyla uygulandı. Hükümlünün 31.07.2023 tarihinde kurumda olduğunu teyit edin."));
    EXPECT_EQ(s.dosyalar[0].ds_yil, 4);
    // 82 without its sub-paragraph gets the extra right and the warning.
    const Sonuc s82 = hesapla(h, {dosya("82", T(2022, 1, 1), 2)}, "tefrik", k);
    // A missing sub-paragraph gives a warning and a result, unlike the missing date above, which
    // stops the calculation.
    EXPECT_TRUE(var(s82.uyarilar,
                    "TCK 82: TCK 82/1 BENDİ belirtilmemiş. Bent d, e veya f ise GM 10/6 ancak hüküm 31.07.2023 ve "
                    "öncesinde kesinleşmişse uygulanır (7571 s.K.). Bendi ve kesinleşme tarihini kontrol edin."))
        << hepsi(s82.uyarilar);
}

// Tests how special situations combine with the extra rights. The order is fixed: equalise first,
// then lift to the special situation's years if that is more, then add. With GM6 at 1 year and
// serious illness at 2, the adding right gives 2 + 3 = 5.
TEST(EkHaklar, OzelDurumlar) {
    const Json ds_105A = json_coz(R"({
      "ozel_durumlar": [{"kod": "agir_hasta", "yil": 2, "ad": "Ağır hastalık", "dayanak": "5275 md. 105/A/3-b"}],
      "gm6_2": {"kosul_kodlari": ["yas_70"], "haric_turler": ["agir"], "suc_tarihi_en_gec": "2020-03-30", "yil": 4,
                "ad": "5275 Geçici 6/2"}})");
    struct Durum {
        bool gm10;
        // Level GM6 equalises to. 3 hides the illness value of 2, while 1 lets it show.
        int gm6_yil;
        Tarih dogum;
        bool agir_hasta;
        bool orgut;
        int ds_yil;
        const char* satir;
    };
    const Durum durumlar[] = {
        // An equalising right to 3 years beats a special situation of 2.
        {false, 3, T(1980, 1, 1), true, false, 3, "      [TCK 142] DS 3 yıl, açık 7 | GM6: uygulandı"},
        // At 1 year the special situation lifts it to 2; the adding right then adds 3.
        {false, 1, T(1980, 1, 1), true, false, 2, "      [TCK 142] DS 2 yıl, açık 7 | GM6: uygulandı; 5275 md. 105/A/3-b (Ağır hastalık): DS 2 yıl"},
        {true, 1, T(1980, 1, 1), true, false, 5,
         "      [TCK 142] DS 5 yıl, açık 10 | GM6: uygulandı; 5275 md. 105/A/3-b (Ağır hastalık): DS 2 yıl; GM10_6: uygulandı"},
        // Over 70 at the entry: transitional 6/2.
        {false, 3, T(1945, 1, 1), false, false, 4, "      [TCK 142] DS 4 yıl, açık 7 | GM6: uygulandı; 5275 Geçici 6/2: DS 4 yıl"},
        // GM6 excludes organised activity, and so does its second paragraph.
        {false, 3, T(1945, 1, 1), false, true, 1, "      [TCK 142] DS 1 yıl, açık 7 | GM6: kapsam dışı (orgut_faaliyeti)"},
    };
    for (const auto& d : durumlar) {
        // Both patched sections are set per row, since the rights differ between rows while the
        // special situations stay the same.
        const KuralSeti k = kurallar([&](Json& j) {
            j["ek_haklar"] = ek_haklar(d.gm10, d.gm6_yil);
            j["ds_105A"] = ds_105A;
        });
        // Entry is 01.01.2020 here, so a convict born on 01.01.1945 is 75 on entry and meets the
        // over-70 condition without any situation being entered by hand.
        Hukumlu h = hukumlu(d.dogum, T(2020, 1, 1));
        if (d.agir_hasta) h.ozel_durumlar.push_back("agir_hasta");
        // The crime of 2019 lies before the date limits of GM6, GM10_6 and the 6/2 rule, so a
        // refusal in this table cannot come from the crime date.
        Dosya x = dosya("142", T(2019, 1, 1), 2);
        x.orgut_faaliyeti = d.orgut;
        const Sonuc s = hesapla(h, {x}, "tefrik", k);
        EXPECT_EQ(s.dosyalar[0].ds_yil, d.ds_yil) << d.satir;
        // The full line is compared because it also shows the order in which the rights were
        // applied, which the number of years alone does not prove.
        EXPECT_TRUE(var(s.gerekce, d.satir)) << d.satir << hepsi(s.gerekce);
    }
}

}  // namespace
}  // namespace kovelti
