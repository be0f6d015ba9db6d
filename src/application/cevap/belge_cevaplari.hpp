// The answers about a loaded document: the ilam table and one ilam, the credits
// (six focuses), ages, what could not be read, and the document's own field lines.
// Format records only; every function answers with a text, also when data is missing.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "application/belge/belge_bulgu.hpp"
#include "application/cevap/ilam_bilgisi.hpp"
#include "domain/kural/kural_seti.hpp"
#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

// The table of every ilam; `sanal` for a müddetname entered by form.
std::string ilamlar_metni(const std::vector<IlamBilgisi>& satirlar, bool sanal = false);
// One ilam in detail.
std::string ilam_metni(const IlamBilgisi& r);

// Focus of a credit question; an unknown text reads as `liste`.
enum class MahsupOdagi { liste, dogru_mu, kac_gun, denetim, kurum, cocukluk };
MahsupOdagi mahsup_odagi(std::string_view ad);
// `ihlal`: the rows the user named as violated (empty: none), absent while unanswered.
std::string mahsup_metni(const Muddetname& md, const KuralSeti& kurallar, MahsupOdagi odak,
                         const std::optional<std::vector<int>>& ihlal, const Tarih& bugun);
// The childhood part of the credit answer.
std::string _cocukluk_ozet(const Muddetname& md, const MahsupBilgisi& mb, const KuralSeti& kurallar);

// Ages at each crime and the childhood-credit notes of the check.
std::string cocuk_metni(const BelgeSonucu& bs, const std::vector<IlamBilgisi>& satirlar, const Tarih& bugun);
// What the reading missed; the all-read sentence when nothing.
std::string okunamayan_metni(const BelgeSonucu& bs);
// True when okunamayan_metni found nothing missing.
bool hepsi_okundu(const BelgeSonucu& bs);

// Field lines of the document that answer a question: (field name, value).
std::vector<std::pair<std::string, std::string>> alan_bul(const Muddetname& md, std::string_view soru);
// One-line answer for a field key: dogum, giris, hakederek_belge, ks_belge, ceza_toplam.
std::string belge_alani_metni(const Muddetname& md, std::string_view alan, const Tarih& bugun);

}  // namespace kovelti
