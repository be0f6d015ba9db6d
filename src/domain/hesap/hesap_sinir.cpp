// Several-sentence and history rules: converted-fine caps, recidivism
// differences, limits, the full-term cap, DS exclusions and the one-tenth rule.
#include "domain/hesap/hesap_sinir.hpp"

#include <algorithm>

#include "domain/hesap/hesap_metin.hpp"

namespace kovelti {
namespace {

// Applies the rules that depend on several sentences or on history, changing day counts and dates
// in place and writing the reason for each change. cevrilen_siniri and tekerrur_farki work
// sentence by sentence and leave running sums in the Baglam; ust_sinirlar reads the recidivism
// sums, caps KS and derives the full-term cap from the capped value. The sums must therefore be
// complete before it starts, and a sentence passed twice would count twice. ds_kisitlari and
// onda_bir then adjust the DS date and need the finished KS.
constexpr std::string_view CEVRILEN_GEREKCESI = "      [{}] 106/7: para cezasından çevrilen hapis {} gün → {} gün ";
// This and the next text are alternative endings of the line above: one names the single-sentence
// limit, the other the shared limit with the days already used.
constexpr std::string_view CEVRILEN_TEK = "(tek hükümde en fazla 3 yıl)";
constexpr std::string_view CEVRILEN_TOPLAM = "(birden fazla hükümde toplam en fazla 5 yıl; önceki satırlarla {} gün)";
constexpr std::string_view TEKERRUR_KONTROL_YOK =
    "{}: 108/2 sınırı kontrol edilemedi (tekerrüre esas ceza girilmedi). Tekerrür eklemesi {} gün.";
constexpr std::string_view LEHE_KARSILASTIRMA =
    "      [{}] 108/2 lehe karşılaştırma: (a) ceza {} × {} = {} gün; (b) ceza {} × {} + tekerrüre esas ceza {} = {} "
    "gün → hükümlü lehine {} uygulandı";
constexpr std::string_view USUL_B =
    "Mükerrir tavanı (Usul B — düz {} yıl): 108/1-c (ve 107/4-e lafzı) — birden fazla süreli cezada KS doğrudan en "
    "çok {} yıl ({} gün); 28 yıl + fark hesabı yapılmadı";
constexpr std::string_view USUL_C =
    "Mükerrir tavanı (Usul C — 28 yıl + 2. kez mükerrir farkı): 108/3 (3/4) satırların temel orana göre farkı {} gün "
    "→ {} + {} = {} gün; {} yıl sınırıyla → {} gün";
constexpr std::string_view NOTTA_SINIR =
    "108/2: 28 yıl üzerine eklenecek tekerrür farkı {} gün, tekerrüre esas en ağır ceza ({} gün) ile sınırlandı";
// Split from its ending so that usul_a_tavani can put the difference text between the two halves.
constexpr std::string_view USUL_A = "Birden fazla süreli ceza, mükerrir (Usul A — Yargıtay, ana hesap): {} yıl ({} gün) + ";
constexpr std::string_view USUL_A_SONU = " = {} gün; {} yıl ({} gün) sınırıyla → {} gün";

constexpr std::string_view BIH_ALTERNATIF = "Bihakkın (alternatif uygulama): {} yıllık 108/1-c tavanında {} × 3/2";
constexpr std::string_view BIH_TAVAN =
    "Bihakkın: KS {} yıllık 108/1-c tavanında; 15.04.2020 sonrası suç → 107/6 (7242) denetim = yatacağı süre kadar → "
    "{} × 2 (hak ederek tarihini geçemez)";
constexpr std::string_view BIH_USUL_C =
    "Bihakkın (Usul C — tam fark usulü, 107/6 metni, ana hesap): bihakkın = KS + denetim süresi; denetim {} → KS {} "
    "gün (28 yıl + {} gün fark) × {} = {} gün";
constexpr std::string_view BIH_USUL_A =
    "Bihakkın (Usul A — farksız tavan usulü): 28 yıl tavanı × {} = {} gün; {} gün tekerrür farkı bihakkına "
    "EKLENMEDİ";
constexpr std::string_view BIH_USUL_B =
    "Bihakkın (Usul B — kısmi fark usulü): KS 28 yıl tavanı + {} gün tekerrür farkı → tavan {} × {} + fark × {} = {} "
    "gün";
constexpr std::string_view BIH_BARAJ =
    "Bihakkın (ikinci uygulama — 42 yıl barajı): KS {} yıllık suni tavana kilitli → mülga 647 ve yerleşik içtihat: "
    "28 + 14 = 42 yıl";
constexpr std::string_view BIH_ANA =
    "Bihakkın (ana hesap — 107/6 metni): KS {} yıllık tavana kilitli; 15.04.2020 sonrası suç → denetim KS kadar → "
    "28 × 2 = 56 yıl";
constexpr std::string_view BIH_SINIR_GEREKCESI = "Bihakkın tahliye: toplam ceza {} gün, KS süresinin {} = {} gün ile sınırlandı";
constexpr std::string_view BIH_SINIR_UYARISI = "Bihakkın tahliye {} gün ile sınırlandı: KS süresi × {}";

constexpr std::string_view DENETIM_TUKENDI =
    "DS hakkı ({} gün) daha önce denetimde geçen {} günle tükenmiş → DS YOK, KS'ye kadar kurumda";
constexpr std::string_view DENETIM_KALAN =
    "DS hakkı {} gün − daha önce denetimde geçen {} gün = {} gün → DS {} (KS'ye {} gün kala)";
constexpr std::string_view DENETIM_UYARISI = "Daha önce denetimde geçen {} gün DS hakkından düşüldü. Teyit edin.";
constexpr std::string_view DS_DISI_GEREKCESI = "DS'ye çıkılamayan {} dosya ({}): KS süresi ({} gün) kurumda çekilir → {}";
constexpr std::string_view IHLAL_UYARISI = "DS ihlali hesabı TEYİT EDİLMELİ (ihlal dosyalarının KS'sine kadar kurumda kalır).";
constexpr std::string_view PARA_DS_UYARISI = "105/A/4: para cezasından çevrilen hapis dosyaları DS dışında tutuldu. Teyit edin.";
constexpr std::string_view YENI_DOSYA_TUKENDI = "Yeni dosyanın DS hakkı daha önce denetimde geçen sürelerle tükenmiş → DS YOK";
constexpr std::string_view KALAN_HAK = "DS süresi diğer {} dosyaya göre (kalan hak): {}";
constexpr std::string_view DS_DISI_ONCESI = "DS tarihi DS dışı dosyaların KS'sinden önce olamaz → {}";
constexpr std::string_view ONDA_BIR_UYARISI =
    "105/A/1 onda bir kuralı: {} dosyanın suç tarihi {} ve sonrası; kural toplam KS süresine uygulandı. Teyit edin.";
constexpr std::string_view ONDA_BIR_NOTU = "; {} gün {} yuvarlandı";

using namespace std::chrono;
// Compared with >=, so an offence on 15.04.2020 itself already counts as new.
constexpr Tarih YENI_SUC_SINIRI{year{2020}, month{4}, day{15}};


}  // namespace

std::string isaret_eki(std::string_view isaret) { return " [" + std::string(isaret) + "]"; }

// Cuts a converted fine to what both limits still allow and adds the result to the running total.
// The order of the calls matters: earlier sentences use up the shared limit and later ones bear
// the cut.
std::int64_t cevrilen_siniri(Baglam& b, std::size_t i, std::int64_t gun) {
    if (!b.dosyalar[i].para_cezasindan_cevrilen) return gun;
    const std::int64_t tek = 3LL * b.k.yil_gun, toplam = 5LL * b.k.yil_gun;
    // With a 365-day year the limits are 1095 and 1825 days. Two sentences of 1000 days give 1000
    // and then 1825 − 1000 = 825; a third gets 0.
    const std::int64_t yeni = std::max<std::int64_t>(0, std::min({gun, tek, toplam - b.cevrilen_alinan}));
    if (yeni < gun) {
        std::string s = bicimle(CEVRILEN_GEREKCESI, {b.dosyalar[i].ad(), sayi(gun), sayi(yeni)});
        // A result equal to the single limit is put down to that limit; any other cut comes from
        // the shared one.
        s += yeni == tek ? std::string(CEVRILEN_TEK) : bicimle(CEVRILEN_TOPLAM, {sayi(b.cevrilen_alinan)});
        b.gerekce_ekle(std::move(s));
    }
    // Adds the days after the cut, not those asked for, so the total stays within the shared
    // limit.
    b.cevrilen_alinan += yeni;
    return yeni;
}

// Returns the sentence's KS days, lowered when the recidivism increase is larger than the base
// sentence allows. On the way it collects the increases for the caps in ust_sinirlar.
Oran tekerrur_farki(Baglam& b, std::size_t i, std::int64_t gun, const Oran& kesirli) {
    const DosyaKurali& r = b.kurallar[i];
    // Without a rate above the base rate there is no increase to collect or limit.
    if (r.oran <= r.taban_oran) return kesirli;
    const Oran e = oran_carp(Oran(gun), r.oran - r.taban_oran);
    // A second-time increase goes into its own sum, which method C reads, and skips the 108/2
    // comparison below.
    if (r.uygulanan_mukerrirlik == 2) b.fark_ikinci += e;
    if (r.uygulanan_mukerrirlik != 1) return kesirli;
    // The full increase is summed before the comparison, so a reduction of this sentence's KS does
    // not lower the sum that method A reads.
    b.fark_birinci += e;
    const Dosya& d = b.dosyalar[i];
    // Without a base sentence there is nothing to compare with: the increase stays whole and a
    // warning says so.
    if (!d.tekerrure_esas_ceza_gun) {
        b.uyari_ekle(bicimle(TEKERRUR_KONTROL_YOK, {d.ad(), ondalik(e, 1)}));
        return kesirli;
    }
    const std::int64_t esas = *d.tekerrure_esas_ceza_gun;
    const Oran a = oran_carp(Oran(gun), r.oran);
    const Oran bb = oran_carp(Oran(gun), r.taban_oran) + esas;
    b.gerekce_ekle(bicimle(LEHE_KARSILASTIRMA,
                           {d.ad(), sayi(gun), oran_metni(r.oran), ondalik(a, 1), sayi(gun), oran_metni(r.taban_oran),
                            sayi(esas), ondalik(bb, 1), a <= bb ? "(a)" : "(b)"}));
    // Takes off the part of the increase above the base sentence. For 900 days at 2/3 instead of
    // 1/2 the increase is 600 − 450 = 150; with a base sentence of 100, (b) is 550, and KS drops
    // by 50 from 600 to the same 550.
    if (e > Oran(esas)) return kesirli - (e - esas);
    return kesirli;
}

bool yetiskin_orgutlu(const Baglam& b, std::size_t i) {
    const DosyaKurali& r = b.kurallar[i];
    const Dosya& d = b.dosyalar[i];
    return !r.cocuk && (r.tur == "orgut_220" || r.tur == "teror" || d.orgut_faaliyeti || d.teror);
}

namespace {

// The limits that apply to this set of sentences, in days.
struct UstSinir {
    bool orgut = false, mukerrir = false;
    // Both in years; the three day counts below are worked out from them.
    int genel = 0, sinir_yil = 0;
    std::int64_t G = 0, L = 0, S = 0;  // general limit, raised limit, limit in force
    std::string usul;                  // recidivist cap method: yargitay, duz32 or fark34
    std::int64_t d = 0;                // the recidivism difference above the general limit
};

// The two flags may come from different sentences: one organised and one recidivist sentence
// together give the higher of the two raised limits.
UstSinir sinirlari_belirle(const Baglam& b) {
    const KuralSeti& k = b.k;
    UstSinir t;
    for (std::size_t i = 0; i < b.kurallar.size(); ++i) {
        t.orgut = t.orgut || yetiskin_orgutlu(b, i);
        t.mukerrir = t.mukerrir || b.kurallar[i].uygulanan_mukerrirlik != 0;
    }
    t.genel = k.ks_ust_sinir_genel;
    t.sinir_yil = t.orgut && t.mukerrir ? std::max(k.ks_ust_sinir_orgut, k.ks_ust_sinir_mukerrir)
                  : t.orgut             ? k.ks_ust_sinir_orgut
                  : t.mukerrir          ? k.ks_ust_sinir_mukerrir
                                        : t.genel;
    t.G = b.yil_gunu(t.genel);
    t.L = b.yil_gunu(t.sinir_yil);
    // The limit in force starts at the raised limit; the methods below can lower it but not lift
    // it.
    t.S = t.L;
    const Hukumlu& h = b.h;
    // Any value other than the two named methods falls back to method A.
    t.usul = (h.mukerrir_usul == "duz32" || h.mukerrir_usul == "fark34") ? h.mukerrir_usul : std::string("yargitay");
    return t;
}

// Method A: the general limit plus the first-time difference, capped by the heaviest base sentence in the notes.
void usul_a_tavani(Baglam& b, UstSinir& t) {
    std::int64_t f = asagi_yuvarla(b.fark_birinci);
    std::optional<std::int64_t> en_agir;
    // A note with zero is skipped like a missing one. If no note is left, en_agir stays empty and
    // the increase is not limited here.
    for (const auto& dosya : b.dosyalar)
        if (dosya.tekerrur_esas_notta && *dosya.tekerrur_esas_notta != 0)
            en_agir = std::max(en_agir.value_or(*dosya.tekerrur_esas_notta), *dosya.tekerrur_esas_notta);
    if (en_agir && f > *en_agir) {
        b.gerekce_ekle(bicimle(NOTTA_SINIR, {sayi(f), sayi(*en_agir)}));
        f = *en_agir;
    }
    // With 365-day years, limits of 28 and 32 years and an increase of 730 days, the limit in
    // force is 10220 + 730 = 10950; an increase of 2000 would stop at 11680.
    t.S = std::min(t.S, t.G + f);
    b.gerekce_ekle(bicimle(USUL_A, {sayi(t.genel), sayi(t.G)}) + bicimle(TEKERRUR_FARKI, {sayi(f)}) +
                   bicimle(USUL_A_SONU, {sayi(t.G + f), sayi(t.sinir_yil), sayi(t.L), sayi(t.S)}) +
                   isaret_eki(MUKERRIR_TAVANI_ISARETI));
}

// The recidivist cap above the general limit, by the chosen method.
void mukerrir_tavani(Baglam& b, UstSinir& t, std::int64_t ks_gun) {
    // The methods matter when KS exceeds the general limit and recidivism alone has raised it.
    // With an organised sentence in the set the raised limit stays in force as it is.
    if (!(t.mukerrir && !t.orgut && ks_gun > t.G && t.sinir_yil > t.genel)) return;
    // This method leaves the limit in force at the raised limit and just writes the reason.
    if (t.usul == "duz32") {
        b.gerekce_ekle(bicimle(USUL_B, {sayi(t.sinir_yil), sayi(t.sinir_yil), sayi(t.S)}) + isaret_eki(MUKERRIR_TAVANI_ISARETI));
    } else if (t.usul == "fark34") {
        const std::int64_t f = asagi_yuvarla(b.fark_ikinci);
        t.S = std::min(t.S, t.G + f);
        b.gerekce_ekle(bicimle(USUL_C, {sayi(f), sayi(t.G), sayi(f), sayi(t.G + f), sayi(t.sinir_yil), sayi(t.S)}) +
                       isaret_eki(MUKERRIR_TAVANI_ISARETI));
    } else {
        usul_a_tavani(b, t);
    }
    // Set when the limit in force lies strictly between the other two. At either end the
    // difference stays 0, which sends ust_sinirlar to duz_bihakkin unless it finds a difference
    // itself.
    if (t.usul != "duz32" && t.G < t.S && t.S < t.L) t.d = t.S - t.G;
}

// The factor of the full-term date over the KS period: 2 after 15.04.2020, 3/2 before.
struct BihakkinKati {
    // The factor is stored apart from the new-offence flag because both can be switched back to
    // the older reading, here or in duz_bihakkin.
    Oran kat;
    bool yeni;
    bool tavanda;
};

BihakkinKati bihakkin_kati(Baglam& b, const UstSinir& t, std::int64_t ks_gun) {
    // One new offence is enough to bring the whole set under the factor 2.
    bool yeni = std::any_of(b.dosyalar.begin(), b.dosyalar.end(),
                            [](const Dosya& x) { return x.suc_tarihi >= YENI_SUC_SINIRI; });
    // Compares for equality, so it needs KS after the cap: a longer KS has been cut to exactly
    // this limit by then.
    const bool tavanda = t.sinir_yil > t.genel && ks_gun == t.L;
    if (yeni && tavanda) {
        // The alternative reading clears the flag, which gives 3/2: at a 32-year ceiling the full
        // term is 48 years instead of 64. The cleared flag also keeps duz_bihakkin from choosing
        // again.
        if (b.h.bihakkin_tavan_eski) {
            yeni = false;
            b.gerekce_ekle(bicimle(BIH_ALTERNATIF, {sayi(t.sinir_yil), sayi(t.sinir_yil)}));
        } else {
            b.gerekce_ekle(bicimle(BIH_TAVAN, {sayi(t.sinir_yil), sayi(t.sinir_yil)}) + isaret_eki(TAVAN_108_ISARETI));
        }
    }
    return {yeni ? Oran(2) : Oran(3, 2), yeni, tavanda};
}

// The full-term cap with a recidivism difference: one of the three methods.
std::int64_t farkli_bihakkin(Baglam& b, const UstSinir& t, std::int64_t ks_gun, const BihakkinKati& bk) {
    // The flat-ceiling switch wins over the method chosen by name.
    const std::string usul28 = b.h.bihakkin_duz_tavan ? std::string("duz42") : b.h.bihakkin_28_usul;
    const Oran& kat = bk.kat;
    std::int64_t C = 0;
    // The three methods differ in how the difference counts. With G = 10220, a difference of 730,
    // KS 10950 and factor 3/2, this one multiplies all of KS and gives 16425.
    if (usul28 == "kanun107_6") {
        C = asagi_yuvarla(oran_carp(Oran(ks_gun), kat));
        b.gerekce_ekle(bicimle(BIH_USUL_C, {bk.yeni ? "KS kadar (7242 sonrası)" : "KS’nin yarısı (7242 öncesi suç)",
                                            sayi(ks_gun), sayi(t.d), oran_metni(kat), sayi(C)}) +
                       isaret_eki(UC_USUL_ISARETI));
    } else if (usul28 == "duz42") {
        // Leaves the difference out: 10220 × 3/2 = 15330.
        C = asagi_yuvarla(oran_carp(Oran(t.G), kat));
        b.gerekce_ekle(bicimle(BIH_USUL_A, {oran_metni(kat), sayi(C), sayi(t.d)}) + isaret_eki(UC_USUL_ISARETI));
    } else {
        // Counts the difference at the factor less one: 15330 + 730 × 1/2 = 15695. This sum is
        // rounded up, while the other two methods round down.
        C = yukari_yuvarla(oran_carp(Oran(t.G), kat) + oran_carp(Oran(t.d), kat - 1));
        b.gerekce_ekle(bicimle(BIH_USUL_B, {sayi(t.d), sayi(t.G), oran_metni(kat), oran_metni(kat - 1), sayi(C)}) +
                       isaret_eki(UC_USUL_ISARETI));
    }
    return C;
}

// The full-term cap without a difference; a KS locked at the general limit has two readings.
std::int64_t duz_bihakkin(Baglam& b, const UstSinir& t, std::int64_t ks_gun, BihakkinKati& bk) {
    // KS equal to the general limit is the case with two readings: 28 × 3/2 = 42 years or 28 × 2 =
    // 56. A KS at the raised ceiling was already settled in bihakkin_kati.
    if (bk.yeni && !bk.tavanda && ks_gun == t.G) {
        if (b.h.bihakkin_42_baraj) {
            // Written back through the reference, because bihakkin_sinirla later words its text by
            // this factor.
            bk.kat = Oran(3, 2);
            bk.yeni = false;
            b.gerekce_ekle(bicimle(BIH_BARAJ, {sayi(t.genel)}) + isaret_eki(BARAJ_28_ISARETI));
        } else {
            b.gerekce_ekle(bicimle(BIH_ANA, {sayi(t.genel)}) + isaret_eki(BARAJ_28_ISARETI));
        }
    }
    return asagi_yuvarla(oran_carp(Oran(std::min(ks_gun, t.S)), bk.kat));
}

void bihakkin_sinirla(Baglam& b, const Oran& kat, std::int64_t C, std::int64_t& toplam_gun) {
    // The cap can only shorten the sentence total; a total at or below it stays and gets no line.
    if (toplam_gun <= C) return;
    // The factor is already inside C and here just picks the wording.
    const bool iki = kat == Oran(2);
    b.gerekce_ekle(bicimle(BIH_SINIR_GEREKCESI,
                           {sayi(toplam_gun), iki ? "2 katı (15.04.2020 sonrası suç, 5275 md. 107/6)" : "3/2’si", sayi(C)}));
    b.uyari_ekle(bicimle(BIH_SINIR_UYARISI,
                         {sayi(C), iki ? "2 (15.04.2020 sonrası suç: denetim süresi yatılan süre kadar, 5275 md. 107/6 yeni hâli)"
                                       : "3/2 (15.04.2020 öncesi suçlar: denetim süresi yatılan sürenin yarısı, 5275 md. "
                                         "107/6 eski hâli)"}));
    toplam_gun = C;
}

}  // namespace

// Caps KS first and the sentence total second. The order is fixed: the full-term methods work on
// the capped KS and on the difference left in it.
void ust_sinirlar(Baglam& b, std::int64_t& ks_gun, std::int64_t& toplam_gun) {
    UstSinir t = sinirlari_belirle(b);
    mukerrir_tavani(b, t, ks_gun);

    // Kept because the test for the full-term cap needs KS before the cut; a KS cut to exactly the
    // general limit would otherwise miss it.
    const std::int64_t onceki = ks_gun;
    if (ks_gun > t.S) {
        b.gerekce_ekle(bicimle(UST_SINIR_GEREKCESI, {sayi(ks_gun), sayi(t.S)}));
        ks_gun = t.S;
    }
    // Takes the difference from the real KS, which may be below the limit in force. With limits of
    // 10220 and 11680 and a KS of 11000 the difference is 780, even if mukerrir_tavani had left it
    // at 0.
    if (t.mukerrir && !t.orgut && t.usul != "duz32" && t.G < ks_gun && ks_gun < t.L) t.d = ks_gun - t.G;

    // Full-term cap: only when the KS period was above the general limit.
    if (!(onceki > t.G) || t.orgut) return;
    BihakkinKati bk = bihakkin_kati(b, t, ks_gun);
    // bk is passed on after this call because duz_bihakkin may have changed its factor.
    const std::int64_t C = t.d != 0 ? farkli_bihakkin(b, t, ks_gun, bk) : duz_bihakkin(b, t, ks_gun, bk);
    bihakkin_sinirla(b, bk.kat, C, toplam_gun);
}

// A DS violation excludes a sentence outright; converted fines and coercive detention do so just
// when the rule set in force has the matching flag.
bool ds_disi(const Baglam& b, std::size_t i) {
    const Dosya& d = b.dosyalar[i];
    return d.ds_ihlal || (b.hk.para_ds_yok && d.para_cezasindan_cevrilen) ||
           (b.hk.tazyik_ds_yok && !d.tazyik_hapsi.empty());
}

// First takes earlier supervised days off the DS right, then holds DS back for the sentences
// excluded from it. The second step relies on the first, as it must not move a date that has been
// used up.
void ds_kisitlari(Baglam& b, const Sonuc& s, const Tarih& kesilmemis, std::optional<Tarih>& ds) {
    const Hukumlu& h = b.h;
    const Tarih ks = s.kosullu_salivere;
    std::vector<std::size_t> disi, kalan;
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) (ds_disi(b, i) ? disi : kalan).push_back(i);

