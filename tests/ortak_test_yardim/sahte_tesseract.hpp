// A stand-in Tesseract reached through INFAZ_TESSERACT: it records its arguments
// and environment, answers with a word table naming the page's pixel width and
// the page segmentation mode, or fails / waits on request.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ortak_test_yardim/belge_uretici.hpp"

namespace kovelti::test {

// Sets an environment variable for the scope, restoring the old value.
class OrtamDegiskeni {
public:
    OrtamDegiskeni(const char* ad, const std::optional<std::string>& deger);
    ~OrtamDegiskeni();
    OrtamDegiskeni(const OrtamDegiskeni&) = delete;
    OrtamDegiskeni& operator=(const OrtamDegiskeni&) = delete;

private:
    std::string ad_;
    std::optional<std::string> eski_;
};

class SahteTesseract {
public:
    // mod: "" answers, "hata" prints `hata_metni` to stderr and exits 1,
    // "uyu" waits 0.3 s before answering.
    explicit SahteTesseract(const std::string& mod = "", const std::string& hata_metni = "");
    const std::filesystem::path& program() const { return program_; }
    // One line per run: "ARGS <arguments>" then "ENV OMP=<..> TESSDATA=<..>".
    std::vector<std::string> kayitlar() const;
    // The "ARGS" lines only.
    std::vector<std::string> calismalar() const;

private:
    GeciciKlasor klasor_;
    std::filesystem::path program_, kayit_;
    OrtamDegiskeni ortam_;
};

}  // namespace kovelti::test
