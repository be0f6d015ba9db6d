// Internal state of one calculation, shared by the engine's steps: the rule
// sections read once per call, the per-sentence rules and the running values.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"

namespace kovelti {

// Sections of the rule set that are held as JSON, read into plain values once
// per calculation so no step looks JSON up per sentence.
struct AcikMaddeKurali {
    struct Satir {
        MaddeSatiri satir;        // with the row's law code
        bool ese_karsi = false;
    };
    std::optional<std::string> isaret;
    std::vector<Satir> maddeler;
    int yil = 0;
    bool kesin_az = false;
};

struct OzelDurumKurali {
    std::string kod;
    int yil = 0;
    std::string ad, dayanak;
};

struct Gm62Kurali {
    std::vector<std::string> kosul_kodlari, haric_turler, haric_isaretler;
    std::optional<Tarih> suc_tarihi_en_gec;
    int yil = 0;
    std::string ad;
};

// Limits of the open-regulation checklist, from `acik_yonetmelik`. A rule file
// without these keys gets the regulation's values as they stood in November 2026.
struct AcikSinirlari {
    int dogrudan_kasitli_yil = 3;   // dogrudan_acik.kasitli_yil (article 5)
    int dogrudan_taksirli_yil = 5;  // dogrudan_acik.taksirli_yil
    int yg_ks_kala_yil = 3;         // yuksek_guvenlik_ks_kala_yil (6/1-c)
    int kapali_esik_yil = 10;       // first kapali_min row with toplam_ceza_yil_alti (6/1-a)
    int hakim_onayi_yil = 10;       // hakim_onayi.toplam_ceza_yil (Law 14/4)
    std::vector<std::string> hakim_onayi_maddeler{"81", "82", "83", "102", "103", "104", "105", "188"};
    int gecici_1_yil = 5;           // gecici_1_toplam_ceza_yil_alti
};

struct HesapKurallari {
    std::vector<AcikMaddeKurali> acik_madde_kurallari;
    AcikSinirlari acik_sinirlari;
    std::vector<std::string> orgutlu_isaretler;
    bool para_ds_yok = false, tazyik_ds_yok = false, para_teyit = false;
    std::optional<Oran> kurumda_min_oran;
    std::int64_t kurumda_min_gun = 0;
    std::optional<Tarih> kurumda_min_en_erken;
    std::vector<OzelDurumKurali> ozel_durumlar;
    std::optional<Gm62Kurali> gm6_2;
    std::vector<std::string> taksirli_maddeler;   // mukerrirlik_tck58
    int acik_muebbet_yil = 5;
    std::optional<int> acik_agir;
};

// KuralHatasi naming the section when a value has the wrong shape.
HesapKurallari hesap_kurallari_oku(const KuralSeti& k);

struct EkHakDurumu {
    bool uygun = false;
    std::string aciklama;
};

// Result of the per-sentence rule.
struct DosyaKurali {
    std::string tur;
    Oran oran{0};
    int ds_yil = 0;
    std::optional<int> acik_yil;
    bool cocuk = false;
    std::vector<EkHakDurumu> ek_haklar;           // parallel to KuralSeti::ek_haklar
    std::optional<std::pair<int, std::string>> mulga_indirim;   // days per month, mode
    std::string kanun_kodu;
    Oran taban_oran{0};
    bool acik_kesin_az = false;
    bool acik_kural_eslesti = false;
    // Recidivism count the rate was raised with; 0 where it was not applied
    // (child, coercive imprisonment, converted fine, law without recidivism).
    int uygulanan_mukerrirlik = 0;
    const Kanun* kanun = nullptr;                 // law entry, absent for an unknown law
    std::vector<std::string> uygulanan_haklar;
};

struct Baglam {
    const KuralSeti& k;
    const HesapKurallari& hk;
    const Hukumlu& h;
    std::string_view yontem;
    std::string_view geri_sayim;
    std::optional<Tarih> bugun_tarihi;  // from the caller: crime dates after it are flagged

    std::vector<Dosya> dosyalar;        // working copies after the pre-pass
    std::vector<DosyaKurali> kurallar;  // one per sentence
    bool firar = false;

    std::vector<std::string> gerekce;
    std::vector<std::string> uyarilar;

    // Running values of the several-sentence rules.
    std::int64_t cevrilen_alinan = 0;
    Oran fark_birinci{0};
    Oran fark_ikinci{0};

    void gerekce_ekle(std::string s) { gerekce.push_back(std::move(s)); }
    void uyari_ekle(std::string s) { uyarilar.push_back(std::move(s)); }
    // Days of the years n: n × yil_gun, or calendar days from the entry in "artik_yil".
    std::int64_t yil_gunu(int n) const;
    // Earlier time in institutions: the days of every earlier period.
    std::int64_t onceki_kurum_gunu() const;
};

// Cleaned text of an article part ("" when absent or empty).
std::string temiz_parca(std::string_view s);
// Whether the article row covers the sentence's article, paragraph and
// sub-paragraph under the law code `kanun`.
bool satir_kapsar(const MaddeSatiri& satir, const Dosya& d, std::string_view kanun);
// Whether the list holds the text.
bool icinde(const std::vector<std::string>& liste, std::string_view s);

}  // namespace kovelti
