// Snapshots of one document and the small texts every comparison is built
// from: sentence texts, ilam keys, date differences and credit texts.
#include <algorithm>
#include <chrono>
#include <set>

#include "application/karsilastirma/karsilastirma.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

// Matches the short name byte for byte; any other name gives an empty text, not an error.
std::string_view tarih_uzun(std::string_view ad) {
    if (ad == "Açık") return "açığa ayrılma";
    if (ad == "DS") return "denetimli serbestlik";
    if (ad == "Koşullu") return "koşullu salıverme";
    if (ad == "Hakederek") return "hakederek tahliye";
    return "";
}

// One name needs a Turkish spelling; the others come back as a view into the caller's own text, so
// the result must not outlive the argument.
std::string_view alan_adi(std::string_view alan) { return alan == "suc_tarihi" ? "suç tarihi" : alan; }

std::string ceza_metni(const std::optional<CezaSuresi>& c) {
    if (!c) return "?";
    // The carries are taken from the full counts, before the remainders on the next line: 14 ay 35
    // gün gives a = 14 + 1 = 15 and y = 1, then a = 3 and g = 5, so "1 yıl 3 ay 5 gün".
    long long g = c->gun, a = c->ay + g / 30, y = c->yil + a / 12;
    g %= 30, a %= 12;
    std::vector<std::string> p;
    if (y) p.push_back(std::to_string(y) + " yıl");
    if (a) p.push_back(std::to_string(a) + " ay");
    if (g) p.push_back(std::to_string(g) + " gün");
    if (p.empty()) return "0 gün";
    std::string s;
    for (const auto& x : p) s += (s.empty() ? "" : " ") + x;
    return s;
}

std::string _ceza_okunur(const OkunanDosya& d) {
    if (d.muebbet) {
        std::string s = *d.muebbet == "agir" ? "Ağırlaştırılmış müebbet" : "Müebbet";
        // A fixed term beside a life sentence is added only when some part of it is non-zero;
        // otherwise the text would read "Müebbet + 0 gün".
        if (d.secilen && (d.secilen->yil || d.secilen->ay || d.secilen->gun)) s += " + " + ceza_metni(d.secilen);
        return s;
    }
    return d.secilen ? ceza_metni(d.secilen) : "?";
}

// Builds the key from the year/number pairs found in the raw text. The set sorts them and drops
// repeats, so the same numbers in another order, or written twice, still give the same key.
std::string _ilam_anahtari(const OkunanDosya& d) {
    // The lookarounds refuse a number glued to letters or further digits: "2021 / 45" is found,
    // "12021/45" is not.
    static const Desen NUMARA(R"((?<![\p{L}\p{N}])(?:19|20)\d\d\s*/\s*\d{1,6}(?![\p{L}\p{N}]))");
    std::set<std::string> numaralar;
    for (const auto& e : NUMARA.hepsi(d.ham)) {
        std::string n;
        // Blanks inside the number go, so that "2021 / 45" and "2021/45" become one entry.
        for (char c : e.grup()) if (c != ' ' && c != '\t') n += c;
        numaralar.insert(n);
    }
    std::string k;
    for (const auto& n : numaralar) k += (k.empty() ? "" : "|") + n;
    if (!k.empty()) return k;
    // Without any number the key falls back to article and offence date, each "?" when missing.
    return d.madde.value_or("?") + "|" + (d.suc_tarihi ? iso_yaz(*d.suc_tarihi) : std::string("?"));
}

// Puts the dates in order first, so the result carries no sign; the direction is kept in
// TarihFarki::yon.
std::string _takvim_farki(const Tarih& a, const Tarih& b) {
    using namespace std::chrono;
    const Tarih& ilk = a < b ? a : b;
    const Tarih& son = a < b ? b : a;
    int y = int(son.year()) - int(ilk.year());
    int m = int(unsigned(son.month())) - int(unsigned(ilk.month()));
    int g = int(unsigned(son.day())) - int(unsigned(ilk.day()));
    // Borrow from the months before the later date's month; after a long month
    // (31.01 → 01.03) one borrow may leave the days negative, so borrow again.
    year_month onceki = year_month(son.year(), son.month());
    // For 31.01.2023 → 01.03.2023, m = 2 and g = -30; borrowing February gives g = -2, then
    // January gives g = 29 and m = 0, so the text is "29 gün".
    while (g < 0) {
        --m;
        onceki -= months(1);
        g += int(unsigned((onceki / last).day()));
    }
    if (m < 0) --y, m += 12;
    return ceza_metni(CezaSuresi{y, m, g});
}

