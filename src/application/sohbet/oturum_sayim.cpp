// The counting alternatives: each one is the conversation's own input with one
// practice changed, calculated again; any failure makes the whole map absent.
#include "application/sohbet/oturum_sayim.hpp"

#include <algorithm>
#include <set>

#include "application/belge/belge_isle.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_sayim_metinler.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/hesap/hesap_sinir.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace m = sayim_metin;

namespace {

// Used when the rule file names no finality limit.
constexpr Tarih VARSAYILAN_KESINLESME_SINIRI{std::chrono::year{2023}, std::chrono::month{7}, std::chrono::day{31}};

std::string acik_metni(const Sonuc& s) { return s.acik_tarihi ? tr(s.acik_tarihi) : std::string(m::HAKKI_YOK); }
// _onda_tarihleri compares these texts, so two results without a DS date count as equal.
std::string ds_metni(const Sonuc& s) {
    return s.denetimli_serbestlik ? tr(s.denetimli_serbestlik) : std::string(m::YOK);
}

// Missing input and a DegerHatasi both give an absent result, while a KuralHatasi is passed on so
// that trouble with the rules is not mistaken for an unusable input.
std::optional<Sonuc> girdi_hesabi(Oturum& o, const std::optional<Girdi>& g, std::string_view yontem) {
    if (!g) return std::nullopt;
    try {
        return hesapla(g->first, g->second, yontem, o.kurallar(), o.geri_sayim.value_or("lehe"), o.bugun());
    } catch (const KuralHatasi&) {
        throw;
    } catch (const DegerHatasi&) {
        return std::nullopt;
    }
}

// One file that used the right is enough.
bool gm10_uygulandi(const Sonuc& s) {
    return std::any_of(s.dosyalar.begin(), s.dosyalar.end(), [](const DosyaSonucu& d) {
        return std::find(d.uygulanan_haklar.begin(), d.uygulanan_haklar.end(), "GM10_6") != d.uygulanan_haklar.end();
    });
}

// The days of the first one-tenth reason line ("… onda biri (18 gün …"); absent without such a line.
std::optional<int> onda_gunu(const Sonuc& s) {
    const std::string_view kalip = ONDA_BIR_GEREKCESI;
    // The prefix is the part of the reason template before " (", so the search follows any
    // rewording of the template.
    const std::string_view onek = kalip.substr(0, kalip.find(" ("));
    for (const auto& satir : s.gerekce) {
        if (!baslar(satir, onek)) continue;
        std::size_t i = onek.size() + 2;
        // A line with the right prefix but no " (" after it counts as 0 days, not as absent. The
        // position is within the string because the prefix has just matched.
        if (satir.compare(onek.size(), 2, " (") != 0) return 0;
        int n = 0;
        // Reads digits until another character: "18 gün" gives 1, then 18, and stops at the space.
        // The bound is tested before each step, so n is at most 9,999,999 when multiplied and the
        // result stays below 100,000,000, which fits an int.
        for (; i < satir.size() && satir[i] >= '0' && satir[i] <= '9' && n < 10'000'000; ++i) n = n * 10 + (satir[i] - '0');
        return n;
    }
    return std::nullopt;
}

std::string yil_eki(const std::optional<int>& yil) {
    return yil ? bicimle(m::YIL_PARANTEZ, {sayi(*yil)}) : std::string();
}

std::string senaryo_satiri(const Sonuc& s) {
    return bicimle(m::SENARYO_SATIRI, {tr(s.kosullu_salivere), ds_metni(s), sayi(s.ds_yil), acik_metni(s)}) +
           yil_eki(s.acik_yil);
}

std::string sira_listesi(const std::vector<int>& satirlar) {
    std::vector<std::string> p;
    for (int n : satirlar) p.push_back(sayi(n));
    return birlestir(p, ", ");
}

}  // namespace

// An option that was not calculated and one that gave no open date read the same.
std::string AcikSayimTarihleri::metin(std::string_view anahtar) const {
    for (const auto& [a, t] : tarihler)
        if (a == anahtar) return t ? tr(t) : std::string(m::HAKKI_YOK);
    return std::string(m::HAKKI_YOK);
}

std::map<std::string, Tarih> AcikSayimTarihleri::harita() const {
    std::map<std::string, Tarih> h;
    for (const auto& [a, t] : tarihler)
        if (t) h.emplace(a, *t);
    return h;
}

// Options without a date are not counted: two equal dates and one missing give 1.
int AcikSayimTarihleri::farkli_tarih_sayisi() const {
    std::set<Tarih> farkli;
    for (const auto& [a, t] : tarihler)
        if (t) farkli.insert(*t);
    return int(farkli.size());
}

