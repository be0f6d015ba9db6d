// The PCRE2 wrapper: Unicode classes, groups, find-all, replace, long input.
#include <gtest/gtest.h>

#include "ortak/desen.hpp"

namespace kovelti {
namespace {

TEST(Desen, UnicodeVeGruplar) {
    Desen d(R"((?<gun>\d{1,2})\.(\d{1,2})\.(\d{4}))");
    auto e = d.ara("Doğum Tarihi: 01.06.2005 ve");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->grup("gun"), "01");
    EXPECT_EQ(e->grup(3), "2005");
    EXPECT_EQ(kod_nokta_konumu("Doğum Tarihi: 01.06.2005", e->bas()), 14u);   // "ğ" is two bytes
    EXPECT_FALSE(e->var(7));
    EXPECT_EQ(e->grup("yok"), "");
    // \w and \b are Unicode-aware: "ı" is a letter.
    EXPECT_TRUE(Desen(R"(^\w+$)").bulur("sığınç"));
    EXPECT_FALSE(Desen(R"(\bAY\b)").bulur("AYŞE"));
}

TEST(Desen, HepsiVeDegistir) {
    Desen d(R"(\d+)");
    auto h = d.hepsi("a1 b22 c333");
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[2].grup(), "333");
    EXPECT_EQ(d.degistir("a1 b22", [](const Eslesme& e) { return "<" + e.metin() + ">"; }), "a<1> b<22>");
    EXPECT_EQ(Desen("x*").degistir("ab", "-"), "-a-b-");   // empty matches advance by one character
    EXPECT_EQ(Desen("x*").hepsi("ğ").size(), 2u);
    EXPECT_TRUE(Desen("b+").tam("bbb"));
    EXPECT_FALSE(Desen("b+").tam("bbba"));
}

TEST(Desen, UzunMetinVeBozukUtf8CokmeYok) {
    std::string uzun(200000, 'a');
    EXPECT_TRUE(Desen("a+$").bulur(uzun));
    // A pattern that exhausts the JIT stack reports no match instead of failing.
    EXPECT_NO_THROW(Desen(R"((a|b)*c)").bulur(uzun));
    std::string bozuk = "ab\xff\xfe 12";
    auto e = Desen(R"(\d+)").ara(bozuk);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->grup(), "12");
    EXPECT_THROW(Desen("(unclosed"), std::invalid_argument);
}

}  // namespace
}  // namespace kovelti
