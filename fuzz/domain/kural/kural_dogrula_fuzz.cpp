// Fuzzes checking a rule file. Input beginning with '{' is a whole file;
// any other input puts one JSON value at one place of a valid small file, so
// that every place meets every kind of value. Only the documented error
// kinds may come out; a valid result is queried to reach the typed sections.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../tests/ortak_test_yardim/kural_test_ornek.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/kural/madde.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace {
using kovelti::Json;

// Every place of the sample file (objects, arrays and leaves), as pointers.
void yerler(const Json& j, const std::string& yol, std::vector<std::string>& r) {
    r.push_back(yol);
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            std::string k = it.key();
            std::string kacis;
            for (char c : k) kacis += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
            yerler(it.value(), yol + "/" + kacis, r);
        }
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) yerler(j[i], yol + "/" + std::to_string(i), r);
    }
}

void sorgula(const kovelti::KuralSeti& k) {
    using namespace std::chrono;
    const kovelti::Tarih tarihler[] = {year{2014} / 6 / 27, year{2014} / 6 / 28, year{2030} / 1 / 1};
    for (const auto& t : k.suc_turleri)
        for (const auto& d : tarihler) {
            (void)kovelti::ks_orani(k, t.kod, false, d);
            (void)kovelti::ks_orani(k, t.kod, true, d);
            (void)kovelti::ds_yili(k, t.kod, d);
        }
    for (const auto& [an, tur] : k.madde_esleme) {
        try {
            (void)kovelti::suc_turu_bul(k, an[0], an.size() > 1 ? std::optional<std::string_view>(an[1]) : std::nullopt,
                                        an.size() > 2 ? std::optional<std::string_view>(an[2]) : std::nullopt);
        } catch (const kovelti::EksikBilgi&) {
        }
        (void)kovelti::acik_istisnasi(k, an[0]);
    }
    for (const auto& [ad, kod] : k.kanun_takma) (void)kovelti::kanun_kodu(k, ad);
    (void)kovelti::guncellik(k, year{2027} / 1 / 1);
    try {
        (void)kovelti::mukerrir_orani(k, 1, kovelti::Oran(1, 2));
    } catch (const kovelti::KuralHatasi&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    static const Json ornek = kovelti::test::ornek_kural();
    static const std::vector<std::string> ornek_yerler = [] {
        std::vector<std::string> r;
        yerler(ornek, "", r);
        return r;
    }();
    const std::string girdi(reinterpret_cast<const char*>(veri), boy);
    try {
        Json j;
        if (!girdi.empty() && girdi[0] == '{') {
            j = kovelti::json_coz(girdi);
        } else if (girdi.size() >= 2) {
            j = ornek;
            const std::string& yer = ornek_yerler[static_cast<unsigned char>(girdi[0]) % ornek_yerler.size()];
            Json deger;
            try {
                deger = kovelti::json_coz(girdi.substr(1));
            } catch (const kovelti::JsonYazimHatasi&) {
                deger = kovelti::utf8_onar(girdi.substr(1));
            }
            if (yer.empty()) j = deger;
            else j[Json::json_pointer(yer)] = deger;
        } else {
            return 0;
        }
        auto k = kovelti::dogrula_ve_kur(j, "fuzz.json");
        sorgula(k);
    } catch (const kovelti::JsonYazimHatasi&) {
    } catch (const kovelti::KuralHatasi&) {
    }
    return 0;
}
