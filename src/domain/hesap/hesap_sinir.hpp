// Rules over several sentences or the convict's history: caps on converted
// fines, recidivism differences, the several-sentence and recidivist limits,
// the full-term cap, DS exclusions, time already under supervision and the
// one-tenth rule.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/hesap/hesap_baglam.hpp"

namespace kovelti {

// Markers the reasons end with where a method choice arises ("… [marker]");
// the document check looks for them to try the other methods.
inline constexpr std::string_view MUKERRIR_TAVANI_ISARETI = "mükerrir tavanı: üç usul var";
inline constexpr std::string_view UC_USUL_ISARETI = "28 yıl + fark: üç usul var";
inline constexpr std::string_view TAVAN_108_ISARETI = "108/1-c tavanı: iki uygulama var";
inline constexpr std::string_view BARAJ_28_ISARETI = "28 yıl tavanı: iki uygulama var";
// " [marker]", as a reason ends with it.
std::string isaret_eki(std::string_view isaret);

// Texts other modules match on, kept next to their writer.
inline constexpr std::string_view TEKERRUR_FARKI = "108/2 tekerrür farkı {} gün";
inline constexpr std::string_view UST_SINIR_GEREKCESI = "KS {} gün, üst sınıra ({} gün) indirildi";
inline constexpr std::string_view ONDA_BIR_GEREKCESI =
    "105/A/1: KS süresinin onda biri ({} gün{}) kurumda geçmeli (önceden {} gün) → DS {}";
inline constexpr std::string_view TUM_DS_DISI_GEREKCESI =
    "Tüm dosyalar DS dışında → DENETİMLİ SERBESTLİK YOK, koşullu salıvermeye kadar kurumda";
inline constexpr std::string_view DS_KS_SONRASI_GEREKCESI =
    "DS tarihi ({}) koşullu salıverme tarihini ({}) geçiyor → DS'ye çıkış yok, doğrudan koşullu salıverme";
inline constexpr std::string_view ACIK_KS_SONRASI_GEREKCESI =
    "Açık tarihi ({}) koşullu salıverme tarihini ({}) geçiyor → açığa ayrılma yok, doğrudan koşullu salıverme";

// Caps a sentence converted from a fine (3 years alone, 5 years together).
std::int64_t cevrilen_siniri(Baglam& b, std::size_t i, std::int64_t gun);
// Adds sentence i's recidivism extra to the running differences and applies
// the first-time comparison of 108/2; returns the (possibly lowered) KS part.
Oran tekerrur_farki(Baglam& b, std::size_t i, std::int64_t gun, const Oran& kesirli);
// An adult sentence of organised crime or terror.
bool yetiskin_orgutlu(const Baglam& b, std::size_t i);
// Limits of several determinate sentences, the recidivist limit and the
// full-term cap: lowers the KS days and the total sentence.
void ust_sinirlar(Baglam& b, std::int64_t& ks_gun, std::int64_t& toplam_gun);
// Whether sentence i can lead to supervised release.
bool ds_disi(const Baglam& b, std::size_t i);
// Days already under supervision and the excluded sentences: may move the DS
// date or make it absent. `kesilmemis` is the DS date before the clamp.
void ds_kisitlari(Baglam& b, const Sonuc& s, const Tarih& kesilmemis, std::optional<Tarih>& ds);
// At least a share of the KS period inside before DS.
void onda_bir(Baglam& b, std::int64_t ks_gun, std::optional<Tarih>& ds);

}  // namespace kovelti
