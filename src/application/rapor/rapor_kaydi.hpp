// The report record of one checked müddetname, built from the check and the
// engine's results alone (no conversation): the document's method, else the
// favourable one, counted down in the convict's favour. Computes no new date.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "application/belge/belge_bulgu.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"
#include "ortak/json.hpp"

namespace kovelti {

// Age text: "{y} yaş {m} ay", "{y} yaş" when the months are 0, "?" when a date is missing.

// Earliest KS, then earliest full-term date (absent counts latest), then method order.
std::optional<std::string> lehe_yontemi(const std::map<std::string, Sonuc>& sonuclar);
// The method the report shows: the document's when it was computed, else the
// favourable one; absent without results.
std::optional<std::string> rapor_yontemi(const BelgeSonucu& bs, const std::map<std::string, Sonuc>& sonuclar);

// The record pdf_olustur draws (keys dosya … ekler). `sonuclar` are the methods'
// results as the check left them; `surum` the program's version.
Json rapor_kaydi(const BelgeSonucu& bs, const std::map<std::string, Sonuc>& sonuclar, const KuralSeti& kurallar,
                 const Tarih& bugun, std::string_view dosya, std::string_view surum);

}  // namespace kovelti
