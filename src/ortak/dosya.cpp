// Whole-file reading and writing.
#include "ortak/dosya.hpp"

#include <fstream>
#include <sstream>

#include "ortak/hatalar.hpp"

namespace kovelti {

std::string dosya_oku(const std::filesystem::path& yol) {
    std::error_code ec;
    // With the error code overload a failed lookup does not throw by itself; it ends as DosyaYok,
    // and so does a folder.
    if (!std::filesystem::is_regular_file(yol, ec)) throw DosyaYok(yol.string());
    std::ifstream f(yol, std::ios::binary);
    if (!f) throw std::runtime_error("Dosya açılamadı: " + yol.string());
    std::ostringstream ss;
    // An empty file sets the fail bit on ss, not on f, so it still returns an empty string.
    ss << f.rdbuf();
    if (f.bad()) throw std::runtime_error("Dosya okunamadı: " + yol.string());
    return ss.str();
}

void dosya_yaz(const std::filesystem::path& yol, std::string_view icerik) {
    // A bare file name has no parent, and creating an empty path would fail.
    if (yol.has_parent_path()) std::filesystem::create_directories(yol.parent_path());
    std::ofstream f(yol, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("Dosya yazılamadı: " + yol.string());
    f.write(icerik.data(), static_cast<std::streamsize>(icerik.size()));
    if (!f) throw std::runtime_error("Dosya yazılamadı: " + yol.string());
}

}  // namespace kovelti
