// Corrections of ilam rows and entered facts through the conversation: the conditional
// release date before and after each correction against a value worked out by hand
// from the rule file, and malformed values that must leave the document untouched.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "application/sohbet/oturum.hpp"
#include "sohbet_test_yardim.hpp"

namespace kovelti::test {

namespace {

// Resolves against the KOVELTI_TEST_VERI directory fixed at build time, not the working directory,
// so the tests can run from anywhere. Only the documents under "sohbet" go through here; the other
// tests load theirs with denetim_belgesi.
std::filesystem::path sohbet_veri(const std::string& ad) {
    return std::filesystem::path(KOVELTI_TEST_VERI) / "sohbet" / ad;
}

// Asks the session for the tefrik result and formats its conditional release date. With no result
// it returns "yok", which equals none of the expected dates, so a lost calculation shows up as a
// readable text mismatch rather than a null dereference.
std::string ks(Oturum& o) {
    auto s = o._tefrik_sonuc();
    return s ? tr(s->kosullu_salivere) : "yok";
}

// Every row field a correction may write, and the document's notes, as one text.
std::string ilam_json(const Oturum& o) {
    // An array keeps the rows in document order with the notes as its last element, so comparing
    // two dumps also catches a swapped row or an added note. A new row field that corrections may
    // write has to be added here too, or the malformed-value test will not notice a change to it.
    Json j = Json::array();
    for (const auto& d : o.bs->md.dosyalar) {
        Json r;
        // An absent date is written as "", and the separate suc_eksik flag is compared beside it,
        // so a correction that only flips the flag is still seen.
        r["suc"] = d.suc_tarihi ? tr(*d.suc_tarihi) : "";
        r["suc_eksik"] = d.suc_tarihi_eksik;
        r["kesin"] = d.kesinlesme_tarihi ? tr(*d.kesinlesme_tarihi) : "";
        r["kesin_bilinmiyor"] = d.kesinlesme_bilinmiyor;
        r["madde"] = d.madde_metni();
        r["madde_eksik"] = d.madde_eksik;
        r["ceza"] = d.ceza_kisa();
        // Only the number of candidates enters the text; a change that swaps one candidate for
        // another of the same count would not show here.
        r["aday"] = d.adaylar.size();
        r["oran"] = d.oran_belgede.value_or("");
        // -1 stands for "not set", which keeps it apart from a stored 0 (not a recidivist). With 0
        // as the default, a refused value that turned unset into 0 would go unnoticed. The same
        // holds for tekerrur below.
        r["mukerrir"] = d.mukerrirlik.value_or(-1);
        r["kanun"] = d.kanun;
        r["isaret"] = d.isaretler;
        r["tekerrur"] = d.tekerrur_ek_gun.value_or(-1);
        // The remarks are part of the snapshot because an accepted correction leaves one on the
        // row; a refused correction must leave none.
        r["supheler"] = d.supheler;
        j.push_back(r);
    }
    j.push_back(o.bs->md.notlar);
    return j.dump();
}

// rfind with start position 0 can match only at index 0, so it tests the prefix without searching
// the rest of the text. An empty prefix matches any message.
bool baslar_ile(const std::string& m, const std::string& on) { return m.rfind(on, 0) == 0; }

// uyumlu_tefrik: two rows of 1 year under "Diğer suçlar" (1/2), entry 10.10.2022,
// credit 124 days. Tefrik: 182 + 182 = 364 KS days → 10.10.2022 + 240 = 07.06.2023.
constexpr const char* TEFRIK_KS = "07.06.2023";

// One correction case. The commands run in order in the same session, and ks_sonra and cevap_basi
// describe the state and the reply after the last of them. That last command must carry a row and
// a field name, since the test dereferences both. ad also becomes the test name, so it has to be
// unique in the suite and made of ASCII letters, digits and underscores.
struct DuzeltmeOrnegi {
    const char* ad;
    std::vector<Komut> komutlar;
    const char* ks_sonra;
    const char* cevap_basi;
};

// GoogleTest prints the parameter through this operator; without it a failing case would be shown
// as a dump of raw bytes.
std::ostream& operator<<(std::ostream& os, const DuzeltmeOrnegi& o) { return os << o.ad; }

class Duzeltmeler : public ::testing::TestWithParam<DuzeltmeOrnegi> {};

// Every row field on the two-row document; the hand-worked dates:
//  ceza 2 yıl on row 2: 182 + 365 = 547 → +423 → 07.12.2023;
//  oran 2/3 on row 1: the shown rate is compared, never computed with: 07.06.2023;
//  mukerrir on row 2: 182 + 243 = 425 → 07.08.2023;
//  madde 188/3 on row 1 (drug trade, 3/4 after 28.06.2014): 273 + 182 = 455 → +331 → 06.09.2023;
//  then its crime date 12.05.2013 (before 28.06.2014: 2/3): 243 + 182 = 425 → 07.08.2023;
//  kanun 3713 on row 1 (terror law, 3/4): 06.09.2023; isaret teror on row 1: 06.09.2023;
//  kesinlesme of row 1: rate unchanged, 07.06.2023.
INSTANTIATE_TEST_SUITE_P(
    Alanlar, Duzeltmeler,
    ::testing::Values(
        DuzeltmeOrnegi{"ceza", {duzeltme(2, "ceza", "2 yıl")}, "07.12.2023", "2. satır düzeltildi (ceza → 2 yıl)."},
        DuzeltmeOrnegi{"oran", {duzeltme(1, "oran", "2/3")}, TEFRIK_KS, "1. satır düzeltildi (oran → 2/3)."},
        DuzeltmeOrnegi{"mukerrir", {duzeltme(2, "mukerrir", "1")}, "07.08.2023",
                       "2. satır düzeltildi (mukerrir → 1)."},
        DuzeltmeOrnegi{"madde", {duzeltme(1, "madde", "188 / 3")}, "06.09.2023",
                       "1. satır düzeltildi (madde → 188 / 3)."},
        DuzeltmeOrnegi{"suc_tarihi",
                       {duzeltme(1, "madde", "188/3"), duzeltme(1, "suc_tarihi", "12.05.2013")},
                       "07.08.2023",
                       "1. satır düzeltildi (suc_tarihi → 12.05.2013)."},
        DuzeltmeOrnegi{"kanun", {duzeltme(1, "kanun", "Terörle Mücadele Kanunu")}, "06.09.2023",
                       "1. satır düzeltildi (kanun → Terörle Mücadele Kanunu)."},
        DuzeltmeOrnegi{"isaret", {duzeltme(1, "isaret", "teror")}, "06.09.2023",
                       "1. satır düzeltildi (isaret → teror)."},
        DuzeltmeOrnegi{"kesinlesme", {duzeltme(1, "kesinlesme", "01.05.2022")}, TEFRIK_KS,
                       "1. satır düzeltildi (kesinlesme → 01.05.2022)."}),
    [](const auto& i) { return std::string(i.param.ad); });

// Loads the same document for each case, applies the commands and checks three things together:
// the reply, the recalculated date and the remark left on the row.
TEST_P(Duzeltmeler, KsTarihiElleHesaplananaDoner) {
    const auto& p = GetParam();
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    // The starting date is asserted first because the oran and kesinlesme cases expect this same
    // date afterwards; without it they could not tell "unchanged" from "wrong from the beginning".
    ASSERT_EQ(ks(*o), TEFRIK_KS);
    std::string c;
    // c is overwritten on each pass, so only the reply to the last command is compared.
    for (const auto& k : p.komutlar) c = o->komut_isle(k);
    // The confirmation must be followed directly by the checks section, which shows that the
    // correction was accepted and the document checked again in the same reply.
    EXPECT_TRUE(baslar_ile(c, std::string(p.cevap_basi) + "\n\nKontroller:")) << c;
    EXPECT_EQ(ks(*o), p.ks_sonra) << c;
    // Rows are numbered from 1 for the user and from 0 in dosyalar, hence the minus one below.
    const int satir = *p.komutlar.back().satir;
    const auto& d = o->bs->md.dosyalar[static_cast<std::size_t>(satir - 1)];
    // One remark is expected even in the suc_tarihi case, which corrects row 1 twice (madde, then
    // suc_tarihi): the later user remark replaces the earlier one instead of joining it. The
    // assertion also guards the access to supheler[0].
    ASSERT_EQ(d.supheler.size(), 1u);
    EXPECT_TRUE(baslar_ile(d.supheler[0], "kullanıcı düzeltti: " + *p.komutlar.back().duzeltme_alani + " = "))
        << d.supheler[0];
}

// The stored values behind the replies above.
TEST(Duzeltme, SatirAlanlariKaydedilir) {
    // The corrections below run in one session and build on each other, so their order matters:
    // the marker removals need the markers added before them, and the remark checked after them is
    // that of the last correction to row 2.
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    // The shown rate is what the check compares the computed one with.
    const std::string oran = o->komut_isle(duzeltme(1, "oran", "2/3"));
    // The computed rate in the message stays 1/2 after 2/3 was entered: the correction changes
    // what the document is taken to say, not what the engine finds.
    EXPECT_TRUE(icerir(oran, "  ! 1. ilam (TCK 142/1-a): BELGEDEKİ ORAN 2/3, robotun bulduğu 1/2.")) << oran;
    EXPECT_EQ(o->bs->md.dosyalar[0].oran_belgede, "2/3");
    // The short name is stored as the law's number, so code that reads kanun has one spelling to
    // compare with.
    o->komut_isle(duzeltme(1, "kanun", "tmk"));
    EXPECT_EQ(o->bs->md.dosyalar[0].kanun, "3713");
    // Spaces around the separators are dropped and the letter is lowered: "142 / 2 - H" is split
    // into article "142", paragraph "2" and clause "h".
    o->komut_isle(duzeltme(2, "madde", "142 / 2 - H"));
    EXPECT_EQ(o->bs->md.dosyalar[1].madde, "142");
    EXPECT_EQ(o->bs->md.dosyalar[1].fikra, "2");
    EXPECT_EQ(o->bs->md.dosyalar[1].bent, "h");
    // Markers accumulate, unlike the single-valued fields: the second correction adds "deprem" and
    // keeps "ese_karsi".
    o->komut_isle(duzeltme(2, "isaret", "ese_karsi"));
    o->komut_isle(duzeltme(2, "isaret", "deprem"));
    EXPECT_EQ(o->bs->md.dosyalar[1].isaretler, (std::set<std::string>{"deprem", "ese_karsi"}));
    // Removal either by the second part or by the recogniser's "kaldir".
    const std::string c = o->komut_isle(duzeltme(2, "isaret", "deprem:kaldir"));
    EXPECT_TRUE(baslar_ile(c, "2. satır düzeltildi (isaret → deprem:kaldir).")) << c;
    // Here the removal arrives as a flag in ekstra while the value holds the bare marker name. The
    // reply and the remark still show the ":kaldir" form, so both routes read the same to the
    // user.
    Komut k = duzeltme(2, "isaret", "ese_karsi");
    k.ekstra["kaldir"] = true;
    EXPECT_TRUE(baslar_ile(o->komut_isle(k), "2. satır düzeltildi (isaret → ese_karsi:kaldir)."));
    EXPECT_TRUE(o->bs->md.dosyalar[1].isaretler.empty());
    // Row 2 has been corrected five times by now (the article once, the markers four times), yet
    // only the last correction's remark remains.
    EXPECT_EQ(o->bs->md.dosyalar[1].supheler, std::vector<std::string>{"kullanıcı düzeltti: isaret = ese_karsi:kaldir"});
    // Any recidivism value other than 0, 1, 2 stores 1.
    o->komut_isle(duzeltme(1, "mukerrir", "evet"));
    EXPECT_EQ(o->bs->md.dosyalar[0].mukerrirlik, 1);
    // 2 is kept as it is and not folded into 1, so the stored value is a level rather than a yes
    // or no.
    o->komut_isle(duzeltme(1, "mukerrir", "2"));
    EXPECT_EQ(o->bs->md.dosyalar[0].mukerrirlik, 2);
}

// "3. ilam mükerrir" then "3. ilam mükerrir değil", typed as the user types them.
// uyumlu_oran_grubu: 3 × 1 year at 1/2 and 2 years of drug trade at 3/4; tefrik
// 182 × 3 + 547 = 1093 → 10.10.2022 + 969 = 05.06.2025. Row 3 recidivist: 243 instead
// of 182, +61 days → 05.08.2025; not recidivist again → 05.06.2025.
TEST(Duzeltme, UcuncuIlamMukerrirSonraDegil) {
    // Uses mesaj instead of ready-made commands, so the recogniser has to find the row number, the
    // field and the negation in the sentence itself.
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_oran_grubu.txt"));
    ASSERT_EQ(ks(*o), "05.06.2025");
    const std::string m = o->mesaj("3. ilam mükerrir");
    EXPECT_TRUE(baslar_ile(m, "3. satır düzeltildi (mukerrir → 1).")) << m;
    EXPECT_EQ(o->bs->md.dosyalar[2].mukerrirlik, 1);
    EXPECT_EQ(ks(*o), "05.08.2025");
    const std::string d = o->mesaj("3. ilam mükerrir değil");
    EXPECT_TRUE(baslar_ile(d, "3. satır düzeltildi (mukerrir → 0).")) << d;
    // "değil" stores an explicit 0 instead of clearing the field, so the row then carries a stated
    // answer and not an open one.
    EXPECT_EQ(o->bs->md.dosyalar[2].mukerrirlik, 0);
    EXPECT_EQ(ks(*o), "05.06.2025");
}

// Every malformed value answers with its hint, and neither the document nor the date moves.
TEST(Duzeltme, KotuDegerBelgeyiVeSonucuDegistirmez) {
    // The replies are compared whole, so a refused value must produce the hint alone, with no
    // checks section after it. Some rows differ in kind: "1O yıl" has the letter O in place of a
    // digit and is refused rather than read as 10, while "99 yıl 40 ay" is readable but out of
    // range and so gets the longer hint with the limits. Rows 0 and 3 lie just outside the valid 1
    // to 2 of this document.
    const struct {
        const char* ad;
        Komut komut;
        const char* cevap;
    } satirlar[] = {
        {"olmayan tarih", duzeltme(1, "suc_tarihi", "30.02.2020"), "Tarihi GG.AA.YYYY biçiminde yazın."},
        {"olmayan kesinleşme", duzeltme(2, "kesinlesme", "30.02.2020"), "Tarihi GG.AA.YYYY biçiminde yazın."},
        {"40 ay", duzeltme(1, "ceza", "99 yıl 40 ay"),
         "Ceza süresini '1 yıl 8 ay 25 gün' biçiminde yazın.\nBir ilamın cezasında ay 12'den, gün 30'dan az olur ve "
         "süreli hapis 40 yılı geçmez."},
        {"iki okunuş", duzeltme(1, "ceza", "1O yıl"), "Ceza süresini '1 yıl 8 ay 25 gün' biçiminde yazın."},
        {"oran", duzeltme(1, "oran", "5/6"), "Oran 1/1, 1/2, 2/3 veya 3/4 olmalı."},
        {"oran yazı", duzeltme(1, "oran", "yarım"), "Oran 1/1, 1/2, 2/3 veya 3/4 olmalı."},
        {"madde", duzeltme(1, "madde", "142/2/3"), "Maddeyi '142/2-h' biçiminde yazın."},
        {"satır yok", duzeltme(3, "oran", "2/3"), "Satır numarası 1 ile 2 arasında olmalı."},
        {"satır sıfır", duzeltme(0, "ceza", "2 yıl"), "Satır numarası 1 ile 2 arasında olmalı."},
        {"işaret", duzeltme(1, "isaret", "uzaylı"),
         "'uzaylı' bir işaret adı değil. İşaretler: ese_karsi, yakina_karsi, savunamayan, etkin_pismanlik, "
         "orgutten_ayrildi, orgut_faaliyeti, teror, deprem."},
        {"kanun boş", duzeltme(1, "kanun", "  "), "Kanunu '6136' veya 'TCK' biçiminde yazın."},
        {"alan", duzeltme(1, "renk", "mavi"),
         "Neyin düzeltileceğini anlayamadım. 'yardım' yazarak örnekleri görebilirsiniz."},
        {"tekerrür", duzeltme(1, "tekerrur_esas", "çok"),
         "Tekerrüre esas cezayı '2 yıl', '1 yıl 3 ay' veya '300 gün' biçiminde yazın; bilmiyorsanız 'geç'."},
    };
    // Each value gets its own session, so a value that did slip through could not distort the
    // cases after it.
    for (const auto& s : satirlar) {
        auto o = yeni_oturum();
        o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
        const std::string once = ilam_json(*o);
        // The findings are counted apart from the snapshot because ilam_json covers the rows and
        // notes but not bulgular.
        const auto bulgular = o->bs->bulgular.size();
        EXPECT_EQ(o->komut_isle(s.komut), s.cevap) << s.ad;
        EXPECT_EQ(ilam_json(*o), once) << s.ad;
        EXPECT_EQ(o->bs->bulgular.size(), bulgular) << s.ad;
        EXPECT_EQ(ks(*o), TEFRIK_KS) << s.ad;
    }
}

// Without a document nothing is corrected.
TEST(Duzeltme, BelgesizCevaplar) {
    // The lack of a document is reported before anything else about the command: row 1 would be
    // out of range in an empty session, yet the reply asks for a document and not for another row
    // number. The wording differs between commands, so each is compared exactly.
    auto o = yeni_oturum();
    EXPECT_EQ(o->komut_isle(duzeltme(1, "kanun", "3713")), "Önce bir müddetname yükleyin.");
    EXPECT_EQ(o->komut_isle(komut_deger("alan_gir", "01.01.2024")), "Önce bir müddetname ekleyin.");
    Komut sor = komut("duzelt_sor");
    sor.satir = 1;
    EXPECT_EQ(o->komut_isle(sor), "Önce bir müddetname ekleyin.");
    EXPECT_EQ(o->komut_isle(komut_deger("cocuk_secenek", "2")),
              "Önce bir müddetname yükleyin; çocukluk seçeneği belgeye göre uygulanır.");
}

// Follows the two-step correction: asking about a row stores that row in the session, and the next
// plain message is then applied to it.
TEST(Duzeltme, SatirSorusuVeSiradakiMesaj) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    Komut sor = komut("duzelt_sor");
    // Row 5 of a two-row document is refused with the valid range. The same command object is then
    // reused with a valid row.
    sor.satir = 5;
    EXPECT_EQ(o->komut_isle(sor), "İlam numarası 1 ile 2 arasında olmalı.");
    sor.satir = 2;
    const std::string s = o->komut_isle(sor);
    // The pending question holds its kind and, after the colon, the row. This is the only place
    // the row is kept, and it is how "2 yıl", which names no row, reaches row 2 below.
    EXPECT_EQ(o->bekleyen, "duzelt:2");
    // Cuts off the first line, so the row's current values are looked for in the summary and
    // cannot be matched by the examples listed under it.
    const std::string ilk = s.substr(0, s.find('\n'));
    EXPECT_TRUE(baslar_ile(ilk, "2. ilam şu an: TCK 86/1 ")) << s;
    EXPECT_TRUE(icerir(ilk, " · suç 03.11.2021 · ceza 1 yıl 0 ay 0 gün · oran 1/2")) << s;
    EXPECT_TRUE(icerir(s, "\nNeyi düzelteyim? Sadece yeni değeri yazmanız yeterli, örneğin:\n"
                          "  '1 yıl 8 ay' (ceza süresi)   '25.06.2023' (suç tarihi)   '2/3' (oran)   '142/2-h' (madde)\n"
                          "  'mükerrir' / 'mükerrir değil'   'kesinleşme 01.05.2023'   ('iptal' ile vazgeçebilirsiniz)"))
        << s;
    // The next message is read as a correction of that row.
    const std::string c = o->mesaj("2 yıl");
    EXPECT_TRUE(baslar_ile(c, "2. satır düzeltildi (ceza → 2 yıl).")) << c;
    // The same date as the "ceza" case above: row 2 at 2 years gives 182 + 365 = 547 days,
    // whichever way the correction was entered.
    EXPECT_EQ(ks(*o), "07.12.2023");
}

// The basis sentence of recidivism: (a) 365 × 2/3 = 243.3 against (b) 365 × 1/2 + basis.
TEST(Duzeltme, TekerrurEsasLeheKarsilastirma) {
    // The two values lie on either side of the point where the outcome turns. (b) wins while the
    // basis is below 243.3 - 182.5 = 60.8 days: 730 days is far above it, so (a) is chosen; 40
    // days is below it, so (b) is chosen.
    const struct {
        const char* deger;
        const char* metin;
    } satirlar[] = {
        {"2 yıl",
         "1. ilam — tekerrüre esas ceza 730 gün (5275 md. 108/2):\n"
         "  (a) ceza 365 gün × 2/3 = 243.3 gün\n"
         "  (b) ceza 365 gün × 1/2 = 182.5 + 730 = 912.5 gün\n"
         "  → Hükümlü LEHİNE olan: (a) ceza × 2/3 (243.3 gün). Hesap buna göre yapılır."},
        // 1 month + 10 days = 40 days: 182.5 + 40 = 222.5 is below 243.3.
        {"1 ay 10 gün",
         "1. ilam — tekerrüre esas ceza 40 gün (5275 md. 108/2):\n"
         "  (a) ceza 365 gün × 2/3 = 243.3 gün\n"
         "  (b) ceza 365 gün × 1/2 = 182.5 + 40 = 222.5 gün\n"
         "  → Hükümlü LEHİNE olan: (b) ceza × 1/2 + tekerrüre esas ceza (222.5 gün). Hesap buna göre yapılır."},
    };
    for (const auto& s : satirlar) {
        auto o = yeni_oturum();
        o->belge_ekle(denetim_belgesi("mukerrir_oran.txt"));
        // Loading this document by itself leaves the question about row 1's basis pending; the
        // assertion makes sure the case starts from that state before the value is entered.
        ASSERT_EQ(o->bekleyen, "tekerrur_esas:1");
        const std::string c = o->komut_isle(duzeltme(1, "tekerrur_esas", s.deger));
        EXPECT_TRUE(baslar_ile(c, std::string(s.metin) + "\n\nKontroller:")) << c;
    }
    // The comparison alone, for a row without a basis in the document.
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("mukerrir_oran.txt"));
    EXPECT_TRUE(baslar_ile(o->_tekerrur_lehe_metni(1, 40), "1. ilam — tekerrüre esas ceza 40 gün"));
    // For row 7 the text falls back to a single sentence that records the days and mentions the
    // 108/2 limit, with no (a)/(b) comparison.
    EXPECT_EQ(o->_tekerrur_lehe_metni(7, 40), "7. ilam: tekerrüre esas ceza 40 gün olarak girildi (108/2 sınırı uygulanacak).");
}

