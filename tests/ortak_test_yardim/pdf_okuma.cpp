// Reading back PDFs with poppler and pdftoppm.
#include "ortak_test_yardim/pdf_okuma.hpp"

#include <poppler-document.h>
#include <poppler-page.h>

#include <memory>
#include <stdexcept>

#include "ortak/dosya.hpp"
#include "ortak/surec.hpp"
#include "ortak_test_yardim/gecici_klasor.hpp"

namespace kovelti::test {

// Opens PDF bytes with poppler for text and metadata, and runs pdftoppm for pixels. pdf_oku fills
// an OkunanPdf page by page; metin joins the pages and sade flattens the white space, so that
// sirada_olmayan can look for phrases regardless of line wrapping. sayfa_resmi works separately,
// from a file on disk.
std::string OkunanPdf::metin() const {
    std::string m;
    for (const auto& s : sayfalar) m += s + "\n";
    return m;
}

// Leading white space disappears, but a trailing run stays as one space: " a \n b " becomes "a b
// ".
std::string bosluk_sade(std::string_view s) {
    std::string o;
    for (char c : s) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f') {
            if (!o.empty() && o.back() != ' ') o += ' ';
        } else o += c;
    }
    return o;
}

std::string OkunanPdf::sade() const { return bosluk_sade(metin()); }

OkunanPdf pdf_oku(const std::string& bayt) {
    OkunanPdf p;
    std::vector<char> veri(bayt.begin(), bayt.end());
    std::unique_ptr<poppler::document> d(poppler::document::load_from_data(&veri));
    // Unreadable and password-locked documents both return with acildi false and no pages.
    if (!d || d->is_locked()) return p;
    p.acildi = true;
    const auto baslik = d->get_title().to_utf8();
    p.baslik = std::string(baslik.begin(), baslik.end());
    const auto yazar = d->get_author().to_utf8();
    p.yazar = std::string(yazar.begin(), yazar.end());
    for (int i = 0; i < d->pages(); ++i) {
        std::unique_ptr<poppler::page> s(d->create_page(i));
        if (i == 0) p.genislik_pt = s->page_rect().width(), p.yukseklik_pt = s->page_rect().height();
        // An empty rectangle asks for the whole page.
        const auto m = s->text(poppler::rectf(), poppler::page::physical_layout).to_utf8();
        p.sayfalar.emplace_back(m.begin(), m.end());
    }
    return p;
}

std::string sirada_olmayan(const std::string& metin, std::initializer_list<std::string_view> parcalar) {
    std::size_t konum = 0;
    for (std::string_view p : parcalar) {
        const auto k = metin.find(p, konum);
        if (k == std::string::npos) return std::string(p);
        // Searching resumes after the match, so texts cannot overlap: in "a b a", asking for b
        // then a succeeds, while b then b returns "b".
        konum = k + p.size();
    }
    return "";
}

SayfaResmi sayfa_resmi(const std::filesystem::path& pdf, int sayfa, int dpi) {
    GeciciKlasor k;
    const std::string n = std::to_string(sayfa);
    // With -singlefile no page number is added to the output name, so the result is always
    // sayfa.ppm. The temporary folder lasts until return, after the image is in memory.
    auto s = surec_calistir("pdftoppm", {"-r", std::to_string(dpi), "-f", n, "-l", n, "-singlefile",
                                         pdf.string(), (k / "sayfa").string()});
    if (s.cikis_kodu != 0) throw std::runtime_error("pdftoppm: " + s.hata);
    const std::string b = dosya_oku(k / "sayfa.ppm");
    // Binary PPM: "P6", width, height, maximum value, one white-space byte, pixels.
    std::size_t i = 2;
    auto sayi = [&]() {
        while (i < b.size() && (b[i] == ' ' || b[i] == '\n' || b[i] == '\r' || b[i] == '\t')) ++i;
        int n = 0;
        while (i < b.size() && b[i] >= '0' && b[i] <= '9') n = n * 10 + (b[i++] - '0');
        return n;
    };
    SayfaResmi g;
    g.genislik = sayi();
    g.yukseklik = sayi();
    // The maximum value is read only to move past it.
    sayi();
    // Skips exactly one byte, because the first pixel bytes may themselves look like white space.
    ++i;
    g.piksel.assign(b.begin() + static_cast<long>(i), b.end());
    // Guarantees three bytes for each pixel, which SayfaResmi::at relies on for coordinates inside
    // the image.
    if (g.piksel.size() < std::size_t(g.genislik) * g.yukseklik * 3) throw std::runtime_error("PPM kısa");
    return g;
}

}  // namespace kovelti::test
