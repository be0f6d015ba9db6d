// The rate table: each type's sample sentence run through the engine for the
// five sample periods, an adult and a child, and 0, 1 and 2 recidivisms.
#include "application/tablo/oran_tablosu.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "domain/hesap/hesap.hpp"
#include "domain/kural/kural_okuyucu.hpp"
#include "ortak/metin.hpp"
#include "ortak/oran.hpp"

namespace kovelti {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// Produces the rate table by calculating, not by copying rates from the rule set. A crime type
// first gets a sample article, from the penal-code mapping or else from a short fixed list;
// tur_satirlari then sends one four-year sentence per period, age and recidivism count through
// hesapla and stores the results as rows. metin and oran_satiri_json only format finished rows, so
// a failed calculation reaches them as a marked cell and a note, not as an exception.
constexpr std::string_view BASLIK = "İNFAZ ORAN TABLOSU (kural dosyasından hesap motoruyla üretildi)";
constexpr std::string_view SUTUNLAR =
    "Sütunlar: KS oranı (normal / 1. kez mükerrir / 2. kez mükerrir) · DS yılı · açık yılı (KS'den önce)";
constexpr std::string_view NOTLAR =
    "Notlar: çocuklarda tekerrür uygulanmaz (TCK 58/5). Cinsel suçlarda GM 10/6 kesinleşme 31.07.2023 SONRASI "
    "varsayıldı. Örgüt faaliyeti / terör işaretli suçlarda en az 2/3 (107/4; çocukta 107/2 son cümle).";
constexpr std::size_t NOT_UZUNLUGU = 80;

constexpr Tarih GIRIS{year{2026}, month{1}, day{1}};
// NOTLAR tells the reader that finality after 31.07.2023 was assumed, so moving this date to or
// before that day would make the printed note untrue.
constexpr Tarih KESINLESME{year{2024}, month{1}, day{1}};
constexpr Tarih YETISKIN_DOGUM{year{1980}, month{1}, day{1}};
constexpr int CEZA_YIL = 4;

// The sample sentence of a type: article parts, flag, law.
struct Ornek {
    std::string madde;
    std::optional<std::string> fikra, bent;
    bool teror = false;
    std::string kanun = "TCK";

    // Gives for example "TCK 314/2 (terör)" or "2937 s.K. 27", the label printed in the type's
    // heading.
    std::string metin() const {
        std::string r = (kanun == "TCK" ? "TCK " : kanun + " s.K. ") + madde;
        if (fikra) r += "/" + *fikra;
        if (bent) r += "-" + *bent;
        if (teror) r += " (terör)";
        return r;
    }
};

// First key of the penal-code mapping (file order) for each type.
std::map<std::string, Ornek, std::less<>> eslemedeki_ornekler(const KuralSeti& k) {
    // std::less<> lets ornek_bul search with a string_view without building a string.
    std::map<std::string, Ornek, std::less<>> r;
    const Json& liste = k.madde_esleme_ham;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Json& g = liste[i];
        if (!g.is_object() || !g.contains("tur") || !g["tur"].is_string()) continue;
        const std::string tur = g["tur"].get<std::string>();
        if (r.count(tur)) continue;
        for (const auto& an : kural_okuma::esleme_anahtarlari(g, "madde_esleme[" + std::to_string(i) + "]")) {
            // A key mapped earlier to the same type keeps its first place; the
            // mapping itself (not this entry) decides the type.
            auto it = k.madde_esleme.find(an);
            if (it == k.madde_esleme.end() || it->second != tur) continue;
            Ornek o;
            o.madde = an[0];
            if (an.size() > 1) o.fikra = an[1];
            if (an.size() > 2) o.bent = an[2];
            r.emplace(tur, std::move(o));
            // One sample per type is enough. If no key of this entry passed, a later entry naming
            // the type still gets its chance.
            break;
        }
    }
    return r;
}

// Samples for types that got none from the mapping. nullopt means the type has no rows at all, so
// a new unmapped type needs a case here to appear.
std::optional<Ornek> sabit_ornek(std::string_view tur) {
    Ornek o;
    if (tur == "diger") {
        o.madde = "157";
    } else if (tur == "teror") {
        o.madde = "314";
        o.fikra = "2";
        o.teror = true;
    } else if (tur == "mit_kanunu") {
        o.madde = "27";
        o.kanun = "2937";
    } else {
        return std::nullopt;
    }
    return o;
}

Dosya ornek_dosya(const Ornek& o, const Tarih& suc, int mukerrirlik) {
    Dosya d;
    d.madde = o.madde;
    d.fikra = o.fikra;
    d.bent = o.bent;
    d.teror = o.teror;
    d.kanun = o.kanun;
    d.suc_tarihi = suc;
    d.yil = CEZA_YIL;
    d.kesinlesme_tarihi = KESINLESME;
    d.mukerrirlik = mukerrirlik;
    return d;
}

std::string oran_hucresi(const Oran& o) {
    return std::to_string(o.numerator()) + "/" + std::to_string(o.denominator());
}

