// Per-sentence rules: type and law, rate, periods, extra rights, special
// situations, the document rate check and the repealed code's reduction.
#include "domain/hesap/hesap_dosya.hpp"

#include <algorithm>

#include "domain/hesap/hesap_metin.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/kural/madde.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// Settles for each sentence its crime type, law, KS rate and the years for DS and the open
// institution. on_gecis goes first: it copies the sentences into Baglam and sets the flags the
// later steps read. dosya_kurali then builds one record per sentence, and ek_haklari_uygula
// changes these records once they are all in b.kurallar, since some rights depend on every
// sentence. mulga_indirimi takes the repealed law's reduction off a period. Reasons and warnings
// gather in Baglam on the way.
constexpr std::string_view KANUN_UYARISI = "{}: {} Şu an DOĞRUDAN HAPİS (1/2) kabul edildi.";
constexpr std::string_view ELLE_TUR_YOK = "{}: '{}' diye bir suç türü yok.";
constexpr std::string_view KANUN_TANIMSIZ =
    "{}: '{}' kanunu kural dosyasında tanımlı değil; 'Diğer suçlar' kuralı uygulandı. Suç türünü kontrol edin.";
constexpr std::string_view SABIT_TUR_NOTU = "{}: {} → '{}' kuralı uygulandı ({}).";
constexpr std::string_view MULGA_ESLEME_YOK =
    "{}: {} md. {} için suç türü eşlemesi yok; DS/açık için '{}' kabul edildi. Kontrol edin.";
constexpr std::string_view ESKI_TCK_UYARISI =
    "{}: suç tarihi 01.06.2005 öncesi; ceza 765 sayılı (mülga) TCK'ya göre verilmiş olabilir. Kanun türünü "
    "kontrol edin.";
constexpr std::string_view MULGA_FIRAR_ACIKLAMASI = "{} → {} (hükümlü FİRAR ettiği için ayda {} gün indirim YOK)";
constexpr std::string_view MULGA_ACIKLAMASI = "{} → {}, sonra yarı süreden ayda {} gün indirim";
constexpr std::string_view PARA_ACIKLAMASI = "para cezasından çevrilen (106/9) → {}";
constexpr std::string_view TAZYIK_ACIKLAMASI =
    "tazyik/disiplin/zorlama hapsi → 1/1 (bihakkın yatar: koşullu salıverme ve DS yok; suç cezası "
    "olmadığından tekerrür uygulanmaz)";
constexpr std::string_view TAZYIK_MUKERRIR_UYARISI =
    "{}: tazyik/zorlama hapsi suç cezası değildir; mükerrirlik UYGULANMADI.";
constexpr std::string_view ORAN_TANIMSIZ = "{} için {} oranı tanımlı değil.";
constexpr std::string_view ORGUT_EKI = " → örgüt faaliyeti çerçevesinde (107/4) → 2/3";
constexpr std::string_view ORGUT_EKI_COCUK = " → örgüt faaliyeti çerçevesinde (107/2 son cümle, çocuk) → 2/3";
constexpr std::string_view DGD_EKI =
    " → örgüt faaliyeti çerçevesinde devlet güvenliği suçu (TMK md. 4, nispi terör) → 3/4";
constexpr std::string_view DGD_UYARISI =
    "{}: devlet güvenliği suçu örgüt faaliyeti çerçevesinde → TMK md. 4 kabulüyle 3/4 uygulandı. Örgüt terör "
    "örgütü değilse 2/3 olmalı; kontrol edin.";
constexpr std::string_view ASKERI_UYARISI =
    "{}: {} (sırf askerî suç) ile diğer suçlar arasında tekerrür hükümleri uygulanmaz; mükerrirlik "
    "UYGULANMADI. Kontrol edin.";
constexpr std::string_view TAKSIRLI_UYARISI =
    "{}: TCK {} TAKSİRLİ bir suç. TCK 58/4: kasıtlı suçlarla taksirli suçlar arasında tekerrür uygulanmaz — "
    "önceki mahkûmiyet de taksirli değilse mükerrirlik KALDIRILMALI. Teyit edin.";
constexpr std::string_view COCUK_MUKERRIR_UYARISI = "{}: suç tarihinde ÇOCUK, mükerrirlik uygulanmadı.";
constexpr std::string_view MUKERRIR_EKI = " → {}. kez mükerrir → {}";

constexpr std::string_view GELECEK_SUC_UYARISI = "{}: suç tarihi {} gelecekte görünüyor, yazım hatası olabilir.";
constexpr std::string_view KESINLESME_ONCE_UYARISI = "{}: kesinleşme tarihi suç tarihinden önce, kontrol edin.";

