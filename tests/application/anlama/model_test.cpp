// The model layer against a double of the model interface: what is sent, and
// how the answer becomes a command.
#include <gtest/gtest.h>

#include "application/anlama/model.hpp"
#include "application/anlama/model_metinler.hpp"
#include "application/anlama/anlama_test_yardim.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

using test::SahteModel;

TEST(ModelleAnla, IstekSistemMetniOrneklerSema) {
    // The double returns this fixed answer and keeps what it was sent, so the request can be
    // checked after the call.
    SahteModel m(Json{{"niyet", "sor"}, {"alan", "acik"}});
    modelle_anla(m, "açığa ne zaman gider");
    EXPECT_EQ(m.kullanici, "açığa ne zaman gider");
    // Searching backwards from position 0 can match only at the start, so this checks the opening
    // of the system text and leaves the rest free to change.
    EXPECT_EQ(m.sistem.rfind("Sen bir ceza infaz kurumu yazılımının komut çözücüsüsün. Kullanıcının Türkçe cümlesini\n"
                             "SADECE JSON komutuna çevirirsin. Hesap YAPMAZSIN, tarih UYDURMAZSIN.\nNiyetler:\n",
                             0),
              0u);
    ASSERT_EQ(m.ornekler.size(), 7u);
    EXPECT_EQ(m.ornekler[1].first, "ikinci ilamda ceza aslında 1 yıl 8 ay olacak");
    EXPECT_EQ(m.ornekler[1].second["satir"], 2);
    EXPECT_EQ(m.ornekler[6].second["deger"], "selam");
    EXPECT_EQ(m.sema["required"], Json::array({"niyet"}));
    // The schema offers as many intents as NIYETLER holds, so an intent added there must reach the
    // schema too.
    EXPECT_EQ(m.sema["properties"]["niyet"]["enum"].size(), NIYETLER.size());
    // Optional keys also allow null.
    EXPECT_TRUE(m.sema["properties"]["alan"]["enum"].back().is_null());
}

TEST(ModelleAnla, CevapKomutaAlanlariAynen) {
    // A null "alan" must read as absent, and "konu" must be dropped because the intent is
    // "duzelt".
    SahteModel m(Json{{"niyet", "duzelt"}, {"satir", 3}, {"duzeltme_alani", "ceza"}, {"deger", "2 yıl"},
                  {"alan", nullptr}, {"konu", "mahsup"}});
    const Komut k = modelle_anla(m, "3. ilamın cezası 2 yıl");
    EXPECT_EQ(k.niyet, "duzelt");
    EXPECT_EQ(k.satir, std::optional<int>(3));
    EXPECT_EQ(k.duzeltme_alani, std::optional<std::string>("ceza"));
    EXPECT_EQ(k.deger, std::optional<std::string>("2 yıl"));
    EXPECT_FALSE(k.alan);
    EXPECT_EQ(k.kaynak, "model");
    EXPECT_EQ(k.ham, "3. ilamın cezası 2 yıl");
    EXPECT_TRUE(k.ekstra.empty());   // only "belge_sor" carries extras
}

TEST(ModelleAnla, BilinmeyenNiyetAnlasilmadi) {
    // An intent outside the known list is replaced, but the other fields of the answer stay, as
    // "deger" shows. An answer with no intent at all ends the same way.
    SahteModel m(Json{{"niyet", "hesapla_hemen"}, {"deger", "x"}});
    const Komut k = modelle_anla(m, "bir şey");
    EXPECT_EQ(k.niyet, "anlasilmadi");
    EXPECT_EQ(k.kaynak, "model");
    EXPECT_EQ(k.deger, std::optional<std::string>("x"));
    SahteModel yok(Json{{"alan", "ks"}});
    EXPECT_EQ(modelle_anla(yok, "x").niyet, "anlasilmadi");
}

TEST(ModelleAnla, BelgeSoruBosKonuGenelOdakMesajdan) {
    // The answer holds an empty topic and no focus. The topic falls back to "genel", and the focus
    // "denetim" can come only from the message, which says "denetimde".
    SahteModel m(Json{{"niyet", "belge_sor"}, {"konu", ""}});
    const Komut k = modelle_anla(m, "denetimde geçen süre düşülmüş mü");
    EXPECT_EQ(k.ekstra["konu"], "genel");
    EXPECT_EQ(k.ekstra["odak"], "denetim");
}

TEST(ModelleAnla, SatirMetinOlarakDaOlur) {
    // A row number sent as text is converted, "4" to 4. Text that is no number leaves the row
    // empty instead of throwing, so the rest of the command survives.
    SahteModel m(Json{{"niyet", "duzelt"}, {"satir", "4"}});
    EXPECT_EQ(modelle_anla(m, "x").satir, std::optional<int>(4));
    SahteModel bozuk(Json{{"niyet", "duzelt"}, {"satir", "dört"}});
    EXPECT_FALSE(modelle_anla(bozuk, "x").satir);
}

TEST(ModelleAnla, NesneOlmayanCevapHata) {
    // An array has no fields to read, so it is reported as ModelYok and not as a command that was
    // not understood.
    SahteModel m(Json::array({1, 2}));
    EXPECT_THROW(modelle_anla(m, "x"), ModelYok);
}

}  // namespace
}  // namespace kovelti
