// Arbitrary text parsed as a müddetname and checked, then every answer text built
// from it, and the first line used as a question for the field lookup: the texts
// must answer whatever the reading left absent, and never throw.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "application/belge/belge_isle.hpp"
#include "application/cevap/cevap.hpp"
#include "application/kural/kural_dosya.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"
#include "ortak/hatalar.hpp"

namespace {

void metinler(const kovelti::BelgeSonucu& bs, const kovelti::KuralSeti& k, const kovelti::Tarih& gun) {
    using namespace kovelti;
    const Sonuc* hesap = bs.son_sonuc ? &*bs.son_sonuc : nullptr;
    const auto satirlar = ilam_bilgileri(bs, k, hesap);
    const auto on = yontem_onizlemesi(bs, k, gun);
    (void)belge_yorumu(bs, k, satirlar, "fuzz.txt", on ? &*on : nullptr, gun);
    (void)ilamlar_metni(satirlar);
    (void)ilamlar_metni(satirlar, true);
    for (const auto& r : satirlar) (void)ilam_metni(r), (void)ilam_bilgisi_json(r).dump();
    for (auto o : {MahsupOdagi::liste, MahsupOdagi::dogru_mu, MahsupOdagi::kac_gun, MahsupOdagi::denetim,
                   MahsupOdagi::kurum, MahsupOdagi::cocukluk})
        (void)mahsup_metni(bs.md, k, o, std::nullopt, gun);
    (void)json_yaz(mahsup_bilgisi_json(mahsup_bilgileri(bs.md, k, gun)));
    (void)cocuk_metni(bs, satirlar, gun);
    (void)okunamayan_metni(bs);
    if (on) (void)yontem_metni(bs, *on);
    (void)oran_farkli_metni(satirlar, bs);
    (void)mukerrir_metni(satirlar, bs, k, gun);
    (void)ilam_ozeti_metni(satirlar, bs.md);
    (void)haklar_metni(satirlar, hesap, k);
    (void)para_metni(satirlar);
    (void)acik_sayim_metni(acik_onceki_gunler(bs.md), std::string("kurum"));
    (void)kurul_metni(hesap);
    for (const char* a : {"dogum", "giris", "hakederek_belge", "ks_belge", "ceza_toplam"})
        (void)belge_alani_metni(bs.md, a, gun);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    static const KuralSetiPtr k = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
    const std::string_view metin(reinterpret_cast<const char*>(veri), boy);
    const Tarih gun{std::chrono::year{2026}, std::chrono::month{11}, std::chrono::day{20}};
    OkunanBelge b;
    b.dosya = "fuzz.txt";
    b.kaynak = "pdf_metin";
    b.satirlar = satirlara_bol(metin);
    const Muddetname md = ayristir(b.satirlar);
    (void)alan_bul(md, metin.substr(0, metin.find('\n')));
    BelgeSonucu bs;
    try {
        bs = kontrol_et(b, md, *k, gun);
    } catch (const EksikBilgi&) {
        return 0;   // the check's own way of ending; the texts are not reached
    }
    metinler(bs, *k, gun);
    return 0;
}
