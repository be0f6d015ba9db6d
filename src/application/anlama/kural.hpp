// The rule grammar: an ordered list of keyword rules over the normalised message;
// the first rule that fires gives the command (source "kural"). It never reads the
// document; it knows only whether one is loaded and which question is pending.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "application/anlama/komut.hpp"

namespace kovelti {

// Nothing when no rule fires. Never throws.
std::optional<Komut> kuralla_anla(std::string_view metin, const std::optional<std::string>& bekleyen,
                                  bool belge_var = false);

// Every way of naming a row ("sekizinci ilam", "ilam no: 8", "8 nolu dosya",
// "8. ilma") rewritten as "8. ilam" (or satir / dosya), on normalised text.
std::string satir_bicimle(std::string_view normal);

}  // namespace kovelti
