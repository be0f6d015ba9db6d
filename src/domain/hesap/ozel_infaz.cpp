// Special execution methods, high-security transfer and the finality check.
#include "domain/hesap/ozel_infaz.hpp"

#include <algorithm>

#include "domain/hesap/hesap_baglam.hpp"
#include "domain/hesap/hesap_bolum_oku.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/kural/madde.hpp"

namespace kovelti {
namespace {

// The `{}` takes the comma-joined ilam numbers from `belge_satirlari`; BELGE_YOK has no
// placeholder and is copied as it stands.
constexpr std::string_view BELGE_VAR = "Müddetnamede özel infaz usulü (5275 md. 110) YAZIYOR: {}. ilam.";
constexpr std::string_view BELGE_YOK = "Müddetnamede özel infaz usulü uygulandığına dair kayıt YOK (infaz türü 107/108/106).";
constexpr std::string_view KESINLESME_GEREKCESI =
    "{}: suç {} öncesi ama bu suç 7571 s.K. (11. Yargı Paketi) ile istisna tutuldu. Kesinleşme {} ve öncesiyse +3 yıl "
    "uygulanır, sonrasıysa uygulanmaz.";

// What the evaluation of each method needs: the section, the total and the 110/9 exclusions.
struct OzelBaglam {
    // A reference into the rule set, so an OzelBaglam must not outlive the KuralSeti it was built
    // from.
    const Json& oi;
    // Kept as a fraction so that limits are compared without rounding: with a 365-day year, 1095
    // days meets a 3-year limit and 1096 days exceeds it. The two-decimal figure in `toplam_metni`
    // is for display.
    Oran toplam_yil;
    std::string toplam_metni;
    std::vector<std::string> haric;
    // Set when at least one exclusion is something other than a converted fine. It closes
    // weekend/night execution and home execution by age; the illness and birth rows do not consult
    // it.
    bool kapsam_disi = false;
    // Set when there are exclusions and each one is a converted fine. The total is then still
    // tested against the limits.
    bool yalniz_para = false;
    std::string haric_metni;
};

// 110/9 exclusions, per ilam.
void haric_110_9(OzelBaglam& o, const std::vector<Dosya>& dosyalar, const std::vector<std::string>& turler) {
    // Without this section no exclusion is recorded and both flags end up false.
    const Json* h9 = bolum::alan(o.oi, "haric_110_9");
    // Starts true and is cleared by the first exclusion of another kind, so it means nothing until
    // it is combined with a non-empty `haric` below.
    bool yalniz_para = true;
    if (h9) {
        const auto h_turler = bolum::metinler(*h9, "turler", "ozel_infaz.haric_110_9");
        const auto h_isaretler = bolum::metinler(*h9, "isaretler", "ozel_infaz.haric_110_9");
        const bool para = bolum::bayrak(*h9, "para_cezasindan_cevrilen", "ozel_infaz.haric_110_9");
        for (std::size_t i = 0; i < dosyalar.size(); ++i) {
            const Dosya& d = dosyalar[i];
            const std::string n = std::to_string(i + 1);
            // `turler` may be empty or shorter than `dosyalar`, hence the index check before the
            // lookup; such an ilam can still be excluded by its markers. The branches are
            // exclusive, so an ilam gives at most one reason, and a converted fine that also has
            // an excluded type counts as the type, not as a fine.
            if (i < turler.size() && icinde(h_turler, turler[i])) {
                o.haric.push_back(n + ". ilam (" + d.madde_metni() + ") terör/örgüt veya cinsel dokunulmazlık suçu");
                yalniz_para = false;
            } else if (std::any_of(h_isaretler.begin(), h_isaretler.end(), [&](const std::string& x) { return d.isaretli(x); })) {
                o.haric.push_back(n + ". ilam (" + d.madde_metni() + ") terör/örgüt faaliyeti");
                yalniz_para = false;
            } else if (para && d.para_cezasindan_cevrilen) {
                o.haric.push_back(n + ". ilam para cezasından çevrilen hapis (106/9)");
            }
        }
    }
    // Example: one converted fine alone gives yalniz_para = true and kapsam_disi = false. Add a
    // second ilam of an excluded type and the two values swap, while both reasons stay in the
    // text.
    o.yalniz_para = yalniz_para && !o.haric.empty();
    o.kapsam_disi = !o.haric.empty() && !o.yalniz_para;
    o.haric_metni = "110/9 kapsam dışı: " + birlestir(o.haric, "; ");
}

// Weekend or night execution.
void hafta_sonu_gece(OzelInfazDegerlendirme& s, const OzelBaglam& o, const std::vector<Dosya>& dosyalar) {
    const Json* hs = bolum::alan(o.oi, "hafta_sonu_gece");
    // No rule section means no row for this method, rather than a negative one.
    if (!hs) return;
    const std::string yer = "ozel_infaz.hafta_sonu_gece";
    auto taksirli = bolum::metinler(o.oi, "taksirli_maddeler", "ozel_infaz");
    const auto haric_m = bolum::metinler(*hs, "taksirle_haric_maddeler", yer);
    // Articles the rule takes out of the negligent group are dropped from the list here, so a
    // sentence under one of them leads to the limit for intentional crimes.
    taksirli.erase(std::remove_if(taksirli.begin(), taksirli.end(), [&](const std::string& m) { return icinde(haric_m, m); }),
                   taksirli.end());
    // One sentence outside the list is enough to move the whole total to the intentional limit. An
    // empty `kanun` is read as TCK, and an article that cannot be normalised is looked up as an
    // empty string.
    const bool hepsi_taksirli = std::all_of(dosyalar.begin(), dosyalar.end(), [&](const Dosya& d) {
        return (d.kanun.empty() || d.kanun == "TCK") && icinde(taksirli, madde_temizle(d.madde).value_or(""));
    });
    const std::int64_t sinir = hepsi_taksirli ? bolum::tam(*hs, "taksirle_yil", yer, 5) : bolum::tam(*hs, "kasten_yil", yer, 3);
    const std::string tur = hepsi_taksirli ? "taksirli suçlar" : "kasten işlenen suç var";
    OzelInfazUsulu u{"Hafta sonu / geceleri infaz", bolum::metin(*hs, "fikra", yer), "", ""};
    // The exclusion is tested before the limit, so a short total does not rescue an excluded
    // convict. The limit itself is inclusive.
    if (o.kapsam_disi) {
        u.durum = "uygun_degil";
        u.gerekce = o.haric_metni;
    } else if (o.toplam_yil <= Oran(sinir)) {
        u.durum = "uygun";
        u.gerekce = tur + " → sınır " + sayi(sinir) + " yıl; " + o.toplam_metni + " ≤ " + sayi(sinir) + " yıl";
        if (o.yalniz_para) u.gerekce += " (106/9 dosyası hariç)";
    } else {
        u.durum = "uygun_degil";
        u.gerekce = tur + " → sınır " + sayi(sinir) + " yıl; " + o.toplam_metni + " > " + sayi(sinir) + " yıl";
    }
    s.usuller.push_back(std::move(u));
}

// One rule row: `yas` is the minimum age and `yil` the longest total sentence it allows.
// `kadin_cocuk` opens the row to women and to those under 18 whatever the minimum age.
struct KonutGirisi {
    int yas, yil;
    std::string fikra, kosul;
    bool kadin_cocuk;
};

// The age rows of home execution, youngest first.
std::vector<KonutGirisi> konut_girisleri(const Json& oi) {
    std::vector<KonutGirisi> girisler;
    for (const auto& e : bolum::liste(oi, "konutta_yas", "ozel_infaz")) {
        const std::string yer = "ozel_infaz.konutta_yas";
        girisler.push_back({static_cast<int>(bolum::tam(e, "yas", yer, 0)), static_cast<int>(bolum::tam(e, "yil", yer, 0)),
                            bolum::metin(e, "fikra", yer, "110/2"), bolum::metin(e, "kosul", yer),
                            bolum::bayrak(e, "kadin_cocuk", yer)});
    }
    // konut_yasa_gore relies on this order twice: it takes the last matching row and treats the
    // front row as the lowest age. The stable sort keeps rows of equal age in rule order, so the
    // later of them wins.
    std::stable_sort(girisler.begin(), girisler.end(),
                     [](const KonutGirisi& a, const KonutGirisi& b) { return a.yas < b.yas; });
    return girisler;
}

// Home execution for a known age.
void konut_yasa_gore(OzelInfazUsulu& u, const OzelBaglam& o, const std::vector<KonutGirisi>& girisler, int yas_,
                     const std::optional<std::string>& cinsiyet) {
    // Points into `girisler`, which the caller keeps alive. The loop does not stop at the first
    // match, so the highest row reached wins: with rows at 65, 70 and 75, age 72 matches 65 and 70
    // and keeps 70.
    const KonutGirisi* uyan = nullptr;
    for (const auto& g : girisler)
        if (yas_ >= g.yas || (g.kadin_cocuk && (yas_ < 18 || cinsiyet == "kadin"))) uyan = &g;
    // No row matched and the sex is unknown, so the answer may hinge on it. If the total fits the
    // lowest row the result is "sartli"; if it does not, the sex would not help and the result is
    // "uygun_degil". Example: with a lowest row of age 65 and 1 year, a 50-year-old with 8 months
    // is "sartli", with 14 months "uygun_degil". The emptiness check guards `front()`.
    if (!uyan && !cinsiyet && !girisler.empty()) {
        const KonutGirisi& g = girisler.front();
        u.durum = o.toplam_yil <= Oran(g.yil) ? "sartli" : "uygun_degil";
        u.fikra = g.fikra;
        u.gerekce = "Bugün " + sayi(yas_) + " yaşında. Hükümlü KADIN ise sınır " + sayi(g.yil) + " yıl (" + o.toplam_metni +
                    "); erkekse " + sayi(g.yas) + " yaşını doldurmadığı için yararlanamaz. Cinsiyeti belirtin ('hükümlü kadın').";
    } else if (!uyan) {
        u.durum = "uygun_degil";
        u.gerekce = "Bugün " + sayi(yas_) + " yaşında, 65 yaş altı ve " +
                    (cinsiyet == "erkek" ? "erkek" : "kadın/çocuk değil") + ".";
    } else {
        const std::string kosul = uyan->fikra + ": " + uyan->kosul;
        const bool uygun = o.toplam_yil <= Oran(uyan->yil);
        u.durum = uygun ? "uygun" : "uygun_degil";
        // Cuts the joined text at its first colon, which leaves the row's paragraph number, or
        // just the part before a colon if that number contains one. It replaces the general
        // "110/2" set by the caller.
        u.fikra = kosul.substr(0, kosul.find(':'));
        u.gerekce = kosul + " (bugün " + sayi(yas_) + " yaş) → sınır " + sayi(uyan->yil) + " yıl; " + o.toplam_metni +
                    (uygun ? " ≤ " : " > ") + sayi(uyan->yil) + " yıl";
    }
}

// Home execution by age, sex or childhood.
void konutta_yas(OzelInfazDegerlendirme& s, const OzelBaglam& o, bool yas_bilinir, int yas_,
                 const std::optional<std::string>& cinsiyet) {
    OzelInfazUsulu u{"Konutta infaz (yaş, kadın, çocuk)", "110/2", "", ""};
    const std::vector<KonutGirisi> girisler = konut_girisleri(o.oi);
    // Exclusion comes first, then the unknown age. The unknown age must be caught here because the
    // caller passes 0 for it, which konut_yasa_gore would take for a child.
    if (o.kapsam_disi) {
        u.durum = "uygun_degil";
        u.gerekce = o.haric_metni;
    } else if (!yas_bilinir) {
        u.durum = "sartli";
        u.gerekce = "Doğum tarihi okunamadığı için yaş bilinmiyor.";
    } else {
        konut_yasa_gore(u, o, girisler, yas_, cinsiyet);
    }
    s.usuller.push_back(std::move(u));
}

// Home execution for severe illness, and for a woman who has given birth.
void hastalik_ve_dogum(OzelInfazDegerlendirme& s, const OzelBaglam& o, const std::optional<std::string>& cinsiyet,
                       const std::vector<std::string>& ozel_durumlar) {
    // This row depends on the special-condition mark alone; neither the length of the sentence nor
    // the 110/9 exclusions are looked at, so it is "uygun" or "sartli" and not refused.
    if (const Json* ah = bolum::alan(o.oi, "agir_hasta")) {
        const std::string aciklama = bolum::metin(*ah, "aciklama", "ozel_infaz.agir_hasta");
        const bool var = icinde(ozel_durumlar, "agir_hasta");
        s.usuller.push_back({"Konutta infaz (ağır hastalık/engellilik)", bolum::metin(*ah, "fikra", "ozel_infaz.agir_hasta"),
                             var ? "uygun" : "sartli",
                             (var ? std::string("Ağır hastalık özel durumu işaretli. ")
                                  : std::string("Sağlık raporu varsa yararlanabilir ('ağır hasta' yazarak işaretleyin). ")) + aciklama});
    }
    // An unknown sex still gets the row; only a convict known to be male is skipped.
    if (const Json* dg = bolum::alan(o.oi, "dogum"); dg && cinsiyet != "erkek") {
        const std::string yer = "ozel_infaz.dogum";
        const std::int64_t yil = bolum::tam(*dg, "yil", yer, 5);
        // This local hides the `icinde` function for the rest of the block. Within the limit the
        // result stops at "sartli", because no input tells whether there was a recent birth.
        const bool icinde = o.toplam_yil <= Oran(yil);
        s.usuller.push_back({"Konutta infaz (doğum yapan kadın)", bolum::metin(*dg, "fikra", yer), icinde ? "sartli" : "uygun_degil",
                             icinde ? o.toplam_metni + " ≤ " + sayi(yil) + " yıl. Hükümlü kadın ve yakın zamanda doğum yaptıysa: " +
                                          bolum::metin(*dg, "aciklama", yer)
                                    : o.toplam_metni + " > " + sayi(yil) + " yıl"});
    }
}

// Reads the finished rows, so it has to run after the steps that add them. It matches the status
// strings exactly; "uygun_degil" rows are left out of the summary.
void ozet_yaz(OzelInfazDegerlendirme& s, const Json& oi) {
    std::vector<std::string> uygun, sartli;
    for (const auto& u : s.usuller) {
        if (u.durum == "uygun") uygun.push_back(u.ad);
        if (u.durum == "sartli") sartli.push_back(u.ad);
    }
    s.ozet = uygun.empty() ? "Şartları kesin sağladığı bir özel infaz usulü yok" : "Şartları sağladığı usul: " + birlestir(uygun, ", ");
    if (!sartli.empty()) s.ozet += "; bilgiye bağlı: " + birlestir(sartli, ", ");
    if (const std::string n = bolum::metin(oi, "not", "ozel_infaz"); !n.empty()) s.ozet += ". " + n;
}

}  // namespace

// Builds the shared context, settles the exclusions, then lets each step append its rows.
// haric_110_9 must come before the method steps, which read its flags, and the order of the calls
// is the order of the rows in `usuller`. The document's own marks affect `belge` and no status.
OzelInfazDegerlendirme ozel_infaz_degerlendir(const KuralSeti& k, const std::optional<Tarih>& dogum,
                                              const std::vector<Dosya>& dosyalar, const std::vector<std::string>& turler,
                                              std::int64_t toplam_gun, const std::optional<std::string>& cinsiyet,
                                              const std::vector<std::string>& ozel_durumlar,
                                              const std::vector<int>& belge_satirlari, const Tarih& bugun_tarihi) {
    const Json& oi = k.ozel_infaz;
    OzelInfazDegerlendirme s;
    const Tarih& bugun_ = bugun_tarihi;
    // Age today; a plain int beside a flag (GCC 12 misreads an optional<int> here).
    const bool yas_bilinir = dogum.has_value();
    const int yas_ = yas_bilinir ? yas(*dogum, bugun_) : 0;
    std::vector<std::string> satirlar;
    for (int n : belge_satirlari) satirlar.push_back(std::to_string(n));
    s.belge = satirlar.empty() ? std::string(BELGE_YOK) : bicimle(BELGE_VAR, {birlestir(satirlar, ", ")});

    const Oran toplam_yil(toplam_gun, k.yil_gun);
    // Filled by position, so the order here must follow the fields of OzelBaglam. The flags and
    // texts left empty are set by haric_110_9.
    OzelBaglam o{oi, toplam_yil, "toplam ceza " + ondalik(toplam_yil, 2) + " yıl", {}, false, false, {}};
    haric_110_9(o, dosyalar, turler);
    hafta_sonu_gece(s, o, dosyalar);
    konutta_yas(s, o, yas_bilinir, yas_, cinsiyet);
    hastalik_ve_dogum(s, o, cinsiyet, ozel_durumlar);
    ozet_yaz(s, oi);
    return s;
}

// Works out the earliest transfer date for a determinate sentence and, given a full-term date, the
// alternative count under 9/3. Both start from the same day.
YuksekGuvenlik yuksek_guvenlik_degerlendir(const KuralSeti& k, std::int64_t toplam_gun, const Tarih& giris,
                                           const std::optional<Tarih>& hakederek, const std::optional<Tarih>& yg_giris,
                                           std::int64_t yg_gecen_gun, const std::optional<Tarih>& iyi_hal) {
    const Json& yg = k.yuksek_guvenlik;
    const std::string yer = "yuksek_guvenlik_9_5";
    YuksekGuvenlik s;
    s.dayanak = bolum::metin(yg, "dayanak", yer, "5275 md. 9/5");
    s.aciklama = bolum::metin(yg, "aciklama", yer);
    // Without a high-security entry date the general entry date stands in, and the flag tells the
    // reader that the start is assumed.
    s.baslangic = yg_giris.value_or(giris);
    s.baslangic_varsayildi = !yg_giris;
    // A part day counts as a whole one: 1000 days × 1/3 = 333.33 gives 334.
    s.gerekli_gun = yukari_yuvarla(Oran(toplam_gun) * bolum::oran(yg, "sureli_oran", yer).value_or(Oran(1, 3)));
    // Days already spent reduce the wait but cannot move the date before the start: of 334 days,
    // 100 spent leave 234, and 400 spent give the start date itself.
    s.tarih = gun_ekle(s.baslangic, std::max<std::int64_t>(0, s.gerekli_gun - yg_gecen_gun));
    std::string tarih_metni = tr(s.tarih);
    // A later good-conduct date is mentioned in the text; `s.tarih` keeps the date that follows
    // from the day count.
    if (iyi_hal && *iyi_hal > s.tarih) tarih_metni += " (iyi hal şartı nedeniyle en erken " + tr(*iyi_hal) + ")";
    std::string satir = "Süreli hapis: toplam ceza " + sayi(toplam_gun) + " gün × 1/3 = " + sayi(s.gerekli_gun) +
                        " gün yüksek güvenlikli kurumda";
    if (yg_gecen_gun != 0) satir += " (önceden " + sayi(yg_gecen_gun) + " gün düşüldü)";
    s.satirlar.push_back(satir + " → en erken " + tarih_metni);
    if (hakederek) {
        YuksekGuvenlik::Fikra3 f;
        // What remains runs from the start to the full-term date, and a full-term date before the
        // start gives 0. `yg_gecen_gun` plays no part in this count: 600 remaining days × 1/3 give
        // 200 days from the start.
        f.kalan_gun = std::max<std::int64_t>(0, gun_farki(s.baslangic, *hakederek));
        f.gerekli_gun = yukari_yuvarla(Oran(f.kalan_gun) * bolum::oran(yg, "fikra3_kalan_oran", yer).value_or(Oran(1, 3)));
        f.tarih = gun_ekle(s.baslangic, f.gerekli_gun);
        s.satirlar.push_back("9/3 kapsamında (sonradan) gönderildiyse: gönderildiği tarihte (" + tr(s.baslangic) +
                             ") geriye kalan ceza " + sayi(f.kalan_gun) + " gün × 1/3 = " + sayi(f.gerekli_gun) +
                             " gün → en erken " + tr(f.tarih));
        s.fikra3 = f;
    }
    s.satirlar.emplace_back("Müebbet hapiste: 107. maddedeki koşullu salıverilme süresinin 2/3'ü bu kurumda geçirilmeli.");
    s.satirlar.emplace_back("Her durumda İYİ HÂL şartı aranır; karar 'verilebilir' — kendiliğinden gönderilmez.");
    return s;
}

// Asks whether the missing finality date could decide an extra right. A sentence with a known date
// needs no question, and the first extra right that fits supplies the text.
std::optional<std::string> kesinlesme_gerekiyor(const KuralSeti& k, const Dosya& d) {
    if (d.kesinlesme_tarihi) return std::nullopt;
    for (const EkHak& hak : k.ek_haklar) {
        if (!hak.kesinlesme_sartli) continue;
        // A crime committed on the last permitted day still qualifies; an extra right without such
        // a day is not filtered by crime date.
        if (hak.suc_tarihi_en_gec && d.suc_tarihi > *hak.suc_tarihi_en_gec) continue;
        if (kanun_kodu(k, d.kanun) != "TCK") continue;
        const KesinlesmeSarti& ks = *hak.kesinlesme_sartli;
        // Either a matching article row or one of the listed markers on the sentence is enough.
        const bool kapsar = std::any_of(ks.maddeler.begin(), ks.maddeler.end(),
                                        [&](const MaddeSatiri& m) { return madde_eslesir(m, d.madde, d.fikra, d.bent, "TCK"); }) ||
                            std::any_of(ks.isaretler.begin(), ks.isaretler.end(), [&](const std::string& x) { return d.isaretli(x); });
        if (kapsar) {
            const std::string sinir = tr(ks.kesinlesme_en_gec);
            return bicimle(KESINLESME_GEREKCESI, {hak.ad, sinir, sinir});
        }
    }
    return std::nullopt;
}

}  // namespace kovelti
