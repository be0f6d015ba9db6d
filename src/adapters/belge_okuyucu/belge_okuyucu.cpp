// Choosing the way to read a file by its extension, and the direct readings:
// PDF text layer, UDF, DOCX and plain text.
#include "adapters/belge_okuyucu/belge_okuyucu.hpp"

#include <algorithm>

#include "adapters/belge_okuyucu/belge_okuyucu_metin.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_ocr.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_pdf.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_xml.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the run. Entries fill OcrAyari by position, so reordering its fields changes what these
// values mean. The first entry is also the only setting belge_oku uses.
const std::vector<OcrAyari>& OCR_AYARLARI() {
    static const std::vector<OcrAyari> ayarlar = {
        {"gri+keskin", std::nullopt, true, 6, std::nullopt, 1, false},
        {"siyah-beyaz", 170, true, 6, std::nullopt, 1, false},
        {"gri+sütun", std::nullopt, true, 4, std::nullopt, 1, false},
        {"filigran-sil", 180, false, 4, std::nullopt, 1, false},
        {"1bit-yumusat", std::nullopt, false, 6, 0.6, 4, true},
    };
    return ayarlar;
}

std::vector<std::pair<std::string, std::string>> pdf_metinleri(const std::filesystem::path& yol) {
    std::vector<std::pair<std::string, std::string>> r;
    std::unique_ptr<PdfBelgesi> pdf;
    try {
        pdf = PdfBelgesi::ac(yol);
    } catch (...) {
        // A file that fails to open, or is locked, gives an empty list rather than an error;
        // belge_oku_adaylar then goes on to pdf_ocr, which opens it again and reports the failure.
        return r;
    }
    if (!pdf || pdf->kilitli()) return r;
    // One reading per mode; a mode that fails anywhere is left out, the others stay.
    const std::pair<const char*, PdfMetinKipi> kipler[] = {
        {"pdf-düzen", PdfMetinKipi::duzen}, {"pdf-düz", PdfMetinKipi::duz}, {"pdfium", PdfMetinKipi::ham}};
    for (const auto& [ad, kip] : kipler) {
        try {
            std::string metin;
            bool tamam = true;
            for (int i = 0; i < pdf->sayfa_sayisi(); ++i) {
                auto s = pdf->sayfa_metni(i, kip);
                if (!s) {
                    // One page without a reading drops the whole mode, so a text with a silent gap
                    // is never offered as a candidate.
                    tamam = false;
                    break;
                }
                // The line feed keeps the last line of one page from running into the first line
                // of the next.
                if (i) metin += '\n';
                metin += *s;
            }
            if (tamam) r.emplace_back(ad, std::move(metin));
        } catch (...) {
        }
    }
    return r;
}

std::vector<std::string> udf_satirlari(const std::filesystem::path& yol) {
    return udf_bayt_satirlari(dosya_oku(yol));
}

std::vector<std::string> docx_satirlari(const std::filesystem::path& yol) {
    return docx_bayt_satirlari(dosya_oku(yol));
}

namespace {

std::string kucuk_uzanti(const std::filesystem::path& yol) {
    std::string u = yol.extension().string();
    // Only ASCII letters are lowered, so ".PDF" matches ".pdf" whatever the locale, and other
    // bytes stay as they are.
    for (char& c : u)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return u;
}

OkunanBelge aday(const std::filesystem::path& yol, std::string kaynak, std::string ayar, std::string neden,
                 std::vector<Satir> satirlar) {
    OkunanBelge b;
    b.dosya = yol.filename().string();
    b.kaynak = std::move(kaynak);
    b.ocr_ayari = std::move(ayar);
    b.neden = std::move(neden);
    b.satirlar = std::move(satirlar);
    return b;
}

std::vector<OkunanBelge> pdf_ocr(const std::filesystem::path& yol, const std::vector<OcrAyari>& ayarlar,
                                 std::string neden) {
    // Unlike in pdf_metinleri, failures here reach the caller, with separate messages for a file
    // that cannot be opened and one that needs a password.
    std::unique_ptr<PdfBelgesi> pdf = PdfBelgesi::ac(yol);
    if (!pdf) throw BelgeHatasi(PDF_ACILAMADI);
    if (pdf->kilitli()) throw BelgeHatasi(PDF_PAROLALI);
    int toplam = pdf->sayfa_sayisi();
    if (toplam <= 0) throw BelgeHatasi(PDF_ACILAMADI);
    std::vector<Sayfa> sayfalar;
    // Only the pages that will be read are drawn.
    for (int i = 0; i < std::min(toplam, OCR_EN_COK_SAYFA); ++i) {
        Sayfa s;
        s.resim = pdf->sayfa_ciz(i, OCR_DPI, OCR_EN_COK_PIKSEL);
        // ocr_ayarlari_sec compares this width with 1300 to decide whether the scan is poor; an A4
        // page drawn at 400 dpi is about 3300 pixels wide and passes.
        s.ozgun_genislik = s.resim.genislik;
        sayfalar.push_back(std::move(s));
    }
    // The full page count goes along with the drawn pages: for a 25-page file 10 pages are passed
    // with toplam 25, from which ocr_oku words its note about the unread rest.
    return ocr_oku(std::move(sayfalar), toplam, ayarlar, std::move(neden), yol.filename().string());
}

}  // namespace