// Adds ten rows, five periods by two ages, each filled from three calculations.
void tur_satirlari(const KuralSeti& k, const SucTuru& tur, const Ornek& o, std::vector<OranSatiri>& r) {
    for (const auto& donem : DONEMLER) {
        const year yil = donem.suc_tarihi.year();
        for (const bool cocuk : {false, true}) {
            OranSatiri s;
            s.tur = tur.kod;
            s.tur_ad = tur.ad;
            s.ornek = o.metin();
            s.donem = std::string(donem.etiket);
            s.yas = std::string(cocuk ? COCUK_ETIKETI : YETISKIN_ETIKETI);
            Hukumlu h;
            // The child's birth year moves with the period, so the age is 16 at each crime date:
            // for 10.05.2013 the birth date is 01.01.1997. The adult is born in 1980 throughout
            // and is 33 in the earliest period.
            h.dogum_tarihi = cocuk ? Tarih{yil - std::chrono::years{16}, month{1}, day{1}} : YETISKIN_DOGUM;
            h.baslangic = GIRIS;
            for (int kez = 0; kez < 3; ++kez) {
                // The try sits inside the loop so that a failure costs one cell and the other
                // recidivism counts are still calculated. An empty dosyalar also ends in the
                // catch, since at(0) throws.
                try {
                    const Sonuc sonuc = hesapla(h, {ornek_dosya(o, donem.suc_tarihi, kez)}, "tefrik", k);
                    const DosyaSonucu& ds = sonuc.dosyalar.at(0);
                    s.oranlar[kez] = oran_hucresi(ds.oran);
                    // DS and open years come from the first pass alone. hesaplandi lets metin tell
                    // an empty acik that means no open period from one that means no result.
                    if (kez == 0) {
                        s.ds = ds.ds_yil;
                        s.acik = ds.acik_yil;
                        s.hesaplandi = true;
                    }
                } catch (const std::exception& e) {
                    s.oranlar[kez] = std::string(HATA_HUCRESI);
                    // Later errors of the same row do not replace the first.
                    if (s.not_.empty()) s.not_ = ilk_karakterler(e.what(), NOT_UZUNLUGU);
                }
            }
            r.push_back(std::move(s));
        }
    }
}

std::optional<Ornek> ornek_bul(const std::map<std::string, Ornek, std::less<>>& eslemeden, std::string_view tur) {
    auto it = eslemeden.find(tur);
    if (it != eslemeden.end()) return it->second;
    return sabit_ornek(tur);
}

std::string hizala(std::string_view s, std::size_t genislik, bool saga) {
    return saga ? saga_yasla(s, genislik) : sola_yasla(s, genislik);
}

}  // namespace

std::vector<OranSatiri> satirlar(const KuralSeti& k) {
    std::vector<OranSatiri> r;
    // Built once, outside the loop, because it walks the whole mapping.
    const auto eslemeden = eslemedeki_ornekler(k);
    for (const auto& tur : k.suc_turleri)
        if (auto o = ornek_bul(eslemeden, tur.kod)) tur_satirlari(k, tur, *o, r);
    return r;
}

std::vector<OranSatiri> satirlar(const KuralSeti& k, std::string_view kod) {
    std::vector<OranSatiri> r;
    const SucTuru* tur = k.suc_turu(std::string(kod));
    // An unknown code gives an empty list, not an error; metin then prints only the headings and
    // notes.
    if (!tur) return r;
    if (auto o = ornek_bul(eslemedeki_ornekler(k), kod)) tur_satirlari(k, *tur, *o, r);
    return r;
}

std::string metin(const std::vector<OranSatiri>& satirlar) {
    std::string r;
    r.append(BASLIK).append("\n").append(SUTUNLAR).append("\n\n");
    const std::string* onceki_tur = nullptr;
    for (const auto& s : satirlar) {
        // A heading appears whenever the type changes, so rows of one type must be adjacent.
        // onceki_tur points into the caller's rows, which do not change during the loop.
        if (!onceki_tur || *onceki_tur != s.tur) r += "■ " + s.tur_ad + "  (örnek: " + s.ornek + ")\n";
        onceki_tur = &s.tur;
        std::string oranlar;
        for (std::size_t i = 0; i < s.oranlar.size(); ++i) {
            if (i) oranlar += " / ";
            oranlar += hizala(s.oranlar[i].empty() ? "?" : s.oranlar[i], 4, true);
        }
        const std::string ds = s.ds ? std::to_string(*s.ds) : "?";
        // Three cases: "açık ?" if the first calculation failed, "açık 5y" for a value of 5, "açık
        // yok" if it ran and gave no open period.
        const std::string acik = !s.hesaplandi ? "açık ?" : s.acik ? "açık " + std::to_string(*s.acik) + "y" : "açık yok";
        r += "   " + hizala(s.donem, 24, false) + " " + hizala(s.yas, 9, false) + " " + oranlar + "   DS " + ds +
             "y  " + acik;
        if (!s.not_.empty()) r += "  ⚠ " + s.not_;
        r += "\n";
    }
    r += "\n";
    r.append(NOTLAR).append("\n");
    r += "Dönem sınırları: ";
    for (std::size_t i = 0; i < SINIRLAR.size(); ++i) {
        if (i) r += "; ";
        r.append(SINIRLAR[i].tarih).append(" → ").append(SINIRLAR[i].metin);
    }
    r += "\n";
    return r;
}

std::string metin(const KuralSeti& k, std::optional<std::string_view> tur) {
    return metin(tur ? satirlar(k, *tur) : satirlar(k));
}

Json oran_satiri_json(const OranSatiri& s) {
    Json j = Json::object();
    j["tur"] = s.tur;
    j["tur_ad"] = s.tur_ad;
    j["ornek"] = s.ornek;
    j["donem"] = s.donem;
    j["yas"] = s.yas;
    j["oranlar"] = Json::array({s.oranlar[0], s.oranlar[1], s.oranlar[2]});
    // A missing value becomes null. hesaplandi is not written out, but in rows from tur_satirlari
    // a failed first calculation shows as HATA in oranlar[0].
    j["ds"] = s.ds ? Json(*s.ds) : Json(nullptr);
    j["acik"] = s.acik ? Json(*s.acik) : Json(nullptr);
    j["not"] = s.not_;
    return j;
}

}  // namespace kovelti
