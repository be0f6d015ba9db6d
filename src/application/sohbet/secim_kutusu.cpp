/*
 * Renders a choice box as plain text: a rule line, the title, an optional explanation, the rows
 * and an optional closing line. The small builders fill a row according to its kind, and
 * secim_kutusu() writes the parts in that fixed order. Each part brings its own leading line
 * break, so the block can be appended to a text as it is. Nothing is kept between calls.
 */
#include "application/sohbet/secim_kutusu.hpp"

#include <algorithm>

#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

SecimSatiri alt_baslik(std::string metin) { return {SecimSatiri::Tur::alt_baslik, {}, std::move(metin), {}}; }
SecimSatiri secenek(std::string komut, std::string etiket, std::string ipucu) {
    return {SecimSatiri::Tur::secenek, std::move(komut), std::move(etiket), std::move(ipucu)};
}
SecimSatiri yazilacak(std::string etiket) { return {SecimSatiri::Tur::yazilacak, {}, std::move(etiket), {}}; }

namespace {

bool ayardan_sabitlenir(std::string_view baslik) {
    return std::find(AYARDAN_SABITLENIR.begin(), AYARDAN_SABITLENIR.end(), baslik) != AYARDAN_SABITLENIR.end();
}

std::string baslik_satiri(const SecimKutusu& k) {
    // tam_baslik wins over zorunlu, which then has no effect.
    if (k.tam_baslik) return bicimle(KUTU_TAM, {k.baslik});
    return bicimle(k.zorunlu ? KUTU_ZORUNLU : KUTU_ISTEGE, {k.baslik});
}

// The explanation, with the settings sentence for the questions a setting can fix.
std::optional<std::string> aciklama(const SecimKutusu& k) {
    if (!ayardan_sabitlenir(k.baslik)) return k.aciklama;
    // A missing explanation counts as empty, so a box with one of these titles gets the settings
    // sentence even without a text of its own.
    return kirp(k.aciklama.value_or("") + std::string(AYAR_CUMLESI));
}

void satir_yaz(std::string& s, const SecimSatiri& r) {
    switch (r.tur) {
        case SecimSatiri::Tur::alt_baslik: s += "\n" + r.etiket; break;
        case SecimSatiri::Tur::yazilacak: s += "\n  ▸ ✎ " + r.etiket; break;
        case SecimSatiri::Tur::secenek:
            s += "\n  ▸ [" + r.komut + "] " + r.etiket;
            if (!r.ipucu.empty()) s += "\n      ⓘ " + r.ipucu;
            break;
    }
}

}  // namespace

std::string secim_kutusu(const SecimKutusu& kutu) {
    std::string s = "\n" + std::string(SECIM_CIZGI) + "\n" + baslik_satiri(kutu);
    if (auto a = aciklama(kutu)) s += "\n  ⓘ " + *a;
    for (const auto& r : kutu.satirlar) satir_yaz(s, r);
    if (kutu.alt) s += "\n" + *kutu.alt;
    return s;
}

// secim_kutusu() begins with a line break in every case, so exactly that one character is cut.
std::string yalniz_kutu(const SecimKutusu& kutu) { return secim_kutusu(kutu).substr(1); }

}  // namespace kovelti
