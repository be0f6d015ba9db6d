// kovelti-belge karsilastir OLD NEW [--pdf OUT.pdf] [--json]: both documents read
// and checked, each computed the same way (tefrik, favourable countdown), and
// their comparison printed as text (or JSON) and optionally written as a PDF.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "adapters/pdf/pdf_cikti.hpp"
#include "application/belge/belge_isle.hpp"
#include "application/karsilastirma/karsilastirma.hpp"
#include "application/karsilastirma/karsilastirma_iz.hpp"
#include "application/kural/kural_dosya.hpp"
#include "arayuz/komut/belge_komutlari.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

namespace fs = std::filesystem;

constexpr const char* KULLANIM = "Kullanım: kovelti-belge karsilastir ESKI YENI [--pdf CIKTI.pdf] [--json]\n";

struct KarsilastirArgumanlari {
    std::vector<std::string> dosyalar;
    std::optional<std::string> pdf;
    bool json = false;
};

// Nothing is returned for an unknown option or a file count other than two; the caller answers
// both with the usage text.
std::optional<KarsilastirArgumanlari> oku(const std::vector<std::string>& a) {
    KarsilastirArgumanlari r;
    // The body advances `i` once more to take the value of --pdf. As the last argument --pdf has
    // no value, falls to the final branch and is refused. A repeated --pdf keeps the last path.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--json") r.json = true;
        else if (a[i] == "--pdf" && i + 1 < a.size()) r.pdf = a[++i];
        else if (!baslar(a[i], "--")) r.dosyalar.push_back(a[i]);
        else return std::nullopt;
    }
    if (r.dosyalar.size() != 2) return std::nullopt;
    return r;
}

// The snapshot of one file, or a Turkish reason on stderr.
std::optional<Anlik> dosya_anligi(const std::string& yol, const KuralSeti& k, const Tarih& gun) {
    // Only the file name, without its folder, appears in messages and goes into the snapshot.
    const std::string ad = fs::path(yol).filename().string();
    BelgeSonucu bs;
    try {
        bs = belgeyi_isle(yol, k, gun);
    } catch (const EksikBilgi& e) {
        std::fprintf(stderr, "%s: Eksik bilgi: %s\n", ad.c_str(), e.what());
        return std::nullopt;
    } catch (const BelgeHatasi& e) {
        std::fprintf(stderr, "%s: Belge okunamadı: %s\n", ad.c_str(), e.what());
        return std::nullopt;
    }
    // Checked before the snapshot, since a document can be read without error and still not be a
    // müddetname.
    if (auto neden = muddetname_degil(bs, ad)) {
        std::fprintf(stderr, "%s: Müddetname değil: %s\n", ad.c_str(), neden->c_str());
        return std::nullopt;
    }
    auto a = ortak_hesapli_anlik(bs, ad, k, gun);
    // The empty value is returned after the message, so the caller sees it like the other
    // failures.
    if (!a) std::fprintf(stderr, "%s: eski tip müddetname karşılaştırılamaz\n", ad.c_str());
    return a;
}


}  // namespace

int belge_komut_karsilastir(const std::vector<std::string>& argumanlar) {
    const auto a = oku(argumanlar);
    if (!a) {
        std::fputs(KULLANIM, stderr);
        return 2;
    }
    const KuralSetiPtr kurallar = yukle();
    // Taken once, so both documents and the trace in the PDF use the same day even when the run
    // passes midnight.
    const Tarih gun = bugun();
    // Both files are processed before either result is tested, so one run reports the problems of
    // both.
    const auto eski = dosya_anligi(a->dosyalar[0], *kurallar, gun);
    const auto yeni = dosya_anligi(a->dosyalar[1], *kurallar, gun);
    if (!eski || !yeni) return 2;
    const KarsilastirmaSonucu s = karsilastir(*eski, *yeni);
    // Only the result goes to stdout; the note about the PDF goes to stderr, which keeps the JSON
    // output parseable.
    if (a->json) std::puts(json_yaz(jsonla(s), 2).c_str());
    else std::fputs(sonuc_metni(s).c_str(), stdout);
    // The PDF comes in addition to the printed result and after it, so a failure to write it
    // leaves the comparison already printed. The note follows only a completed write.
    if (a->pdf) {
        PdfSecenekleri secenek;
        secenek.iletisim = KOVELTI_DESTEK_ADRESI;
        dosya_yaz(*a->pdf, karsilastirma_pdf(jsonla(s), karsilastirma_izi(*kurallar, gun), secenek));
        std::fprintf(stderr, "Karşılaştırma raporu yazıldı: %s\n", a->pdf->c_str());
    }
    return 0;
}

}  // namespace kovelti
