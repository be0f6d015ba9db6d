// Records of a read document: words, lines and one candidate reading of a file.
// Every later stage sees a document only in this form.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace kovelti {

struct Kelime {
    std::string metin;             // never empty
    std::optional<double> guven;   // OCR confidence in percent; absent for other sources
};

struct Satir {
    std::vector<Kelime> kelimeler;
    std::string metin() const;     // words joined with single spaces
};

struct OkunanBelge {
    std::string dosya;             // file name without folder
    std::string kaynak;            // pdf_metin, ocr, udf, sanal
    std::vector<Satir> satirlar;
    std::string ocr_ayari;         // pdf-düzen, pdf-düz, pdfium, udf, docx, OCR setting name, sanal, ""
    std::string neden;
    std::string metin() const;     // lines joined with line feeds
};

}  // namespace kovelti
