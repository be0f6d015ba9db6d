// Test documents drawn with cairo/pango, written with Leptonica and libzip; the
// encrypted PDF is assembled by hand (RC4 is a few lines, MD5 from OpenSSL).
#include "ortak_test_yardim/belge_uretici.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <leptonica/allheaders.h>
#include <openssl/evp.h>
#include <pango/pangocairo.h>
#include <random>
#include <sstream>
#include <stdexcept>
#include <zip.h>

#include "ortak/dosya.hpp"
#include "ortak/metin.hpp"

namespace kovelti::test {
namespace fs = std::filesystem;

// Turns plain strings and grey pixel grids into document files. satirlari_ciz draws the lines for
// both the text PDFs and the simulated scans, so the two share font and line spacing. A GriResim
// then goes through pix_yap to Leptonica for image files, or through yuzey_yap to cairo for
// picture-only PDF pages. The encrypted PDF uses neither library: sifreli_pdf_yaz chains dolgulu,
// md5 and rc4, and each derived value feeds the next, so their order is fixed.
std::vector<std::string> ornek_satirlar(const std::string& ad) {
    std::vector<std::string> r;
    for (auto& s : bol(dosya_oku(fs::path(KOVELTI_TEST_VERI) / "belge" / ad), '\n'))
        if (!s.empty()) r.push_back(s);
    return r;
}

namespace {

// At resolution 72 one point equals one cairo user unit, so font sizes and PDF coordinates share a
// scale, and raster callers only need cairo_scale. The layout must be told that its context
// changed. The caller owns the result and releases it with g_object_unref.
PangoLayout* duzen_yap(cairo_t* cr, double punto) {
    PangoLayout* d = pango_cairo_create_layout(cr);
    pango_cairo_context_set_resolution(pango_layout_get_context(d), 72);
    pango_layout_context_changed(d);
    std::string yazi = "DejaVu Sans Mono " + std::to_string(punto);
    PangoFontDescription* fd = pango_font_description_from_string(yazi.c_str());
    pango_layout_set_font_description(d, fd);
    pango_font_description_free(fd);
    return d;
}

// Here y is the top of a line, not its baseline, and grows by 1.6 times the font size: 9 points
// step 14.4 units, so lines start at 36, 50.4, 64.8. Empty strings still take a line. Nothing
// breaks pages here, so the caller splits the text.
void satirlari_ciz(cairo_t* cr, const std::vector<std::string>& satirlar, double punto, double x, double y) {
    PangoLayout* d = duzen_yap(cr, punto);
    for (const auto& s : satirlar) {
        pango_layout_set_text(d, s.c_str(), -1);
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, d);
        y += punto * 1.6;
    }
    g_object_unref(d);
}

struct PixSil {
    // pixDestroy wants the address of the pointer so that it can null it; here it nulls only the
    // local parameter.
    void operator()(PIX* p) const { pixDestroy(&p); }
};
using PixPtr = std::unique_ptr<PIX, PixSil>;

PixPtr pix_yap(const GriResim& r, bool bir_bit) {
    PixPtr p(pixCreate(r.genislik, r.yukseklik, 8));
    for (int y = 0; y < r.yukseklik; ++y)
        for (int x = 0; x < r.genislik; ++x) pixSetPixel(p.get(), x, y, r.at(x, y));
    // Pixels below 128 become black and the rest white, so 127 is ink and 128 is paper. The
    // conversion makes a new image, and p frees the 8-bit one on return.
    if (bir_bit) return PixPtr(pixConvertTo1(p.get(), 128));
    return p;
}

// The caller destroys the returned surface. Writing pixels directly needs the flush before and
// mark_dirty after, otherwise cairo may work from stale contents.
cairo_surface_t* yuzey_yap(const GriResim& r) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.genislik, r.yukseklik);
    cairo_surface_flush(s);
    unsigned char* v = cairo_image_surface_get_data(s);
    int adim = cairo_image_surface_get_stride(s);
    for (int y = 0; y < r.yukseklik; ++y) {
        // Rows are found through the stride, which may be larger than four bytes times the width.
        auto* satir = reinterpret_cast<uint32_t*>(v + static_cast<std::size_t>(y) * adim);
        for (int x = 0; x < r.genislik; ++x) {
            uint32_t g = r.at(x, y);
            // The grey value is repeated in red, green and blue, so 0x80 becomes 0xFF808080.
            satir[x] = 0xFF000000u | (g << 16) | (g << 8) | g;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace

void metin_pdf_yaz(const fs::path& yol, const std::vector<std::vector<std::string>>& sayfalar, double punto,
                   double genislik_pt, double yukseklik_pt) {
    cairo_surface_t* s = cairo_pdf_surface_create(yol.string().c_str(), genislik_pt, yukseklik_pt);
    cairo_t* cr = cairo_create(s);
    for (const auto& sayfa : sayfalar) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        satirlari_ciz(cr, sayfa, punto, 36, 36);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes out what is still pending, so write errors show up in the status only after
    // this call, and the status must be read before the surface is destroyed.
    cairo_surface_finish(s);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("PDF yazılamadı");
    cairo_surface_destroy(s);
}

GriResim metin_resmi(const std::vector<std::string>& satirlar, int dpi, double punto, double egim,
                     int genislik_px) {
    // Pixels per point. At 300 dpi this is 4.1667, so 80 characters at 10 points give a width of
    // (488 + 72) * 4.1667, cut to 2333 pixels; the 72 is a 36 point margin on both sides.
    const double olcek = dpi / 72.0;
    std::size_t en_uzun = 0;
    for (const auto& s : satirlar) en_uzun = std::max(en_uzun, karakter_say(s));
    // DejaVu Sans Mono advances 0.602 em per character.
    int W = genislik_px > 0 ? genislik_px : static_cast<int>((en_uzun * punto * 0.61 + 72) * olcek);
    // Uses the same 1.6 line step as satirlari_ciz, and the two must stay equal or the last lines
    // fall off the image. Fifty lines at 10 points and 300 dpi give 3633 pixels.
    int H = static_cast<int>((satirlar.size() * punto * 1.6 + 72) * olcek);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Cairo applies the transform added last first: points are scaled to pixels, the image centre
    // moves to the origin, the turn happens, and the centre moves back. The image does not grow
    // for the turn, so a large angle can push text corners outside it.
    cairo_translate(cr, W / 2.0, H / 2.0);
    cairo_rotate(cr, egim * M_PI / 180.0);
    cairo_translate(cr, -W / 2.0, -H / 2.0);
    cairo_scale(cr, olcek, olcek);
    cairo_set_source_rgb(cr, 0, 0, 0);
    satirlari_ciz(cr, satirlar, punto, 36, 36);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    GriResim r;
    r.genislik = W;
    r.yukseklik = H;
    r.piksel.resize(static_cast<std::size_t>(W) * H);
    unsigned char* v = cairo_image_surface_get_data(s);
    int adim = cairo_image_surface_get_stride(s);
    for (int y = 0; y < H; ++y) {
        auto* satir = reinterpret_cast<uint32_t*>(v + static_cast<std::size_t>(y) * adim);
        // Keeps the green byte as the grey level, so 0xFFC0C0C0 becomes 192. Rows in piksel are
        // packed without the padding of the surface.
        for (int x = 0; x < W; ++x) r.piksel[static_cast<std::size_t>(y) * W + x] = (satir[x] >> 8) & 0xFF;
    }
    cairo_surface_destroy(s);
    return r;
}

GriResim bos_resim(int genislik, int yukseklik) {
    GriResim r;
    r.genislik = genislik;
    r.yukseklik = yukseklik;
    r.piksel.assign(static_cast<std::size_t>(genislik) * yukseklik, 255);
    return r;
}

void resim_yaz(const fs::path& yol, const GriResim& r, ResimBicimi bicim, bool bir_bit) {
    PixPtr p = pix_yap(r, bir_bit);
    // G4 compression exists only for one-bit images, so grey TIFFs take ZIP instead.
    l_int32 tur = bicim == ResimBicimi::png    ? IFF_PNG
                  : bicim == ResimBicimi::jpeg ? IFF_JFIF_JPEG
                  : bicim == ResimBicimi::bmp  ? IFF_BMP
                                               : (bir_bit ? IFF_TIFF_G4 : IFF_TIFF_ZIP);
    if (pixWrite(yol.string().c_str(), p.get(), tur) != 0) throw std::runtime_error("resim yazılamadı");
}

void tiff_yaz(const fs::path& yol, const std::vector<GriResim>& kareler, bool bir_bit) {
    for (std::size_t i = 0; i < kareler.size(); ++i) {
        PixPtr p = pix_yap(kareler[i], bir_bit);
        // The first frame creates or truncates the file and later ones append to it. With an empty
        // list nothing is written and an existing file stays as it was.
        if (pixWriteTiff(yol.string().c_str(), p.get(), bir_bit ? IFF_TIFF_G4 : IFF_TIFF_ZIP, i ? "a" : "w") != 0)
            throw std::runtime_error("TIFF yazılamadı");
    }
}

void resim_pdf_yaz(const fs::path& yol, const std::vector<GriResim>& sayfalar, int dpi) {
    const double olcek = 72.0 / dpi;
    cairo_surface_t* s = cairo_pdf_surface_create(yol.string().c_str(), 100, 100);
    cairo_t* cr = cairo_create(s);
    for (const auto& r : sayfalar) {
        // The 100 by 100 size given at creation is a placeholder; each page gets its own size
        // here, which must happen before anything is drawn on it. At 300 dpi an image 2480 pixels
        // wide becomes 595.2 points.
        cairo_pdf_surface_set_size(s, r.genislik * olcek, r.yukseklik * olcek);
        cairo_surface_t* resim = yuzey_yap(r);
        cairo_save(cr);
        cairo_scale(cr, olcek, olcek);
        cairo_set_source_surface(cr, resim, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // Drops only our reference; cairo keeps what it still needs of the painted image.
        cairo_surface_destroy(resim);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
}

void zip_yaz(const fs::path& yol, const std::vector<std::pair<std::string, std::string>>& girdiler) {
    int hata = 0;
    zip_t* z = zip_open(yol.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    if (!z) throw std::runtime_error("zip açılamadı");
    // Buffers must live until zip_close writes them.
    std::vector<std::string> tut;
    // Without the reservation a growing vector would move its strings, and short ones keep their
    // bytes inside the object, so pointers already given to libzip would dangle.
    tut.reserve(girdiler.size());
    for (const auto& [ad, icerik] : girdiler) {
        tut.push_back(icerik);
        zip_source_t* k = zip_source_buffer(z, tut.back().data(), tut.back().size(), 0);
        // A repeated name replaces the earlier entry. Once the add succeeds the archive owns the
        // source, so only the failure branch below frees it.
        zip_int64_t i = k ? zip_file_add(z, ad.c_str(), k, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            zip_source_free(k);
            zip_discard(z);
            throw std::runtime_error("zip girdisi eklenemedi");
        }
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 1);  // fast: tests build big ones
    }
    if (zip_close(z) != 0) throw std::runtime_error("zip yazılamadı");
}

namespace {

// Serves two purposes: it fills passwords up to 32 bytes, and encrypted whole it becomes the U
// entry.
const unsigned char DOLGU[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                 0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                 0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

// The result has exactly 32 bytes. Longer passwords are cut, "abc" is followed by the first 29
// bytes of DOLGU, and an empty password gives DOLGU itself.
std::string dolgulu(const std::string& parola) {
    std::string r = parola.substr(0, 32);
    r.append(reinterpret_cast<const char*>(DOLGU), 32 - r.size());
    return r;
}

// Returns the 16 raw digest bytes, not hex text, because callers cut them into keys.
std::string md5(const std::string& s) {
    unsigned char d[16];
    unsigned int n = 0;
    EVP_Digest(s.data(), s.size(), d, &n, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<char*>(d), n);
}

// The first loop shuffles S by the key, the second XORs the data with the stream drawn from it.
// Each call starts afresh, the length stays the same, and running it again with the same key
// decrypts. The key must not be empty, as its size is a divisor.
std::string rc4(const std::string& anahtar, const std::string& veri) {
    unsigned char S[256];
    for (int i = 0; i < 256; ++i) S[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + S[i] + static_cast<unsigned char>(anahtar[i % anahtar.size()])) & 0xFF;
        std::swap(S[i], S[j]);
    }
    std::string r(veri.size(), '\0');
    for (std::size_t k = 0, i = 0, j = 0; k < veri.size(); ++k) {
        i = (i + 1) & 0xFF;
        j = (j + S[i]) & 0xFF;
        std::swap(S[i], S[j]);
        r[k] = static_cast<char>(veri[k] ^ S[(S[i] + S[j]) & 0xFF]);
    }
    return r;
}

std::string onaltilik(const std::string& s) {
    static const char* h = "0123456789ABCDEF";
    std::string r;
    // Unsigned, so that bytes from 0x80 up do not give negative indexes.
    for (unsigned char c : s) {
        r += h[c >> 4];
        r += h[c & 15];
    }
    return r;
}

}  // namespace

void sifreli_pdf_yaz(const fs::path& yol, const std::vector<std::string>& satirlar,
                     const std::string& kullanici_parolasi, const std::string& sahip_parolasi) {
    const std::string kimlik = "0123456789ABCDEF";
    const int32_t izin = -20;  // everything but copying (bit 5) allowed
    // With no owner password the user password takes its place. Five bytes of the digest are the
    // 40-bit key that hides the padded user password in O.
    std::string O = rc4(md5(dolgulu(sahip_parolasi.empty() ? kullanici_parolasi : sahip_parolasi)).substr(0, 5),
                        dolgulu(kullanici_parolasi));
    std::string p4(4, '\0');
    // The permissions enter the hash low byte first: -20 is 0xFFFFFFEC, giving EC FF FF FF. The
    // same number must appear under /P, since readers hash that to get the key.
    for (int i = 0; i < 4; ++i) p4[i] = static_cast<char>((static_cast<uint32_t>(izin) >> (8 * i)) & 0xFF);
    std::string anahtar = md5(dolgulu(kullanici_parolasi) + O + p4 + kimlik).substr(0, 5);
    std::string U = rc4(anahtar, std::string(reinterpret_cast<const char*>(DOLGU), 32));

    std::string akis = "BT /F1 11 Tf 14 TL 40 800 Td\n";
    // Lines go into the PDF string unescaped, so they must not hold backslashes or unpaired
    // parentheses. T* moves down by the 14 points set with TL.
    for (const auto& s : satirlar) akis += "(" + s + ") Tj T*\n";
    akis += "ET\n";
    // The stream key adds object number 4 in three bytes and generation 0 in two, both low byte
    // first. The explicit length keeps the zero bytes. Ten digest bytes are used, five of key plus
    // these five.
    std::string nesne_anahtari = anahtar + std::string("\x04\x00\x00\x00\x00", 5);
    std::string sifreli = rc4(md5(nesne_anahtari).substr(0, 10), akis);

    // Position decides the object number, the first being 1. The references, the 4 in the stream
    // key and the 6 behind /Encrypt depend on this order.
    std::vector<std::string> nesneler = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> "
        "/Contents 4 0 R >>",
        "<< /Length " + std::to_string(sifreli.size()) + " >>\nstream\n" + sifreli + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Filter /Standard /V 1 /R 2 /O <" + onaltilik(O) + "> /U <" + onaltilik(U) + "> /P " +
            std::to_string(izin) + " >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> konum;
    for (std::size_t i = 0; i < nesneler.size(); ++i) {
        // Taken before appending, so it is the byte offset of the object header; the first one is
        // 9, the length of the header line.
        konum.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + nesneler[i] + "\nendobj\n";
    }
    std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(nesneler.size() + 1) + "\n0000000000 65535 f \n";
    for (auto k : konum) {
        char b[32];
        // A cross-reference entry must be exactly 20 bytes, which is why a space stands before the
        // newline.
        std::snprintf(b, sizeof b, "%010zu 00000 n \n", k);
        pdf += b;
    }
    // The first ID must be the same bytes that were hashed into the key.
    pdf += "trailer\n<< /Size " + std::to_string(nesneler.size() + 1) + " /Root 1 0 R /Encrypt 6 0 R /ID [<" +
           onaltilik(kimlik) + "> <" + onaltilik(kimlik) + ">] >>\nstartxref\n" + std::to_string(xref) +
           "\n%%EOF\n";
    dosya_yaz(yol, pdf);
}

}  // namespace kovelti::test

// fontconfig (reached through pango while drawing test documents) keeps its
// configuration caches until exit without freeing them; that is not ours to fix.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