constexpr std::string_view HAK_ONCE_DEGIL = "{}: suç tarihi {} öncesi değil";
constexpr std::string_view HAK_SONRA = "{}: suç tarihi {} sonrası";
constexpr std::string_view HAK_TUR_DISI = "{}: bu suç türü kapsam dışı";
constexpr std::string_view HAK_ISARET_DISI = "{}: kapsam dışı ({})";
constexpr std::string_view HAK_MADDE_DISI = "{}: {} kapsam dışı";
constexpr std::string_view HAK_KESINLESME_GEREKLI =
    "{} için {} hesabında KESİNLEŞME TARİHİ gerekli (kesinleşme {} ve öncesi olmalı).";
constexpr std::string_view HAK_KESINLESME_SONRA = "{}: kesinleşme {}, {} sonrası";
constexpr std::string_view HAK_KESINLESME_UYARISI =
    "{}: {} kesinleşme şartıyla uygulandı. Hükümlünün {} tarihinde kurumda olduğunu teyit edin.";
constexpr std::string_view HAK_KESINLESME_UYGUN = "{}: kesinleşme {} ≤ {} → uygulandı";
constexpr std::string_view HAK_UYGULANDI = "{}: uygulandı";
constexpr std::string_view HAK_HICBIRINE = "{}: dosyalardan en az biri şartı sağlamadığı için HİÇBİR dosyaya uygulanmadı";
constexpr std::string_view HAK_DIGERLERI = "{}: diğer dosya(lar) şartı sağlamıyor";
constexpr std::string_view TCK82_UYARISI =
    "{}: TCK 82/1 BENDİ belirtilmemiş. Bent d, e veya f ise GM 10/6 ancak hüküm 31.07.2023 ve öncesinde "
    "kesinleşmişse uygulanır (7571 s.K.). Bendi ve kesinleşme tarihini kontrol edin.";
constexpr std::string_view OZEL_DURUM_ACIKLAMASI = "{} ({}): DS {} yıl";
constexpr std::string_view GM62_ACIKLAMASI = "{}: DS {} yıl";

using namespace std::chrono;
constexpr Tarih YENI_TCK{year{2005}, month{6}, day{1}};
constexpr Tarih ORAN_DEGISIKLIGI{year{2014}, month{6}, day{28}};

// kod is filled in even when the rules have no entry for the law; the result is then null, and
// callers treat that as an undefined law.
const Kanun* kanun_girdisi(const KuralSeti& k, const Dosya& d, std::string& kod) {
    kod = kanun_kodu(k, d.kanun.empty() ? std::optional<std::string>() : std::optional<std::string>(d.kanun));
    return k.kanun(kod);
}

// Both sides are cleaned before comparing, and only the article counts: fikra and bent are not
// looked at.
bool madde_listede(const std::vector<std::string>& liste, const Dosya& d) {
    const std::string m = temiz_parca(d.madde);
    for (const auto& s : liste)
        if (temiz_parca(s) == m) return true;
    return false;
}

std::string tur_adi(const KuralSeti& k, const std::string& tur) {
    const SucTuru* t = k.suc_turu(tur);
    return t ? t->ad : tur;
}

struct TurVeKanun {
    std::string tur;
    std::string kod;
    const Kanun* kanun = nullptr;
};

// The law's own mapping, first matching entry in file order.
std::optional<std::string> mulga_tur(const Kanun& kanun, const Dosya& d) {
    // No mapping gives an empty result, which sends the caller to the law's default type with a
    // warning.
    if (!kanun.ham.contains("madde_esleme")) return std::nullopt;
    const std::string m = temiz_parca(d.madde);
    // Ranges work on numbers, so an article with a letter in it can match only a "madde" entry.
    const bool rakam = !m.empty() && std::all_of(m.begin(), m.end(), [](char c) { return c >= '0' && c <= '9'; });
    for (const auto& e : kanun.ham["madde_esleme"]) {
        if (!e.contains("tur") || !e["tur"].is_string()) continue;
        if (e.contains("madde_aralik")) {
            const auto& a = e["madde_aralik"];
            // The limit of nine digits keeps the conversion below from overflowing. An entry with
            // a malformed range is skipped, even if it also has a "madde".
            if (!rakam || !a.is_array() || a.size() != 2 || !a[0].is_number_integer() || !a[1].is_number_integer() ||
                m.size() > 9)
                continue;
            const std::int64_t v = std::stoll(m);
            // Both ends belong to the range: 10 to 20 takes in articles 10 and 20.
            if (v >= a[0].get<std::int64_t>() && v <= a[1].get<std::int64_t>()) return e["tur"].get<std::string>();
        } else if (e.contains("madde")) {
            MaddeSatiri s;
            auto parca = [](const Json& j) {
                // An article written as a number is turned into text first, so 82 and "82" compare
                // alike.
                return j.is_string() ? temiz_parca(j.get<std::string>()) : temiz_parca(j.dump());
            };
            s.madde = parca(e["madde"]);
            if (e.contains("fikra") && !e["fikra"].is_null()) s.fikra = parca(e["fikra"]);
            if (e.contains("bent") && !e["bent"].is_null()) s.bent = parca(e["bent"]);
            // The row carries the law's own code, the same one passed to satir_kapsar, so the law
            // cannot be what makes the match fail.
            s.kanun = kanun.kod;
            if (satir_kapsar(s, d, kanun.kod)) return e["tur"].get<std::string>();
        }
    }
    return std::nullopt;
}

