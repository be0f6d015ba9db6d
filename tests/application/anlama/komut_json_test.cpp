// The JSON form of a command: eleven fields in order, absent ones null.
#include <gtest/gtest.h>

#include "application/anlama/komut_json.hpp"
#include "ortak/json.hpp"

namespace kovelti {
namespace {

// The whole text is compared, so a change of field order, a skipped null or an escaped Turkish
// letter breaks it. The source "kural" is not set here: it is the default of a new command.
TEST(KomutJson, OnBirAlanSiraylaYoklarNull) {
    Komut k;
    k.niyet = "duzelt";
    k.satir = 3;
    k.duzeltme_alani = "suc_tarihi";
    k.deger = "25.06.2023";
    k.ham = "3. ilamın suç tarihi 25.06.2023";
    EXPECT_EQ(json_yaz(komut_json(k)),
              R"({"niyet":"duzelt","alan":null,"yontem":null,"geri_sayim":null,"dosya_yolu":null,"satir":3,)"
              R"("duzeltme_alani":"suc_tarihi","deger":"25.06.2023","kaynak":"kural",)"
              R"("ham":"3. ilamın suç tarihi 25.06.2023","ekstra":{}})");
}

TEST(KomutJson, EkstraHepNesne) {
    Komut k;
    k.niyet = "belge_sor";
    // A null ekstra is still written as an empty object, so a reader can look up keys without
    // checking for null first.
    k.ekstra = nullptr;
    EXPECT_TRUE(komut_json(k)["ekstra"].is_object());
    k.ekstra = {{"konu", "mahsup"}, {"odak", "denetim"}};
    EXPECT_EQ(komut_json(k)["ekstra"]["odak"], "denetim");
}

}  // namespace
}  // namespace kovelti
