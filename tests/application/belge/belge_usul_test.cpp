// Recidivism and long-sentence method advisories: the negligence obstacle, rate
// suggestions, the 108/2 basis search, another recidivism method, the method
// rows and texts, the misplaced 42-year barrier and the violation hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "application/belge/belge_usul.hpp"
#include "application/belge/belge_usul_arama.hpp"
#include "domain/hesap/hesap.hpp"
#include "ortak_test_yardim/hesap_ornek.hpp"

namespace kovelti {
namespace {

using ornek::T;

// Two sentences of 2015 from 01.01.2016, no credit, under the fixture rules
// (general limit 28 years = 10220 days, recidivist 32 = 11680):
// 30 years for article 81 (2/3) as a first-time recidivist (3/4): 8212.5 days,
// extra 10950 × 1/12 = 912.5 with no basis; 20 years at 1/2: 3650 days.
// KS days 11862 are capped: Usul A 10220 + 912 = 11132, Usul B 11680, Usul C
// 10220 (no second-time rows). Full term: A with d = 912 → 107/6 11132 × 3/2 =
// 16698, flat 10220 × 3/2 = 15330, partial 15330 + 912 / 2 = 15786; B 11680 ×
// 3/2 = 17520; C 15330.
struct MukerrirOrnegi {
    KuralSeti k = ornek::kurallar();
    Hukumlu h = ornek::hukumlu(T(1980, 1, 1), T(2016, 1, 1));
    std::vector<Dosya> dosyalar;
    MukerrirOrnegi() {
        Dosya a = ornek::dosya("81", T(2015, 6, 1), 30);
        a.mukerrirlik = 1;
        dosyalar = {a, ornek::dosya("141", T(2015, 6, 1), 20)};
    }
};

const Tarih KS_A = T(2046, 6, 24), KS_B = T(2047, 12, 24), KS_C = T(2043, 12, 25);

TEST(MukerrirEngeli, TaksirVeAskeriSuc) {
    const KuralSeti k = ornek::kurallar();
    EXPECT_EQ(mukerrir_engeli(k, ornek::dosya("85", T(2020, 1, 1), 1)),
              "TCK 85 taksirli suç — TCK 58/4: kasıtlı ile taksirli suçlar arasında tekerrür uygulanmaz");
    Dosya askeri = ornek::dosya("66", T(2020, 1, 1), 1);
    askeri.kanun = "1632";
    EXPECT_EQ(mukerrir_engeli(k, askeri),
              "1632 sayılı Askeri Ceza Kanunu (sırf askerî suç) — TCK 58/4: diğer suçlarla arasında tekerrür "
              "uygulanmaz");
    Dosya eski = ornek::dosya("85", T(2000, 1, 1), 1);
    eski.kanun = "765";   // article 85 of another law is no negligent offence of the code
    EXPECT_FALSE(mukerrir_engeli(k, eski));
    EXPECT_FALSE(mukerrir_engeli(k, ornek::dosya("141", T(2020, 1, 1), 1)));
}

TEST(OranFarkiOnerileri, SatirSatir) {
    const KuralSeti k = ornek::kurallar();
    const Hukumlu h = ornek::hukumlu(T(1980, 1, 1), T(2022, 1, 1));
    struct Satir {
        std::string madde, kanun, oran;
        std::optional<int> kullanici;
    };
    const std::vector<Satir> satirlar = {
        {"141", "TCK", "1/2", {}},   // as computed
        {"141", "TCK", "2/3", {}},   // 1/2 → 2/3: first time
        {"141", "TCK", "3/4", {}},   // 1/2 → 3/4: second time
        {"141", "TCK", "1", {}},     // the fine-conversion rate
        {"85", "TCK", "2/3", {}},    // negligent offence
        {"66", "1632", "2/3", {}},   // military law
        {"141", "TCK", "2/3", 0},    // the user said: not recidivist
        {"141", "TCK", "x/y", {}},   // unreadable rate
    };
    Muddetname md;
    std::vector<Dosya> dosyalar;
    for (const auto& s : satirlar) {
        Dosya d = ornek::dosya(s.madde, T(2021, 6, 1), 2);
        d.kanun = s.kanun;
        d.oran_belgede = s.oran;
        dosyalar.push_back(d);
        OkunanDosya o;
        o.sira = static_cast<int>(md.dosyalar.size() + 1);
        o.mukerrirlik = s.kullanici;
        md.dosyalar.push_back(o);
    }
    const Oneriler o = _oran_farki_onerileri(k, md, dosyalar, h);
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o.at(2).at("mukerrirlik"), 1);
    EXPECT_EQ(o.at(3).at("mukerrirlik"), 2);
    EXPECT_EQ(o.at(4).at("para_cezasindan_cevrilen"), true);
    EXPECT_EQ(o.at(2).size() + o.at(3).size() + o.at(4).size(), 3u);

