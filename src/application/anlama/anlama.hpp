// Understanding a message: `anla` turns every message into exactly one `Komut`
// by the rule grammar, the example catalogue and, if given, the language model.
// Owns recognition only: it never computes a date, touches a conversation or
// fails (every failure ends in "anlasilmadi").
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "application/anlama/komut.hpp"
#include "application/anlama/model.hpp"

namespace kovelti {

inline constexpr const char* NIYET_ANLASILMADI = "anlasilmadi";

// `llm` may be null (no model); `bekleyen` is the pending question key ("onay",
// "madde:3", …); `belge_var` is true when a müddetname is loaded.
Komut anla(std::string_view metin, DilModeli* llm, const std::optional<std::string>& bekleyen,
           bool belge_var);

}  // namespace kovelti
