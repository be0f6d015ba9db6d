// Operations of the calculation records and the display names.
#include "domain/hesap/hesap_kayitlar.hpp"

#include "ortak/hatalar.hpp"

namespace kovelti {

// The codes are matched exactly against those in YONTEMLER. A method added there needs its own
// branch here, or its display name comes back empty.
std::string_view yontem_adi(std::string_view yontem) {
    if (yontem == "tefrik") return "Tefrik (her dosya ayrı, küsurat aşağı)";
    if (yontem == "toplam") return "Toplam (küsurat en sonda aşağı)";
    if (yontem == "artik_yil") return "Artık yıl (takvim yılı)";
    if (yontem == "oran_grubu")
        return "Oran grubu (aynı oranlı cezalar toplanıp küsurat grup başına aşağı)";
    return {};
}

// The mode "lehe" from GERI_SAYIMLAR has no branch, so it yields an empty view just as an unknown
// code does.
std::string_view geri_sayim_adi(std::string_view sekil) {
    if (sekil == "gun") return "365 gün × yıl";
    if (sekil == "takvim") return "takvim yılı";
    return {};
}

std::string_view muebbet_adi(std::string_view tur) {
    if (tur == "muebbet") return "müebbet";
    if (tur == "agir") return "ağırlaştırılmış müebbet";
    return {};
}

std::vector<std::string_view> Dosya::isaretler() const {
    // Values pair with ISARET_ADLARI by position, so both lists must keep the same order and
    // length; the loop runs to the size of the name list. With only ese_karsi set, the result is
    // "ese_karsi", "yakina_karsi".
    const bool degerler[] = {ese_karsi, yakina_karsi || ese_karsi, savunamayan, orgut_faaliyeti,
                             teror, deprem, etkin_pismanlik, orgutten_ayrildi};
    std::vector<std::string_view> v;
    for (std::size_t i = 0; i < ISARET_ADLARI.size(); ++i)
        if (degerler[i]) v.push_back(ISARET_ADLARI[i]);
    return v;
}

bool Dosya::isaretli(std::string_view ad) const {
    if (ad == "ese_karsi") return ese_karsi;
    // Same implication as in isaretler(); the two must change together, or a flag would be listed
    // but not found.
    if (ad == "yakina_karsi") return yakina_karsi || ese_karsi;
    if (ad == "savunamayan") return savunamayan;
    if (ad == "orgut_faaliyeti") return orgut_faaliyeti;
    if (ad == "teror") return teror;
    if (ad == "deprem") return deprem;
    if (ad == "etkin_pismanlik") return etkin_pismanlik;
    if (ad == "orgutten_ayrildi") return orgutten_ayrildi;
    return false;
}

std::string Dosya::madde_metni() const {
    // An empty law code counts as TCK.
    std::string s = (kanun.empty() || kanun == "TCK") ? std::string("TCK ") : kanun + " s.K. ";
    s += madde;
    if (fikra && !fikra->empty()) s += "/" + *fikra;
    if (bent && !bent->empty()) s += "-" + *bent;
    return s;
}

std::string Dosya::ad() const { return etiket.empty() ? madde_metni() : etiket; }

// The reference points into sonuclar, so it holds only while this object lives and the vector is
// unchanged.
const Sonuc& Karsilastirma::sonuc(std::string_view yontem) const {
    for (const auto& [ad, s] : sonuclar)
        if (ad == yontem) return s;
    throw DegerHatasi("Karşılaştırmada '" + std::string(yontem) + "' yöntemi yok.");
}

}  // namespace kovelti
