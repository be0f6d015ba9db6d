// The main pass of the document parser: each line goes to notes, signature,
// credit section, dates, total, ilam rows or the unrecognised list.
#include "domain/muddetname/muddetname_ayristir.hpp"

#include "domain/muddetname/muddetname_desen.hpp"
#include "domain/muddetname/muddetname_ilam.hpp"
#include "domain/muddetname/muddetname_mahsup.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

#include <algorithm>

namespace kovelti {

using namespace muddetname_ic;

namespace {

// Matches two dates joined by a dash or by the words ILE, ILA or ARASI. The first date fills
// groups 1 to 3, the second groups 4 to 6.
const Desen& aralik_deseni() {
    static const Desen d(birlestir({TARIH, R"((?:\s*(?:-|–|—)\s*|\s+(?:ILE|ILA|ARASI)\s+))", TARIH}));
    return d;
}

// TAM must fit the whole line: an official title alone, capitals ending in a number of 4 to 7
// digits with an optional date in front, or a name, a slashed date and another name. ICINDE finds
// a title next to an e-signature mark or a number anywhere in the line.
bool imza_mi(std::string_view n) {
    static const std::string AD = R"((?:\p{Lu}+(?:\s+\d{4,7})?\s+){1,3}\p{Lu}+(?:\s+\d{4,7})?)";
    static const std::string EGIK_TARIH = R"(\d{1,2}\s*/\s*\d{1,2}\s*/\s*\d{4})";
    static const Desen TAM(birlestir({
        R"(^\s*(?:ZABIT\s*KATIBI|KATIP|CUMHURIYET\s*SAVCISI|C\.\s*SAVCISI|SAVCI|E-?\s*IMZALIDIR|INFAZ\s*MEMURU)",
        R"(|YAZI\s*ISLERI\s*MUDURU|MUAVIN|SICIL(?:\s*NO)?\s*:?\s*\d*)\s*$)",
        R"(|^\s*(?:)", EGIK_TARIH, R"(\s*)?[\p{Lu}.\s]{4,61}\s\d{4,7}\s*$)",
        R"(|^\s*)", AD, R"(\s*)", EGIK_TARIH, R"(\s*)", AD, R"(\s*$)"}));
    static const Desen ICINDE(R"((?:ZABIT\s*KATIBI|CUMHURIYET\s*SAVCISI).*E-?\s*IMZALI|\d{5,7}\s*ZABIT\s*KATIBI)");
    return TAM.bulur(n) || ICINDE.bulur(n);
}

// Title case on a Turkish text ("TUTUKLULUK" → "Tutukluluk").
std::string baslik_harfi(std::string_view s) {
    // Lowers the whole text first, then raises the first character of each word. Only a plain
    // space starts a new word, so a letter after a bracket or hyphen stays small.
    std::string r;
    bool bas = true;
    std::u32string k = kod_noktalari(kucuk_tr(s));
    for (char32_t c : k) {
        std::string h = utf8_yaz(c);
        if (bas && c != U' ') h = buyuk_tr(h);
        bas = c == U' ';
        r += h;
    }
    return r;
}

// Short-form credit rows ("01.02.2020 03.02.2020 2 GUN (Gözaltı)"); true when taken.
bool kisa_bicim_mahsup(Muddetname& md, const std::string& ham, const std::string& n) {
    // Groups: 1 to 3 the start date, 4 to 6 the optional end date, 7 the day count, 8 the kind in
    // brackets.
    static const Desen SATIR(birlestir({TARIH, R"((?:\s*)", TARIH, R"()?\s*(\d[\d.]*)\s*GUN\s*\(([^)]*)\))"}));
    auto hepsi = SATIR.hepsi(n);
    // Two rows on one line are proof enough. A single one is taken only after a short-form header
    // and while no credit is stored; otherwise it is left to the ordinary credit reader.
    if (!(hepsi.size() >= 2 || (hepsi.size() == 1 && md.kisa_bicim && md.mahsuplar.empty()))) return false;
    // The kind is cut from the raw line to keep its Turkish letters. Match offsets are bytes in n,
    // so they are turned into character positions, which fit ham only when both texts have the
    // same length; if not, the normalised text is used.
    bool ayni_boy = karakter_say(ham) == karakter_say(n);
    auto ham_parca = [&](std::size_t b, std::size_t s) -> std::string {
        if (!ayni_boy) return std::string(std::string_view(n).substr(b, s - b));
        std::size_t kb = kod_nokta_konumu(n, b), ks = kod_nokta_konumu(n, s);
        std::u32string k = kod_noktalari(ham);
        return utf8_yaz(std::u32string_view(k).substr(kb, ks - kb));
    };
    for (const auto& e : hepsi) {
        MahsupSatiri m;
        m.baslangic = tarih_grubu(e, 1);
        bool bitis = e.var(4);
        if (bitis) m.bitis = tarih_grubu(e, 4);
        // Points are dropped, so "1.234" gives 1234. A count that can't be read or would not fit
        // an int becomes 0.
        long long gun = rakamlardan_sayi(e.grup(7)).value_or(0);
        m.gun = gun > 2000000000LL ? 0 : int(gun);
        m.tur = baslik_harfi(kirp(ham_parca(e.bas(8), e.son(8))));
        // The match positions count from the start of n, while grup(0) starts at the match, hence
        // the subtraction of e.bas().
        std::string bas = kirp(std::string(e.grup(0).substr(0, e.bas(3) + e.grup(3).size() - e.bas())));
        std::string son = bitis ? std::string(std::string_view(n).substr(e.bas(4), e.son(6) - e.bas(4))) : std::string();
        m.ham = bas + " " + son + " " + std::to_string(m.gun) + " gün (" + m.tur + ")";
        // Depends on whether an end date is printed, not on its validity: "31.02.2020" as the end
        // leaves bitis absent and tek_tarih false.
        m.tek_tarih = !bitis;
        md.mahsuplar.push_back(std::move(m));
    }
    // The total may follow the rows on the same line. The pattern starts at "OPLAM", so a lost
    // first letter does no harm.
    static const Desen TOPLAM(R"(OPLAM\s*:?\s*(\d[\d.]*)\s*GUN)");
    if (auto t = TOPLAM.ara(n)) {
        auto v = rakamlardan_sayi(t->grup(1));
        if (v && *v <= 2000000000LL) md.mahsup_toplam = int(*v);
    }
    return true;
}

// Where the main pass stands in the document.
struct Bolumler {
    // Only ilam is ever cleared again, by an entry or release line. The other three stay set to
    // the end of the document once raised.
    bool mahsup = false, imza = false, notlar = false, ilam = false;
};

// 1. The notes section: everything from its label on. True when the line is taken.
bool not_satiri(Muddetname& md, Bolumler& b, const std::string& ham, const std::string& ham_kirp, const std::string& n) {
    static const Desen NOT_BASI(R"(^\s*NOT(?:LAR)?\s*\d*\s*:)");
    auto not_etiketi = NOT_BASI.ara(n);
    // Once the notes section is open, each later line is taken here, so no ilam row or date is
    // read from it by the main pass.
    if (!not_etiketi && !b.notlar) return false;
    std::string govde = ham_kirp;
    if (not_etiketi && !b.notlar) {
        // The label is found in the normalised text but cut from the raw one by character
        // position. The min keeps the cut inside ham if normalising changed the length.
        std::size_t kn = kod_nokta_konumu(n, not_etiketi->son());
        std::u32string k = kod_noktalari(ham);
        govde = kirp(utf8_yaz(std::u32string_view(k).substr(std::min(kn, k.size()))));
    }
    b.notlar = true;
    std::string gn = _norm(govde);
    // Notes may hold the credit rows themselves. They are read as such only while no total is
    // known and any stored credits also came from the notes, so credits of the body are not
    // counted twice.
    bool toplam_var = md.mahsup_toplam || md.mahsup_toplam_hakederek;
    if ((md.mahsuplar.empty() || md._not_mahsup) &&
        (aralik_deseni().bulur(gn) || (md._not_mahsup && icerir(gn, "OPLAM"))) && !toplam_var) {
        // Set before the attempt and kept even if the line is refused; from now on a note with
        // "OPLAM" is tried as well.
        md._not_mahsup = true;
        if (_mahsup_satiri(md, govde, gn)) return true;
    }
    // notlar keeps the full line, belge_notlari the text without the label that opened the
    // section.
    md.notlar.push_back(ham_kirp);
    if (!govde.empty()) md.belge_notlari.push_back(govde);
    return true;
}

// 2. Long prose after the credit total.
bool uzun_metin(Muddetname& md, const std::string& ham_kirp, const std::string& n) {
    // A leading number with a bracket, point or dash marks a numbered row, and a date range within
    // the first 40 characters marks a credit row; neither is prose, however long. A range further
    // into the text does not count.
    static const Desen RAKAM_BASI(R"(^\s*\d+\s*[).\-])");
    if (!(md.mahsup_toplam || md.mahsup_toplam_hakederek) || karakter_say(ham_kirp) <= 120 || RAKAM_BASI.bulur(n) ||
        aralik_deseni().bulur(ilk_karakterler(n, 40)))
        return false;
    md.notlar.push_back(ham_kirp);
    md.belge_notlari.push_back(ham_kirp);
    return true;
}

// 3. The signature block.
bool imza_satiri(Muddetname& md, Bolumler& b, const std::string& n) {
    static const Desen B5275(K5275);
    // The flag outlives the line that raised it, so the lines below a signature are skipped too.
    // Those naming TCK or 5275 still pass, which keeps ilam rows printed after a signature.
    if (imza_mi(n)) b.imza = true;
    if (!b.imza || icerir(n, "TCK") || B5275.bulur(n)) return false;
    ++md.atlanan_imza;
    return true;
}

// 4a. Section headings; true for the credit heading, which ends the line's work.
bool bolum_basligi(Muddetname& md, Bolumler& b, const std::string& n, bool tarih_var) {
    static const Desen GUN_SAYISI(R"(\d+\s*GUN)");
    static const Desen ILAM_NO(R"((?:\bI|\b)LAM\s*NO\b)");
    // A heading that names the ilams too ("ILAM VE MAHSUP BILGILERI", an ilam
    // table with a Mahsup column) does not open the credit section.
    if (icerir(n, "MAHSUP") && !tarih_var && !GUN_SAYISI.bulur(n) && !icerir(n, "ILAM")) {
        // Takes effect from the next line on. The ilam flag is left as it is.
        b.mahsup = true;
        return true;
    }
    // The line is not used up here: a header that also carries data still goes through the later
    // steps.
    if (ILAM_NO.bulur(n) || icerir(n, "CEZA SURESI VE CEZA TURU")) {
        b.ilam = true;
        // A header that also names the crime date or the article is a full table.
        if (icerir(n, "CEZA SURESI") &&
            (icerir(n, "CEZA SURESI VE CEZA TURU") || !(icerir(n, "SUC TAR") || icerir(n, "MADDE"))))
            md.kisa_bicim = true;
    }
    return false;
}

// 4b. The total of sentences joined by concurrence; true when the line states one.
bool ictima_toplami(Muddetname& md, const std::string& n) {
    static const Desen ICTIMA(R"(ICTIMALI\s*OLARAK\s*VERILEN(.*?)HAPIS)");
    auto ictima = ICTIMA.ara(n);
    if (ictima && !md.ceza_toplam) {
        // The total is stored only when the text has a single reading and no total is known yet.
        auto [ad, duz] = ceza_adaylari(ictima->grup(1));
        (void)duz;
        if (ad.size() == 1) md.ceza_toplam = ad.front();
    }
    // True even when no total was stored, which stops tarih_satiri from reading the same line as a
    // "CEZASI" total.
    return ictima.has_value();
}

// 4c. Credit rows and totals; true when the line is taken.
bool mahsup_isi(Muddetname& md, Bolumler& b, const std::string& ham, const std::string& n) {
    // Needs at least one thousands group, as in "TOPLAM : 1.234 GUN". A total without a point goes
    // on to the ordinary credit reader.
    static const Desen BINLIK_TOPLAM(R"(^\s*TOPLAM\s*:?\s*(\d{1,3}(?:\.\d{3})+)\s*GUN)");
    static const Desen ILAM_BITIR(R"(GIRIS\s*TAR|INFAZA\s*BASLAMA|KEDEREK|SALIVER)");
    static const Desen MAHSUP_BASI(birlestir({R"(^\s*(?:GOZALTI|TUTUKLULUK|MAHSUP\s*KARARI|CEZAEVINDE|DENETIM)\w*\s*:?\s*)",
                                              TARIH, R"(\s*-\s*)", TARIH, R"(.{0,25}?GUN\b)"}));
    if (kisa_bicim_mahsup(md, ham, n)) return true;
    if (auto e = BINLIK_TOPLAM.ara(n)) {
        auto v = rakamlardan_sayi(e->grup(1));
        if (v && *v <= 2000000000LL) md.mahsup_toplam = int(*v);
        return true;
    }
    // Must come before the row test in siniflandir: with the flag down, a sentence on an entry or
    // release line no longer passes as a row of the ilam section.
    if (ILAM_BITIR.bulur(n)) b.ilam = false;
    // Outside the credit section a line must open with a credit kind, followed by a date range and
    // GUN within 25 characters.
    return (b.mahsup || MAHSUP_BASI.bulur(n)) && _mahsup_satiri(md, ham, n);
}

// 4d. Birth, entry, release dates and the total sentence; true when the line is one of them.
bool tarih_satiri(Muddetname& md, const std::string& n, bool ictima) {
    // The labels are matched without their first letters, so "DOGUM TARIHI" and a clipped "GUM
    // TARIHI" both fit.
    static const Desen GUM_TAR(R"(GUM\s*TAR)");
    static const Desen GIRIS_TAR(R"(GIRIS\s*TAR|INFAZA\s*BASLAMA\s*TAR)");
    static const Desen EZASI(R"(EZASI\b)");
    static const Desen TOPLAM_MUEBBET(R"((?:AGIRLASTIRILMIS\s*)?MU[EF]B+ET\w*\s*\+?)");
    IlkTarih ilk = ilk_tarih(n);
    // Without a date the birth label lets the line fall through to the next tests, while the entry
    // and release labels claim the line even when no date follows. The first label that fits
    // decides the field.
    if (GUM_TAR.bulur(n) && ilk.bulundu) {
        md.dogum_tarihi = ilk.tarih;
    } else if (GIRIS_TAR.bulur(n)) {
        if (ilk.bulundu) md.giris_tarihi = ilk.tarih;
    } else if (icerir(n, "KEDEREK")) {
        if (ilk.bulundu) md.hakederek_belge = ilk.tarih;
    } else if (icerir(n, "SALIVER")) {
        if (ilk.bulundu) md.ks_belge = ilk.tarih;
    } else if (auto e = EZASI.ara(n); e && !ictima) {
        // Life terms are blanked so that only the fixed term is read: "MUEBBET + 2 YIL" leaves "2
        // YIL".
        std::string sonra = TOPLAM_MUEBBET.degistir(n.substr(e->son()), " ");
        auto [ad, duz] = ceza_adaylari(sonra);
        (void)duz;
        // A later "CEZASI" line without a sentence leaves a known total alone.
        if (ad.size() == 1) md.ceza_toplam = ad.front();
    } else {
        return false;
    }
    return true;
}

// 4e. An ilam row: an article, or a dated execution mark, or a sentence in the ilam section.
bool ilam_satiri_mi(const Bolumler& b, const std::string& n, bool tarih_var) {
    static const Desen B5275(K5275);
    static const Desen TCK_TOK(R"(\bT[CO]K\s*\(?\s*\d)");
    static const Desen K647(R"(\b647\b)");
    static const Desen CEZA_BIRIMI(R"(\d\s*(?:YIL|AY|GUN)\b|MU[EF]B+ET)");
    static const Desen INFAZ_IZI(birlestir({K5275, R"(|\b9275\b|\b647\b|\bKHK\b|\d\s*/\s*\d)"}));
    // TCK is enough by itself. A date with 5275 or 647 counts unless the line speaks of a KARAR.
    // Inside the ilam section a sentence unit plus an execution mark will do, as in "2 YIL 6 AY
    // 5275 S.K. 107/2".
    return icerir(n, "TCK") || TCK_TOK.bulur(n) ||
           (tarih_var && (B5275.bulur(n) || K647.bulur(n)) && !icerir(n, "KARAR")) ||
           (b.ilam && CEZA_BIRIMI.bulur(n) && INFAZ_IZI.bulur(n));
}

// 4. Classification of a line inside the body of the document.
void siniflandir(Muddetname& md, Bolumler& b, const Satir& satir, const std::string& ham, const std::string& n) {
    // The raw line and its fields are recorded first, whichever step claims the line afterwards.
    md.ham_satirlar.push_back(ham);
    _alanlari_topla(md, ham);
    const bool tarih_var = tarih_deseni().bulur(n);
    if (bolum_basligi(md, b, n, tarih_var)) return;
    const bool ictima = ictima_toplami(md, n);
    if (mahsup_isi(md, b, ham, n)) return;
    // The result is held back rather than returned at once, because one line can state a date or
    // total and still be an ilam row.
    const bool tarih_isi = tarih_satiri(md, n, ictima);
    if (ilam_satiri_mi(b, n, tarih_var)) {
        int sira = int(md.dosyalar.size()) + 1;
        md.dosyalar.push_back(_dosya_satiri(sira, ham, &satir.kelimeler));
        return;
    }
    if (tarih_isi) return;
    static const Desen ILAM_VEYA_SUC(R"(ILAM\s*NO|SUC\s*TARIHI)");
    // Only lines with a digit are worth reporting. Those with a colon were already offered to the
    // field reader, and table headers are known.
    bool rakam = std::any_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (rakam && ham.find(':') == std::string::npos && !ILAM_VEYA_SUC.bulur(n)) md.taninmayan.push_back(ham);
}

}  // namespace

void _alanlari_topla(Muddetname& md, std::string_view ham) {
    static const Desen PARCA(R"(\s{3,})");
    // Finds a second label inside a value: one to four capitalised words before a colon. "Ankara
    // Baba Adı : X" splits into "Ankara" and the field "Baba Adı".
    static const Desen IKINCI(R"(\s+(\p{Lu}\p{Ll}+\.?(?:\s+\p{Lu}\p{Ll}+\.?){0,3})\s*:\s*(\S.*)$)");
    // A date followed by another pair of numbers before the colon is part of a table row, not a
    // label.
    static const Desen TARIH_SONRA_GUN_AY(birlestir({TARIH, R"(.*\d{1,2}\s*[./]\s*\d{1,2})"}));
    auto sakla = [&](const std::string& e, const std::string& d) {
        if (!md.alan(e)) md.alanlar.emplace_back(e, d);
    };
    std::string satir = kirp(ham);
    std::vector<std::string> parcalar;
    std::size_t once = 0;
    for (const auto& e : PARCA.hepsi(satir)) {
        parcalar.push_back(satir.substr(once, e.bas() - once));
        once = e.son();
    }
    parcalar.push_back(satir.substr(once));
    for (const auto& p : parcalar) {
        std::size_t k = p.find(':');
        if (k == std::string::npos) continue;
        std::string etiket = kirp(p.substr(0, k));
        std::string deger = kirp(p.substr(k + 1));
        if (auto e = IKINCI.ara(deger)) {
            // Stored before the label it was found behind, so it also comes first in alanlar.
            sakla(kirp(e->grup(1)), kirp(e->grup(2)));
            deger = kirp(deger.substr(0, e->bas()));
        }
        std::size_t boy = karakter_say(etiket);
        // Length is counted in characters, so Turkish letters do not use up the limit of 40 twice.
        if (boy >= 2 && boy <= 40 && !deger.empty() && !TARIH_SONRA_GUN_AY.bulur(etiket)) sakla(etiket, deger);
    }
}

Muddetname ayristir(const std::vector<Satir>& girdi) {
    Muddetname md;
    // Label blocks are paired first; the column repair then works on lines already free of blanks.
    std::vector<Satir> satirlar = sutun_bloklarini_birlestir(etiket_bloklarini_birlestir(girdi));
    Bolumler b;
    std::vector<std::string> normal_satirlar;
    for (const auto& satir : satirlar) {
        std::string ham = satir.metin();
        std::string ham_kirp = kirp(ham);
        if (ham_kirp.empty()) continue;
        std::string n = _norm(ham);
        // Collected before any step can take the line, so the later passes also see notes, prose
        // and signatures.
        normal_satirlar.push_back(n);
        // The order matters: a note or long prose that looks like a signature is taken first and
        // can't raise the signature flag, which would make later lines disappear.
        if (not_satiri(md, b, ham, ham_kirp, n) || uzun_metin(md, ham_kirp, n) || imza_satiri(md, b, n)) continue;
        siniflandir(md, b, satir, ham, n);
    }
    sonraki_gecisler(md, normal_satirlar);
    return md;
}

}  // namespace kovelti