    bool denetim_sildi = false;
    if (h.denetimde_gecen_gun != 0 && !kalan.empty()) {
        // The right is measured from kesilmemis to KS, not from the current ds, which is
        // overwritten below.
        const std::int64_t hak = gun_farki(kesilmemis, ks);
        const std::int64_t geri = hak - h.denetimde_gecen_gun;
        if (geri <= 0) {
            ds.reset();
            denetim_sildi = true;
            b.gerekce_ekle(bicimle(DENETIM_TUKENDI, {sayi(hak), sayi(h.denetimde_gecen_gun)}));
        } else {
            // With a right of 365 days and 100 used, 265 are left, so DS falls 265 days before KS
            // but not before the start date.
            ds = std::max(h.baslangic, gun_ekle(ks, -geri));
            b.gerekce_ekle(bicimle(DENETIM_KALAN, {sayi(hak), sayi(h.denetimde_gecen_gun), sayi(geri), tr(ds), sayi(geri)}));
        }
        b.uyari_ekle(bicimle(DENETIM_UYARISI, {sayi(h.denetimde_gecen_gun)}));
    }
    if (disi.empty()) return;

    std::int64_t gunleri = 0;
    Oran toplam{0};
    for (std::size_t i : disi) {
        gunleri += asagi_yuvarla(s.dosyalar[i].ks_kesirli);
        toplam += s.dosyalar[i].ks_kesirli;
    }
    // Under "tefrik" each sentence is rounded down by itself; otherwise the sum is rounded once.
    // Two sentences of 100.5 days give 200 in the first case and 201 in the second.
    if (b.yontem != "tefrik") gunleri = asagi_yuvarla(toplam);
    const Tarih tarihleri = gun_ekle(h.baslangic, gunleri - h.mahsup_gun);

