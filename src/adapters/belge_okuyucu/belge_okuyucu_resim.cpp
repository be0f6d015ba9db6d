// Image work for recognition. Leptonica reads, measures skew, rotates and writes;
// resampling, blur and sharpen are ours (its scaling is linear only and its
// convolution returns absolute values, which would break a sharpen kernel).
#include "adapters/belge_okuyucu/belge_okuyucu_resim.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <leptonica/allheaders.h>
#include <memory>
#include <mutex>

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// Decodes image files into grey pages and prepares them for recognition. Loading checks the format
// and the header's size, then sends each decoded frame through sayfa_yap, which notes the original
// width and depth before converting to grey and shrinking. Resampling, blur, sharpening,
// thresholding and shrinking work directly on GriResim buffers. Skew correction and PNG writing go
// through a Leptonica PIX, made by pixe and read back by pixten. Decoded and converted images are
// held by a smart pointer with this deleter, so they are also freed when an exception leaves a
// function.
struct PixSil {
    void operator()(PIX* p) const { pixDestroy(&p); }
};
using PixPtr = std::unique_ptr<PIX, PixSil>;

void leptonica_sustur() {
    static std::once_flag bir_kez;
    std::call_once(bir_kez, [] { setMsgSeverity(L_SEVERITY_NONE); });
}

// Rounds to nearest after clipping: 127.5 gives 128. Clipping comes first because the sharpen and
// resampling kernels have negative weights and can leave 0..255, where the cast would not hold the
// value.
std::uint8_t kirp8(double v) {
    if (v <= 0.0) return 0;
    if (v >= 255.0) return 255;
    return static_cast<std::uint8_t>(v + 0.5);
}

// Expects an 8-bit image. Leptonica pads rows to 32-bit words (a width of 5 takes 8 bytes) and
// stores bytes in machine word order, so pixels are read with its macro and not copied as a block.
GriResim pixten(PIX* p) {
    GriResim r;
    r.genislik = static_cast<int>(pixGetWidth(p));
    r.yukseklik = static_cast<int>(pixGetHeight(p));
    r.piksel.resize(static_cast<std::size_t>(r.genislik) * r.yukseklik);
    l_uint32* veri = pixGetData(p);
    int wpl = pixGetWpl(p);
    for (int y = 0; y < r.yukseklik; ++y) {
        l_uint32* satir = veri + static_cast<std::size_t>(y) * wpl;
        std::uint8_t* hedef = r.piksel.data() + static_cast<std::size_t>(y) * r.genislik;
        for (int x = 0; x < r.genislik; ++x) hedef[x] = static_cast<std::uint8_t>(GET_DATA_BYTE(satir, x));
    }
    return r;
}

// The reverse of pixten, with the same word layout. The caller owns the result; a failed
// allocation raises BelgeHatasi, so the pointer returned is never null.
PixPtr pixe(const GriResim& r) {
    PixPtr p(pixCreate(r.genislik, r.yukseklik, 8));
    if (!p) throw BelgeHatasi("Sayfa resmi için bellek ayrılamadı.");
    l_uint32* veri = pixGetData(p.get());
    int wpl = pixGetWpl(p.get());
    for (int y = 0; y < r.yukseklik; ++y) {
        l_uint32* satir = veri + static_cast<std::size_t>(y) * wpl;
        const std::uint8_t* kaynak = r.piksel.data() + static_cast<std::size_t>(y) * r.genislik;
        for (int x = 0; x < r.genislik; ++x) SET_DATA_BYTE(satir, x, kaynak[x]);
    }
    return p;
}

// One decoded frame to a grey page, remembering whether it was one-bit.
Sayfa sayfa_yap(PIX* p) {
    Sayfa s;
    // Depth and width are taken from the decoded frame because the grey conversion and the size
    // limit below lose both.
    s.bir_bit = pixGetDepth(p) == 1;
    s.ozgun_genislik = static_cast<int>(pixGetWidth(p));
    // 32-bit colour is weighted by brightness; other depths go through the general conversion,
    // with no colour map left in the result. Both paths give the 8-bit image pixten needs.
    PixPtr gri(pixGetDepth(p) == 32 ? pixConvertRGBToGray(p, 0.299f, 0.587f, 0.114f) : pixConvertTo8(p, 0));
    if (!gri) throw BelgeHatasi("Resim griye çevrilemedi.");
    s.resim = piksel_sinirla(pixten(gri.get()), OCR_EN_COK_PIKSEL);
    return s;
}

