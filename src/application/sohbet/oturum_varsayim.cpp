// The single answer of a hypothetical question: the engine run per legal period on a
// synthetic convict, the head line, the focus lines, the table and the notes.
#include "application/sohbet/oturum_varsayim.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "application/cevap/cevap_yardim.hpp"
#include "application/sohbet/oturum_varsayim_metinler.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/desen.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"
#include "ortak/oran.hpp"

namespace kovelti {

namespace m = varsayim_metin;
using namespace std::chrono;

namespace {

// Answers a hypothetical question, given as a JSON object, by running the engine on an invented
// convict with a single file. Each crime date yields one row, or two when the engine needs a
// finality date, and the head line, focus lines, table and notes are all read from those rows.
// _varsayim_tek builds the rows first and then joins the text; day counts and sentence notes
// appear only when a length was given. varsayim_sure_hatasi is a separate input check that
// _varsayim_tek does not call itself.
struct Donem {
    std::string_view ad;
    Tarih tarih;
};
// Each period is represented by a single crime date, so a question without a date is calculated
// once for each of them. A changed date must stay within the period its label names.
constexpr std::array<Donem, 4> DONEMLER{{{m::DONEM_1, Tarih{year{2020}, March, day{1}}},
                                         {m::DONEM_2, Tarih{year{2022}, January, day{1}}},
                                         {m::DONEM_3, Tarih{year{2024}, January, day{1}}},
                                         {m::DONEM_4, Tarih{year{2025}, July, day{1}}}}};
constexpr Tarih TARIH_765{year{2004}, January, day{1}};
// Sample finality dates for the earlier and later alternative, used only when the engine reports
// missing information without one.
constexpr Tarih KES_ONCE_TARIHI{year{2023}, July, day{1}};
constexpr Tarih KES_SONRA_TARIHI{year{2023}, August, day{1}};

std::string str(const Json& j, const char* ad) {
    auto it = j.find(ad);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// Accepts only JSON integers: a missing field, the string "5" or 5.0 reads as 0.
int tam(const Json& j, const char* ad) {
    auto it = j.find(ad);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}
bool evet(const Json& j, const char* ad) {
    auto it = j.find(ad);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}
// An empty string counts as absent, the same as a missing or mistyped field.
std::optional<std::string> secimli(const Json& j, const char* ad) {
    std::string s = str(j, ad);
    return s.empty() ? std::nullopt : std::optional<std::string>(s);
}

// Keeps the inputs beside the result: `suc` and `kesin` let onda_satirlari repeat the same case
// with another rounding, and `giris` is the start for the day counts.
struct Satir {
    std::string ad;
    Tarih suc{};
    std::optional<Tarih> kesin;
    Sonuc sonuc;
    Tarih giris{};
};

// One calculation of the hypothetical case for one crime date.
Satir bir_hesap(const Json& h, const KuralSeti& k, const Tarih& bugun, const Tarih& suc,
                const std::optional<Tarih>& kesin, std::string_view yuvarlama = "yukari") {
    Hukumlu kisi;
    // The age at the crime is made up: 16 for a child, 30 otherwise.
    const int fark = evet(h, "cocuk") ? 16 : 30;
    // Day 1 keeps the date valid: 29 February 2024 less 30 years would fall on a day that 1994
    // does not have.
    kisi.dogum_tarihi = Tarih{suc.year() - years{fark}, suc.month(), day{1}};
    // Entry is today, or the crime date when that lies in the future, so the sentence does not
    // start before the crime.
    kisi.baslangic = std::max(bugun, suc);
    kisi.onda_bir_yuvarlama = std::string(yuvarlama);
    Dosya d;
    d.madde = str(h, "madde");
    d.fikra = secimli(h, "fikra");
    d.bent = secimli(h, "bent");
    if (auto kanun = secimli(h, "kanun")) d.kanun = *kanun;
    d.suc_tarihi = suc;
    d.yil = tam(h, "yil");
    d.ay = tam(h, "ay");
    d.gun = tam(h, "gun");
    d.mukerrirlik = tam(h, "mukerrir");
    d.ese_karsi = evet(h, "ese_karsi");
    d.orgut_faaliyeti = evet(h, "orgut");
    d.kesinlesme_tarihi = kesin;
    return Satir{{}, suc, kesin, hesapla(kisi, {d}, "tefrik", k, "lehe", bugun), kisi.baslangic};
}

// A readable crime date takes precedence, then law 765 with its own period, then the standard
// periods. The list is never empty, which ozet and the use of `r.back()` rely on. Dashes are
// accepted, so "01-07-2024" is read as "01.07.2024".
std::vector<Donem> donemler(const Json& h) {
    if (auto st = secimli(h, "suc_tarihi"))
        if (auto t = tarih_oku(degistir(*st, "-", ".")))
            return {Donem{{}, *t}};
    if (str(h, "kanun") == "765") return {Donem{m::DONEM_765, TARIH_765}};
    return {DONEMLER.begin(), DONEMLER.end()};
}

std::vector<Satir> satirlar(const Json& h, const KuralSeti& k, const Tarih& bugun) {
    std::vector<Satir> r;
    for (const auto& dn : donemler(h)) {
        // An empty name marks the user's own date; the label then repeats the date as it was
        // typed.
        const std::string ad = dn.ad.empty() ? bicimle(m::DONEM_TARIHLI, {str(h, "suc_tarihi")}) : std::string(dn.ad);
        try {
            // The calculation finishes before push_back, so a throw leaves no half-filled row. The
            // handler then calculates the case twice, once for each finality date. If information
            // is still missing there, the exception leaves this function and _varsayim_tek deals
            // with it.
            r.push_back(bir_hesap(h, k, bugun, dn.tarih, std::nullopt));
            r.back().ad = ad;
        } catch (const EksikBilgi&) {
            r.push_back(bir_hesap(h, k, bugun, dn.tarih, KES_ONCE_TARIHI));
            r.back().ad = bicimle(m::KES_ONCE, {ad});
            r.push_back(bir_hesap(h, k, bugun, dn.tarih, KES_SONRA_TARIHI));
            r.back().ad = bicimle(m::KES_SONRA, {ad});
        }
    }
    return r;
}

// Zero parts are left out: 1, 0, 10 becomes "1 yıl 10 gün".
std::string parcalar(std::int64_t y, std::int64_t a, std::int64_t g) {
    std::vector<std::string> p;
    if (y) p.push_back(std::to_string(y) + " yıl");
    if (a) p.push_back(std::to_string(a) + " ay");
    if (g) p.push_back(std::to_string(g) + " gün");
    return birlestir(p, " ");
}

std::string ceza_metni(const Json& h) {
    const int y = tam(h, "yil"), a = tam(h, "ay"), g = tam(h, "gun");
    std::string s = parcalar(y, a, g);
    // From 12 months on, the equivalent in years is added: 18 months is also shown as "1 yıl 6
    // ay".
    if (a >= 12) s += bicimle(m::ESIT, {parcalar(y + a / 12, a % 12, g)});
    return s;
}

// Counts a year as 365 days and a month as 30, so 1 year 6 months is 545. Widening before the
// multiplication avoids int overflow on very large input.
std::int64_t ceza_gunu(const Json& h) {
    return std::int64_t{tam(h, "yil")} * 365 + std::int64_t{tam(h, "ay")} * 30 + tam(h, "gun");
}

// Needs at least one row, because `v.front()` is read unconditionally. If all rows agree, the
// value is given once for all periods; otherwise each row's label and value are listed.
std::string ozet(const std::vector<Satir>& r, const std::function<std::string(const Satir&)>& deger) {
    std::vector<std::string> v;
    for (const auto& s : r) v.push_back(deger(s));
    if (std::all_of(v.begin(), v.end(), [&](const auto& x) { return x == v.front(); }))
        return bicimle(m::BUTUN_DONEMLER, {v.front()});
    std::vector<std::string> p;
    for (std::size_t i = 0; i < r.size(); ++i) {
        std::string ad = r[i].ad;
        // The label lands in mid-sentence, so its first letter is lowered. The prefix is measured
        // with size() because "ç" takes more than one byte.
        if (baslar(ad, "Suç ")) ad = "suç " + ad.substr(std::string_view("Suç ").size());
        p.push_back(ad + ": " + v[i]);
    }
    return birlestir(p, "; ");
}

std::string oran_metni(const Satir& s) { return s.sonuc.dosyalar.empty() ? "?" : oran_yaz(s.sonuc.dosyalar[0].oran); }
std::string ks_metni(const Satir& s, std::string_view kalip) {
    return bicimle(kalip, {gun_metni(s.sonuc.ks_gun), std::to_string(s.sonuc.ks_gun)});
}
std::string acik_metni(const Satir& s) {
    return s.sonuc.acik_yil ? bicimle(m::KS_DEN_ONCE, {std::to_string(*s.sonuc.acik_yil)}) : std::string(m::HAKKI_YOK);
}
std::optional<std::int64_t> giristen(const Satir& s, const std::optional<Tarih>& t) {
    if (!t) return std::nullopt;
    // A date before entry counts as 0 days, since the right already exists on the first day.
    return std::max<std::int64_t>(0, gun_farki(s.giris, *t));
}

// Takes the crime type from the row passed in, which is the last one. A general question names
// only the type and group; otherwise the article is spelled out, for example "765 s.K. 450/4",
// with TCK assumed when no law is given.
std::string bas_satiri(const Json& h, const KuralSeti& k, const Satir& son) {
    const std::string kod = son.sonuc.dosyalar.empty() ? std::string() : son.sonuc.dosyalar[0].suc_turu;
    const SucTuru* tur = k.suc_turu(kod);
    // A code that the rule set does not know is shown as it is.
    const std::string tur_adi = tur ? tur->ad : kod;
    const int muk = tam(h, "mukerrir");
    const std::string grup(evet(h, "cocuk") ? m::COCUK : m::YETISKIN);
    if (evet(h, "genel"))
        return bicimle(m::GENEL_BAS, {tur_adi, grup, muk ? bicimle(m::MUKERRIR, {std::to_string(muk)}) : std::string(m::ILK_SUC)});
    const std::string kanun = str(h, "kanun");
    std::string madde = (kanun.empty() || kanun == "TCK" ? "TCK " : kanun + " s.K. ") + str(h, "madde");
    if (auto f = secimli(h, "fikra")) madde += "/" + *f;
    if (auto b = secimli(h, "bent")) madde += "-" + *b;
    const std::string ad = madde_adi(k, kanun.empty() ? "TCK" : kanun, str(h, "madde"), tur_adi);
    return bicimle(m::MADDE_BAS, {madde, ad, tur_adi, grup, muk ? bicimle(m::MUKERRIR, {std::to_string(muk)}) : std::string()});
}

std::vector<std::string> odak_satirlari(const Json& h, const std::vector<Satir>& r, bool sureli) {
    const std::string odak = secimli(h, "odak").value_or("oran");
    std::vector<std::string> s;
    if (odak == "oran" || odak == "ks") {
        s.push_back(std::string(m::ODAK_ORAN) + ozet(r, oran_metni));
        if (sureli) s.push_back(std::string(m::ODAK_KS_SURE) + ozet(r, [](const Satir& x) { return ks_metni(x, m::SURE_GUN); }));
    } else if (odak == "ds") {
        s.push_back(std::string(m::ODAK_DS) + ozet(r, [](const Satir& x) { return bicimle(m::YIL, {std::to_string(x.sonuc.ds_yil)}); }));
    } else if (odak == "acik") {
        s.push_back(std::string(m::ODAK_ACIK) + ozet(r, acik_metni));
    }
    // Days after entry make sense only with a sentence length. For hakederek this is the only
    // focus line, so without a length there is none.
    if ((odak == "acik" || odak == "ds" || odak == "hakederek") && sureli) {
        s.push_back(std::string(m::ODAK_GIRIS) + ozet(r, [&](const Satir& x) {
            const auto& t = odak == "acik" ? x.sonuc.acik_tarihi : odak == "ds" ? x.sonuc.denetimli_serbestlik : x.sonuc.hakederek;
            auto g = giristen(x, t);
            return g ? bicimle(m::GUN_SONRA, {std::to_string(*g)}) : std::string(m::YOK);
        }));
    }
    return s;
}

std::string gun_ya_da_yok(const std::optional<std::int64_t>& g) {
    return g ? bicimle(m::GUN, {std::to_string(*g)}) : std::string(m::YOK);
}

std::vector<std::string> tablo(const Json& h, const std::vector<Satir>& r, bool sureli) {
    // Widths are measured in characters, not bytes, so labels with Turkish letters still line up;
    // 30 is the minimum.
    std::size_t w = 30;
    for (const auto& s : r) w = std::max(w, karakter_say(s.ad));
    std::string bas = sola_yasla(m::DONEM, w) + " " + saga_yasla(m::KS_ORANI, 8) + "  ";
    // The header and the rows test `sureli` separately, so a column added or removed in one must
    // be changed in the other, with the same width.
    if (sureli) bas += saga_yasla(m::KS_SURESI, 20) + "  ";
    bas += std::string(m::DS_ACIK) + (sureli ? std::string(m::GIRISTEN) : std::string());
    std::vector<std::string> t{bas};
    const bool k765 = str(h, "kanun") == "765";
    for (const auto& s : r) {
        // The reduction is known only from the word "indirim" in the reason lines, and it is
        // marked for law 765 alone.
        const bool indirim = k765 && std::any_of(s.sonuc.gerekce.begin(), s.sonuc.gerekce.end(),
                                                 [](const auto& g) { return g.find("indirim") != std::string::npos; });
        std::string satir = sola_yasla(s.ad, w) + " " + saga_yasla(oran_metni(s) + (indirim ? std::string(m::INDIRIM_765) : ""), 8) + "  ";
        if (sureli) satir += saga_yasla(ks_metni(s, m::SURE_G), 20) + "  ";
        satir += std::to_string(s.sonuc.ds_yil) + " yıl " +
                 saga_yasla(s.sonuc.acik_yil ? bicimle(m::YIL, {std::to_string(*s.sonuc.acik_yil)}) : std::string(m::YOK), 6);
        if (sureli)
            satir += "  " + saga_yasla(gun_ya_da_yok(giristen(s, s.sonuc.denetimli_serbestlik)), 14) + "  " +
                     saga_yasla(gun_ya_da_yok(giristen(s, s.sonuc.acik_tarihi)), 15);
        t.push_back(satir);
    }
    return t;
}

// Reads the number of days back out of the engine's reason text, so it depends on that wording;
// absent when no line matches.
std::optional<std::string> onda_gunu(const Sonuc& s) {
    static const Desen onda(R"(onda biri \((\d+) gün)");
    for (const auto& g : s.gerekce)
        if (auto e = onda.ara(g)) return e->metin(1);
    return std::nullopt;
}

std::vector<std::string> onda_satirlari(const Json& h, const KuralSeti& k, const Tarih& bugun, const std::vector<Satir>& r) {
    std::vector<std::string> s;
    for (const auto& x : r) {
        const auto& g = x.sonuc.gerekce;
        if (std::none_of(g.begin(), g.end(), [](const auto& l) { return baslar(l, "105/A/1: KS süresinin onda biri"); }))
            continue;
        // The row was calculated with the default upward rounding. Repeating it with the same
        // crime and finality dates makes the rounding the only difference.
        const Satir a = bir_hesap(h, k, bugun, x.suc, x.kesin, "asagi");
        const auto n1 = onda_gunu(x.sonuc), n2 = onda_gunu(a.sonuc);
        std::string l = bicimle(m::ONDA_SATIRI, {x.ad, n1.value_or("?")});
        // The second figure is added only when both numbers were found and differ: a tenth of 18.2
        // gives 19 and 18, while exactly 20 gives the same number twice.
        if (n1 && n2 && *n1 != *n2)
            l += bicimle(m::ONDA_BAKANLIK, {*n2, std::to_string(giristen(a, a.sonuc.denetimli_serbestlik).value_or(0))});
        s.push_back(l);
    }
    return s;
}

std::string ceza_notu(const Json& h) {
    const int y = tam(h, "yil"), a = tam(h, "ay"), g = tam(h, "gun");
    std::string not_;
    // Months written as years give a different total: 18 months is 540 days, but 1 year 6 months
    // is 365 + 180 = 545. The note states both.
    if (a >= 12) {
        const std::int64_t yeni = std::int64_t{y + a / 12} * 365 + std::int64_t{a % 12} * 30 + g;
        not_ = bicimle(m::ILAM_NOTU, {std::to_string(y + a / 12), std::to_string(a % 12), std::to_string(yeni)});
    }
    return bicimle(m::CEZA_NOTU, {ceza_metni(h), std::to_string(ceza_gunu(h)), not_});
}

}  // namespace

std::string _varsayim_tek(const Json& h, const KuralSeti& k, const Tarih& bugun) {
    std::vector<Satir> r;
    try {
        r = satirlar(h, k, bugun);
    } catch (const EksikBilgi& e) {
        const std::string mesaj = e.what();
        // A missing paragraph or clause is rethrown for the caller to handle; any other gap
        // becomes the answer text.
        if (mesaj.find("FIKRA") != std::string::npos || mesaj.find("BENT") != std::string::npos) throw;
        return bicimle(m::EKSIK, {mesaj});
    }
    const bool sureli = ceza_gunu(h) > 0;
    std::vector<std::string> s{bas_satiri(h, k, r.back())};
    for (auto& l : odak_satirlari(h, r, sureli)) s.push_back(std::move(l));
    s.emplace_back();
    for (auto& l : tablo(h, r, sureli)) s.push_back(std::move(l));
    if (sureli) {
        s.push_back(ceza_notu(h));
        for (auto& l : onda_satirlari(h, k, bugun, r)) s.push_back(std::move(l));
    }
    s.emplace_back(m::GERIYE_SAYILIR);
    if (evet(h, "genel")) s.emplace_back(m::GENEL_UYARI);
    std::vector<std::string> uyari;
    // Warnings come from the last row only and stop at four. Those about values in the document
    // are skipped, because a hypothetical case has none.
    for (const auto& u : r.back().sonuc.uyarilar)
        if (u.find("BELGEDEKİ") == std::string::npos && uyari.size() < 4) uyari.push_back(bicimle(m::UYARI_SATIRI, {u}));
    if (!uyari.empty()) {
        s.emplace_back(m::UYARILAR);
        for (auto& u : uyari) s.push_back(std::move(u));
    }
    return birlestir(s, "\n");
}

// Returns the error text, or nothing when the input can be calculated. The date is checked first,
// because donemler would otherwise ignore an unreadable one and use its standard periods.
std::optional<std::string> varsayim_sure_hatasi(const Json& h, const std::string& ham) {
    if (auto st = secimli(h, "suc_tarihi"); st && !tarih_oku(degistir(*st, "-", ".")))
        return bicimle(m::SUC_TARIHI_BICIMI, {*st});
    const std::int64_t gun = ceza_gunu(h);
    // The limit is compared in days and is inclusive: a sentence of exactly that many 365-day
    // years passes, one day more does not.
    if (gun > std::int64_t{VARSAYIM_EN_FAZLA_YIL} * 365)
        return bicimle(m::COK_UZUN_CEZA, {ceza_metni(h), std::to_string(VARSAYIM_EN_FAZLA_YIL)});
    // A sentence typed as zero ("0 gün") is no sentence; an absent one asks for the rate only.
    static const Desen sifir(R"((?<!\d)0+\s*(?:yıl|yil|ay\b|gün|gun))", true);
    // Both tests are needed: the total is also 0 when no length was given, and "1 yıl 0 gün"
    // matches the pattern although it comes to 365 days.
    if (gun == 0 && sifir.bulur(ham)) return std::string(m::SIFIR_CEZA);
    return std::nullopt;
}

}  // namespace kovelti
