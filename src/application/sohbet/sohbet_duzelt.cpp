// The answers to the next-step questions about one ilam row (article, crime date,
// finality date, recidivism basis), the sentence, rate and recidivism the blocking boxes
// ask for, and the entered entry date. The other fields are corrected in oturum_duzelt.cpp.
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_duzelt.hpp"
#include "application/sohbet/oturum_duzelt_metinler.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "application/sohbet/sohbet_isleyici.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/muddetname/muddetname.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

using IlamSatiri = OkunanDosya;

// Common ending of the row corrections: the field is already written into d, and deger_metni is
// only the wording of the new value.
std::string yeniden(Oturum& o, IlamSatiri& d, std::string_view alan, const std::string& deger_metni) {
    return _satir_duzeltildi(o, d, alan, deger_metni);
}

// The words varsayilan, geç and gec keep the date the row already has. Clearing suc_tarihi_eksik
// is what marks the question as answered in both cases; a date that cannot be read returns before
// anything changes.
std::string suc_tarihi(Oturum& o, IlamSatiri& d, const std::string& deger) {
    if (deger != "varsayilan" && deger != "geç" && deger != "gec") {
        std::string hata;
        auto t = o._tarih_oku(deger, TARIH_BICIMI_KISA, hata);
        if (!t) return hata;
        d.suc_tarihi = *t;
    }
    d.suc_tarihi_eksik.clear();
    return yeniden(o, d, "suc_tarihi", deger);
}

std::string kesinlesme(Oturum& o, IlamSatiri& d, const std::string& deger) {
    if (deger == "bilinmiyor" || deger == "bilmiyorum") {
        const Tarih sinir = kesinlesme_siniri(o.kurallar());
        // An unknown finality date is stored as the day after the limit, so the row falls on the
        // later side of it. With a limit of 31.07.2023 the row would get 01.08.2023, and the flag
        // tells this assumed date from an entered one.
        d.kesinlesme_tarihi = gun_ekle(sinir, 1);
        d.kesinlesme_bilinmiyor = true;
        return yeniden(o, d, "kesinlesme", bicimle(KESIN_BILINMIYOR_METNI, {tr(sinir)}));
    }
    std::string hata;
    auto t = o._tarih_oku(deger, TARIH_BICIMI_KISA, hata);
    if (!t) return hata;
    d.kesinlesme_tarihi = *t;
    // A real date must take back the earlier answer "unknown", otherwise the row would still count
    // as assumed.
    d.kesinlesme_bilinmiyor = false;
    return yeniden(o, d, "kesinlesme", deger);
}

std::string madde(Oturum& o, IlamSatiri& d, const std::string& deger) {
    // Spaces are removed first, so "142 / 2-h" gives madde 142, fikra 2 and bent h. The paragraph
    // and the letter are both optional: "191" passes alone, while a four-digit article is refused.
    static const Desen bicim(R"(^(\d{1,3})(?:/(\d{1,2}))?(?:[-.]?([a-zçğıöşü]))?$)", true);
    const std::string yalin = degistir(deger, " ", "");
    auto e = bicim.tam(yalin);
    if (!e) return std::string(MADDE_BICIMI);
    d.madde = e->metin(1);
    // Parts absent from the answer are emptied, so correcting "142/2-h" to "191" leaves no
    // paragraph or letter of the old article behind.
    d.fikra = e->var(2) ? std::optional<std::string>(e->metin(2)) : std::nullopt;
    d.bent = e->var(3) ? std::optional<std::string>(kucuk_tr(e->metin(3))) : std::nullopt;
    d.madde_eksik = false;
    return yeniden(o, d, "madde", deger);
}

// The sentence and the rate: what the boxes of missing information and blocking findings ask for.
std::string ceza(Oturum& o, IlamSatiri& d, const std::string& deger) {
    auto [adaylar, duzeltildi] = ceza_adaylari(deger);
    (void)duzeltildi;
    // None or several readings of the text are both refused; the row is changed only when the
    // answer has exactly one meaning.
    if (adaylar.size() != 1) return std::string(CEZA_BICIMI);
    if (!ilam_cezasi_makul(adaylar.front())) return std::string(CEZA_MAKUL_DEGIL);
    // The candidate list is replaced along with the choice, so the old readings from the document
    // do not remain beside the corrected sentence.
    d.adaylar = adaylar;
    d.secilen = adaylar.front();
    return yeniden(o, d, "ceza", ceza_suresi_metni(adaylar.front()));
}

std::string oran(Oturum& o, IlamSatiri& d, const std::string& deger) {
    const std::string yalin = degistir(deger, " ", "");
    // The comparison is on text, after removing spaces: "2 / 3" is accepted as "2/3", but an equal
    // fraction such as "4/6" is not.
    if (yalin != "1/1" && yalin != "1/2" && yalin != "2/3" && yalin != "3/4") return std::string(ORAN_BICIMI);
    d.oran_belgede = yalin;
    return yeniden(o, d, "oran", yalin);
}

std::string mukerrir(Oturum& o, IlamSatiri& d, const std::string& deger) {
    // Only "0" and "2" are told apart; every other value, an empty one included, means 1.
    d.mukerrirlik = deger == "0" ? 0 : deger == "2" ? 2 : 1;
    return yeniden(o, d, "mukerrir", deger);
}