// With either date missing, gun stays absent and yon is "yok"; _fark_satiri relies on the absent
// gun to tell this from equal dates.
TarihFarki _tarih_farki(const std::optional<Tarih>& onceki, const std::optional<Tarih>& yeni) {
    TarihFarki f{onceki, yeni, std::nullopt, "yok", ""};
    if (!onceki || !yeni) return f;
    f.gun = gun_farki(*onceki, *yeni);
    f.yon = *f.gun > 0 ? "ileri" : *f.gun < 0 ? "geri" : "ayni";
    // Equal dates leave sure empty, because _takvim_farki would return "0 gün" and tek_tarih
    // prints any non-empty text.
    if (*f.gun != 0) f.sure = _takvim_farki(*onceki, *yeni);
    return f;
}

namespace {

// An end date without a start date is not shown: the range text is then empty.
std::string aralik_metni(const MahsupAnligi& m) {
    if (m.baslangic && m.bitis) return tr(m.baslangic) + " – " + tr(m.bitis);
    if (m.baslangic) return tr(m.baslangic);
    return "";
}

std::string tek_bosluk(std::string s) {
    std::string o;
    for (char c : s) {
        if (c == ' ' && !o.empty() && o.back() == ' ') continue;
        o += c;
    }
    return kirp(o);
}

IlamAnligi ilam_anligi(const OkunanDosya& d) {
    return IlamAnligi{d.sira, d.madde_metni(), d.suc_tarihi, _ceza_okunur(d), d.oran_belgede.value_or("")};
}

}  // namespace

std::string _mahsup_metni(const MahsupAnligi& m) {
    // An empty range leaves two spaces side by side before the dot, which tek_bosluk reduces to
    // one.
    return tek_bosluk(m.tur + " " + aralik_metni(m) + " · " + std::to_string(m.gun) + " gün");
}

std::string _aralik(const MahsupAnligi& m) { return aralik_metni(m) + " · " + std::to_string(m.gun) + " gün"; }

Anlik anlik(const BelgeSonucu& bs, std::string_view ad, const std::optional<Sonuc>& hesap) {
    const Muddetname& md = bs.md;
    Anlik a;
    a.ad = std::string(ad);
    a.dogum = md.dogum_tarihi;
    a.giris = md.giris_tarihi;
    a.ceza_toplam = md.ceza_toplam;
    a.mahsup_gun = (!md.mahsuplar.empty() || md.mahsup_toplam) ? md.mahsup_gun() : 0;
    for (const auto& m : md.mahsuplar) a.mahsuplar.push_back(MahsupAnligi{m.tur, m.baslangic, m.bitis, m.gun});
    a.ks_belge = md.ks_belge;
    a.hakederek_belge = md.hakederek_belge;
    for (const auto& d : md.dosyalar) {
        std::string k = _ilam_anahtari(d);
        auto alindi = [&](const std::string& x) {
            return std::any_of(a.ilamlar.begin(), a.ilamlar.end(), [&](const auto& p) { return p.first == x; });
        };
        while (alindi(k)) k += "+";
        a.ilamlar.emplace_back(k, ilam_anligi(d));
    }
    // Without a calculation the list stays empty instead of holding four names with missing dates;
    // with one, the names follow the order of TARIH_ADLARI.
    if (hesap)
        a.kovelti = {{"Açık", hesap->acik_tarihi},
                     {"DS", hesap->denetimli_serbestlik},
                     {"Koşullu", hesap->kosullu_salivere},
                     {"Hakederek", hesap->hakederek}};
    return a;
}

}  // namespace kovelti