    // A child at the crime date (16) gets no recidivism suggestion.
    const Hukumlu cocuk = ornek::hukumlu(T(2005, 1, 1), T(2022, 1, 1));
    EXPECT_TRUE(_oran_farki_onerileri(k, md, {dosyalar[1]}, cocuk).empty());
}

// One sentence of 6 years (2190 days) at 1/2, first-time recidivist (2/3), from
// 01.01.2022: extra 365 days; a basis B < 365 takes 365 − B off, so KS days are
// 1095 + B: 31.12.2024 + B days, and 31.12.2025 from B = 365 on.
struct TekerrurOrnegi {
    KuralSeti k = ornek::kurallar();
    Hukumlu h = ornek::hukumlu(T(1980, 1, 1), T(2022, 1, 1));
    std::vector<Dosya> dosyalar;
    TekerrurOrnegi() {
        Dosya d = ornek::dosya("141", T(2021, 6, 1), 6);
        d.mukerrirlik = 1;
        dosyalar = {d};
    }
};

// At most 2·log2(U) + 3 calculations per method tried, U = 2191.
constexpr int YONTEM_BASINA = 2 * 12 + 3;

TEST(TekerrurSiniri, Aralik) {
    TekerrurOrnegi o;
    int sayac = 0;
    const UsulHesabi say = [&](const Hukumlu& h, const std::vector<Dosya>& d, std::string_view y) {
        ++sayac;
        return hesapla(h, d, y, o.k);
    };
    struct Vaka {
        Tarih hedef;
        std::int64_t en_az, en_cok;
    };
    for (const Vaka& v : {Vaka{T(2025, 4, 30), 120, 120}, Vaka{T(2025, 12, 31), 365, 2191}}) {
        SCOPED_TRACE(tr(v.hedef));
        sayac = 0;
        const auto s = _tekerrur_siniri_ara(o.k, o.h, o.dosyalar, v.hedef, say);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->yontem, "tefrik");
        EXPECT_EQ(s->en_az, v.en_az);
        EXPECT_EQ(s->en_cok, v.en_cok);
        EXPECT_EQ(s->satirlar, std::vector<int>{1});
        EXPECT_LE(sayac, YONTEM_BASINA);
        EXPECT_EQ(_tekerrur_siniri_bul(o.k, o.h, o.dosyalar, v.hedef)->en_az, v.en_az);
    }

    // Reached already with a basis of 0: no limit explains the document.
    sayac = 0;
    EXPECT_FALSE(_tekerrur_siniri_ara(o.k, o.h, o.dosyalar, T(2024, 12, 31), say));
    EXPECT_LE(sayac, 4 * YONTEM_BASINA);
    // Beyond what any basis reaches, or earlier than a basis of 0 gives.
    EXPECT_FALSE(_tekerrur_siniri_bul(o.k, o.h, o.dosyalar, T(2026, 1, 1)));
    EXPECT_FALSE(_tekerrur_siniri_bul(o.k, o.h, o.dosyalar, T(2024, 12, 30)));
}

