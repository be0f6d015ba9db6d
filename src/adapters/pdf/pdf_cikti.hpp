// The printed reports: the check-and-calculation sheet of one müddetname, the
// comparison of two, and the printable HTML page used when PDF writing fails.
// They lay out the records they are given and compute no date.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "adapters/pdf/pdf_duzen.hpp"
#include "ortak/json.hpp"

namespace kovelti {

struct PdfSecenekleri {
    std::string iletisim = "destek@kovelti.local";        // support contact in the footer
    std::optional<std::filesystem::path> dis;              // data root, for araclar/yazitipi
    std::string uretim;                                    // "gg.aa.yyyy ss:dd"; empty: now
};

// The report record (dosya, kural_*, kimlik, ilamlar, genel, mahsup, sonuc,
// yontemler, denetim, bulgular, gerekce_tablosu, ekler) as an A4 PDF.
// YaziciYok when the writer cannot produce it.
std::string pdf_olustur(const Json& kayit, const PdfSecenekleri& secenek = {}, int* sayfa_sayisi = nullptr);

// The comparison result with dates as texts, and the audit record
// (kovelti_surumu, kural_dosyasi, kural_surumu, kural_tarihi, kural_ozet).
std::string karsilastirma_pdf(const Json& sonuc, const Json& iz, const PdfSecenekleri& secenek = {},
                              int* sayfa_sayisi = nullptr);

// A complete page that shows `metin` preformatted and opens the print dialog.
std::string yazdirilabilir_html(const std::string& metin);

}  // namespace kovelti
