// Life sentences in the calculation (5275 md. 107, 108; 765/647 table).
#include "domain/hesap/hesap_muebbet.hpp"

#include <algorithm>
#include <map>

#include "domain/hesap/hesap_bolum_oku.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/hesap/hesap_sonraki.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// Turns life sentences into days and dates and writes the reasoning for each step. Per sentence,
// muebbet_dosya_adimi takes the KS years from muebbet_yili, or from mulga_yili under the repealed
// code, and rewrites the caller's day counts; muebbet_birlesik then settles the combined KS and
// muebbet_bihakkin the full-term date. These two look at the whole set, since a single
// repealed-code life sentence switches the combined limit to the 765 table. The years are read
// from the rule set, with the numbers in the code passed as defaults.
constexpr std::string_view ICTIMA_765_GEREKCESI =
    "      [{}] 765 içtima: süreli ceza ({} gün) 765/647 müebbete içtima edildi (765 md. 70-73) → ayrıca KS süresi eklenmez";
constexpr std::string_view MULGA_GEREKCESI = "      [{}] 765 MÜEBBET (ağır) HAPİS: KS {} yıl ({})";
constexpr std::string_view MULGA_EK_SURELI = "; aynı satırdaki ek süreli ceza ({} gün) müebbete içtima edildi (765 md. 70-73)";
constexpr std::string_view ESKI_SUC_NEDENI = "suç 08.04.1991 öncesi, 3713 geçici madde ({} suç)";
constexpr std::string_view ESKI_SUC_UYARISI = "{}: 765 müebbet, suç 08.04.1991 öncesi → {} yıl ({}). TEYİT EDİN.";
constexpr std::string_view FIRAR_UYARISI_765 =
    "{}: 765 müebbette firar: {} kez, {} → KS {} yıl. Firar sayısı/kurum türü farklıysa düzeltin; firar kesinleşmiş "
    "mahkûmiyetle sabit değilse (Yargıtay 1. CD 2013/2860) indirim kaldırılamaz.";
constexpr std::string_view MUEBBET_GEREKCESI = "      [{}] {}: KS {} yıl ({})";
constexpr std::string_view EK_SURELI_KISIM = " + ek süreli kısım {} gün";
constexpr std::string_view ICTIMA_765_TOPLAM = "765 içtima: {} → toplam {} gün";
constexpr std::string_view BIRLESIK_A = "{}-a: birden fazla ağırlaştırılmış müebbet / ağırlaştırılmış müebbet + müebbet → {} yıl";
constexpr std::string_view BIRLESIK_B = "{}-b: birden fazla müebbet → {} yıl";
// The first two slots form the clause, such as 107/3-c; muebbet_birlesik appends the outcome of
// the limit check.
constexpr std::string_view BIRLESIK_SURELI = "{}-{}: {} + süreli → toplam {} gün";
constexpr std::string_view TEK_BUYUK_UYARISI =
    "Tek müebbet cezanın KS süresi ({} yıl, mükerrir/örgüt) birleşik sınırdan büyük; {} yıl esas alındı. Teyit edin.";
constexpr std::string_view BIHAKKIN_NOTU = "{}: KS {} yıl (örgüt/mükerrir) → bihakkın {} yıl kabul edildi";
constexpr std::string_view BIHAKKIN_COKLU_NOTU = "birden fazla müebbet: bihakkın en uzun müebbete göre ({} yıl) alındı";
constexpr std::string_view BIHAKKIN_TAVANI = "Bihakkın tavanı: KS üst sınırı {} yıl × 3/2 = {} yıl ({} gün) → {}";
constexpr std::string_view BIHAKKIN_UYARISI = "Müebbet bihakkın tahliye: {}. TEYİT EDİN.";

// Static because alt_bolum returns a reference: a temporary empty object would be gone before the
// caller read it.
const Json& bos() {
    static const Json j = Json::object();
    return j;
}

// A missing section becomes the empty object, so callers can look keys up without a null check.
const Json& alt_bolum(const Json& j, const char* ad) {
    const Json* a = bolum::alan(j, ad);
    return a ? *a : bos();
}

int yil_al(const Json& tablo, const char* tur, const std::string& yer, int varsayilan) {
    return static_cast<int>(bolum::tam(tablo, tur, yer, varsayilan));
}

