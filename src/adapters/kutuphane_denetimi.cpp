// Writes a one-page PDF with cairo in memory, loads it with poppler, reads its
// text, renders it and turns the picture into a Leptonica image.
#include "adapters/kutuphane_denetimi.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <leptonica/allheaders.h>

#include <cstring>
#include <memory>
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

namespace kovelti {
namespace {

// Checks the PDF and image libraries with a single document that passes through all of them. cairo
// writes this word onto a page in memory, poppler loads the page, must find the word in its text
// and renders it, and the pixels are copied into a Leptonica picture while the dark ones are
// counted. The first step that fails ends the check with its message.
constexpr const char* DENEME_METNI = "Kovelti";

// Called repeatedly while cairo writes; the closure must point to the std::string that gathers the
// bytes.
cairo_status_t biriktir(void* hedef, const unsigned char* veri, unsigned int uzunluk) {
    static_cast<std::string*>(hedef)->append(reinterpret_cast<const char*>(veri), uzunluk);
    return CAIRO_STATUS_SUCCESS;
}

void poppler_sessiz(const std::string&, void*) {}

std::optional<std::string> pdf_yaz(std::string& pdf) {
    cairo_surface_t* yuzey = cairo_pdf_surface_create_for_stream(biriktir, &pdf, 200, 100);
    cairo_t* cr = cairo_create(yuzey);
    // The word is drawn with a real font, so this step also exercises cairo's font look-up.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 20);
    // The point is the left end of the text's baseline, not its top corner.
    cairo_move_to(cr, 20, 50);
    cairo_show_text(cr, DENEME_METNI);
    cairo_show_page(cr);
    // Errors stick to the context, so one check here covers the font, text and page calls above.
    cairo_status_t durum = cairo_status(cr);
    cairo_destroy(cr);
    // The end of the PDF reaches the string only at this call; the surface status is read
    // afterwards to catch errors from it.
    cairo_surface_finish(yuzey);
    if (durum == CAIRO_STATUS_SUCCESS) durum = cairo_surface_status(yuzey);
    cairo_surface_destroy(yuzey);
    if (durum != CAIRO_STATUS_SUCCESS) return std::string("PDF yazılamadı (cairo: ") + cairo_status_to_string(durum) + ")";
    if (pdf.empty()) return std::string("PDF yazılamadı (cairo boş çıktı verdi)");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> kutuphaneleri_denetle() {
    try {
        std::string pdf;
        // Nothing below can be tested without these bytes, so a writing failure is returned as it
        // is.
        if (auto h = pdf_yaz(pdf)) return h;

        poppler::set_debug_error_function(poppler_sessiz, nullptr);
        std::unique_ptr<poppler::document> belge(
            poppler::document::load_from_raw_data(pdf.data(), static_cast<int>(pdf.size())));
        // Exactly one page was written, so any other count means the document was not read back
        // correctly.
        if (!belge || belge->pages() != 1) return std::string("PDF açılamadı (poppler)");
        std::unique_ptr<poppler::page> sayfa(belge->create_page(0));
        if (!sayfa) return std::string("PDF sayfası açılamadı (poppler)");
        auto metin = sayfa->text().to_utf8();
        if (std::string(metin.begin(), metin.end()).find(DENEME_METNI) == std::string::npos)
            return std::string("PDF metni okunamadı (poppler)");

        poppler::page_renderer cizici;
        cizici.set_image_format(poppler::image::format_gray8);
        // 72 dpi makes one pixel of each point, about 200 by 100 here.
        poppler::image resim = cizici.render_page(sayfa.get(), 72, 72);
        if (!resim.is_valid() || resim.width() <= 0 || resim.height() <= 0)
            return std::string("PDF sayfası çizilemedi (poppler)");

        setMsgSeverity(L_SEVERITY_NONE);
        PIX* pix = pixCreate(resim.width(), resim.height(), 8);
        if (!pix) return std::string("görüntü oluşturulamadı (Leptonica)");
        const char* satirlar = resim.const_data();
        long karanlik = 0;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x) {
                // The cast matters where char is signed: white, 255, would read as -1 and count as
                // dark below. The row start uses bytes_per_row() because rows may be padded.
                auto v = static_cast<unsigned char>(satirlar[y * resim.bytes_per_row() + x]);
                pixSetPixel(pix, x, y, v);
                if (v < 128) ++karanlik;
            }
        l_int32 genislik = 0;
        // The width is read back from Leptonica's own record, to compare it with the rendered
        // picture.
        pixGetDimensions(pix, &genislik, nullptr, nullptr);
        // Freed before the two checks, so their early returns leak nothing.
        pixDestroy(&pix);
        if (genislik != resim.width()) return std::string("görüntü kopyalanamadı (Leptonica)");
        // The text layer can be right while no glyph is painted; at least one dark pixel shows
        // that the word was really drawn.
        if (karanlik == 0) return std::string("PDF sayfası boş çizildi (poppler)");
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

}  // namespace kovelti