// Leptonica reports a TIFF by its compression, so each variant has to be matched to reach the
// multi-frame path.
bool tiff_mi(l_int32 bicim) {
    return bicim == IFF_TIFF || bicim == IFF_TIFF_PACKBITS || bicim == IFF_TIFF_RLE || bicim == IFF_TIFF_G3 ||
           bicim == IFF_TIFF_G4 || bicim == IFF_TIFF_LZW || bicim == IFF_TIFF_ZIP || bicim == IFF_TIFF_JPEG;
}

// Resampling with a symmetric kernel of the given support, separable.
template <class Cekirdek>
GriResim yeniden_orne(const GriResim& r, double kat, int destek, Cekirdek cekirdek) {
    if (r.genislik <= 0 || r.yukseklik <= 0) return r;
    const int W = std::max(1, static_cast<int>(std::lround(r.genislik * kat)));
    const int H = std::max(1, static_cast<int>(std::lround(r.yukseklik * kat)));
    // Source pixels read per output pixel and direction: 6 for Lanczos (support 3), 4 for bicubic
    // (support 2). The support is counted in source pixels and does not widen with the scale.
    const int dokunus = 2 * destek;
    // Per output coordinate: source indices (clamped) and normalised weights.
    auto hazirla = [&](int n_giris, int n_cikis, std::vector<int>& sira, std::vector<float>& agirlik) {
        sira.resize(static_cast<std::size_t>(n_cikis) * dokunus);
        agirlik.resize(sira.size());
        const double olcek = static_cast<double>(n_giris) / n_cikis;
        for (int o = 0; o < n_cikis; ++o) {
            // Maps pixel centres, not corners, so the picture does not shift. Going from 100 to
            // 200 pixels, output 5 lies at 5.5·0.5−0.5 = 2.25; with support 2 it reads sources 1
            // to 4.
            double merkez = (o + 0.5) * olcek - 0.5;
            int ilk = static_cast<int>(std::floor(merkez)) - destek + 1;
            double toplam = 0;
            for (int t = 0; t < dokunus; ++t) {
                int i = ilk + t;
                double w = cekirdek(merkez - i);
                // Positions past an edge repeat the edge pixel, while the weight keeps its true
                // distance.
                sira[o * dokunus + t] = std::clamp(i, 0, n_giris - 1);
                agirlik[o * dokunus + t] = static_cast<float>(w);
                toplam += w;
            }
            // Weights are made to sum to 1, so a flat area keeps its brightness.
            if (toplam != 0)
                for (int t = 0; t < dokunus; ++t) agirlik[o * dokunus + t] /= static_cast<float>(toplam);
        }
    };
    std::vector<int> sx, sy;
    std::vector<float> ax, ay;
    hazirla(r.genislik, W, sx, ax);
    hazirla(r.yukseklik, H, sy, ay);

    // Horizontal pass first: source height, output width. Values stay unrounded floats, since
    // overshoot beyond 0..255 must survive until the vertical pass has combined the rows.
    std::vector<float> ara(static_cast<std::size_t>(r.yukseklik) * W);
    for (int y = 0; y < r.yukseklik; ++y) {
        const std::uint8_t* kaynak = r.piksel.data() + static_cast<std::size_t>(y) * r.genislik;
        float* hedef = ara.data() + static_cast<std::size_t>(y) * W;
        for (int x = 0; x < W; ++x) {
            float t = 0;
            for (int k = 0; k < dokunus; ++k) t += ax[x * dokunus + k] * kaynak[sx[x * dokunus + k]];
            hedef[x] = t;
        }
    }
    GriResim c;
    c.genislik = W;
    c.yukseklik = H;
    c.piksel.resize(static_cast<std::size_t>(W) * H);
    std::vector<float> satir(W);
    for (int y = 0; y < H; ++y) {
        std::fill(satir.begin(), satir.end(), 0.0f);
        // Adds whole weighted rows, which walks the intermediate buffer in memory order; rounding
        // and clipping happen once, after the last row.
        for (int k = 0; k < dokunus; ++k) {
            float w = ay[y * dokunus + k];
            const float* kaynak = ara.data() + static_cast<std::size_t>(sy[y * dokunus + k]) * W;
            for (int x = 0; x < W; ++x) satir[x] += w * kaynak[x];
        }
        std::uint8_t* hedef = c.piksel.data() + static_cast<std::size_t>(y) * W;
        for (int x = 0; x < W; ++x) hedef[x] = kirp8(satir[x]);
    }
    return c;
}

// The value at 0 is the limit of the formula, which would otherwise divide zero by zero.
double sinc(double x) {
    if (x == 0.0) return 1.0;
    const double px = M_PI * x;
    return std::sin(px) / px;
}

}  // namespace

