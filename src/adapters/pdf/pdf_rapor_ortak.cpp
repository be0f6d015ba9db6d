// Shared pieces of the printed reports.
#include "adapters/pdf/pdf_rapor_ortak.hpp"

#include <ctime>
#include <nlohmann/json.hpp>

#include "adapters/pdf/pdf_metinler.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"

namespace kovelti::rapor_ic {

// Supplies the styles, table pieces and record readers from which the printed reports are
// assembled. standart_tablo makes an empty styled grid, satir turns strings into a row, and
// cift_tablo combines the two for label and value lists. The readers test for an object, then for
// the key, and only then use the value, because operator[] on a const Json with a missing key is
// undefined behaviour. Absent or wrongly typed input therefore ends as a placeholder, an empty
// list or false instead of an exception.
Stiller rapor_stilleri() {
    Stiller s;
    s.baslik = Stil{true, 14, 18, {}, Hiza::orta, 0, 3, 0};
    s.alt_baslik = Stil{false, 8.5, 10.5, Renk::hex(0x555555), Hiza::orta, 0, 0, 0};
    s.bolum = Stil{true, 10, 12.5, Renk::hex(0x1d2b45), Hiza::sol, 7, 3, 0};
    s.normal = Stil{false, 8.3, 10.2, {}, Hiza::sol, 0, 0, 0};
    s.kalin = Stil{true, 8.3, 10.2, {}, Hiza::sol, 0, 0, 0};
    s.kucuk = Stil{false, 7.3, 9, Renk::hex(0x444444), Hiza::sol, 0, 0, 0};
    return s;
}

// An empty baslik leaves the table without a header row, which the label and value tables rely on.
Tablo standart_tablo(const Stiller& s, std::vector<double> genislikler, const std::vector<std::string>& baslik) {
    Tablo t;
    t.genislikler_mm = std::move(genislikler);
    t.govde = s.normal;
    t.baslik_stili = s.kalin;
    t.baslik_zemini = BASLIK_ZEMINI;
    t.izgara_rengi = IZGARA;
    if (!baslik.empty()) t.baslik.push_back(satir(baslik));
    return t;
}

// Cells start without a style or background of their own; callers set stil and zemin on single
// cells afterwards by index.
TabloSatiri satir(const std::vector<std::string>& hucreler) {
    TabloSatiri s;
    for (const auto& h : hucreler) s.hucreler.push_back(Hucre{h, std::nullopt, std::nullopt, 1});
    return s;
}

// A malformed entry still takes a row. ["Ad"] prints "Ad" beside the placeholder, and an entry
// that is not an array prints the placeholder twice.
Tablo cift_tablo(const Stiller& s, double sol, double sag, const Json& ciftler) {
    Tablo t = standart_tablo(s, {sol, sag}, {});
    for (const auto& c : ciftler) {
        TabloSatiri r = satir({deger(c.is_array() && !c.empty() ? c[0] : Json()),
                               deger(c.is_array() && c.size() > 1 ? c[1] : Json())});
        r.hucreler[0].stil = s.kalin;
        r.hucreler[0].zemin = ILK_SUTUN_ZEMINI;
        t.satirlar.push_back(std::move(r));
    }
    return t;
}

std::string deger(const Json& j) {
    if (j.is_null()) return std::string(pdf_metin::YOK_DEGER);
    if (j.is_string()) return j.get<std::string>();
    if (j.is_boolean()) return j.get<bool>() ? "evet" : "hayır";
    return json_yaz(j);
}

// A missing key prints the same as null, but an empty string stays empty; use metin_ya where empty
// must also fall back.
std::string deger(const Json& kayit, const char* anahtar) {
    if (!kayit.is_object() || !kayit.contains(anahtar)) return std::string(pdf_metin::YOK_DEGER);
    return deger(kayit[anahtar]);
}

// Only absent, null and empty string count as no value. The number 0 and false are values and are
// printed, false as "hayır".
std::string metin_ya(const Json& kayit, const char* anahtar, std::string_view bos) {
    if (!kayit.is_object() || !kayit.contains(anahtar)) return std::string(bos);
    const Json& v = kayit[anahtar];
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return std::string(bos);
    return deger(v);
}

// Returns a reference into the record, so the record must outlive its use and must not be a
// temporary. The fallback is static for the same reason: a local array would be gone on return.
const Json& liste(const Json& kayit, const char* anahtar) {
    static const Json BOS = Json::array();
    if (!kayit.is_object() || !kayit.contains(anahtar) || !kayit[anahtar].is_array()) return BOS;
    return kayit[anahtar];
}

// Only a JSON true counts. The number 1 or the string "true" gives false.
bool dogru(const Json& kayit, const char* anahtar) {
    return kayit.is_object() && kayit.contains(anahtar) && kayit[anahtar].is_boolean() && kayit[anahtar].get<bool>();
}

std::string uretim_ani(const PdfSecenekleri& s) {
    // A given moment is used as it stands, without parsing or reformatting.
    if (!s.uretim.empty()) return s.uretim;
    std::time_t simdi = std::time(nullptr);
    std::tm yerel{};
    localtime_r(&simdi, &yerel);
    char b[32];
    std::strftime(b, sizeof b, "%d.%m.%Y %H:%M", &yerel);
    return b;
}

// The values are tied to the template by position, so their order must follow DENETIM_IZI. A
// missing kural_dosyasi leaves its place empty, while the other record values fall back to "?".
std::string denetim_izi(const Json& kayit, const std::string& an) {
    return doldur(pdf_metin::DENETIM_IZI,
                  {metin_ya(kayit, "kovelti_surumu", "?"), metin_ya(kayit, "kural_dosyasi", ""),
                   metin_ya(kayit, "kural_surumu", "?"), metin_ya(kayit, "kural_tarihi", "?"),
                   metin_ya(kayit, "kural_ozet", "?"), an});
}

SayfaSablonu sablon(std::string_view belge_basligi, std::string alt_sol, std::string iz, Renk renk) {
    SayfaSablonu s;
    s.baslik = std::string(belge_basligi);
    s.yazar = std::string(pdf_metin::YAZAR);
    s.alt_sol = std::move(alt_sol);
    s.alt_sag = std::string(pdf_metin::SAYFA);
    s.alt_iz = std::move(iz);
    s.alt_renk = renk;
    return s;
}

}  // namespace kovelti::rapor_ic