bool agir(const Dosya& d) { return d.muebbet && *d.muebbet == "agir"; }

// The rule type or either flag on the sentence is enough, but a child's sentence is left out and
// so stays on the ordinary tables.
bool orgutlu(const Baglam& b, std::size_t i) {
    const Dosya& d = b.dosyalar[i];
    const std::string& t = b.kurallar[i].tur;
    return (t == "orgut_220" || t == "teror" || d.orgut_faaliyeti || d.teror) && !b.kurallar[i].cocuk;
}

// Either sign is enough: the 647 flag on the sentence or a rule that belongs to law 765.
bool mulga_mu(const Baglam& b, std::size_t i) {
    return b.dosyalar[i].infaz_647 || b.kurallar[i].kanun_kodu == "765";
}

bool mulga_muebbet_var(const Baglam& b) {
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i)
        if (b.dosyalar[i].muebbet && mulga_mu(b, i)) return true;
    return false;
}

// Shortest decimal form of an exact value ("16", "22.4").
std::string kisa_ondalik(const Oran& o) {
    // Multiplies by ten until the value is whole; the number of steps is the number of decimals.
    // 112/5 becomes 224 after one step and prints "22.4", while 1/3 does not become whole and
    // falls through to six decimals.
    Oran x = o;
    for (int n = 0; n < 6; ++n, x *= 10)
        if (x.denominator() == 1) return ondalik(o, n);
    return ondalik(o, 6);
}

struct MuebbetYili {
    int yil;
    std::string neden;
};

// KS years of a life sentence that is not under the repealed code.
MuebbetYili muebbet_yili(const Baglam& b, std::size_t i) {
    const Dosya& d = b.dosyalar[i];
    const DosyaKurali& r = b.kurallar[i];
    const Json& m = b.k.muebbet;
    const bool ag = agir(d);
    const char* tur = ag ? "agir" : "muebbet";
    const auto listeli = bolum::metinler(m, "mukerrir_sureleri_turler", "muebbet");
    const bool mukerrir = d.mukerrirlik != 0;
    // Recidivism and the listed types come first, so a sentence that is both recidivist and
    // organised gets the default 39 or 33 years, not 36 or 30. A child's sentence skips this test
    // and, through orgutlu, the next one too, and ends at 30 or 24.
    if (!r.cocuk && (mukerrir || std::find(listeli.begin(), listeli.end(), r.tur) != listeli.end()))
        return {yil_al(alt_bolum(m, "mukerrir"), tur, "muebbet.mukerrir", ag ? 39 : 33),
                mukerrir ? (ag ? "108/1-a tekerrür" : "108/1-b tekerrür") : "108/9 (cinsel suç / 188): 108/1 süreleri"};
    if (orgutlu(b, i)) return {yil_al(alt_bolum(m, "orgut"), tur, "muebbet.orgut", ag ? 36 : 30), "107/4 örgüt"};
    return {yil_al(alt_bolum(m, "tek"), tur, "muebbet.tek", ag ? 30 : 24), "107/2"};
}

struct MulgaYili {
    Oran yil;
    std::string neden;
};

