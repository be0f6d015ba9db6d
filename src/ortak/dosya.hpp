// Whole-file reading and writing (files are read whole, as everywhere here).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace kovelti {

// DosyaYok when the file is missing; std::runtime_error on a read failure.
std::string dosya_oku(const std::filesystem::path& yol);
// Writes the bytes, creating missing parent folders.
void dosya_yaz(const std::filesystem::path& yol, std::string_view icerik);

}  // namespace kovelti
