// The shipped rule file: it loads, every name it uses exists, and its values
// match the law (5275 as consolidated to Law 7593, TCK 5237), worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "domain/kural/kural_yukle.hpp"
#include "domain/kural/madde.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"
#include "ortak/oran.hpp"
#include "ortak/tarih.hpp"
#include "application/kural/kural_dosya.hpp"

namespace kovelti {
namespace {
using namespace std::chrono;

// Built from the source root given at compile time, so the tests do not depend on the working
// directory. The file name is also written out in YukleniyorVeGuncel, and both places must change
// together.
const std::filesystem::path DOSYA = std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar" / "kurallar_2026_11.json";

Tarih T(int y, unsigned a, unsigned g) { return Tarih{year{y}, month{a}, day{g}}; }
// Only for literals that are known to parse, because the result of oran_oku is dereferenced
// without a check.
Oran R(const char* m) { return *oran_oku(m); }

// Loaded once, on first use. The static pointer keeps the rule set alive until the program ends,
// so the references and pointers that the tests take into it stay valid.
const KuralSeti& kurallar() {
    static const KuralSetiPtr k = yukle(DOSYA);
    return *k;
}
// The same file as plain JSON, without the loader's typing. Tests use it where they need the keys
// as written or the order of the rows in the file.
const Json& ham() {
    static const Json j = json_coz(dosya_oku(DOSYA));
    return j;
}

// The tables below write "" for a paragraph or sub-paragraph that is not given. This turns it into
// nullopt, so that the lookup sees a missing part and not an empty one.
std::optional<std::string_view> sv(const char* s) {
    return *s ? std::optional<std::string_view>(s) : std::nullopt;
}

// The flag names that the rule file may use. A flag that is added to the file but not to this set
// makes AnilanHerAdTanimli fail.
const std::set<std::string> ISARETLER = {"ese_karsi", "yakina_karsi", "savunamayan", "orgut_faaliyeti",
                                         "teror", "deprem", "etkin_pismanlik", "orgutten_ayrildi"};

TEST(KurallarDosyasi, YukleniyorVeGuncel) {
    const KuralSeti& k = kurallar();
    EXPECT_EQ(k.surum, "2026.11");
    EXPECT_EQ(k.dosya, "kurallar_2026_11.json");
    EXPECT_EQ(k.ozet.size(), 12u);
    // The self-check reads the newest dated note; on the review day it is 0 days old.
    auto [tarih, gun] = guncellik(k, T(2026, 12, 15));
    // The review day itself is the newest dated note, so the difference is 0. A newer note in the
    // file moves this date and makes the age on 15.12.2026 negative, so both expectations have to
    // follow it.
    EXPECT_EQ(tarih, T(2026, 12, 15));
    EXPECT_EQ(gun, 0);
    // Still current (≤ 90 days) for the first quarter after the review.
    EXPECT_LE(guncellik(k, T(2027, 3, 15)).second, 90);
    // In the source tree the self-check's own search finds this file.
    EXPECT_EQ(yukle()->dosya, "kurallar_2026_11.json");
}

// Every type code, flag and special-situation code a section names must exist,
// or the rule silently never fires.
TEST(KurallarDosyasi, AnilanHerAdTanimli) {
    const KuralSeti& k = kurallar();
    const Json& j = ham();
    // Names are gathered first as pairs of place and name, and checked together at the end, so
    // that a failure can tell which section holds the unknown name.
    std::vector<std::pair<std::string, std::string>> turler, isaretler;
    auto tur_ekle = [&](const std::string& yer, const Json& liste) {
        for (const auto& t : liste) turler.emplace_back(yer, t.get<std::string>());
    };
    auto isaret_ekle = [&](const std::string& yer, const Json& liste) {
        for (const auto& t : liste) isaretler.emplace_back(yer, t.get<std::string>());
    };
    // These keys are optional. The JSON object is const, and reading an absent key with [] is not
    // allowed on a const object, so contains has to come first.
    for (const auto& h : j["ek_haklar"]) {
        const std::string yer = "ek_haklar." + h["kod"].get<std::string>();
        if (h.contains("haric_turler")) tur_ekle(yer, h["haric_turler"]);
        if (h.contains("haric_isaretler")) isaret_ekle(yer, h["haric_isaretler"]);
        if (h.contains("kesinlesme_sartli")) isaret_ekle(yer, h["kesinlesme_sartli"]["isaretler"]);
    }
    // Here and in the sections below the keys are read without a contains check, so the file must
    // have them.
    for (const auto& h : j["acik_gecici_haklar"]) {
        tur_ekle("acik_gecici_haklar", h["haric_turler"]);
        isaret_ekle("acik_gecici_haklar", h["haric_isaretler"]);
    }
    tur_ekle("ds_105A.gm6_2", j["ds_105A"]["gm6_2"]["haric_turler"]);
    tur_ekle("disiplin.gecici_8", j["disiplin"]["gecici_8"]["haric_turler"]);
    isaret_ekle("disiplin.gecici_8", j["disiplin"]["gecici_8"]["haric_isaretler"]);
    tur_ekle("kurul", j["kurul"]["turler"]);
    isaret_ekle("kurul", j["kurul"]["isaretler"]);
    tur_ekle("ozel_infaz.haric_110_9", j["ozel_infaz"]["haric_110_9"]["turler"]);
    isaret_ekle("ozel_infaz.haric_110_9", j["ozel_infaz"]["haric_110_9"]["isaretler"]);
    tur_ekle("muebbet.ks_yok_turler", j["muebbet"]["ks_yok_turler"]);
    tur_ekle("muebbet.mukerrir_sureleri_turler", j["muebbet"]["mukerrir_sureleri_turler"]);
    isaret_ekle("acik_yonetmelik.orgutlu_isaretler", j["acik_yonetmelik"]["orgutlu_isaretler"]);
    for (const auto& kural : j["acik_yonetmelik"]["madde_kurallari"])
        if (kural.contains("isaret")) isaretler.emplace_back("acik_yonetmelik.madde_kurallari", kural["isaret"].get<std::string>());
    // A law can name a type in three ways: a fixed one, a default one, or one for each row of its
    // own article map. The three are collected under the law's code.
    for (const auto& [kod, kanun] : j["kanunlar"].items()) {
        for (const char* a : {"tur", "varsayilan_tur"})
            if (kanun.contains(a)) turler.emplace_back("kanunlar." + kod, kanun[a].get<std::string>());
        if (kanun.contains("madde_esleme"))
            for (const auto& e : kanun["madde_esleme"]) turler.emplace_back("kanunlar." + kod, e["tur"].get<std::string>());
    }
    // Guards against an empty pass: if the loops above collected nothing, the checks below would
    // succeed without testing a single name.
    ASSERT_GT(turler.size(), 40u);
    for (const auto& [yer, t] : turler) EXPECT_NE(k.suc_turu(t), nullptr) << yer << ": " << t;
    for (const auto& [yer, i] : isaretler) EXPECT_TRUE(ISARETLER.count(i)) << yer << ": " << i;

    // The conditions of gm6_2 may refer to the special situations listed in the file and to this
    // one code, which the file need not list.
    std::set<std::string> durumlar = {"yas_70"};  // added by the engine from the birth date
    for (const auto& d : j["ds_105A"]["ozel_durumlar"]) durumlar.insert(d["kod"].get<std::string>());
    for (const auto& kod : j["ds_105A"]["gm6_2"]["kosul_kodlari"])
        EXPECT_TRUE(durumlar.count(kod.get<std::string>())) << kod;
}

// The rate table takes each type's first mapped key as its sample: it must
// classify as that type by itself, whichever order the table walks.
TEST(KurallarDosyasi, HerTurunIlkMaddesiFikraIstemez) {
    const KuralSeti& k = kurallar();
    std::set<std::string> gorulen;
    for (const auto& e : ham()["madde_esleme"]) {
        const std::string tur = e["tur"].get<std::string>();
        // insert reports false for a type that was met before, so only the first row of a type in
        // file order is looked at.
        if (!gorulen.insert(tur).second) continue;
        // The sample is looked up by article alone. If the first row of a type had a paragraph,
        // that lookup could ask for the paragraph instead of giving the type.
        EXPECT_FALSE(e.contains("fikra")) << tur << " türünün ilk satırı fıkralı";
        // A row holds either a range of article numbers or one article as text. For a range the
        // lower end is the sample.
        const std::string madde =
            e.contains("madde_aralik") ? std::to_string(e["madde_aralik"][0].get<int>()) : e["madde"].get<std::string>();
        EXPECT_EQ(suc_turu_bul(k, madde), tur) << "TCK " << madde;
    }
    // The same rule again in the order of the loaded map, which need not be the order of the file.
    // Here the sample is the whole key, with its paragraph and sub-paragraph where it has them.
    std::set<std::string> harita_sirasi;
    for (const auto& [anahtar, tur] : k.madde_esleme) {
        if (!harita_sirasi.insert(tur).second) continue;
        // A key has one to three parts: article, paragraph, sub-paragraph. A part beyond its end
        // becomes nullopt, so a key of two parts is looked up without a sub-paragraph.
        auto parca = [&](std::size_t i) {
            return i < anahtar.size() ? std::optional<std::string_view>(anahtar[i]) : std::nullopt;
        };
        EXPECT_EQ(suc_turu_bul(k, anahtar[0], parca(1), parca(2)), tur) << anahtar[0];
    }
    // Every type but the two with fixed samples (terror flag, Law 2937) is mapped.
    for (const auto& t : k.suc_turleri) {
        if (t.kod != "teror" && t.kod != "mit_kanunu") {
            EXPECT_TRUE(gorulen.count(t.kod)) << t.kod;
        }
    }
}

TEST(KurallarDosyasi, TakmaAdlarKanunKodundanSagCikar) {
    const KuralSeti& k = kurallar();
    // With an empty alias table the loop below could pass without showing anything about the
    // loaded rules.
    ASSERT_FALSE(k.kanun_takma.empty());
    for (const auto& [ad, kod] : ham()["kanun_takma_adlari"].items()) {
        // The alias is sent through the full clean-up of kanun_kodu and not straight to the table.
        // An alias whose spelling is changed by that clean-up, for instance by the removal of
        // "SK", would be in the file and still not be found.
        EXPECT_EQ(kanun_kodu(k, ad), kod.get<std::string>()) << ad;
    }
    EXPECT_EQ(kanun_kodu(k, "Türk Ceza Kanunu"), "TCK");
    EXPECT_EQ(kanun_kodu(k, "765 S.K."), "765");
    EXPECT_EQ(kanun_kodu(k, "tmk"), "3713");
}

// Article → crime type → rates, DS and open years, each row resting on the
// article of law named in it. Rates are for a crime on `tarih`.
TEST(KurallarDosyasi, MaddeOranTablosu) {
    // An empty fikra or bent means that it is not given. The two rates are for an adult and for a
    // child.
    struct Satir {
        const char* madde; const char* fikra; const char* bent; Tarih tarih;
        const char* tur; const char* yetiskin; const char* cocuk; int ds; int acik;  // acik -1: none
        const char* dayanak;
    };
    // The usual crime date of the table, well after the change of 28.06.2014. Rows that test the
    // earlier rates give their own date.
    const Tarih S = T(2024, 5, 10);
    // The rows for 102/2 stand on both sides of a limit: on 27.06.2014 an adult has 2/3, one day
    // later 3/4, while the child rate stays 2/3. The rows for 87 and 310 show that one article can
    // lead to different types, depending on paragraph or sub-paragraph.
    const Satir satirlar[] = {
        {"142", "1", "", S, "diger", "1/2", "1/2", 1, 7, "5275 md. 107/2 ilk cümle"},
        {"142", "2", "h", S, "diger", "1/2", "1/2", 1, 7, "107/2 ilk cümle; 142 katalogda yok"},
        {"141", "", "", S, "diger", "1/2", "1/2", 1, 7, "107/2 ilk cümle"},
        {"148", "", "", S, "diger", "1/2", "1/2", 1, 7, "107/2 ilk cümle"},
        {"86", "3", "a", S, "diger", "1/2", "1/2", 1, 7, "107/2: 86 katalogda yok"},
        {"87", "1", "", S, "diger", "1/2", "1/2", 1, 7, "107/2-b yalnız 87/2-d"},
        {"87", "2", "d", S, "iskence_eziyet", "2/3", "2/3", 1, 7, "107/2-b"},
        {"81", "", "", S, "kasten_oldurme", "2/3", "2/3", 1, 7, "107/2-a"},
        {"82", "1", "d", S, "kasten_oldurme", "2/3", "2/3", 1, 7, "107/2-a"},
        {"96", "", "", S, "iskence_eziyet", "2/3", "2/3", 1, 7, "107/2-c"},
        {"102", "1", "", S, "cinsel", "2/3", "2/3", 1, 7, "107/2-d; çocukta 107/2-e"},
        {"102", "2", "", T(2014, 6, 27), "cinsel_3_4", "2/3", "2/3", 1, 7, "Geçici 9/4: 28.06.2014 öncesi 2/3"},
        {"102", "2", "", T(2014, 6, 28), "cinsel_3_4", "3/4", "2/3", 1, 7, "108/9 (6545); çocukta 108/10, 107/2-e"},
        {"103", "", "", S, "cinsel_3_4", "3/4", "2/3", 1, 7, "108/9; çocukta 107/2-e"},
        {"104", "1", "", S, "cinsel", "2/3", "2/3", 1, 7, "107/2-d"},
        {"104", "2", "", S, "cinsel_3_4", "3/4", "2/3", 1, 7, "108/9"},
        {"105", "", "", S, "cinsel", "2/3", "2/3", 1, 7, "107/2-d"},
        {"134", "", "", S, "ozel_hayat", "2/3", "2/3", 1, 7, "107/2-f"},
        {"188", "", "", T(2014, 6, 27), "uyusturucu_ticareti", "2/3", "2/3", 1, 7, "Geçici 9/4"},
        {"188", "", "", S, "uyusturucu_ticareti", "3/4", "2/3", 1, 7, "108/9; çocukta 107/2-g"},
        {"220", "", "", S, "orgut_220", "2/3", "2/3", 1, -1, "107/4; çocukta 107/2 son cümle"},
        {"302", "", "", S, "devlet_guvenligi", "3/4", "2/3", 1, -1, "3713 md. 3, 17/1; çocukta 107/2 son cümle"},
        {"314", "", "", S, "devlet_guvenligi", "3/4", "2/3", 1, -1, "3713 md. 3, 17/1"},
        {"310", "1", "", S, "devlet_guvenligi", "3/4", "2/3", 1, -1, "3713 md. 3 (yalnız 310/1)"},
        {"310", "2", "", S, "devlet_guvenligi_diger", "1/2", "1/2", 1, 7, "107/2 ilk cümle"},
        {"305", "", "", S, "devlet_guvenligi_diger", "1/2", "1/2", 1, 7, "107/2: 303-325 katalogda yok"},
        {"328", "", "", S, "devlet_sirlari", "2/3", "2/3", 1, 7, "107/2-h"},
    };
    const KuralSeti& k = kurallar();
    for (const auto& s : satirlar) {
        const std::string ad = std::string("TCK ") + s.madde + "/" + s.fikra + "-" + s.bent + " (" + s.dayanak + ")";
        // The type found here, not the expected one, is used for the lookups below. One wrong
        // classification can therefore show up as several failures of the same row; the first of
        // them is the cause.
        const std::string tur = suc_turu_bul(k, s.madde, sv(s.fikra), sv(s.bent));
        EXPECT_EQ(tur, s.tur) << ad;
        EXPECT_EQ(ks_orani(k, tur, false, s.tarih), R(s.yetiskin)) << ad;
        EXPECT_EQ(ks_orani(k, tur, true, s.tarih), R(s.cocuk)) << ad;
        EXPECT_EQ(ds_yili(k, tur, s.tarih), s.ds) << ad;
        const SucTuru* st = k.suc_turu(tur);
        // An ASSERT, because the pointer is used on the next line. It ends the whole test, so
        // later rows are not checked after such a failure.
        ASSERT_NE(st, nullptr) << ad;
        // A type without open years has an empty optional, which becomes -1 here. That keeps it
        // apart from a real 0.
        EXPECT_EQ(st->acik_yil.value_or(-1), s.acik) << ad;
    }
}

// Types reached through the terror flag and other laws.
TEST(KurallarDosyasi, DigerKanunlarVeTerorTuru) {
    const KuralSeti& k = kurallar();
    const Tarih S = T(2024, 5, 10);
    // 314 under the terror flag is typed "teror": 3713 md. 17/1 3/4, child 107/2 son cümle 2/3, no open.
    EXPECT_EQ(ks_orani(k, "teror", false, S), R("3/4"));
    EXPECT_EQ(ks_orani(k, "teror", true, S), R("2/3"));
    // Empty, not 0: the type has no open years at all.
    EXPECT_FALSE(k.suc_turu("teror")->acik_yil.has_value());
    struct Kanun { const char* kod; const char* kural; const char* tur; };
    // With the rule "sabit_tur" a law leads to one fixed type. For this reason the rows hold no
    // article.
    const Kanun kanunlar[] = {
        {"3713", "sabit_tur", "teror"}, {"6415", "sabit_tur", "teror"}, {"4422", "sabit_tur", "orgut_220"},
        {"2937", "sabit_tur", "mit_kanunu"}, {"6136", "sabit_tur", "diger"}, {"5607", "sabit_tur", "diger"},
    };
    for (const auto& kn : kanunlar) {
        const auto* g = k.kanun(kn.kod);
        ASSERT_NE(g, nullptr) << kn.kod;
        EXPECT_EQ(g->kural, kn.kural) << kn.kod;
        // A law that has lost its type gives "" here and fails as a mismatch, without an exception
        // from reading an empty optional.
        EXPECT_EQ(g->tur.value_or(""), kn.tur) << kn.kod;
    }
    // 2937: 107/2 son cümle gives 2/3 to adults and children alike.
    EXPECT_EQ(ks_orani(k, "mit_kanunu", false, S), R("2/3"));
    EXPECT_EQ(ks_orani(k, "mit_kanunu", true, S), R("2/3"));
    // 6136 md. 13 (unlicensed firearm): ordinary 1/2.
    EXPECT_EQ(ks_orani(k, k.kanun("6136")->tur.value(), false, S), R("1/2"));
    // Repealed 765: 1/2 and 6 days a month from the half (647 md. 19).
    const auto* m = k.kanun("765");
    ASSERT_NE(m, nullptr);
    // This law carries its rate and its monthly days in its own entry, so they are read from there
    // and not through a crime type.
    EXPECT_EQ(m->kural, "mulga");
    EXPECT_EQ(m->ks_oran, R("1/2"));
    EXPECT_EQ(m->aylik_indirim_gun, 6);
    ASSERT_NE(k.kanun("TCK"), nullptr);
    // TCK is the law whose type depends on the article, unlike the laws with a fixed type above.
    EXPECT_EQ(k.kanun("TCK")->kural, "madde_esleme");
    // İİK coercive imprisonment is served in an open institution (5275 md. 14/2-d).
    EXPECT_EQ(k.kanun("2004")->tazyik.value_or(""), "iik");
    EXPECT_EQ(k.para_orani, R("1/1"));  // 106/9
}

TEST(KurallarDosyasi, FikraVeBentSorulari) {
    const KuralSeti& k = kurallar();
    struct Durum { const char* madde; const char* fikra; const char* bent; const char* mesaj; };
    // The question goes only as deep as needed: 102 and 104 ask for the paragraph, 87/2 already
    // has one and asks for the sub-paragraph. For 102/3 the paragraph is given but unknown, and
    // the answer is a message too, not a guess from another paragraph.
    const Durum durumlar[] = {
        // 102/1 is 2/3 (107/2-d), 102/2 is 3/4 (108/9): the paragraph decides.
        {"102", "", "", "TCK 102. madde için FIKRA girilmeli (oran fıkraya göre değişiyor)."},
        {"104", "", "", "TCK 104. madde için FIKRA girilmeli (oran fıkraya göre değişiyor)."},
        // 87/2-d is 2/3 (107/2-b), the other sub-paragraphs 1/2.
        {"87", "2", "", "TCK 87/2 için BENT girilmeli (oran bende göre değişiyor)."},
        // 102/3 aggravates either paragraph; the base paragraph must be given.
        {"102", "3", "", "TCK 102/3 kural dosyasında tanımlı değil, kontrol edin."},
    };
    for (const auto& d : durumlar) {
        try {
            const std::string tur = suc_turu_bul(k, d.madde, sv(d.fikra), sv(d.bent));
            // Getting a type back is the failure here. ADD_FAILURE does not leave the test, so the
            // remaining rows still run, and the message shows which type was given.
            ADD_FAILURE() << d.madde << " soru sormadı: " << tur;
        } catch (const EksikBilgi& e) {
            EXPECT_EQ(std::string(e.what()), d.mesaj);
        }
    }
}

TEST(KurallarDosyasi, MukerrirlikTablosu) {
    const KuralSeti& k = kurallar();
    struct Durum { int kez; const char* oran; const char* sonuc; };
    // In each row the result is the higher of the own rate and the rate for the count. For count 1
    // that is 2/3, so 1/2 rises to 2/3 and 3/4 stays; for count 2 it is 3/4, which no row exceeds.
    const Durum durumlar[] = {
        {1, "1/2", "2/3"},  // 108/1-d (7242)
        {1, "2/3", "2/3"},  // 108/1 son cümle: not raised above 2/3
        {1, "3/4", "3/4"},  // higher own rate kept
        {2, "1/2", "3/4"},  // 108/3 (7550)
        {2, "2/3", "3/4"},
        {2, "3/4", "3/4"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(mukerrir_orani(k, d.kez, R(d.oran)), R(d.sonuc)) << d.kez << " " << d.oran;
    // The file stops at the second time. A third must be reported and not be treated like the
    // second.
    EXPECT_THROW(mukerrir_orani(k, 3, R("1/2")), KuralHatasi);
}

TEST(KurallarDosyasi, UstSinirlarVeMuebbet) {
    const KuralSeti& k = kurallar();
    EXPECT_EQ(k.ks_ust_sinir_genel, 28);     // 107/3-e
    EXPECT_EQ(k.ks_ust_sinir_orgut, 32);     // 107/4-e
    EXPECT_EQ(k.ks_ust_sinir_mukerrir, 32);  // 108/1-c
    // This section stays JSON in the loaded rule set, so its keys are not checked by the compiler.
    // The names in the table below must match the file letter for letter.
    const Json& m = k.muebbet;
    struct Durum { const char* bolum; const char* anahtar; int yil; };
    // In both combined groups the cap with a fixed-term sentence equals the figure for several
    // life sentences: 36 and 30 in general, 40 and 34 for organised crime. A change to one value
    // of such a pair needs a look at the other.
    const Durum durumlar[] = {
        {"tek", "muebbet", 24}, {"tek", "agir", 30},                                 // 107/2
        {"orgut", "muebbet", 30}, {"orgut", "agir", 36},                             // 107/4
        {"mukerrir", "muebbet", 33}, {"mukerrir", "agir", 39},                       // 108/1-a, b
        {"birlesik_genel", "coklu_agir", 36}, {"birlesik_genel", "coklu_muebbet", 30},  // 107/3-a, b
        {"birlesik_genel", "agir_sureli_en_fazla", 36}, {"birlesik_genel", "muebbet_sureli_en_fazla", 30},
        {"birlesik_orgut", "coklu_agir", 40}, {"birlesik_orgut", "coklu_muebbet", 34},  // 107/4-a, b
        {"birlesik_orgut", "agir_sureli_en_fazla", 40}, {"birlesik_orgut", "muebbet_sureli_en_fazla", 34},
    };
    // at throws on a missing section or key, so a renamed entry ends the test with an error and
    // cannot be read as 0.
    for (const auto& d : durumlar) EXPECT_EQ(m.at(d.bolum).at(d.anahtar).get<int>(), d.yil) << d.bolum << "." << d.anahtar;
}

TEST(KurallarDosyasi, AcikYonetmelikSinirlari) {
    const Json& a = kurallar().acik_yonetmelik;
    // yol is a JSON pointer from the top of this section. A number in it is an array index:
    // "/kapali_min/0/..." means the first row, so the order of that list matters.
    struct Durum { const char* yol; int yil; };
    const Durum durumlar[] = {
        {"/dogrudan_acik/kasitli_yil", 3}, {"/dogrudan_acik/taksirli_yil", 5},   // Açık Yön. 5
        {"/yuksek_guvenlik_ks_kala_yil", 3},                                     // 6/1-c
        {"/hakim_onayi/toplam_ceza_yil", 10},                                    // 5275 md. 14/4
        {"/gecici_1_toplam_ceza_yil_alti", 5},                                   // Açık Yön. Geçici 1
        {"/kapali_min/0/toplam_ceza_yil_alti", 10},                              // 6/1-a
    };
    for (const auto& d : durumlar) EXPECT_EQ(a.at(Json::json_pointer(d.yol)).get<int>(), d.yil) << d.yol;
    // 14/4: intentional killing, sexual offences and drug trafficking.
    EXPECT_EQ(a.at("hakim_onayi").at("maddeler").get<std::vector<std::string>>(),
              (std::vector<std::string>{"81", "82", "83", "102", "103", "104", "105", "188"}));
}

TEST(KurallarDosyasi, EkHaklar) {
    const KuralSeti& k = kurallar();
    // The explicit return type makes this hand out a reference to the entry in the rule set, not a
    // copy. The code asked for must exist in the list.
    auto bul = [&](const std::string& kod) -> const EkHak& {
        auto it = std::find_if(k.ek_haklar.begin(), k.ek_haklar.end(), [&](const EkHak& h) { return h.kod == kod; });
        EXPECT_NE(it, k.ek_haklar.end()) << kod;
        return *it;
    };
    // Geçici 6/1: crimes up to 30.03.2020, DS one year becomes three.
    const EkHak& gm6 = bul("GM6");
    // "esitle" sets the period to the given years, so one year becomes 3. The entry GM10_6 below
    // uses "ekle", where its 3 years are added; mixing up the two words changes the result while
    // the number stays the same.
    EXPECT_EQ(gm6.etki, "esitle");
    EXPECT_EQ(gm6.yil, 3);
    // This is the last day that still counts. The limits of the period lists work the other way
    // round and name the first day that no longer counts, so copying a date from one to the other
    // shifts it by a day.
    EXPECT_EQ(gm6.suc_tarihi_en_gec, T(2020, 3, 30));
    EXPECT_EQ(gm6.alanlar, std::vector<std::string>{"ds"});
    // 6/1 does not list organised crime (220) or Law 2937.
    auto gm6_haric = [&](const char* t) {
        // Exactly one, so a type that is listed twice fails as well as one that is missing.
        return std::count(gm6.haric_turler.begin(), gm6.haric_turler.end(), t) == 1;
    };
    for (const char* t : {"kasten_oldurme", "iskence_eziyet", "cinsel_3_4", "ozel_hayat", "uyusturucu_ticareti",
                          "devlet_guvenligi_diger", "devlet_sirlari", "teror"})
        EXPECT_TRUE(gm6_haric(t)) << t;
    // Types that must stay out of the exclusion list. Adding one of them by mistake would take the
    // right away from its crimes.
    for (const char* t : {"orgut_220", "mit_kanunu", "diger"}) EXPECT_FALSE(gm6_haric(t)) << t;

    // Geçici 10/6: DS and open three years earlier; 7571's exceptions only for judgments final after 31.07.2023.
    const EkHak& gm10 = bul("GM10_6");
    EXPECT_EQ(gm10.etki, "ekle");
    EXPECT_EQ(gm10.yil, 3);
    EXPECT_EQ(gm10.suc_tarihi_en_gec, T(2023, 7, 31));
    EXPECT_TRUE(gm10.tum_dosyalar_sarti);
    // Must hold before the optional is dereferenced below, here and inside the sartli helper.
    ASSERT_TRUE(gm10.kesinlesme_sartli.has_value());
    EXPECT_EQ(gm10.kesinlesme_sartli->kesinlesme_en_gec, T(2023, 7, 31));
    EXPECT_EQ(gm10.kesinlesme_sartli->isaretler, std::vector<std::string>{"deprem"});
    auto sartli = [&](const char* m, const char* f, const char* b) {
        // True when at least one row of the conditional list covers the article. The match is left
        // to madde_eslesir, so these checks also cover how a row without paragraph or
        // sub-paragraph is read.
        return std::any_of(gm10.kesinlesme_sartli->maddeler.begin(), gm10.kesinlesme_sartli->maddeler.end(),
                           [&](const MaddeSatiri& s) { return madde_eslesir(s, m, sv(f), sv(b)); });
    };
    EXPECT_TRUE(sartli("82", "1", "d"));
    EXPECT_TRUE(sartli("82", "1", "f"));
    // Only some sub-paragraphs of 82/1 are listed. This fails if a row is widened to the whole
    // article or paragraph.
    EXPECT_FALSE(sartli("82", "1", "a"));
    EXPECT_TRUE(sartli("102", "1", ""));
    EXPECT_TRUE(sartli("103", "", ""));
    EXPECT_TRUE(sartli("104", "2", ""));
    EXPECT_FALSE(sartli("104", "1", ""));  // 7571 names only 104/2 and 104/3
    EXPECT_FALSE(sartli("105", "", ""));
    EXPECT_EQ(gm10.kosullar.at("ds_icin_acikta_min_gun").get<int>(), 90);  // "en az üç ay"

    // Geçici 9/6: open one year earlier, usable until 31.07.2023.
    ASSERT_EQ(k.acik_gecici_haklar.size(), 1u);
    const auto& gm9 = k.acik_gecici_haklar[0];
    EXPECT_EQ(gm9.kod, "GM9_6");
    EXPECT_EQ(gm9.ek_yil, 1);
    EXPECT_EQ(gm9.uygulama_son_tarih, T(2023, 7, 31));
    // The rows are read by position: the first gives 30 days for a total below 10 years, the
    // second 90 days. Swapping them in the file fails the checks below.
    ASSERT_EQ(gm9.kapali_min_gun.size(), 2u);
    EXPECT_EQ(gm9.kapali_min_gun[0].toplam_ceza_yil_alti, 10);
    EXPECT_EQ(gm9.kapali_min_gun[0].gun, 30);
    EXPECT_EQ(gm9.kapali_min_gun[1].gun, 90);
}

TEST(KurallarDosyasi, DsOzelDurumlari) {
    const Json& ds = kurallar().ds_105A;
    // Collected by code, so the order in the file does not matter. Reading a code that is not
    // there gives 0, which fails against the expected years.
    std::map<std::string, int> yil;
    for (const auto& d : ds.at("ozel_durumlar")) yil[d.at("kod").get<std::string>()] = d.at("yil").get<int>();
    EXPECT_EQ(yil["kadin_0_6"], 2);   // 105/A/3-a
    EXPECT_EQ(yil["agir_hasta"], 3);  // 105/A/3-b
    EXPECT_EQ(ds.at("gm6_2").at("yil").get<int>(), 4);  // Geçici 6/2-a
    // The rate is compared as text, so an equal rate in another spelling, such as "2/20", would
    // fail.
    EXPECT_EQ(ds.at("kurumda_min_oran").get<std::string>(), "1/10");  // 105/A/1 (7550)
    EXPECT_EQ(ds.at("kurumda_min_gun").get<int>(), 5);
}

// Which child-day rule a crime date falls under, and its factors.
TEST(KurallarDosyasi, CocukGunSayimi) {
    const KuralSeti& k = kurallar();
    // Finds the row for a crime date in the same way for every check of this test: the first row
    // that covers the date, or null when there is none.
    auto kural = [&](const Tarih& suc) -> const CocukGunKurali* {
        for (const auto& c : k.cocuk_gun_sayimi) {
            // A row has one of two forms. With suc_tarihi_en_gec it covers the days up to and
            // including that date. Otherwise it begins after suc_tarihi_sonra, which must then be
            // present, and ends before suc_tarihi_once, or stays open if that is empty.
            bool icinde = c.suc_tarihi_en_gec ? suc <= *c.suc_tarihi_en_gec
                                              : (suc > *c.suc_tarihi_sonra && (!c.suc_tarihi_once || suc < *c.suc_tarihi_once));
            if (icinde) return &c;
        }
        return nullptr;
    };
    // The pairs hold an age limit and its factor: {15, 3} means factor 3 below the age of 15.
    // istisna is the number of excluded articles.
    struct Durum { Tarih suc; std::vector<std::pair<int, int>> katsayi; std::size_t istisna; };
    // The dates are the last and first days around each change. On 30.03.2020 there are two
    // factors, one day later only {15, 2}; on 18.08.2026 the factor stays the same and only the
    // exclusions begin.
    const Durum durumlar[] = {
        {T(2020, 3, 30), {{15, 3}, {18, 2}}, 0},  // Geçici 6/4
        {T(2020, 3, 31), {{15, 2}}, 0},           // 107/5 (7242)
        {T(2026, 8, 17), {{15, 2}}, 0},
        {T(2026, 8, 18), {{15, 2}}, 7},           // 107/5 (7593): 81, 82, 83, 102, 103, 188, 220
    };
    for (const auto& d : durumlar) {
        const auto* c = kural(d.suc);
        ASSERT_NE(c, nullptr) << iso_yaz(d.suc);
        std::vector<std::pair<int, int>> kat;
        for (const auto& x : c->katsayilar) kat.emplace_back(x.yas_alti, x.kat);
        // Compares the order too: the row for the lower age has to come first.
        EXPECT_EQ(kat, d.katsayi) << iso_yaz(d.suc);
        EXPECT_EQ(c->haric_maddeler.size(), d.istisna) << iso_yaz(d.suc);
    }
    const auto* yeni = kural(T(2026, 9, 1));
    ASSERT_NE(yeni, nullptr);
    // The size check above would also accept seven wrong articles, so a few are tested by name,
    // and 104/1 as one that must not be covered.
    for (const char* m : {"81", "188", "220"})
        EXPECT_TRUE(std::any_of(yeni->haric_maddeler.begin(), yeni->haric_maddeler.end(),
                                [&](const MaddeSatiri& s) { return madde_eslesir(s, m); }))
            << m;
    EXPECT_FALSE(std::any_of(yeni->haric_maddeler.begin(), yeni->haric_maddeler.end(),
                             [&](const MaddeSatiri& s) { return madde_eslesir(s, "104", "1"); }));
}

// The sixteen discipline codes and their removal periods (5275 md. 48/4 adults,
// 48/5 children).
TEST(KurallarDosyasi, DisiplinKodlariVeKaldirmaSureleri) {
    const Json& d = kurallar().disiplin;
    // Days, months and years are separate because the periods are not converted: three months are
    // stored as 3 months and not as 90 days. In the rows below at most one of the three differs
    // from 0.
    struct Durum { const char* tablo; const char* kod; int gun, ay, yil; bool hucre; };
    const Durum durumlar[] = {
        {"yetiskin", "kinama", 15, 0, 0, false},             // 48/4-a
        {"yetiskin", "etkinlik", 0, 1, 0, false},            // 48/4-b
        {"yetiskin", "ucretli_is", 0, 3, 0, false},          // 48/4-c
        {"yetiskin", "haberlesme", 0, 3, 0, false},          // 48/4-d
        {"yetiskin", "ziyaretci", 0, 3, 0, false},           // 48/4-e
        {"yetiskin", "hucre_44_2", 0, 6, 0, true},           // 48/4-f
        {"yetiskin", "hucre_44_3", 0, 0, 1, true},           // 48/4-f
        {"yetiskin", "hucre_ziyaretci_44_2", 0, 6, 0, true}, // 48/4-g
        {"yetiskin", "hucre_ziyaretci_44_3", 0, 0, 1, true}, // 48/4-g
        {"cocuk", "uyarma", 0, 0, 0, false},                 // 48/5-a
        {"cocuk", "kinama", 0, 0, 0, false},                 // 48/5-a
        {"cocuk", "onarma", 7, 0, 0, false},                 // 48/5-b
        {"cocuk", "harcama", 30, 0, 0, false},               // 48/5-c
        {"cocuk", "etkinlik", 30, 0, 0, false},              // 48/5-d
        {"cocuk", "tesvik", 30, 0, 0, false},                // 48/5-e
        {"cocuk", "izin_erteleme", 60, 0, 0, false},         // 48/5-f
        {"cocuk", "kapali_iade", 60, 0, 0, false},           // 48/5-g
        {"cocuk", "oda", 90, 0, 0, true},                    // 48/5-h
    };
    std::set<std::string> kodlar;
    for (const auto& s : durumlar) {
        // Stays null if the table has no entry with this code, and the ASSERT below then names the
        // table and the code.
        const Json* giris = nullptr;
        for (const auto& g : d.at(s.tablo))
            if (g.at("kod").get<std::string>() == s.kod) giris = &g;
        ASSERT_NE(giris, nullptr) << s.tablo << "." << s.kod;
        // value returns the given default for an absent key, so an entry that leaves out a zero
        // part or a false flag passes like one that writes it.
        EXPECT_EQ(giris->value("gun", 0), s.gun) << s.kod;
        EXPECT_EQ(giris->value("ay", 0), s.ay) << s.kod;
        EXPECT_EQ(giris->value("yil", 0), s.yil) << s.kod;
        EXPECT_EQ(giris->value("hucre", false), s.hucre) << s.kod;
        kodlar.insert(s.kod);
    }
    // There are 18 rows above, but "kinama" and "etkinlik" appear for both adults and children,
    // and the set keeps them once: 18 - 2 = 16.
    EXPECT_EQ(kodlar.size(), 16u);
    EXPECT_TRUE(d.at("ks_hakederek_siniri").get<bool>());  // 48/3-b
}

TEST(KurallarDosyasi, PrograminAdlandirdigiKodlar) {
    const KuralSeti& k = kurallar();
    // Codes that must keep their names in the file, as renaming one there would leave a lookup by
    // this name without a result.
    for (const char* t : {"diger", "teror", "orgut_220", "devlet_guvenligi", "devlet_guvenligi_diger", "mit_kanunu"})
        EXPECT_NE(k.suc_turu(t), nullptr) << t;
    // The position counts here, not only the presence: a new type has to be added after "diger".
    EXPECT_EQ(k.suc_turleri.front().kod, "diger");
    for (const char* kn : {"TCK", "765"}) EXPECT_NE(k.kanun(kn), nullptr) << kn;
    // Every article of the comparison table is named for the answers.
    for (const char* m : {"81", "82", "86", "102", "141", "142", "148", "188", "220", "314"})
        EXPECT_TRUE(k.madde_adlari.at("TCK").contains(m)) << m;
}

}  // namespace
}  // namespace kovelti
