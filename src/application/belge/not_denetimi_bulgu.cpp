// The figures a NOT section states (KS term, recidivism difference, full-term
// basis, open institution, leap years, other sentences, escapes) against the calculation.
#include <algorithm>
#include <cstdint>

#include "application/belge/not_denetimi.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// Used to turn stated years into days: 28 years become 28 * 365 = 10220, with no leap days added.
constexpr std::int64_t YIL = 365;   // a year of the notes

// What the notes are compared with, read from the result and its reasons.
struct RobotDegerleri {
    std::int64_t ks_gun = 0;
    std::optional<Tarih> acik;
    // This and the two fields below stay empty when no reason line states the figure. The checks
    // take that as a step the calculation did not make, which differs from a figure of zero.
    std::optional<std::int64_t> tekerrur_farki;
    std::optional<std::int64_t> bihakkin_gun;
    std::optional<std::int64_t> ust_sinir;
};

// Expects digits only, since nothing is checked here. The patterns that feed it cap their runs at
// nine digits or fewer, so the 64-bit value cannot overflow.
std::int64_t sayi(std::string_view s) {
    std::int64_t v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// The KS term and the open date come straight from the result; the other three figures exist only
// in the reason texts and are read back from them. The patterns therefore depend on that exact
// wording: if a reason is reworded, its field stays empty without any error and the findings
// change. When several lines match, the last one wins.
RobotDegerleri robot_degerleri(const Sonuc& s) {
    static const Desen fark(R"(108/2 tekerrür farkı (\d{1,9}) gün)");
    // The figure must close the line, as in "= 13140 gün" or "= 13140 gün ile sınırlandı", and
    // have four to six digits, so day counts earlier in the sentence are not taken.
    static const Desen bihakkin(R"((?:sınırlandı|= )\s*[:→]?\s*(?<!\d)(\d{4,6}) gün(?: ile sınırlandı)?\s*$)");
    static const Desen ust(R"(üst sınıra \((\d{1,9}) gün\))");
    RobotDegerleri r;
    r.ks_gun = s.ks_gun;
    r.acik = s.acik_tarihi;
    for (const auto& satir : s.gerekce) {
        if (auto e = fark.ara(satir)) r.tekerrur_farki = sayi(e->grup(1));
        // The pattern is general enough to fit other reasons that end in a day count, so only
        // lines that open with this word are tried.
        if (baslar(satir, "Bihakkın"))
            if (auto e = bihakkin.ara(satir)) r.bihakkin_gun = sayi(e->grup(1));
        if (auto e = ust.ara(satir)) r.ust_sinir = sayi(e->grup(1));
    }
    return r;
}

// pay ÷ payda with two decimals, rounded half away from zero ("27.50").
std::string iki_ondalik(std::int64_t pay, std::int64_t payda) {
    // The sign is settled before both numbers are made positive, because the rounding below works
    // on magnitudes. payda must not be zero.
    const bool eksi = (pay < 0) != (payda < 0) && pay != 0;
    pay = pay < 0 ? -pay : pay;
    payda = payda < 0 ? -payda : payda;
    // Works in half hundredths, then adds one and halves, which rounds without floating point. For
    // 1 ÷ 8: 200 / 8 = 25, (25 + 1) / 2 = 13, giving "0.13".
    const std::int64_t yuzde = (pay * 200 / payda + 1) / 2;
    std::string kesir = std::to_string(yuzde % 100);
    // Keeps two decimals: a remainder of 5 is written "05", otherwise 27.05 would read as 27.5.
    if (kesir.size() < 2) kesir = "0" + kesir;
    return (eksi ? "-" : "") + std::to_string(yuzde / 100) + "." + kesir;
}

std::int64_t mutlak(std::int64_t x) { return x < 0 ? -x : x; }

// The sentence as quoted in a finding.
std::string alinti(const std::string& cumle) {
    // Lengths are counted in characters, not bytes, so a Turkish letter is never cut in half. 157
    // characters and three points make 160 again.
    if (karakter_say(cumle) <= 160) return cumle;
    return ilk_karakterler(cumle, 157) + "...";
}

// Byte offset of the point n characters before `bayt` (the start at most).
std::size_t geri_git(std::string_view s, std::size_t bayt, std::size_t n) {
    while (bayt > 0 && n > 0) {
        // One step back is one character: after the first byte, any UTF-8 continuation bytes
        // (10xxxxxx) are passed over too, so the result never falls inside a letter.
        --bayt;
        while (bayt > 0 && (static_cast<unsigned char>(s[bayt]) & 0xC0) == 0x80) --bayt;
        --n;
    }
    return bayt;
}

// Reads day, month and year from groups g, g + 1 and g + 2. A date that is not in the calendar,
// such as 31.02.2020, gives no value.
std::optional<Tarih> tarih(const Eslesme& e, std::size_t g) {
    Tarih t{std::chrono::year{static_cast<int>(sayi(e.grup(g + 2)))},
            std::chrono::month{static_cast<unsigned>(sayi(e.grup(g + 1)))},
            std::chrono::day{static_cast<unsigned>(sayi(e.grup(g)))}};
    if (!t.ok()) return std::nullopt;
    return t;
}

bool icerir(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }

// One method per kind of statement, all run on each sentence. They match on n, the normalised
// text, which is why the patterns are in plain capitals, and quote q, the readable text. A method
// whose pattern is absent adds nothing. The struct holds references only, so what it is built from
// must outlive it.
struct Denetim {
    const Muddetname& md;
    const RobotDegerleri& r;
    const std::vector<std::string>& ks_yontemleri;
    const std::vector<std::string>& hak_yontemleri;
    std::vector<Bulgu>& bulgular;

    void ekle(std::string_view seviye, std::string mesaj) { bulgular.push_back({std::string(seviye), std::move(mesaj), {}}); }

    void ks_yil_gun(const std::string& n, const std::string& q) {
        // Exactly two digits of years are accepted, and the look-behind stops the match from
        // starting inside a longer number.
        static const Desen d(R"((?<!\d)(\d{2})\s*YIL\s*\+\s*(\d{1,5})\s*GUN)");
        auto e = d.ara(n);
        if (!e) return;
        const std::int64_t y = sayi(e->grup(1)), g = sayi(e->grup(2)), hedef = y * YIL + g;
        const std::string ys = std::to_string(y), gs = std::to_string(g);
        // Up to three days either way count as agreement. "28 YIL + 15 GUN" is 10220 + 15 = 10235
        // days, so 10232 to 10238 agree.
        if (mutlak(hedef - r.ks_gun) <= 3)
            ekle(TAMAM, "NOT ile uyumlu: KS süresi " + ys + " yıl + " + gs + " gün = robot " + std::to_string(r.ks_gun) +
                            " gün");
        else
            ekle(FARK, "NOT'ta KS süresi " + ys + " yıl + " + gs + " gün (" + std::to_string(hedef) +
                           " gün) yazıyor; robot " + std::to_string(r.ks_gun) + " gün buldu — «" + q + "»");
    }

    void tekerrur_farki(const std::string& n, const std::string& q) {
        static const Desen d(R"(ARADAKI\s*FARK\p{L}*\s*(\d{1,5})\s*GUN)");
        auto e = d.ara(n);
        if (!e) return;
        const std::int64_t f = sayi(e->grup(1));
        const std::string fs = std::to_string(f);
        // Without a figure of its own the calculation has nothing to compare, so this is a warning
        // to check and not a difference. The return also guards the dereference below.
        if (!r.tekerrur_farki) {
            ekle(UYARI, "NOT'ta tekerrür farkı " + fs +
                            " gün yazıyor; robot bu hesabı yapmadı (KS 28 yıl tavanına takılmadı) — kontrol edin");
            return;
        }
        const std::string rs = std::to_string(*r.tekerrur_farki);
        // Two days of tolerance. Beyond that, a KS term of exactly 32 * 365 = 11680 days softens
        // the finding to a warning, because the term sits at its ceiling. That case has to be
        // tested before the general difference.
        if (mutlak(f - *r.tekerrur_farki) <= 2)
            ekle(TAMAM, "NOT ile uyumlu: 1/2 ile 2/3 arasındaki tekerrür farkı " + fs + " gün (robot " + rs + ")");
        else if (r.ks_gun == 32 * YIL)
            ekle(UYARI, "NOT'ta tekerrür farkı " + fs + " gün, robot " + rs +
                            " gün — sonuç değişmiyor (iki hesapta da KS 32 yıl tavanında); NOT'taki ceza toplamını "
                            "kontrol edin");
        else
            ekle(FARK, "NOT'ta tekerrür farkı " + fs + " gün, robot " + rs + " gün — «" + q + "»");
    }

    void ks_yil_uzerinden(const std::string& n, const std::string& q) {
        static const Desen d(
            R"(YATACAGI\s*SURE\p{L}*\s*(?:OLAN\s*)?(?<!\d)(\d{2})\s*YIL|(?<!\d)(\d{2})\s*YIL\s*UZERINDEN)");
        // The first match that is not about the full term decides, and the return at the end of
        // the loop body leaves the rest of the sentence unread.
        for (const auto& e : d.hepsi(n)) {
            // The same "30 YIL UZERINDEN" wording is used for the full term, which bihakkin()
            // handles. The match and the 40 characters before it are searched for that word, and
            // such a match is skipped so that it is not compared with the KS term.
            const std::size_t bas = geri_git(n, e.bas(), 40);
            if (icerir(std::string_view(n).substr(bas, e.son() - bas), "BIHAKKIN")) continue;
            // The pattern has two alternatives with a group each, and only one of them takes part
            // in a match.
            const std::int64_t y = sayi(e.var(1) ? e.grup(1) : e.grup(2));
            const std::int64_t t = y * YIL;
            // The years may agree with the KS term or with the upper limit named in the reasons,
            // within ten days. For 28 years that is 10210 to 10230 days.
            const bool uyar = mutlak(t - r.ks_gun) <= 10 || (r.ust_sinir && mutlak(t - *r.ust_sinir) <= 10);
            const std::string ys = std::to_string(y), ks = std::to_string(r.ks_gun);
            if (uyar)
                ekle(TAMAM, "NOT ile uyumlu: koşullu salıverme " + ys + " yıl üzerinden (robot " + ks + " gün)");
            else
                ekle(FARK, "NOT'ta koşullu salıverme " + ys + " yıl üzerinden hesaplandığı yazıyor; robot KS " + ks +
                               " gün (" + iki_ondalik(r.ks_gun, YIL) + " yıl) — «" + q + "»");
            return;
        }
    }

    void bihakkin(const std::string& n) {
        // The years must follow within 80 characters and with no point in between, and the
        // shortest such gap is taken.
        static const Desen d(R"(BIHAKKIN[^.]{0,80}?(?<!\d)(\d{2})\s*YIL)");
        static const Desen fazla(R"(TOPLAM\s*CEZA\p{L}*\s*(?:MIKTAR\p{L}*\s*)?(?:DAN|DEN)?\s*FAZLA)");
        auto e = d.ara(n);
        if (!e) return;
        const std::int64_t y = sayi(e->grup(1));
        const std::string ys = std::to_string(y);
        // Here the sentence says the years exceed the total sentence, so the full term is the
        // total itself. Agreement then means that no limiting figure was read, the reverse of the
        // cases below, so this has to come first.
        if (fazla.bulur(n)) {
            const std::string bas = "NOT: " + ys + " yıl toplam cezadan fazla olduğu için bihakkın = toplam ceza";
            if (!r.bihakkin_gun)
                ekle(TAMAM, bas + " — robot da sınırlamadı, uyumlu");
            else
                ekle(FARK, bas + "; robot ise " + std::to_string(*r.bihakkin_gun) + " gün ile sınırladı");
            return;
        }
        // The note names a limit but no limiting figure was read from the reasons; this asks for a
        // check and leaves before the value is dereferenced.
        if (!r.bihakkin_gun) {
            ekle(UYARI, "NOT'ta bihakkın tahliye " + ys +
                            " yıl üzerinden yazıyor; robot bihakkını sınırlamadı (toplam ceza esas alındı) — kontrol "
                            "edin");
            return;
        }
        const std::int64_t g = *r.bihakkin_gun;
        // Ten days of tolerance: 36 years are 13140 days, so 13130 to 13150 agree.
        if (mutlak(g - y * YIL) <= 10)
            ekle(TAMAM, "NOT ile uyumlu: bihakkın tahliye " + ys + " yıl (" + std::to_string(g) + " gün)");
        else
            ekle(FARK, "NOT'ta bihakkın " + ys + " yıl, robot " + std::to_string(g) + " gün (" + iki_ondalik(g, YIL) +
                           " yıl)");
    }

    void acik_kurum(const std::string& n, const std::string& q) {
        static const Desen d(
            R"(ACIK\p{L}*\s*(?:CEZA\s*)?(?:INFAZ\s*)?KURUM\p{L}*\s*AYRILAMAZ|ACIGA\s*AYRILAMAZ)");
        if (!d.bulur(n)) return;
        // The note denies open prison, so any open date in the result contradicts it, and having
        // none is the agreement.
        if (r.acik)
            ekle(FARK, "NOT'ta hükümlünün AÇIK KURUMA AYRILAMAYACAĞI yazıyor; robot açık tarihi " + tr(r.acik) +
                           " verdi — firar/disiplin bilgisini robota girin (örn. 'firar var') — «" + q + "»");
        else
            ekle(TAMAM, "NOT ile uyumlu: açık kuruma ayrılamaz");
    }

    void artik_yil(const std::string& n, const std::string& q) {
        static const Desen d(R"(ARTIK\s*YIL)");
        // Matches the negated forms, such as "ARTIK YILLAR DIKKATE ALINMADAN" or "HESABA
        // KATILMAKSIZIN". Any other mention of leap years is taken as saying they were counted.
        static const Desen olumsuz(
            R"(ARTIK\s*YIL\p{L}*\s*(?:DIKKATE|HESABA)\s*(?:ALINMA|KATILMA)\s*(?:DAN|KSIZIN|MIS))");
        if (!d.bulur(n)) return;
        const bool ters = olumsuz.bulur(n);
        const std::string yazilan = ters ? "artık yıl DİKKATE ALINMADAN (yıl 365 gün)" : "artık yıllar dikkate alınarak";
        auto artik = [](const std::vector<std::string>& v) {
            return std::find(v.begin(), v.end(), "artik_yil") != v.end();
        };
        auto baska = [](const std::vector<std::string>& v) {
            return std::any_of(v.begin(), v.end(), [](const std::string& y) { return y != "artik_yil"; });
        };
        // The lists name the methods that reproduce the document's dates. "artik_yil" is the
        // leap-year method and every other name counts as a 365-day one; both flags can be true
        // together, and with empty lists both are false.
        const bool artik_tutar = artik(ks_yontemleri) || artik(hak_yontemleri);
        const bool gun365_tutar = baska(ks_yontemleri) || baska(hak_yontemleri);

        std::string liste;
        // Puts the label before each name, as in "KS 'artik_yil'", separated by commas.
        auto yaz = [&](std::string_view on, const std::vector<std::string>& v) {
            std::string s;
            for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::string(on) + " '" + v[i] + "'";
            return s;
        };
        if (ks_yontemleri.empty() && hak_yontemleri.empty()) {
            liste = "hiçbir yöntemle tutmuyor";
        } else {
            liste = yaz("KS", ks_yontemleri);
            if (!ks_yontemleri.empty() && !hak_yontemleri.empty()) liste += "; ";
            liste += yaz("hakederek", hak_yontemleri);
        }

        // An inconsistency is reported only when the dates fit just the opposite of what is
        // written. If the note says 365 days and only "artik_yil" fits, that is a warning; if both
        // kinds fit, the dates cannot tell them apart and the note is accepted.
        if (!artik_tutar && !gun365_tutar)
            ekle(UYARI, "NOT'ta '" + yazilan +
                            "' hesaplandığı yazıyor; belge tarihleri robotun hiçbir yöntemiyle tam tutmuyor — yazılan "
                            "yöntem kontrol edilmeli — «" + q + "»");
        else if (ters && artik_tutar && !gun365_tutar)
            ekle(UYARI, "TUTARSIZLIK: NOT'ta '" + yazilan + "' yazıyor ama belge tarihleri ARTIK YIL ile tutuyor (" +
                            liste + "); yazılanla uygulanan farklı — «" + q + "»");
        else if (!ters && gun365_tutar && !artik_tutar)
            ekle(UYARI, "TUTARSIZLIK: NOT'ta '" + yazilan + "' yazıyor ama belge tarihleri 365 GÜNLÜK yılla tutuyor (" +
                            liste + "); yazılanla uygulanan farklı — «" + q + "»");
        else
            ekle(TAMAM, "NOT ile uyumlu: " + yazilan + " hesaplanmış (" + liste + ")");
    }

    void baska_ceza(const std::string& n) {
        // Groups 1 to 3 are the start and 4 to 6 the end of the period. Up to 200 characters, line
        // breaks included, may stand before the closing words.
        static const Desen d(
            R"((?<!\d)(\d{1,2})[./](\d{1,2})[./](\d{4})\s*-\s*(\d{1,2})[./](\d{1,2})[./](\d{4})(?s:.{0,200}?)INFAZ\s*ETMIS)");
        static const Desen dis(R"(\bD\.?\s*IS\b|TOPLAMA)");
        static const Desen ikinci(R"(IKINCI\s*KEZ\s*MUK|(?<!\d)2\.\s*KEZ\.?\s*MUK)");
        auto e = d.ara(n);
        if (!e) return;
        const auto bas = tarih(*e, 1), son = tarih(*e, 4);
        // If either date is not a real one the period is not judged, but the repeat-offender test
        // further down still runs.
        if (bas && son) {
            const MahsupSatiri* cakisan = nullptr;
            for (const auto& m : md.mahsuplar) {
                // A credit row without both dates cannot be compared, and supervision rows are
                // left out of the overlap test.
                if (!m.baslangic || !m.bitis) continue;
                if (icerir(_norm(m.tur), "DENETIM")) continue;
                // Both comparisons are strict, so periods that only touch do not overlap: a credit
                // starting on 01.03.2010 does not clash with a sentence ending that day.
                if (std::chrono::sys_days(*m.baslangic) < std::chrono::sys_days(*son) &&
                    std::chrono::sys_days(*m.bitis) > std::chrono::sys_days(*bas)) {
                    cakisan = &m;
                    break;
                }
            }
            const std::string aralik = tr(bas) + "-" + tr(son);
            // An overlap is expected when the sentence mentions a merging decision, so this must
            // be asked before the double-counting warning.
            if (cakisan && dis.bulur(n))
                ekle(TAMAM, "NOT: " + aralik + " arası toplama (D.İş) kararı infaz edilmiş; mahsupta gösterilmesi olağan");
            else if (cakisan)
                ekle(UYARI, "NOT'a göre " + aralik + " arası BAŞKA bir ceza infaz edilmiş; bu aralık '" + cakisan->tur +
                                " " + tr(cakisan->baslangic) + "-" + tr(cakisan->bitis) +
                                "' mahsubuyla çakışıyor — bu ceza müddetnamedeki ilamlardan biri değilse çift sayım "
                                "olabilir");
            else
                ekle(TAMAM, "NOT: " + aralik + " arası başka ceza infaz edilmiş — mahsupta sayılmamış, doğru");
        }
        // Independent of the dates, so one sentence can yield two findings here.
        if (ikinci.bulur(n))
            ekle(UYARI, "NOT'ta daha önce 'İKİNCİ KEZ MÜKERRİR' bir ceza infaz edildiği yazıyor — mükerrirlik "
                        "değerlendirmesinde dikkate alın");
    }

    void firar(const std::string& n, const std::string& q) {
        // The bare word is not enough; it must be followed by one of these forms, for example
        // "FIRAR ETMIS" or "FIRAR TARIHI".
        static const Desen d(R"(FIRAR\s*(?:ETMIS|ETTIG|NEDENIYLE|TARIH))");
        if (!d.bulur(n)) return;
        // One mark anywhere is sufficient: a file flagged in the document, or a credit row whose
        // type or raw text has the word. The rows are not matched to the particular escape in the
        // sentence.
        const bool satirda = std::any_of(md.dosyalar.begin(), md.dosyalar.end(),
                                         [](const OkunanDosya& o) { return o.firar_belgede; }) ||
                             std::any_of(md.mahsuplar.begin(), md.mahsuplar.end(), [](const MahsupSatiri& m) {
                                 return icerir(_norm(m.tur), "FIRAR") || icerir(_norm(m.ham), "FIRAR");
                             });
        if (!satirda)
            ekle(UYARI, "NOT'ta FİRAR yazıyor ama ilam/mahsup satırlarında firar işareti yok — «" + q + "»");
        else
            ekle(TAMAM, "NOT ile uyumlu: firar mahsup/ilam satırlarında da işaretli");
    }
};

}  // namespace