// The document's own fields entered by the user: stored, noted, re-checked.
TEST(AlanGirisi, BelgeAlanlariGirilir) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    // Document fields are named in alan, whereas row corrections use duzeltme_alani together with
    // a row number; these entries therefore carry no row.
    auto gir = [&](const char* alan, const char* deger) {
        Komut k = komut_deger("alan_gir", deger);
        k.alan = alan;
        return o->komut_isle(k);
    };
    // The document's dates may be in the future.
    std::string c = gir("ks_belge", "07.06.2031");
    EXPECT_TRUE(baslar_ile(c, "Müddetnamedeki koşullu salıverme tarihi 07.06.2031 olarak girildi.\n\nKontroller:")) << c;
    EXPECT_EQ(tr(*o->bs->md.ks_belge), "07.06.2031");
    EXPECT_TRUE(icerir(c, "07.06.2031")) << c;
    c = gir("hakederek_belge", "08.06.2024");
    EXPECT_TRUE(baslar_ile(c, "Müddetnamedeki hakederek tarihi 08.06.2024 olarak girildi.")) << c;
    c = gir("mahsup_toplam", "124");
    EXPECT_TRUE(baslar_ile(c, "Mahsup toplamı 124 gün olarak girildi.")) << c;
    EXPECT_EQ(o->bs->md.mahsup_toplam, 124);
    c = gir("ceza_toplam", "1 yıl 12 ay");
    EXPECT_TRUE(baslar_ile(c, "Toplam ceza (CEZASI) 1 yıl 12 ay 0 gün olarak girildi.")) << c;
    // The total is stored as entered: 12 months are not carried over into a second year. A total
    // may thus have 12 or more months, which the hint for a single ilam's sentence rules out.
    EXPECT_EQ(o->bs->md.ceza_toplam, (CezaSuresi{1, 12, 0}));
    const auto& n = o->bs->md.notlar;
    // Each of the four accepted entries adds one note, so the first of them stands fourth from the
    // end. The size has to be asserted first, because n.size() - 4 is unsigned and would wrap
    // round on a shorter list.
    ASSERT_GE(n.size(), 4u);
    EXPECT_EQ(n[n.size() - 4], "Müddetnamedeki koşullu salıverme tarihi kullanıcı tarafından girildi: 07.06.2031");
    EXPECT_EQ(n.back(), "Toplam ceza (CEZASI) kullanıcı tarafından girildi: 1 yıl 12 ay 0 gün");
    // The engine's date never comes from these fields.
    EXPECT_EQ(ks(*o), TEFRIK_KS);

    // The count is taken after the accepted entries; the five refused ones below must add no note
    // and must leave the 2031 date in place.
    const auto onceki = o->bs->md.notlar.size();
    EXPECT_EQ(gir("ks_belge", "30.02.2020"), "Tarihi GG.AA.YYYY biçiminde yazın (örn. 11.06.2025).");
    EXPECT_EQ(gir("mahsup_toplam", "yüz"), "Mahsup toplamını gün sayısı olarak yazın (örn. 124).");
    // "-5" is a readable number but is refused like plain text, since a count of credited days
    // cannot be negative.
    EXPECT_EQ(gir("mahsup_toplam", "-5"), "Mahsup toplamını gün sayısı olarak yazın (örn. 124).");
    EXPECT_EQ(gir("ceza_toplam", "beş yıl"), "Toplam cezayı '5 yıl 40 ay 48 gün' biçiminde yazın.");
    EXPECT_EQ(gir("boy", "180"), "Neyin düzeltileceğini anlayamadım. 'yardım' yazarak örnekleri görebilirsiniz.");
    EXPECT_EQ(o->bs->md.notlar.size(), onceki);
    EXPECT_EQ(tr(*o->bs->md.ks_belge), "07.06.2031");
}

}  // namespace

}  // namespace kovelti::test

