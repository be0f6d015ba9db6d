// Reading a three-page text PDF, and recognising one scanned page with one
// setting (real Tesseract). With --belge-klasoru=DIR the two documents are also
// left in DIR for side-by-side timing against the command-line tools.
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <cstring>
#include <filesystem>
#include <pango/pangocairo.h>
#include <unistd.h>

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "ortak/dosya.hpp"
#include "ortak/metin.hpp"

namespace {
namespace fs = std::filesystem;
using namespace kovelti;

// main picks the folder, belgeleri_yap fills it with a PDF and a PNG, and the benchmarks read them
// back through belge_oku_adaylar. The shared klasor must be set before either step, as both build
// their paths from it. ciz draws the text of both documents, so the scan shows the same sample at
// another scale.
fs::path klasor;

std::vector<std::string> ornek() {
    std::vector<std::string> r;
    for (auto& s : bol(dosya_oku(fs::path(KOVELTI_TEST_VERI) / "belge" / "muddetname.txt"), '\n'))
        if (!s.empty()) r.push_back(s);
    return r;
}

void ciz(cairo_t* cr, const std::vector<std::string>& satirlar) {
    PangoLayout* d = pango_cairo_create_layout(cr);
    // At 72 dpi one font point equals one cairo unit, so the 9-point text fits the 14-unit line
    // step. The layout must then be told that its context changed.
    pango_cairo_context_set_resolution(pango_layout_get_context(d), 72);
    pango_layout_context_changed(d);
    PangoFontDescription* fd = pango_font_description_from_string("DejaVu Sans Mono 9");
    pango_layout_set_font_description(d, fd);
    pango_font_description_free(fd);
    double y = 36;
    for (const auto& s : satirlar) {
        pango_layout_set_text(d, s.c_str(), -1);
        cairo_move_to(cr, 36, y);
        pango_cairo_show_layout(cr, d);
        // There is no page break here: the 59th line would start at 36 + 58 * 14 = 848, below the
        // 842-point page.
        y += 14;
    }
    g_object_unref(d);
}

void belgeleri_yap() {
    auto satirlar = ornek();
    // Three A4 pages, each the sample repeated to fill it.
    std::vector<std::string> sayfa;
    for (int i = 0; i < 4; ++i) sayfa.insert(sayfa.end(), satirlar.begin(), satirlar.end());
    cairo_surface_t* s = cairo_pdf_surface_create((klasor / "uc_sayfa.pdf").c_str(), 595, 842);
    cairo_t* cr = cairo_create(s);
    for (int p = 0; p < 3; ++p) {
        ciz(cr, sayfa);
        cairo_show_page(cr);
    }
    // The context holds a reference to the surface, so both must be released before the PDF is
    // complete on disk.
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    // One scanned page at 300 dpi, A4 width.
    const double olcek = 300.0 / 72;
    // 595 points * 300 / 72 is about 2479 pixels. The height of 900 pixels is 216 points, so only
    // the first 13 lines, up to y = 204, start inside the image.
    cairo_surface_t* r = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2480, 900);
    cr = cairo_create(r);
    // A new RGB24 surface is black, so it is painted white before the black text is drawn.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, olcek, olcek);
    cairo_set_source_rgb(cr, 0, 0, 0);
    ciz(cr, satirlar);
    cairo_destroy(cr);
    cairo_surface_write_to_png(r, (klasor / "tarama.png").c_str());
    cairo_surface_destroy(r);
}

void BM_MetinPdfOku(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(belge_oku_adaylar(klasor / "uc_sayfa.pdf"));
}
BENCHMARK(BM_MetinPdfOku)->Unit(benchmark::kMillisecond);

void BM_TaramaOcrBirSayfa(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(belge_oku_adaylar(klasor / "tarama.png", {OCR_AYARLARI()[0]}));
}
BENCHMARK(BM_TaramaOcrBirSayfa)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    bool kalici = false;
    std::vector<char*> kalan;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--belge-klasoru=", 16) == 0) {
            klasor = argv[i] + 16;
            kalici = true;
        } else {
            kalan.push_back(argv[i]);
        }
    }
    // The process id keeps runs at the same time out of each other's folder.
    if (!kalici) klasor = fs::temp_directory_path() / ("kovelti-bench-" + std::to_string(::getpid()));
    fs::create_directories(klasor);
    belgeleri_yap();
    int n = static_cast<int>(kalan.size());
    benchmark::Initialize(&n, kalan.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A folder named on the command line stays; only the temporary one is deleted.
    if (!kalici) fs::remove_all(klasor);
    return 0;
}
