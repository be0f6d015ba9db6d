// The comparison as a report text and as JSON (dates as texts, pairs as lists).
#include <nlohmann/json.hpp>

#include "application/karsilastirma/karsilastirma.hpp"
#include "application/karsilastirma/karsilastirma_metinler.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/isaretli.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace M = karsilastirma_metin;

// An absent gun means at least one date is missing: two missing dates give "—", a single one shows
// "yok" on its side. Equal dates are printed once, with "(aynı)"; otherwise both dates are
// followed by the signed days and the direction.
std::string _fark_satiri(const TarihFarki& f) {
    if (!f.gun) {
        if (!f.onceki && !f.yeni) return "—";
        return (f.onceki ? tr(f.onceki) : "yok") + " → " + (f.yeni ? tr(f.yeni) : "yok");
    }
    if (*f.gun == 0) return tr(f.yeni) + " (aynı)";
    return tr(f.onceki) + " → " + tr(f.yeni) + "  (" + isaretli_gun(*f.gun) + " gün " + f.yon + ")";
}

namespace {

std::string tarih_ya_soru(const std::optional<Tarih>& t) { return t ? tr(t) : "?"; }

// Which side of a row is read depends on durum: "eklendi" and a changed row need yeni, "cikti"
// needs onceki. These optionals are dereferenced without a test, so whoever fills the result must
// set the matching side.
void ilam_satirlari(const KarsilastirmaSonucu& s, std::vector<std::string>& l) {
    l.push_back("");
    l.push_back(doldur(M::ILAMLAR, {std::to_string(s.ilam_sayisi.first), std::to_string(s.ilam_sayisi.second)}));
    bool hepsi_ayni = true;
    for (const auto& r : s.ilamlar) {
        if (r.durum == "ayni") continue;
        hepsi_ayni = false;
        if (r.durum == "eklendi")
            l.push_back(doldur(M::EKLENEN, {std::to_string(r.yeni->sira), r.yeni->madde,
                                            tarih_ya_soru(r.yeni->suc_tarihi), r.yeni->ceza}));
        else if (r.durum == "cikti")
            l.push_back(doldur(M::CIKAN, {std::to_string(r.onceki->sira), r.onceki->madde,
                                          tarih_ya_soru(r.onceki->suc_tarihi), r.onceki->ceza}));
        else {
            // Field names are turned into readable ones and joined: suc_tarihi and ceza give "suç
            // tarihi, ceza".
            std::string alanlar;
            for (const auto& a : r.degisen) alanlar += (alanlar.empty() ? "" : ", ") + std::string(alan_adi(a));
            l.push_back(doldur(M::DEGISEN, {std::to_string(r.yeni->sira), r.yeni->madde, alanlar}));
        }
    }
    // Also written when there are no rows, since nothing has then cleared the flag.
    if (hepsi_ayni) l.emplace_back(M::ILAMLAR_AYNI);
}

void genel_satirlari(const KarsilastirmaSonucu& s, std::vector<std::string>& l) {
    l.push_back("");
    l.emplace_back(M::GENEL);
    // An empty ceza_fark is taken as "no difference"; the number in ceza_fark_gun is not consulted
    // here.
    l.push_back(doldur(M::TOPLAM_CEZA, {s.ceza_toplam.first, s.ceza_toplam.second}) +
                (s.ceza_fark.empty() ? " (aynı)" : "  (" + s.ceza_fark + ")"));
    l.push_back(doldur(M::GIRIS, {_fark_satiri(s.giris)}));
    l.push_back(doldur(M::MAHSUP, {std::to_string(s.mahsup_gun.first), std::to_string(s.mahsup_gun.second)}) +
                (s.mahsup_fark == 0 ? " (aynı)" : "  (" + isaretli_gun(s.mahsup_fark) + " gün)"));
    // Credit rows are listed by their own status, so rows can appear even when the total above
    // them says "(aynı)".
    for (const auto& m : s.mahsuplar) {
        if (m.durum == "ayni") continue;
        l.push_back("      " + std::string(m.durum == "eklendi" ? "＋ " + m.yeni : "－ " + m.onceki));
    }
}

// Padding starts from karakter_say and not from size(), because letters such as ç and ı take two
// bytes in UTF-8: "Açık" has 4 letters but 6 bytes, and a byte count would cost it two spaces. A
// text already n or longer is returned as it is.
std::string sola_yasla(const std::string& s, std::size_t n) {
    std::string o = s;
    for (std::size_t k = karakter_say(s); k < n; ++k) o += ' ';
    return o;
}

void tarih_satirlari(const std::vector<std::pair<std::string, TarihFarki>>& t, std::vector<std::string>& l) {
    for (const auto& [ad, f] : t) l.push_back("  " + sola_yasla(ad, 10) + ": " + _fark_satiri(f));
}

}  // namespace