namespace kovelti::test {

namespace {

// Returns the first entry for the given paragraph, or nullptr if there is none. The pointer leads
// into d.usuller and is valid only while d exists; an assessment passed as a temporary lasts to
// the end of the full expression, which is enough to read durum in the same statement.
const OzelInfazUsulu* usul(const OzelInfazDegerlendirme& d, std::string_view fikra) {
    for (const auto& u : d.usuller)
        if (u.fikra == fikra) return &u;
    return nullptr;
}

}  // namespace

// Two escapes in the notes bar the open institution (8/2-c); "firar yok" lifts the
// obstacle. Total 730 days ≤ 3 years: directly open, so the earliest date is the entry.
TEST(Olgular, FirarBildirimiAcikKontrolunuDegistirir) {
    auto o = yeni_oturum();
    o->belge_ekle(sohbet_veri("iki_firar.txt"));
    // The text is taken before the answer, so the obstacle is known to be present first and its
    // later absence can be put down to "firar yok".
    const std::string once = o->_acik_kontrol_metni();
    EXPECT_TRUE(baslar_ile(once, "AÇIK KURUMA AYRILMA — AYRILAMAZ / hakkı yok (KS 07.06.2023)\n"
                                 "Açık Ceza İnfaz Kurumlarına Ayrılma Yönetmeliği (son değişiklik RG 4/6/2025-32920):\n"))
        << once;
    EXPECT_TRUE(icerir(once, "\n  ✗ md. 8/2-c: çocuk eğitimevi dışında 2 firar kaydı var (01.03.2023, 01.09.2023)")) << once;
    EXPECT_TRUE(icerir(once, "\n\nHesapta uygulananlar:\n  • ")) << once;
    EXPECT_FALSE(icerir(once, "•  ")) << "reasons are trimmed";

    const std::string c = o->mesaj("firar yok");
    // The answer is kept in the session and not in the document; the two escapes noted in the
    // document are set aside, not deleted.
    EXPECT_EQ(o->firar_secim, "yok");
    EXPECT_TRUE(baslar_ile(c, "Kaydedildi: firar yok.\n\nAÇIK KURUMA AYRILMA — en erken 10.10.2022 (KS 07.06.2023)\n")) << c;
    EXPECT_FALSE(icerir(c, "✗ md. 8/2-c")) << c;
    EXPECT_FALSE(icerir(c, "SİZDEN İSTENEN")) << "no next step follows";

    // A closed-institution escape reported by the user bars it on a clean document.
    auto k = yeni_oturum();
    k->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    EXPECT_TRUE(icerir(k->_acik_kontrol_metni(), "AÇIK KURUMA AYRILMA — en erken 10.10.2022 (KS 07.06.2023)"));
    const std::string kapali = k->komut_isle(komut_deger("firar_bildir", "kapali"));
    EXPECT_TRUE(baslar_ile(kapali, "Kaydedildi: kapalı kurumdan firar.\n\nAÇIK KURUMA AYRILMA — AYRILAMAZ / hakkı yok"))
        << kapali;
    // An obstacle the user reported is marked as such and shows no dates, unlike the one above
    // that lists the recorded escapes.
    EXPECT_TRUE(icerir(kapali, "✗ md. 8/2-c: kapalı kurumdan firar etmiş (kullanıcı bildirdi)")) << kapali;
    // The training-home answer is stored on the document.
    EXPECT_TRUE(baslar_ile(k->komut_isle(komut_deger("firar_bildir", "egitimevi")),
                           "Kaydedildi: firar çocuk eğitimevinden (açığa engel değil).\n\nAÇIK KURUMA AYRILMA"));
    // This answer goes to the document's own field, which is why the next test expects it to be
    // refused while no document is loaded.
    EXPECT_EQ(k->bs->md.egitimevi_bildirimi, true);
}

TEST(Olgular, FirarBelgesiz) {
    // Escape answers held by the session are accepted before a document exists. Neither the
    // refused training-home answer nor the unknown "belki" may overwrite the "acik_ilk" already
    // given.
    auto o = yeni_oturum();
    EXPECT_EQ(o->komut_isle(komut_deger("firar_bildir", "acik_ilk")), "Kaydedildi: açık kurumdan ilk kez firar.");
    EXPECT_EQ(o->firar_secim, "acik_ilk");
    EXPECT_EQ(o->komut_isle(komut_deger("firar_bildir", "egitimevi_degil")),
              "Eğitimevi bilgisi belgeye yazılır: önce bir müddetname ekleyin.");
    EXPECT_TRUE(baslar_ile(o->komut_isle(komut_deger("firar_bildir", "belki")), "Firar bilgisini anlayamadım"));
    EXPECT_EQ(o->firar_secim, "acik_ilk");
    EXPECT_EQ(o->_acik_kontrol_metni(), "Açık kontrolü için önce eksik bilgileri tamamlayın ('devam').");
}

// cocuk_katlanmis: 60 days of custody at 16, doubled by the document (provisional 6/4).
// Choosing option 2 (107/5: one to one from 15) makes the check say the document counted
// 60 days too many.
TEST(Olgular, CocukSecenegi) {
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("cocuk_katlanmis.txt"));
    const std::string c = o->mesaj("çocuk seçenek 2");
    EXPECT_TRUE(baslar_ile(c, "Çocukluk mahsubu Seçenek 2 seçildi: DÖNEM 2 — 31.03.2020 – 17.08.2026 arası suçlar "
                              "(107/5, istisnasız).\nGerekçe: 5275 107/5 (7242): 15 yaşını doldurmamış")) << c;
    EXPECT_TRUE(icerir(c, "\n\nKontroller:\n")) << c;
    // Counted one to one, the 60 days at 16 earn no addition (+0), while the document added
    // another 60 by doubling them; the difference is the 60 days reported as too many.
    EXPECT_TRUE(icerir(c, "  ! Çocukluk mahsubu: Seçtiğiniz Seçenek 2 ile ek +0 gün olmalı: belge 60 gün FAZLA saymış."))
        << c;
    EXPECT_EQ(o->bs->md.cocuk_secim, 2);
    // Changing the option must take the over-count remark away again, so the check has to follow
    // the current choice and not the first one made.
    const std::string bir = o->komut_isle(komut_deger("cocuk_secenek", "1"));
    EXPECT_FALSE(icerir(bir, "FAZLA saymış")) << bir;
    EXPECT_EQ(o->komut_isle(komut_deger("cocuk_secenek", "4")), "Çocukluk seçeneği 1, 2 veya 3 olmalı.");
    // The refused option 4 leaves the last valid choice in force.
    EXPECT_EQ(o->bs->md.cocuk_secim, 1);

