// The calculation input of the loaded document with the conversation's decisions, and
// the previews that the answers and the panel use before the user has chosen a method.
#include <algorithm>

#include "application/sohbet/oturum.hpp"
#include "domain/hesap/hesap.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {

namespace {

// The check proposes only these fields of a calculation row.
void oneri_uygula(Dosya& d, const std::map<std::string, Json>& alanlar) {
    // Both the name and the JSON type must fit. An unknown field or a value of the wrong type is
    // ignored, and the row keeps what the document says.
    for (const auto& [ad, deger] : alanlar) {
        if (ad == "mukerrirlik" && deger.is_number_integer()) d.mukerrirlik = deger.get<int>();
        if (ad == "para_cezasindan_cevrilen" && deger.is_boolean()) d.para_cezasindan_cevrilen = deger.get<bool>();
    }
}

}  // namespace

// Turns the document and the session's decisions into calculation input. Absent when no document
// is loaded or when muddetnameden_girdi reports missing information; callers treat both alike.
std::optional<Girdi> Oturum::_girdi(const GirdiSecimi& secim) {
    if (!bs) return std::nullopt;
    SayimSecimi s;
    // Each setting is taken from the call, then from the session, then from the default. The last
    // step guarantees a value, which the dereference of onda_sayim further down relies on.
    s.acik_sayim = secim.acik_sayim ? secim.acik_sayim : acik_sayim ? acik_sayim : std::optional<std::string>("kapali");
    s.gm_sayim = secim.gm_sayim ? secim.gm_sayim : gm_sayim ? gm_sayim : std::optional<std::string>("son_giris");
    s.onda_sayim = secim.onda_sayim ? secim.onda_sayim : onda_sayim ? onda_sayim : std::optional<std::string>("yukari");
    Girdi g;
    try {
        g = muddetnameden_girdi(bs->md, std::nullopt, s, *k);
    } catch (const EksikBilgi&) {
        return std::nullopt;
    }
    auto& [h, dosyalar] = g;
    // If one of the three is present, all three are written, so the input carries the session's
    // state as a whole. With none present the values from the document stay.
    if (iyi_hal || !disiplinler.empty() || !ozel_durumlar.empty()) {
        h.iyi_hal_tarihi = iyi_hal;
        h.disiplinler = disiplinler;
        h.ozel_durumlar.assign(ozel_durumlar.begin(), ozel_durumlar.end());   // a set: sorted already
    }
    if (oneri_kabul.value_or(false))
        for (const auto& [no, alanlar] : bs->oneriler)
            if (no >= 1 && static_cast<std::size_t>(no) <= dosyalar.size()) oneri_uygula(dosyalar[no - 1], alanlar);
    h = _h_acik(std::move(h));
    h.onda_bir_yuvarlama = *s.onda_sayim;
    return g;
}

Hukumlu Oturum::_h_acik(Hukumlu h) const {
    if (yg_giris) h.yg_giris = yg_giris;
    auto firar_engeli = [](const AcikEngeli& e) { return e.madde == "8/2-c"; };
    // The user's statement adds the obstacle only when no 8/2-c entry exists, so it is not listed
    // twice.
    if (firar_secim == "kapali" && std::none_of(h.acik_engelleri.begin(), h.acik_engelleri.end(), firar_engeli))
        h.acik_engelleri.push_back({"8/2-c", "kapalı kurumdan firar etmiş (kullanıcı bildirdi)"});
    if (firar_secim == "acik_ilk" || firar_secim == "yok")
        std::erase_if(h.acik_engelleri, [&](const AcikEngeli& e) {
            // The removal depends on the wording: both phrases must occur in the text. An 8/2-c
            // entry phrased otherwise stays, so a change of that wording must be carried over
            // here.
            return firar_engeli(e) && e.metin.find("firar kaydı") != std::string::npos &&
                   e.metin.find("2 firar") != std::string::npos;
        });
    return h;
}

std::optional<Sonuc> Oturum::_onizleme() {
    // An existing result is reused whatever method it was made with; only without one is tefrik
    // computed, and that preview is not stored in sonuc.
    if (sonuc) return sonuc;
    auto g = _girdi();
    if (!g) return std::nullopt;
    try {
        return hesapla(g->first, g->second, "tefrik", *k, geri_sayim.value_or("lehe"), bugun());
    } catch (const DegerHatasi&) {
        return std::nullopt;
    }
}

// Runs all methods on the current input for the first comment. Like the single preview it gives
// nothing instead of failing when values are unsuitable.
std::optional<Karsilastirma> Oturum::_yontem_onizleme() {
    auto g = _girdi();
    if (!g) return std::nullopt;
    try {
        return karsilastir(g->first, g->second, *k, geri_sayim.value_or("lehe"), bugun());
    } catch (const DegerHatasi&) {
        return std::nullopt;
    }
}

std::optional<Sonuc> Oturum::_tefrik_sonuc() {
    auto g = _girdi();
    if (!g) return std::nullopt;
    try {
        // Method and countdown are fixed and the session's choices for them ignored, so the
        // snapshots of two documents are compared on the same basis.
        return hesapla(g->first, g->second, "tefrik", *k, "lehe", bugun());
    } catch (const DegerHatasi&) {
        return std::nullopt;
    }
}

}  // namespace kovelti