    std::vector<std::string> sebepler;
    const bool ihlal = std::any_of(disi.begin(), disi.end(), [&](std::size_t i) { return b.dosyalar[i].ds_ihlal; });
    const bool para = std::any_of(disi.begin(), disi.end(), [&](std::size_t i) {
        return b.hk.para_ds_yok && b.dosyalar[i].para_cezasindan_cevrilen;
    });
    const bool tazyik = std::any_of(disi.begin(), disi.end(), [&](std::size_t i) {
        return b.hk.tazyik_ds_yok && !b.dosyalar[i].tazyik_hapsi.empty();
    });
    // The grounds are tested over the whole set, so each is named once however many sentences
    // share it.
    if (ihlal) {
        sebepler.emplace_back("DS ihlali");
        b.uyari_ekle(std::string(IHLAL_UYARISI));
    }
    if (para) {
        sebepler.emplace_back("105/A/4 para cezasından çevrilen");
        if (!b.hk.para_teyit) b.uyari_ekle(std::string(PARA_DS_UYARISI));
    }
    if (tazyik) sebepler.emplace_back("tazyik/disiplin/zorlama hapsi — DS uygulanmaz");
    b.gerekce_ekle(bicimle(DS_DISI_GEREKCESI, {sayi(static_cast<std::int64_t>(disi.size())), birlestir(sebepler, ", "),
                                               sayi(gunleri), tr(tarihleri)}));
    // With no sentence left that allows DS, the date is cleared whatever the caller passed in.
    if (kalan.empty()) {
        ds.reset();
        b.gerekce_ekle(std::string(TUM_DS_DISI_GEREKCESI));
    } else if (denetim_sildi) {
        b.gerekce_ekle(std::string(YENI_DOSYA_TUKENDI));
    } else {
        b.gerekce_ekle(bicimle(KALAN_HAK, {sayi(static_cast<std::int64_t>(kalan.size())), tr(ds)}));
        // DS may not start before the excluded sentences are served. The date can only move later
        // here.
        if (ds && *ds < tarihleri) {
            ds = tarihleri;
            b.gerekce_ekle(bicimle(DS_DISI_ONCESI, {tr(ds)}));
        }
    }
}