    // With no custody before 18 the choice is still accepted and acknowledged, but there is
    // nothing to apply it to, so the date stays as it was.
    auto y = yeni_oturum();
    y->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    const std::string e = y->komut_isle(komut_deger("cocuk_secenek", "3"));
    EXPECT_TRUE(baslar_ile(e, "Çocukluk mahsubu Seçenek 3 seçildi.\nBu belgede 18 yaşından önce kurumda geçen süre yok"))
        << e;
    EXPECT_EQ(ks(*y), TEFRIK_KS);
}

// 730 days × 1/3 = 243.3 → 244 days from 01.11.2022 = 03.07.2023.
TEST(Olgular, YuksekGuvenlikGirisi) {
    // The entry date can be given before the document. It is kept, but the calculation returns
    // nothing until there is a total sentence to take a third of.
    auto b = yeni_oturum();
    EXPECT_EQ(b->mesaj("yüksek güvenlikliye giriş 01.11.2022"),
              "Yüksek güvenlikliye giriş 01.11.2022 olarak kaydedildi. Müddetname ekleyince hesaplanır.");
    EXPECT_FALSE(b->_yuksek_guvenlik());

    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    EXPECT_EQ(o->komut_isle(komut_deger("yg_giris", "30.02.2020")), "Tarihi GG.AA.YYYY biçiminde yazın.");
    // The impossible date must leave the field empty, so that the calculation after the next
    // message rests on that message alone.
    EXPECT_FALSE(o->yg_giris);
    const std::string c = o->mesaj("yüksek güvenlikliye giriş 01.11.2022");
    EXPECT_TRUE(baslar_ile(c, "Yüksek güvenlikliye giriş 01.11.2022 olarak kaydedildi.\n\nYÜKSEK GÜVENLİKLİ")) << c;
    EXPECT_TRUE(icerir(c, "toplam ceza 730 gün × 1/3 = 244 gün yüksek güvenlikli kurumda → en erken 03.07.2023")) << c;
    auto yg = o->_yuksek_guvenlik();
    ASSERT_TRUE(yg);
    EXPECT_EQ(tr(yg->tarih), "03.07.2023");
    // The start date was given by the user, so the result must not be marked as resting on an
    // assumed start.
    EXPECT_FALSE(yg->baslangic_varsayildi);
}