// The first source that applies decides: a type set by hand, the terror flag, an undefined law,
// the law's fixed type, the repealed law's mapping, and last the article. The law is looked up
// before all of these, because later steps need its code and entry even when the type was set by
// hand.
TurVeKanun tur_ve_kanun(Baglam& b, const Dosya& d) {
    TurVeKanun s;
    s.kanun = kanun_girdisi(b.k, d, s.kod);
    const std::string ad = d.ad();
    if (d.suc_turu_elle) {
        // A hand-set type missing from the rules is an input error and throws; it does not fall
        // back to another source.
        if (!b.k.suc_turu(*d.suc_turu_elle)) throw DegerHatasi(bicimle(ELLE_TUR_YOK, {ad, *d.suc_turu_elle}));
        s.tur = *d.suc_turu_elle;
    } else if (d.teror) {
        s.tur = "teror";
    } else if (!s.kanun) {
        s.tur = "diger";
        b.uyari_ekle(bicimle(KANUN_TANIMSIZ, {ad, d.kanun}));
    } else if (s.kanun->kural == "sabit_tur") {
        s.tur = s.kanun->tur.value_or("diger");
        if (!s.kanun->not_.empty())
            b.uyari_ekle(bicimle(SABIT_TUR_NOTU, {ad, s.kanun->ad, tur_adi(b.k, s.tur), s.kanun->not_}));
    } else if (s.kanun->kural == "mulga") {
        if (auto t = mulga_tur(*s.kanun, d)) {
            s.tur = *t;
        } else {
            s.tur = s.kanun->varsayilan_tur.value_or("diger");
            b.uyari_ekle(bicimle(MULGA_ESLEME_YOK, {ad, s.kanun->ad, d.madde, tur_adi(b.k, s.tur)}));
        }
    } else {
        s.tur = suc_turu_bul(b.k, d.madde, d.fikra, d.bent);
    }
    return s;
}

// Compares the document's rate with the computed one.
void belge_kontrol(Baglam& b, const Dosya& d, const DosyaKurali& r) {
    // Adds warnings only; the computed rate stands even where the document disagrees.
    const std::string ad = d.ad();
    // Without a known current date the check for a future crime date is left out.
    if (b.bugun_tarihi && d.suc_tarihi > *b.bugun_tarihi) b.uyari_ekle(bicimle(GELECEK_SUC_UYARISI, {ad, tr(d.suc_tarihi)}));
    if (d.kesinlesme_tarihi && *d.kesinlesme_tarihi < d.suc_tarihi)
        b.uyari_ekle(bicimle(KESINLESME_ONCE_UYARISI, {ad}));
    if (!d.oran_belgede) return;
    // Unreadable text leaves belge empty. That counts as a mismatch, and only the hints that need
    // no parsed rate can follow.
    const auto belge = oran_oku(*d.oran_belgede);
    if (belge && *belge == r.oran) return;
    std::vector<std::string> sebepler;
    if (belge && !d.para_cezasindan_cevrilen && *belge == b.k.para_orani)
        sebepler.emplace_back("para cezasından çevrilen hapis (106/9) olabilir");
    // Asks whether recidivism would explain the difference: if the computed rate is 1/2, the
    // document says 2/3 and the table of a degree maps 1/2 to 2/3, that degree is suggested. The
    // first degree that fits is enough.
    if (belge && d.mukerrirlik == 0 && !r.cocuk)
        for (const auto& [kez, tablo] : b.k.mukerrirlik) {
            auto it = tablo.find(r.oran);
            if (it != tablo.end() && it->second == *belge) {
                sebepler.push_back(std::to_string(kez) + ". kez MÜKERRİR olabilir");
                break;
            }
        }
    if (belge && d.mukerrirlik != 0 && *belge < r.oran)
        sebepler.emplace_back("mükerrir işaretlenmiş ama belgede normal oran var; mükerrirlik kaldırılmalı olabilir");
    if (r.cocuk) sebepler.emplace_back("suç tarihinde ÇOCUK; çocuk oranları farklıdır, doğum tarihini kontrol edin");
    if (d.suc_tarihi < ORAN_DEGISIKLIGI) sebepler.emplace_back("28.06.2014 öncesi suç; eski oran uygulanıyor olabilir");
    // Keeps the warning from ending in an empty list of causes.
    if (sebepler.empty()) sebepler.emplace_back("madde/fıkra/bent veya işaretleri (eşe karşı, örgüt, terör) kontrol edin");
    b.uyari_ekle(bicimle(BELGE_ORAN_UYARISI, {ad, *d.oran_belgede, oran_metni(r.oran), birlestir(sebepler, "; ")}));
}

