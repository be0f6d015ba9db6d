// Which file of the user guide a request target names: only "index.html" and
// "sayfa_NN.jpg" that exist in the guide folder; no other name reaches the disk.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace kovelti {

struct KilavuzYaniti {
    enum class Tur { dosya, yonlendir, yok };
    Tur tur = Tur::yok;
    std::filesystem::path dosya;
    std::string icerik_turu;
};

// `hedef` is the raw target, beginning with "/kilavuz".
KilavuzYaniti kilavuz_coz(std::string_view hedef, const std::filesystem::path& klasor);

}  // namespace kovelti
