// Crime names in normalised text.
#include <gtest/gtest.h>

#include "application/anlama/anlama_test_yardim.hpp"
#include "application/anlama/suc_adi.hpp"

namespace kovelti {
namespace {

Sozluk suclu_sozluk() {
    Json suclar = Json::object();
    suclar["hırsızlık"] = "141";
    suclar["nitelikli hırsızlık"] = "142";
    suclar["ruhsatsız silah"] = "6136:13";
    suclar["dolandırıcılık"] = ":157";
    suclar["uyuşturucu ticareti"] = "188";
    suclar["yağma"] = "148";
    suclar["yaralama"] = "86";
    return test::kucuk_sozluk({"tahliye"}, Json::object(), suclar);
}

TEST(SucAdiBul, EnUzunAdOnceKelimeBasinda) {
    const Sozluk s = suclu_sozluk();
    auto r = suc_adi_bul("nitelikli hirsizliktan 3 yil", s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kanun, "TCK");
    EXPECT_EQ(r->madde, "142");
    EXPECT_EQ(r->ad, "nitelikli hirsizlik");
    // Not at a word start: "yagma" inside another word is no crime name.
    EXPECT_FALSE(suc_adi_bul("ayagmasi", s));
}

TEST(SucAdiBul, KanunVeMaddeAyrilir) {
    const Sozluk s = suclu_sozluk();
    auto r = suc_adi_bul("ruhsatsiz silah tasimak", s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kanun, "6136");
    EXPECT_EQ(r->madde, "13");
    auto bos_kanun = suc_adi_bul("dolandiricilik", s);
    ASSERT_TRUE(bos_kanun);
    EXPECT_EQ(bos_kanun->kanun, "TCK");
    EXPECT_EQ(bos_kanun->madde, "157");
}

TEST(SucAdiBul, YazimHatasiTekKelimelikUzunAdda) {
    const Sozluk s = suclu_sozluk();
    auto r = suc_adi_bul("hrsizliktan ceza", s);   // the first letters match, one letter missing
    ASSERT_TRUE(r);
    EXPECT_EQ(r->madde, "141");
    auto takas = suc_adi_bul("ihrsizlik", s);       // first two letters swapped
    ASSERT_TRUE(takas);
    EXPECT_EQ(takas->madde, "141");
    auto cok = suc_adi_bul("dlndrclk", s);          // too far from the name
    EXPECT_FALSE(cok);
}

TEST(SucAdiBul, BilinenVeYakalaKelimeleriAtlanir) {
    const Sozluk s = suclu_sozluk();
    EXPECT_FALSE(suc_adi_bul("tahliye", s));
    // One letter from "yaralama", but words of catching are never crime names.
    EXPECT_FALSE(suc_adi_bul("yakalama tarihi", s));
    ASSERT_TRUE(suc_adi_bul("yaralma", s));
}

}  // namespace
}  // namespace kovelti
