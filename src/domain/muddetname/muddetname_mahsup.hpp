// Credit ("mahsup") lines: reading one line into the record (lines, totals,
// waiting values) and checking a line's day count against its period.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

// True when the line was taken (credit line, total, waiting count, skipped or
// noted as unreadable); false when the caller should classify it further.
bool _mahsup_satiri(Muddetname& md, std::string_view ham, std::string_view n);

// (state, explanation): state one of tamam, dahil, ters, hata, bilinmiyor.
// May set the line's cocuk_ek (days counted double or triple as a child).
std::pair<std::string, std::string> mahsup_dogrula(MahsupSatiri& satir, const std::optional<Tarih>& dogum = std::nullopt);

// "01.02.2020", or "?" when absent.
std::string tr_(const std::optional<Tarih>& t);

// denetim, gozalti, tutukluluk, acik, kurum or diger.
std::string mahsup_turu(std::string_view tur);

}  // namespace kovelti
