// The program's version: part of the audit data of the reports and of each feedback record.
// A constant only; nothing here reads or computes anything.
#pragma once
#include <string_view>

namespace kovelti {

inline constexpr std::string_view PROGRAM_SURUMU = "2026.11.09";

}  // namespace kovelti
