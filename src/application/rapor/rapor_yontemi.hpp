// Which method a report or a check shows when nobody chose one: the document's
// own method when it was computed, else the favoured one over the methods computed.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "application/belge/belge_bulgu.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"

namespace kovelti {

// Earliest KS, then earliest full-term date (absent counts latest), then method order.
std::optional<std::string> lehe_yontemi(const std::map<std::string, Sonuc>& sonuclar);
// The document's method when it was computed, else the favourable one; absent without results.
std::optional<std::string> rapor_yontemi(const BelgeSonucu& bs, const std::map<std::string, Sonuc>& sonuclar);

}  // namespace kovelti