TEST(TekerrurSiniri, AranacakSatirlar) {
    TekerrurOrnegi o;
    // An exact basis is the document's own: nothing to search.
    o.dosyalar[0].tekerrure_esas_ceza_gun = 100;
    EXPECT_FALSE(_tekerrur_siniri_bul(o.k, o.h, o.dosyalar, T(2025, 4, 30)));
    // An approximate one (written in years and months) is searched again.
    o.dosyalar[0].tekerrur_ek_yaklasik = true;
    const auto s = _tekerrur_siniri_bul(o.k, o.h, o.dosyalar, T(2025, 4, 30));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->en_az, 120);
    // A second-time recidivist is not limited by 108/2.
    TekerrurOrnegi iki;
    iki.dosyalar[0].mukerrirlik = 2;
    EXPECT_FALSE(_tekerrur_siniri_bul(iki.k, iki.h, iki.dosyalar, T(2025, 4, 30)));
}

TEST(MukerrirUsulBul, BaskaUsul) {
    MukerrirOrnegi o;
    // The engine's own dates for the three methods, checked against the hand values.
    for (const auto& [usul, ks] : {std::pair{"yargitay", KS_A}, std::pair{"duz32", KS_B}, std::pair{"fark34", KS_C}}) {
        Hukumlu h = o.h;
        h.mukerrir_usul = usul;
        EXPECT_EQ(hesapla(h, o.dosyalar, "tefrik", o.k).kosullu_salivere, ks) << usul;
    }
    auto b = _mukerrir_usul_bul(o.k, o.h, o.dosyalar, KS_B);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->usul, "duz32");
    EXPECT_EQ(b->yontem, "tefrik");
    EXPECT_EQ(b->sonuc.kosullu_salivere, KS_B);
    b = _mukerrir_usul_bul(o.k, o.h, o.dosyalar, KS_C);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->usul, "fark34");
    // The present method is not tried.
    EXPECT_FALSE(_mukerrir_usul_bul(o.k, o.h, o.dosyalar, KS_A));
    o.h.mukerrir_usul = "duz32";
    EXPECT_FALSE(_mukerrir_usul_bul(o.k, o.h, o.dosyalar, KS_B));
    EXPECT_EQ(_mukerrir_usul_bul(o.k, o.h, o.dosyalar, KS_A)->usul, "yargitay");
}

TEST(UsulSatirlari, MukerrirUsulleri) {
    MukerrirOrnegi o;
    auto r = mukerrir_usul_satirlari(o.k, o.h, o.dosyalar, "tefrik", KS_B);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].harf + r[1].harf + r[2].harf, "ABC");
    EXPECT_EQ(r[0].sonuc.ks_gun, 11132);
    EXPECT_EQ(r[1].sonuc.ks_gun, 11680);
    EXPECT_EQ(r[2].sonuc.ks_gun, 10220);
    EXPECT_EQ(r[0].sonuc.hakederek, T(2061, 9, 19));
    EXPECT_EQ(r[1].sonuc.hakederek, T(2063, 12, 20));
    EXPECT_EQ(r[2].sonuc.hakederek, T(2057, 12, 21));
    EXPECT_EQ(r[0].uyum, "");
    EXPECT_EQ(r[1].uyum, " ✓ belgeyle aynı");
    EXPECT_EQ(r[2].uyum, "");
    EXPECT_TRUE(r[0].secili && !r[1].secili && !r[2].secili);

    r = mukerrir_usul_satirlari(o.k, o.h, o.dosyalar, "tefrik", gun_ekle(KS_A, 7));
    EXPECT_EQ(r[0].uyum, " ≈ belgeyle 7 gün fark");
    r = mukerrir_usul_satirlari(o.k, o.h, o.dosyalar, "tefrik", gun_ekle(KS_A, -11));
    EXPECT_EQ(r[0].uyum, "");
    o.h.mukerrir_usul = "fark34";
    r = mukerrir_usul_satirlari(o.k, o.h, o.dosyalar, "tefrik");
    EXPECT_TRUE(!r[0].secili && !r[1].secili && r[2].secili);
    EXPECT_EQ(r[2].uyum, "");

    o.h.mukerrir_usul = "yargitay";
    const std::string metin = mukerrir_usul_metni(o.k, o.h, o.dosyalar, "tefrik", KS_B);
    const std::string beklenen_bas =
        "MÜKERRİR TAVANI — birden fazla süreli cezada KS için ÜÇ USUL:\n"
        "  Usul A (Yargıtay usulü — ANA HESAP): KS 24.06.2046 (11132 gün), hakederek 19.09.2061 ◄ SEÇİLİ\n"
        "     Gerekçe: Önce 107/3-e gereği 28 yıl;";
    EXPECT_EQ(metin.substr(0, beklenen_bas.size()), beklenen_bas);
    EXPECT_NE(metin.find("\n  Usul B (Düz 32 yıl): KS 24.12.2047 (11680 gün), hakederek 20.12.2063 ✓ belgeyle aynı\n"
                         "     Gerekçe: 108/1-c"),
              std::string::npos);
    EXPECT_NE(metin.find("\n     İçtihat: Bu usulü destekleyen Yargıtay kararı bulunamadı; bazı müddetnamelerin "
                         "NOT'unda uygulanıyor (ör. '28 yıl üzerine ... 1/2 ile 3/4 farkı olan 888 gün').\n"),
              std::string::npos);
    const std::string son =
        "\nKanun: 5275 md. 107/3-e (28 yıl), 108/1-c (mükerrirde en çok 32 yıl), 108/2 (ekleme esas cezanın en ağırını "
        "geçemez), 108/3 (ikinci kez tekerrürde 3/4), 107/4-e (örgüt; oranı 2/3'ten fazla suçlar, 32 yıl). Seçmek "
        "için 'mükerrir usul A', 'mükerrir usul B' veya 'mükerrir usul C' yazın.";
    ASSERT_GE(metin.size(), son.size());
    EXPECT_EQ(metin.substr(metin.size() - son.size()), son);
    EXPECT_EQ(std::count(metin.begin(), metin.end(), '\n'), 10);
}

