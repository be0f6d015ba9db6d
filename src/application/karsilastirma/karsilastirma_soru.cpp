// Short questions about the comparison of two documents: recognising them on
// the folded message and answering from the comparison result.
#include <cctype>

#include "application/karsilastirma/karsilastirma.hpp"
#include "application/karsilastirma/karsilastirma_metinler.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/desen.hpp"
#include "ortak/isaretli.hpp"
#include "ortak/metin.hpp"

namespace kovelti::karsilastirma {

namespace M = karsilastirma_metin;

// Patterns in this code are written in folded form and match only text that has been through here:
// "  Ne   DEĞİŞTİ? " becomes "ne degisti?". Broken bytes are repaired and letters composed first,
// because the table below lists composed letters and would miss a c followed by a separate
// cedilla.
std::string katla(std::string_view mesaj) {
    std::string s = kucuk_tr(nfc(utf8_onar(mesaj)));
    // The last entry is i with a combining dot, the form that standard Unicode lower-casing gives
    // for İ; it has no composed letter, so nfc leaves it as two code points.
    static const std::pair<std::string_view, std::string_view> HARFLER[] = {
        {"ç", "c"}, {"ğ", "g"}, {"ı", "i"}, {"ö", "o"}, {"ş", "s"}, {"ü", "u"}, {"â", "a"}, {"î", "i"}, {"i̇", "i"}};
    for (const auto& [a, b] : HARFLER) s = degistir(s, a, b);
    std::string o;
    for (char c : s) {
        const bool bosluk = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
        if (bosluk) {
            // A run of blanks adds one space, and none at the start; one left at the end is
            // removed by kirp.
            if (!o.empty() && o.back() != ' ') o += ' ';
        } else o += c;
    }
    return kirp(o);
}

namespace {

bool var(const Desen& d, const std::string& t) { return d.bulur(t); }

}  // namespace

// Tests from the narrowest to the loosest: a bare command is refused, a strong phrase accepted,
// and anything else needs both a hint and a subject.
bool soru_mu(std::string_view mesaj) {
    const std::string t = katla(mesaj);
    static const Desen YONTEM(R"(^[\p{P}\s]*(?:(?:hepsini|ucunu|yontemleri) )?karsilastir\w*[\p{P}\s]*$)");
    static const Desen GUCLU(
        R"(^[\p{P}\s]*(?:ne|neler) (?:degisti|degismis)|karsilastir|ayni kisi|ayni hukumlu|farkli kisi|farkli hukumlu|)"
        R"((?:onceki|eski|yeni|iki) (?:muddetname|belge)\w* (?:ile |arasinda )?fark)");
    static const Desen IPUCU(
        R"((?:onceki|eski|ilk|yeni|ikinci|iki|diger) (?:muddetname|belge)|karsilastir|eklen|)"
        R"(cikardi|cikarmis|cikarilan|cikarildi|cikarilmis|cikan ilam|cikan dosya|(?:kaydi|kaymis|kayma)\b|)"
        R"(degisti|degismis|degisen|(?:artti|artmis)\b|azaldi|azalmis|ayni kisi|ayni hukumlu|farkli kisi|)"
        R"(farkli hukumlu|yeni ilam|ne degisti|neler degisti)");
    static const Desen KONU(
        R"(ilam|muddetname|belge|tarih|kosullu|kosul|acik|ds\b|denetim|hakederek|bihakkin|tahliye|mahsup|tutuklu|)"
        R"(gozalti|ceza|giris|kisi|hukumlu|dogum|uyum|dogru)");
    // Must come before GUCLU, which also contains "karsilastir": "hepsini karsilastir" is refused
    // here, while "belgeleri karsilastir" gets past and is accepted below.
    if (var(YONTEM, t)) return false;
    if (var(GUCLU, t)) return true;
    // A hint alone is too weak: "mahsup artti mi" has the hint "artti" and the subject "mahsup"
    // and is accepted, "neden artti" names no subject and is not.
    return var(IPUCU, t) && var(KONU, t);
}

namespace {

std::string nedenler(const KarsilastirmaSonucu& s) {
    std::string n;
    for (const auto& x : s.nedenler) n += (n.empty() ? "" : "; ") + x.metin;
    return n;
}

// The same person is suggested only when both birth dates were read and no difference was flagged;
// with either missing, the answer says it cannot be confirmed.
std::string ayni_kisi(const KarsilastirmaSonucu& s) {
    if (s.farkli_kisi) return doldur(M::DOGUM_FARKLI, {tr(s.dogum.first), tr(s.dogum.second)});
    if (s.dogum.first && s.dogum.second) return doldur(M::DOGUM_AYNI, {tr(s.dogum.first)});
    return std::string(M::DOGUM_OKUNAMADI);
}

std::string ne_degisti(const KarsilastirmaSonucu& s) {
    if (s.nedenler.empty()) return std::string(M::DEGISEN_YOK);
    std::string c(M::DEGISENLER);
    for (const auto& n : s.nedenler) c += "\n  • " + n.metin;
    if (!s.sonuc.empty()) c += "\n" + doldur(M::SONUC_CEVAP, {s.sonuc});
    return c;
}

// Needs a question word as well as a date name, and returns the short name used as key in the date
// lists. "mahsup kac gun" passes the first test but names no date, so it is left for the credit
// answer. If several dates are named, the first match in the order below wins: "acik ve ds tarihi"
// gives "Açık".
std::optional<std::string> sorulan_tarih(const std::string& t) {
    static const Desen ACIK(R"(\bacik)");
    static const Desen DS(R"(\bds\b|denetim)");
    static const Desen HAK("hakederek|bihakkin|tahliye");
    static const Desen KS("kosullu|kosul|sartli");
    static const Desen SORU("kay|degis|fark|ileri|geri|kac gun|ne kadar|neden|tarih");
    if (!var(SORU, t)) return std::nullopt;
    if (var(ACIK, t)) return "Açık";
    if (var(DS, t)) return "DS";
    if (var(HAK, t)) return "Hakederek";
    if (var(KS, t)) return "Koşullu";
    return std::nullopt;
}

// Returns a pointer into the caller's list, valid only while that list is alive and unchanged;
// null when the name is not there, as when no calculation was made.
const TarihFarki* fark_bul(const std::vector<std::pair<std::string, TarihFarki>>& l, const std::string& ad) {
    for (const auto& [k, f] : l)
        if (k == ad) return &f;
    return nullptr;
}

// Changes only the first byte. That suffices for the names from tarih_uzun, which begin with a, d,
// k or h; a first letter such as ç takes two bytes and would not be raised.
std::string bas_harf_buyuk(std::string s) {
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// Answers for one date: the line printed in the documents, the computed line, then the reasons,
// worded according to whether the date moved.
std::string tek_tarih(const KarsilastirmaSonucu& s, const std::string& ad) {
    const std::string uzun(tarih_uzun(ad));
    std::vector<std::string> l;
    const TarihFarki* b = fark_bul(s.belge_tarihleri, ad);
    const TarihFarki* h = fark_bul(s.kovelti_tarihleri, ad);
    auto satir = [&](const TarihFarki* f, std::string_view sablon) {
        // A side is left out when its list lacks the date or both of its values are missing; if
        // that leaves no line at all, the answer is that the date was not found.
        if (!f || (!f->onceki && !f->yeni)) return;
        l.push_back(doldur(sablon, {uzun, _fark_satiri(*f)}) + (f->sure.empty() ? "" : " — " + f->sure));
    };
    satir(b, M::BELGE_SATIRI);
    satir(h, M::HESAP_SATIRI);
    if (l.empty()) return doldur(M::TARIH_BULUNAMADI, {bas_harf_buyuk(uzun)});
    // A move in either the printed or the computed date is enough.
    const bool degisti = (b && b->gun && *b->gun != 0) || (h && h->gun && *h->gun != 0);
    const std::string n = nedenler(s);
    if (!degisti) {
        std::string d = doldur(M::TARIH_DEGISMEDI, {bas_harf_buyuk(uzun)});
        // Reasons that exist although the date stayed are reported as having had no effect on it.
        if (!n.empty()) d += doldur(M::ETKILEMEDI, {n});
        l.push_back(d);
        if (ad == "Açık") l.emplace_back(M::ACIK_NOTU);
    } else if (!n.empty()) {
        l.push_back(doldur(M::NEDENI, {n}));
    }
    std::string c;
    for (const auto& x : l) c += (c.empty() ? "" : "\n") + x;
    return c;
}

std::string mahsup_cevabi(const KarsilastirmaSonucu& s) {
    std::string c = doldur(M::MAHSUP_CEVAP, {std::to_string(s.mahsup_gun.first), std::to_string(s.mahsup_gun.second)});
    if (s.mahsup_fark > 0) c += doldur(M::MAHSUP_ARTIS, {isaretli_gun(s.mahsup_fark)});
    else if (s.mahsup_fark < 0) c += doldur(M::MAHSUP_AZALIS, {isaretli_gun(s.mahsup_fark)});
    else c += M::AYNI_NOKTA;
    // Rows are listed whatever the total did: one credit replaced by another of equal length gives
    // "(aynı)." followed by an added and a removed row.
    for (const auto& m : s.mahsuplar) {
        if (m.durum == "eklendi") c += "\n" + doldur(M::CEVAP_EKLENDI, {m.yeni});
        else if (m.durum == "cikti") c += "\n" + doldur(M::CEVAP_CIKARILDI, {m.onceki});
    }
    return c;
}

std::string uyum_cevabi(const KarsilastirmaSonucu& s) {
    if (s.uyum.empty()) return std::string(M::UYUM_YOK);
    std::string c;
    for (const auto& u : s.uyum) {
        // fark is document minus computed. For -3 the text gets "3" and the wording "belge
        // geride"; for 3 it gets the same number and "belge ileride".
        const std::string n = std::to_string(u.fark < 0 ? -u.fark : u.fark);
        c += doldur(M::UYUM_SATIRI, {u.ad, tr(u.belge), tr(u.kovelti)});
        c += u.fark == 0 ? std::string(M::UYUMLU) : doldur(u.fark > 0 ? M::BELGE_ILERIDE : M::BELGE_GERIDE, {n});
        c += "\n";
    }
    return c + std::string(M::UYUM_NOTU);
}

// Lists the ilams of one status, joined with "; ". "yok" stands in for an empty list so that the
// label in ilam_cevabi is never left without a value.
std::string ilam_listesi(const KarsilastirmaSonucu& s, const char* durum) {
    std::string l;
    for (const auto& r : s.ilamlar) {
        if (r.durum != durum) continue;
        std::string oge;
        if (r.durum == "degisti") {
            std::string alanlar;
            for (const auto& a : r.degisen) alanlar += (alanlar.empty() ? "" : ", ") + std::string(alan_adi(a));
            oge = std::to_string(r.yeni->sira) + ". " + r.yeni->madde + " — " + alanlar;
        } else {
            // A removed ilam exists only on the old side, so its number and sentence are read
            // there.
            const IlamAnligi& i = r.durum == "cikti" ? *r.onceki : *r.yeni;
            oge = std::to_string(i.sira) + ". " + i.madde + " (" + i.ceza + ")";
        }
        l += (l.empty() ? "" : "; ") + oge;
    }
    return l.empty() ? "yok" : l;
}

// Each list is shown when its own words occur, or when the listed words of the other two kinds do
// not. "hangi ilam eklendi" gives only the added ones; "ilamlar neler" matches no kind and gives
// all three.
std::string ilam_cevabi(const KarsilastirmaSonucu& s, const std::string& t) {
    auto icerir = [&](std::initializer_list<const char*> l) {
        for (const char* x : l)
            if (t.find(x) != std::string::npos) return true;
        return false;
    };
    std::string c = doldur(M::ILAM_SAYISI, {std::to_string(s.ilam_sayisi.first), std::to_string(s.ilam_sayisi.second)});
    if (icerir({"eklen", "yeni ilam", "ilave", "gelen"}) || !icerir({"cik", "degis"}))
        c += "\nEklenen: " + ilam_listesi(s, "eklendi");
    if (icerir({"cik", "silin", "kaldir"}) || !icerir({"eklen", "degis"}))
        c += "\nÇıkarılan: " + ilam_listesi(s, "cikti");
    if (icerir({"degis", "fark"}) || !icerir({"eklen", "cik"})) c += "\nDeğişen: " + ilam_listesi(s, "degisti");
    return c;
}

// Expects folded text. The order of the tests decides the answer, because the word groups overlap;
// the broad ones stand last, and an unmatched message gives nothing.
std::optional<std::string> cevap_govdesi(const std::string& t, const KarsilastirmaSonucu& s) {
    static const Desen KISI("ayni kisi|ayni hukumlu|ayni sahis|farkli kisi|farkli hukumlu|kime ait|ayni kisiye");
    static const Desen DEGISEN("neden|sebep|niye|ne degis|neler degis|ozet");
    static const Desen KONULU(R"(acik|ds\b|denetim|hakederek|bihakkin|kosullu|mahsup|ilam|ceza)");
    static const Desen MAHSUP("mahsup|tutuklu|gozalti");
    static const Desen TOPLAM("toplam ceza|ceza ne kadar|ceza kac|ceza art|ceza azal|toplam");
    static const Desen UYUM("uyum|dogru mu|tutuyor mu|hatali mi|yanlis mi");
    static const Desen ILAM("ilam|dosya|ceza|madde");
    static const Desen HEPSI("karsilastir|fark");
    if (var(KISI, t)) return ayni_kisi(s);
    // A general "why" or "what changed" is answered here only if no subject is named: "mahsup
    // neden artti" goes on to the credit answer.
    if (var(DEGISEN, t) && !var(KONULU, t)) return ne_degisti(s);
    if (auto ad = sorulan_tarih(t)) return tek_tarih(s, *ad);
    if (var(MAHSUP, t)) return mahsup_cevabi(s);
    // "toplam" alone is enough for the total sentence, unless ilams are mentioned: "toplam ilam
    // sayisi" falls through to ilam_cevabi.
    if (var(TOPLAM, t) && t.find("ilam") == std::string::npos)
        return doldur(M::TOPLAM_CEVAP, {s.ceza_toplam.first, s.ceza_toplam.second}) +
               (s.ceza_fark.empty() ? std::string(M::AYNI_NOKTA) : " (" + s.ceza_fark + ").");
    if (t.find("giris") != std::string::npos) return doldur(M::GIRIS_CEVAP, {_fark_satiri(s.giris)});
    if (var(UYUM, t)) return uyum_cevabi(s);
    // Comes after the total sentence because "ceza" is in this group too and would take that
    // question.
    if (var(ILAM, t)) return ilam_cevabi(s, t);
    if (var(HEPSI, t)) return sonuc_metni(s);
    return std::nullopt;
}

}  // namespace

// Folds the message once for all the tests, then puts the names of the two documents above the
// answer, so that it can be read without the report.
std::optional<std::string> soru_cevap(std::string_view mesaj, const KarsilastirmaSonucu& s) {
    auto govde = cevap_govdesi(katla(mesaj), s);
    if (!govde) return std::nullopt;
    return doldur(M::BAS, {s.onceki_ad, s.yeni_ad}) + "\n" + *govde;
}

}  // namespace kovelti::karsilastirma
