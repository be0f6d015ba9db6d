// The printed full-term date against the computed one: the long-sentence method
// trials (three full-term methods, 48 years, 42-year barrier) and the verdict.
#include <cstdlib>

#include "application/belge/belge_cocuk.hpp"
#include "application/belge/belge_karsilastirma_ic.hpp"
#include "application/belge/belge_usul.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti::karsilastirma_ic {
namespace {

// One alternative calculation: a full copy of the convict's data with the method setting changed.
// The key travels on to Bulunan and picks the message in hakederek_karsilastir.
struct Deneme {
    std::string anahtar;   // a USUL28 key, "eski48" or "baraj42"
    Hukumlu hukumlu;
};

// The trial that came close enough. The date is the trial's own result, which can differ from the
// printed one by up to 10 days, so the messages measure the remainder from it.
struct Bulunan {
    std::string anahtar;
    Tarih tarih;
};

// Builds trials only for the choices whose marker appears in the result's reasons. Their order
// counts, because deneme_bul stops at the first one that fits.
std::vector<Deneme> denemeler(const KarsilastirmaGirdisi& g, const Sonuc& karsi) {
    std::vector<Deneme> v;
    if (gerekcede(karsi, UC_USUL_ISARETI))
        for (std::string_view u : {"duz42", "canakkale", "kanun107_6"}) {
            // The selected method already produced the result being compared, so repeating it
            // could explain nothing.
            if (u == g.hukumlu.bihakkin_28_usul) continue;
            Hukumlu h = g.hukumlu;
            h.bihakkin_28_usul = std::string(u);
            h.bihakkin_duz_tavan = false;
            v.push_back({std::string(u), std::move(h)});
        }
    if (gerekcede(karsi, TAVAN_108_ISARETI)) {
        Hukumlu h = g.hukumlu;
        h.bihakkin_tavan_eski = true;
        v.push_back({"eski48", std::move(h)});
    }
    if (gerekcede(karsi, BARAJ_28_ISARETI)) {
        Hukumlu h = g.hukumlu;
        // Flipped rather than set, so the trial is the opposite of the current setting whichever
        // that is. baraj42_farki relies on this to name the reading the document used.
        h.bihakkin_42_baraj = !h.bihakkin_42_baraj;
        v.push_back({"baraj42", std::move(h)});
    }
    return v;
}

// The first trial and method whose full-term date lies within 10 days of the printed one.
std::optional<Bulunan> deneme_bul(const KarsilastirmaGirdisi& g, const Sonuc& karsi, const Tarih& belge) {
    // The method that the KS comparison found for the document is tried first, then the remaining
    // ones in their usual order, none of them twice.
    std::vector<std::string> sira = {g.bs.belge_yontemi.value_or("tefrik")};
    for (std::string_view y : YONTEMLER)
        if (y != sira.front()) sira.emplace_back(y);
    try {
        // All methods of one trial run before the next trial starts, so a result 9 days off in an
        // earlier trial is taken before an exact one in a later trial.
        for (const auto& d : denemeler(g, karsi))
            for (const auto& y : sira) {
                const Sonuc s = hesap(g, d.hukumlu, g.dosyalar, y);
                if (s.hakederek && std::llabs(gun_farki(belge, *s.hakederek)) <= 10)
                    return Bulunan{d.anahtar, *s.hakederek};
            }
    } catch (const EksikBilgi&) {
        // Missing information in one recalculation ends the whole search, and the difference is
        // then treated as having no matching trial.
        return std::nullopt;
    }
    return std::nullopt;
}

// "{|R|} gün farkla yakın ({trial date}{more})" for a trial R days off.
std::string yakinlik(std::int64_t r, const Tarih& deneme, const std::string& ek_metin) {
    return std::to_string(std::llabs(r)) + " gün farkla yakın (" + tr(deneme) + ek_metin + ")";
}

// " Fark (N gün) '…' satırına eşit …" for the first credit line of exactly |Δ| days.
std::string mahsup_ipucu(const KarsilastirmaGirdisi& g, std::int64_t delta) {
    const Muddetname& md = g.bs.md;
    for (const auto& m : md.mahsuplar) {
        // Only an exact match counts: a gap of 45 or -45 days points to a 45-day credit line, not
        // to one of 44. The caller does not ask when the gap is 0.
        if (m.gun != std::llabs(delta)) continue;
        // The birth date on the record comes first; the one used for the calculation is the
        // fallback.
        const std::optional<Tarih> dogum = md.dogum_tarihi ? md.dogum_tarihi : std::optional<Tarih>(g.hukumlu.dogum_tarihi);
        std::string yas_metni;
        bool cocuk = false;
        if (dogum && m.baslangic) {
            // Age is taken at the start of the credit period, so a period that begins before 18
            // and runs past it is still labelled as childhood. Without a start date the age text
            // stays empty.
            const int y = yas(*dogum, *m.baslangic);
            cocuk = y < 18;
            yas_metni = " (bu sürede hükümlü " + std::to_string(y) + " yaşında" + (cocuk ? " — ÇOCUK" : "") + ")";
        }
        // The sign picks the explanation. With a 30-day line, +30 means the printed date is 30
        // days earlier than the computed one, as if the line had been deducted twice; -30 means it
        // is later, as if the line had been left out.
        return " Fark (" + std::to_string(std::llabs(delta)) + " gün) '" + m.tur + " " + tr(m.baslangic) + "-" +
               tr(m.bitis) + " " + std::to_string(m.gun) + " gün' satırına eşit" + yas_metni +
               ": müddetname bu süreyi hakederekte " + (delta > 0 ? "iki kez düşmüş" : "düşmemiş") + " olabilir" +
               (cocuk ? " (çocukken geçen süre 1 gün = 2 gün yalnız KS için sayılır)" : "") + ".";
    }
    return {};
}

// The computed result to compare: the tefrik one, or the document's own method when that gives the printed date.
Sonuc karsilastirilacak(KarsilastirmaGirdisi& g, const Sonuc& tefrik, const Tarih& belge) {
    Sonuc karsi = tefrik;
    // Another method is worth calculating only when tefrik misses the printed date and the KS
    // comparison has named a different method for the document.
    if (karsi.hakederek != belge && g.bs.belge_yontemi && *g.bs.belge_yontemi != "tefrik") {
        try {
            Sonuc s = hesap(g, g.hukumlu, g.dosyalar, *g.bs.belge_yontemi);
            // The other method replaces tefrik only on an exact match. Otherwise the difference
            // shown to the user stays measured against tefrik.
            if (s.hakederek == belge) karsi = std::move(s);
        } catch (const EksikBilgi&) {
        }
    }
    return karsi;
}

// The warnings on long-sentence methods that hold whatever the verdict.
void usul_uyarilari(KarsilastirmaGirdisi& g, const Sonuc& tefrik, const Sonuc& karsi, const Tarih& belge) {
    // The document's method, when known, is the one the explanatory texts are calculated with, so
    // their dates compare with the printed ones.
    const std::string yontem = g.bs.belge_yontemi.value_or("tefrik");
    // The recidivism cap is looked up in the tefrik result, which the KS step may just have
    // replaced, while the two checks below use the result actually being compared.
    if (gerekcede(tefrik, MUKERRIR_TAVANI_ISARETI))
        ekle(g.bs, UYARI, mukerrir_usul_metni(g.kurallar, g.hukumlu, g.dosyalar, yontem, g.bs.md.ks_belge));
    if (gerekcede(karsi, BARAJ_28_ISARETI))
        ekle(g.bs, UYARI, "28 YIL TAVANI — bihakkın için İKİ UYGULAMA: " + std::string(BARAJ42));
    if (gerekcede(karsi, UC_USUL_ISARETI))
        ekle(g.bs, UYARI, uc_usul_metni(g.kurallar, g.hukumlu, g.dosyalar, yontem, belge));
}

// The same date; under the 108 cap the other reading is shown for information.
void ayni_tarih(KarsilastirmaGirdisi& g, const Sonuc& karsi, const Tarih& belge) {
    ekle(g.bs, TAMAM, "Hakederek tarihi belgeyle aynı: " + tr(belge));
    if (!gerekcede(karsi, TAVAN_108_ISARETI)) return;
    Hukumlu h = g.hukumlu;
    // Set on a copy, so the convict's own setting survives and the second date is information
    // only.
    h.bihakkin_tavan_eski = true;
    try {
        // The same method as the matching result is used, so the two dates differ by the cap
        // reading alone; a result without a method name falls back to tefrik.
        const Sonuc s = hesap(g, h, g.dosyalar, karsi.yontem.empty() ? "tefrik" : karsi.yontem);
        ekle(g.bs, UYARI,
             "Bilgi: " + std::string(IKI_UYGULAMA) + " Belge (1) ile hesaplanmış; (2) uygulansaydı hakederek " +
                 tr(s.hakederek) + " olurdu.");
    } catch (const EksikBilgi&) {
    }
}

// The document applied the other reading of the 42-year barrier.
void baraj42_farki(KarsilastirmaGirdisi& g, const Bulunan& bulunan, const Tarih& belge, const std::string& karsi_tarih) {
    const std::int64_t r = gun_farki(bulunan.tarih, belge);
    // The trial ran with the opposite setting, so when the convict's barrier is on, the document
    // must have followed the reading without it, and the other way round.
    const std::string kural = g.hukumlu.bihakkin_42_baraj ? "107/6 METNİ (56 yıl)" : "42 YIL BARAJI";
    const std::string yakin = r == 0 ? "aynı (" + tr(belge) + ")" : yakinlik(r, bulunan.tarih, "");
    ekle(g.bs, UYARI,
         "Hakederek belgeyle " + kural + " uygulamasına göre " + yakin + ". Robotun ana hesabı " + karsi_tarih + ". " +
             std::string(BARAJ42) + " 'baraj 42' / 'baraj yok' yazarak seçebilirsiniz.");
}

// The document applied the 42-year barrier where KS is not locked at 28 years.
void belge_42_farki(KarsilastirmaGirdisi& g, const Sonuc& karsi, const Tarih& belge, const std::string& karsi_tarih) {
    // Turns the KS upper limit from years into days for the message; 28 years of 365 days would
    // give 10220. The caller has already checked that karsi holds a full-term date, which is
    // dereferenced below.
    const std::int64_t sinir = static_cast<std::int64_t>(g.kurallar.ks_ust_sinir_genel) * g.kurallar.yil_gun;
    ekle(g.bs, FARK,
         "Hakederek: belge " + tr(belge) +
             " — tam 42 yıl (28 + 14) barajı uygulanmış; ancak bu dosyada KS 28 yıla KİLİTLİ DEĞİL (" +
             std::to_string(karsi.ks_gun) + " gün < " + std::to_string(sinir) +
             " gün). Mülga 647 ve yerleşik içtihada göre 42 yıl barajı yalnız KS'nin 28 yıllık suni üst sınıra "
             "kilitlendiği dosyalarda uygulanır (kurum teyidi). Doğru hakederek: " + karsi_tarih +
             " (toplam ceza) — belge " + std::to_string(gun_farki(belge, *karsi.hakederek)) +
             " gün erken (hükümlü lehine hatalı erken tahliye riski). Müddetnamenin düzeltilmesi için bilgi verin.");
}

// The document gave 48 years under the former 32-year cap.
void eski48_farki(KarsilastirmaGirdisi& g, const Bulunan& bulunan, const Tarih& belge, const std::string& karsi_tarih) {
    const std::int64_t r = gun_farki(bulunan.tarih, belge);
    // yakinlik prints the trial's date, so for an inexact match the printed date is appended; an
    // exact match needs only one date.
    const std::string yakin = r == 0 ? "aynı (" + tr(belge) + ")" : yakinlik(r, bulunan.tarih, ", belge " + tr(belge));
    ekle(g.bs, UYARI,
         "Hakederek belgeyle İKİNCİ UYGULAMAYA göre " + yakin +
             ": belge 32 yıl tavanında bihakkını 32 × 3/2 = 48 yıl almış. 107/6 (7242) metnine göre hakederek " +
             karsi_tarih + " (64 yıl). " + std::string(IKI_UYGULAMA) + " Kurumun hukuk birimine danışın.");
}

// The document used another of the three full-term methods; false when the keys are unknown.
bool usul_farki(KarsilastirmaGirdisi& g, const Sonuc& karsi, const Bulunan& bulunan, const Tarih& belge,
                const std::string& karsi_tarih) {
    const HesapUsulu* u = usul28(bulunan.anahtar);
    const HesapUsulu* simdiki = usul28(g.hukumlu.bihakkin_28_usul);
    // A convict with no recognised method key is described as using kanun107_6, so the message can
    // still name a current method.
    if (!simdiki) simdiki = usul28("kanun107_6");
    // Returning before any finding is added lets the caller fall through to genel_fark without
    // reporting the same difference twice.
    if (!u || !simdiki) return false;
    const std::int64_t r = gun_farki(bulunan.tarih, belge);
    const std::string yakin =
        r == 0 ? "aynı (" + tr(belge) + ")"
               : yakinlik(r, bulunan.tarih, ", belge " + tr(belge) + " — kalan fark mahsup/gün sayımı olabilir");
    ekle(g.bs, UYARI,
         "Hakederek belgeyle USUL " + std::string(u->harf) + "'" + std::string(ek(u->harf)) + " (" + std::string(u->ad) +
             ") göre " + yakin + ". Robotun seçili usulü Usul " + std::string(simdiki->harf) + " (" +
             std::string(simdiki->ad) + "): " + karsi_tarih + " — fark " +
             std::to_string(gun_farki(belge, *karsi.hakederek)) +
             " gün. Belge 28 yıl + fark tavanında bihakkını başka usulle hesaplamış; yukarıdaki '28 YIL + "
             "FARK' bilgisinde üç usulün gerekçesi ve içtihadı var. Usulü değiştirmek için 'usul A', 'usul B' "
             "veya 'usul C' yazın.");
    return true;
}

// No trial explains the difference: a hint from the child days, the DS breach or a credit line.
void genel_fark(KarsilastirmaGirdisi& g, const Sonuc& karsi, const Tarih& belge, const std::string& karsi_tarih) {
    // Positive when the computed date is later than the printed one; the hint functions and
    // mahsup_ipucu receive it with this sign.
    const std::int64_t delta = karsi.hakederek ? gun_farki(belge, *karsi.hakederek) : 0;
    // The hints are tried from childhood days to supervision breach to credit line, and the first
    // that applies wins. The first two become a finding of their own ahead of the main one, while
    // the credit-line hint is added to the main sentence.
    auto ipucu = _cocuk_fark_ipucu(g.bs.md, static_cast<int>(delta), "hakederek");
    if (!ipucu) ipucu = _ds_ihlal_ipucu(g.bs.md, static_cast<int>(delta), "hakederek");
    std::string satir_ipucu;
    if (ipucu)
        ekle(g.bs, FARK, *ipucu);
    else if (delta != 0)
        satir_ipucu = mahsup_ipucu(g, delta);
    const std::string farklar = _yontem_farklari(g.sonuclar, belge, "hakederek");
    ekle(g.bs, FARK,
         "Hakederek: robot " + karsi_tarih + ", müddetname " + tr(belge) +
             " — müddetname hatalı hesaplanmış olabilir veya bir satır yanlış okunmuş." + satir_ipucu +
             (farklar.empty() ? "" : " " + farklar));
}

}  // namespace

