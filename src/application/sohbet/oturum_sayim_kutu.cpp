// The three required boxes of the counting questions; the numbers the buttons send
// are read back by the recogniser with the matching pending question.
#include <map>

#include "application/belge/belge_isle.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "application/sohbet/oturum_sayim_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"

namespace kovelti {

namespace m = sayim_metin;

// Builds the question boxes from dates the caller has already worked out, so no calculation runs
// here. Each box gets a title, an explanation, a subheading and numbered options, and the values
// are passed in the order of the placeholders in the matching text. The open-institution box also
// reads the day counts from the loaded document, so `o.bs` must hold one.
SecimKutusu acik_sayim_kutusu(const Oturum& o, const AcikSayimTarihleri& t) {
    const std::map<std::string, int> g = acik_onceki_gunler(o.bs->md);
    SecimKutusu k;
    k.baslik = std::string(m::ACIK_KUTU);
    k.aciklama = std::string(m::ACIK_KUTU_ACIKLAMA);
    k.satirlar.push_back(alt_baslik(std::string(m::ACIK_KUTU_ALT_BASLIK)));
    k.satirlar.push_back(secenek("1", bicimle(m::ACIK_KUTU_1, {sayi(g.at("kapali")), t.metin("kapali")}),
                                 std::string(m::ACIK_KUTU_1_IPUCU)));
    k.satirlar.push_back(secenek("2", bicimle(m::ACIK_KUTU_2, {sayi(g.at("tum")), t.metin("tum")}),
                                 std::string(m::ACIK_KUTU_2_IPUCU)));
    // The third option exists only when there is open-institution time; otherwise it would repeat
    // the first. Its label shows the sum, for example 40 + 20 = 60 days.
    if (t.kurum_var())
        k.satirlar.push_back(secenek(
            "3", bicimle(m::ACIK_KUTU_3, {sayi(g.at("kapali")), sayi(g.at("acik")), sayi(g.at("kurum")), t.metin("kurum")}),
            std::string(m::ACIK_KUTU_3_IPUCU)));
    return k;
}

SecimKutusu gm_sayim_kutusu(const GmSayimTarihleri& t) {
    SecimKutusu k;
    k.baslik = std::string(m::GM_KUTU);
    k.aciklama = std::string(m::GM_KUTU_ACIKLAMA);
    k.satirlar.push_back(alt_baslik(std::string(m::GM_KUTU_ALT_BASLIK)));
    k.satirlar.push_back(secenek("1", bicimle(m::GM_KUTU_1, {t.son_giris.first, t.son_giris.second}),
                                 std::string(m::GM_KUTU_1_IPUCU)));
    // The deducted days go into the label and the hint, so both quote the same number.
    k.satirlar.push_back(
        secenek("2", bicimle(m::GM_KUTU_2, {sayi(t.onceki_gun), t.onceki_dus.first, t.onceki_dus.second}),
                bicimle(m::GM_KUTU_2_IPUCU, {sayi(t.onceki_gun)})));
    return k;
}

SecimKutusu onda_kutusu(const OndaTarihleri& t) {
    SecimKutusu k;
    k.baslik = std::string(m::ONDA_KUTU);
    k.aciklama = std::string(m::ONDA_KUTU_ACIKLAMA);
    k.satirlar.push_back(alt_baslik(std::string(m::ONDA_KUTU_ALT_BASLIK)));
    // The pair holds the date first and the days second, while the label wants days before date,
    // hence the swapped order.
    k.satirlar.push_back(secenek("1", bicimle(m::ONDA_KUTU_1, {sayi(t.yukari.second), t.yukari.first}),
                                 std::string(m::ONDA_YUKARI_GEREKCE)));
    k.satirlar.push_back(secenek("2", bicimle(m::ONDA_KUTU_2, {sayi(t.asagi.second), t.asagi.first}),
                                 std::string(m::ONDA_ASAGI_GEREKCE)));
    return k;
}

}  // namespace kovelti