// The first condition that fails gives the reason. The finality check stands last because it can
// throw: a missing finality date is an error only for a sentence that has passed everything else.
EkHakDurumu ek_hak_degerlendir(Baglam& b, const EkHak& hak, const Dosya& d, const std::string& tur,
                               const std::string& kanun) {
    // once excludes its own day, while en_gec below still accepts it.
    if (hak.suc_tarihi_once && !(d.suc_tarihi < *hak.suc_tarihi_once))
        return {false, bicimle(HAK_ONCE_DEGIL, {hak.kod, tr(hak.suc_tarihi_once)})};
    if (hak.suc_tarihi_en_gec && d.suc_tarihi > *hak.suc_tarihi_en_gec)
        return {false, bicimle(HAK_SONRA, {hak.kod, tr(hak.suc_tarihi_en_gec)})};
    if (icinde(hak.haric_turler, tur)) return {false, bicimle(HAK_TUR_DISI, {hak.kod})};
    std::vector<std::string> ortak;
    for (auto i : d.isaretler())
        if (icinde(hak.haric_isaretler, i)) ortak.emplace_back(i);
    if (!ortak.empty()) {
        // Sorted so that the text does not depend on the order in which the flags are listed.
        std::sort(ortak.begin(), ortak.end());
        return {false, bicimle(HAK_ISARET_DISI, {hak.kod, birlestir(ortak, ", ")})};
    }
    for (const auto& s : hak.haric_maddeler)
        if (satir_kapsar(s, d, kanun)) return {false, bicimle(HAK_MADDE_DISI, {hak.kod, d.madde_metni()})};
    if (hak.kesinlesme_sartli) {
        const auto& ks = *hak.kesinlesme_sartli;
        // The finality condition concerns only the listed articles and flags; other sentences go
        // on to the plain acceptance at the end.
        bool kapsar = std::any_of(ks.maddeler.begin(), ks.maddeler.end(), [&](const auto& s) { return satir_kapsar(s, d, kanun); }) ||
                      std::any_of(ks.isaretler.begin(), ks.isaretler.end(), [&](const auto& i) { return d.isaretli(i); });
        if (kapsar) {
            const std::string sinir = tr(ks.kesinlesme_en_gec);
            // Throws instead of refusing the right, since the answer depends on a date the user
            // has to supply.
            if (!d.kesinlesme_tarihi)
                throw EksikBilgi(bicimle(HAK_KESINLESME_GEREKLI, {d.madde_metni(), hak.kod, sinir}));
            // If the rules give no latest date, having a finality date is enough.
            if (ks.kesinlesme_en_gec && *d.kesinlesme_tarihi > *ks.kesinlesme_en_gec)
                return {false, bicimle(HAK_KESINLESME_SONRA, {hak.kod, tr(d.kesinlesme_tarihi), sinir})};
            b.uyari_ekle(bicimle(HAK_KESINLESME_UYARISI, {d.ad(), hak.kod, sinir}));
            return {true, bicimle(HAK_KESINLESME_UYGUN, {hak.kod, tr(d.kesinlesme_tarihi), sinir})};
        }
    }
    return {true, bicimle(HAK_UYGULANDI, {hak.kod})};
}

// Special situations of the convict raise one sentence's DS years.
void ozel_durum_ds(Baglam& b, const Dosya& d, const DosyaKurali& r, int& ds, std::vector<std::string>& aciklamalar) {
    // A copy, so that the age code added below does not end up in the convict's own list.
    std::vector<std::string> kodlar = b.h.ozel_durumlar;
    // Age 70 must be reached by the start of the execution, the day itself included; a later
    // birthday does not count.
    if (yil_ekle(b.h.dogum_tarihi, 70) <= b.h.baslangic) kodlar.emplace_back("yas_70");
    if (kodlar.empty()) return;
    // The years are replaced by a larger value, not summed: from 1, entries of 2 and 4 end at 4
    // and leave two explanations, while 4 followed by 2 leaves one.
    for (const auto& o : b.hk.ozel_durumlar)
        if (icinde(kodlar, o.kod) && o.yil > ds) {
            ds = o.yil;
            aciklamalar.push_back(bicimle(OZEL_DURUM_ACIKLAMASI, {o.dayanak, o.ad, sayi(o.yil)}));
        }
    if (!b.hk.gm6_2) return;
    const auto& g = *b.hk.gm6_2;
    const bool kosul = std::any_of(kodlar.begin(), kodlar.end(), [&](const auto& c) { return icinde(g.kosul_kodlari, c); });
    bool isaret_disi = false;
    for (auto i : d.isaretler())
        if (icinde(g.haric_isaretler, i)) isaret_disi = true;
    // Compared with the years already raised above, so this right too applies only if it gives
    // more.
    if (kosul && !icinde(g.haric_turler, r.tur) && !isaret_disi &&
        (!g.suc_tarihi_en_gec || d.suc_tarihi <= *g.suc_tarihi_en_gec) && g.yil > ds) {
        ds = g.yil;
        aciklamalar.push_back(bicimle(GM62_ACIKLAMASI, {g.ad, sayi(g.yil)}));
    }
}

