// Self-check: each item in its fixed order; texts are the program's own.
#include "arayuz/baslangic/kontrol.hpp"

#include <cstdio>
#include <mutex>
#include <ostream>
#include <system_error>

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "adapters/belge_okuyucu/kutuphane_denetimi.hpp"
#include "sistem/yollar/ayarlar.hpp"
#include "sistem/kasa/kasa.hpp"
#include "sistem/yollar/konumlar.hpp"
#include "sistem/yollar/yollar.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "application/kural/kural_dosya.hpp"

namespace kovelti {
namespace fs = std::filesystem;
namespace {

// Runs the installation checks one after another, writing successes and notices to the report at
// once, while failures gather in a list that is printed at the end and decides the exit status.
// The rule set loaded early is handed on to the registered sample calculation, along with the load
// error if there was one. A missing guide, OCR tool or language model gives a notice and leaves
// the status alone. The mutex guards the registered hook, which is shared between callers.
std::mutex kanca_kilidi;
DenemeHesabi deneme_kancasi;

// The report names the files as this platform has them.
#ifdef _WIN32
constexpr const char* LLAMA_SUNUCUSU = "llama-server.exe";
constexpr const char* MODEL_BASLIGI = "Yapay zekâ modeli (.gguf, araclar\\ içinde): ";
constexpr const char* SUNUCU_BASLIGI = "Yapay zekâ sunucusu (llama-server.exe, araclar\\ içinde): ";
#else
constexpr const char* LLAMA_SUNUCUSU = "llama-server";
constexpr const char* MODEL_BASLIGI = "Yapay zekâ modeli (.gguf, araclar/ içinde): ";
constexpr const char* SUNUCU_BASLIGI = "Yapay zekâ sunucusu (llama-server, araclar/ içinde): ";
#endif

// An exception from the search counts as "not found", so the self-check goes on to its next item.
bool tesseract_var() {
    try {
        return !tesseract_bul().empty();
    } catch (const std::exception&) {
        return false;
    }
}

constexpr const char* IC_DOSYALAR[] = {
    "arayuz/index.html",
    "application/hazir_sorular.json",
    "application/mevzuat_cevaplari.json",
    "application/soru_bankasi.json",
};

// A path under the data root is shown relative to it, any other in full.
std::string goster(const fs::path& yol, const fs::path& dis) {
    std::error_code ec1, ec2;
    // Both paths are resolved the same way before they are compared; otherwise a link or a ".."
    // part could hide that one lies under the other.
    const fs::path p = fs::weakly_canonical(yol, ec1);
    const fs::path d = fs::weakly_canonical(dis, ec2);
    if (!ec1 && !ec2) {
        const fs::path goreli = p.lexically_relative(d);
        // Empty means no relative path exists, a leading ".." means outside the root, and "." is
        // the root itself; these are shown in full. With the root /k, /k/araclar/m.gguf becomes
        // araclar/m.gguf, while /x/m.gguf stays whole.
        if (!goreli.empty() && *goreli.begin() != ".." && goreli != ".")
            return yol_metni(fs::path(goreli).make_preferred());
    }
    return yol_metni(yol);
}

std::string gb(const fs::path& yol) {
    std::error_code ec;
    auto boyut = fs::file_size(yol, ec);
    char tampon[32];
    // The divisor is 1024 cubed, so 1610612736 bytes print as 1.5. When the size cannot be read,
    // file_size returns a huge error value, which is replaced by 0.0.
    std::snprintf(tampon, sizeof tampon, "%.1f", ec ? 0.0 : static_cast<double>(boyut) / 1073741824.0);
    return tampon;
}

std::size_t kilavuz_sayfalari(const fs::path& klasor) {
    std::size_t n = 0;
    std::error_code ec;
    // The error-code forms do not throw for a missing folder: the loop ends at the first error and
    // the count so far is returned, 0 if the folder could not be opened.
    for (fs::directory_iterator it(klasor, ec), son; !ec && it != son; it.increment(ec)) {
        const std::string ad = yol_metni(it->path().filename());
        std::error_code ec2;
        // Prefix and suffix take 6 + 4 characters, hence the minimum of 10. The length test must
        // come first, because size() - 4 would wrap around for a shorter name.
        if (ad.size() >= 10 && ad.rfind("sayfa_", 0) == 0 && ad.compare(ad.size() - 4, 4, ".jpg") == 0 &&
            fs::is_regular_file(it->path(), ec2))
            ++n;
    }
    return n;
}

}  // namespace

void deneme_hesabi_kaydet(DenemeHesabi kanca) {
    std::lock_guard<std::mutex> k(kanca_kilidi);
    // Replaces any earlier hook; an empty function makes the check skip the sample calculation.
    deneme_kancasi = std::move(kanca);
}

int kontrol(std::ostream& cikti, std::optional<Tarih> bugun_) {
    const Tarih gun = bugun_ ? *bugun_ : bugun();
    std::vector<std::string> hatalar;

    // 1. Where the data is.
    cikti << "Kovelti kontrolü — veri klasörü: " << yol_metni(DIS()) << " (" << VERI_DURUMU() << ")\n";

    // 2. Rule file.
    KuralSetiPtr kurallar;
    // Kept apart from hatalar because the hook gets the bare message, without the prefix added for
    // the report. It stays empty when loading succeeds.
    std::string kural_hatasi;
    try {
        kurallar = yukle();
        auto [tarih, yas] = guncellik(*kurallar, gun);
        cikti << "  ✓ Kural dosyası: " << kurallar->dosya << " (sürüm " << kurallar->surum << ", son güncelleme "
              << tr(tarih) << ", özet " << kurallar->ozet << ")\n";
        // Exactly 90 days passes without a word and 91 gives the caution. It is not added to
        // hatalar, so an old rule file alone does not fail the check.
        if (yas > KURAL_YASI_SINIRI)
            cikti << "  ⚠ Kural dosyası " << yas << " gündür güncellenmedi — mevzuat değişikliklerini kontrol edin.\n";
    } catch (const std::exception& e) {
        kural_hatasi = e.what();
        hatalar.push_back("Kural dosyası okunamadı: " + kural_hatasi);
    }

    // 3. Internal files, plain or protected.
    for (const char* ad : IC_DOSYALAR) {
        bool var = false;
        try {
            var = var_mi(KAYNAK() / ad);
        } catch (const std::exception&) {
            var = false;
        }
        if (var) cikti << "  ✓ İç dosya: " << ad << "\n";
        else hatalar.push_back(std::string("İç dosya eksik: ") + ad);
    }

    // 4. User guide.
    if (auto n = kilavuz_sayfalari(KAYNAK() / "arayuz" / "kilavuz"); n > 0)
        cikti << "  ✓ Kullanım kılavuzu: programın içinde (" << n << " sayfa, yalnız okunur)\n";
    else cikti << "  ! Kullanım kılavuzu: YOK\n";

    // 5. Legislation.
    if (auto n = pdf_dosyalari(mevzuat_klasoru()).size(); n > 0) cikti << "  ✓ Mevzuat: " << n << " PDF\n";
    else hatalar.push_back("mevzuat/ klasöründe PDF yok");

    // 6. Sample calculation, when the engine has registered it.
    {
        DenemeHesabi kanca;
        {
            // Copied under the lock and called after its release: a hook that registered another
            // one while the lock was held would lock the same mutex twice.
            std::lock_guard<std::mutex> k(kanca_kilidi);
            kanca = deneme_kancasi;
        }
        if (kanca) kanca(kurallar, kural_hatasi, cikti, hatalar);
    }

    // 7. Document libraries.
    if (auto h = kutuphaneleri_denetle()) hatalar.push_back("Kütüphane eksik: " + *h);
    else cikti << "  ✓ PDF/görüntü kütüphaneleri\n";

    // 8. OCR tool, found the way the OCR itself finds it.
    if (tesseract_var()) cikti << "  ✓ Tesseract (taranmış belge OCR): var\n";
    else cikti << "  ! Tesseract (taranmış belge OCR): YOK — yalnız metinli PDF/UDF/DOCX okunur\n";

    // 9. Language model: both files are needed; none of this is an error.
    std::optional<fs::path> model, sunucu;
    try {
        const Json ayarlar = ayarlari_oku(std::nullopt, &cikti);
        model = model_dosyasi(ayarlar);
        sunucu = sunucu_programi(ayarlar);
    } catch (const std::exception&) {
        // The model may already be set when the server search throws; both are cleared so that the
        // two lines below report them alike.
        model.reset();
        sunucu.reset();
    }
    if (model)
        cikti << "  ✓ " << MODEL_BASLIGI << goster(*model, DIS()) << " (" << gb(*model) << " GB)\n";
    else
        cikti << "  ! " << MODEL_BASLIGI << "YOK — hesap ve hazır cevaplar modelsiz çalışır\n";
    if (sunucu) cikti << "  ✓ " << SUNUCU_BASLIGI << goster(*sunucu, DIS()) << "\n";
    else cikti << "  ! " << SUNUCU_BASLIGI << "YOK\n";
    // True when just one of the two was found; with both missing, the lines above have said
    // enough.
    if (model.has_value() != sunucu.has_value())
        cikti << "  ! Yapay zekâ için model VE " << LLAMA_SUNUCUSU << " birlikte gerekir; biri eksik olduğundan model "
                 "kullanılmayacak.\n";

    // 10–11. Errors and the result.
    for (const auto& h : hatalar) cikti << "  ✗ " << h << "\n";
    if (hatalar.empty()) cikti << "SONUÇ: TAMAM\n";
    else cikti << "SONUÇ: " << hatalar.size() << " HATA\n";
    cikti.flush();
    return hatalar.empty() ? 0 : 1;
}

}  // namespace kovelti