// `toplam` is set once the file is known to be readable. For a TIFF it counts every frame, even
// those beyond `en_cok`, and one undecodable frame among those wanted fails the whole file. A
// header that cannot be read is not refused here; decoding decides.
std::vector<Sayfa> resim_sayfalari(const std::filesystem::path& yol, int en_cok, int& toplam) {
    leptonica_sustur();
    const std::string ad = yol.filename().string();
    const std::string acilamadi = "Resim dosyası açılamadı (bozuk, boş veya desteklenmeyen biçim): " + ad;
    l_int32 bicim = IFF_UNKNOWN, w = 0, h = 0, bps = 0, spp = 0, renk = 0;
    if (findFileFormat(yol.string().c_str(), &bicim) != 0 || bicim == IFF_UNKNOWN) throw BelgeHatasi(acilamadi);
    // A header asking for more pixels than we would ever keep is refused unread.
    if (pixReadHeader(yol.string().c_str(), &bicim, &w, &h, &bps, &spp, &renk) == 0 &&
        static_cast<long long>(w) * h > 4 * OCR_EN_COK_PIKSEL)
        throw BelgeHatasi("Resim çok büyük (" + std::to_string(w) + "×" + std::to_string(h) + " piksel); en çok " +
                          std::to_string(4 * OCR_EN_COK_PIKSEL / 1'000'000) + " milyon piksellik resim okunur: " + ad);

    std::vector<Sayfa> sayfalar;
    if (tiff_mi(bicim)) {
        l_int32 n = 0;
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(yol.string().c_str(), "rb"), std::fclose);
        if (!f || tiffGetCount(f.get(), &n) != 0 || n <= 0) throw BelgeHatasi(acilamadi);
        // The handle served only for counting; pixReadTiff opens the file by its path for each
        // frame.
        f.reset();
        toplam = n;
        for (int i = 0; i < std::min<int>(n, en_cok); ++i) {
            PixPtr p(pixReadTiff(yol.string().c_str(), i));
            if (!p) throw BelgeHatasi(acilamadi);
            sayfalar.push_back(sayfa_yap(p.get()));
        }
        return sayfalar;
    }
    PixPtr p(pixRead(yol.string().c_str()));
    if (!p || pixGetWidth(p.get()) <= 0 || pixGetHeight(p.get()) <= 0) throw BelgeHatasi(acilamadi);
    toplam = 1;
    sayfalar.push_back(sayfa_yap(p.get()));
    return sayfalar;
}

// The kernel is a sinc windowed by a wider sinc. It is 1 at distance 0 and 0 at other whole
// distances, so a scale of 1 gives the pixels back.
GriResim lanczos_buyut(const GriResim& r, double kat) {
    return yeniden_orne(r, kat, 3, [](double x) {
        x = std::abs(x);
        return x < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
    });
}

// Cubic kernel with a = −0.5. Halfway between two pixels the near ones weigh 0.5625 each and the
// far ones −0.0625 each, which sums to 1.
GriResim bikubik_buyut(const GriResim& r, double kat) {
    return yeniden_orne(r, kat, 2, [](double x) {
        const double a = -0.5;
        x = std::abs(x);
        if (x < 1.0) return ((a + 2) * x - (a + 3)) * x * x + 1;
        if (x < 2.0) return ((a * x - 5 * a) * x + 8 * a) * x - 4 * a;
        return 0.0;
    });
}

GriResim gauss_bulanik(const GriResim& r, double yaricap) {
    if (yaricap <= 0 || r.piksel.empty()) return r;
    // The window reaches three standard deviations on each side: a radius of 0.5 gives a reach of
    // 2, so 5 weights.
    const int yari = std::max(1, static_cast<int>(std::ceil(3.0 * yaricap)));
    std::vector<double> k(2 * yari + 1);
    double toplam = 0;
    for (int i = -yari; i <= yari; ++i) toplam += k[i + yari] = std::exp(-(i * i) / (2.0 * yaricap * yaricap));
    // Cutting off the tails changes the sum, so the weights are scaled back to 1 to keep the
    // page's brightness.
    for (double& v : k) v /= toplam;
    const int W = r.genislik, H = r.yukseklik;
    // Rows are blurred into this buffer, then its columns into the result. Both passes repeat the
    // edge pixels, so borders do not darken.
    std::vector<double> ara(static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double t = 0;
            for (int i = -yari; i <= yari; ++i) t += k[i + yari] * r.at(std::clamp(x + i, 0, W - 1), y);
            ara[static_cast<std::size_t>(y) * W + x] = t;
        }
    GriResim c = r;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double t = 0;
            for (int i = -yari; i <= yari; ++i)
                t += k[i + yari] * ara[static_cast<std::size_t>(std::clamp(y + i, 0, H - 1)) * W + x];
            c.piksel[static_cast<std::size_t>(y) * W + x] = kirp8(t);
        }
    return c;
}