// Offences before the old date take a fixed number of years and end there; the others start from a
// base chosen by the number of escapes and may then be reduced. It also adds warnings to b, so a
// second call for the same sentence would repeat them.
MulgaYili mulga_yili(Baglam& b, std::size_t i) {
    const Dosya& d = b.dosyalar[i];
    const Json& t = alt_bolum(b.k.muebbet, "mulga_765");
    const std::string yer = "muebbet.mulga_765";
    const Tarih eski = bolum::tarih(t, "eski_tarih", yer).value_or(Tarih{std::chrono::year{1991}, std::chrono::month{4}, std::chrono::day{8}});
    // Strictly before: with the default date, an offence on 08.04.1991 itself goes on to the
    // escape table. Escapes play no part in this branch.
    if (d.suc_tarihi < eski) {
        const std::string& tur = b.kurallar[i].tur;
        const bool siyasi = d.teror || d.orgut_faaliyeti || tur == "teror" || tur == "devlet_guvenligi" ||
                            tur == "devlet_guvenligi_diger";
        const int yil = static_cast<int>(siyasi ? bolum::tam(t, "eski_teror_yil", yer, 15) : bolum::tam(t, "eski_adi_yil", yer, 8));
        std::string neden = bicimle(ESKI_SUC_NEDENI, {siyasi ? "terör/siyasi" : "adi"});
        b.uyari_ekle(bicimle(ESKI_SUC_UYARISI, {d.ad(), sayi(yil), neden}));
        return {Oran(yil), std::move(neden)};
    }
    int sayi_ = d.firar_sayisi;
    // The escape flag of the context counts as one escape when the sentence itself gives no
    // number.
    if (sayi_ == 0) sayi_ = b.firar ? 1 : 0;
    std::map<int, int> temel{{0, 20}, {1, 25}, {2, 28}, {3, 36}};
    // A table in the rule set replaces the default one as a whole; keys are not merged. An empty
    // one is refused, because rbegin below needs an entry.
    if (const Json* ft = bolum::alan(t, "firar_temel_yil")) {
        if (!ft->is_object() || ft->empty()) throw KuralHatasi(yer + ".firar_temel_yil: anahtarı sayı olan nesne olmalı.");
        temel.clear();
        for (const auto& [anahtar, deger] : ft->items()) {
            if (!deger.is_number_integer()) throw KuralHatasi(yer + ".firar_temel_yil: yıllar tam sayı olmalı.");
            // stoi throws when the key does not start with a number or does not fit an int; both
            // cases become a rule error that names the key.
            try {
                temel[std::stoi(anahtar)] = deger.get<int>();
            } catch (const std::exception&) {
                throw KuralHatasi(yer + ".firar_temel_yil: '" + anahtar + "' firar sayısı değil.");
            }
        }
    }
    const int en_buyuk = temel.rbegin()->first;
    // upper_bound finds the first key above the count, and the step back gives the one at or below
    // it. With the default keys 0 to 3, five escapes are cut to 3 and take 36 years; with keys 0
    // and 2 alone, one escape would take the years of 0.
    auto it = temel.upper_bound(std::min(sayi_, en_buyuk));
    int taban = std::prev(it)->second;   // the key at or below the count
    const bool indirim = sayi_ == 0 || d.firar_kapali;
    // From the third escape on, a base that keeps the reduction is held to 32 years by default: 36
    // becomes 32, and the reduction then gives 25.6.
    if (indirim && sayi_ >= 3) taban = std::min<int>(taban, static_cast<int>(bolum::tam(t, "firar_indirimli_ust_yil", yer, 32)));
    const std::int64_t aylik = bolum::tam(t, "aylik_indirim_gun", yer, 6);
    // Six days off every 30 leave 4/5, so 20 years become 16 and 28 become 22.4. Kept as a
    // fraction, the value stays exact.
    const Oran yil = indirim ? Oran(taban) * (Oran(1) - Oran(aylik, 30)) : Oran(taban);
    std::string neden = "765/647: temel " + sayi(taban) + " yıl";
    if (sayi_ != 0) neden += " (" + sayi(sayi_) + " kez firar)";
    neden += indirim ? ", ayda 6 gün indirimle" : ", ayda 6 gün indirim YOK (firar)";
    neden += " → " + kisa_ondalik(yil) + " yıl";
    if (sayi_ != 0)
        b.uyari_ekle(bicimle(FIRAR_UYARISI_765, {d.ad(), sayi(sayi_), indirim ? "kapalıdan (indirim sürer)" : "indirim uygulanmadı",
                                               kisa_ondalik(yil)}));
    return {yil, std::move(neden)};
}

// One organised sentence moves the whole set to the organised table. The answer also goes back
// through orgut, because the callers choose the section name by it.
const Json& birlesik_tablo(const Baglam& b, bool& orgut) {
    orgut = false;
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) orgut = orgut || orgutlu(b, i);
    return alt_bolum(b.k.muebbet, orgut ? "birlesik_orgut" : "birlesik_genel");
}

}  // namespace

bool muebbet_var(const Baglam& b) {
    return std::any_of(b.dosyalar.begin(), b.dosyalar.end(), [](const Dosya& d) { return d.muebbet.has_value(); });
}

