// The first comment after a document is added (and its form-entry twin), and the
// comparison of the counting methods.
// Formatting only: the method comparison is the engine's; nothing here throws on missing data.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application/belge/belge_bulgu.hpp"
#include "application/cevap/ilam_bilgisi.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"

namespace kovelti {

// `onizleme`: the engine's comparison of every method, or nullptr when none ran.
// A müddetname entered by form gets the virtual comment instead.
std::string belge_yorumu(const BelgeSonucu& bs, const KuralSeti& kurallar, const std::vector<IlamBilgisi>& satirlar,
                         std::string_view dosya_adi, const Karsilastirma* onizleme, const Tarih& bugun);
std::string _sanal_yorumu(const BelgeSonucu& bs, const KuralSeti& kurallar, const std::vector<IlamBilgisi>& satirlar,
                          const Karsilastirma* onizleme, const Tarih& bugun);

// Every method on the checked document's input (its corrections and the childhood
// extra the check settled included); absent when the calculation cannot run.
// The check's own per-method map is not this: only its tefrik result carries the corrections.
std::optional<Karsilastirma> yontem_onizlemesi(const BelgeSonucu& bs, const KuralSeti& kurallar, const Tarih& bugun);

// Runs the comparison for the convict and files; a failed calculation is named, not thrown.
std::string yontem_metni(const BelgeSonucu& bs, const KuralSeti& kurallar, const Hukumlu& hukumlu,
                         const std::vector<Dosya>& dosyalar, std::string_view geri_sayim = "lehe");
// The same text for an existing comparison.
std::string yontem_metni(const BelgeSonucu& bs, const Karsilastirma& k);

}  // namespace kovelti