// "karsilastir" compares methods and is not one to calculate with, so it falls back to "tefrik",
// as does a session with no choice.
std::string _secili_gercek_yontem(const Oturum& o) {
    if (!o.yontem || *o.yontem == "karsilastir") return "tefrik";
    return *o.yontem;
}

std::optional<Sonuc> _alternatif_hesap(Oturum& o, const GirdiSecimi& secim, std::string_view yontem) {
    if (!o.belge_var()) return std::nullopt;
    return girdi_hesabi(o, o._girdi(secim), yontem);
}

// The first right that names a limit decides; later ones are not looked at.
Tarih kesinlesme_siniri(const KuralSeti& k) {
    for (const auto& hak : k.ek_haklar)
        if (hak.kesinlesme_sartli && hak.kesinlesme_sartli->kesinlesme_en_gec)
            return *hak.kesinlesme_sartli->kesinlesme_en_gec;
    return VARSAYILAN_KESINLESME_SINIRI;
}

std::optional<AcikSayimTarihleri> _acik_sayim_tarihleri(Oturum& o) {
    if (!o.belge_var()) return std::nullopt;
    const bool acik_var = acik_onceki_gunler(o.bs->md).at("acik") > 0;
    AcikSayimTarihleri t;
    for (std::string_view secim : {"kapali", "tum", "kurum"}) {
        // "kurum" adds open prison days to the closed count, so without such days it has nothing
        // to add. The break relies on it being last in the list.
        if (secim == "kurum" && !acik_var) break;
        GirdiSecimi g;
        g.acik_sayim = std::string(secim);
        // The method is fixed to "tefrik" here, whatever the session chose, unlike the two
        // alternatives below.
        const auto s = _alternatif_hesap(o, g, "tefrik");
        if (!s) return std::nullopt;
        t.tarihler.emplace_back(std::string(secim), s->acik_tarihi);
    }
    return t;
}

std::optional<GmSayimTarihleri> _gm_sayim_tarihleri(Oturum& o) {
    if (!o.belge_var()) return std::nullopt;
    const std::string yontem = _secili_gercek_yontem(o);
    GirdiSecimi g1, g2;
    g1.gm_sayim = "son_giris";
    g2.gm_sayim = "onceki_dus";
    const auto s1 = _alternatif_hesap(o, g1, yontem);
    if (!s1) return std::nullopt;
    const auto s2 = _alternatif_hesap(o, g2, yontem);
    // One of the two results using the right is enough, because the way of counting may itself
    // decide whether it applies. If neither uses it, the choice has no meaning.
    if (!s2 || (!gm10_uygulandi(*s1) && !gm10_uygulandi(*s2))) return std::nullopt;
    GmSayimTarihleri t;
    t.son_giris = {acik_metni(*s1), ds_metni(*s1)};
    t.onceki_dus = {acik_metni(*s2), ds_metni(*s2)};
    t.onceki_gun = acik_onceki_gunler(o.bs->md).at("kapali");
    return t;
}

// An unknown value is returned as it came, as a view into the argument, so the caller must keep
// that string alive while using the result.
std::string_view gm_sayim_adi(std::string_view deger) {
    if (deger == "son_giris") return m::GM_SON_GIRIS_ADI;
    if (deger == "onceki_dus") return m::GM_ONCEKI_DUS_ADI;
    return deger;
}

std::string _gm_sayim_metni(const Oturum& o, const GmSayimTarihleri& t) {
    std::string s(m::GM_METIN_1);
    s += "\n" + bicimle(m::GM_METIN_2, {t.son_giris.first, t.son_giris.second});
    s += "\n" + bicimle(m::GM_METIN_3, {sayi(t.onceki_gun), t.onceki_dus.first, t.onceki_dus.second});
    s += "\n" + std::string(m::GM_METIN_4);
    if (o.gm_sayim) s += "\n" + bicimle(m::GM_METIN_SECILI, {gm_sayim_adi(*o.gm_sayim)});
    return s;
}