std::vector<Bulgu> not_bulgulari(const Muddetname& md, const Sonuc& sonuc, const std::optional<std::string>& yontem,
                                 const std::vector<std::string>& ks_yontemleri,
                                 const std::vector<std::string>& hakederek_yontemleri) {
    // The method the document agrees with is accepted for the callers' sake;
    // the leap-year test reads the method lists instead.
    (void)yontem;
    const std::vector<std::string> cs = cumleler(md);
    if (cs.empty()) return {};
    // r and bulgular are declared before d because d keeps references to them.
    const RobotDegerleri r = robot_degerleri(sonuc);
    std::vector<Bulgu> bulgular;
    Denetim d{md, r, ks_yontemleri, hakederek_yontemleri, bulgular};
    for (const auto& c : cs) {
        const std::string n = _norm(c);
        const std::string q = alinti(c);
        d.ks_yil_gun(n, q);
        d.tekerrur_farki(n, q);
        d.ks_yil_uzerinden(n, q);
        d.bihakkin(n);
        d.acik_kurum(n, q);
        d.artik_yil(n, q);
        d.baska_ceza(n);
        d.firar(n, q);
    }
    // Repeats are recognised by message alone and the first is kept, so order is preserved.
    // Messages that quote their sentence stay separate when the quotes differ.
    std::vector<Bulgu> tekil;
    for (auto& b : bulgular)
        if (std::none_of(tekil.begin(), tekil.end(), [&](const Bulgu& t) { return t.mesaj == b.mesaj; }))
            tekil.push_back(std::move(b));
    return tekil;
}

}  // namespace kovelti
