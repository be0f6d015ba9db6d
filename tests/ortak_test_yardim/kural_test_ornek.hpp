// A small valid rule file for tests: every typed section present once, so a
// test can break exactly one place and expect exactly one message.
#pragma once
#include <nlohmann/json.hpp>

#include "ortak/json.hpp"

namespace kovelti::test {

// Parses an embedded rule document and returns it as a new Json on every call, so a test may
// change or delete parts without affecting the next one. The text links its own sections: the tur
// values in the article mappings and laws, and the names in haric_turler, refer to keys of
// suc_turleri, and most aliases point to keys of kanunlar. Renaming a key therefore means changing
// every place that uses it, or a test would meet a second error beside the one it makes on
// purpose.
inline Json ornek_kural() {
    // Many values are written in different forms on purpose-sized samples: ratios as "1/2", "0.5",
    // "1/1" and the number 1, fikra as 3 and "3", an article with spaces around it, and bent in
    // upper and lower case. Article 303 occurs both alone and inside the range 302 to 304, with
    // the same tur. The notes include an impossible date and one without a date, and the last key
    // is unknown. In dated lists the entry with a limit stands before the open one. Keep these
    // variations when editing, as tidying them removes the cases they provide.
    return json_coz(R"JSON({
 "surum": "test-1",
 "yururluk_tarihi": "2026-11-01",
 "degisiklik_notu": ["2026-11-10: ilk", "  2026-12-01 ikinci", "2027-02-30: geçersiz tarih", "tarihsiz not"],
 "suc_turleri": {
  "diger": {"ad": "Diğer", "ks_oran": {"yetiskin": [{"deger": "1/2"}], "cocuk": [{"deger": "1/2"}]},
            "ds_yil": [{"deger": 1}], "acik_yil": 7},
  "kasten_oldurme": {"ad": "Kasten öldürme", "ks_oran": {"yetiskin": [{"deger": "2/3"}], "cocuk": [{"deger": 1}]},
            "ds_yil": [{"deger": 1}], "acik_yil": 7, "acik_ese_karsi": 3},
  "cinsel_3_4": {"ad": "Cinsel 3/4",
            "ks_oran": {"yetiskin": [{"suc_tarihi_once": "2014-06-28", "deger": "2/3"}, {"deger": "3/4"}], "cocuk": null},
            "ds_yil": [{"suc_tarihi_once": "2020-03-31", "deger": 3}, {"deger": 0}], "acik_yil": null},
  "devlet_guvenligi": {"ad": "Devlet güvenliği", "ks_oran": {"yetiskin": [{"deger": "3/4"}], "cocuk": [{"deger": "0.5"}]},
            "ds_yil": [{"deger": 1}], "acik_yil": 5}
 },
 "madde_esleme": [
  {"madde": "81", "tur": "kasten_oldurme"},
  {"madde": " 86 ", "fikra": 3, "bent": "A", "tur": "kasten_oldurme"},
  {"madde": "86", "fikra": "3", "bent": "b", "tur": "cinsel_3_4"},
  {"madde": "86", "fikra": "1", "tur": "diger"},
  {"madde": "102", "tur": "kasten_oldurme"},
  {"madde": "102", "fikra": "2", "tur": "cinsel_3_4"},
  {"madde": "104", "fikra": "2", "tur": "cinsel_3_4"},
  {"madde": "104", "fikra": "3", "tur": "cinsel_3_4"},
  {"madde_aralik": [302, 304], "tur": "devlet_guvenligi"},
  {"madde": "303", "tur": "devlet_guvenligi"}
 ],
 "ks_ust_sinir_yil": {"genel": 28, "orgut_yetiskin": 40},
 "acik_madde_istisna": [{"madde": "82", "fikra": "1", "bent": "D", "deger": 3}, {"madde": "86", "deger": null},
                        {"madde": "81", "deger": 4}],
 "mukerrirlik": {"aciklama": "açıklama", "1": {"1/2": "2/3", "2/3": "3/4"}, "2": {"1/2": "3/4"}},
 "ek_haklar": [
  {"kod": "GM6", "ad": "Geçici 6", "etki": "esitle", "yil": 3, "alanlar": ["ds"], "suc_tarihi_en_gec": "2020-03-30",
   "haric_turler": ["kasten_oldurme"], "haric_isaretler": ["teror"], "haric_maddeler": [{"madde": "13", "kanun": "6136 S.K."}]},
  {"kod": "GM10_6", "ad": "Geçici 10/6", "etki": "ekle", "yil": 3, "alanlar": ["ds", "acik"],
   "suc_tarihi_once": "2023-08-01", "tum_dosyalar_sarti": true,
   "kesinlesme_sartli": {"maddeler": [{"madde": "102"}], "isaretler": ["ese_karsi"], "kesinlesme_en_gec": "2023-07-31"},
   "kosullar": {"kapali_min_gun": [{"toplam_ceza_yil_alti": 10, "gun": 30}, {"gun": 90}], "ds_icin_acikta_min_gun": 5}}
 ],
 "sure_birimleri": {"yil_gun": 365, "ay_gun": 30},
 "cocuk_gun_sayimi": [
  {"ad": "Geçici 6/4", "katsayilar": [{"yas_alti": 15, "kat": 3}, {"yas_alti": 18, "kat": 2}], "suc_tarihi_en_gec": "2020-03-30"},
  {"ad": "107/5", "katsayilar": [{"yas_alti": 15, "kat": 2}], "suc_tarihi_sonra": "2020-03-30", "suc_tarihi_once": "2026-08-18",
   "haric_maddeler": [{"madde": "81"}]}
 ],
 "kanunlar": {
  "TCK": {"ad": "5237 sayılı TCK", "kural": "madde_esleme"},
  "765": {"ad": "765 sayılı TCK", "kural": "mulga", "ks_oran": "1/2", "aylik_indirim_gun": 6, "indirim_hesabi": "orantili",
          "varsayilan_tur": "diger", "madde_esleme": [{"madde_aralik": [448, 450], "tur": "kasten_oldurme"}, {"madde": "403", "tur": "cinsel_3_4"}]},
  "3713": {"ad": "Terörle Mücadele Kanunu", "kural": "sabit_tur", "tur": "devlet_guvenligi", "not": "sabit"},
  "6183": {"kural": "sabit_tur", "tur": "diger", "tazyik": "diger", "tazyik_maddeler": ["114"], "para_cevrilen_maddeler": [5]}
 },
 "para_cezasindan_cevrilen_oran": "1/1",
 "kanun_takma_adlari": {"Türk Ceza Kanunu": "TCK", "mülga tck": "765", "tmk": "3713", "İİK": "2004", "Eski TCK": "765"},
 "firar_maddeleri": [{"madde": "292"}],
 "acik_gecici_haklar": [{"kod": "GM9_6", "ek_yil": 1, "uygulama_son_tarih": "2021-12-31", "kapali_min_gun": [{"gun": 30}],
                         "haric_turler": ["devlet_guvenligi"], "haric_isaretler": ["orgut_faaliyeti"]}],
 "disiplin": {"yetiskin": []},
 "muebbet": {"tek": {"muebbet": 24, "agir": 30}},
 "yuksek_guvenlik_9_5": {"sureli_oran": "1/3"},
 "bilinmeyen_anahtar": [1, 2, 3]
})JSON");
}

}  // namespace kovelti::test
