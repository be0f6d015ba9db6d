// The ilam row grammar: crime date, law and article, then sentence, rate and
// remarks. Every doubt becomes a suspicion sentence on the row.
#include "domain/muddetname/muddetname_ilam.hpp"

#include "domain/muddetname/muddetname_desen.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

#include <cmath>
#include <string>

namespace kovelti {

using namespace muddetname_ic;

namespace {


std::string bosluksuz(std::string_view s) {
    std::string r;
    for (char c : s)
        if (!bosluk_mu(c)) r += c;
    return r;
}

Tarih ocak_bir(int yil) { return Tarih{std::chrono::year{yil}, std::chrono::January, std::chrono::day{1}}; }

// Has no overflow check; the patterns that feed it allow at most four digits.
int sayi(std::string_view s) {
    int v = 0;
    for (char c : s)
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return v;
}

// 1. Crime date, read from the part before the first "TCK".
void suc_tarihi_oku(OkunanDosya& d, std::string_view n) {
    // Dates after the article, such as the finality date, must not pass for the crime date.
    // Without TCK the whole line is searched.
    std::size_t tck = n.find("TCK");
    std::string on(n.substr(0, tck == std::string_view::npos ? n.size() : tck));

    IlkTarih t = ilk_tarih(on);
    if (t.tarih) {
        d.suc_tarihi = t.tarih;
        return;
    }
    // "03/2015" becomes 01.03.2015 with "ay" noted as missing. The look-behind stops the tail of
    // "15/03/2015" from being read as month and year, and years run from 1950 to 2049.
    static const Desen AY_YIL(R"((?<![\d/])(0?[1-9]|1[0-2])\s*/\s*((?:19[5-9]|20[0-4])\d)\b)");
    if (auto e = AY_YIL.ara(on)) {
        d.suc_tarihi = Tarih{std::chrono::year{sayi(e->grup(2))}, std::chrono::month{unsigned(sayi(e->grup(1)))},
                             std::chrono::day{1}};
        d.suc_tarihi_eksik = "ay";
        d.supheler.push_back(doldur(SUPHE_SUC_AY_YIL, {e->grup(0)}));
        return;
    }
    // Register numbers like "2019/123-45" are removed first, so that their year is not taken for a
    // bare crime year.
    static const Desen DEFTER_NO(R"(\d{4}\s*/\s*\d+(?:\s*-\s*\d+)*)");
    static const Desen YIL(R"(\b((?:19[5-9]|20[0-4])\d)\b)");
    std::string temiz = DEFTER_NO.degistir(on, " ");
    auto yil = YIL.ara(temiz);
    // A date-shaped text that is no calendar date blocks this step, since the year found could be
    // part of it.
    if (yil && !t.bulundu) {
        d.suc_tarihi = ocak_bir(sayi(yil->grup(1)));
        d.suc_tarihi_eksik = "yil";
        d.supheler.push_back(doldur(SUPHE_SUC_YIL, {yil->grup(1)}));
        return;
    }
    static const Desen DEFTER_YILI(R"(\b((?:19|20)\d\d)\s*/\s*\d)");
    static const Desen GUN_AY_YIL(R"(\d{1,2}\s*[./]\s*(?:19|20)\d\d)");
    // Last resort: the year of the register number, so "2019/123" gives 01.01.2019. It is not used
    // when something like "3.2015" stands in the same part.
    if (auto e = DEFTER_YILI.ara(on); e && !GUN_AY_YIL.bulur(on)) {
        d.suc_tarihi = ocak_bir(sayi(e->grup(1)));
        d.suc_tarihi_eksik = "yil";
        d.supheler.push_back(doldur(SUPHE_SUC_DEFTER_YILI, {e->grup(1)}));
        return;
    }
    d.supheler.emplace_back(SUPHE_SUC_OKUNAMADI);
}

constexpr const char* KANUN_ISARETI = R"((?:S\s*\.?\s*[KY]\s*\.?|SAYILI(?:\s*KANUN\w*)?))";
constexpr const char* MADDE_ISARETI = R"((?:MD\s*\.?|M\s*\.))";

// 2. A law other than the penal code; the rest of the line when found.
std::optional<std::string> diger_kanun(OkunanDosya& d, std::string_view n) {
    std::size_t tck = n.find("TCK");
    // The view reaches 20 bytes past TCK so that a law number printed after it, as in "TCK 765
    // 448", is still seen. It is a prefix of n, so its offsets hold in n too.
    std::string_view alan = tck == std::string_view::npos ? n : n.substr(0, std::min(n.size(), tck + 20));
    static const Desen KOD(birlestir({R"(\b(765|3713|6136|6831|1632|2937|5607|TMK|ASCK|VUK|IIK|FSEK|SMK|SPK|CMK|AATUHK)\s*)", KANUN_ISARETI, R"(?\s*)", MADDE_ISARETI, R"(?\s*(\d{1,3})(?:\s*/\s*(\d{1,2}))?)"}));
    // Any other law number of three or four digits needs a law mark behind it and is tried only
    // without TCK. 5275 and 647 are left out because they name the execution rule, not the
    // offence.
    static const Desen NUMARA(birlestir({R"(\b(?!(?:5275|647)(?!\d))(\d{3,4})\s*)", KANUN_ISARETI, R"(\s*)", MADDE_ISARETI, R"(?\s*(\d{1,3})(?:\s*/\s*(\d{1,2}|[A-Z]))?)"}));
    static const Desen ONCE_5275(K5275);
    auto kabul = [&](const Eslesme& e) {
        // Looks at the six bytes before the match: a number right behind 5275 belongs to the
        // execution part.
        std::size_t b = e.bas() >= 6 ? e.bas() - 6 : 0;
        return !ONCE_5275.bulur(alan.substr(b, e.bas() - b));
    };
    std::optional<Eslesme> bulunan;
    for (const auto& e : KOD.hepsi(alan))
        if (kabul(e)) { bulunan = e; break; }
    if (!bulunan && tck == std::string_view::npos)
        for (const auto& e : NUMARA.hepsi(alan))
            if (kabul(e)) { bulunan = e; break; }
    if (!bulunan) return std::nullopt;
    d.kanun = bulunan->metin(1);
    d.madde = bulunan->metin(2);
    if (bulunan->var(3)) d.fikra = bulunan->metin(3);
    static const Desen TCK765(R"(TCK\s*\(?\s*765)");
    if (TCK765.bulur(n)) d.kanun = "765";
    d.supheler.push_back(doldur(SUPHE_TCK_DISI, {d.kanun}));
    // Skips what is left of the word the match ended in, so "13/1-A 2 YIL" leaves " 2 YIL".
    std::size_t son = bulunan->son();
    while (son < n.size() && !bosluk_mu(n[son])) ++son;
    return std::string(n.substr(son));
}

// 3. The penal-code article; returns the rest of the line after it.
std::string tck_maddesi(OkunanDosya& d, std::string& n) {
    // Edits n in place. The caller passes the same text on, so the later steps see the repaired
    // article.
    static const Desen TCK765(R"(TCK\s*\(?\s*765\s*\)?)");
    if (TCK765.bulur(n)) {
        d.kanun = "765";
        // Without the law number the next digits are the article: "TCK 765 448" must not be read
        // as article 765.
        n = TCK765.degistir(n, "TCK ");
        d.supheler.emplace_back(SUPHE_765);
    }
    static const Desen AYRAC(R"(TCK\s*(\d{1,3})\s*[?;:,]\s*(\d{1,2})\b)");
    // Misread separators become a slash, so "TCK 142;1" turns into "TCK142/1" and fits the main
    // pattern below.
    n = AYRAC.degistir(n, [](const Eslesme& e) { return "TCK" + e.metin(1) + "/" + e.metin(2); });

    static const Desen DORT_HANE(R"(TCK\s*(\d{4})\s*/)");
    if (auto e = DORT_HANE.ara(n)) {
        int dort = sayi(e->grup(1));
        int uc = sayi(e->grup(1).substr(1));
        // Drops a stray first digit: "TCK 5142/1" has 5142 above 345 and 142 within it, so it
        // becomes "TCK 142/1". The change is reported on the row.
        if (dort > 345 && uc <= 345) {
            d.supheler.push_back(doldur(SUPHE_MADDE_GECERSIZ, {e->grup(1), std::to_string(uc)}));
            n = n.substr(0, e->bas(1)) + std::string(e->grup(1).substr(1)) + n.substr(e->son(1));
        }
    }

    std::size_t madde_sonu = 0;
    // The clause letter must not be followed by two more letters, or the H of "-HAPIS" would be
    // taken for a clause.
    static const Desen ANA(R"(TCK\s*(\d{1,3})\s*/\s*(\d{1,2})?(?:\s*[.\-]\s*([A-Z])(?!\p{L}{2}))?)");
    static const Desen BITISIK(R"(TCK\s*(\d{3})(\d)\s*[.\-]\s*([A-Z])?)");
    static const Desen CIPLAK(R"(TCK\s*(\d{1,3})(?=\s|$))");
    static const Desen PARANTEZ(R"(\((\d{2,3})\s*/\s*(\d{1,2})(?:\s*[-.,]\s*([A-Z]))?[^)]*\))");
    static const Desen UC_RAKAM(R"(\d{3})");
    if (auto e = ANA.ara(n)) {
        d.madde = e->metin(1);
        if (e->var(2) && !e->grup(2).empty()) d.fikra = e->metin(2);
        if (e->var(3)) d.bent = kucuk_ascii(e->grup(3));
        madde_sonu = e->son();
    } else if (auto g = BITISIK.ara(n)) {
        // The slash is missing: "TCK 1421-A" is split into article 142, paragraph 1 and clause a,
        // and reported because the split is a guess.
        d.madde = g->metin(1);
        d.fikra = g->metin(2);
        if (g->var(3)) d.bent = kucuk_ascii(g->grup(3));
        d.supheler.push_back(doldur(SUPHE_MADDE_BOLU, {d.madde_metni()}));
        madde_sonu = g->son();
    } else {
        auto c = CIPLAK.ara(n);
        std::size_t tck = n.find("TCK");
        if (c) madde_sonu = c->son();
        else madde_sonu = tck == std::string::npos ? 0 : tck + 3;
        if (!c && tck == std::string::npos) {
            // No article reference at all: a parenthesised one, or none.
            auto ilk_kelime_dusur = [&](std::string s) {
                // Drops the first word if it has three digits in a row, so that a register number
                // does not reach the sentence reader.
                std::string t = kirp_ascii(s);
                std::size_t b = 0;
                while (b < t.size() && !bosluk_mu(t[b])) ++b;
                if (UC_RAKAM.bulur(t.substr(0, b))) return t.substr(b);
                return t;
            };
            for (const auto& p : PARANTEZ.hepsi(n)) {
                // Numbers above 345 can't be the article; the search goes on with the next
                // bracket.
                if (sayi(p.grup(1)) > 345) continue;
                d.kanun = "TCK";
                d.madde = p.metin(1);
                d.fikra = p.metin(2);
                if (p.var(3)) d.bent = kucuk_ascii(p.grup(3));
                // The bracket is cut out and the text on both sides kept, as the sentence may
                // stand before or after it.
                return ilk_kelime_dusur(n.substr(0, p.bas()) + " " + n.substr(p.son()));
            }
            return ilk_kelime_dusur(n);
        }
        if (c) d.madde = c->metin(1);
        else d.supheler.emplace_back(SUPHE_MADDE_OKUNAMADI);
    }
    // The end was measured in the repaired n, which is also the text being cut.
    std::string kalan = n.substr(std::min(madde_sonu, n.size()));
    // Cut what is left of the word the article ends in; a word glued to the
    // sentence ("-A2YIL") loses only its part before the number.
    static const Desen YAPISIK(R"(^(\S*?)\d+\s*(?:YIL|AY|GUN))");
    if (auto y = YAPISIK.ara(kalan)) return kalan.substr(y->son(1));
    std::size_t i = 0;
    while (i < kalan.size() && !bosluk_mu(kalan[i])) ++i;
    return kalan.substr(i);
}

std::string yuzde(double g) {
    // Rounds to a whole number, so 89.6 is shown as 90 although it is below the threshold.
    return std::to_string(static_cast<long long>(std::llround(g)));
}

// 1. The sentence part ends where the execution kind begins.
std::string ceza_bolumu(const std::string& kalan) {
    // Keeps law and article numbers of the execution part away from the sentence reader. The
    // patterns with 647 and 3713 start at the number, so it is cut off along with its "S.K.".
    // Without a mark the whole rest is searched.
    static const Desen CEZA_SONU(birlestir({K5275, R"(|S\s*\.?\s*K\s*\.|\b647\b\s*S\s*\.?\s*K|\b3713\b\s*S\s*\.?\s*K)"}));
    if (auto e = CEZA_SONU.ara(kalan)) return kalan.substr(0, e->bas());
    return kalan;
}

// 2. Life sentence.
void muebbet_oku(OkunanDosya& d, std::string& ceza) {
    static const Desen MUEBBET(R"((?:(AGIRLAST\w*|AGIR\s*\.?|AG\s*\.)\s*)?MU[EF]B+ET\w*\s*(?:HAPIS\w*)?\s*[+*]?)");
    auto e = MUEBBET.ara(ceza);
    if (!e) return;
    bool agir = e->var(1);
    d.muebbet = agir ? "agir" : "muebbet";
    // The life term is cut out and any plus turned into a blank, so "MUEBBET HAPIS + 2 YIL" leaves
    // "2 YIL" for ceza_oku, which must run after this.
    ceza = ceza.substr(0, e->bas()) + " " + ceza.substr(e->son());
    for (char& c : ceza)
        if (c == '+') c = ' ';
    d.supheler.push_back(std::string(agir ? SUPHE_MUEBBET_AGIR : SUPHE_MUEBBET) + std::string(SUPHE_MUEBBET_EK));
}

// 3. A judicial fine printed in the sentence part.
void adli_para_oku(OkunanDosya& d, std::string& ceza) {
    static const Desen PARA(R"(\d[\d.,]*\s*Y?TL\b\s*(?:-|YERINE|KARSILIGI)?)");
    if (auto e = PARA.ara(ceza)) {
        d.adli_para_tl = kirp_ascii(e->grup(0), " -\t");
        // The amount is removed so that its digits can't be joined to a year, month or day count.
        ceza = ceza.substr(0, e->bas()) + " " + ceza.substr(e->son());
    }
}

// 4. The sentence.
void ceza_oku(OkunanDosya& d, const std::string& ceza) {
    auto [adaylar, duzeltildi] = ceza_adaylari(ceza);
    // Life without a fixed term is a complete sentence: one candidate of 0/0/0 stands in, so the
    // row has a chosen value and no "unreadable" suspicion.
    if (d.muebbet && adaylar.empty()) {
        adaylar = {CezaSuresi{0, 0, 0}};
        duzeltildi = false;
    }
    d.adaylar = adaylar;
    if (adaylar.empty()) {
        d.supheler.emplace_back(SUPHE_CEZA_OKUNAMADI);
        return;
    }
    // With several readings the first is only provisional; all of them stay in adaylar, and the
    // suspicion lists up to four.
    d.secilen = adaylar.front();
    if (adaylar.size() > 1) {
        std::string s(SUPHE_CEZA_BELIRSIZ);
        for (std::size_t i = 0; i < adaylar.size() && i < 4; ++i) {
            if (i) s += " / ";
            s += ceza_yaz_kisa(adaylar[i]);
        }
        d.supheler.push_back(s);
    } else if (duzeltildi) {
        d.supheler.push_back(doldur(SUPHE_CEZA_OCR, {std::to_string(adaylar[0].yil), std::to_string(adaylar[0].ay),
                                                      std::to_string(adaylar[0].gun)}));
    }
}

// 5.–7. Fine conversion, special execution, finality date.
void cevirme_ozel_infaz_kesinlesme(OkunanDosya& d, std::string_view n, const std::string& kalan) {
    static const Desen PARA_CEVRILEN(R"(106\s*/\s*9)");
    if (PARA_CEVRILEN.bulur(kalan)) d.para_cezasindan_cevrilen = true;
    // 110 must follow 5275 with no bracket in between. The whole line is searched here, not just
    // the part after the article.
    static const Desen OZEL_INFAZ(birlestir({K5275, R"([^()]*?\b110\b)"}));
    if (OZEL_INFAZ.bulur(n)) d.ozel_infaz_belgede = true;
    // A point may stand after the abbreviations ("Kes.Tar: 14.09.2019").
    static const Desen KESINLESME(birlestir({R"(KES\w*\s*\.?\s*(?:TAR\w*\s*\.?)?\s*:?\s*)", TARIH}));
    if (auto e = KESINLESME.ara(n)) {
        // A date that is not in the calendar leaves the field absent.
        if (auto t = tarih_grubu(*e)) d.kesinlesme_tarihi = t;
    }
}

// 8.–10. Terror, the special rate 108/9, recidivism by article.
void teror_ve_108(OkunanDosya& d, const std::string& kalan) {
    static const Desen TEROR(R"(\b3713\s*S\s*\.?\s*K\s*\.?\s*(?:MD\s*\.?\s*)?\b17\b|\b3713\s*S\s*\.?\s*K\s*\.?\s*17\s*MD)");
    if (TEROR.bulur(kalan)) {
        d.isaretler.insert("teror");
        d.supheler.emplace_back(SUPHE_TEROR);
    }
    // 108/9 is reported but does not mark recidivism; the next pattern leaves it out for that
    // reason.
    static const Desen M108_9(R"((?<!\d)108\s*/\s*9(?!\d))");
    if (M108_9.bulur(kalan)) d.supheler.emplace_back(SUPHE_108_9);
    static const Desen M108(birlestir({R"(\b108\s*/\s*(?!9(?!\d))\d|)", K5275, R"(\s*S\s*\.?\s*K\s*\.?\s*108\s*MD)"}));
    static const Desen M108_3(R"(108\s*/\s*3)");
    if (M108.bulur(kalan)) {
        d.mukerrir_belgede = true;
        // 108/3 counts as the second time, any other match as the first. mukerrir_kisaltmasi and
        // mukerrir_ek_orani later keep this count.
        d.mukerrir_kez_belgede = M108_3.bulur(kalan) ? 2 : 1;
        std::string s = doldur(SUPHE_108, {std::to_string(d.mukerrir_kez_belgede)});
        if (d.mukerrir_kez_belgede == 2) s += SUPHE_108_3_EK;
        d.supheler.push_back(s);
    }
}

// 11. The execution part.
std::string infaz_bolumu(const std::string& kalan) {
    static const Desen INFAZ_BASI(birlestir({K5275, R"(|\b647\b|\bS\s*\.?\s*K\b|\bKHK\b)"}));
    // Starts at the first execution law named; without one the whole rest is searched.
    std::string infaz = kalan;
    if (auto e = INFAZ_BASI.ara(kalan)) infaz = kalan.substr(e->bas());
    static const Desen TEC(R"(\+\s*T\s*\.?\s*E\s*\.?\s*C\s*\.?\s*(\([^)]*\)))");
    // Removes the abbreviation between the plus and its bracket: "+ T.E.C. (12)" becomes "+(12)".
    return TEC.degistir(infaz, [](const Eslesme& e) { return "+" + e.metin(1); });
}

const Desen& k647() {
    static const Desen K647(R"(\b647\b)");
    return K647;
}

struct OranGun {
    std::string oran;
    int gun;
    std::string gun_metni;
};

// 12.–14. A rate followed by days added for recidivism.
std::optional<OranGun> oran_gun_oku(OkunanDosya& d, const std::string& infaz) {
    std::optional<OranGun> oran_gun;
    // Reads "2/3+365" as rate 2/3 and 365 days. The number must end in GUN or G or close the text,
    // and one that follows AYDA is not an addition.
    static const Desen ORAN_GUN(R"((?<![\d/])([1-3]\s*/\s*[1-4])\s*\)?\s*\+?\s*(?<!AYDA )(\d{1,4})(?!\d)(?:\s*(?:GUN|G)\b|\s*$))");
    if (auto e = ORAN_GUN.ara(infaz)) {
        std::string once = infaz.substr(0, e->bas(2));
        static const Desen AYDA_SONU(R"(AYDA\s+$)");
        if (!AYDA_SONU.bulur(once)) oran_gun = OranGun{bosluksuz(e->grup(1)), sayi(e->grup(2)), e->metin(2)};
    }
    static const Desen ORAN_YIL_AY(
        R"((?<![\d/])([1-3]\s*/\s*[1-4])\s*\)?\s*\+\s*(?:(\d{1,2})\s*YIL)?\s*(?:(\d{1,2})\s*AY)?\s*(?:(\d{1,3})\s*GUN)?)");
    for (const auto& e : ORAN_YIL_AY.hepsi(infaz)) {
        bool yil_ay = (e.var(2) && !e.grup(2).empty()) || (e.var(3) && !e.grup(3).empty());
        // Plain days were handled above; this loop is for additions that name years or months.
        if (!yil_ay) continue;
        // Looks six bytes past the match, because AYDA behind the number gives it another meaning.
        std::string_view cevre = std::string_view(infaz).substr(e.bas(), e.son() - e.bas() + 6);
        if (icerir(cevre, "AYDA")) continue;
        // "2/3+1 YIL 2 AY 5 GUN" gives 365 + 60 + 5 = 430 days. Years and months have no fixed
        // length, so the result is marked approximate.
        int gun = sayi(e.grup(2)) * 365 + sayi(e.grup(3)) * 30 + sayi(e.grup(4));
        oran_gun = OranGun{bosluksuz(e.grup(1)), gun, std::to_string(gun)};
        d.tekerrur_ek_yaklasik = true;
        break;
    }
    // Next to 647 a printed 6 stands for that law's "AYDA 6 GUN", not for days added for
    // recidivism.
    if (oran_gun && oran_gun->gun_metni == "6" && k647().bulur(infaz)) {
        oran_gun.reset();
        d.tekerrur_ek_yaklasik = false;
    }
    return oran_gun;
}

// 15. Escape.
void firar_oku(OkunanDosya& d, const std::string& infaz) {
    if (!icerir(infaz, "FIRAR")) return;
    d.firar_belgede = true;
    static const Desen KEZ(R"(([2-9])\s*(?:\.|KEZ|DEFA|KERE)\s*(?:\w+\s*)?FIRAR)");
    auto e = KEZ.ara(infaz);
    // "3 KEZ FIRAR" gives 3; without a count from 2 to 9 the escape is taken as one.
    d.firar_sayisi = e ? sayi(e->grup(1)) : 1;
    d.firar_kapali = icerir(infaz, "KAPALI");
    d.supheler.emplace_back(SUPHE_FIRAR);
}

// 16. Law 647 (the former execution rule).
void infaz_647_oku(OkunanDosya& d, std::string_view n, const std::string& infaz) {
    static const Desen AYDA_6(R"(AYDA\s*6\s*GUN)");
    if (!k647().bulur(infaz) && !AYDA_6.bulur(infaz)) return;
    static const Desen TCK_RAKAM(R"(TCK\s*\d)");
    // Three outcomes: a penal-code article with its number keeps its law and gets the 647 mark;
    // without one the law becomes 765; another law keeps its name and gets the mark. A row already
    // under 765 needs no change.
    bool tck = d.kanun.empty() || d.kanun == "TCK";
    if (tck && d.madde && TCK_RAKAM.bulur(n)) {
        d.infaz_647 = true;
        d.supheler.emplace_back(SUPHE_647_TCK);
    } else if (tck) {
        d.kanun = "765";
        d.supheler.emplace_back(SUPHE_647_765);
    } else if (d.kanun != "765") {
        d.infaz_647 = true;
        d.supheler.push_back(doldur(SUPHE_647_KANUN, {d.kanun}));
    }
}

// 17. Recidivism by abbreviation.
void mukerrir_kisaltmasi(OkunanDosya& d, const std::string& infaz) {
    static const Desen MUK(R"(\bMUK\w*|MUKERR)");
    // A count taken from article 108 is more exact and must not be overwritten.
    if (d.mukerrir_belgede || !MUK.bulur(infaz)) return;
    static const Desen IKI(R"(2\s*\.?\s*KEZ|IKINCI)");
    d.mukerrir_belgede = true;
    d.mukerrir_kez_belgede = IKI.bulur(infaz) ? 2 : 1;
    d.supheler.push_back(doldur(SUPHE_MUK, {std::to_string(d.mukerrir_kez_belgede)}));
}

// 1/3 and 1/4 are missing on purpose: infaz_orani reads them as the part remitted.
bool gecerli_oran(const std::string& o) { return o == "1/1" || o == "1/2" || o == "2/3" || o == "3/4"; }

// The last valid rate written in the execution part.
std::optional<std::string> yazili_oran(const std::string& infaz) {
    // The look-arounds keep parts of longer numbers out, such as "1/2" in "1/2020" or in "101/2".
    static const Desen ORAN(R"((?<![\d/])([1-3])\s*/\s*([1-4])(?![\d/]))");
    std::optional<std::string> aday;
    for (const auto& e : ORAN.hepsi(infaz)) {
        std::string o = e.metin(1) + "/" + e.metin(2);
        if (gecerli_oran(o)) aday = o;
    }
    return aday;
}

// A rate with recidivism days ("2/3+365") is the rate with those days added.
void mukerrir_ek_orani(OkunanDosya& d, const OranGun& og) {
    d.tekerrur_ek_gun = og.gun;
    d.oran_gosterim = og.oran + "+" + og.gun_metni;
    d.mukerrir_belgede = true;
    // A count of 2 set earlier by 108/3 or by abbreviation is kept.
    if (d.mukerrir_kez_belgede == 0) d.mukerrir_kez_belgede = 1;
    // The rate now lives in oran_gosterim, for example "2/3+365"; a plain rate beside it would
    // contradict it.
    d.oran_belgede.reset();
    d.supheler.push_back(doldur(SUPHE_MUKERRIR_EK, {og.oran, og.gun_metni, og.gun_metni}));
}

// 18. The execution rate.
void infaz_orani(OkunanDosya& d, std::string_view n, const std::string& infaz, const std::optional<OranGun>& oran_gun) {
    // The first source that fits wins: rate with added days, written rate, reduction, rate without
    // its slash, then 108/1-C. If the rate before the added days is not a valid one, the later
    // sources are tried.
    std::optional<std::string> aday = yazili_oran(infaz);
    static const Desen INDIRIM(R"((?<![\d/])1\s*/\s*([34])(?![\d/]))");
    static const Desen PARANTEZ_ORAN(R"(\(\s*([1-3])([1-4])\s*\)?\s*$)");
    static const Desen M108_1_C(R"(108\s*/\s*1\s*-?\s*C\b)");
    std::optional<Eslesme> parantez_oran;
    if (oran_gun && gecerli_oran(oran_gun->oran)) {
        mukerrir_ek_orani(d, *oran_gun);
    } else if (aday) {
        d.oran_belgede = aday;
    } else if (auto ind = INDIRIM.hepsi(infaz); !ind.empty()) {
        std::string payda = ind.back().metin(1);
        // A reduction is turned into the part to be served: 1/3 off leaves 2/3, 1/4 off leaves
        // 3/4. The printed form is kept beside it.
        std::string oran = payda == "3" ? "2/3" : "3/4";
        d.oran_belgede = oran;
        d.oran_indirim_gosterimi = "1/" + payda;
        d.supheler.push_back(doldur(SUPHE_ORAN_INDIRIM, {payda, oran, std::to_string(d.sira)}));
    } else if ((parantez_oran = PARANTEZ_ORAN.ara(n)) &&
               gecerli_oran(parantez_oran->metin(1) + "/" + parantez_oran->metin(2))) {
        // "(23)" at the end of the line is 2/3 with its slash lost; the digits count only if they
        // form a valid rate.
        std::string oran = parantez_oran->metin(1) + "/" + parantez_oran->metin(2);
        d.oran_belgede = oran;
        d.supheler.push_back(doldur(SUPHE_ORAN_BOLU, {oran}));
    } else if (M108_1_C.bulur(infaz)) {
        d.oran_belgede = "2/3";
        d.isaretler.insert("ictima");
        d.supheler.emplace_back(SUPHE_108_1_C);
    } else if (!d.para_cezasindan_cevrilen) {
        // A row converted from a fine may lack a rate, so nothing is reported for it.
        d.supheler.emplace_back(SUPHE_ORAN_OKUNAMADI);
    }
}

}  // namespace

// The order is binding. Life term and fine are cut from the sentence part before ceza_oku reads
// it. The article 108 check precedes the recidivism abbreviation, and infaz_orani comes last
// because it relies on the fine conversion flag and the recidivism count set before it.
void _sure_ve_oran(OkunanDosya& d, std::string_view n, std::string_view kalan_g) {
    std::string kalan(kalan_g);
    std::string ceza = ceza_bolumu(kalan);
    muebbet_oku(d, ceza);
    adli_para_oku(d, ceza);
    ceza_oku(d, ceza);
    cevirme_ozel_infaz_kesinlesme(d, n, kalan);
    teror_ve_108(d, kalan);
    std::string infaz = infaz_bolumu(kalan);
    std::optional<OranGun> oran_gun = oran_gun_oku(d, infaz);
    firar_oku(d, infaz);
    infaz_647_oku(d, n, infaz);
    mukerrir_kisaltmasi(d, infaz);
    infaz_orani(d, n, infaz, oran_gun);
}

OkunanDosya _dosya_satiri(int sira, std::string_view ham, const std::vector<Kelime>* kelimeler) {
    OkunanDosya d;
    d.sira = sira;
    d.ham = std::string(ham);
    std::string n = _norm(ham);

    suc_tarihi_oku(d, n);
    std::string kalan;
    // Another law is tried first; only when none is found does the penal-code reader run, and it
    // may rewrite n for the call below.
    if (auto diger = diger_kanun(d, n)) kalan = *diger;
    else kalan = tck_maddesi(d, n);
    _sure_ve_oran(d, n, kalan);

    // 19. Low OCR confidence on words that carry digits.
    if (kelimeler) {
        std::string liste;
        for (const auto& k : *kelimeler) {
            // A word without a confidence value, as in plain or rebuilt text, raises no doubt.
            // Words without digits are passed over too, since dates, articles and terms depend on
            // the digits.
            if (!k.guven || *k.guven >= GUVEN_ESIGI) continue;
            bool rakam = false;
            for (char c : k.metin) rakam = rakam || (c >= '0' && c <= '9');
            if (!rakam) continue;
            if (!liste.empty()) liste += ", ";
            liste += "'" + k.metin + "' (%" + yuzde(*k.guven) + ")";
        }
        if (!liste.empty()) d.supheler.push_back(std::string(SUPHE_OCR_GUVEN) + liste);
    }
    return d;
}

}  // namespace kovelti
