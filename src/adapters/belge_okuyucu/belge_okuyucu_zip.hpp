// Reading one entry of a zip archive held in memory, with a bound on its
// uncompressed size (UDF and DOCX files are zip archives).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kovelti {

enum class ZipDurumu { tamam, zip_degil, girdi_yok, bozuk_girdi, cok_buyuk };

struct ZipGirdisi {
    ZipDurumu durum = ZipDurumu::zip_degil;
    std::string ad;       // the entry's name, when found
    std::string icerik;   // its bytes, when durum is tamam
};

// The first entry whose name satisfies `sec`, read whole when it is at most
// `en_cok` bytes uncompressed.
ZipGirdisi zip_girdisi_oku(std::string_view zip_bayt, const std::function<bool(std::string_view)>& sec,
                           long long en_cok);

}  // namespace kovelti
