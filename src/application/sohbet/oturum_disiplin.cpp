// The discipline dialogue's steps: the table that applies, the texts of its entries,
// the merge of each answer into the working record and the next question.
#include "application/sohbet/oturum_disiplin.hpp"

#include "application/cevap/cevap_yardim.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_disiplin_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/desen.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace m = disiplin_metin;

namespace {

// A static list, because `_disiplin_tablosu` returns a reference and needs something lasting to
// refer to when the rules hold no table.
const Json& bos_liste() {
    static const Json bos = Json::array();
    return bos;
}

// A missing key and a value of another type both read as empty text, so callers can compare codes
// without checking first.
std::string str(const Json& j, const char* ad) {
    auto it = j.find(ad);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only whole numbers count; a missing key, a text or a fraction gives `yok`.
long long sayi(const Json& j, const char* ad, long long yok = 0) {
    auto it = j.find(ad);
    return it != j.end() && it->is_number_integer() ? it->get<long long>() : yok;
}

bool evet(const Json& j, const char* ad) {
    auto it = j.find(ad);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

// An entry without a whole-number `ceza_min` is a punishment without duration: no length is asked
// for or checked.
bool aralikli(const Json& g) { return g.contains("ceza_min") && g["ceza_min"].is_number_integer(); }
long long en_az(const Json& g) { return sayi(g, "ceza_min"); }
// A missing upper bound falls back to the lower one, which makes the entry a fixed duration.
long long en_cok(const Json& g) { return sayi(g, "ceza_max", en_az(g)); }
std::string birim(const Json& g) { return str(g, "ceza_birim"); }
bool araliginda(const Json& g, long long n) { return aralikli(g) && n >= en_az(g) && n <= en_cok(g); }

// The unit is written once, after the upper bound: a range of 1 to 10 becomes "1-" followed by the
// text for 10. Equal bounds give a single duration.
std::string aralik_metni(const Json& g) {
    if (!aralikli(g)) return std::string(m::SURESIZ);
    if (en_az(g) == en_cok(g)) return _sure_yazi(en_az(g), birim(g));
    return std::to_string(en_az(g)) + "-" + _sure_yazi(en_cok(g), birim(g));
}

// Checks the stored shape, a pair of number and unit. `sure_sayi` and `sure_birim` index without
// checking, so this must hold before either is called.
bool sureli(const Json& taslak) {
    auto it = taslak.find("sure");
    return it != taslak.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() &&
           (*it)[1].is_string();
}
long long sure_sayi(const Json& t) { return t["sure"][0].get<long long>(); }
std::string sure_birim(const Json& t) { return t["sure"][1].get<std::string>(); }

// Code up to "_44_" ("hucre", "hucre_ziyaretci").
std::string hucre_koku(const std::string& kod) {
    auto i = kod.find("_44_");
    return i == std::string::npos ? kod : kod.substr(0, i);
}

// Step 3 of the merge: the code of the facts, matched to the table by its stem.
void kod_birlestir(const Json& tablo, Json& t, const Json& e) {
    std::string kod = e["kod"].get<std::string>();
    // A code that is not in the table is cut at its first "_" and replaced by the first entry
    // starting with that stem, so table order decides. With no such entry the code stays as it is,
    // and `ilerle` answers that it is invalid.
    if (!disiplin_girisi(tablo, kod)) {
        std::string kok = kod.substr(0, kod.find('_'));
        for (const auto& g : tablo)
            if (baslar(str(g, "kod"), kok)) { kod = str(g, "kod"); break; }
    }
    // When the user answers a refused duration by naming another kind, the refused duration is
    // taken up again, so it need not be retyped. `sure_kontrol` then tests it against the new
    // entry.
    if (kod != str(t, "kod") && !e.contains("sure") && t.contains("reddedilen_sure"))
        t["sure"] = t["reddedilen_sure"];
    t["kod"] = kod;
    t["kod_kesin"] = evet(e, "kod_kesin");
    t.erase("oneri_kod");
}

void tarih_birlestir(Json& t, const Json& e) {
    auto it = e.find("tarihler");
    if (it == e.end() || !it->is_array() || it->empty()) return;
    const Json& d = *it;
    // Two dates are start and end in the order typed, without sorting; further ones are ignored. A
    // single date is the start unless the message marked it as the end.
    if (d.size() >= 2) {
        t["baslangic"] = d[0];
        t["bitis"] = d[1];
    } else if (evet(e, "bitis_mi")) {
        t["bitis"] = d[0];
    } else {
        t["baslangic"] = d[0];
    }
}

// The facts of one message merged into the working record.
void birlestir(const Oturum& o, Json& t, Json e, const std::string& ham) {
    const Json& tablo = _disiplin_tablosu(o);
    // The date of the act is taken out of the date list, since `tarih_birlestir` would otherwise
    // read it as the start or end. Parsed dates are compared, so a different way of writing the
    // same day still matches.
    if (auto eylem = eylem_tarihi_metni(ham)) {
        t["eylem"] = *eylem;
        if (e.contains("tarihler") && e["tarihler"].is_array()) {
            Json kalan = Json::array();
            const auto eylem_t = disiplin_tarihi(*eylem);
            for (const auto& d : e["tarihler"])
                if (!d.is_string() || disiplin_tarihi(d.get<std::string>()) != eylem_t) kalan.push_back(d);
            e["tarihler"] = kalan;
        }
    }
    // The number the user picked from the list of `tur_sorusu`, counted from 1: answer 2 means
    // `tablo[1]`. An absent number reads as 0 and is skipped. The old duration goes because it
    // belonged to the earlier kind.
    const long long sira = sayi(e, "sira");
    if (sira >= 1 && static_cast<std::size_t>(sira) <= tablo.size()) {
        t["kod"] = str(tablo[static_cast<std::size_t>(sira - 1)], "kod");
        t["kod_kesin"] = true;
        t.erase("sure");
    }
    // A guessed code never replaces a definite one, including one just set by the list number
    // above.
    if (e.contains("kod") && e["kod"].is_string() && (!evet(t, "kod_kesin") || evet(e, "kod_kesin")))
        kod_birlestir(tablo, t, e);
    tarih_birlestir(t, e);
    // Comes last, so a duration typed in this message survives the erase done for a list number.
    if (e.contains("sure")) t["sure"] = e["sure"];
}

// The other cell punishment whose range holds a refused number of days.
std::string hucre_onerisi(const Json& tablo, Json& t, const std::string& sure_metni) {
    const std::string kod = str(t, "kod");
    for (const auto& g : tablo) {
        const std::string gk = str(g, "kod");
        // Only another cell entry counted in days qualifies, and the first whose range holds the
        // number is taken.
        if (!baslar(gk, "hucre_44") || gk == kod || !araliginda(g, sure_sayi(t)) || birim(g) != "gun") continue;
        t["oneri_kod"] = gk;
        // The short name is built from the last four characters: a code ending in "44_3" is shown
        // as "44/3".
        std::string kisa = gk.size() >= 4 ? degistir(gk.substr(gk.size() - 4), "_", "/") : gk;
        return bicimle(m::SURE_ONERI, {sure_metni, str(g, "ad"), kisa});
    }
    return {};
}

}  // namespace

std::string _sure_yazi(long long n, const std::string& b) {
    const std::string s = std::to_string(n);
    if (b == "gun") return bicimle(m::GUN, {s});
    if (b == "ay") return bicimle(m::AY, {s});
    if (b == "yil") return bicimle(m::YIL, {s});
    return s + " " + b;
}

// Age is taken on today's date, not on that of the punishment. Without a document or a birth date
// the answer is false, so the adult table applies.
bool _disiplin_cocuk(const Oturum& o) {
    if (!o.bs || !o.bs->md.dogum_tarihi) return false;
    return yas_ay(*o.bs->md.dogum_tarihi, o.bugun()).first < 18;
}

const Json& _disiplin_tablosu(const Oturum& o) {
    const Json& d = o.kurallar().disiplin;
    auto it = d.find(_disiplin_cocuk(o) ? "cocuk" : "yetiskin");
    return it != d.end() && it->is_array() ? *it : bos_liste();
}

// The result points into `tablo` and is valid only as long as that table; null means no entry has
// the code.
const Json* disiplin_girisi(const Json& tablo, const std::string& kod) {
    if (!tablo.is_array()) return nullptr;
    for (const auto& g : tablo)
        if (str(g, "kod") == kod) return &g;
    return nullptr;
}

// Lists years, months and days in that order and leaves out zero parts. An empty result tells
// `_disiplin_bilgi` that the entry has no waiting time.
std::string bekleme_metni(const Json& g) {
    std::string s;
    for (const char* b : {"yil", "ay", "gun"})
        if (const long long n = sayi(g, b); n > 0) s += (s.empty() ? "" : " ") + _sure_yazi(n, b);
    return s;
}

std::string _disiplin_bilgi(const Json& g, bool cocuk) {
    const std::string bekleme = bekleme_metni(g);
    const std::string iyi = bekleme.empty()
                                ? std::string(m::KARARLA_KALKAR)
                                : bicimle(m::IYI_HAL_SONRA, {cocuk ? m::KARARDAN : m::INFAZ_BITISINDEN, bekleme});
    std::string s = bicimle(m::BILGI, {aralik_metni(g), iyi});
    if (const std::string dayanak = str(g, "dayanak"); !dayanak.empty()) s += " (" + dayanak + ")";
    return s;
}

std::optional<Tarih> disiplin_tarihi(const std::string& metin) { return tarih_oku(degistir(kirp(metin), "-", ".")); }

std::optional<std::string> eylem_tarihi_metni(const std::string& ham) {
    // The word for "date" is optional, so "eylem 5.3.2024" and "eylem tarihi: 5.3.2024" both yield
    // "5.3.2024". The closing lookahead refuses a year followed by more digits.
    static const Desen eylem(R"(\beylem\w*\s+(?:tarihi\w*\s*:?\s*)?(\d{1,2}[./-]\d{1,2}[./-]\d{4})(?!\d))", true);
    if (auto e = eylem.ara(ham)) return e->metin(1);
    return std::nullopt;
}

namespace {

// The duration against the entry's range; the warning text, or absent when it fits.
std::optional<std::string> sure_kontrol(const Json& tablo, Json& t) {
    // Does nothing for an unknown code, an entry without range or a record without duration.
    // Otherwise it may change the code, the duration and the suggestion in `t`.
    const Json* g = disiplin_girisi(tablo, str(t, "kod"));
    if (!g || !aralikli(*g) || !sureli(t)) return std::nullopt;
    const long long n = sure_sayi(t);
    const bool hucre_gun = baslar(str(t, "kod"), "hucre") && sure_birim(t) == "gun";
    // While the cell code is only a guess, the number of days may choose the paragraph: if the
    // guessed entry covers 1-10 and a sibling 11-20, then 15 days moves the code to the sibling. A
    // definite code is kept and the duration refused instead.
    if (hucre_gun && !evet(t, "kod_kesin")) {
        const std::string kok = hucre_koku(str(t, "kod")) + "_44_";
        for (const auto& a : tablo)
            if (baslar(str(a, "kod"), kok) && araliginda(a, n)) { t["kod"] = str(a, "kod"); g = &a; break; }
    }
    // The units must be equal as well; nothing is converted, so one month does not fit a range
    // given in days.
    if (sure_birim(t) == birim(*g) && araliginda(*g, n)) return std::nullopt;
    const std::string sure_metni = _sure_yazi(n, sure_birim(t));
    const std::string oneri = hucre_gun ? hucre_onerisi(tablo, t, sure_metni) : std::string();
    // Set aside for `kod_birlestir`, and removed from `sure` so that the next message is not
    // refused for the same value.
    t["reddedilen_sure"] = t["sure"];
    t.erase("sure");
    return bicimle(m::SURE_UYUSMUYOR, {str(*g, "ad"), aralik_metni(*g), str(*g, "dayanak"), sure_metni, oneri,
                                       _sure_yazi(en_az(*g), birim(*g))});
}

std::string tur_sorusu(const Json& tablo, bool cocuk) {
    // Appended piece by piece: a temporary chain here trips GCC 12's -Warray-bounds.
    std::string s(m::TUR_GIRIS);
    s += "\n\n";
    s += cocuk ? m::TUR_SORU_COCUK : m::TUR_SORU;
    // The printed numbers are table positions plus one, and `birlestir` maps them back, so the
    // order here must stay that of the table.
    for (std::size_t i = 0; i < tablo.size(); ++i)
        s += "\n" + bicimle(m::TUR_SATIRI, {std::to_string(i + 1), str(tablo[i], "ad"), _disiplin_bilgi(tablo[i], cocuk)});
    return s + "\n" + std::string(m::TUR_SONU);
}

// Step 6: neither start nor end yet.
std::string tarih_sorusu(const Json& g, const std::string& bilgi) {
    if (!aralikli(g)) return bilgi + "\n" + std::string(m::VERILIS_SORU);
    const bool sabit = en_az(g) == en_cok(g);
    std::string s = bilgi + "\n" + std::string(sabit ? m::BASLANGIC_SORU : m::BASLANGIC_SURE_SORU) + "\n";
    // The sample is one above the minimum, which stays inside a range whose bounds differ: for
    // 1-10 it shows 2.
    s += sabit ? std::string(m::ORNEK_SABIT) : bicimle(m::ORNEK_SURELI, {_sure_yazi(en_az(g) + 1, birim(g))});
    return s + "\n" + std::string(m::BITIS_IPUCU);
}

// A typed date of the record that is no real date: dropped, and the user asked again.
std::optional<std::string> bozuk_tarih(Json& t) {
    // Reports one bad date per message. Without the erase the same text would be refused again on
    // every later answer.
    for (const char* ad : {"baslangic", "bitis", "eylem"}) {
        const std::string v = str(t, ad);
        if (t.contains(ad) && !disiplin_tarihi(v)) {
            t.erase(ad);
            return bicimle(m::TARIH_BICIMI, {v});
        }
    }
    return std::nullopt;
}

// Months and years go through the calendar functions; any other unit is counted as days.
Tarih sure_ekle(const Tarih& bas, long long n, const std::string& b) {
    if (b == "ay") return ay_ekle(bas, static_cast<int>(n));
    if (b == "yil") return yil_ekle(bas, static_cast<int>(n));
    return gun_ekle(bas, n);
}

// Walks the steps in order and returns at the first one that needs an answer, leaving in
// `bekleyen` the question asked. Once nothing is missing, the record goes to `disiplin_kaydet`.
std::string ilerle(Oturum& o, Json& t) {
    const Json& tablo = _disiplin_tablosu(o);
    const bool cocuk = _disiplin_cocuk(o);
    if (!t.contains("kod")) {
        o.bekleyen = "disiplin_tur";
        return tur_sorusu(tablo, cocuk);
    }
    if (!disiplin_girisi(tablo, str(t, "kod"))) {
        const std::string kod = str(t, "kod");
        // Both are cleared, so `_k_disiplin_sor` does not store the record again and the dialogue
        // ends here.
        o.disiplin_taslak.reset();
        o.bekleyen.reset();
        return bicimle(m::GECERSIZ_KOD, {kod});
    }
    o.bekleyen = "disiplin_tarih";
    if (auto uyari = sure_kontrol(tablo, t)) return *uyari;
    if (auto hata = bozuk_tarih(t)) return *hata;
    // Looked up only now, because `sure_kontrol` may have moved the code to another entry.
    const Json& g = *disiplin_girisi(tablo, str(t, "kod"));
    const std::string bilgi = bicimle(m::ETIKET_BILGI, {str(g, "ad"), _disiplin_bilgi(g, cocuk)});
    // A fixed duration is filled in after the check, so a wrong one typed by the user is refused
    // and not silently replaced.
    if (aralikli(g) && en_az(g) == en_cok(g) && !sureli(t)) t["sure"] = Json::array({en_az(g), birim(g)});
    if (cocuk) {
        if (!t.contains("baslangic") && !t.contains("bitis")) return bilgi + "\n" + std::string(m::COCUK_KARAR_SORU);
        // For a child one date is enough: the end is set to the start when there is one, even over
        // an end already typed.
        t["bitis"] = t.contains("baslangic") ? t["baslangic"] : t["bitis"];
    }
    if (!t.contains("baslangic") && !t.contains("bitis")) return tarih_sorusu(g, bilgi);
    if (t.contains("baslangic") && !t.contains("bitis")) {
        if (!aralikli(g)) {
            t["bitis"] = t["baslangic"];
        } else if (!sureli(t)) {
            const std::string bas = str(t, "baslangic");
            return bicimle(m::SURE_SORU, {bas, bilgi, aralik_metni(g), bas});
        } else {
            // `bozuk_tarih` has already dropped any text that is no date, so the result can be
            // dereferenced. The computed end is written back as text, the form in which the record
            // keeps its dates.
            const Tarih bas = *disiplin_tarihi(str(t, "baslangic"));
            t["bitis"] = tr(sure_ekle(bas, sure_sayi(t), sure_birim(t)));
        }
    }
    return disiplin_kaydet(o, t, g);
}

}  // namespace

std::string _k_disiplin_sor(Oturum& o, const Komut& k) {
    // Works on a copy of the draft, so an exception that leaves this function does not store a
    // half-merged record.
    Json t = o.disiplin_taslak.value_or(Json::object());
    birlestir(o, t, k.ekstra.is_object() ? k.ekstra : Json::object(), k.ham);
    std::string cevap;
    try {
        cevap = ilerle(o, t);
    } catch (const EksikBilgi&) {
        throw;
    } catch (const DegerHatasi& e) {
        // A date the engine cannot count with: the record is not kept, the dates asked again.
        t.erase("baslangic");
        t.erase("bitis");
        t.erase("eylem");
        // The kind and the duration stay in `t`; only the dates have to be entered again.
        o.bekleyen = "disiplin_tarih";
        cevap = e.what();
    }
    // A finished or refused punishment leaves no working record.
    if (o.bekleyen == "disiplin_tur" || o.bekleyen == "disiplin_tarih") o.disiplin_taslak = t;
    return cevap;
}

}  // namespace kovelti
