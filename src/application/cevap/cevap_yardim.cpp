/*
 * Turns dates, day counts, rule-set tables and reason lines into short Turkish texts for the
 * answers. The age text, the age group and the child test start from yas_ay, so they agree on one
 * birthday rule. Article names come from a chain of JSON lookups in which a missing table, key or
 * text passes on to the next source. Reason lines are cut into parts and picked by fixed wording.
 * No state is kept between calls.
 */
#include "application/cevap/cevap_yardim.hpp"

#include "application/cevap/cevap_metinler.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"

#include <nlohmann/json.hpp>

namespace kovelti {

namespace {

bool ayin_son_gunu(const Tarih& t) { return t.day() == (t.year() / t.month() / std::chrono::last).day(); }

// The pointer refers into `j`, so it is valid only while `j` lives unchanged.
const Json* nesne_uyesi(const Json& j, std::string_view ad) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(std::string(ad));
    return it == j.end() ? nullptr : &*it;
}

std::optional<std::string> metin_uyesi(const Json* j, std::string_view ad) {
    if (!j) return std::nullopt;
    const Json* u = nesne_uyesi(*j, ad);
    // The type test must come first: get_ref throws on a value that is not a string. An empty text
    // counts as absent, so madde_adi moves on to its next source.
    if (!u || !u->is_string() || u->get_ref<const std::string&>().empty()) return std::nullopt;
    return u->get<std::string>();
}

std::string parantezsiz(std::string ad) {
    ad = kirp(ad);
    if (!ad.empty() && ad.back() == ')') {
        const auto ac = ad.rfind('(');
        if (ac != std::string::npos) ad = kirp(ad.substr(0, ac));
    }
    return ad;
}

// The three part tests match literal wording of the reason lines; a part worded otherwise drops
// out of the answer without an error.
bool ks_parcasi(std::string_view p) {
    return baslar(p, "Toplam ceza") || baslar(p, "Tefrik") || baslar(p, "Küsuratlar") ||
           p.find("öne alındı") != std::string_view::npos || p.find("üst sınır") != std::string_view::npos;
}

bool ds_parcasi(std::string_view p) {
    return baslar(p, "DS") || baslar(p, "105/A") || p.find("açıkta en az") != std::string_view::npos ||
           p.find("denetimde geçen") != std::string_view::npos;
}

bool acik_parcasi(std::string_view p) {
    return baslar(p, "Açık") || p.find("kapalıda") != std::string_view::npos ||
           p.find("hakkı yok") != std::string_view::npos ||
           (baslar(p, "GM") && p.find("açığa") != std::string_view::npos);
}

}  // namespace

std::pair<int, int> yas_ay(const Tarih& dogum, const Tarih& t) {
    int ay = (int(t.year()) - int(dogum.year())) * 12 + (int(unsigned(t.month())) - int(unsigned(dogum.month())));
    // Born 15.03.2000, on 14.03.2018: 216 calendar months, less the unfinished one, is 215, so 17
    // years 11 months.
    if (t.day() < dogum.day() && !ayin_son_gunu(t)) --ay;
    if (ay < 0) ay = 0;
    return {ay / 12, ay % 12};
}

std::string yas_metni(const std::optional<Tarih>& dogum, const std::optional<Tarih>& t) {
    if (!dogum || !t) return "?";
    const auto [y, a] = yas_ay(*dogum, *t);
    return a == 0 ? std::to_string(y) + " yaş" : std::to_string(y) + " yaş " + std::to_string(a) + " ay";
}

std::string yas_grubu(const std::optional<Tarih>& dogum, const std::optional<Tarih>& t) {
    if (!dogum || !t) return std::string(YAS_BILINMIYOR);
    const int y = yas_ay(*dogum, *t).first;
    if (y < 12) return std::string(YAS_12_ALTI);
    if (y < 15) return std::string(YAS_12_15);
    if (y < 18) return std::string(YAS_15_18);
    return std::string(YAS_YETISKIN);
}

bool cocuk_mu(const std::optional<Tarih>& dogum, const std::optional<Tarih>& t) {
    return dogum && t && yas_ay(*dogum, *t).first < 18;
}

std::string gun_metni(std::int64_t gun) {
    if (gun < 0) gun = 0;
    // Months are cut from what the years leave, up to 364 days, so 12 months can appear: 364 gives
    // "12 ay 4 gün", not a year.
    const std::int64_t y = gun / 365, kalan = gun % 365, a = kalan / 30, g = kalan % 30;
    std::vector<std::string> p;
    if (y) p.push_back(std::to_string(y) + " yıl");
    if (a) p.push_back(std::to_string(a) + " ay");
    if (g) p.push_back(std::to_string(g) + " gün");
    if (p.empty()) return "0 gün";
    std::string r = p[0];
    for (std::size_t i = 1; i < p.size(); ++i) r += " " + p[i];
    return r;
}

std::string madde_adi(const KuralSeti& k, std::string_view kanun, const std::optional<std::string>& madde,
                      const std::optional<std::string>& suc_turu_adi) {
    const std::string kod = kanun_kodu(k, kanun.empty() ? std::optional<std::string_view>() : kanun);
    if (madde) {
        const Json* tablo = kod == "TCK" ? nesne_uyesi(k.madde_adlari, "TCK") : nullptr;
        // Laws other than TCK have their article tables one level deeper, under "ozel" and then
        // the law code. A table not found stays null, which metin_uyesi takes as no name.
        if (kod != "TCK")
            if (const Json* ozel = nesne_uyesi(k.madde_adlari, "ozel")) tablo = nesne_uyesi(*ozel, kod);
        if (auto ad = metin_uyesi(tablo, *madde)) return *ad;
    }
    if (kod != "TCK")
        if (auto ad = metin_uyesi(nesne_uyesi(k.madde_adlari, "kanun_adlari"), kod)) return *ad;
    if (suc_turu_adi) return parantezsiz(*suc_turu_adi);
    return "";
}

std::vector<std::string> tarih_gerekcesi(const Sonuc& sonuc, std::string_view alan) {
    std::vector<std::string> r;
    for (const auto& satir : sonuc.gerekce) {
        std::size_t bas = 0;
        while (bas <= satir.size()) {
            // find gives npos after the last separator, and min turns that into the end of the
            // line. `bas` then moves past the size by 3, which ends the loop.
            const std::size_t son = std::min(satir.find(" | ", bas), satir.size());
            const std::string p = kirp(std::string_view(satir).substr(bas, son - bas));
            bas = son + 3;
            bool al = (alan == "ks" && ks_parcasi(p)) || (alan == "ds" && ds_parcasi(p)) ||
                      (alan == "acik" && acik_parcasi(p));
            // Discipline parts bear on both dates, so they are listed under "ds" and "acik", but
            // not under "ks".
            if ((alan == "ds" || alan == "acik") && baslar(p, "Disiplin")) al = true;
            if (al && !p.empty()) r.push_back(p);
        }
    }
    return r;
}

std::string sayilar(const std::vector<int>& n) {
    std::string r;
    for (std::size_t i = 0; i < n.size(); ++i) r += (i ? ", " : "") + std::to_string(n[i]);
    return r;
}

}  // namespace kovelti