void hakederek_karsilastir(KarsilastirmaGirdisi& g) {
    // belge_tarihlerini_karsilastir calls this only when the printed date and a tefrik result
    // exist, so neither access is checked again here.
    const Tarih belge = *g.bs.md.hakederek_belge;
    const Sonuc tefrik = g.sonuclar.at("tefrik");
    if (!tefrik.hakederek) {
        ekle(g.bs, UYARI,
             "Müebbet: hak ederek tahliye tarihi hesaplanmaz (ceza ömür boyu). Belgede " + tr(belge) +
                 " yazıyor — bilgi olarak gösterildi, karşılaştırılmadı.");
        return;
    }
    // A life sentence whose full-term date the engine computed (the law fixes it)
    // is compared like any other date.
    const Sonuc karsi = karsilastirilacak(g, tefrik, belge);
    std::optional<Bulunan> bulunan;
    // The trials are costly recalculations and serve only to explain a difference, so they are
    // skipped when the dates agree.
    if (karsi.hakederek && *karsi.hakederek != belge) bulunan = deneme_bul(g, karsi, belge);
    // Added before the verdict so that the explanations come out whichever branch below returns.
    usul_uyarilari(g, tefrik, karsi, belge);
    const std::string karsi_tarih = tr(karsi.hakederek);
    if (karsi.hakederek == belge) return ayni_tarih(g, karsi, belge);
    if (bulunan && bulunan->anahtar == "baraj42") return baraj42_farki(g, *bulunan, belge, karsi_tarih);
    // Tested only when no trial came within 10 days; a trial that reproduces the printed date is
    // the better explanation.
    if (!bulunan && karsi.hakederek && _belge_42_mi(g.kurallar, g.hukumlu, g.bs.md, karsi))
        return belge_42_farki(g, karsi, belge, karsi_tarih);
    if (bulunan && bulunan->anahtar == "eski48") return eski48_farki(g, *bulunan, belge, karsi_tarih);
    // The remaining keys are the three full-term methods. If usul_farki cannot name them it
    // returns false, and the general message is used instead.
    if (bulunan && usul_farki(g, karsi, *bulunan, belge, karsi_tarih)) return;
    genel_fark(g, karsi, belge, karsi_tarih);
}

}  // namespace kovelti::karsilastirma_ic