// The law whose rate applies: the former law for a sentence executed under 647.
const Kanun* oran_kanunu(const Baglam& b, const Dosya& d, const DosyaKurali& r) {
    // A sentence already under a repealed law keeps that law. r.kanun and r.kanun_kodu stay as
    // they were, so article checks still use the sentence's own law.
    const Kanun* kanun = r.kanun;
    if (d.infaz_647 && !(kanun && kanun->kural == "mulga")) kanun = b.k.kanun("765");
    return kanun;
}

// The rate of a repealed law, with its monthly reduction unless the convict escaped.
std::string mulga_orani(const Baglam& b, DosyaKurali& r, const Kanun& kanun) {
    std::string aciklama;
    // Without values in the rules the rate is 1/2 and the monthly reduction 0 days.
    r.oran = kanun.ks_oran.value_or(Oran(1, 2));
    const int p = kanun.aylik_indirim_gun.value_or(0);
    if (b.firar) {
        aciklama = bicimle(MULGA_FIRAR_ACIKLAMASI, {kanun.ad, oran_metni(r.oran), sayi(p)});
    } else {
        // Only stored here; mulga_indirimi subtracts it later. In the escape branch it stays
        // empty, which makes that method return the period unchanged.
        r.mulga_indirim = std::make_pair(p, kanun.indirim_hesabi);
        aciklama = bicimle(MULGA_ACIKLAMASI, {kanun.ad, oran_metni(r.oran), sayi(p)});
        aciklama += kanun.indirim_hesabi == "tam_ay" ? " (tam aylar)" : " (gün oranında)";
    }
    return aciklama;
}

// Recidivism raises the rate of an adult's sentence; the base rate stays as it was.
void mukerrir_orani_uygula(Baglam& b, const Dosya& d, DosyaKurali& r, const Kanun* kanun, std::string& aciklama) {
    const std::string ad = d.ad();
    // This exit and the one for children come before the rate is touched, so uygulanan_mukerrirlik
    // is set only where recidivism really raised the rate.
    if (kanun && kanun->tekerrur_uygulanmaz) {
        b.uyari_ekle(bicimle(ASKERI_UYARISI, {ad, kanun->ad}));
        return;
    }
    // A warning only: the rate is still raised below, because whether the earlier conviction was
    // negligent is not known here.
    if (r.kanun_kodu == "TCK" && icinde(b.hk.taksirli_maddeler, temiz_parca(d.madde)))
        b.uyari_ekle(bicimle(TAKSIRLI_UYARISI, {ad, d.madde}));
    if (r.cocuk) {
        b.uyari_ekle(bicimle(COCUK_MUKERRIR_UYARISI, {ad}));
        return;
    }
    r.oran = mukerrir_orani(b.k, d.mukerrirlik, r.oran);
    r.uygulanan_mukerrirlik = d.mukerrirlik;
    aciklama += bicimle(MUKERRIR_EKI, {sayi(d.mukerrirlik), oran_metni(r.oran)});
}

// The rate of the offence type, raised for organised activity and recidivism.
std::string tur_orani(Baglam& b, const Dosya& d, DosyaKurali& r, const SucTuru& tur, const Kanun* kanun) {
    auto oran = ks_orani(b.k, r.tur, r.cocuk, d.suc_tarihi);
    if (!oran) throw DegerHatasi(bicimle(ORAN_TANIMSIZ, {tur.ad, r.cocuk ? "çocuk" : "yetişkin"}));
    r.oran = *oran;
    std::string aciklama = tur.ad + " → " + oran_metni(r.oran);
    // Acts as a floor: 1/2 becomes 2/3, while a rate of 3/4 stays.
    if ((d.orgut_faaliyeti || d.teror) && r.oran < Oran(2, 3)) {
        r.oran = Oran(2, 3);
        aciklama += r.cocuk ? ORGUT_EKI_COCUK : ORGUT_EKI;
    }
    // Comes after the 2/3 floor, so a rate of 1/2 passes through both steps and the reasoning
    // names both. The terror flag alone is not enough here, and children stay at the earlier rate.
    if (r.tur == "devlet_guvenligi_diger" && d.orgut_faaliyeti && !r.cocuk && r.oran < Oran(3, 4)) {
        r.oran = Oran(3, 4);
        aciklama += DGD_EKI;
        b.uyari_ekle(bicimle(DGD_UYARISI, {d.ad()}));
    }
    // Saved before recidivism, so the rate without it remains available.
    r.taban_oran = r.oran;
    if (d.mukerrirlik != 0) mukerrir_orani_uygula(b, d, r, kanun, aciklama);
    return aciklama;
}

