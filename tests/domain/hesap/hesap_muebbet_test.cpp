// Life sentences: KS years, the combined period, the repealed-code table with
// escapes and the full-term date, worked out by hand from 5275 md. 107-108 and
// the fixture rule file (defaults where the file gives no value).
#include <gtest/gtest.h>

#include "domain/hesap/hesap.hpp"
#include "ortak_test_yardim/hesap2_ornek.hpp"

namespace kovelti {
namespace {

using ek::T;

// Builds a life sentence: the term in years is 0 and the kind of life sentence in the muebbet
// field carries the meaning. The default crime date in 2023 places it under the current code.
Dosya muebbet(const char* madde, const char* tur = "muebbet", Tarih suc = T(2023, 5, 1)) {
    Dosya d = ek::dosya(madde, suc, 0);
    d.muebbet = tur;
    return d;
}

// One table row: the sentences go in together, and the release days, both dates and one reasoning
// line come out. ks_gun counts years of 365 days, while the full-term date of a life sentence runs
// in calendar years, so the two must not be derived from each other.
struct MuebbetDurumu {
    const char* ad;
    std::vector<Dosya> dosyalar;
    std::int64_t ks_gun;
    Tarih ks, hakederek;
    const char* gerekce;        // one expected reasoning line (exact)
    const char* uyari;          // one expected warning (exact), or nullptr
};
// ctest names a row by this rather than by its bytes.
void PrintTo(const MuebbetDurumu& d, std::ostream* os) { *os << d.ad; }

// Changes a copy inside a table row, where statements are not possible. The parameter is a plain
// function pointer, so the lambda passed in must not capture anything.
Dosya ile(Dosya d, void (*f)(Dosya&)) {
    f(d);
    return d;
}

class MuebbetTablosu : public ::testing::TestWithParam<MuebbetDurumu> {};

TEST_P(MuebbetTablosu, KSVeBihakkin) {
    const auto& c = GetParam();
    const KuralSeti k = ek::kurallar();
    // The entry date is the same for all rows, so the expected dates follow from it: 01.01.2024 +
    // 8760 days is 26.12.2047, six days short of 24 calendar years because of the six leap days.
    const Hukumlu h = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    const Sonuc s = hesapla(h, c.dosyalar, "tefrik", k);
    EXPECT_EQ(s.ks_gun, c.ks_gun) << ek::hepsi(s.gerekce);
    EXPECT_EQ(s.kosullu_salivere, c.ks);
    EXPECT_EQ(s.hakederek, c.hakederek) << ek::hepsi(s.gerekce);
    EXPECT_TRUE(ek::var(s.gerekce, c.gerekce)) << ek::hepsi(s.gerekce);
    // nullptr means that warnings are not looked at, not that there must be none.
    if (c.uyari) {
        EXPECT_TRUE(ek::var(s.uyarilar, c.uyari)) << ek::hepsi(s.uyarilar);
    }
}

// A row checks one reasoning line, so some inputs appear twice under different names to cover a
// second line. Names must be unique and made of letters, digits and underscores, because they
// become test names. Note the two kinds of 45 years: the organised row ends on 01.01.2069 by the
// calendar, while the cap for life plus a fixed term is 45 × 365 days and ends on 20.12.2068.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, MuebbetTablosu,
    ::testing::Values(
        // 24 years = 8760 days; full term 36 calendar years.
        MuebbetDurumu{"tek_muebbet", {muebbet("81")}, 8760, T(2047, 12, 26), T(2060, 1, 1),
                      "      [TCK 81] MÜEBBET: KS 24 yıl (107/2)", nullptr},
        MuebbetDurumu{"tek_muebbet_bihakkin", {muebbet("81")}, 8760, T(2047, 12, 26), T(2060, 1, 1),
                      "Müebbet bihakkın tahliye: (giriş − mahsup) 01.01.2024 + 36 yıl (takvim) → 01.01.2060", nullptr},
        // Recidivist aggravated life: 39 years; 39 × 3/2 = 58.5 → 59.
        MuebbetDurumu{"agir_mukerrir", {ile(muebbet("81", "agir"), [](Dosya& d) { d.mukerrirlik = 1; })}, 14235,
                      T(2062, 12, 22), T(2083, 1, 1), "      [TCK 81] AĞIRLAŞTIRILMIŞ MÜEBBET: KS 39 yıl (108/1-a tekerrür)",
                      "Müebbet bihakkın tahliye: TCK 81: KS 39 yıl (örgüt/mükerrir) → bihakkın 59 yıl kabul edildi. TEYİT EDİN."},
        // A listed type takes the recidivist periods without recidivism.
        MuebbetDurumu{"listeli_tur", {muebbet("102")}, 12045, T(2056, 12, 23), T(2074, 1, 1),
                      "      [TCK 102] MÜEBBET: KS 33 yıl (108/9 (cinsel suç / 188): 108/1 süreleri)", nullptr},
        // Organised: 30 years; 30 × 3/2 = 45 full-term years.
        MuebbetDurumu{"orgut", {muebbet("220")}, 10950, T(2053, 12, 24), T(2069, 1, 1),
                      "      [TCK 220] MÜEBBET: KS 30 yıl (107/4 örgüt)",
                      "Müebbet bihakkın tahliye: TCK 220: KS 30 yıl (örgüt/mükerrir) → bihakkın 45 yıl kabul edildi. TEYİT EDİN."},
        // Two life sentences: 30 years whatever their sum.
        MuebbetDurumu{"iki_muebbet", {muebbet("81"), muebbet("81")}, 10950, T(2053, 12, 24), T(2060, 1, 1),
                      "107/3-b: birden fazla müebbet → 30 yıl",
                      "Müebbet bihakkın tahliye: birden fazla müebbet: bihakkın en uzun müebbete göre (36 yıl) alındı. TEYİT EDİN."},
        MuebbetDurumu{"agir_ve_muebbet", {muebbet("81", "agir"), muebbet("81")}, 13140, T(2059, 12, 23), T(2069, 1, 1),
                      "107/3-a: birden fazla ağırlaştırılmış müebbet / ağırlaştırılmış müebbet + müebbet → 36 yıl", nullptr},
        // Life + 10 years at 1/2: 8760 + 1825 = 10585 < 30 years; the full
        // term 01.01.2060 + 3650 days is capped at 45 years (16425 days).
        MuebbetDurumu{"muebbet_sureli_alti", {muebbet("81"), ek::dosya("157", T(2023, 5, 1), 10)}, 10585, T(2052, 12, 24),
                      T(2068, 12, 20),
                      "107/3-d: müebbet + süreli → toplam 10585 gün (en fazla 30 yıl sınırının altında — hükümlü lehine toplam "
                      "esas alındı)",
                      nullptr},
        MuebbetDurumu{"muebbet_sureli_tavan", {muebbet("81"), ek::dosya("157", T(2023, 5, 1), 10)}, 10585, T(2052, 12, 24),
                      T(2068, 12, 20), "Bihakkın tavanı: KS üst sınırı 30 yıl × 3/2 = 45 yıl (16425 gün) → 20.12.2068", nullptr},
        MuebbetDurumu{"muebbet_sureli_ustu", {muebbet("81"), ek::dosya("157", T(2023, 5, 1), 30)}, 10950, T(2053, 12, 24),
                      T(2068, 12, 20), "107/3-d: müebbet + süreli → toplam 14235 gün, en fazla 30 yıl (10950 gün) sınırına indirildi",
                      nullptr}),
    [](const auto& i) { return std::string(i.param.ad); });

Dosya mulga(int firar = 0, bool kapali = false, Tarih suc = T(1995, 1, 1)) {
    Dosya d = muebbet("448", "muebbet", suc);
    d.kanun = "765";
    d.firar_sayisi = firar;
    d.firar_kapali = kapali;
    return d;
}

// Escapes raise the base period, and the reduction of 6 days in a 30-day month leaves 4/5 of it.
// No escape: 20 × 4/5 = 16 years = 5840 days. Two escapes: 28 years without reduction = 10220
// days. With firar_kapali set, the base is limited to 32 years and the reduction comes back.
TEST(MulgaMuebbet, FirarTablosu) {
    const KuralSeti k = ek::kurallar();
    const Hukumlu h = ek::hukumlu(T(1960, 1, 1), T(2024, 1, 1));
    struct D {
        Dosya dosya;
        std::int64_t ks_gun;
        const char* gerekce;
    };
    const std::vector<D> durumlar{
        {mulga(), 5840, "      [765 s.K. 448] 765 MÜEBBET (ağır) HAPİS: KS 16 yıl (765/647: temel 20 yıl, ayda 6 gün indirimle → 16 yıl)"},
        {mulga(2), 10220,
         "      [765 s.K. 448] 765 MÜEBBET (ağır) HAPİS: KS 28 yıl (765/647: temel 28 yıl (2 kez firar), ayda 6 gün indirim YOK "
         "(firar) → 28 yıl)"},
        // min(36, 32) × 4/5 = 25.6 years = 9344 days.
        {mulga(3, true), 9344,
         "      [765 s.K. 448] 765 MÜEBBET (ağır) HAPİS: KS 128/5 yıl (765/647: temel 32 yıl (3 kez firar), ayda 6 gün "
         "indirimle → 25.6 yıl)"},
    };
    for (const auto& c : durumlar) {
        const Sonuc s = hesapla(h, {c.dosya}, "tefrik", k);
        EXPECT_EQ(s.ks_gun, c.ks_gun) << ek::hepsi(s.gerekce);
        EXPECT_TRUE(ek::var(s.gerekce, c.gerekce)) << ek::hepsi(s.gerekce);
        // Escapes lengthen the time to conditional release but leave the full term alone.
        EXPECT_EQ(s.hakederek, T(2060, 1, 1));   // 36 years
        EXPECT_TRUE(s.dosyalar[0].mulga_muebbet);
        // A life sentence has no length in days, so it reports 0 and adds nothing to sums of fixed
        // terms.
        EXPECT_EQ(s.dosyalar[0].ceza_gun, 0);
    }
    const Sonuc s = hesapla(h, {mulga(2)}, "tefrik", k);
    // The reduction lost through escape is also given as a warning, so it is not buried in the
    // reasoning.
    EXPECT_TRUE(ek::iceren(s.uyarilar, "765 s.K. 448: 765 müebbette firar: 2 kez, indirim uygulanmadı → KS 28 yıl."));
}

// Two special cases of the repealed code: a terror crime from before 08.04.1991, and a fixed term
// next to a life sentence.
TEST(MulgaMuebbet, EskiSucVeIctima) {
    const KuralSeti k = ek::kurallar();
    const Hukumlu h = ek::hukumlu(T(1960, 1, 1), T(2024, 1, 1));
    // 07.04.1991 is the last day before the limit, so this pins the boundary. With the terror mark
    // the period is 15 years instead of the usual 16.
    Dosya eski = mulga(0, false, T(1991, 4, 7));
    eski.teror = true;
    Sonuc s = hesapla(h, {eski}, "tefrik", k);
    EXPECT_EQ(s.ks_gun, 15 * 365);
    EXPECT_TRUE(ek::var(s.uyarilar, "765 s.K. 448: 765 müebbet, suç 08.04.1991 öncesi → 15 yıl (suç 08.04.1991 öncesi, 3713 "
                                    "geçici madde (terör/siyasi suç)). TEYİT EDİN."))
        << ek::hepsi(s.uyarilar);

    // A determinate 765 sentence is merged into the 765 life sentence.
    Dosya sureli = ek::dosya("449", T(1995, 1, 1), 10);
    // Both sentences must be under 765 for this merger. Under the current code a fixed term next
    // to a life sentence adds its release days, as the 10585-day row above shows.
    sureli.kanun = "765";
    s = hesapla(h, {mulga(), sureli}, "tefrik", k);
    // 16 × 365 = 5840, the same as for the life sentence alone: the 10 years add nothing.
    EXPECT_EQ(s.ks_gun, 5840);
    // The merged 3650 days must not show up in the total of fixed terms either.
    EXPECT_EQ(s.toplam_ceza_gun, 0);
    EXPECT_TRUE(ek::var(s.gerekce, "      [765 s.K. 449] 765 içtima: süreli ceza (3650 gün) 765/647 müebbete içtima edildi "
                                   "(765 md. 70-73) → ayrıca KS süresi eklenmez"));
    EXPECT_TRUE(ek::var(s.gerekce, "765 içtima: müebbet + süreli → toplam 5840 gün (azami 30 yıl sınırının altında)"))
        << ek::hepsi(s.gerekce);
    EXPECT_EQ(s.hakederek, T(2060, 1, 1));
}

// An organised aggravated life sentence for article 302 still gets a calculated period of 36
// years, together with the warning that conditional release is not available. A reader of the
// result must look at both.
TEST(Muebbet, KSYokUyarisiVeKurulGirdisi) {
    const KuralSeti k = ek::kurallar();
    const Hukumlu h = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    Dosya d = muebbet("302", "agir");
    d.orgut_faaliyeti = true;
    const Sonuc s = hesapla(h, {d}, "tefrik", k);
    EXPECT_EQ(s.ks_gun, 36 * 365);   // organised aggravated life
    EXPECT_TRUE(ek::var(s.uyarilar, "107/16: koşullu salıverilme yok")) << ek::hepsi(s.uyarilar);
    // The years are also returned per sentence as a fraction, a type that can hold values such as
    // the 128/5 years of the escape table.
    EXPECT_EQ(s.dosyalar[0].muebbet_yil, Oran(36));
}

// Time already served shortens both dates, but not by the same amount: the childhood extra counts
// towards conditional release and not towards the full term.
TEST(Muebbet, MahsupVeCocuklukEkiBihakkinda) {
    const KuralSeti k = ek::kurallar();
    Hukumlu h = ek::hukumlu(T(1980, 1, 1), T(2024, 1, 1));
    // The 100 days already include the 40 extra ones, so the two numbers are not added together.
    h.mahsup_gun = 100;
    h.cocuk_mahsup_eki = 40;   // counts for KS only
    const Sonuc s = hesapla(h, {muebbet("81")}, "tefrik", k);
    // The full 100 days come off: 8760 − 100 = 8660 days after entry.
    EXPECT_EQ(s.kosullu_salivere, gun_ekle(T(2024, 1, 1), 8760 - 100));
    // Start = entry − (100 − 40) days = 02.11.2023; + 36 years.
    EXPECT_EQ(s.hakederek, T(2059, 11, 2));
}

}  // namespace
}  // namespace kovelti
