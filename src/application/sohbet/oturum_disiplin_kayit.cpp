// A finished punishment: its good-conduct date by the engine, the record kept by the
// conversation, the act date, the one-sentence punishment and the direct good-conduct date.
#include <algorithm>

#include "application/anlama/alt_tanima.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_disiplin.hpp"
#include "application/sohbet/oturum_disiplin_metinler.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_disiplin.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace m = disiplin_metin;
using namespace std::chrono;

namespace {

// Turns a finished punishment into a DisiplinKaydi, has the engine work out its good-conduct date,
// keeps it in o.disiplinler and words the answer. disiplin_kaydet (from the dialogue's draft) and
// _k_disiplin_ekle (from one sentence) add records, _k_disiplin_eylem completes the newest one
// with its act date, and _k_iyi_hal sets a date directly or empties the list. A record goes
// through the engine before it is stored. Each change then clears o.sonuc and o.karsilastirma
// through sonucu_sil, because they were calculated from the old records.
constexpr Tarih GECICI8_SINIRI{year{2017}, August, day{1}};
// Exclusive end of the window in which disiplin_kaydet asks for the act date: a punishment that
// ended on 31.12.2018 is asked about, one that ended on 01.01.2019 is not.
constexpr Tarih EYLEM_SORU_SONU{year{2019}, January, day{1}};
// Stands in when no document gives a birth date; it makes the convict an adult, 36 years old for a
// punishment that ends on 10.01.2026.
constexpr Tarih VARSAYILAN_DOGUM{year{1990}, January, day{1}};

// A missing key and a value that is not a string both give empty text, so callers have one case to
// test.
std::string str(const Json& j, const char* ad) {
    auto it = j.find(ad);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// This test and the next read the engine's reason lines by their wording; if that wording changes,
// the dialogue picks a different text.
bool gecici8(const std::string& s) { return s.find("Geçici 8") != std::string::npos; }
bool aranmaz(const std::string& s) { return s.find("ARANMAZ") != std::string::npos; }

// The document's rows with their crime types ("tefrik"); empty without a document or on failure.
struct DosyaTurleri {
    // turler holds addresses of elements of dosyalar, so the two must stay together: moving the
    // struct keeps the addresses good, while a copy would still point into the source.
    std::vector<Dosya> dosyalar;
    std::vector<TurluDosya> turler;
};
DosyaTurleri dosya_turleri(Oturum& o) {
    DosyaTurleri r;
    auto g = o._girdi();
    if (!g) return r;
    try {
        const Sonuc s = hesapla(g->first, g->second, "tefrik", o.kurallar(), "lehe", o.bugun());
        // The rows can be moved only after hesapla has read them, and must be in place before the
        // loop takes their addresses.
        r.dosyalar = std::move(g->second);
        for (std::size_t i = 0; i < r.dosyalar.size() && i < s.dosyalar.size(); ++i)
            r.turler.push_back({&r.dosyalar[i], s.dosyalar[i].suc_turu});
    } catch (const DegerHatasi&) {
        // Rows and types are dropped together, so the good-conduct date is then worked out without
        // crime types instead of not at all.
        r = {};
    }
    return r;
}

std::string yok_ya_da(const std::optional<Tarih>& t) { return t ? tr(t) : std::string(m::YOK); }

std::string etki_satiri(std::string_view ad, const std::optional<Tarih>& once, const std::optional<Tarih>& sonra) {
    // The longest label, "Koşullu", has seven letters, so a width of eight keeps the three rows in
    // line.
    std::string s = bicimle(m::ETKI_SATIRI, {sola_yasla(ad, 8), yok_ya_da(once), yok_ya_da(sonra)});
    return once != sonra ? s + std::string(m::ERTELENDI) : s;
}

// Steps after a record: the effect on the dates, or the next step.
std::string devam(Oturum& o, const std::optional<Sonuc>& onceki) {
    if (!o.bs) return "\n" + std::string(m::BELGESIZ);
    if (onceki && o.yontem && o.geri_sayim) {
        const std::string adim = o._sonraki_adim();
        // Callers clear o.sonuc first, so it is set here only if the step above calculated anew;
        // otherwise there is nothing to compare with the earlier result.
        if (!o.sonuc) return "\n\n" + adim;
        const Sonuc& y = *o.sonuc;
        return "\n\n" + std::string(m::ETKI_BASI) + "\n" + etki_satiri(m::ACIK, onceki->acik_tarihi, y.acik_tarihi) +
               "\n" + etki_satiri(m::DS, onceki->denetimli_serbestlik, y.denetimli_serbestlik) + "\n" +
               etki_satiri(m::KOSULLU, onceki->kosullu_salivere, y.kosullu_salivere);
    }
    return "\n\n" + o._sonraki_adim();
}

std::string sonraki(Oturum& o) { return o.bs ? "\n\n" + o._sonraki_adim() : std::string(); }

void sonucu_sil(Oturum& o) {
    o.sonuc.reset();
    o.karsilastirma.reset();
}

std::string kayit_basi(const Json& t, const Json& g, bool cocuk) {
    std::string s = bicimle(m::KAYDEDILDI, {str(g, "ad")});
    // For a child the draft's "bitis" holds the decision date, from which the waiting period runs,
    // so it is worded as a decision and not as an end.
    if (cocuk) s += bicimle(m::KAYIT_KARAR, {str(t, "bitis")});
    else if (t.contains("baslangic")) s += bicimle(m::KAYIT_INFAZ, {str(t, "baslangic"), str(t, "bitis")});
    else s += bicimle(m::KAYIT_BITIS, {str(t, "bitis")});
    // The duration is a pair, amount then unit; it is left out of the sentence when the draft has
    // none.
    if (t.contains("sure") && t["sure"].is_array() && t["sure"].size() == 2)
        s += bicimle(m::KAYIT_SURE, {_sure_yazi(t["sure"][0].get<long long>(), t["sure"][1].get<std::string>())});
    return s;
}

std::string etki_metni(const IyiHalHesabi& h, const Json& g, bool cocuk) {
    // The waiting period falls away only if a single reason line carries both marks; a line that
    // merely mentions Geçici 8 is listed below as an explanation instead.
    const bool kalkar = std::any_of(h.gerekce.begin(), h.gerekce.end(), [](const auto& s) { return gecici8(s) && aranmaz(s); });
    std::string bekleme = bekleme_metni(g);
    if (bekleme.empty()) bekleme = m::HEMEN;
    std::string s = kalkar    ? bicimle(m::GECICI8_ARANMAZ, {tr(h.tarih)})
                    : cocuk ? bicimle(m::MADDE_48_5, {bekleme, tr(h.tarih)})
                            : bicimle(m::MADDE_48_4, {bekleme, tr(h.tarih)});
    for (const auto& satir : h.gerekce)
        if (gecici8(satir) && !aranmaz(satir)) s += "\n" + bicimle(m::MADDE_SATIRI, {satir});
    return s;
}

}  // namespace

IyiHalHesabi disiplin_iyi_hal_hesabi(Oturum& o, const DisiplinKaydi& kayit) {
    IyiHalHesabi r;
    Hukumlu h;
    h.dogum_tarihi = o.bs && o.bs->md.dogum_tarihi ? *o.bs->md.dogum_tarihi : VARSAYILAN_DOGUM;
    h.baslangic = kayit.infaz_bitis;
    // Only this record goes in, so the date belongs to this punishment alone and not to all
    // records of the conversation together.
    h.disiplinler = {kayit};
    // Must live until the engine call returns, because d.turler points into d.dosyalar.
    const DosyaTurleri d = dosya_turleri(o);
    std::vector<std::string> uyarilar;
    // The engine gives the good-conduct date and the open-institution cell limit; the
    // dialogue reports the date only.
    r.tarih = disiplin_iyi_hal(o.kurallar(), h, r.gerekce, uyarilar, d.turler).tarih;
    return r;
}

// The draft must already hold a "bitis" that reads as a date; "eylem" is optional.
std::string disiplin_kaydet(Oturum& o, Json& t, const Json& g) {
    const bool cocuk = _disiplin_cocuk(o);
    DisiplinKaydi kayit{str(t, "kod"), *disiplin_tarihi(str(t, "bitis")), std::nullopt};
    if (t.contains("eylem")) kayit.eylem_tarihi = disiplin_tarihi(str(t, "eylem"));
    const IyiHalHesabi h = disiplin_iyi_hal_hesabi(o, kayit);
    o.disiplinler.push_back(kayit);
    o.disiplin_taslak.reset();
    o.bekleyen.reset();
    // Keeps the old result for the before and after table. Moving from an optional does not empty
    // it, so sonucu_sil is still needed on the next line.
    std::optional<Sonuc> onceki = std::move(o.sonuc);
    sonucu_sil(o);
    std::string s = kayit_basi(t, g, cocuk) + "\n" + etki_metni(h, g, cocuk) + "\n" + std::string(m::ONCE_OLMAZ) +
                    "\n" + bicimle(m::KAYIT_SAYISI, {std::to_string(o.disiplinler.size())});
    // Asks only where the act date is unknown and could lie on either side of 01.08.2017: an end
    // on 15.03.2018 is asked about, one on 31.07.2017 is not, since an act cannot follow its
    // punishment. The question takes the place of the effect table.
    if (!kayit.eylem_tarihi && kayit.infaz_bitis >= GECICI8_SINIRI && kayit.infaz_bitis < EYLEM_SORU_SONU) {
        o.bekleyen = "disiplin_eylem";
        return s + "\n\n" + std::string(m::EYLEM_SORU);
    }
    return s + devam(o, onceki);
}

std::string _k_disiplin_eylem(Oturum& o, const Komut& k) {
    o.bekleyen.reset();
    if (o.disiplinler.empty()) return std::string(m::KAYIT_YOK);
    const std::string yazilan = kirp(k.deger.value_or(""));
    // An empty value means the act date is not known; the record stays as it is, without one.
    if (yazilan.empty()) return std::string(m::EYLEM_BILINMIYOR) + sonraki(o);
    const auto eylem = disiplin_tarihi(yazilan);
    DisiplinKaydi& son = o.disiplinler.back();
    if (!eylem) {
        o.bekleyen = "disiplin_eylem";
        return std::string(m::EYLEM_BICIMI);
    }
    // An act on the very day the punishment ended is accepted. A refusal sets o.bekleyen again, so
    // the next message is still read as the act date.
    if (*eylem > son.infaz_bitis) {
        o.bekleyen = "disiplin_eylem";
        return bicimle(m::EYLEM_SONRA, {yazilan, tr(son.infaz_bitis)});
    }
    DisiplinKaydi yeni = son;
    yeni.eylem_tarihi = eylem;
    const IyiHalHesabi h = disiplin_iyi_hal_hesabi(o, yeni);   // nothing changes when this fails
    son = yeni;
    sonucu_sil(o);
    std::string s;
    // The limit itself counts as after: 01.08.2017 lands here, 31.07.2017 goes on to the branches
    // below.
    if (*eylem >= GECICI8_SINIRI) {
        s = bicimle(m::EYLEM_SONRASI, {yazilan, tr(h.tarih)});
    } else if (std::any_of(h.gerekce.begin(), h.gerekce.end(), aranmaz)) {
        s = bicimle(m::EYLEM_GECICI8, {yazilan, tr(h.tarih)});
    } else {
        std::string istisna(m::ISTISNA_VAR);
        auto ilk = std::find_if(h.gerekce.begin(), h.gerekce.end(), gecici8);
        // Keeps what follows the last "ancak " (6 characters), because EYLEM_ISTISNA already
        // contains that word; without it the general ISTISNA_VAR stays.
        if (ilk != h.gerekce.end())
            if (auto i = ilk->rfind("ancak "); i != std::string::npos) istisna = ilk->substr(i + 6);
        s = bicimle(m::EYLEM_ISTISNA, {yazilan, istisna});
    }
    return s + sonraki(o);
}

namespace {

// The adults' list is searched first, so its name wins for a code found in both; a code in neither
// list is shown as it stands.
std::string ad_bul(const Oturum& o, const std::string& kod) {
    for (const char* liste : {"yetiskin", "cocuk"}) {
        auto it = o.kurallar().disiplin.find(liste);
        if (it == o.kurallar().disiplin.end()) continue;
        if (const Json* g = disiplin_girisi(*it, kod)) return str(*g, "ad");
    }
    return kod;
}

}  // namespace

std::string _k_disiplin_ekle(Oturum& o, const Komut& k) {
    std::string bitis_metni = kirp(k.deger.value_or(""));
    auto bitis = disiplin_tarihi(bitis_metni);
    if (!bitis) return std::string(m::EKLE_BICIMI);
    const std::string kod = k.ekstra.is_object() ? str(k.ekstra, "kod") : std::string();
    if (kod.empty()) return std::string(m::EKLE_BICIMI);
    DisiplinKaydi kayit{kod, *bitis, std::nullopt};
    if (auto eylem = eylem_tarihi_metni(k.ham)) {
        kayit.eylem_tarihi = disiplin_tarihi(*eylem);
        // Both dates are equal when the value taken from the message was really the act date. In
        // "eylem 12.05.2017 bitiş 10.03.2018" with 12.05.2017 as the value, the first different
        // date, 10.03.2018, becomes the end. With no other date, both stay the same day.
        if (kayit.eylem_tarihi == bitis) {
            for (const auto& d : tarihler(k.ham)) {
                auto t = disiplin_tarihi(d);
                if (t && t != kayit.eylem_tarihi) {
                    kayit.infaz_bitis = *t;
                    bitis_metni = d;
                    break;
                }
            }
        }
    }
    // A code the engine does not know for this convict is refused before it is kept.
    (void)disiplin_iyi_hal_hesabi(o, kayit);
    o.disiplinler.push_back(kayit);
    sonucu_sil(o);
    std::string s = bicimle(m::EKLENDI, {ad_bul(o, kod), bitis_metni, std::to_string(o.disiplinler.size())});
    // Tells the user that 44/2 was assumed: "disiplin hücre 10.01.2027" gets the note, a message
    // that names 44/2 does not.
    if (biter(kod, "44_2") && k.ham.find("44") == std::string::npos) s += "\n" + std::string(m::HUCRE_VARSAYILDI);
    return s + sonraki(o);
}

// With a date, it is stored beside any existing records; without one, both the date and the
// records are removed. A date that cannot be read changes nothing.
std::string _k_iyi_hal(Oturum& o, const Komut& k) {
    const std::string yazilan = kirp(k.deger.value_or(""));
    std::string s;
    if (!yazilan.empty()) {
        auto t = disiplin_tarihi(yazilan);
        if (!t) return std::string(m::IYI_HAL_BICIMI);
        o.iyi_hal = t;
        s = bicimle(m::IYI_HAL_KAYDEDILDI, {yazilan});
    } else {
        o.iyi_hal.reset();
        o.disiplinler.clear();
        s = m::KAYITLAR_KALDIRILDI;
    }
    sonucu_sil(o);
    return o.bs ? s + "\n\n" + o._sonraki_adim() : s + "\n" + std::string(m::BELGE_YUKLEYIN);
}

}  // namespace kovelti