std::optional<OndaTarihleri> _onda_tarihleri(Oturum& o) {
    if (!o.belge_var()) return std::nullopt;
    const std::string yontem = _secili_gercek_yontem(o);
    GirdiSecimi g1, g2;
    g1.onda_sayim = "yukari";
    g2.onda_sayim = "asagi";
    const auto s1 = _alternatif_hesap(o, g1, yontem);
    if (!s1) return std::nullopt;
    const auto s2 = _alternatif_hesap(o, g2, yontem);
    if (!s2) return std::nullopt;
    const auto n1 = onda_gunu(*s1), n2 = onda_gunu(*s2);
    // Both results need a one-tenth reason line; without it the rounding played no part in that
    // calculation.
    if (!n1 || !n2) return std::nullopt;
    OndaTarihleri t{{ds_metni(*s1), *n1}, {ds_metni(*s2), *n2}};
    // Different day counts are not enough: if 18 and 17 days lead to the same DS text, there is
    // nothing to choose between.
    if (t.yukari.first == t.asagi.first) return std::nullopt;
    return t;
}

std::string _onda_metni(const Oturum& o, const OndaTarihleri& t) {
    std::string s(m::ONDA_METIN_1);
    s += "\n" + bicimle(m::ONDA_METIN_SECENEK, {"1", m::ONDA_YUKARI_BASLIK, sayi(t.yukari.second), t.yukari.first});
    s += "\n" + bicimle(m::ONDA_METIN_GEREKCE, {m::ONDA_YUKARI_GEREKCE});
    s += "\n" + bicimle(m::ONDA_METIN_SECENEK, {"2", m::ONDA_ASAGI_BASLIK, sayi(t.asagi.second), t.asagi.first});
    s += "\n" + bicimle(m::ONDA_METIN_GEREKCE, {m::ONDA_ASAGI_GEREKCE});
    // Any stored value other than "asagi" reads as upward, as in the report.
    if (o.onda_sayim)
        s += "\n" + bicimle(m::ONDA_METIN_SECILI, {*o.onda_sayim == "asagi" ? m::ONDA_SECILI_ASAGI : m::ONDA_SECILI_YUKARI});
    return s;
}

// Numbers start at 1, the form _kesinlesme_senaryolari expects back in its list.
std::vector<int> _kesinlesme_bilinmeyenler(const Oturum& o) {
    std::vector<int> satirlar;
    if (!o.belge_var()) return satirlar;
    for (std::size_t i = 0; i < o.bs->md.dosyalar.size(); ++i)
        if (o.bs->md.dosyalar[i].kesinlesme_bilinmiyor) satirlar.push_back(int(i) + 1);
    return satirlar;
}

std::optional<KesinlesmeSenaryolari> _kesinlesme_senaryolari(Oturum& o, const std::vector<int>& satirlar) {
    if (!o.belge_var()) return std::nullopt;
    const auto g = o._girdi();
    if (!g) return std::nullopt;
    const Tarih sinir = kesinlesme_siniri(o.kurallar());
    auto senaryo = [&](const Tarih& kesinlesme) -> std::optional<Sonuc> {
        // The input is copied for each scenario, so the dates assumed in the first do not leak
        // into the second.
        Girdi kopya = *g;
        for (std::size_t i = 0; i < kopya.second.size(); ++i) {
            const bool listede = std::find(satirlar.begin(), satirlar.end(), int(i) + 1) != satirlar.end();
            // Listed files get the assumed date even if they have one, and so does any file
            // without a date. With {2} listed and file 3 undated, files 2 and 3 change and file 1
            // keeps its own.
            if (listede || !kopya.second[i].kesinlesme_tarihi) kopya.second[i].kesinlesme_tarihi = kesinlesme;
        }
        return girdi_hesabi(o, kopya, _secili_gercek_yontem(o));
    };
    // The two scenarios sit on either side of the limit: the limit day itself, then the day after.
    // With the default limit these are 31 July and 1 August 2023.
    auto once = senaryo(sinir);
    if (!once) return std::nullopt;
    auto sonra = senaryo(gun_ekle(sinir, 1));
    if (!sonra) return std::nullopt;
    return KesinlesmeSenaryolari{std::move(*once), std::move(*sonra)};
}

// An absent pair gives an empty text. The method name is read from the first scenario, which holds
// for both as they are calculated with the same one.
std::string _senaryo_metni(const Oturum& o, const std::optional<KesinlesmeSenaryolari>& s,
                           const std::vector<int>& satirlar) {
    if (!s) return {};
    const std::string sinir = tr(kesinlesme_siniri(o.kurallar()));
    std::string t = bicimle(m::SENARYO_BASI, {sira_listesi(satirlar), yontem_adi(s->once.yontem)});
    t += "\n" + bicimle(m::SENARYO_ONCE, {sinir}) + "\n" + senaryo_satiri(s->once);
    // The slot takes the limit again, not the following day used in the calculation.
    t += "\n" + bicimle(m::SENARYO_SONRA, {sinir}) + "\n" + senaryo_satiri(s->sonra);
    return t;
}

}  // namespace kovelti