// Rewrites gun and kesirli in place: a fixed term is kept or absorbed, a repealed-code life
// sentence replaces the days, and a current one adds its years to them.
void muebbet_dosya_adimi(Baglam& b, std::size_t i, std::int64_t& gun, Oran& kesirli) {
    const Dosya& d = b.dosyalar[i];
    const std::int64_t yg = b.k.yil_gun;
    if (!d.muebbet) {
        // A fixed term under the repealed code is absorbed by a repealed-code life sentence
        // anywhere in the set, so both counts drop to zero. One under the current code keeps its
        // days even beside such a life sentence.
        if (mulga_mu(b, i) && mulga_muebbet_var(b)) {
            b.gerekce_ekle(bicimle(ICTIMA_765_GEREKCESI, {d.ad(), sayi(gun)}));
            gun = 0;
            kesirli = Oran(0);
        }
        return;
    }
    if (mulga_mu(b, i)) {
        const MulgaYili m = mulga_yili(b, i);
        std::string satir = bicimle(MULGA_GEREKCESI, {d.ad(), oran_metni(m.yil), m.neden});
        // Has to read gun before it is zeroed below, or the absorbed days would be missing from
        // the reasoning.
        if (gun > 0) satir += bicimle(MULGA_EK_SURELI, {sayi(gun)});
        b.gerekce_ekle(std::move(satir));
        // Overwrites instead of adding, since the fixed days of the same line are absorbed: 16
        // years of 365 days give 5840, whatever kesirli held before.
        kesirli = m.yil * yg;
        gun = 0;
        return;
    }
    const MuebbetYili m = muebbet_yili(b, i);
    std::string satir = bicimle(MUEBBET_GEREKCESI, {d.ad(), agir(d) ? "AĞIRLAŞTIRILMIŞ MÜEBBET" : "MÜEBBET", sayi(m.yil), m.neden});
    if (gun > 0) satir += bicimle(EK_SURELI_KISIM, {ondalik(kesirli, 1)});
    b.gerekce_ekle(std::move(satir));
    // Adds, unlike the repealed-code branch: 30 years of 365 days and a fixed part of 100 days
    // give 11050. gun stays as it came in.
    kesirli = Oran(static_cast<std::int64_t>(m.yil) * yg) + kesirli;
}