TEST(UsulSatirlari, UcUsul) {
    MukerrirOrnegi o;
    o.h.bihakkin_duz_tavan = true;   // each row is computed with its own method
    const auto r = uc_usul_satirlari(o.k, o.h, o.dosyalar, "tefrik", T(2059, 3, 22));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].sonuc.hakederek, T(2057, 12, 21));   // 15330
    EXPECT_EQ(r[1].sonuc.hakederek, T(2059, 3, 22));    // 15786
    EXPECT_EQ(r[2].sonuc.hakederek, T(2061, 9, 19));    // 16698
    for (const auto& s : r) EXPECT_EQ(s.sonuc.kosullu_salivere, KS_A);
    EXPECT_EQ(r[0].uyum, "");
    EXPECT_EQ(r[1].uyum, " ✓ belgeyle aynı");
    EXPECT_TRUE(!r[0].secili && !r[1].secili && r[2].secili);

    const std::string metin = uc_usul_metni(o.k, o.h, o.dosyalar, "tefrik", T(2061, 9, 12));
    const std::string bas =
        "28 YIL + FARK — bihakkın için ÜÇ USUL (KS hepsinde aynı; yalnız hakederek değişir):\n"
        "  Usul A (Farksız tavan usulü — 28 yıl × kat, fark eklenmez): hakederek 21.12.2057\n"
        "     Gerekçe: Bihakkın 28 yıl tavanından katlanır";
    EXPECT_EQ(metin.substr(0, bas.size()), bas);
    EXPECT_NE(metin.find("\n  Usul C (Tam fark usulü — KS × kat (107/6 metni), ANA HESAP): hakederek 19.09.2061 ≈ "
                         "belgeyle 7 gün fark ◄ SEÇİLİ\n"),
              std::string::npos);
    const std::string son = "\n" + std::string(UC_USUL_KAYNAK) +
                            "\nRobot ana hesapta Usul C'yi (kanun metni ve 2014/826 E. içtihadına en yakın) kullanır. "
                            "Seçmek için 'usul A', 'usul B' veya 'usul C' yazın.";
    EXPECT_EQ(metin.substr(metin.size() - son.size()), son);
}