std::vector<OkunanBelge> belge_oku_adaylar(const std::filesystem::path& yol, const std::vector<OcrAyari>& ayarlar,
                                           bool ocr_zorla) {
    std::error_code hata;
    // With the error_code overload a failed lookup counts as "not found" and ends in BelgeHatasi,
    // not in a filesystem exception.
    if (!std::filesystem::exists(yol, hata)) throw BelgeHatasi("Dosya bulunamadı: " + yol.string());
    const std::string uzanti = kucuk_uzanti(yol);

    if (uzanti == ".pdf") {
        if (ocr_zorla) return pdf_ocr(yol, ayarlar, NEDEN_OCR_ZORLA);
        std::vector<OkunanBelge> adaylar;
        for (auto& [ad, metin] : pdf_metinleri(yol)) {
            // Counted in characters, not bytes, after trimming: a text of 80 characters or fewer
            // is treated as no text layer, and one of 81 is kept.
            if (karakter_say(kirp(metin)) <= 80) continue;
            adaylar.push_back(aday(yol, "pdf_metin", ad, "", metinden_satirlar(metin)));
        }
        // A single mode that passes is enough to skip recognition; pages are drawn only when all
        // three fall short.
        if (!adaylar.empty()) return adaylar;
        return pdf_ocr(yol, ayarlar, NEDEN_METIN_KATMANI_YOK);
    }
    if (std::find(RESIM_UZANTILARI.begin(), RESIM_UZANTILARI.end(), uzanti) != RESIM_UZANTILARI.end()) {
        int toplam = 0;
        std::vector<Sayfa> sayfalar = resim_sayfalari(yol, OCR_EN_COK_SAYFA, toplam);
        return ocr_oku(std::move(sayfalar), toplam, ayarlar, NEDEN_RESIM, yol.filename().string());
    }
    if (uzanti == ".udf") return {aday(yol, "udf", "udf", NEDEN_UDF, satirlardan(udf_satirlari(yol)))};
    // DOCX shares the source "udf" with UDF files; only the reading name and the reason tell the
    // two apart.
    if (uzanti == ".docx") return {aday(yol, "udf", "docx", NEDEN_DOCX, satirlardan(docx_satirlari(yol)))};
    if (uzanti == ".txt") {
        std::string bayt = dosya_oku(yol);
        std::string_view metin = bom_at(bayt);
        // Other encodings are refused instead of guessed, since a wrong guess would quietly change
        // the Turkish letters.
        if (!gecerli_utf8(metin))
            throw BelgeHatasi("Metin dosyası UTF-8 değil: " + yol.filename().string() +
                              " (UTF-8 olarak kaydedip yeniden yükleyin).");
        return {aday(yol, "pdf_metin", "", "", metinden_satirlar(metin))};
    }
    throw BelgeHatasi("Desteklenmeyen dosya türü: " + uzanti + " (PDF, UDF, DOCX, JPEG, PNG, TIFF desteklenir)");
}

OkunanBelge belge_oku(const std::filesystem::path& yol) {
    // front() needs a non-empty result, which for scans holds because the first setting is not
    // marked sadece_dusuk and so survives ocr_ayarlari_sec. For a PDF with a usable text layer the
    // setting plays no part, and the first mode that passed is returned.
    return belge_oku_adaylar(yol, {OCR_AYARLARI().front()}).front();
}

}  // namespace kovelti