// Sets the least time to be spent inside before DS. It needs a DS date and a minimum rate, so it
// has no effect once ds_kisitlari has cleared the date.
void onda_bir(Baglam& b, std::int64_t ks_gun, std::optional<Tarih>& ds) {
    if (!ds || !b.hk.kurumda_min_oran) return;
    std::size_t kapsam = 0;
    for (const auto& d : b.dosyalar)
        if (!b.hk.kurumda_min_en_erken || d.suc_tarihi >= *b.hk.kurumda_min_en_erken) ++kapsam;
    if (b.hk.kurumda_min_en_erken && kapsam > 0 && kapsam < b.dosyalar.size())
        b.uyari_ekle(bicimle(ONDA_BIR_UYARISI,
                             {sayi(static_cast<std::int64_t>(kapsam)), tr(b.hk.kurumda_min_en_erken)}));
    // One covered sentence is enough: the rate is then applied to the whole KS, and a mixed set
    // has had its warning above.
    if (kapsam == 0) return;
    const Oran pay = oran_carp(Oran(ks_gun), *b.hk.kurumda_min_oran);
    const bool asagi = b.h.onda_bir_yuvarlama == "asagi";
    // For a KS of 1234 days and a rate of 1/10 the product is 123.4: 123 with "asagi", 124 with
    // any other setting.
    const std::int64_t yuvarlak = asagi ? asagi_yuvarla(pay) : yukari_yuvarla(pay);
    // The fixed minimum wins when the share is smaller.
    const std::int64_t gerekli = std::max(b.hk.kurumda_min_gun, yuvarlak);
    const std::int64_t onceki = b.onceki_kurum_gunu();
    // Days already spent inside count towards the requirement: 124 needed and 24 served put the
    // earliest date 100 days after the start. More served than needed gives the start date itself,
    // not one before it.
    const Tarih en_erken = gun_ekle(b.h.baslangic, std::max<std::int64_t>(0, gerekli - onceki));
    if (*ds < en_erken) {
        ds = en_erken;
        // A whole product was not rounded, so its slot in the reasoning stays empty.
        const std::string not_ =
            pay.denominator() == 1 ? std::string() : bicimle(ONDA_BIR_NOTU, {ondalik(pay, 1), asagi ? "aşağı" : "yukarı"});
        b.gerekce_ekle(bicimle(ONDA_BIR_GEREKCESI, {sayi(gerekli), not_, sayi(onceki), tr(ds)}));
    }
}

}  // namespace kovelti
