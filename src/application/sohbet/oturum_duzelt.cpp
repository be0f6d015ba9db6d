// Row corrections of the law and the marks, the unknown field, and the prompt that
// shows a row and asks what to correct.
#include "application/sohbet/oturum_duzelt.hpp"

#include <algorithm>
#include <vector>

#include "application/cevap/ilam_bilgisi.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_duzelt_metinler.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Carries out corrections to one row of the loaded document and asks what to correct.
// _duzelt_diger picks the handler by field name; the law and mark handlers change the row in place
// and finish in _satir_duzeltildi, which replaces its doubts with the user's note and has the
// document checked again. _k_duzelt_sor works from the other side: it shows a row and leaves
// "duzelt:" with the row number in o.bekleyen, so the next message can be tied to that row.
std::string kanun(Oturum& o, OkunanDosya& d, const std::string& deger) {
    // An empty name would silently mean the penal code: ask instead.
    if (deger.empty()) return std::string(KANUN_BICIMI);
    d.kanun = kanun_kodu(o.kurallar(), std::string_view(deger));
    return _satir_duzeltildi(o, d, "kanun", deger);
}

// A colon in the value means removal: "teror" sets the mark, "teror:kaldir" clears it. The value
// is taken by copy because the suffix may be added to it.
std::string isaret(Oturum& o, OkunanDosya& d, std::string deger, const Komut& k) {
    if (deger.find(':') == std::string::npos && kaldir_istendi(k)) deger += ISARET_KALDIR_EKI;
    // Looked up after the suffix may have been added: "teror:kaldir" gives position 5 and the name
    // "teror". Without a colon the whole text is the name.
    const auto iki_nokta = deger.find(':');
    const std::string ad = kirp(deger.substr(0, iki_nokta));
    if (std::find(ISARET_ADLARI.begin(), ISARET_ADLARI.end(), ad) == ISARET_ADLARI.end())
        return bicimle(ISARET_BILINMIYOR, {ad});
    if (iki_nokta == std::string::npos)
        d.isaretler.insert(ad);
    else
        d.isaretler.erase(ad);
    return _satir_duzeltildi(o, d, "isaret", deger);
}

}  // namespace

// Accepts true or the text "kaldir"; false, other texts and a missing key mean no removal.
bool kaldir_istendi(const Komut& k) {
    if (!k.ekstra.is_object() || !k.ekstra.contains("kaldir")) return false;
    const Json& v = k.ekstra["kaldir"];
    return (v.is_boolean() && v.get<bool>()) || (v.is_string() && v.get<std::string>() == "kaldir");
}

// The limit is inclusive: 40 years exactly passes, 40 years and 1 day does not. 11 months 29 days
// passes, while 12 months has to be written as 1 year.
bool ilam_cezasi_makul(const CezaSuresi& c) {
    if (c.ay >= 12 || c.gun >= 30 || c.yil < 0 || c.ay < 0 || c.gun < 0) return false;
    return c.yil < ILAM_CEZASI_EN_COK_YIL || (c.yil == ILAM_CEZASI_EN_COK_YIL && c.ay == 0 && c.gun == 0);
}

std::string ceza_suresi_metni(const CezaSuresi& c) {
    std::vector<std::string> parca;
    if (c.yil) parca.push_back(std::to_string(c.yil) + " yıl");
    if (c.ay) parca.push_back(std::to_string(c.ay) + " ay");
    if (c.gun) parca.push_back(std::to_string(c.gun) + " gün");
    return parca.empty() ? "0 gün" : birlestir(parca, " ");
}

// The row must already hold its new value when this is called, because the check at the end works
// on the changed document.
std::string _satir_duzeltildi(Oturum& o, OkunanDosya& d, std::string_view alan, const std::string& deger_metni) {
    // The single note marks the row as corrected by the user in the ilam table.
    d.supheler = {bicimle(KULLANICI_DUZELTTI, {alan, deger_metni})};
    return o._yeniden_kontrol(bicimle(SATIR_DUZELTILDI, {std::to_string(d.sira), alan, deger_metni}));
}

std::string _duzelt_diger(Oturum& o, OkunanDosya& d, std::string_view alan, const std::string& deger,
                          const Komut& k) {
    if (alan == "kanun") return kanun(o, d, deger);
    if (alan == "isaret") return isaret(o, d, deger, k);
    // An unknown field leaves the row untouched.
    return std::string(DUZELT_ANLASILMADI);
}

std::string _k_duzelt_sor(Oturum& o, const Komut& k) {
    if (!o.bs) return std::string(ONCE_EKLEYIN);
    const auto n = o.bs->md.dosyalar.size();
    // A missing row number becomes 0 and is refused by the range test below.
    const int satir = k.satir.value_or(0);
    if (satir < 1 || static_cast<std::size_t>(satir) > n) return bicimle(SATIR_ARALIGI_ILAM, {std::to_string(n)});
    // A copy, so the pointer handed to ilam_bilgileri refers to a result that lasts until this
    // method ends.
    const auto sonuc = o.sonuc;
    const auto bilgiler = ilam_bilgileri(*o.bs, o.kurallar(), sonuc ? &*sonuc : nullptr);
    const IlamBilgisi& r = bilgiler.at(static_cast<std::size_t>(satir - 1));
    // Set only after the row was found, so a refused number leaves the pending question alone. Row
    // 3 is read at index 2 and stored as "duzelt:3".
    o.bekleyen = "duzelt:" + std::to_string(satir);
    const std::string ilk = bicimle(DUZELT_SOR_1, {std::to_string(satir), r.madde, r.madde_adi,
                                                   r.suc_tarihi ? tr(*r.suc_tarihi) : "?", r.ceza.value_or("?"),
                                                   r.oran_belge.value_or("?")});
    return birlestir({ilk, "", std::string(DUZELT_SOR_2), std::string(DUZELT_SOR_3), std::string(DUZELT_SOR_4)}, "\n");
}

}  // namespace kovelti