// The KS rate of the sentence; returns its explanation for the reasoning.
std::string ks_orani_belirle(Baglam& b, const Dosya& d, DosyaKurali& r, const SucTuru& tur) {
    // Warns about the choice of law but does not switch it.
    if (r.kanun_kodu == "TCK" && d.suc_tarihi < YENI_TCK) b.uyari_ekle(bicimle(ESKI_TCK_UYARISI, {d.ad()}));
    const Kanun* kanun = oran_kanunu(b, d, r);
    std::string aciklama;
    // The order decides between overlapping cases: a converted fine beats the repealed law, and
    // both beat tazyik. Only the last branch looks at the crime type and recidivism; each branch
    // must leave both oran and taban_oran set.
    if (kanun && kanun->kural == "mulga" && !d.para_cezasindan_cevrilen) {
        aciklama = mulga_orani(b, r, *kanun);
        r.taban_oran = r.oran;
    } else if (d.para_cezasindan_cevrilen) {
        r.oran = b.k.para_orani;
        aciklama = bicimle(PARA_ACIKLAMASI, {oran_metni(r.oran)});
        r.taban_oran = r.oran;
    } else if (!d.tazyik_hapsi.empty()) {
        r.oran = Oran(1);
        aciklama = std::string(TAZYIK_ACIKLAMASI);
        // Recidivism is dropped in this branch, so the user is told that the mark had no effect.
        if (d.mukerrirlik != 0) b.uyari_ekle(bicimle(TAZYIK_MUKERRIR_UYARISI, {d.ad()}));
        r.taban_oran = r.oran;
    } else {
        aciklama = tur_orani(b, d, r, tur, kanun);
    }
    return aciklama;
}

// The open-regulation rules that match the sentence by flag or by article.
std::vector<const AcikMaddeKurali*> eslesen_acik_kurallari(const Baglam& b, const Dosya& d, const DosyaKurali& r) {
    std::vector<const AcikMaddeKurali*> eslesen;
    for (const auto& kural : b.hk.acik_madde_kurallari) {
        // A matching flag is enough without any article. Otherwise one article row must match, and
        // a row marked ese_karsi also needs that flag on the sentence.
        bool eslesti = kural.isaret && d.isaretli(*kural.isaret);
        if (!eslesti)
            for (const auto& s : kural.maddeler)
                if (satir_kapsar(s.satir, d, r.kanun_kodu) && (!s.ese_karsi || d.ese_karsi)) {
                    eslesti = true;
                    break;
                }
        if (eslesti) eslesen.push_back(&kural);
    }
    return eslesen;
}

// The years before KS from which the open institution is possible.
void acik_yili(const Baglam& b, const Dosya& d, DosyaKurali& r, const SucTuru& tur) {
    r.acik_yil = tur.acik_yil;
    // An exception replaces a value but does not create one: a type without open years stays
    // without them.
    if (r.acik_yil)
        if (auto ist = acik_istisnasi(b.k, d.madde, d.fikra, d.bent)) r.acik_yil = *ist;
    // Set after the article exception, so it overrides it.
    if (d.ese_karsi && tur.acik_ese_karsi) r.acik_yil = *tur.acik_ese_karsi;
    std::vector<const AcikMaddeKurali*> eslesen = eslesen_acik_kurallari(b, d, r);
    bool orgutlu = r.tur == "orgut_220" || r.tur == "teror";
    for (const auto& i : b.hk.orgutlu_isaretler)
        if (d.isaretli(i)) orgutlu = true;
    if (orgutlu) {
        // For organised crime the type's own years are dropped and only rules bound to a flag
        // survive, so an article match alone no longer opens the way.
        std::erase_if(eslesen, [](const AcikMaddeKurali* m) { return !m->isaret.has_value(); });
        r.acik_yil.reset();
    }
    if (!eslesen.empty()) {
        // The fewest years win, and on a tie the earlier rule. kesin_az is taken from that same
        // rule, so the two values stay a pair.
        const AcikMaddeKurali* en = eslesen.front();
        for (const auto* m : eslesen)
            if (m->yil < en->yil) en = m;
        r.acik_yil = en->yil;
        r.acik_kesin_az = en->kesin_az;
        r.acik_kural_eslesti = true;
    }
    // Applies to all aggravated life sentences, even where the organised-crime step cleared the
    // years. Plain life below needs a value to be present.
    if (d.muebbet == "agir") {
        r.acik_yil = b.hk.acik_agir;
    } else if (d.muebbet == "muebbet" && r.acik_yil) {
        // After a rule match the smaller number counts: a rule of 3 against a life value of 5
        // gives 3. Without a match the life value replaces the type's years, even if it is larger.
        r.acik_yil = r.acik_kural_eslesti ? std::min(*r.acik_yil, b.hk.acik_muebbet_yil) : b.hk.acik_muebbet_yil;
    }
}

}  // namespace