TEST(Belge42, KilitliOlmayanKs) {
    // 10 years from 01.01.2016 with 100 days credit: KS 1825 days, far below
    // 28 years. The 42-year date: 01.01.2016 + 15330 − 100 = 12.09.2057.
    const KuralSeti k = ornek::kurallar();
    Hukumlu h = ornek::hukumlu(T(1980, 1, 1), T(2016, 1, 1));
    h.mahsup_gun = 100;
    const std::vector<Dosya> dosyalar{ornek::dosya("141", T(2015, 6, 1), 10)};
    const Sonuc s = hesapla(h, dosyalar, "tefrik", k);
    Muddetname md;
    struct Vaka {
        Tarih belge;
        bool beklenen;
    };
    for (const Vaka& v : {Vaka{T(2057, 9, 27), true}, Vaka{T(2057, 8, 28), true}, Vaka{T(2057, 10, 7), false},
                          Vaka{T(2057, 9, 12), true}}) {
        md.hakederek_belge = v.belge;
        EXPECT_EQ(_belge_42_mi(k, h, md, s), v.beklenen) << tr(v.belge);
    }
    // With a childhood extra of 30 the barrier date may also be 30 days later.
    h.cocuk_mahsup_eki = 30;
    md.hakederek_belge = T(2057, 10, 27);   // 42-year date + 30 + 15
    EXPECT_TRUE(_belge_42_mi(k, h, md, s));
    h.cocuk_mahsup_eki = 0;
    EXPECT_FALSE(_belge_42_mi(k, h, md, s));
    md.hakederek_belge.reset();
    EXPECT_FALSE(_belge_42_mi(k, h, md, s));

    // The KS locked at 28 years (Usul C of the recidivist example): the barrier may belong.
    MukerrirOrnegi o;
    o.h.mukerrir_usul = "fark34";
    const Sonuc kilitli = hesapla(o.h, o.dosyalar, "tefrik", o.k);
    ASSERT_EQ(kilitli.ks_gun, 10220);
    md.hakederek_belge = gun_ekle(o.h.baslangic, 15330);
    EXPECT_FALSE(_belge_42_mi(o.k, o.h, md, kilitli));
}

TEST(DsIhlalIpucu, Farklar) {
    Muddetname md;
    MahsupSatiri s;
    s.tur = "Denetimde geçen süre";
    s.baslangic = T(2021, 1, 1);
    s.bitis = T(2021, 6, 30);
    s.gun = 180;
    s.ham = "Denetimde geçen süre 01.01.2021 - 30.06.2021 180 GÜN (İHLAL)";
    md.mahsuplar.push_back(s);
    const std::string kural =
        " Kural: ihlal tarihine KADAR denetimde geçen süre infazdır (5275 md. 105/A) ve KS ile hakederekte sayılır; "
        "yalnız ihlal tarihinden açığa iade kararının DS müdürlüğüne ulaştığı tarihe kadar geçen süre sayılmaz. "
        "Müddetnamenin kontrolü için bilgi verin.";
    EXPECT_EQ(_ds_ihlal_ipucu(md, -181, "ks"),
              "DS İHLALİ — KOŞULLU SALIVERME: belge koşullu salıverme tarihini 181 gün geç bulmuş; bu, ihlal ile biten "
              "denetim süresine (180 gün) yakın. Belge bu süreyi koşullu salıverme hesabında saymamış." + kural);
    EXPECT_EQ(_ds_ihlal_ipucu(md, 180, "hakederek"),
              "DS İHLALİ — HAKEDEREK: belge hakederek tarihini 180 gün erken bulmuş; bu, ihlal ile biten denetim "
              "süresine (180 gün) eşit. Belge bu süreyi hakederek hesabında iki kez saymış." + kural);
    EXPECT_TRUE(_ds_ihlal_ipucu(md, -183, "ks"));
    EXPECT_TRUE(_ds_ihlal_ipucu(md, 177, "ks"));
    EXPECT_FALSE(_ds_ihlal_ipucu(md, -184, "ks"));
    EXPECT_FALSE(_ds_ihlal_ipucu(md, 0, "ks"));
    EXPECT_FALSE(_ds_ihlal_ipucu(md, -180, "acik"));
    md.mahsuplar[0].ham = "Denetimde geçen süre 01.01.2021 - 30.06.2021 180 GÜN";   // ended without a violation
    EXPECT_FALSE(_ds_ihlal_ipucu(md, -180, "ks"));
}

}  // namespace
}  // namespace kovelti
