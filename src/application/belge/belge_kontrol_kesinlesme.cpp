// Sentences whose finality date decides an extra right but is not printed: the
// check computes both sides of the limit date and goes on with the earlier one.
#include "application/belge/belge_kontrol_ic.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/ozel_infaz.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti::kontrol_ic {

namespace {

// Used when the rule set has no right tied to a finality date, or has one without a limit.
constexpr Tarih VARSAYILAN_KESINLESME_SINIRI{std::chrono::year{2023}, std::chrono::month{7}, std::chrono::day{31}};

// The first right with a finality condition decides, even if it gives no date of its own; later
// rights are not consulted.
Tarih kesinlesme_siniri(const KuralSeti& k) {
    for (const auto& hak : k.ek_haklar)
        if (hak.kesinlesme_sartli) return hak.kesinlesme_sartli->kesinlesme_en_gec.value_or(VARSAYILAN_KESINLESME_SINIRI);
    return VARSAYILAN_KESINLESME_SINIRI;
}

struct Senaryo {
    std::vector<Dosya> dosyalar;
    std::optional<Sonuc> sonuc;
};

// Works on a copy of the sentences, giving the same finality date to those listed in gerekenler.
// Missing information leaves the result empty, but an impossible value is not caught here and
// reaches kontrol_et, which reports it.
Senaryo senaryo(const Hukumlu& h, const std::vector<Dosya>& dosyalar, const std::vector<std::size_t>& gerekenler,
                const Tarih& kesinlesme, const KuralSeti& k) {
    Senaryo s{dosyalar, std::nullopt};
    for (std::size_t i : gerekenler) s.dosyalar[i].kesinlesme_tarihi = kesinlesme;
    try {
        s.sonuc = hesapla(h, s.dosyalar, "tefrik", k);
    } catch (const EksikBilgi&) {
    }
    return s;
}

}  // namespace

// Asks for each missing finality date, then computes tefrik for both sides of the limit. With the
// fallback limit these are 31.07.2023 and 01.08.2023. Returns true with dosyalar untouched when no
// sentence needs the date.
bool kesinlesme_bulgulari(BelgeSonucu& bs, const Hukumlu& h, std::vector<Dosya>& dosyalar, const KuralSeti& k) {
    std::vector<std::size_t> gerekenler;
    for (std::size_t i = 0; i < dosyalar.size(); ++i) {
        if (auto neden = kesinlesme_gerekiyor(k, dosyalar[i])) {
            gerekenler.push_back(i);
            bulgu_ekle(bs, UYARI, std::to_string(i + 1) + ". ilam (" + dosyalar[i].madde_metni() +
                                      "): KESİNLEŞME TARİHİ gerekli — " + *neden);
        }
    }
    if (gerekenler.empty()) return true;
    const Tarih sinir = kesinlesme_siniri(k);
    Senaryo once = senaryo(h, dosyalar, gerekenler, sinir, k);
    Senaryo sonra = senaryo(h, dosyalar, gerekenler, gun_ekle(sinir, 1), k);
    // If neither side can be computed, the requests added above are the last findings, because
    // kontrol_et stops on false.
    if (!once.sonuc && !sonra.sonuc) return false;
    if (once.sonuc && sonra.sonuc) {
        std::string farklar;
        // Lists a date only when the scenarios disagree, the value up to the limit first and the
        // later one after the slash.
        auto ekle = [&](std::string_view ad, const std::optional<Tarih>& a, const std::optional<Tarih>& b) {
            if (a == b) return;
            farklar += (farklar.empty() ? "" : "; ") + std::string(ad) + ": " + tr(a) + " / " + tr(b);
        };
        ekle("Denetimli serbestlik", once.sonuc->denetimli_serbestlik, sonra.sonuc->denetimli_serbestlik);
        ekle("Açık", once.sonuc->acik_tarihi, sonra.sonuc->acik_tarihi);
        if (farklar.empty()) farklar = "DS ve açık tarihleri iki senaryoda da aynı";
        bulgu_ekle(bs, UYARI, "Kesinleşme bilinmediği için iki senaryo hesaplandı (≤ " + tr(sinir) +
                                  " / sonrası): " + farklar +
                                  ". KS ve hakederek kesinleşmeden etkilenmez; karşılaştırma aşağıda.");
    }
    // The caller goes on with the scenario up to the limit, or with the later one if only that
    // could be computed. The chosen list keeps its assumed finality dates, so the following
    // methods do not meet the same gap.
    dosyalar = once.sonuc ? std::move(once.dosyalar) : std::move(sonra.dosyalar);
    return true;
}

}  // namespace kovelti::kontrol_ic