// The sex: typed, else the document's field ("K" standing alone, "ERKEK"), else the
// special circumstance of a mother of a small child.
TEST(Olgular, CinsiyetVeOzelInfaz) {
    // The status of 110/2 serves as the probe for which sex was used: "uygun" for a woman,
    // "uygun_degil" for a man, "sartli" when it is unknown.
    auto k = yeni_oturum();
    k->belge_ekle(sohbet_veri("cinsiyet_k.txt"));
    auto d = k->_ozel_infaz();
    ASSERT_TRUE(d);
    ASSERT_TRUE(usul(*d, "110/2"));
    EXPECT_EQ(usul(*d, "110/2")->durum, "uygun");

    auto e = yeni_oturum();
    e->belge_ekle(sohbet_veri("cinsiyet_erkek.txt"));
    d = e->_ozel_infaz();
    ASSERT_TRUE(d && usul(*d, "110/2"));
    EXPECT_EQ(usul(*d, "110/2")->durum, "uygun_degil");
    e->mesaj("hesapla");
    // Records whether a calculated result is present before the sex is entered, so the comparison
    // below fails if the entry drops it or creates one.
    const bool sonuc_vardi = e->sonuc.has_value();
    const std::string c = e->komut_isle(komut_deger("cinsiyet", "kadin"));
    EXPECT_TRUE(baslar_ile(c, "Hükümlünün cinsiyeti 'kadın' olarak kaydedildi (özel infaz usulleri ve 105/A/3 "
                              "değerlendirmesinde kullanılır).\n\nÖZEL İNFAZ USULLERİ")) << c;
    EXPECT_EQ(e->sonuc.has_value(), sonuc_vardi) << "sex enters only the special-execution assessment";
    d = e->_ozel_infaz();
    // The typed value outranks the document: the same file that says "ERKEK" gave "uygun_degil" a
    // few steps earlier.
    EXPECT_EQ(usul(*d, "110/2")->durum, "uygun");
    EXPECT_EQ(e->komut_isle(komut_deger("cinsiyet", "belirsiz")), "Cinsiyeti 'kadın' veya 'erkek' olarak yazın.");
    EXPECT_EQ(e->cinsiyet, "kadin");

    // No sex anywhere: the special circumstance decides.
    auto n = yeni_oturum();
    n->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    EXPECT_EQ(usul(*n->_ozel_infaz(), "110/2")->durum, "sartli");
    // The sex is not stated as a field here; the circumstance is enough to move 110/2 from
    // "sartli" to "uygun".
    n->mesaj("0-6 yaş çocuğu olan kadın");
    EXPECT_EQ(usul(*n->_ozel_infaz(), "110/2")->durum, "uygun");
    // Without a document there is no assessment at all, not even an empty one.
    EXPECT_FALSE(yeni_oturum()->_ozel_infaz());
}