// Collects the report line by line, an empty entry standing for a blank line, and joins them at
// the end, each with its own newline. soru_cevap also returns this text when a question asks for
// the comparison in general.
std::string sonuc_metni(const KarsilastirmaSonucu& s) {
    std::vector<std::string> l = {std::string(M::BASLIK), doldur(M::ONCEKI, {s.onceki_ad}),
                                  doldur(M::YENI, {s.yeni_ad})};
    // Differing birth dates add a warning but do not stop the report.
    if (s.farkli_kisi)
        l.push_back(doldur(M::DOGUM_FARKLI, {tr(s.dogum.first), tr(s.dogum.second)}) + std::string(M::YINE_DE));
    ilam_satirlari(s, l);
    genel_satirlari(s, l);
    l.push_back("");
    l.emplace_back(M::BELGE_TARIHLERI);
    tarih_satirlari(s.belge_tarihleri, l);
    l.push_back("");
    // An empty list means that no computed dates can be compared; the heading is then replaced by
    // a sentence saying so, not left over an empty block.
    if (!s.kovelti_tarihleri.empty()) {
        l.emplace_back(M::HESAP_BASLIGI);
        tarih_satirlari(s.kovelti_tarihleri, l);
    } else {
        l.emplace_back(M::HESAP_YOK);
    }
    l.push_back("");
    std::string neden;
    // Reasons are joined with "; " and closed with one full stop. The fixed sentence for no
    // reasons already ends in one, so none is added to it.
    for (const auto& n : s.nedenler) neden += (neden.empty() ? "" : "; ") + n.metin;
    l.push_back(std::string(M::NEDEN) + (neden.empty() ? std::string(M::NEDEN_YOK) : neden + "."));
    // The template supplies the full stop, so s.sonuc has to come without its own.
    if (!s.sonuc.empty()) l.push_back(doldur(M::SONUC, {s.sonuc}));
    std::string metin;
    for (const auto& x : l) metin += x + "\n";
    return metin;
}

std::string metin(const Anlik& onceki, const Anlik& yeni) { return sonuc_metni(karsilastir(onceki, yeni)); }

namespace {

// A missing date is null here, inside an ilam; json_fark and the birth dates write an empty text
// instead, so a reader of the JSON has to handle both.
Json tarih_json(const std::optional<Tarih>& t) { return t ? Json(tr(t)) : Json(nullptr); }

Json json_ilam(const std::optional<IlamAnligi>& i) {
    // The side an ilam does not have becomes null, for instance onceki of an added one.
    if (!i) return nullptr;
    return Json{{"sira", i->sira}, {"madde", i->madde}, {"suc_tarihi", tarih_json(i->suc_tarihi)},
                {"ceza", i->ceza}, {"oran", i->oran}};
}

// A null gun means the difference could not be taken, while 0 means equal dates; the two must stay
// distinct.
Json json_fark(const TarihFarki& f) {
    return Json{{"onceki", f.onceki ? tr(f.onceki) : ""}, {"yeni", f.yeni ? tr(f.yeni) : ""},
                {"gun", f.gun ? Json(*f.gun) : Json(nullptr)}, {"yon", f.yon}, {"sure", f.sure}};
}

Json json_farklar(const std::vector<std::pair<std::string, TarihFarki>>& l) {
    // Starting from an object makes an empty list come out as {} and not as null. The date name is
    // the key, so a repeated name would overwrite the earlier entry.
    Json j = Json::object();
    for (const auto& [ad, f] : l) j[ad] = json_fark(f);
    return j;
}

}  // namespace

// The lists start as arrays for the same reason: with no rows they are written as [] and not null.
Json jsonla(const KarsilastirmaSonucu& s) {
    Json ilamlar = Json::array(), mahsuplar = Json::array(), nedenler = Json::array(), uyum = Json::array();
    for (const auto& r : s.ilamlar)
        ilamlar.push_back(Json{{"durum", r.durum}, {"onceki", json_ilam(r.onceki)}, {"yeni", json_ilam(r.yeni)},
                               {"degisen", r.degisen}});
    for (const auto& m : s.mahsuplar)
        mahsuplar.push_back(Json{{"tur", m.tur}, {"onceki", m.onceki}, {"yeni", m.yeni},
                                 {"onceki_aralik", m.onceki_aralik}, {"yeni_aralik", m.yeni_aralik},
                                 {"durum", m.durum}});
    for (const auto& n : s.nedenler) nedenler.push_back(Json{{"tur", n.tur}, {"metin", n.metin}});
    for (const auto& u : s.uyum)
        uyum.push_back(Json{{"ad", u.ad}, {"belge", tr(u.belge)}, {"kovelti", tr(u.kovelti)}, {"fark", u.fark}});
    // The pairs go through Json::array so that their type is stated, and not left to the library
    // to infer from nested braces.
    return Json{{"onceki_ad", s.onceki_ad},
                {"yeni_ad", s.yeni_ad},
                {"farkli_kisi", s.farkli_kisi},
                {"dogum", Json::array({s.dogum.first ? tr(s.dogum.first) : "", s.dogum.second ? tr(s.dogum.second) : ""})},
                {"ilamlar", ilamlar},
                {"ilam_sayisi", Json::array({s.ilam_sayisi.first, s.ilam_sayisi.second})},
                {"ceza_toplam", Json::array({s.ceza_toplam.first, s.ceza_toplam.second})},
                {"ceza_fark_gun", s.ceza_fark_gun},
                {"ceza_fark", s.ceza_fark},
                {"giris", json_fark(s.giris)},
                {"mahsup_gun", Json::array({s.mahsup_gun.first, s.mahsup_gun.second})},
                {"mahsup_fark", s.mahsup_fark},
                {"mahsuplar", mahsuplar},
                {"belge_tarihleri", json_farklar(s.belge_tarihleri)},
                {"kovelti_tarihleri", json_farklar(s.kovelti_tarihleri)},
                {"nedenler", nedenler},
                {"sonuc", s.sonuc},
                {"uyum", uyum}};
}

}  // namespace kovelti
