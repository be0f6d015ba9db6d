// Whole conversations typed as the user types them: recognition, the pending question
// and the handlers together, on the test documents.
#include <gtest/gtest.h>

#include "application/anlama/anlama.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"
#include "sohbet_test_yardim.hpp"

namespace kovelti {
namespace {

using namespace test;

// Takes the folder as a parameter because the dialogues draw on two of them, "denetim" and
// "sohbet", under the test data root.
std::filesystem::path belge(const std::string& klasor, const std::string& ad) {
    return std::filesystem::path(KOVELTI_TEST_VERI) / klasor / ad;
}

// The commands of the buttons of the box that ends a reply.
std::vector<std::string> dugmeler(const std::string& cevap) {
    // Matches one button line and captures the text between the brackets, so "  ▸ [hepsini geç]
    // ..." yields "hepsini geç". The two leading spaces and the space after the bracket are
    // required. Being static, the pattern is built once for all calls.
    static const Desen d(R"(^  ▸ \[([^\]]+)\] )");
    std::vector<std::string> sonuc;
    // Splitting first lets the ^ anchor apply to each line, and the buttons come out in the order
    // shown, which the callers compare.
    for (const auto& s : bol(cevap, '\n'))
        if (auto e = d.ara(s)) sonuc.push_back(e->metin(1));
    return sonuc;
}

// One turn of a conversation. An empty bekleyen means that no question may be open after the
// reply, which is different from not checking it.
struct Adim {
    std::string mesaj;
    std::optional<std::string> bekleyen;   // pending question after the reply
    std::string parca;                     // a line the reply must hold
};

struct Diyalog {
    const char* ad;
    std::string klasor, belge;
    // Checked right after loading. It is empty for ceza_yok.txt, where the document leaves no
    // question pending and the user has to send a correction unprompted.
    std::optional<std::string> ilk_bekleyen;
    std::vector<Adim> adimlar;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Diyalog;
// without it a failing row is printed as raw bytes.
void PrintTo(const Diyalog& d, std::ostream* os) { *os << d.ad; }

class Diyaloglar : public ::testing::TestWithParam<Diyalog> {};

TEST_P(Diyaloglar, SorularTekTekCevaplanir) {
    const auto& d = GetParam();
    auto o = yeni_oturum();
    const std::string ilk = o->belge_ekle(belge(d.klasor, d.belge));
    // An ASSERT, since the steps answer this very question and would mean something else if
    // another one were open.
    ASSERT_EQ(o->bekleyen, d.ilk_bekleyen) << ilk;
    for (const auto& a : d.adimlar) {
        // All steps run on the same session, so each depends on those before it. A failed EXPECT
        // does not stop the loop, and the first reported step is therefore the one to look at.
        const std::string c = o->mesaj(a.mesaj);
        EXPECT_FALSE(c.empty()) << a.mesaj;
        EXPECT_TRUE(icerir(c, a.parca)) << a.mesaj << " →\n" << c;
        EXPECT_EQ(o->bekleyen, a.bekleyen) << a.mesaj << " →\n" << c;
    }
}

// The padding before the colon is that of the result table. It tells the table line apart from the
// one-line answer to "koşullu ne zaman", which has the same words without padding.
const std::string SONUC = "Koşullu salıverme     : ";

// What a short answer means depends on the open question: in the first row "1" picks the method,
// and the next "1" picks the countdown. A refused answer leaves its question open, as with
// 31.02.2020, which is no real date, and 1.1.1850, which is before the lower limit. Keys such as
// "suc_tarihi:1" end in the row asked about; once row 1 has its date the key moves to 2, and
// "hepsini geç" then covers the 1 row left. In tekerrur_miktar "2 yıl" becomes 2 x 365 = 730 days.
INSTANTIATE_TEST_SUITE_P(
    Belgeler, Diyaloglar,
    ::testing::Values(
        Diyalog{"uyumlu_sonuca_kadar", "denetim", "uyumlu_tefrik.txt", "yontem",
                {{"1", "geri_sayim", "GERİ SAYIM"},
                 {"1", "gm_sayim", SONUC + "07.06.2023"},
                 // Questions about the result leave the counting question open.
                 {"koşullu ne zaman", "gm_sayim", "Koşullu salıverme: 07.06.2023"},
                 {"gerekçe", "gm_sayim", "Tefrik: her dosyanın KS küsuratı ayrı ayrı aşağı yuvarlandı"},
                 {"uyarılar", "gm_sayim", "Uyarı yok."},
                 {"tablo", "gm_sayim", "1. ilam: TCK 142/1-a"}}},
        Diyalog{"dogum_yazilir", "denetim", "dogum_yok.txt", "dogum",
                {{"31.02.2020", "dogum", "Tarihi GG.AA.YYYY biçiminde yazın (örn. 16.03.1989)."},
                 {"1.1.1850", "dogum", "Tarih 01.01.1900 ile bugün (30.12.2026) arasında olmalı."},
                 {"12/3/1990", "yontem", "Doğum tarihi 12/3/1990 olarak girildi."}}},
        Diyalog{"once_dogum_sonra_giris", "sohbet", "dogum_giris_yok.txt", "dogum",
                {{"12.03.1990", "giris", "Belgede cezaevine giriş tarihi okunamadı."},
                 {"11.06.2025", "yontem", "Cezaevine giriş tarihi 11.06.2025 olarak girildi."}}},
        Diyalog{"eksik_ceza_duzeltilir", "sohbet", "ceza_yok.txt", std::nullopt,
                {{"2. satır cezası 1 yıl", "yontem", "2. satır düzeltildi (ceza → 1 yıl)."}}},
        Diyalog{"madde_gec", "sohbet", "tek_madde_yok.txt", "madde:2",
                {{"geç", "yontem", "2. ilam maddesi bilinmeden"}}},
        Diyalog{"madde_hepsini_gec", "sohbet", "iki_madde_yok.txt", "madde:1",
                {{"hepsini geç", "yontem", "Maddesi yazmayan 2 ilam (1, 2)"}}},
        Diyalog{"suc_tarihi_gec", "sohbet", "suc_yili.txt", "suc_tarihi:1",
                {{"geç", "yontem", "1. satır düzeltildi (suc_tarihi"}}},
        Diyalog{"suc_tarihi_yazilir_sonra_hepsi", "sohbet", "iki_suc_yili.txt", "suc_tarihi:1",
                {{"12.05.2021", "suc_tarihi:2", "1. satır düzeltildi (suc_tarihi → 12.05.2021)."},
                 {"hepsini geç", "yontem", "Suç tarihi eksik 1 ilamın HEPSİ"}}},
        Diyalog{"kesinlesme_bilmiyorum", "sohbet", "kesinlesme_102.txt", "kesinlesme:2",
                {{"bilmiyorum", "yontem", "bilinmiyor — ana hesapta 31.07.2023 sonrası kabul edildi"}}},
        Diyalog{"oneri_evet", "sohbet", "oneri_para.txt", "onay", {{"evet", "yontem", "Öneri kabul edildi."}}},
        Diyalog{"oneri_hayir", "sohbet", "oneri_para.txt", "onay", {{"hayır", "yontem", "Öneri reddedildi;"}}},
        Diyalog{"ihlal_numara", "denetim", "ds_ihlal.txt", "ihlal",
                {{"99", "ihlal", "Satır numaraları 1 ile 2 arasında olmalı."},
                 {"2", "yontem", "DS ihlali: 2. satır(lar) işaretlendi."}}},
        Diyalog{"ihlal_yok", "denetim", "ds_ihlal.txt", "ihlal",
                {{"ihlal yok", "yontem", "DS ihlali yok olarak kaydedildi."}}},
        Diyalog{"tekerrur_miktar", "denetim", "mukerrir_oran.txt", "tekerrur_esas:1",
                {{"2 yıl", "yontem", "tekerrüre esas ceza 730 gün (5275 md. 108/2)"}}},
        Diyalog{"tekerrur_gec", "denetim", "mukerrir_oran.txt", "tekerrur_esas:1",
                {{"geç", "yontem", "tekerrüre esas ceza bilinmeden devam ediliyor"}}},
        Diyalog{"tekerrur_yerine_yontem", "denetim", "mukerrir_oran.txt", "tekerrur_esas:1",
                {{"tefrik", "geri_sayim", "GERİ SAYIM"}}}),
    [](const auto& i) { return std::string(i.param.ad); });

// Every button of every box of the next step is recognised back as the command it stands for.
TEST(SecimDugmeleri, AnlaKutununKomutunuVerir) {
    const struct {
        const char* klasor;
        const char* belge;
        // The second string joins the two with a colon. Nothing after the colon, as in "onay:",
        // means the command has no key value to compare.
        std::vector<std::pair<std::string, std::string>> beklenen;   // button → niyet and its key value
    } kutular[] = {
        {"denetim", "uyumlu_tefrik.txt",
         {{"1", "yontem_sec:tefrik"}, {"2", "yontem_sec:toplam"}, {"3", "yontem_sec:artik_yil"},
          {"4", "yontem_sec:oran_grubu"}, {"5", "yontem_sec:karsilastir"}}},
        {"sohbet", "iki_madde_yok.txt", {{"geç", "duzelt:madde_gec"}, {"hepsini geç", "duzelt:madde_gec_hepsi"}}},
        {"sohbet", "iki_suc_yili.txt", {{"geç", "duzelt:suc_tarihi"}, {"hepsini geç", "duzelt:suc_tarihi_gec_hepsi"}}},
        {"sohbet", "kesinlesme_102.txt", {{"bilmiyorum", "duzelt:kesinlesme"}}},
        {"sohbet", "oneri_para.txt", {{"evet", "onay:"}, {"hayır", "red:"}}},
        {"denetim", "ds_ihlal.txt", {{"ihlal 1", "ihlal:1"}, {"ihlal 2", "ihlal:2"}, {"ihlal yok", "ihlal:"}}},
        {"denetim", "mukerrir_oran.txt", {{"geç", "duzelt:tekerrur_esas_gec"}}},
    };
    for (const auto& k : kutular) {
        // A new session for each box, so that the pending question comes from this document alone.
        auto o = yeni_oturum();
        const std::string c = o->belge_ekle(belge(k.klasor, k.belge));
        std::vector<std::string> beklenen_dugmeler;
        for (const auto& [d, _] : k.beklenen) beklenen_dugmeler.push_back(d);
        // Compares the whole list, so an extra, missing or reordered button fails too.
        EXPECT_EQ(dugmeler(c), beklenen_dugmeler) << k.belge;
        for (const auto& [d, anlam] : k.beklenen) {
            // Calls recognition directly instead of mesaj. No command is carried out, so each
            // button of the box is read against the same pending question. That question has to be
            // passed in, because "1" or "geç" alone does not say what it answers.
            const Komut km = anla(d, nullptr, o->bekleyen, true);
            std::string deger;
            // Each kind of command keeps its key value in a different field. Kinds without a
            // branch leave deger empty, and value_or makes a missing value look the same as an
            // empty one, which is how "ihlal yok" becomes "ihlal:".
            if (km.niyet == "yontem_sec") deger = km.yontem.value_or("");
            else if (km.niyet == "duzelt") deger = km.duzeltme_alani.value_or("");
            else if (km.niyet == "ihlal") deger = kirp(km.deger.value_or(""));
            EXPECT_EQ(km.niyet + ":" + deger, anlam) << k.belge << " [" << d << "]";
        }
    }
    // The countdown box and the blocking-findings box.
    auto o = yeni_oturum();
    o->belge_ekle(belge("denetim", "uyumlu_tefrik.txt"));
    // Answers the method question, so that the countdown question is the pending one when its
    // buttons are recognised below.
    const std::string g = o->mesaj("1");
    EXPECT_EQ(dugmeler(g), (std::vector<std::string>{"1", "2", "3"}));
    // The same "1" that meant yontem_sec above must now give geri_sayim_sec with "lehe".
    for (const auto& [d, y] : std::vector<std::pair<std::string, std::string>>{{"1", "lehe"}, {"2", "gun"}, {"3", "takvim"}}) {
        const Komut km = anla(d, nullptr, o->bekleyen, true);
        EXPECT_EQ(km.niyet, "geri_sayim_sec") << d;
        EXPECT_EQ(km.geri_sayim, y) << d;
    }
    auto m = yeni_oturum();
    const std::string s = m->belge_ekle(belge("sohbet", "muebbet.txt"));
    // The only way on from this box is "devam"; if the box differs, the message below would be
    // tested against the wrong state.
    ASSERT_EQ(dugmeler(s), std::vector<std::string>{"devam"}) << s;
    EXPECT_TRUE(icerir(m->mesaj("devam"), "HESAPLAMA YÖNTEMİ"));
    // The flag has to be kept in the session, not just used for the one reply.
    EXPECT_TRUE(m->zorla);
}

TEST(MesajKenarlari, UzunVeAnlamsizMesajlar) {
    auto o = yeni_oturum();
    o->belge_ekle(belge("denetim", "uyumlu_tefrik.txt"));
    const auto bekleyen = o->bekleyen;
    const std::string uzun(2000, 'a');
    // The last text is deliberately invalid UTF-8. The space after \xfe ends the escape; a "b"
    // directly behind it would be read as another hex digit.
    for (const std::string& m : {uzun, std::string("?!.,;:"), std::string("ğüşıöç ĞÜŞİÖÇ"), std::string("\xff\xfe bozuk")}) {
        const std::string c = o->mesaj(m);
        EXPECT_FALSE(c.empty()) << m.substr(0, 20);
        // Reads as an implication: if the message is valid UTF-8, the reply must be too. For the
        // broken message the reply's encoding is left open, and only an empty reply fails.
        EXPECT_TRUE(gecerli_utf8(c) || !gecerli_utf8(m)) << m.substr(0, 20);
    }
    // Checked once after all four messages: none of them may answer the open question or, as the
    // next check shows, lead to a calculation.
    EXPECT_EQ(o->bekleyen, bekleyen);
    EXPECT_FALSE(o->sonuc);
    // "iptal" with nothing pending goes to recognition, not to the cancellation.
    auto b = yeni_oturum();
    EXPECT_NE(b->mesaj("iptal"), std::string(VAZGECILDI));
}

}  // namespace
}  // namespace kovelti
