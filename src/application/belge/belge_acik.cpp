// Earlier time counted for the open institution: the explanations of the three
// ways of counting, and the credit days by kind of institution.
#include "application/belge/belge_isle.hpp"
#include "domain/muddetname/muddetname_mahsup.hpp"

namespace kovelti {

namespace {
struct AcikSayim {
    std::string_view anahtar;
    std::string_view aciklama;
};
constexpr AcikSayim ACIK_SAYIM_ADI[] = {
    {"kapali", "sadece kapalı cezaevi ve tutuklulukta geçen süreler sayıldı"},
    {"tum", "kapalı, açık, gözaltı dahil bütün mahsup sayıldı (denetim hariç)"},
    {"kurum", "kapalı, açık cezaevi ve tutuklulukta geçen süreler sayıldı (gözaltı hariç; 6/1-a 'kurumlarda')"},
};
}  // namespace

std::string_view acik_sayim_adi(std::string_view anahtar) {
    for (const auto& s : ACIK_SAYIM_ADI)
        if (s.anahtar == anahtar) return s.aciklama;
    return {};
}

std::map<std::string, int> acik_onceki_gunler(const Muddetname& md) {
    int kapali = 0, acik = 0, tum = 0;
    for (const auto& m : md.mahsuplar) {
        const std::string tur = mahsup_turu(m.tur);
        // The childhood doubling of a line counts towards the KS date only, not as time spent inside.
        const int gun = m.gun - m.cocuk_ek;
        if (tur == "tutukluluk" || tur == "kurum") kapali += gun;
        else if (tur == "acik") acik += gun;
        if (tur != "denetim") tum += gun;
    }
    return {{"kapali", kapali}, {"acik", acik}, {"kurum", kapali + acik}, {"tum", tum}};
}

}  // namespace kovelti
