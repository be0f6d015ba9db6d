// The credit-line grammar (totals, ranges, single dates, undated lines) and the
// validation of a line's days against its period.
#include "domain/muddetname/muddetname_mahsup.hpp"

#include "domain/muddetname/muddetname_desen.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

#include <algorithm>

namespace kovelti {

using namespace muddetname_ic;

namespace {

// Empty when the text gives no number or one above 2,000,000,000. That limit lies below the
// largest 32-bit int, so the narrowing cast cannot overflow.
std::optional<int> tam_sayi(std::string_view s) {
    auto v = rakamlardan_sayi(s);
    if (!v || *v > 2000000000LL) return std::nullopt;
    return int(*v);
}

// The first n code points of a text.
std::string bas_karakterler(std::string_view s, std::size_t n) { return ilk_karakterler(s, n); }

// Groups 1-3 are the start date and 4-6 the end date; aralikli_satir reads them by these numbers,
// so a new capturing group would shift them. The separator is a dash with optional spaces, or a
// word that needs space on both sides.
const std::string& aralik_kalibi() {
    static const std::string k =
        birlestir({TARIH, R"((?:\s*(?:-|–|—)\s*|\s+(?:ILE|ILA|ARASI)\s+))", R"((\d{1,2})\s*[./]\s*(\d{1,2})\s*[./]\s*(\d{4}))"});
    return k;
}

// Only the plus sign is added by hand: 5 gives "+5", -3 gives "-3" and 0 stays "0".
std::string isaretli(long long v) { return (v > 0 ? "+" : "") + std::to_string(v); }

// 1.–5. Totals.
bool toplam_satiri(Muddetname& md, const std::string& n) {
    // The patterns run from most to least specific. DUZ_TOPLAM at the end would also match a
    // two-total line but keep just one number. "TOPLAM: 120 GUN (HAKEDEREK) 100 GUN (KOSULLU)"
    // stores 120 as mahsup_toplam_hakederek and 100 as mahsup_toplam.
    static const Desen IKI_TOPLAM(R"(OPLAM\s*:?\s*(\d+)\s*GUN\s*\(?\s*HAKEDEREK[^)]*\)?\s*(\d+)\s*GUN\s*\(?\s*KOSULLU)");
    if (auto e = IKI_TOPLAM.ara(n)) {
        md.mahsup_toplam_hakederek = tam_sayi(e->grup(1));
        md.mahsup_toplam = tam_sayi(e->grup(2));
        return true;
    }
    static const Desen IKI_ETIKET(R"(OPLAM\s*:?\s*(\d+)\s*GUN\s*-?\s*(HTT|STT)\s*\.?\s*(\d+)\s*GUN\s*-?\s*(HTT|STT))");
    if (auto e = IKI_ETIKET.ara(n)) {
        // The labels may come in either order. With "TOPLAM 100 GUN STT 120 GUN HTT" group 2 is
        // STT, so the HTT figure is taken from group 3 (120) and the other from group 1 (100).
        bool hakederek_once = e->grup(2) == "HTT";
        md.mahsup_toplam_hakederek = tam_sayi(e->grup(hakederek_once ? 1 : 3));
        md.mahsup_toplam = tam_sayi(e->grup(hakederek_once ? 3 : 1));
        return true;
    }
    static const Desen TEK_ETIKET(R"(OPLAM\s*:?\s*(\d+)\s*GUN\s*-?\s*(HTT|STT)\s*\.?\s*$)");
    if (auto e = TEK_ETIKET.ara(n)) {
        // One labelled figure may be half of a pair split over two lines. It serves as the total
        // for now, and its label is remembered in _yarim_toplam so that a later line with the
        // other label can complete it.
        md.mahsup_toplam = tam_sayi(e->grup(1));
        if (e->grup(2) == "HTT") md.mahsup_toplam_hakederek = md.mahsup_toplam;
        md._yarim_toplam = e->metin(2);
        return true;
    }
    static const Desen ES(R"(^\s*(\d+)\s*GUN\s*-?\s*(HTT|STT)\s*\.?\s*$)");
    // Tried only while a half is pending; otherwise "100 GUN STT" falls through and is kept as a
    // waiting day count. After "TOPLAM 120 GUN HTT" has set both totals to 120, "100 GUN STT"
    // lowers mahsup_toplam to 100 and leaves the other at 120. A repeated label does not complete
    // the pair.
    if (md._yarim_toplam) {
        if (auto e = ES.ara(n); e && e->grup(2) != *md._yarim_toplam) {
            if (e->grup(2) == "STT") md.mahsup_toplam = tam_sayi(e->grup(1));
            else md.mahsup_toplam_hakederek = tam_sayi(e->grup(1));
            md._yarim_toplam.reset();
            return true;
        }
    }
    // "TOPLAM MAHSUP: 120 GUN" is a total too, not an undated credit line.
    static const Desen DUZ_TOPLAM(R"(OPLAM\w*(?:\s+MAHSUP\w*)?\s*:?\s*(\S+?)\s*GUN|OPLAM\w*(?:\s+MAHSUP\w*)?\s*:?\s*(\d+)\s*$)");
    if (auto e = DUZ_TOPLAM.ara(n)) {
        // Group 1 is whatever word stands before GUN, digits or not, so it goes through the
        // candidate reader; group 2 is a bare number ending the line.
        auto ad = _sayi_adaylari(e->var(1) ? e->grup(1) : e->grup(2));
        // Only a single possible reading is accepted. An ambiguous or oversized one clears any
        // total set earlier, and the line still counts as handled.
        if (ad.size() == 1 && *ad.begin() <= 2000000000LL) md.mahsup_toplam = int(*ad.begin());
        else md.mahsup_toplam.reset();
        return true;
    }
    return false;
}

// 6.–8. Age reduction, the child bonus, a day count waiting for its range.
bool yas_cocuk_bekleyen(Muddetname& md, const std::string& ham, const std::string& n) {
    static const Desen YAS(R"(^\s*YAS\s*INDIRIM)");
    // The line is consumed without adding a record.
    if (YAS.bulur(n)) return true;
    // Must come before YALNIZ_GUN, which would match the same leading day count. The whole count
    // is a bonus, so gun and cocuk_ek are equal.
    static const Desen COCUK(R"(^\s*(\d{1,5})\s*GUN\b.*GECICI\s*6\s*/\s*4)");
    if (auto e = COCUK.ara(n)) {
        MahsupSatiri m;
        m.tur = std::string(MAHSUP_COCUK_EKI_TUR);
        m.gun = tam_sayi(e->grup(1)).value_or(0);
        m.ham = ham;
        m.tarihsiz = true;
        m.cocuk_ek = m.gun;
        md.mahsuplar.push_back(std::move(m));
        return true;
    }
    static const Desen YALNIZ_GUN(R"(^\s*(\d{1,5})\s*GUN\b)");
    if (auto e = YALNIZ_GUN.ara(n); e && !tarih_deseni().bulur(n)) {
        // Held for a later range that has no count of its own; another such line overwrites it.
        md._bekleyen_gun = tam_sayi(e->grup(1));
        return true;
    }
    return false;
}

// 9. Masked dates and a year glued to the month.
std::string tarihleri_duzelt(const std::string& n) {
    static const Desen MASKE(R"(\*{3,}\s*-\s*\*{3,})");
    // Puts the missing slash back: "01/022020" becomes "01/02/2020". The lookarounds keep it from
    // starting inside a longer number or a complete date, or from cutting a longer digit run.
    static const Desen YAPISIK_YIL(R"((?<![\d/])(\d{1,2})/(\d{2})((?:19|20)\d{2})(?!\d))");
    std::string t = MASKE.degistir(n, " ");
    return YAPISIK_YIL.degistir(t, [](const Eslesme& e) { return e.metin(1) + "/" + e.metin(2) + "/" + e.metin(3); });
}

// 10a. One date and a day count ("Gözaltı: 01.02.2020 3 GÜN").
bool tek_tarihli_satir(Muddetname& md, const std::string& ham, const std::string& t) {
    // The date must open the line or follow a colon. Groups 1-3 are the date and 4 the days.
    static const Desen TEK(birlestir({R"((?:^|:)\s*)", TARIH, R"(\s*(\d{1,4})\s*GUN\b)"}));
    auto e = TEK.ara(t);
    if (!e) return false;
    MahsupSatiri m;
    m.baslangic = m.bitis = tarih_grubu(*e, 1);
    m.gun = tam_sayi(e->grup(4)).value_or(0);
    m.ham = ham;
    m.tek_tarih = true;
    // The match may begin at the colon itself, so two more code points are taken to include it. In
    // "GOZALTI: 01.02.2020 3 GUN" it begins at 7, and the first 9 code points cover the colon.
    // Positions are in code points because the raw and normalised texts can differ in byte length.
    std::size_t kn = kod_nokta_konumu(t, e->bas());
    std::string on = bas_karakterler(ham, kn + 2);
    std::size_t iki_nokta = ham.find(':');
    if (on.find(':') != std::string::npos && iki_nokta != 0 && iki_nokta != std::string::npos)
        m.tur = kirp(ham.substr(0, iki_nokta));
    else
        m.tur = std::string(MAHSUP_VARSAYILAN_TUR);
    if (m.tur.empty()) m.tur = std::string(MAHSUP_VARSAYILAN_TUR);
    md.mahsuplar.push_back(std::move(m));
    return true;
}

// 10b. A label and a day count with no date.
bool etiketli_gun_satiri(Muddetname& md, const std::string& ham, const std::string& t, bool tarih_var) {
    static const Desen ETIKET_GUN(R"(^\p{Lu}[\p{Lu}\s.()]*?\s*:?\s*(\d{1,5})\s*GUN\b)");
    auto e = ETIKET_GUN.ara(t);
    if (!e) return false;
    // Looks at the raw line because masked date pairs are already blanked in t. It runs before the
    // date test, so a masked line that is then refused still leaves its note.
    if (ham.find('*') != std::string::npos) md.notlar.push_back(doldur(NOT_MAHSUP_MASKELI, {ham}));
    // With a date on the line the label reading is unsure: it goes to the
    // unreadable lines below rather than being dropped.
    if (tarih_var) return false;
    MahsupSatiri m;
    // The label is cut from the raw text to keep its spelling. The count is located in an
    // upper-cased copy and carried over as a code point position, which relies on both having the
    // same number of code points.
    std::string buyuk = buyuk_genel(ham);
    std::size_t p = buyuk.find(e->grup(1));
    std::string tur = p == std::string::npos ? std::string() : bas_karakterler(ham, kod_nokta_konumu(buyuk, p));
    tur = kirp_ascii(kirp(tur), " :\t");
    m.tur = tur.empty() ? std::string(MAHSUP_VARSAYILAN_TUR) : tur;
    m.gun = tam_sayi(e->grup(1)).value_or(0);
    m.ham = ham;
    m.tarihsiz = true;
    md.mahsuplar.push_back(std::move(m));
    return true;
}

// 10. No date range: a single date, a label, a signature, or an unreadable line.
bool araliksiz_satir(Muddetname& md, const std::string& ham, const std::string& t) {
    if (tek_tarihli_satir(md, ham, t)) return true;
    static const Desen BASKA(R"(GUM\s*TAR|GIRIS\s*TAR|KEDEREK|SALIVER|EZASI\b)");
    // Lines with these words are left to the caller as not handled. The single-date form is tried
    // first, so a dated credit with a day count is recorded even if it contains one of them.
    if (BASKA.bulur(t)) return false;
    bool tarih_var = tarih_deseni().bulur(t);
    if (etiketli_gun_satiri(md, ham, t, tarih_var)) return true;
    static const Desen IMZA_KODU(birlestir({R"((?:Z\s*\.?\s*K\s*\.?|AB)\s*\d{4,7}\s*)", TARIH, R"(\s*\p{L})"}));
    if (IMZA_KODU.bulur(t)) {
        ++md.atlanan_imza;
        return true;
    }
    static const Desen YALNIZ_TARIH(birlestir({R"(^\s*)", TARIH, R"(\s*$)"}));
    // A lone date is skipped only once a total has been read; before that it lands among the
    // unreadable lines.
    if ((md.mahsup_toplam || md.mahsup_toplam_hakederek) && YALNIZ_TARIH.bulur(t)) {
        ++md.atlanan_imza;
        return true;
    }
    static const Desen GUN_SAYISI(R"(\d\s*GUN\b)");
    // Anything that still shows a date or a day count is kept raw, so a possible credit does not
    // vanish silently.
    if (tarih_var || GUN_SAYISI.bulur(t)) {
        md.mahsup_okunamayan.push_back(ham);
        return true;
    }
    return false;
}

// What follows a range, without the separators before the day count.
std::string aralik_kuyrugu(const std::string& t, std::size_t son) {
    std::string kuyruk = t.substr(son);
    std::size_t i = 0;
    while (i < kuyruk.size()) {
        if (bosluk_mu(kuyruk[i]) || kuyruk[i] == '=' || kuyruk[i] == '-' || kuyruk[i] == ':') { ++i; continue; }
        // These dashes take three bytes in UTF-8, so they are compared and skipped whole, unlike
        // the single-byte separators above.
        if (kuyruk.compare(i, 3, "–") == 0 || kuyruk.compare(i, 3, "—") == 0) { i += 3; continue; }
        break;
    }
    return kuyruk.substr(i);
}

// The day count written after a range; a doubled count ("10 X 2 = 20 GÜN") keeps its bonus.
std::optional<int> aralik_gunu(MahsupSatiri& m, const std::string& kuyruk) {
    static const Desen KATLAMA(R"((\d{1,5})\s*(?:X|×|\*)\s*2\s*=\s*(\d{1,5})\s*GUN)");
    static const Desen GUN_KELIMESI(R"(([^\s(]+?)\s*GUN)");
    static const Desen BAS_SAYI(R"(^(\d+))");
    std::optional<int> gun;
    if (auto e = KATLAMA.ara(kuyruk)) {
        gun = tam_sayi(e->grup(2));
        // The bonus is the difference of the two written figures, 20 - 10 = 10; mahsup_dogrula
        // later subtracts it to recover the plain period.
        m.cocuk_ek = gun.value_or(0) - tam_sayi(e->grup(1)).value_or(0);
        return gun;
    }
    std::string kelime;
    if (auto e = GUN_KELIMESI.ara(kuyruk)) kelime = e->metin(1);
    else if (auto b = BAS_SAYI.ara(kuyruk)) kelime = b->metin(1);
    auto ad = _sayi_adaylari(kelime);
    // With several readings the first candidate is used, whereas a total line demands exactly one.
    // An empty result lets the caller find the count elsewhere.
    if (!ad.empty() && *ad.begin() <= 2000000000LL) gun = int(*ad.begin());
    return gun;
}

// 11. A date range.
void aralikli_satir(Muddetname& md, const std::string& ham, const std::string& t, const Eslesme& aralik) {
    MahsupSatiri m;
    m.baslangic = tarih_grubu(aralik, 1);
    m.bitis = tarih_grubu(aralik, 4);
    std::optional<int> gun = aralik_gunu(m, aralik_kuyrugu(t, aralik.son()));
    std::size_t kn = kod_nokta_konumu(t, aralik.bas());
    std::string tur;
    // Equal lengths mean the match position also fits the raw line, so the label keeps its
    // original letters. If a mask was removed or a slash added, positions no longer line up and
    // the normalised text is used.
    if (karakter_say(ham) == karakter_say(t)) tur = kirp_ascii(kirp(bas_karakterler(ham, kn)), " :-\t");
    else tur = kirp_ascii(t.substr(0, aralik.bas()), " :-");
    m.tur = tur.empty() ? std::string(MAHSUP_VARSAYILAN_TUR) : tur;
    if (!gun) {
        // A waiting count is preferred and cleared, so it serves one range only. Failing that the
        // days are computed from the dates and flagged, and with an unreadable date they are 0.
        if (md._bekleyen_gun) {
            gun = md._bekleyen_gun;
            md._bekleyen_gun.reset();
        } else if (m.baslangic && m.bitis) {
            gun = int(gun_farki(*m.baslangic, *m.bitis));
            m.gun_yazmiyor = true;
        } else {
            gun = 0;
        }
    }
    m.gun = *gun;
    m.ham = ham;
    md.mahsuplar.push_back(std::move(m));
}

}  // namespace

// Lets messages be built even when a date is missing.
std::string tr_(const std::optional<Tarih>& t) { return t ? tr(t) : "?"; }

// The first match wins, so order matters: "ACIK CEZAEVI" is "acik", "CEZAEVI" alone is "kurum",
// and "ACIK" without an institution word is "diger".
std::string mahsup_turu(std::string_view tur) {
    std::string n = _norm(tur);
    if (icerir(n, "DENETIM")) return "denetim";
    if (icerir(n, "GOZALTI") || icerir(n, "GOZ ALTI")) return "gozalti";
    if (icerir(n, "TUTUK")) return "tutukluluk";
    bool kurum = icerir(n, "CEZAEV") || icerir(n, "KURUM") || icerir(n, "INFAZ");
    if (icerir(n, "ACIK") && kurum) return "acik";
    if (kurum || icerir(n, "HUKUMLU")) return "kurum";
    return "diger";
}

// Returns true when the line was consumed. Half totals and waiting day counts are carried in md
// from one call to the next, so lines must be passed in document order. Totals are matched before
// date repair, ranges after it.
bool _mahsup_satiri(Muddetname& md, std::string_view ham_g, std::string_view n_g) {
    std::string ham = kirp(ham_g);
    std::string n(n_g);
    if (toplam_satiri(md, n) || yas_cocuk_bekleyen(md, ham, n)) return true;
    std::string t = tarihleri_duzelt(n);
    static const Desen ARALIK(aralik_kalibi());
    auto aralik = ARALIK.ara(t);
    if (!aralik) return araliksiz_satir(md, ham, t);
    aralikli_satir(md, ham, t, *aralik);
    return true;
}

// Returns a status and its explanation. The checks depend on their order, and s is changed only
// where a child's multiplier is detected, which fills cocuk_ek.
std::pair<std::string, std::string> mahsup_dogrula(MahsupSatiri& s, const std::optional<Tarih>& dogum) {
    const long long gun = s.gun;
    if (s.tarihsiz)
        return {"tamam", "tarih aralığı yazılmamış (" + std::to_string(gun) +
                             " gün; mahsup/ek karar ile verilen süre — kararla kontrol edin)"};
    if (!s.baslangic || !s.bitis) return {"bilinmiyor", "tarih aralığı okunamadı"};
    // The two ends are the same date, so the range would be 0 days and a count above 1 could not
    // be compared with it.
    if (s.tek_tarih) return {"tamam", "tek tarihli satır (" + tr_(s.baslangic) + ", " + std::to_string(gun) + " gün)"};
    const long long F = gun_farki(*s.baslangic, *s.bitis);
    // The stored count was derived from this same range, so comparing them would prove nothing.
    if (s.gun_yazmiyor) return {"bilinmiyor", "belgede gün sayısı okunamadı; aralık " + std::to_string(F) + " gün"};
    // From 10.01.2020 to 01.01.2020 F is -9; a written 9, or 10 with both end days counted, shows
    // that the dates were swapped.
    if (F < 0 && (gun == -F || gun == -F + 1)) {
        std::string dahil = gun == -F + 1 ? " (ilk ve son gün dahil " + std::to_string(-F + 1) + ")" : "";
        return {"ters", "başlangıç ve bitiş TERS yazılmış (" + tr_(s.bitis) + " – " + tr_(s.baslangic) +
                            "); ters çevrilince aralık " + std::to_string(-F) + " gün" + dahil + " = belgedeki " +
                            std::to_string(gun) + " gün — gün sayısı doğru, tarih yazımı hatalı"};
    }
    if (F < 0)
        return {"hata", "bitiş tarihi başlangıçtan önce ve gün sayısı da tutmuyor (ters aralık " + std::to_string(-F) +
                            " gün, belgede " + std::to_string(gun) + ")"};
    std::string tur = _norm(s.tur);
    bool konut = icerir(tur, "ADLI KONTROL") || icerir(tur, "KONUT");
    // Accepts half of F or of F + 1, rounded either way: for F = 10 that is 5 or 6.
    if (konut && (gun == F / 2 || gun == (F + 1) / 2 || gun == (F + 2) / 2))
        return {"tamam", "konutu terk etmeme adli kontrolü: aralık " + std::to_string(F) +
                             " gün, her 2 gün 1 gün sayılır (TCK 63) → belgedeki " + std::to_string(gun) + " gün"};
    // Must precede the plain equality test, which would accept a full count here. For F = 10 and
    // 10 written days, 5 are expected and the difference is +5.
    if (konut && (gun == F || gun == F + 1))
        return {"hata", "konutta infaz / konutu terk etmeme: 2 gün = 1 gün sayılmalı (aralık " + std::to_string(F) +
                            " gün → " + std::to_string((F + 1) / 2) + " gün); belgede tam sayılmış (" +
                            std::to_string(gun) + " gün), fark " + isaretli(gun - (F + 1) / 2) + " gün"};
    if (gun == F) return {"tamam", "aralık " + std::to_string(F) + " gün = belgedeki " + std::to_string(gun) + " gün"};
    // With "10 X 2 = 20 GUN", 20 - 10 = 10 must equal F or F + 1. No birth date is needed.
    if (s.cocuk_ek != 0 && (gun - s.cocuk_ek == F || gun - s.cocuk_ek == F + 1) && icerir(_norm(s.ham), "X"))
        return {"tamam", "belgede '× 2' yazıyor: aralık " + std::to_string(gun - s.cocuk_ek) + " gün × 2 = " +
                             std::to_string(gun) + " gün (çocukken geçen süre, ek " + std::to_string(s.cocuk_ek) +
                             " gün yalnız KS için) — doğum tarihine göre yaşı kontrol edin"};
    // F + 1 is excluded because on a one-day range 2 is both double and the inclusive count; it is
    // left to the inclusive case below. Age is taken at the start date for the whole period.
    if (dogum && gun != F && gun != F + 1) {
        int A = yas(*dogum, *s.baslangic);
        int carpan = 0;
        if (A >= 15 && A < 18 && (gun == 2 * F || gun == 2 * (F + 1))) carpan = 2;
        else if (A < 15 && (gun == 3 * F || gun == 3 * (F + 1))) carpan = 3;
        if (carpan) {
            // The bonus is what exceeds the plain period on the basis that matched: for F = 9, a
            // doubled 20 gives 20 - 10 = 10 and a tripled 27 gives 27 - 9 = 18.
            s.cocuk_ek = int(gun == carpan * F ? gun - F : gun - (F + 1));
            std::string kural = carpan == 2 ? "15-18 yaş: 1 gün = 2 gün" : "15 yaşından küçük: 1 gün = 3 gün";
            return {"tamam", "ÇOCUKKEN geçen süre (" + std::to_string(A) + " yaş): aralık " + std::to_string(F) +
                                 " gün × " + std::to_string(carpan) + " = belgedeki " + std::to_string(gun) +
                                 " gün (5275 md. 107/2, 7242 s.K.: " + kural + ")"};
        }
    }
    if (gun == F + 1)
        return {"dahil", "aralık " + std::to_string(F) + " gün; belgede " + std::to_string(gun) +
                             " gün (ilk ve son gün dahil sayılmış)"};
    // The reported difference is measured from F, not from the inclusive count: F = 9 with 12
    // written gives +3.
    return {"hata", "aralık " + std::to_string(F) + " gün (günler dahil " + std::to_string(F + 1) + "), belgede " +
                        std::to_string(gun) + " gün — fark " + isaretli(gun - F) + " gün"};
}

}  // namespace kovelti