std::string tekerrur_esas(Oturum& o, IlamSatiri& d, const std::string& deger) {
    auto [adaylar, duzeltildi] = ceza_adaylari(deger);
    (void)duzeltildi;
    if (adaylar.size() != 1) return std::string(TEKERRUR_BICIMI);
    const auto& c = adaylar.front();
    // Years and months are turned into days with the lengths from the rules. With 365 and 30, "1
    // yıl 3 ay" gives 365 + 90 = 455 days.
    const int gun = c.yil * o.kurallar().yil_gun + c.ay * o.kurallar().ay_gun + c.gun;
    d.tekerrur_ek_gun = gun;
    d.tekerrur_esas_soruldu = true;
    // The text argument is built before _yeniden_kontrol runs, while d still refers to a row of
    // the current result.
    return o._yeniden_kontrol(o._tekerrur_lehe_metni(d.sira, gun));
}

// Clears only the marker; the article itself stays as read. The numbers are collected in the same
// pass because the marker is gone afterwards.
std::string madde_hepsi(Oturum& o) {
    std::vector<std::string> nolar;
    for (auto& d : o.bs->md.dosyalar)
        if (d.madde_eksik) {
            nolar.push_back(std::to_string(d.sira));
            d.madde_eksik = false;
        }
    return o._yeniden_kontrol(bicimle(MADDE_HEPSI_GECILDI, {sayi(nolar.size()), birlestir(nolar, ", ")}));
}

// Each affected row keeps its present crime date as the accepted default; rows whose date was
// complete are not counted.
std::string suc_hepsi(Oturum& o) {
    int n = 0;
    for (auto& d : o.bs->md.dosyalar)
        if (!d.suc_tarihi_eksik.empty()) {
            ++n;
            d.suc_tarihi_eksik.clear();
        }
    return o._yeniden_kontrol(bicimle(SUC_HEPSI_GECILDI, {sayi(n)}));
}

}  // namespace

std::string _k_duzelt(Oturum& o, const Komut& k) {
    if (!o.bs) return std::string(ONCE_YUKLEYIN);
    const std::string alan = k.duzeltme_alani.value_or("");
    // The two answers for all rows come before the row check, because they need no row number and
    // would otherwise be refused with satir 0.
    if (alan == "madde_gec_hepsi") return madde_hepsi(o);
    if (alan == "suc_tarihi_gec_hepsi") return suc_hepsi(o);
    auto& ds = o.bs->md.dosyalar;
    const int satir = k.satir.value_or(0);
    // Rows are numbered from 1 and the vector from 0. A missing number becomes 0 and is refused
    // here, as is every number when the document has no rows.
    if (satir < 1 || satir > static_cast<int>(ds.size())) return bicimle(SATIR_NO_ARALIGI, {sayi(ds.size())});
    IlamSatiri& d = ds[static_cast<std::size_t>(satir - 1)];
    const std::string deger = kirp(k.deger.value_or(""));
    if (alan == "madde_gec") {
        d.madde_eksik = false;
        return o._yeniden_kontrol(bicimle(MADDE_GECILDI, {std::to_string(satir)}));
    }
    if (alan == "tekerrur_esas_gec") {
        // Only the question is closed; tekerrur_ek_gun is left untouched, so no amount is invented
        // for the earlier sentence.
        d.tekerrur_esas_soruldu = true;
        return o._yeniden_kontrol(bicimle(TEKERRUR_GECILDI, {std::to_string(satir)}));
    }
    if (alan == "tekerrur_esas") return tekerrur_esas(o, d, deger);
    if (alan == "suc_tarihi") return suc_tarihi(o, d, deger);
    if (alan == "kesinlesme") return kesinlesme(o, d, deger);
    if (alan == "madde") return madde(o, d, deger);
    if (alan == "ceza") return ceza(o, d, deger);
    if (alan == "oran") return oran(o, d, deger);
    if (alan == "mukerrir") return mukerrir(o, d, deger);
    // Fields not named above are passed on together with the whole command, after the document and
    // the row have been checked.
    return _duzelt_diger(o, d, alan, deger, k);
}

std::string _k_alan_gir(Oturum& o, const Komut& k) {
    if (!o.bs) return std::string(ONCE_EKLEYIN);
    // Only the entry date is handled here; other fields leave before the value is read as a date.
    if (k.alan.value_or("") != "giris") return _alan_gir_diger(o, k);
    const std::string deger = kirp(k.deger.value_or(""));
    std::string hata;
    auto t = o._tarih_oku(deger, TARIH_BICIMI_GIRIS, hata);
    if (!t) return hata;
    o.bs->md.giris_tarihi = *t;
    const std::string etiket = "Cezaevine giriş tarihi";
    // The note is added to md before the re-check, which receives md as its input.
    o.bs->md.notlar.push_back(bicimle(ALAN_GIRILDI_NOT, {etiket, tr(*t)}));
    return o._yeniden_kontrol(bicimle(ALAN_GIRILDI, {etiket, tr(*t)}));
}

}  // namespace kovelti
