// Recognition: which settings, how many workers, one Tesseract run per
// (setting, page), and the progress record kept up to date meanwhile.
#include "adapters/belge_okuyucu/belge_okuyucu_ocr.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

#include "adapters/belge_okuyucu/belge_okuyucu_tesseract.hpp"
#include "adapters/belge_okuyucu/ilerleme.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// A prepared page is kept within this size, however small the source.
constexpr long long EN_COK_HAZIR_PIKSEL = 64'000'000;

// Enlarging by k multiplies the pixels by k squared, hence the square root: a 2000×2000 page has 4
// million, 64 / 4 = 16, so at most 4 times. A 5000×4000 page gives 1.78, floored to 1. The result
// is never below 1, so a page already over the limit is left at its size, not shrunk.
int sinirli_kat(const GriResim& r, int kat) {
    const double alan = static_cast<double>(r.genislik) * r.yukseklik;
    if (alan <= 0) return 1;
    int en_cok = static_cast<int>(std::floor(std::sqrt(EN_COK_HAZIR_PIKSEL / alan)));
    return std::max(1, std::min(kat, en_cok));
}

// Runs is(i) for i in [0, n) on `isci` threads; the first failure stops the
// hand-out of new work and is thrown once the running ones are done.
template <class F>
void paralel(int n, int isci, F is) {
    std::atomic<int> sira{0};
    std::atomic<bool> dur{false};
    std::exception_ptr ilk_hata;
    std::mutex hata_kilidi;
    auto calis = [&] {
        while (!dur) {
            // The atomic counter hands each index to one worker only; the order in which jobs
            // finish is open, so is(i) must not depend on other jobs and must guard what it
            // shares.
            int i = sira++;
            if (i >= n) return;
            try {
                is(i);
            } catch (...) {
                std::lock_guard<std::mutex> k(hata_kilidi);
                if (!ilk_hata) ilk_hata = std::current_exception();
                dur = true;
            }
        }
    };
    isci = std::max(1, std::min(isci, n));
    std::vector<std::thread> iplikler;
    // Counting starts at 1 because the calling thread works too; with one worker no thread is
    // started.
    for (int t = 1; t < isci; ++t) iplikler.emplace_back(calis);
    calis();
    // All threads are joined before the rethrow, since they use this function's local variables by
    // reference.
    for (auto& t : iplikler) t.join();
    if (ilk_hata) std::rethrow_exception(ilk_hata);
}

}  // namespace

int _ocr_isci_sayisi() {
    unsigned cekirdek = std::thread::hardware_concurrency();
    if (cekirdek == 0) cekirdek = 2;
    // Half the cores, between 1 and 4: 1 core gives 0, raised to 1; 6 give 3; 16 give 8, cut to 4.
    // An unknown count is taken as 2 cores and gives 1.
    return std::clamp(static_cast<int>(cekirdek / 2), 1, 4);
}

std::vector<OcrAyari> ocr_ayarlari_sec(const std::vector<OcrAyari>& istenen, const std::vector<Sayfa>& sayfalar) {
    const std::vector<OcrAyari>& kaynak = istenen.empty() ? OCR_AYARLARI() : istenen;
    // Decided for the document as a whole: one narrow or one-bit page is enough, and the extra
    // settings then run on every page.
    bool dusuk = std::any_of(sayfalar.begin(), sayfalar.end(),
                             [](const Sayfa& s) { return s.ozgun_genislik < 1300 || s.bir_bit; });
    std::vector<OcrAyari> r;
    for (const auto& a : kaynak)
        if (!a.sadece_dusuk || dusuk) r.push_back(a);
    return r;
}

