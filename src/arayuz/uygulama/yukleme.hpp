// Uploaded files: the cleaning of the name the page sends, the accepted
// extensions, and a stored copy that is deleted when the request is done.
// Two uploads of one name within a second get distinct stored names.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace kovelti {

inline constexpr std::size_t YUKLEME_ADI_SINIRI = 80;
inline constexpr const char* VARSAYILAN_YUKLEME_ADI = "belge.pdf";
inline constexpr const char* YUKLEME_KLASORU = "yuklenenler";

// The header value of X-Dosya-Adi, percent-decoded; invalid UTF-8 is replaced.
std::string yuzde_coz(std::string_view s);
// The last component of the name, after the last "/" or "\".
std::string son_bilesen(std::string_view ad);
// The last component with every character other than a letter or digit of any
// script, "_", ".", "-" or a space turned into "_", cut to 80 characters;
// "belge" when nothing is left.
std::string yukleme_adi_temizle(std::string_view ad);
// Whether the lower-cased extension of a cleaned name is one the reader takes.
bool uzanti_kabul(std::string_view temiz_ad);

// The stored copy of an upload, removed when this goes out of scope.
class SakliYukleme {
public:
    explicit SakliYukleme(std::filesystem::path yol) : yol_(std::move(yol)) {}
    ~SakliYukleme();
    SakliYukleme(const SakliYukleme&) = delete;
    SakliYukleme& operator=(const SakliYukleme&) = delete;
    const std::filesystem::path& yol() const { return yol_; }

private:
    std::filesystem::path yol_;
};

// Stores `bayt` in `klasor` (created when missing) as "{stamp}_{onek}{temiz_ad}",
// the stamp being the local YYYYMMDD_HHMMSS; when that name is taken,
// "{stamp}-{n}_{onek}{temiz_ad}" with the first free n from 2. Never overwrites.
// std::runtime_error when the file cannot be written.
std::filesystem::path yukleme_sakla(const std::filesystem::path& klasor, const std::string& temiz_ad,
                                    std::string_view bayt, std::string_view onek = "");

}  // namespace kovelti
