// The per-ilam information row and the credit summary: what the answers, the panel,
// the report and the ilam query read about a loaded document. Built from the check's
// result and the engine's result; computes no date of its own. Never throws on a badly read row.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "application/belge/belge_bulgu.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"
#include "domain/muddetname/muddetname.hpp"
#include "ortak/json.hpp"
#include "ortak/oran.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

// Whether the document's rate agrees with the computed one: "aynı", "farklı", "?".
enum class OranDurumu { ayni, farkli, bilinmiyor };
std::string_view oran_durumu_adi(OranDurumu d);

// One ilam as the answers show it. Fields in the order of the row's JSON keys.
struct IlamBilgisi {
    int no = 0;
    std::string ham;                          // trimmed document line
    std::optional<Tarih> suc_tarihi;
    std::string yas;                          // yas_metni at the crime date ("?" when unknown)
    std::string yas_grubu;                    // yas_grubu at the crime date
    bool cocuk = false;                       // birth and crime date known, under 18
    std::string kanun;                        // law code
    std::string madde;                        // "TCK 142/1-a", "6136 s.K. 13/1", "?"
    std::optional<std::string> ceza;          // "1 yıl 8 ay 0 gün", "müebbet + …"; absent without a sentence
    std::optional<std::int64_t> ceza_gun;
    std::optional<std::string> oran_belge;    // as the document shows it
    std::optional<std::string> oran_robot;    // "n/d" (with the 108/2 limit note); absent without a calculation
    OranDurumu oran_durum = OranDurumu::bilinmiyor;
    std::optional<std::string> suc_turu;      // computed crime-type name
    std::optional<int> ds_yil;
    std::optional<int> acik_yil;              // absent also when there is no open-institution right
    std::vector<std::string> haklar;          // names of the applied extra rights
    std::optional<Oran> ks_gun;               // exact; a decimal number in JSON
    int mukerrir = 0;
    bool para_106_9 = false;
    bool ds_ihlal = false;
    std::optional<Tarih> kesinlesme;
    std::vector<std::string> isaretler;       // sorted
    std::string madde_adi;
    bool ozel_infaz_belgede = false;
    bool infaz_647 = false;
    std::string oran_indirim;
    std::vector<std::string> supheler;        // without the user's corrections
    bool duzeltildi = false;                  // the user corrected this ilam
};

// One row per ilam, in document order. The per-file results are used only when
// `sonuc` has exactly as many files as the document has ilams.
std::vector<IlamBilgisi> ilam_bilgileri(const BelgeSonucu& bs, const KuralSeti& kurallar,
                                        const Sonuc* sonuc = nullptr);
// The row's JSON object, keys in the fixed order ("no", "ham", … "duzeltildi");
// dates as "01.06.2005", absent values as null.
Json ilam_bilgisi_json(const IlamBilgisi& r);

// One credit line of the summary.
struct MahsupBilgiSatiri {
    std::string tur;                          // as written
    std::string tur_kodu;                     // gozalti, tutukluluk, kurum, acik, denetim, diger
    std::optional<Tarih> baslangic, bitis;
    int gun = 0;
    std::string durum;                        // tamam, dahil, ters, hata, bilinmiyor
    std::string aciklama;
    std::string ham;
    int cocuk15 = 0;                          // days before the 15th birthday
    int cocuk18 = 0;                          // days before the 18th birthday
};

struct MahsupBilgisi {
    std::vector<MahsupBilgiSatiri> satirlar;
    int satir_toplam = 0;
    std::optional<int> belge_toplam;          // the document's TOTAL line
    int kullanilan = 0;                       // the credit days in use
    std::vector<std::pair<std::string, int>> turler;   // kind code → days, first appearance order
    std::vector<std::string> okunamayan;
    int denetim = 0;
    int giris_cocuk = 0;                      // entry → today, before the 18th birthday
};

// `bugun` is the caller's today (for the entry days before 18).
MahsupBilgisi mahsup_bilgileri(const Muddetname& md, const KuralSeti& kurallar, const Tarih& bugun);
Json mahsup_bilgisi_json(const MahsupBilgisi& m);

// Display name of a credit kind code ("Gözaltı", …; the code itself when unknown).
std::string_view tur_adi(std::string_view kod);
// "✓", "!", "✗", "?" for a credit line's status.
std::string_view durum_isareti(std::string_view durum);

}  // namespace kovelti