// The page is taken as const and the work done on a new image, because several workers may prepare
// the same page with different settings at once.
GriResim sayfa_hazirla(const GriResim& sayfa, const OcrAyari& ayar) {
    GriResim r;
    if (ayar.yumusat) {
        r = gauss_bulanik(sayfa, *ayar.yumusat);
        int k = sinirli_kat(r, ayar.kat);
        if (k > 1) r = bikubik_buyut(r, k);
    } else if (sayfa.genislik < 1800 && sayfa.genislik > 0) {
        // Round half to even, as the default rounding mode does.
        int k = std::max(2, static_cast<int>(std::nearbyint(1900.0 / sayfa.genislik)));
        // A width of 600 gives 1900 / 600 = 3.17, so 3; a width of 1799 rounds to 1 but is raised
        // to 2. The pixel limit may lower either again.
        k = sinirli_kat(sayfa, k);
        r = k > 1 ? lanczos_buyut(sayfa, k) : sayfa;
    } else {
        r = sayfa;
    }
    // Sharpening must precede the threshold, which leaves only black and white and no grey edges
    // to sharpen.
    if (ayar.keskin) r = keskinlestir(r);
    if (ayar.esik) esikle(r, *ayar.esik);
    return r;
}

std::vector<OkunanBelge> ocr_oku(std::vector<Sayfa> sayfalar, int toplam, const std::vector<OcrAyari>& istenen,
                                 std::string neden, const std::string& dosya) {
    ilerleme::BitirBekcisi bekci;  // the record ends inactive whatever happens below
    if (sayfalar.empty()) throw BelgeHatasi("Belgede okunacak sayfa yok: " + dosya);
    if (toplam > OCR_EN_COK_SAYFA) {
        neden += " — belge " + std::to_string(toplam) + " sayfa; yalnız ilk " + std::to_string(OCR_EN_COK_SAYFA) +
                 " sayfa okundu (müddetname bu kadar uzun olmaz; mevzuat metni ya da başka bir belge olabilir)";
    }
    // toplam is not reduced here, so the note above still gives the document's real length.
    if (static_cast<int>(sayfalar.size()) > OCR_EN_COK_SAYFA) sayfalar.resize(OCR_EN_COK_SAYFA);

    const std::vector<OcrAyari> ayarlar = ocr_ayarlari_sec(istenen, sayfalar);
    const std::filesystem::path program = tesseract_bul();
    const int P = static_cast<int>(sayfalar.size());
    const int S = static_cast<int>(ayarlar.size());
    const int is_sayisi = P * S;
    const std::string p_metni = std::to_string(P), s_metni = std::to_string(S);
    ilerleme::bildir("Taranmış belge okunuyor (OCR): " + p_metni + " sayfa × " + s_metni + " okuma ayarı…", 0.0);

    const int isci = _ocr_isci_sayisi();
    // A skewed scan loses table rows: level every page once, before any setting.
    paralel(P, isci, [&](int i) { egimi_duzelt(sayfalar[i].resim); });

    // Each job has its own slot, sized beforehand, so workers store results without a lock.
    // Levelling has finished on all pages by now, and the jobs below only read them.
    std::vector<std::vector<Satir>> sonuclar(static_cast<std::size_t>(is_sayisi));
    std::mutex kilit;
    int biten = 0;
    paralel(is_sayisi, isci, [&](int i) {
        // Jobs run through all pages of one setting before the next: with P = 3, job 4 is setting
        // 1, page 1.
        const int a = i / P, p = i % P;
        sonuclar[i] = tesseract_oku(program, sayfa_hazirla(sayfalar[p].resim, ayarlar[a]), ayarlar[a].psm);
        // Taken only after recognition, so the slow part runs in parallel while the count and its
        // report stay in step and never go backwards.
        std::lock_guard<std::mutex> k(kilit);
        ++biten;
        ilerleme::bildir("Taranmış belge okunuyor (OCR): " + std::to_string(biten) + "/" +
                             std::to_string(is_sayisi) + " — " + p_metni + " sayfa, " + s_metni +
                             " farklı okuma ayarı deneniyor",
                         static_cast<double>(biten) / is_sayisi);
    });

    std::vector<OkunanBelge> adaylar;
    for (int a = 0; a < S; ++a) {
        OkunanBelge b;
        b.dosya = dosya;
        b.kaynak = "ocr";
        b.ocr_ayari = ayarlar[a].ad;
        b.neden = neden;
        // Slot a * P + p reverses the split above and puts the pages back in order, whichever
        // finished first.
        for (int p = 0; p < P; ++p)
            for (auto& s : sonuclar[a * P + p]) b.satirlar.push_back(std::move(s));
        adaylar.push_back(std::move(b));
    }
    return adaylar;
}

}  // namespace kovelti
