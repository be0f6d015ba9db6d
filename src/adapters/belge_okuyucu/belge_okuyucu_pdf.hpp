// Our small interface to the PDF engine: open (empty password too), page text in
// three modes, and pages rendered to 8-bit grey for recognition.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "adapters/belge_okuyucu/belge_okuyucu_resim.hpp"

namespace kovelti {

enum class PdfMetinKipi {
    duzen,  // layout-preserving: table rows stay rows
    duz,    // plain reading order
    ham,    // content-stream order
};

class PdfBelgesi {
public:
    // Nothing when the file is not a PDF the engine can open.
    static std::unique_ptr<PdfBelgesi> ac(const std::filesystem::path& yol);
    virtual ~PdfBelgesi() = default;
    // Encrypted with a password other than the empty one.
    virtual bool kilitli() const = 0;
    virtual int sayfa_sayisi() const = 0;
    // Text of page i (from 0), valid UTF-8; nothing when the engine fails.
    virtual std::optional<std::string> sayfa_metni(int i, PdfMetinKipi kip) const = 0;
    // Page i at `dpi`, lowered when the page would exceed `en_cok_piksel`.
    // BelgeHatasi when it cannot be drawn.
    virtual GriResim sayfa_ciz(int i, int dpi, long long en_cok_piksel) const = 0;
};

// Messages of the PDF side of recognition.
inline constexpr const char* PDF_ACILAMADI = "PDF dosyası açılamadı (bozuk veya PDF değil).";
inline constexpr const char* PDF_PAROLALI =
    "PDF dosyası parola korumalı; parolasız bir kopyasını (veya çıktısını) yükleyin.";

}  // namespace kovelti