void on_gecis(Baglam& b, const std::vector<Dosya>& girdi) {
    // The flags below are set on this copy; the caller's input stays as it was.
    b.dosyalar = girdi;
    const KuralSeti& k = b.k;
    std::vector<std::string> kodlar(girdi.size());
    std::vector<const Kanun*> kanunlar(girdi.size());
    // Looked up once and kept by index, so the loops below rely on b.dosyalar and girdi having the
    // same order.
    for (std::size_t i = 0; i < girdi.size(); ++i) kanunlar[i] = kanun_girdisi(k, girdi[i], kodlar[i]);

    // Escape: flagged on the convict, or an escape offence among the sentences.
    bool firar = b.h.firar;
    // Only articles under TCK can count as an escape offence, and the search ends at the first
    // hit.
    for (std::size_t i = 0; i < girdi.size() && !firar; ++i)
        if (kodlar[i] == "TCK")
            for (const auto& s : k.firar_maddeleri)
                if (satir_kapsar(s, girdi[i], kodlar[i])) firar = true;
    b.firar = firar;
    // b.firar is set in any case, but the message appears only with a repealed law among the
    // sentences, as the reduction lost by escape exists only there.
    if (firar && std::any_of(kanunlar.begin(), kanunlar.end(), [](const Kanun* l) { return l && l->kural == "mulga"; })) {
        b.gerekce_ekle(std::string(FIRAR_GEREKCESI));
        b.uyari_ekle(std::string(FIRAR_UYARISI));
    }

    std::vector<std::string> cevrilenler;
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) {
        Dosya& d = b.dosyalar[i];
        // A sentence the user already flagged keeps its flag and is left out of the list of
        // conversions.
        if (!d.para_cezasindan_cevrilen && kanunlar[i] && madde_listede(kanunlar[i]->para_cevrilen_maddeler, d)) {
            d.para_cezasindan_cevrilen = true;
            cevrilenler.push_back(d.ad());
        }
    }
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) {
        Dosya& d = b.dosyalar[i];
        const Kanun* l = kanunlar[i];
        // A value given by the user is kept. An empty article list means that the whole law counts
        // as tazyik.
        if (l && l->tazyik && d.tazyik_hapsi.empty() &&
            (l->tazyik_maddeler.empty() || madde_listede(l->tazyik_maddeler, d))) {
            d.tazyik_hapsi = *l->tazyik;
            b.gerekce_ekle(bicimle(TAZYIK_GEREKCESI, {d.ad(), l->ad}));
        }
    }
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) {
        const Dosya& d = b.dosyalar[i];
        // Needs the conversion loop to be finished: this warning says direct imprisonment was
        // assumed, which would be wrong for a sentence just marked as a converted fine.
        if (kanunlar[i] && !kanunlar[i]->uyari.empty() && !d.para_cezasindan_cevrilen)
            b.uyari_ekle(bicimle(KANUN_UYARISI, {d.ad(), kanunlar[i]->uyari}));
    }
    if (!cevrilenler.empty()) {
        const std::string adlar = birlestir(cevrilenler, ", ");
        b.gerekce_ekle(bicimle(CEK_GEREKCESI, {adlar}));
        b.uyari_ekle(bicimle(CEK_UYARISI, {adlar}));
    }
}

// Builds the record for sentence i without storing it in b. The order inside matters: the type
// must be known before the rate, and the rate before the document check.
DosyaKurali dosya_kurali(Baglam& b, std::size_t i) {
    const KuralSeti& k = b.k;
    const Dosya& d = b.dosyalar[i];
    const std::string ad = d.ad();
    DosyaKurali r;
    TurVeKanun tk = tur_ve_kanun(b, d);
    r.tur = tk.tur;
    r.kanun_kodu = tk.kod;
    r.kanun = tk.kanun;
    const SucTuru* tur = k.suc_turu(r.tur);
    // Checked again because the type can also come from the law's entry or a built-in default, not
    // only from the user.
    if (!tur) throw DegerHatasi(bicimle(ELLE_TUR_YOK, {ad, r.tur}));

    // Age on the crime date; it must be set before the rate, which differs for children.
    r.cocuk = yas(b.h.dogum_tarihi, d.suc_tarihi) < 18;
    const std::string aciklama = ks_orani_belirle(b, d, r, *tur);
    belge_kontrol(b, d, r);

    r.ds_yil = ds_yili(k, r.tur, d.suc_tarihi);
    acik_yili(b, d, r, *tur);

    // One result per right, refused ones included, in the order of k.ek_haklar; ek_haklari_uygula
    // finds them by that index.
    for (const auto& hak : k.ek_haklar) r.ek_haklar.push_back(ek_hak_degerlendir(b, hak, d, r.tur, r.kanun_kodu));
    b.gerekce_ekle(bicimle(DOSYA_GEREKCESI, {ad, d.madde_metni(), tr(d.suc_tarihi),
                                             r.cocuk ? YAS_COCUK : YAS_YETISKIN, aciklama}));
    return r;
}