// Reads from `r` and writes to a copy, so already sharpened pixels never feed their neighbours.
// The weights sum to 16, so flat areas stay as they are; a pixel of 100 among neighbours of 120
// becomes (3200−1920)/16 = 80. Pages under 3 pixels on a side come back unchanged.
GriResim keskinlestir(const GriResim& r) {
    GriResim c = r;
    const int W = r.genislik, H = r.yukseklik;
    for (int y = 1; y + 1 < H; ++y) {
        const std::uint8_t* u = r.piksel.data() + static_cast<std::size_t>(y - 1) * W;
        const std::uint8_t* m = u + W;
        const std::uint8_t* d = m + W;
        std::uint8_t* h = c.piksel.data() + static_cast<std::size_t>(y) * W;
        for (int x = 1; x + 1 < W; ++x) {
            int komsu = u[x - 1] + u[x] + u[x + 1] + m[x - 1] + m[x + 1] + d[x - 1] + d[x] + d[x + 1];
            int t = 32 * m[x] - 2 * komsu;
            h[x] = kirp8(t / 16.0);
        }
    }
    return c;
}

void esikle(GriResim& r, int esik) {
    for (auto& p : r.piksel) p = p > esik ? 255 : 0;
}

double egimi_duzelt(GriResim& r) {
    leptonica_sustur();
    // Pages this small are not measured and count as level.
    if (r.genislik < 32 || r.yukseklik < 32) return 0.0;
    PixPtr gri = pixe(r);
    // The angle is measured on a one-bit copy, but the grey page is what gets turned, so its grey
    // levels are kept for the later steps.
    PixPtr ikili(pixConvertTo1(gri.get(), 160));
    if (!ikili) return 0.0;
    l_float32 aci = 0, guven = 0;
    if (pixFindSkew(ikili.get(), &aci, &guven) != 0) return 0.0;
    // Leptonica's own deskew trusts a measurement from a confidence of 3 on.
    if (guven < 3.0f || std::abs(aci) <= 0.5f) return guven < 3.0f ? 0.0 : aci;
    // Reached only with enough confidence and more than half a degree of skew. The angle is in
    // degrees and the rotation wants radians: 1.5° is about 0.026. The zero sizes keep the page's
    // dimensions, and uncovered corners are filled with white.
    PixPtr duz(pixRotate(gri.get(), static_cast<l_float32>(aci * M_PI / 180.0), L_ROTATE_AREA_MAP,
                         L_BRING_IN_WHITE, 0, 0));
    if (duz) r = pixten(duz.get());
    return aci;
}

GriResim piksel_sinirla(const GriResim& r, long long en_cok) {
    const long long n = static_cast<long long>(r.genislik) * r.yukseklik;
    if (n <= en_cok || n == 0) return r;
    // The square root spreads the reduction over both sides: 4000×3000 with a limit of 3 million
    // is scaled by 0.5 to 2000×1500. Fractions are cut off, not rounded up, to stay within the
    // limit.
    const double olcek = std::sqrt(static_cast<double>(en_cok) / static_cast<double>(n));
    const int W = std::max(1, static_cast<int>(r.genislik * olcek));
    const int H = std::max(1, static_cast<int>(r.yukseklik * olcek));
    GriResim c;
    c.genislik = W;
    c.yukseklik = H;
    c.piksel.resize(static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y) {
        // Neighbouring blocks share their boundary, so no source row is skipped or counted twice:
        // 5 rows into 2 gives rows 0–1 and 2–4. The 64-bit product avoids overflow.
        int y0 = static_cast<int>(static_cast<long long>(y) * r.yukseklik / H);
        int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * r.yukseklik / H));
        for (int x = 0; x < W; ++x) {
            int x0 = static_cast<int>(static_cast<long long>(x) * r.genislik / W);
            int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * r.genislik / W));
            long long t = 0;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) t += r.at(xx, yy);
            // Adding half the block's area rounds the average to nearest: a sum of 510 over 4
            // pixels gives 128, not 127.
            c.piksel[static_cast<std::size_t>(y) * W + x] =
                static_cast<std::uint8_t>((t + (x1 - x0) * (y1 - y0) / 2) / ((x1 - x0) * (y1 - y0)));
        }
    }
    return c;
}

void png_yaz(const GriResim& r, const std::filesystem::path& yol) {
    leptonica_sustur();
    PixPtr p = pixe(r);
    if (pixWrite(yol.string().c_str(), p.get(), IFF_PNG) != 0)
        throw BelgeHatasi("Sayfa resmi yazılamadı: " + yol.string());
}

}  // namespace kovelti
