// The PDF interface over poppler-cpp (its messages silenced; it prints to stderr).
#include "adapters/belge_okuyucu/belge_okuyucu_pdf.hpp"

#include <cmath>
#include <cstring>
#include <mutex>
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Opens PDF documents through poppler, hands out page text and renders pages as tightly packed
// 8-bit grey. PdfBelgesi::ac() loads a document and wraps it in PopplerBelgesi, which owns it from
// then on. Text and drawing calls each create their own page object and drop it on return, so no
// page state is kept between calls. A locked document reports zero pages, so a loop over the page
// count does nothing.
void sessiz(const std::string&, void*) {}

class PopplerBelgesi : public PdfBelgesi {
public:
    explicit PopplerBelgesi(poppler::document* d) : belge_(d) {}
    bool kilitli() const override { return belge_->is_locked(); }
    int sayfa_sayisi() const override { return kilitli() ? 0 : belge_->pages(); }

    std::optional<std::string> sayfa_metni(int i, PdfMetinKipi kip) const override {
        std::unique_ptr<poppler::page> sayfa(belge_->create_page(i));
        if (!sayfa) return std::nullopt;
        poppler::page::text_layout_enum d = kip == PdfMetinKipi::duzen ? poppler::page::physical_layout
                                            : kip == PdfMetinKipi::duz ? poppler::page::non_raw_non_physical_layout
                                                                       : poppler::page::raw_order_layout;
        // An empty rectangle asks poppler for the whole page. The bytes are passed on with their
        // length, so no terminating zero is relied on.
        poppler::byte_array b = sayfa->text(poppler::rectf(), d).to_utf8();
        return utf8_onar(std::string_view(b.data(), b.size()));
    }

    GriResim sayfa_ciz(int i, int dpi, long long en_cok_piksel) const override {
        std::unique_ptr<poppler::page> sayfa(belge_->create_page(i));
        if (!sayfa) throw BelgeHatasi("PDF sayfası okunamadı: sayfa " + std::to_string(i + 1));
        poppler::rectf kutu = sayfa->page_rect(poppler::media_box);
        double g = std::abs(kutu.width()), y = std::abs(kutu.height());
        double cozunurluk = dpi;
        double piksel = g * y * (dpi / 72.0) * (dpi / 72.0);
        // Page sizes are in points, 72 to the inch. An A4 page of 595×842 points at 300 dpi gives
        // about 8.7 million pixels; with a limit of 4 million the resolution drops to
        // 72·√(4000000/500990), about 203 dpi.
        if (piksel > static_cast<double>(en_cok_piksel) && g > 0 && y > 0)
            cozunurluk = 72.0 * std::sqrt(static_cast<double>(en_cok_piksel) / (g * y));
        poppler::page_renderer cizici;
        cizici.set_image_format(poppler::image::format_gray8);
        cizici.set_render_hint(poppler::page_renderer::antialiasing, true);
        cizici.set_render_hint(poppler::page_renderer::text_antialiasing, true);
        poppler::image resim = cizici.render_page(sayfa.get(), cozunurluk, cozunurluk);
        if (!resim.is_valid() || resim.width() <= 0 || resim.height() <= 0)
            throw BelgeHatasi("PDF sayfası çizilemedi: sayfa " + std::to_string(i + 1));
        GriResim r;
        r.genislik = resim.width();
        r.yukseklik = resim.height();
        r.piksel.resize(static_cast<std::size_t>(r.genislik) * r.yukseklik);
        const char* kaynak = resim.const_data();
        // Rows are copied one at a time because the rendered image may pad its rows, while
        // GriResim has no gap between them.
        for (int s = 0; s < r.yukseklik; ++s)
            std::memcpy(r.piksel.data() + static_cast<std::size_t>(s) * r.genislik,
                        kaynak + static_cast<std::size_t>(s) * resim.bytes_per_row(), r.genislik);
        return r;
    }

private:
    std::unique_ptr<poppler::document> belge_;
};

}  // namespace

std::unique_ptr<PdfBelgesi> PdfBelgesi::ac(const std::filesystem::path& yol) {
    static std::once_flag bir_kez;
    std::call_once(bir_kez, [] { poppler::set_debug_error_function(sessiz, nullptr); });
    poppler::document* d = poppler::document::load_from_file(yol.string());
    // Null means the load failed. A password-protected document still yields an object, and
    // kilitli() tells the two cases apart.
    if (!d) return nullptr;
    return std::make_unique<PopplerBelgesi>(d);
}

}  // namespace kovelti