// First finds out which rights all sentences meet, then applies them sentence by sentence. It adds
// to the years in b.kurallar, so a second run would add them again.
void ek_haklari_uygula(Baglam& b) {
    const auto& haklar = b.k.ek_haklar;
    std::vector<bool> hepsi(haklar.size(), true);
    for (std::size_t h = 0; h < haklar.size(); ++h) {
        std::size_t uygun = 0;
        for (const auto& r : b.kurallar) uygun += r.ek_haklar[h].uygun;
        hepsi[h] = uygun == b.kurallar.size();
        // Noted only if some sentence met the right; if none did, nothing was lost through the
        // others.
        if (haklar[h].tum_dosyalar_sarti && uygun > 0 && !hepsi[h]) b.gerekce_ekle(bicimle(HAK_HICBIRINE, {haklar[h].kod}));
    }
    // Rights that set a value come before those that add to it. From 1 year, setting 3 and adding
    // 1 gives 4; the other way round, the setting would wipe out the addition and give 3.
    std::vector<std::size_t> sira;
    for (std::size_t h = 0; h < haklar.size(); ++h)
        if (haklar[h].etki != "ekle") sira.push_back(h);
    for (std::size_t h = 0; h < haklar.size(); ++h)
        if (haklar[h].etki == "ekle") sira.push_back(h);

    for (std::size_t i = 0; i < b.kurallar.size(); ++i) {
        DosyaKurali& r = b.kurallar[i];
        const Dosya& d = b.dosyalar[i];
        std::vector<std::string> aciklamalar;
        bool ozel_yapildi = false;
        for (std::size_t h : sira) {
            const EkHak& hak = haklar[h];
            // Special situations come in between: they are measured against the set years, and
            // additions go on top. Set to 3, raised to 4 and extended by 1 gives 5.
            if (hak.etki == "ekle" && !ozel_yapildi) {
                ozel_durum_ds(b, d, r, r.ds_yil, aciklamalar);
                ozel_yapildi = true;
            }
            bool uygun = r.ek_haklar[h].uygun;
            std::string aciklama = r.ek_haklar[h].aciklama;
            // The sentence meets the right itself but loses it because another one does not.
            if (uygun && hak.tum_dosyalar_sarti && !hepsi[h]) {
                uygun = false;
                aciklama = bicimle(HAK_DIGERLERI, {hak.kod});
            }
            // Refused rights are explained too, so this stands before the continue.
            aciklamalar.push_back(std::move(aciklama));
            if (!uygun) continue;
            r.uygulanan_haklar.push_back(hak.kod);
            const bool esitle = hak.etki != "ekle";
            for (const auto& alan : hak.alanlar) {
                if (alan == "ds") r.ds_yil = esitle ? hak.yil : r.ds_yil + hak.yil;
                // A sentence without open years gets none from a right, whether it sets or adds.
                if (alan == "acik" && r.acik_yil) r.acik_yil = esitle ? hak.yil : *r.acik_yil + hak.yil;
            }
        }
        // Catches rules without any adding right, where the loop did not reach the special
        // situations.
        if (!ozel_yapildi) ozel_durum_ds(b, d, r, r.ds_yil, aciklamalar);
        b.gerekce_ekle(bicimle(EK_HAK_GEREKCESI, {d.ad(), sayi(r.ds_yil), r.acik_yil ? sayi(*r.acik_yil) : "yok",
                                                  birlestir(aciklamalar, "; ")}));
    }
    // Runs after all rights, as it depends on the list of those applied. It asks for the bent only
    // under article 82, when the fikra is missing, empty or 1 and the bent is not given.
    for (std::size_t i = 0; i < b.kurallar.size(); ++i) {
        const Dosya& d = b.dosyalar[i];
        if ((d.kanun.empty() || d.kanun == "TCK") && temiz_parca(d.madde) == "82" &&
            (!d.fikra || temiz_parca(*d.fikra).empty() || temiz_parca(*d.fikra) == "1") &&
            (!d.bent || temiz_parca(*d.bent).empty()) && icinde(b.kurallar[i].uygulanan_haklar, "GM10_6"))
            b.uyari_ekle(bicimle(TCK82_UYARISI, {d.ad()}));
    }
}

Oran mulga_indirimi(Baglam& b, std::size_t i, const Oran& kesirli) {
    const DosyaKurali& r = b.kurallar[i];
    if (!r.mulga_indirim) return kesirli;
    const auto& [p, mod] = *r.mulga_indirim;
    // Example with ay_gun 30 and p 6: 365 days are 12.17 months, which takes off 73 days and
    // leaves 292. With "tam_ay" only 12 months count, so 72 days go and 293 remain.
    Oran ay = kesirli / b.k.ay_gun;
    if (mod == "tam_ay") ay = Oran(asagi_yuvarla(ay));
    const Oran indirim = ay * p;
    Oran kalan = kesirli - indirim;
    // A monthly reduction larger than the month would push the period below zero, so it stops at
    // 0.
    if (kalan < 0) kalan = 0;
    b.gerekce_ekle(bicimle(MULGA_INDIRIM_GEREKCESI, {b.dosyalar[i].ad(), ondalik(kesirli, 2), ondalik(ay, 2),
                                                     ondalik(indirim, 2), ondalik(kalan, 2)}));
    return kalan;
}

}  // namespace kovelti
