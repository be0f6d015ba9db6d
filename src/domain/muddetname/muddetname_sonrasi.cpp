// The passes after the main one: the general crime date, the joint-sentence
// list, short-form and article defaults, a credit total found anywhere, and
// ambiguous sentences resolved against the printed total.
#include "domain/muddetname/muddetname_ayristir.hpp"

#include "domain/muddetname/muddetname_desen.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

#include <algorithm>

namespace kovelti {

using namespace muddetname_ic;

namespace {

// Removes each suspicion that contains at least one of the parts. Call it before adding the
// replacement text, which may contain the same words and would be removed too.
void sil(std::vector<std::string>& supheler, std::initializer_list<std::string_view> parcalar) {
    std::erase_if(supheler, [&](const std::string& s) {
        return std::any_of(parcalar.begin(), parcalar.end(), [&](std::string_view p) { return icerir(s, p); });
    });
}

// "?" is the placeholder for an article that is still unknown, so such a row remains open to a
// real article from the joint-sentence list.
bool maddesiz(const OkunanDosya& d) { return !d.madde || *d.madde == "?"; }

// True when the row's date is only the register-year assumption. Such a date is present but may be
// replaced, and the suspicion text is the sole trace of that.
bool defter_yili(const OkunanDosya& d) {
    return std::any_of(d.supheler.begin(), d.supheler.end(), [](const std::string& s) { return icerir(s, ANAHTAR_DEFTER_YILI); });
}

// 1. Old documents give one crime date for all rows in their header block.
void genel_suc_tarihi(Muddetname& md) {
    std::vector<OkunanDosya*> ilgili;
    for (auto& d : md.dosyalar)
        if (!d.suc_tarihi || defter_yili(d)) ilgili.push_back(&d);
    if (ilgili.empty()) return;
    const std::string* deger = nullptr;
    for (const auto& [e, v] : md.alanlar)
        if (icerir(_norm(e), "SUC TAR")) { deger = &v; break; }
    if (!deger) return;
    // Kept in a named variable because the matches below point into it.
    std::string normal_deger = _norm(*deger);
    auto tarihler = tarih_deseni().hepsi(normal_deger);
    // Two dates in the field would leave it open which one is the crime date, so only a single one
    // is used.
    if (tarihler.size() != 1) return;
    auto t = tarih_grubu(tarihler[0]);
    if (!t) return;
    static const Desen K647(R"(\b647\b)");
    static const Desen B5275(K5275);
    for (OkunanDosya* d : ilgili) {
        d->suc_tarihi = t;
        // With several rows the header date may not fit each of them. The non-empty mark keeps it
        // provisional, so the joint-sentence list can still replace it.
        if (md.dosyalar.size() > 1) d->suc_tarihi_eksik = "yok";
        sil(d->supheler, {SUPHE_SUC_OKUNAMADI, ANAHTAR_DEFTER_YILI});
        d->supheler.push_back(doldur(SUPHE_GENEL_SUC_TARIHI, {tr(t)}));
        if (!d->madde) {
            std::string n = _norm(d->ham);
            Tarih sinir{std::chrono::year{2005}, std::chrono::June, std::chrono::day{1}};
            // Law 647 in the row settles it regardless of the date. Otherwise the date must lie
            // before sinir, with neither K5275 nor KHK in the row; a date equal to sinir does not
            // count as earlier.
            if (K647.bulur(n) || (*t < sinir && !B5275.bulur(n) && !icerir(n, "KHK"))) d->kanun = "765";
            sil(d->supheler, {SUPHE_MADDE_OKUNAMADI});
            d->madde = "?";
            d->supheler.push_back(doldur(d->kanun == "765" ? SUPHE_ESKI_765 : SUPHE_ESKI_DIGER, {std::to_string(d->sira)}));
        }
    }
}

// 2. The joint-sentence list under old documents completes rows that lack parts.
void _ictima_listesi(Muddetname& md, const std::vector<std::string>& normal_satirlar) {
    bool ilgili = std::any_of(md.dosyalar.begin(), md.dosyalar.end(), [](const OkunanDosya& d) {
        return !d.suc_tarihi || maddesiz(d) || !d.secilen || defter_yili(d) || icerir(_norm(d.ham), "CEZA BILGILERI");
    });
    if (!ilgili) return;
    // Lines are joined first because one list entry can run over several of them.
    std::string hepsi;
    for (const auto& n : normal_satirlar) {
        if (!hepsi.empty()) hepsi += ' ';
        hepsi += n;
    }
    // Groups: the optional entry number, the sentence before "HAPIS CEZASI", and the parenthesis
    // holding article and date. The length limits keep a match from running across unrelated text.
    static const Desen GIRDI(
        R"((?:(?:^|(?<=\s))(\d{1,3})\)\s*)?[^()]{0,300}?ILAMI\s*ILE\s*VERILEN\s*(.{1,40}?)\s*HAPIS\s*CEZASI\w*\s*\(([^()]{5,120})\))");
    // "142/1-B" gives 142, 1 and B. The checks around the digits reject pieces of a slash date
    // such as 01/02 before a four-digit year, and file numbers such as 2012/34.
    static const Desen MADDE(R"((?<![\d/])(\d{2,3})\s*/\s*(\d{1,2})(?!\d)(?:\s*-\s*([A-Z])(?![A-Z]))?(?!\s*/\s*\d{4}))");
    struct Girdi {
        std::string no, metin;
        std::optional<CezaSuresi> ceza;
        std::optional<std::string> madde, fikra, bent;
        std::optional<Tarih> tarih;
    };
    std::vector<Girdi> girdiler;
    for (const auto& e : GIRDI.hepsi(hepsi)) {
        Girdi g;
        g.no = e.var(1) ? e.metin(1) : std::to_string(girdiler.size() + 1);
        g.metin = kirp(e.grup(0));
        auto [ad, duz] = ceza_adaylari(e.grup(2));
        (void)duz;
        // Only an unambiguous reading is taken; otherwise the entry has no sentence and can
        // neither contradict nor fill a row.
        if (ad.size() == 1) g.ceza = ad.front();
        std::string parantez = e.metin(3);
        if (auto m = MADDE.ara(parantez)) {
            g.madde = m->metin(1);
            g.fikra = m->metin(2);
            if (m->var(3)) {
                std::string b = m->metin(3);
                for (char& c : b) c = char(c - 'A' + 'a');
                g.bent = b;
            }
        }
        if (auto t = tarih_deseni().ara(parantez)) g.tarih = tarih_grubu(*t);
        girdiler.push_back(std::move(g));
    }
    // Entries and rows are paired by position alone, so one entry too many or too few would shift
    // the data onto wrong rows.
    if (girdiler.size() != md.dosyalar.size()) return;
    for (std::size_t i = 0; i < girdiler.size(); ++i) {
        const auto& d = md.dosyalar[i];
        // One contradicting sentence shows that the pairing is wrong. This check finishes for all
        // rows before the first change, so a rejected list leaves the record untouched.
        if (d.secilen && girdiler[i].ceza && !ceza_esit(d.secilen, girdiler[i].ceza)) return;
    }
    static const Desen TEROR_17(R"(3713.{0,12}?\b17\b)");
    for (std::size_t i = 0; i < girdiler.size(); ++i) {
        auto& d = md.dosyalar[i];
        const auto& g = girdiler[i];
        std::vector<std::string> alinan;
        if (!d.secilen && g.ceza) {
            // Leaving a single candidate makes _toplamla_coz count this row as fixed instead of
            // trying alternatives for it.
            d.adaylar = {*g.ceza};
            d.secilen = g.ceza;
            sil(d.supheler, {ANAHTAR_CEZA_OKUNAMADI});
            alinan.emplace_back("ceza");
        }
        // A date already present gives way only if it is marked as incomplete or provisional.
        if (g.tarih && (!d.suc_tarihi || !d.suc_tarihi_eksik.empty())) {
            d.suc_tarihi = g.tarih;
            d.suc_tarihi_eksik.clear();
            sil(d.supheler, {ANAHTAR_SUC_TARIHI, ANAHTAR_DEFTER_YILI});
            alinan.push_back("suç tarihi " + tr(g.tarih));
        }
        if (g.madde && (maddesiz(d) || (d.kanun != "TCK" && TEROR_17.bulur(_norm(d.ham))))) {
            // Has to come before kanun and madde are overwritten, since afterwards nothing in
            // those fields would show that the row cited 3713/17.
            if (d.kanun == "3713" && d.madde && *d.madde == "17") d.isaretler.insert("teror");
            d.kanun = "TCK";
            d.madde = g.madde;
            d.fikra = g.fikra;
            d.bent = g.bent;
            sil(d.supheler, {ANAHTAR_MADDE, ANAHTAR_TCK_DISI});
            alinan.push_back("madde " + d.madde_metni());
        }
        if (!alinan.empty()) {
            std::string ne;
            for (const auto& a : alinan) ne += (ne.empty() ? "" : ", ") + a;
            d.supheler.push_back(doldur(SUPHE_ICTIMA_LISTESI, {ne, g.no, g.metin}));
        }
    }
}

// 5. A credit total printed somewhere when no credit line was read.
void toplam_ara(Muddetname& md, const std::vector<std::string>& normal_satirlar) {
    // A total or any credit line already read takes precedence over this search.
    if (md.mahsup_toplam || md.mahsup_toplam_hakederek || !md.mahsuplar.empty()) return;
    // The first letter is left out, so a total whose T was lost is found too. "TOPLAM: 245 GUN"
    // gives 245.
    static const Desen TOPLAM(R"(OPLAM\W*(\d{1,5})\s*GUN)");
    std::optional<std::string> bulunan;
    for (const auto& [e, v] : md.alanlar) {
        std::string n = _norm(e + " " + v);
        if (auto m = TOPLAM.ara(n)) { bulunan = m->metin(1); break; }
    }
    if (!bulunan)
        for (const auto& n : normal_satirlar)
            if (auto m = TOPLAM.ara(n)) { bulunan = m->metin(1); break; }
    if (!bulunan) return;
    md.mahsup_toplam = int(rakamlardan_sayi(*bulunan).value_or(0));
    md.notlar.push_back(doldur(NOT_MAHSUP_TOPLAM_KULLANILDI, {std::to_string(*md.mahsup_toplam)}));
}

// Combinations multiply with each ambiguous row: fourteen rows with two readings each make 16384,
// fifteen already 32768.
constexpr long long EN_COK_DENEME = 20000;

}  // namespace

// Adds up the settled sentences, then tries combinations of the candidates of the ambiguous rows
// against the printed total. Rows change only after the search, and only if exactly one match was
// counted.
void _toplamla_coz(Muddetname& md) {
    if (!md.ceza_toplam || md.dosyalar.empty()) return;
    std::vector<OkunanDosya*> belirsiz;
    long long y = 0, a = 0, g = 0;
    for (auto& d : md.dosyalar) {
        if (d.adaylar.size() > 1) belirsiz.push_back(&d);
        else if (d.adaylar.size() == 1 && d.secilen) y += d.secilen->yil, a += d.secilen->ay, g += d.secilen->gun;
    }
    if (belirsiz.empty()) return;
    // Carries 30 days into a month and 12 months into a year. 1 year 11 months 45 days becomes 2
    // years 0 months 15 days, so differently written equal sums compare equal.
    auto normal = [](long long yy, long long aa, long long gg) {
        aa += gg / 30;
        gg %= 30;
        yy += aa / 12;
        aa %= 12;
        return std::tuple(yy, aa, gg);
    };
    CezaSuresi t = ceza_normal(*md.ceza_toplam);
    auto hedef = std::tuple((long long)t.yil, (long long)t.ay, (long long)t.gun);
    std::vector<std::size_t> sec(belirsiz.size(), 0), bulunan;
    int uyan = 0;
    for (long long deneme = 0; deneme < EN_COK_DENEME; ++deneme) {
        long long yy = y, aa = a, gg = g;
        for (std::size_t i = 0; i < belirsiz.size(); ++i) {
            const auto& c = belirsiz[i]->adaylar[sec[i]];
            yy += c.yil, aa += c.ay, gg += c.gun;
        }
        if (normal(yy, aa, gg) == hedef) {
            // A second match means the total cannot decide between them, so all rows keep their
            // suspicions.
            if (++uyan == 2) return;
            bulunan = sec;
        }
        // Counts like an odometer with the last row turning fastest: for 2 and 3 candidates the
        // order is 0-0, 0-1, 0-2, 1-0. When the first row wraps as well, all combinations are
        // done.
        std::size_t i = sec.size();
        bool bitti = true;
        while (i > 0) {
            --i;
            if (++sec[i] < belirsiz[i]->adaylar.size()) { bitti = false; break; }
            sec[i] = 0;
        }
        if (bitti) break;
    }
    if (uyan != 1) return;
    for (std::size_t i = 0; i < belirsiz.size(); ++i) {
        auto& d = *belirsiz[i];
        d.secilen = d.adaylar[bulunan[i]];
        std::erase_if(d.supheler, [](const std::string& s) { return baslar(s, ANAHTAR_CEZA_BELIRSIZ); });
        d.supheler.push_back(doldur(SUPHE_TOPLAMLA_SECILDI, {std::to_string(d.secilen->yil), std::to_string(d.secilen->ay),
                                                             std::to_string(d.secilen->gun)}));
    }
    md.notlar.push_back(doldur(NOT_TOPLAMLA_COZULDU, {std::to_string(belirsiz.size())}));
}

namespace muddetname_ic {

// The order matters: the list may replace provisional header dates and "?" articles, the defaults
// below touch only rows still without an article, and the total is compared last, when sentences
// from the list already count.
void sonraki_gecisler(Muddetname& md, const std::vector<std::string>& normal_satirlar) {
    genel_suc_tarihi(md);
    _ictima_listesi(md, normal_satirlar);
    if (md.kisa_bicim) md.notlar.emplace_back(NOT_KISA_BICIM);
    static const Desen B5275(K5275);
    for (auto& d : md.dosyalar) {
        // "?" counts as set here, so a row that got its note from the header-date pass is not
        // noted twice.
        if (d.madde) continue;
        if (md.kisa_bicim) {
            if (!d.secilen) continue;
            d.madde = "?";
            d.madde_eksik = true;
            d.supheler.push_back(doldur(SUPHE_KISA_BICIM_MADDE, {std::to_string(d.sira)}));
        } else {
            std::string n = _norm(d.ham);
            // The default needs a date, a sentence and a mention of K5275 or KHK; any other row
            // keeps its missing article and its suspicions.
            if (!d.suc_tarihi || !d.secilen || !(B5275.bulur(n) || icerir(n, "KHK"))) continue;
            d.madde = "?";
            d.madde_eksik = true;
            sil(d.supheler, {SUPHE_MADDE_OKUNAMADI});
            d.supheler.push_back(doldur(SUPHE_MADDE_YAZMIYOR, {std::to_string(d.sira)}));
        }
    }
    toplam_ara(md, normal_satirlar);
    _toplamla_coz(md);
}

}  // namespace muddetname_ic

}  // namespace kovelti