// Replaces the summed KS with the combined period. It expects at least one life sentence, which
// muebbet_var can tell; with none, the last branch would treat the set as ordinary life plus fixed
// terms.
void muebbet_birlesik(Baglam& b, std::int64_t& ks_gun) {
    const Json& m = b.k.muebbet;
    const std::int64_t yg = b.k.yil_gun;
    // Aggravated life for organised crime against the state: no conditional release.
    const auto ks_yok = bolum::metinler(m, "ks_yok_turler", "muebbet");
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) {
        const Dosya& d = b.dosyalar[i];
        if (agir(d) && (d.orgut_faaliyeti || d.teror) &&
            std::find(ks_yok.begin(), ks_yok.end(), b.kurallar[i].tur) != ks_yok.end()) {
            // One warning stands for the whole set, hence the break. It does not end the
            // calculation: the combined period is still worked out below.
            b.uyari_ekle(bolum::metin(m, "ks_yok_notu", "muebbet", std::string(KS_YOK_NOTU)));
            break;
        }
    }

    int agir_sayi = 0, muebbet_sayi = 0, sureli = 0;
    for (const auto& d : b.dosyalar) {
        if (!d.muebbet) ++sureli;
        else if (agir(d)) ++agir_sayi;
        else ++muebbet_sayi;
    }
    const int hayat = agir_sayi + muebbet_sayi;
    // A lone life sentence has nothing to be combined with and keeps its KS.
    if (hayat == 1 && sureli == 0) return;

    // One repealed-code life sentence takes the whole set out of the 107 tables, mixed sets
    // included. The return at the end of this branch also keeps such sentences away from the
    // muebbet_yili loop below, as their years come from mulga_yili.
    if (mulga_muebbet_var(b)) {
        const int yil = static_cast<int>(bolum::tam(alt_bolum(m, "mulga_765"), "ictima_ust_sinir_yil", "muebbet.mulga_765", 30));
        const std::int64_t sinir = static_cast<std::int64_t>(yil) * yg;
        std::string satir = bicimle(ICTIMA_765_TOPLAM, {hayat > 1 ? "birden fazla müebbet" : "müebbet + süreli", sayi(ks_gun)});
        satir += ks_gun > sinir ? ", azami " + sayi(yil) + " yıl (" + sayi(sinir) + " gün) sınırına indirildi"
                                : " (azami " + sayi(yil) + " yıl sınırının altında)";
        b.gerekce_ekle(std::move(satir));
        ks_gun = std::min(ks_gun, sinir);
        return;
    }

    // Has no value until birlesik_tablo sets it, so that call must stay ahead of the two lines
    // that read it.
    bool orgut;
    const Json& tablo = birlesik_tablo(b, orgut);
    const std::string yer = orgut ? "muebbet.birlesik_orgut" : "muebbet.birlesik_genel";
    const std::string madde = orgut ? "107/4" : "107/3";
    std::int64_t sonuc;
    // One aggravated sentence beside an ordinary one is enough for the higher period. Here and in
    // the next case the table period is the result itself, not a ceiling, so the incoming ks_gun
    // has no effect on it.
    if (agir_sayi >= 2 || (agir_sayi >= 1 && muebbet_sayi >= 1)) {
        const auto yil = bolum::tam(tablo, "coklu_agir", yer, 36);
        sonuc = yil * yg;
        b.gerekce_ekle(bicimle(BIRLESIK_A, {madde, sayi(yil)}));
    } else if (muebbet_sayi >= 2) {
        const auto yil = bolum::tam(tablo, "coklu_muebbet", yer, 30);
        sonuc = yil * yg;
        b.gerekce_ekle(bicimle(BIRLESIK_B, {madde, sayi(yil)}));
    } else {
        const bool ag = agir_sayi == 1;
        // One life sentence with fixed terms is left here, and the table gives a ceiling: with 30
        // years, a sum of 24 + 4 stays at 28, while 24 + 10 is cut to 30.
        const auto yil = ag ? bolum::tam(tablo, "agir_sureli_en_fazla", yer, 36) : bolum::tam(tablo, "muebbet_sureli_en_fazla", yer, 30);
        const std::int64_t sinir = yil * yg;
        std::string satir = bicimle(BIRLESIK_SURELI, {madde, ag ? "c" : "d", ag ? "ağırlaştırılmış müebbet" : "müebbet", sayi(ks_gun)});
        satir += ks_gun > sinir ? ", en fazla " + sayi(yil) + " yıl (" + sayi(sinir) + " gün) sınırına indirildi"
                                : " (en fazla " + sayi(yil) + " yıl sınırının altında — hükümlü lehine toplam esas alındı)";
        b.gerekce_ekle(std::move(satir));
        sonuc = std::min(ks_gun, sinir);
    }
    int en_buyuk = 0;
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i)
        if (b.dosyalar[i].muebbet) en_buyuk = std::max(en_buyuk, muebbet_yili(b, i).yil);
    // The combined period may not be shorter than the longest single one: an aggravated recidivist
    // sentence of 39 years lifts a period of 36 to 39.
    if (static_cast<std::int64_t>(en_buyuk) * yg > sonuc) {
        sonuc = static_cast<std::int64_t>(en_buyuk) * yg;
        b.uyari_ekle(bicimle(TEK_BUYUK_UYARISI, {sayi(en_buyuk), sayi(en_buyuk)}));
    }
    ks_gun = sonuc;
}

