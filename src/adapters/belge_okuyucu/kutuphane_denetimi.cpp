// Reads the text of a small PDF with poppler, writes a one-page PDF with cairo
// in memory, renders it with poppler and checks the picture through Leptonica.
#include "adapters/belge_okuyucu/kutuphane_denetimi.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <leptonica/allheaders.h>

#include <iomanip>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>
#include <memory>
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

namespace kovelti {
namespace {

// Checks the PDF and image libraries by using them on two small documents held in memory. The
// first is assembled by hand and tests poppler's text extraction against this word; the second is
// drawn by cairo, rendered by poppler and copied into a Leptonica picture whose pixels are then
// tested. The steps run in order and the first failure ends the check with its message.
constexpr const char* DENEME_METNI = "Kovelti";

// cairo hands over the PDF in pieces, so each call appends to the string passed as the closure.
cairo_status_t biriktir(void* hedef, const unsigned char* veri, unsigned int uzunluk) {
    static_cast<std::string*>(hedef)->append(reinterpret_cast<const char*>(veri), uzunluk);
    return CAIRO_STATUS_SUCCESS;
}

// Swallows poppler's diagnostics, which would otherwise go to the error stream; failures are seen
// from the return values instead.
void poppler_sessiz(const std::string&, void*) {}

// A filled square, drawn without fonts (font look-up would keep process-wide
// caches alive for the rest of the run).
std::optional<std::string> pdf_yaz(std::string& pdf) {
    // The page is 100 by 100 points and the square covers 20 to 80 both ways, which the pixel
    // checks at the end rely on.
    cairo_surface_t* yuzey = cairo_pdf_surface_create_for_stream(biriktir, &pdf, 100, 100);
    cairo_t* cr = cairo_create(yuzey);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, 20, 20, 60, 60);
    cairo_fill(cr);
    cairo_show_page(cr);
    // A cairo context keeps its first error, so one query after all the drawing covers every call
    // above. It has to come before the context is destroyed.
    cairo_status_t durum = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing writes the rest of the PDF through the callback, so the surface status and the
    // string are complete only after it.
    cairo_surface_finish(yuzey);
    if (durum == CAIRO_STATUS_SUCCESS) durum = cairo_surface_status(yuzey);
    cairo_surface_destroy(yuzey);
    if (durum != CAIRO_STATUS_SUCCESS) return std::string("PDF yazılamadı (cairo: ") + cairo_status_to_string(durum) + ")";
    if (pdf.empty()) return std::string("PDF yazılamadı (cairo boş çıktı verdi)");
    return std::nullopt;
}

// A one-page PDF whose text uses a standard font, written by hand: reading
// its text layer needs no font file.
std::string metinli_pdf() {
    // The word in parentheses must stay equal to DENEME_METNI, which is searched for in the
    // extracted text.
    constexpr std::string_view akis = "BT /F1 20 Tf 10 40 Td (Kovelti) Tj ET";
    std::ostringstream nesne3;
    // /Length counts only the stream's own bytes, without the line feeds around it.
    nesne3 << "<< /Length " << akis.size() << " >>\nstream\n" << akis << "\nendstream";
    // The position sets the object number: index 0 is object 1, and the content stream at index 3
    // is object 4. Moving an entry would break references such as "4 0 R".
    const std::string nesneler[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        nesne3.str(),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::ostringstream pdf;
    pdf << "%PDF-1.4\n";
    std::vector<std::streamoff> konumlar;
    for (std::size_t i = 0; i < std::size(nesneler); ++i) {
        // Notes the byte offset where the object starts, for the cross-reference table. The header
        // line is 9 bytes long, so the first offset is 9.
        konumlar.push_back(pdf.tellp());
        pdf << i + 1 << " 0 obj\n" << nesneler[i] << "\nendobj\n";
    }
    const std::streamoff xref = pdf.tellp();
    // The count is one more than the objects, because entry 0 heads the list of free objects: five
    // objects give "0 6".
    pdf << "xref\n0 " << konumlar.size() + 1 << "\n0000000000 65535 f \n";
    // Every entry must be exactly 20 bytes, which is why the offset is padded to ten digits and a
    // space precedes the line feed: "0000000009 00000 n ".
    for (std::streamoff k : konumlar) pdf << std::setw(10) << std::setfill('0') << k << " 00000 n \n";
    pdf << "trailer\n<< /Size " << konumlar.size() + 1 << " /Root 1 0 R >>\nstartxref\n" << xref << "\n%%EOF\n";
    return pdf.str();
}

std::unique_ptr<poppler::document> pdf_ac(const std::string& pdf) {
    return std::unique_ptr<poppler::document>(
        poppler::document::load_from_raw_data(pdf.data(), static_cast<int>(pdf.size())));
}

}  // namespace

std::optional<std::string> kutuphaneleri_denetle() {
    try {
        poppler::set_debug_error_function(poppler_sessiz, nullptr);

        // PDF text.
        const std::string metinli = metinli_pdf();
        auto belge = pdf_ac(metinli);
        if (!belge || belge->pages() != 1) return std::string("PDF açılamadı (poppler)");
        std::unique_ptr<poppler::page> sayfa(belge->create_page(0));
        if (!sayfa) return std::string("PDF sayfası açılamadı (poppler)");
        auto metin = sayfa->text().to_utf8();
        // The word is searched for rather than compared, since the extracted text may carry extra
        // white space.
        if (std::string(metin.begin(), metin.end()).find(DENEME_METNI) == std::string::npos)
            return std::string("PDF metni okunamadı (poppler)");

        // PDF writing, then rendering what was written.
        std::string cizimli;
        if (auto h = pdf_yaz(cizimli)) return h;
        belge = pdf_ac(cizimli);
        if (!belge || belge->pages() != 1) return std::string("cairo ile yazılan PDF açılamadı (poppler)");
        sayfa.reset(belge->create_page(0));
        if (!sayfa) return std::string("PDF sayfası açılamadı (poppler)");
        poppler::page_renderer cizici;
        // One byte per pixel, so a column number is also a byte offset within its row.
        cizici.set_image_format(poppler::image::format_gray8);
        // At 72 dpi a point is one pixel, so the picture is about 100 by 100.
        poppler::image resim = cizici.render_page(sayfa.get(), 72, 72);
        if (!resim.is_valid() || resim.width() <= 0 || resim.height() <= 0)
            return std::string("PDF sayfası çizilemedi (poppler)");

        // Images: the rendered page as a Leptonica picture.
        setMsgSeverity(L_SEVERITY_NONE);
        PIX* pix = pixCreate(resim.width(), resim.height(), 8);
        if (!pix) return std::string("görüntü oluşturulamadı (Leptonica)");
        // Rows may be padded, so each one is found through bytes_per_row() and not through the
        // width.
        const char* satirlar = resim.const_data();
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                pixSetPixel(pix, x, y, static_cast<unsigned char>(satirlar[y * resim.bytes_per_row() + x]));
        // The square covers the middle of the page.
        l_uint32 orta = 255, kose = 0;
        // The centre, near (50, 50), lies inside the black square, and (2, 2) on the white margin.
        pixGetPixel(pix, resim.width() / 2, resim.height() / 2, &orta);
        pixGetPixel(pix, 2, 2, &kose);
        pixDestroy(&pix);
        // The limits leave room for small differences in shade but still catch a blank, a solid or
        // an inverted page.
        if (orta > 64 || kose < 192) return std::string("PDF sayfası yanlış çizildi (poppler/Leptonica)");
        return std::nullopt;
    } catch (const std::exception& e) {
        // An exception from any step becomes an ordinary failure text, so the caller has one form
        // of result to handle.
        return std::string(e.what());
    }
}

}  // namespace kovelti
