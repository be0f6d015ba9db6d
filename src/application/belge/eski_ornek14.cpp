// The old-type sheet: line rules, the fixed-day and calendar-year
// computations, and the comparison with the printed dates.
#include "application/belge/eski_ornek14.hpp"

#include "domain/muddetname/muddetname.hpp"
#include "ortak/desen.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

#include <cstdio>

namespace kovelti {

namespace {

// In this module a date has no spaces around its separators.
const Desen& tarih_d() {
    // Groups 1 to 3 are day, month and year. The pattern is not anchored, so it finds a date
    // inside a longer line, and it is built once, on first use.
    static const Desen d(R"((\d{1,2})[./](\d{1,2})[./](\d{4}))");
    return d;
}

// Expects a match of tarih_d, whose groups hold digits only, so stoi has something to read. The
// calendar check comes last: 31.02.1990 fits the pattern but gives no date.
std::optional<Tarih> tarih_kur(const Eslesme& e) {
    Tarih t{std::chrono::year{std::stoi(e.metin(3))}, std::chrono::month{unsigned(std::stoi(e.metin(2)))},
            std::chrono::day{unsigned(std::stoi(e.metin(1)))}};
    return t.ok() ? std::optional<Tarih>(t) : std::nullopt;
}

std::optional<Tarih> ilk(std::string_view n) {
    auto e = tarih_d().ara(n);
    return e ? tarih_kur(*e) : std::nullopt;
}

// Reads a number out of text, skipping whatever is not a digit. An absent group is empty and gives
// 0, which is how a sentence without months gets ay = 0. The cap at one million keeps long digit
// runs from overflowing int.
int sayi(std::string_view s) {
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') continue;
        v = v * 10 + (c - '0');
        if (v > 1000000) return 1000000;
    }
    return int(v);
}

// At most six significant digits, no trailing zeros (2190, 1825.83, 187.5).
std::string gun_yaz(const Oran& o) {
    double v = double(o.numerator()) / double(o.denominator());
    char b[64];
    // From one million on, %.6g would switch to exponent form and print 1e+06, so whole days are
    // printed instead.
    if (v >= 1e6 || v <= -1e6) std::snprintf(b, sizeof b, "%.0f", v);
    else std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

std::string kesir_yaz(const Oran& o) {
    return o.denominator() == 1 ? std::to_string(o.numerator())
                                : std::to_string(o.numerator()) + "/" + std::to_string(o.denominator());
}

// Calendar years; a 29 February missing in the target year becomes 1 March.
Tarih takvim_yili_ekle(const Tarih& t, int yil) {
    // Only the year changes: 29.02.1996 plus 4 years stays 29.02.2000, while plus 1 year is not a
    // valid date and takes the branch below.
    Tarih r{t.year() + std::chrono::years{yil}, t.month(), t.day()};
    if (!r.ok()) r = Tarih{r.year(), std::chrono::March, std::chrono::day{1}};
    return r;
}

}  // namespace

// The first 15 lines are joined, so a heading broken over two lines is still found. Both phrases
// must appear; the form number alone is not enough.
bool eski_ornek14_mi(const std::vector<std::string>& satirlar) {
    std::string bas;
    for (std::size_t i = 0; i < satirlar.size() && i < 15; ++i) bas += _norm(satirlar[i]) + " ";
    static const Desen ORNEK(R"(ORNEK\s*:?\s*14)");
    static const Desen MUDDET(R"(MAHKUMIYET ?MUDDETI)");
    return ORNEK.bulur(bas) && MUDDET.bulur(bas);
}

// Goes through the lines once, testing for entry date, custody, full-term date and conditional
// release date in that order before it tries a sentence row. blok is true while sentence rows are
// expected: the heading opens it, and a recognised date line closes it. Fields that are not found
// stay empty for hesapla_eski and eski_bulgular to handle.
EskiMuddetname ayristir_eski(const std::vector<std::string>& satirlar) {
    EskiMuddetname md;
    bool blok = false;
    static const Desen GOZALTI_SAYI(R"((\d+)\s*-?\s*GOZALTI|GOZALTI\s*-?\s*(\d+))");
    // Groups are years, months, days, basis text, and the two parts of the reduction at the end of
    // the line. "12 YIL 6 AY TCK 448 1/2" gives 12, 6, nothing, "TCK 448", 1 and 2. The last digit
    // cannot be 0, so the fraction built from it has a valid denominator.
    static const Desen SATIR(R"(^(?:(\d+)\s*YIL)?\s*(?:(\d+)\s*AY)?\s*(?:(\d+)\s*GUN)?\s*-?\s*(.*?)\s*(\d)\s*/\s*([1-9])$)");
    for (const auto& ham : satirlar) {
        std::string n = _norm(ham);
        if (n.find("CEZAEVINE GIRDIGI") != std::string::npos && tarih_d().bulur(n)) {
            md.giris = ilk(n);
            blok = false;
            continue;
        }
        // A stated number of custody days wins over a pair of dates. The line is used up in any
        // case and leaves blok as it was.
        if (n.find("TEVKIF") != std::string::npos) {
            if (auto e = GOZALTI_SAYI.ara(n)) {
                md.gozalti_gun = sayi(e->var(1) ? e->grup(1) : e->grup(2));
            } else {
                auto t = tarih_d().hepsi(n);
                if (t.size() >= 2) {
                    auto a = tarih_kur(t[0]), b = tarih_kur(t[1]);
                    if (a && b) md.gozalti_gun = int(gun_farki(*a, *b));
                }
            }
            continue;
        }
        if (n.find("BIHAKKIN") != std::string::npos && tarih_d().bulur(n)) {
            md.bihakkin_belge = ilk(n);
            blok = false;
            continue;
        }
        if (n.find("SARTLA TAHLIYE") != std::string::npos && tarih_d().bulur(n)) {
            md.sartla_belge = ilk(n);
            blok = false;
            continue;
        }
        std::string okunacak = n;
        if (std::size_t p = n.find("MAHKUMIYET MUDDETI"); p != std::string::npos) {
            blok = true;
            // The first sentence may stand on the heading line itself, so reading goes on after
            // the 7 letters of "MUDDETI".
            okunacak = n.substr(n.find("MUDDETI", p) + 7);
        }
        if (blok) {
            std::string t = kirp(okunacak);
            while (!t.empty() && (t.front() == ':' || t.front() == ' ')) t.erase(0, 1);
            while (!t.empty() && (t.back() == ':' || t.back() == ' ')) t.pop_back();
            auto e = SATIR.ara(t);
            // Year, month and day are each optional in the pattern, so text ending in a fraction
            // would match alone; at least one of them must be present.
            if (e && (e->var(1) || e->var(2) || e->var(3))) {
                EskiCeza c;
                c.yil = sayi(e->grup(1));
                c.ay = sayi(e->grup(2));
                c.gun = sayi(e->grup(3));
                c.indirim = Oran(sayi(e->grup(5)), sayi(e->grup(6)));
                std::string d(e->grup(4));
                // Strips blanks and dashes around the basis text; a text made of nothing else
                // becomes empty.
                std::size_t a = d.find_first_not_of(" -"), b = d.find_last_not_of(" -");
                c.dayanak = a == std::string::npos ? "" : d.substr(a, b - a + 1);
                c.ham = kirp(ham);
                md.cezalar.push_back(std::move(c));
                continue;
            }
        }
        // Long lines that were not used above are kept as explanation. The length is counted in
        // characters, not bytes, since Turkish letters take more than one byte in UTF-8.
        if (karakter_say(ham) > 60) md.aciklama.push_back(ham);
    }
    std::string aciklama;
    for (const auto& a : md.aciklama) aciklama += _norm(a) + " ";
    // Done after the loop because the word may come in a line below the sentences. Only rows of
    // exactly 36 years are marked, and hesapla_eski uses the mark for the label, not for the
    // arithmetic.
    if (aciklama.find("MUEBBET") != std::string::npos)
        for (auto& c : md.cezalar)
            if (c.yil == 36 && c.ay == 0 && c.gun == 0) c.muebbet = true;
    return md;
}

// Computes two dates from one start with different year lengths: fixed 365-day years for the
// conditional release, calendar years for the full term. It needs an entry date and at least one
// sentence, and throws DegerHatasi otherwise.
EskiHesap hesapla_eski(const EskiMuddetname& md) {
    if (!md.giris || md.cezalar.empty()) throw DegerHatasi(std::string(ESKI_HESAP_HATASI));
    EskiHesap h;
    // Custody days move the start back, so both dates below already include them.
    h.baslangic = gun_ekle(*md.giris, -md.gozalti_gun);
    h.gerekce.push_back("Başlangıç: cezaevine giriş " + tr(md.giris) + " − " + std::to_string(md.gozalti_gun) +
                        " gün gözaltı/tevkif = " + tr(h.baslangic));
    Oran toplam(0);
    Tarih bihakkin = h.baslangic;
    for (const auto& c : md.cezalar) {
        Oran d365(std::int64_t(c.yil) * 365 + std::int64_t(c.ay) * 30 + c.gun);
        // Ten years are 3650 days; a reduction of 2/5 takes off 1460 and leaves 2190 to serve.
        Oran indirilen = d365 * c.indirim;
        Oran yatar = d365 - indirilen;
        // Summed as exact fractions and rounded once after the loop: two rows of 187.5 days make
        // 375, while rounding each down would give 374.
        toplam += yatar;
        std::string ad = c.muebbet ? "MÜEBBET (36 yıl sayıldı)"
                                   : std::to_string(c.yil) + " yıl " + std::to_string(c.ay) + " ay " +
                                         std::to_string(c.gun) + " gün";
        h.gerekce.push_back(ad + " — " + c.dayanak + ": " + gun_yaz(d365) + " gün (yıl 365, ay 30); indirilen " +
                            kesir_yaz(c.indirim) + " = " + gun_yaz(indirilen) + " gün → yatar " + gun_yaz(yatar) + " gün");
        // Sentences run one after another, each starting where the last one ended. Years are added
        // before months and days, and the reduction plays no part here.
        bihakkin = gun_ekle(takvim_yili_ekle(bihakkin, c.yil), std::int64_t(c.ay) * 30 + c.gun);
    }
    std::int64_t gun = asagi_yuvarla(toplam);
    h.sartla = gun_ekle(h.baslangic, gun);
    h.bihakkin = bihakkin;
    h.gerekce.push_back("Şartla tahliye: " + tr(h.baslangic) + " + " + std::to_string(gun) + " gün = " + tr(h.sartla) +
                        " (yatar süreler 365 günlük yılla, indirim sabit gün olarak düşüldü)");
    h.gerekce.push_back("Bihakkın tahliye: " + tr(h.baslangic) +
                        " + cezaların tamamı (yıllar takvim yılı, artık yıl dahil; ay 30 gün) = " + tr(h.bihakkin));
    return h;
}

// Returns pairs of level and text in display order: the notice, the calculation steps, then the
// two comparisons. If the calculation throws DegerHatasi, the list ends with a "hata" entry and no
// comparison is made.
std::vector<std::pair<std::string, std::string>> eski_bulgular(const std::vector<std::string>& satirlar) {
    std::vector<std::pair<std::string, std::string>> b;
    b.emplace_back("uyari", "ESKİ TİP MÜDDETNAME (Örnek:14) algılandı. " + std::string(GEREKCE_EKI));
    EskiMuddetname md = ayristir_eski(satirlar);
    EskiHesap h;
    try {
        h = hesapla_eski(md);
    } catch (const DegerHatasi& e) {
        b.emplace_back("hata", e.what());
        return b;
    }
    for (const auto& g : h.gerekce) b.emplace_back("tamam", "  " + g);
    // A date the parser did not find gives a warning with the computed date, so it is not mistaken
    // for a disagreement.
    auto karsilastir = [&](const char* ad, const Tarih& robot, const std::optional<Tarih>& belge) {
        if (!belge) b.emplace_back("uyari", std::string(ad) + ": robot " + tr(robot) + "; belgede tarih okunamadı");
        else if (*belge == robot) b.emplace_back("tamam", std::string(ad) + " belgeyle aynı: " + tr(robot));
        else {
            auto f = gun_farki(robot, *belge);
            // to_string writes a minus sign but no plus, so the plus is added by hand for positive
            // differences.
            b.emplace_back("fark", std::string(ad) + ": robot " + tr(robot) + ", belge " + tr(belge) + " (" +
                                       (f > 0 ? "+" : "") + std::to_string(f) +
                                       " gün) — eski tip kuralıyla tutmuyor, belgeyi kontrol edin");
        }
    };
    karsilastir("Şartla tahliye", h.sartla, md.sartla_belge);
    karsilastir("Bihakkın tahliye", h.bihakkin, md.bihakkin_belge);
    return b;
}

}  // namespace kovelti