// Needs s.dosyalar in the same order as b.dosyalar, with ks_kesirli and ceza_gun already filled.
// It takes the longest full term, adds the fixed days and then applies the ceiling.
Tarih muebbet_bihakkin(Baglam& b, Sonuc& s) {
    const Json& m = b.k.muebbet;
    const std::int64_t yg = b.k.yil_gun;
    const Json& bh = alt_bolum(m, "bihakkin");
    const Oran kat = bolum::oran(bh, "oran", "muebbet.bihakkin").value_or(Oran(3, 2));
    const Json& mulga = alt_bolum(m, "mulga_765");
    const Json& tek = alt_bolum(m, "tek");

    std::vector<std::string> notlar;
    std::int64_t yil = 0;
    int hayat = 0, sureli = 0;
    bool mulga_var = false, agir_var = false;
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) {
        const Dosya& d = b.dosyalar[i];
        if (!d.muebbet) {
            ++sureli;
            continue;
        }
        ++hayat;
        agir_var = agir_var || agir(d);
        DosyaSonucu& ds = s.dosyalar[i];
        std::int64_t y;
        if (mulga_mu(b, i)) {
            mulga_var = true;
            ds.mulga_muebbet = true;
            // Turns days back into years, 5840 over a 365-day year giving 16, without running
            // mulga_yili and its warnings a second time.
            ds.muebbet_yil = ds.ks_kesirli / yg;
            y = bolum::tam(mulga, "bihakkin_yil", "muebbet.mulga_765", 36);
        } else {
            const MuebbetYili my = muebbet_yili(b, i);
            ds.muebbet_yil = Oran(my.yil);
            const char* tur = agir(d) ? "agir" : "muebbet";
            // Years equal to the single-sentence table have a full term of their own in the rule
            // set, 45 or 36 by default. Raised years have none and are multiplied by kat instead.
            if (my.yil == yil_al(tek, tur, "muebbet.tek", agir(d) ? 30 : 24)) {
                y = bolum::tam(bh, tur, "muebbet.bihakkin", agir(d) ? 45 : 36);
            } else {
                const Oran x = Oran(my.yil) * kat;
                // Rounds up to whole years: 39 × 3/2 = 117/2 gives 58 with a remainder, so 59.
                y = x.numerator() / x.denominator() + (x.numerator() % x.denominator() != 0 ? 1 : 0);
                notlar.push_back(bicimle(BIHAKKIN_NOTU, {d.ad(), sayi(my.yil), sayi(y)}));
            }
        }
        // Full terms do not add up; the longest one stands for all.
        yil = std::max(yil, y);
    }
    if (hayat > 1) notlar.push_back(bicimle(BIHAKKIN_COKLU_NOTU, {sayi(yil)}));

    // The childhood extra inside the credit counts for KS only.
    const Tarih bas = gun_ekle(b.h.baslangic, -(b.h.mahsup_gun - b.h.cocuk_mahsup_eki));
    std::int64_t ek = 0;
    // Life rows are summed too, so fixed days on a life sentence's own line also lengthen the
    // term.
    for (const auto& ds : s.dosyalar) ek += ds.ceza_gun;
    Tarih tarih = gun_ekle(yil_ekle(bas, static_cast<int>(yil)), ek);
    std::string satir = bicimle(MUEBBET_BIHAKKIN_GEREKCESI, {tr(bas), sayi(yil)});
    if (ek != 0) satir += " + süreli " + sayi(ek) + " gün";
    b.gerekce_ekle(satir + " → " + tr(tarih));

    // A lone life sentence gets no ceiling, even when its own line carries fixed days.
    if (hayat > 1 || sureli > 0) {
        std::int64_t sinir_yil;
        if (mulga_var) {
            sinir_yil = bolum::tam(mulga, "ictima_ust_sinir_yil", "muebbet.mulga_765", 30);
        } else {
            bool orgut;
            const Json& tablo = birlesik_tablo(b, orgut);
            const std::string yer = orgut ? "muebbet.birlesik_orgut" : "muebbet.birlesik_genel";
            if (hayat > 1) sinir_yil = agir_var ? bolum::tam(tablo, "coklu_agir", yer, 36) : bolum::tam(tablo, "coklu_muebbet", yer, 30);
            else sinir_yil = agir_var ? bolum::tam(tablo, "agir_sureli_en_fazla", yer, 36) : bolum::tam(tablo, "muebbet_sureli_en_fazla", yer, 30);
        }
        const Oran tavan_yil = Oran(sinir_yil) * kat;
        // Rounded down once, at the end: 36 years × 3/2 = 54 years, or 19710 days with a 365-day
        // year. The ceiling is counted in such days while the term above runs in calendar years,
        // so leap days alone can set the two apart.
        const std::int64_t gun = asagi_yuvarla(tavan_yil * yg);
        const Tarih tavan = gun_ekle(bas, gun);
        if (tavan < tarih) {
            tarih = tavan;
            b.gerekce_ekle(bicimle(BIHAKKIN_TAVANI, {sayi(sinir_yil), kisa_ondalik(tavan_yil), sayi(gun), tr(tarih)}));
        }
    }
    if (!notlar.empty()) b.uyari_ekle(bicimle(BIHAKKIN_UYARISI, {birlestir(notlar, "; ")}));
    return tarih;
}

}  // namespace kovelti
