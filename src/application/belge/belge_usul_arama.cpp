// Searches that make the program agree with a document: rates that mean
// recidivism or a converted fine, the 108/2 basis, another recidivism method.
#include "application/belge/belge_usul_arama.hpp"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_bolum_oku.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/kural/madde.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"

namespace kovelti {

namespace {

// Looks for inputs under which the calculation reproduces the figures a document prints. One
// search compares the printed rate of a row with the computed one and proposes a converted fine or
// a recidivism level, skipping recidivism where mukerrir_engeli gives a reason against it. Another
// bisects over the 108/2 basis in days until the conditional release date agrees, and the last one
// tries the other recidivism methods. Trial values go into copies, so the caller's convict and
// sentence records stay unchanged and only the finding is returned.
std::string kirpik(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

// A filled result is the reason to show and also means "barred"; callers test only whether it is
// there. The article list applies to TCK rows alone, while the tekerrur_uygulanmaz flag is read
// for whichever law is found. A code that the rule set does not know bars nothing.
std::optional<std::string> mukerrir_engeli(const KuralSeti& k, const Dosya& d) {
    const std::string kod = kanun_kodu(k, d.kanun);
    if (kod == "TCK") {
        const auto madde = madde_temizle(d.madde);
        // Both sides pass through madde_temizle, so the comparison does not depend on how either
        // is written. An article that yields no value matches nothing, even if a list entry yields
        // none either.
        for (const auto& m : bolum::metinler(k.tck58, "taksirli_maddeler", "mukerrirlik_tck58"))
            if (madde && madde_temizle(m) == madde)
                return "TCK " + kirpik(d.madde) + " taksirli suç — TCK 58/4: kasıtlı ile taksirli suçlar arasında "
                       "tekerrür uygulanmaz";
    }
    if (const Kanun* kanun = k.kanun(kod); kanun && kanun->tekerrur_uygulanmaz)
        return (kanun->ad.empty() ? kod : kanun->ad) +
               " (sırf askerî suç) — TCK 58/4: diğer suçlarla arasında tekerrür uygulanmaz";
    return std::nullopt;
}

// Rows are paired by position, so dosyalar and md.dosyalar must be in the same order. The
// program's rates come from one "tefrik" calculation, and an exception from it goes on to the
// caller.
Oneriler _oran_farki_onerileri(const KuralSeti& k, const Muddetname& md, const std::vector<Dosya>& dosyalar,
                               const Hukumlu& h) {
    Oneriler oneriler;
    const Sonuc s = hesapla(h, dosyalar, "tefrik", k);
    // The shortest of the three lists sets the limit, so index i is valid in each of them.
    const std::size_t n = std::min({dosyalar.size(), md.dosyalar.size(), s.dosyalar.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const Dosya& d = dosyalar[i];
        if (!d.oran_belgede || md.dosyalar[i].mukerrirlik) continue;
        const std::optional<Oran> belge = oran_oku(*d.oran_belgede);
        const Oran robot = s.dosyalar[i].oran;
        if (!belge || *belge == robot) continue;
        const int satir = static_cast<int>(i + 1);
        // The fine rate is tested before recidivism and ends the row, so a row gets one proposal
        // and not both.
        if (*belge == k.para_orani) {
            oneriler[satir]["para_cezasindan_cevrilen"] = true;
            continue;
        }
        if (s.dosyalar[i].cocuk || mukerrir_engeli(k, d)) continue;
        // Levels are tried in the order of k.mukerrirlik, and the first whose rate, derived from
        // the row's computed rate, equals the printed one is taken.
        for (const auto& [kez, tablo] : k.mukerrirlik)
            if (mukerrir_orani(k, kez, robot) == *belge) {
                oneriler[satir]["mukerrirlik"] = kez;
                break;
            }
    }
    return oneriler;
}

// Returns the range of bases, en_az to en_cok, that all give the document's date under the first
// calculation method where such a range exists.
std::optional<TekerrurSiniri> _tekerrur_siniri_ara(const KuralSeti& k, const Hukumlu& h,
                                                   const std::vector<Dosya>& dosyalar, const Tarih& ks_belge,
                                                   const UsulHesabi& hesap) {
    std::vector<std::size_t> aranan;
    std::int64_t en_uzun = 0;
    for (std::size_t i = 0; i < dosyalar.size(); ++i) {
        const Dosya& d = dosyalar[i];
        // Sentence length in the rule set's units: with a 365-day year and a 30-day month, 2 years
        // 3 months 5 days is 730 + 90 + 5 = 825.
        en_uzun = std::max(en_uzun, static_cast<std::int64_t>(d.yil) * k.yil_gun +
                                        static_cast<std::int64_t>(d.ay) * k.ay_gun + d.gun);
        // Only first-level recidivism rows whose basis is absent or marked approximate are
        // searched; a basis known exactly is left as given.
        if (d.mukerrirlik == 1 && (!d.tekerrure_esas_ceza_gun || d.tekerrur_ek_yaklasik)) aranan.push_back(i);
    }
    if (aranan.empty()) return std::nullopt;
    // One day above the longest sentence closes the range. An en_cok equal to U means the date
    // still held at the top of the search.
    const std::int64_t U = en_uzun + 1;

    for (std::string_view yontem : YONTEMLER) {
        // KS(x): every searched row gets the basis x days. Each value is
        // computed once: the searches below stay within 2·log2(U) + 3 runs.
        std::map<std::int64_t, std::optional<Tarih>> bilinen;
        auto ks = [&](std::int64_t x) -> std::optional<Tarih> {
            if (auto it = bilinen.find(x); it != bilinen.end()) return it->second;
            std::vector<Dosya> deneme = dosyalar;
            for (std::size_t i : aranan) deneme[i].tekerrure_esas_ceza_gun = x;
            std::optional<Tarih> t;
            try {
                // A DegerHatasi leaves t empty, and that empty value is cached too, so a basis
                // that cannot be computed is not tried twice.
                t = hesap(h, deneme, yontem).kosullu_salivere;
            } catch (const DegerHatasi&) {
            }
            bilinen.emplace(x, t);
            return t;
        };
        const auto alt = ks(0), ust = ks(U);
        // The target must lie between KS(0) and KS(U); otherwise no basis in the range can reach
        // it and the next method is tried.
        if (!alt || !ust || *alt > ks_belge || *ust < ks_belge) continue;

        // A larger basis never gives an earlier date: least x with KS(x) ≥ target.
        std::int64_t a = 0, b = U;
        bool hesaplanamadi = false;
        while (a < b && !hesaplanamadi) {
            const std::int64_t orta = a + (b - a) / 2;
            const auto t = ks(orta);
            if (!t) hesaplanamadi = true;
            else if (*t >= ks_belge) b = orta;
            else a = orta + 1;
        }
        const std::int64_t x = a;
        // x == 0 means the date already agrees without any basis, so there is no limit to report.
        // The last test catches dates that jump over the target from one basis to the next.
        if (hesaplanamadi || x == 0 || ks(x) != ks_belge) continue;

        // Greatest y in [x, U] with KS(y) ≤ target.
        a = x;
        b = U;
        while (a < b && !hesaplanamadi) {
            // Rounded up because a = orta keeps the midpoint: with a = 4 and b = 5, rounding down
            // would give 4 again and the loop would not end.
            const std::int64_t orta = a + (b - a + 1) / 2;
            const auto t = ks(orta);
            if (!t) hesaplanamadi = true;
            else if (*t <= ks_belge) a = orta;
            else b = orta - 1;
        }
        if (hesaplanamadi) continue;

        TekerrurSiniri sonuc{std::string(yontem), x, a, {}};
        for (std::size_t i : aranan) sonuc.satirlar.push_back(static_cast<int>(i + 1));
        return sonuc;
    }
    return std::nullopt;
}

std::optional<TekerrurSiniri> _tekerrur_siniri_bul(const KuralSeti& k, const Hukumlu& h,
                                                   const std::vector<Dosya>& dosyalar, const Tarih& ks_belge) {
    return _tekerrur_siniri_ara(k, h, dosyalar, ks_belge,
                                [&k](const Hukumlu& hu, const std::vector<Dosya>& ds, std::string_view yontem) {
                                    return hesapla(hu, ds, yontem, k);
                                });
}

std::optional<MukerrirUsulBulgusu> _mukerrir_usul_bul(const KuralSeti& k, const Hukumlu& h,
                                                      const std::vector<Dosya>& dosyalar, const Tarih& ks_belge) {
    // The engine reads an unknown method as the main one.
    const std::string_view simdiki = mukerrir_usulu(h.mukerrir_usul) ? std::string_view(h.mukerrir_usul) : "yargitay";
    for (const auto& u : MUKERRIR_USUL) {
        // The current method is passed over, so a finding always names a different one.
        if (u.anahtar == simdiki) continue;
        Hukumlu hu = h;
        hu.mukerrir_usul = std::string(u.anahtar);
        for (std::string_view yontem : YONTEMLER) {
            try {
                Sonuc s = hesapla(hu, dosyalar, yontem, k);
                // An exact match is required, and an empty date equals no document date. The order
                // of MUKERRIR_USUL, then of YONTEMLER, decides which match is returned.
                if (s.kosullu_salivere == ks_belge)
                    return MukerrirUsulBulgusu{std::string(u.anahtar), std::string(yontem), std::move(s)};
            } catch (const EksikBilgi&) {
            }
        }
    }
    return std::nullopt;
}

}  // namespace kovelti
