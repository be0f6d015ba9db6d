// The printed conditional release date against the methods, and the search for
// the reason when none agrees: rates, the 108/2 limit, the recidivism cap method.
#include <cstdlib>

#include "application/belge/belge_cocuk.hpp"
#include "application/belge/belge_karsilastirma_ic.hpp"
#include "application/belge/belge_usul.hpp"

namespace kovelti::karsilastirma_ic {
namespace {

// The sentences with the suggested corrections applied.
std::vector<Dosya> onerili(const std::vector<Dosya>& dosyalar, const Oneriler& oneriler) {
    // Works on a copy, so the sentences in use stay as they are until a caller accepts the
    // corrected ones.
    std::vector<Dosya> d = dosyalar;
    for (const auto& [satir, alanlar] : oneriler) {
        // Rows are numbered from 1, so row 1 is index 0; a suggestion for a row outside the list
        // is ignored.
        if (satir < 1 || satir > static_cast<int>(d.size())) continue;
        Dosya& x = d[static_cast<std::size_t>(satir - 1)];
        for (const auto& [alan, deger] : alanlar) {
            // A value is applied only when its JSON type fits the field, so a mistyped suggestion
            // changes nothing.
            if (alan == "para_cezasindan_cevrilen" && deger.is_boolean()) x.para_cezasindan_cevrilen = deger.get<bool>();
            if (alan == "mukerrirlik" && deger.is_number_integer()) x.mukerrirlik = deger.get<int>();
        }
    }
    return d;
}

// Decides between adopting the suggestions directly and asking the user: one field other than
// mukerrirlik is enough to require the question. An empty set would give true, but the caller asks
// only after suggestions have matched.
bool yalniz_mukerrirlik(const Oneriler& oneriler) {
    for (const auto& [satir, alanlar] : oneriler)
        for (const auto& [alan, deger] : alanlar)
            if (alan != "mukerrirlik") return false;
    return true;
}

// The suggested recidivism count of a row, or 0 when the row has none or it is not an integer.
int kez(const std::map<std::string, Json>& alanlar) {
    auto it = alanlar.find("mukerrirlik");
    return it != alanlar.end() && it->second.is_number_integer() ? it->second.get<int>() : 0;
}

// The document reads as recidivism from its rates: the rows are marked on the record.
void oranlardan_mukerrirlik(KarsilastirmaGirdisi& g, const Oneriler& oneriler, std::vector<Dosya> deneme,
                            const std::string& yontem) {
    const Tarih ks = *g.bs.md.ks_belge;
    std::string liste;
    for (const auto& [satir, alanlar] : oneriler) {
        const int n = kez(alanlar);
        if (!liste.empty()) liste += ", ";
        liste += std::to_string(satir) + ". satır " + std::to_string(n) + ". kez";
        if (satir < 1 || satir > static_cast<int>(g.bs.md.dosyalar.size())) continue;
        OkunanDosya& o = g.bs.md.dosyalar[static_cast<std::size_t>(satir - 1)];
        const std::size_t i = static_cast<std::size_t>(satir - 1);
        // The rate shown as evidence comes from the sentence in use, then from the row as read,
        // and is "?" when neither has one. The size check is needed because the two lists are
        // indexed separately.
        const std::string oran = i < g.dosyalar.size() && g.dosyalar[i].oran_belgede ? *g.dosyalar[i].oran_belgede
                                 : o.oran_belgede                                    ? *o.oran_belgede
                                                                                     : "?";
        // The mark goes on the record itself, not just into the message, together with a doubt
        // saying which rate it was drawn from.
        o.mukerrir_belgede = true;
        o.mukerrir_kez_belgede = n;
        o.supheler.push_back("belgedeki oran " + oran + " → " + std::to_string(n) + ". kez mükerrir kabul edildi");
    }
    // The method that reproduced the printed date, which need not be tefrik; the full-term
    // comparison tries it first.
    g.bs.belge_yontemi = yontem;
    ekle(g.bs, TAMAM,
         "Koşullu salıverme belgeyle aynı: " + tr(ks) + " (belge '" + std::string(yontem_adi(yontem)) +
             "' yöntemi). Belgedeki oranlardan mükerrirlik okundu (2/3 = 1. kez, 3/4 = 2. kez): " + liste);
    // Recalculated before the move below, which empties deneme. Result and sentences are replaced
    // together so that the full-term comparison works on matching data.
    g.sonuclar["tefrik"] = hesap(g, g.hukumlu, deneme, "tefrik");
    g.dosyalar = std::move(deneme);
}

// Here the assumption needs the user's consent: the suggestions are stored and the question asked,
// but the sentences and the tefrik result stay unchanged.
void baska_oneriler(KarsilastirmaGirdisi& g, const Oneriler& oneriler, const std::string& yontem) {
    std::string liste;
    for (const auto& [satir, alanlar] : oneriler) {
        if (!liste.empty()) liste += ", ";
        liste += std::to_string(satir) + ". satır ";
        // A row with both kinds of suggestion is described by the fine conversion alone.
        if (alanlar.count("para_cezasindan_cevrilen"))
            liste += "para cezasından çevrilen (106/9)";
        else
            liste += std::to_string(kez(alanlar)) + ". kez mükerrir";
    }
    g.bs.oneriler = oneriler;
    g.bs.belge_yontemi = yontem;
    ekle(g.bs, UYARI,
         "Koşullu salıverme ancak şu kabul edilirse müddetnameyle aynı (" + tr(g.bs.md.ks_belge) + "): " + liste +
             ". Onaylıyor musunuz? (Değilse müddetname hatalı olabilir.)");
}

// Looks for a base sentence that, used as the limit on the recidivism addition, reproduces the
// printed KS. On false, deneme is untouched and can serve the next search; on true it has been
// moved into the sentences in use.
bool tekerrur_siniri(KarsilastirmaGirdisi& g, std::vector<Dosya>& deneme) {
    const Tarih ks = *g.bs.md.ks_belge;
    const auto bul = _tekerrur_siniri_bul(g.kurallar, g.hukumlu, deneme, ks);
    if (!bul) return false;
    const std::int64_t lo = bul->en_az, hi = bul->en_cok;
    g.bs.belge_yontemi = bul->yontem;

    std::optional<std::int64_t> yaklasik;
    for (const auto& d : deneme)
        if (d.tekerrur_ek_yaklasik && d.tekerrure_esas_ceza_gun && std::llabs(*d.tekerrure_esas_ceza_gun - lo) <= 5) {
            yaklasik = *d.tekerrure_esas_ceza_gun;
            break;
        }
    std::string aralik = lo == hi ? std::to_string(lo) + " gün"
                                  : std::to_string(lo) + "-" + std::to_string(hi) + " gün arası";
    std::string satirlar;
    for (int s : bul->satirlar) satirlar += (satirlar.empty() ? "" : ", ") + std::to_string(s);
    const std::string son = yaklasik ? "Bu, belgede yazan tekerrür eklemesiyle uyumlu (yıl/ay yazımı, ≈" +
                                           std::to_string(*yaklasik) + " gün)."
                                     : "Tekerrüre esas ilamın cezasını kontrol edin.";
    // The lower bound is also shown in months of 30 days, so 400 days reads as 13 months 10 days.
    ekle(g.bs, yaklasik ? TAMAM : UYARI,
         "Koşullu salıverme müddetnameyle ancak 108/2 sınırıyla aynı (" + tr(ks) +
             "): tekerrür eklemesi her dosyada TEKERRÜRE ESAS CEZA ile sınırlanmış; esas ceza " + aralik + " (" +
             std::to_string(lo / 30) + " ay " + std::to_string(lo % 30) + " gün) kabul edilince tutuyor. Mükerrir "
             "satırlar: " + satirlar + ". " + son);

    // Only rows with a recidivism count of 1 get the found limit, and only where the base sentence
    // is absent or approximate; an exact one is kept. Of a range, the lower bound is used.
    for (auto& d : deneme)
        if (d.mukerrirlik == 1 && (!d.tekerrure_esas_ceza_gun || d.tekerrur_ek_yaklasik)) d.tekerrure_esas_ceza_gun = lo;
    g.sonuclar["tefrik"] = hesap(g, g.hukumlu, deneme, "tefrik");
    g.dosyalar = std::move(deneme);
    return true;
}

// Tries the other ways of applying the recidivism cap. As in tekerrur_siniri, deneme is consumed
// only when the answer is true.
bool mukerrir_usulu_bul(KarsilastirmaGirdisi& g, std::vector<Dosya>& deneme) {
    const Tarih ks = *g.bs.md.ks_belge;
    // A reference into the map, so the message with the old date and difference has to be built
    // before the entry is overwritten below.
    const Sonuc& tefrik = g.sonuclar.at("tefrik");
    // Without the cap's marker in the reasons the choice of method is not examined at all.
    if (!gerekcede(tefrik, MUKERRIR_TAVANI_ISARETI)) return false;
    auto bul = _mukerrir_usul_bul(g.kurallar, g.hukumlu, deneme, ks);
    if (!bul) return false;
    const HesapUsulu* u = mukerrir_usulu(bul->usul);
    const HesapUsulu* simdiki = mukerrir_usulu(g.hukumlu.mukerrir_usul);
    // An unrecognised setting is described as the "yargitay" method, so the message has a current
    // method to name.
    if (!simdiki) simdiki = mukerrir_usulu("yargitay");
    if (!u || !simdiki) return false;
    ekle(g.bs, UYARI,
         "Koşullu salıverme belgeyle MÜKERRİR USUL " + std::string(u->harf) + "'" + std::string(ek(u->harf)) + " (" +
             std::string(u->ad) + ") göre aynı (" + tr(ks) + "). Robotun seçili usulü Usul " +
             std::string(simdiki->harf) + " (" + std::string(simdiki->ad) + "): " + tr(tefrik.kosullu_salivere) +
             " — fark " + std::to_string(gun_farki(ks, tefrik.kosullu_salivere)) +
             " gün. Aşağıdaki 'MÜKERRİR TAVANI' bilgisinde üç usulün gerekçesi ve içtihadı var; değiştirmek için "
             "'mükerrir usul A/B/C' yazın. Hakederek bu usulle karşılaştırıldı.");
    g.bs.belge_yontemi = bul->yontem;
    // The convict's setting changes before the recalculation, so the new tefrik result and the
    // later full-term comparison both follow the document's method.
    g.hukumlu.mukerrir_usul = bul->usul;
    g.sonuclar["tefrik"] = hesap(g, g.hukumlu, deneme, "tefrik");
    g.dosyalar = std::move(deneme);
    return true;
}

// The last resort: reports the difference with the gap for each method and leaves the sentences,
// the results and belge_yontemi as they were.
void aciklanamayan(KarsilastirmaGirdisi& g) {
    const Tarih ks = *g.bs.md.ks_belge;
    const Sonuc& tefrik = g.sonuclar.at("tefrik");
    ekle(g.bs, FARK,
         "Koşullu salıverme: müddetname " + tr(ks) + ", robot (tefrik) " + tr(tefrik.kosullu_salivere) +
             " — müddetname hatalı hesaplanmış olabilir, bir satır yanlış okunmuş olabilir veya özel bir durum "
             "(mükerrirlik vb.) var. " + _yontem_farklari(g.sonuclar, ks, "kosullu_salivere"));
    // Positive when the computed KS is later than the printed one. A supervision-breach hint is
    // sought only when childhood days give none, and either is added as a second finding.
    const int delta = static_cast<int>(gun_farki(ks, tefrik.kosullu_salivere));
    auto ipucu = _cocuk_fark_ipucu(g.bs.md, delta, "ks");
    if (!ipucu) ipucu = _ds_ihlal_ipucu(g.bs.md, delta, "ks");
    if (ipucu) ekle(g.bs, FARK, *ipucu);
}

}  // namespace

void ks_karsilastir(KarsilastirmaGirdisi& g) {
    const Tarih ks = *g.bs.md.ks_belge;
    // The results at hand are checked first, so a match costs no recalculation. When several
    // methods give the printed date, the first in YONTEMLER is recorded as the document's.
    for (std::string_view y : YONTEMLER) {
        auto it = g.sonuclar.find(std::string(y));
        if (it == g.sonuclar.end() || it->second.kosullu_salivere != ks) continue;
        g.bs.belge_yontemi = std::string(y);
        ekle(g.bs, TAMAM,
             "Koşullu salıverme belgeyle aynı: " + tr(ks) + " (belge '" + std::string(yontem_adi(y)) +
                 "' yöntemiyle hesaplanmış)");
        return;
    }

    const Oneriler oneriler = _oran_farki_onerileri(g.kurallar, g.bs.md, g.dosyalar, g.hukumlu);
    // Without suggestions this is a plain copy of the sentences, which the two later searches
    // still need.
    std::vector<Dosya> deneme = onerili(g.dosyalar, oneriler);
    if (!oneriler.empty()) {
        std::optional<std::string> tutan;
        // The suggestions count only if, applied all together, they make some method give exactly
        // the printed date.
        for (std::string_view y : YONTEMLER)
            if (hesap(g, g.hukumlu, deneme, y).kosullu_salivere == ks) {
                tutan = std::string(y);
                break;
            }
        // Recidivism read from the printed rates is adopted at once; a set that includes anything
        // else goes to the user as a question.
        if (tutan && yalniz_mukerrirlik(oneriler)) return oranlardan_mukerrirlik(g, oneriler, std::move(deneme), *tutan);
        if (tutan) return baska_oneriler(g, oneriler, *tutan);
    }
    // With an error already among the findings, the two searches are skipped and the difference is
    // reported as unexplained. Otherwise the 108/2 limit is tried before the cap method, and the
    // first to succeed ends the comparison.
    if (!g.bs.hata_var()) {
        if (tekerrur_siniri(g, deneme)) return;
        if (mukerrir_usulu_bul(g, deneme)) return;
    }
    aciklanamayan(g);
}

}  // namespace kovelti::karsilastirma_ic