TEST(Olgular, OzelDurumEklenirKaldirilir) {
    // Adds a circumstance by message and removes it by command. The removal uses the same "kaldir"
    // flag in ekstra as the row markers, and both replies name the circumstance by its full
    // description while the set holds the short key.
    auto o = yeni_oturum();
    o->belge_ekle(denetim_belgesi("uyumlu_tefrik.txt"));
    const std::string c = o->mesaj("ağır hasta");
    EXPECT_TRUE(baslar_ile(c, "Özel durum eklendi: Ağır hastalık/engellilik/kocama (105/A/3-b)\n\n")) << c;
    EXPECT_EQ(o->ozel_durumlar, (std::set<std::string>{"agir_hasta"}));
    Komut k = komut_deger("ozel_durum", "agir_hasta");
    k.ekstra["kaldir"] = true;
    EXPECT_TRUE(baslar_ile(o->komut_isle(k), "Özel durum kaldırıldı: Ağır hastalık/engellilik/kocama (105/A/3-b)"));
    EXPECT_TRUE(o->ozel_durumlar.empty());
    EXPECT_EQ(o->komut_isle(komut_deger("ozel_durum", "uzun_boylu")),
              "Bu özel durumu tanımıyorum: '0-6 yaş çocuğu olan kadın' veya 'ağır hasta' yazın.");
    // Unknown names are turned away before they reach the set, so "uzun_boylu" leaves no trace in
    // it.
    EXPECT_TRUE(o->ozel_durumlar.empty());
    // Without a document the reply has no next step.
    auto b = yeni_oturum();
    // The whole reply is compared, not just its beginning, so anything appended after the
    // confirmation would fail here.
    EXPECT_EQ(b->komut_isle(komut_deger("ozel_durum", "kadin_0_6")),
              "Özel durum eklendi: 0-6 yaş çocuğu olan kadın hükümlü (105/A/3-a; 30.03.2020 öncesi suçlarda GM 6/2)");
}

}  // namespace kovelti::test
