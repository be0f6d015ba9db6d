// Building the report record from the check and the engine's results.
#include "application/rapor/rapor_kaydi.hpp"

#include <nlohmann/json.hpp>

#include "application/belge/belge_gerekce.hpp"
#include "application/belge/belge_isle.hpp"
#include "application/cevap/cevap_yardim.hpp"
#include "application/rapor/rapor_metinler.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/muddetname/muddetname_mahsup.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/isaretli.hpp"
#include "ortak/metin.hpp"
#include "ortak/oran.hpp"

namespace kovelti {

namespace R = rapor_metin;

namespace {

// A missing date or number becomes JSON null, which keeps it apart from an empty text or a real 0.
Json tarih_ya(const std::optional<Tarih>& t) { return t ? Json(tr(t)) : Json(nullptr); }
Json sayi_ya(const std::optional<int>& n) { return n ? Json(*n) : Json(nullptr); }

std::string gun_yaz(long long n) { return doldur(R::GUN, {std::to_string(n)}); }

std::string ceza_yaz(const CezaSuresi& c) {
    return std::to_string(c.yil) + " yıl " + std::to_string(c.ay) + " ay " + std::to_string(c.gun) + " gün";
}

// Rows are [label, value] pairs in the order of KIMLIK_ETIKETLERI. Fields that are absent or blank
// after trimming leave no row, but the birth date has one even when it could not be read.
Json kimlik(const Muddetname& md, const Tarih& bugun) {
    Json k = Json::array();
    for (std::string_view e : R::KIMLIK_ETIKETLERI)
        if (const std::string* v = md.alan(e); v && !kirp(*v).empty()) k.push_back(Json::array({e, kirp(*v)}));
    const std::string dogum = md.dogum_tarihi
                                  ? doldur(R::DOGUM_BUGUN, {tr(md.dogum_tarihi), yas_metni(md.dogum_tarihi, bugun)})
                                  : std::string(R::OKUNAMADI);
    const Json satir = Json::array({R::DOGUM_TARIHI, dogum});
    // With two rows or more the birth date goes in third place, for example after the name and the
    // identity number. begin() + 2 would run past the end of a shorter list, so there it is
    // appended.
    if (k.size() >= 2) k.insert(k.begin() + 2, satir);
    else k.push_back(satir);
    return k;
}

// The article's own name wins; without one, the crime type the engine assigned gives the name, and
// without a result or a match the text is empty.
std::string madde_adi(const KuralSeti& k, const OkunanDosya& d, const DosyaSonucu* ds) {
    const Json& adlar = k.madde_adlari;
    // Each level is tested with contains first, because operator[] on a constant JSON object must
    // not be given a missing key.
    if (d.madde && adlar.contains(d.kanun) && adlar[d.kanun].contains(*d.madde))
        return adlar[d.kanun][*d.madde].get<std::string>();
    if (ds)
        for (const auto& t : k.suc_turleri)
            if (t.kod == ds->suc_turu) return t.ad;
    return "";
}

// ds may be null. The engine's columns are then null and the comparison stays "?", while the
// document's columns are still filled.
Json ilam_satiri(const KuralSeti& k, const Muddetname& md, const OkunanDosya& d, const DosyaSonucu* ds) {
    // The age is taken on the offence date, not today: 17 gives true, 18 gives false. If either
    // date is missing the flag is false.
    const bool cocuk = md.dogum_tarihi && d.suc_tarihi && yas(*md.dogum_tarihi, *d.suc_tarihi) < 18;
    const std::string oran_belge = d.oran_gosterim.value_or(d.oran_belgede.value_or(""));
    std::string durum = "?";
    if (ds && !oran_belge.empty()) {
        // The row shows oran_gosterim when there is one, but the comparison prefers oran_belgede
        // and uses the shown text only without it. A ratio that can't be parsed counts as
        // "farklı"; "?" is kept for a missing result or a missing ratio.
        const auto o = oran_oku(d.oran_belgede.value_or(oran_belge));
        durum = o && *o == ds->oran ? "aynı" : "farklı";
    }
    // For "mukerrir" an explicit mukerrirlik wins, even when it is 0; otherwise the document's
    // flag gives 1 or 0.
    return Json{{"no", d.sira},
                {"suc_tarihi", tarih_ya(d.suc_tarihi)},
                {"madde", d.madde_metni()},
                {"madde_adi", madde_adi(k, d, ds)},
                {"ceza", d.secilen ? Json(ceza_yaz(*d.secilen)) : Json(nullptr)},
                {"yas", yas_metni(md.dogum_tarihi, d.suc_tarihi)},
                {"cocuk", cocuk},
                {"oran_belge", oran_belge},
                {"oran_robot", ds ? Json(oran_yaz(ds->oran)) : Json(nullptr)},
                {"oran_durum", durum},
                {"ds_yil", ds ? Json(ds->ds_yil) : Json(nullptr)},
                {"acik_yil", ds ? sayi_ya(ds->acik_yil) : Json(nullptr)},
                {"ds_ihlal", d.ds_ihlal},
                {"mukerrir", d.mukerrirlik ? *d.mukerrirlik : (d.mukerrir_belgede ? 1 : 0)},
                {"para_106_9", d.para_cezasindan_cevrilen},
                {"duzeltildi", false}};
}

Json ilamlar(const KuralSeti& k, const Muddetname& md, const Sonuc* s) {
    Json l = Json::array();
    // Results are paired with files by position, so the counts must agree. With three files and
    // two results no row gets a result, rather than one row reading past the end or showing
    // another file's figures.
    const bool eslesir = s && s->dosyalar.size() == md.dosyalar.size();
    for (std::size_t i = 0; i < md.dosyalar.size(); ++i)
        l.push_back(ilam_satiri(k, md, md.dosyalar[i], eslesir ? &s->dosyalar[i] : nullptr));
    return l;
}

Json mahsup(const Muddetname& md) {
    Json l = Json::array();
    // m is a copy, so the document's own row stays unchanged. Of the check's two answers only the
    // explanation goes into the record.
    for (MahsupSatiri m : md.mahsuplar) {
        const auto [durum, aciklama] = mahsup_dogrula(m, md.dogum_tarihi);
        (void)durum;
        l.push_back(Json{{"tur", m.tur}, {"baslangic", tr(m.baslangic)}, {"bitis", tr(m.bitis)},
                         {"gun", m.gun}, {"aciklama", aciklama}});
    }
    return l;
}

// Five fixed [label, text] rows. Missing values become words or a dash instead of null, so the
// number and order of rows don't depend on what was read. The document's total is written in
// years, months and days, the engine's in days.
Json genel(const BelgeSonucu& bs, const Sonuc* s) {
    const Muddetname& md = bs.md;
    const std::string toplam = md.ceza_toplam ? ceza_yaz(*md.ceza_toplam) : std::string(R::OKUNAMADI);
    const std::string yontem =
        bs.belge_yontemi ? std::string(yontem_adi(*bs.belge_yontemi)) : std::string(R::TESPIT_EDILEMEDI);
    return Json::array({Json::array({R::TOPLAM_BELGE, toplam}),
                        Json::array({R::TOPLAM_KOVELTI, s ? gun_yaz(s->toplam_ceza_gun) : std::string("—")}),
                        Json::array({R::GIRIS, md.giris_tarihi ? tr(md.giris_tarihi) : std::string(R::OKUNAMADI)}),
                        Json::array({R::MAHSUP, gun_yaz(md.mahsup_gun())}),
                        Json::array({R::BELGE_YONTEMI, yontem})});
}

// An absent full-term date is written as the life-sentence text, not as unknown.
std::string hakederek_yaz(const Sonuc& s) { return s.hakederek ? tr(s.hakederek) : std::string(R::MUEBBET_YOK); }

// "geri_sayim" is a fixed text and is not read from the result, so it holds only while callers
// pass results counted down in the convict's favour.
Json sonuc_haritasi(const Sonuc& s) {
    return Json{{"yontem", std::string(yontem_adi(s.yontem))},
                {"geri_sayim", std::string(R::GERI_SAYIM_LEHE)},
                {"hakederek", hakederek_yaz(s)},
                {"ks", tr(s.kosullu_salivere)},
                {"ds", tarih_ya(s.denetimli_serbestlik)},
                {"ds_yil", s.ds_yil},
                {"acik", tarih_ya(s.acik_tarihi)},
                {"acik_yil", sayi_ya(s.acik_yil)},
                {"kurul", s.kurul},
                {"kurul_gerekce", s.kurul_gerekce}};
}

Json yontemler(const BelgeSonucu& bs, const std::map<std::string, Sonuc>& sonuclar, const std::string& secilen,
               const std::string& lehe) {
    Json l = Json::array();
    // Walking YONTEMLER gives the rows the program's method order; the map alone would give them
    // alphabetically by key. Methods that were not computed are skipped.
    for (std::string_view y : YONTEMLER) {
        auto it = sonuclar.find(std::string(y));
        if (it == sonuclar.end()) continue;
        const Sonuc& s = it->second;
        // "belge" compares conditional release dates, not method names, so several rows can carry
        // it when methods reach the same date. An empty secilen or lehe marks no row.
        l.push_back(Json{{"kod", y},
                         {"ad", std::string(yontem_adi(y))},
                         {"lehe", y == lehe},
                         {"belge", bs.md.ks_belge && *bs.md.ks_belge == s.kosullu_salivere},
                         {"secili", y == secilen},
                         {"hakederek", hakederek_yaz(s)},
                         {"ks", tr(s.kosullu_salivere)},
                         {"ds", tarih_ya(s.denetimli_serbestlik)},
                         {"ds_yil", s.ds_yil},
                         {"acik", tarih_ya(s.acik_tarihi)},
                         {"acik_yil", sayi_ya(s.acik_yil)}});
    }
    return l;
}

Json denetim_satiri(std::string_view ad, const std::optional<Tarih>& belge, const std::optional<Tarih>& robot) {
    std::string karar;
    // The document's date is tested first, so with both dates missing the verdict is "okunamadı"
    // and not a dash. Equal dates give the "same" text, and only two different dates reach the
    // signed day difference.
    if (!belge) karar = R::OKUNAMADI;
    else if (!robot) karar = "—";
    else if (*belge == *robot) karar = R::AYNI;
    else karar = doldur(R::FARK, {isaretli_gun(gun_farki(*robot, *belge))});
    return Json::array({ad, belge ? tr(belge) : "—", robot ? tr(robot) : "—", karar});
}

}  // namespace

// The engine's own choice of the favoured method, over the methods present.
std::optional<std::string> lehe_yontemi(const std::map<std::string, Sonuc>& sonuclar) {
    // The results are copied out of the map in YONTEMLER order, because a tie on the dates goes to
    // the earlier method and the map's alphabetical order would settle it differently.
    std::vector<std::pair<std::string, Sonuc>> sirali;
    for (std::string_view y : YONTEMLER)
        if (auto it = sonuclar.find(std::string(y)); it != sonuclar.end()) sirali.emplace_back(it->first, it->second);
    if (sirali.empty()) return std::nullopt;
    return lehe_yontem_sec(sirali);
}

std::optional<std::string> rapor_yontemi(const BelgeSonucu& bs, const std::map<std::string, Sonuc>& sonuclar) {
    // The document's method counts only if it has a result, which lets rapor_kaydi look the
    // returned key up with at().
    if (bs.belge_yontemi && sonuclar.count(*bs.belge_yontemi)) return bs.belge_yontemi;
    return lehe_yontemi(sonuclar);
}

namespace {

// Annexes are [title, lines] pairs. The violation annex appears only when there is something to
// tell, the open-prison count appears regardless, and warnings and reasons need an engine result.
Json ekler(const BelgeSonucu& bs, const Sonuc* s, const std::optional<GerekceTablosu>& tablo) {
    const Muddetname& md = bs.md;
    Json e = Json::array();
    std::string ihlal;
    // Files 1 and 3 in violation give "1, 3"; the separator is written only before the second and
    // later numbers.
    for (const auto& d : md.dosyalar)
        if (d.ds_ihlal) ihlal += (ihlal.empty() ? "" : ", ") + std::to_string(d.sira);
    int denetim = 0;
    for (const auto& m : md.mahsuplar)
        if (mahsup_turu(m.tur) == "denetim") denetim += m.gun;
    // Either cause is enough. With 40 supervised days and no violated file the annex still
    // appears, with the 40 days on its first line and the "none" text on its second.
    if (!ihlal.empty() || denetim > 0)
        e.push_back(Json::array({R::EK_DS_IHLALI,
                                 Json::array({doldur(R::DS_DENETIMDE, {std::to_string(denetim)}),
                                              ihlal.empty() ? std::string(R::DS_IHLAL_YOK)
                                                            : doldur(R::DS_IHLAL_DOSYALARI, {ihlal})})}));
    const auto g = acik_onceki_gunler(md);
    // A kind absent from the map counts as 0 days, so the line can be filled even when nothing was
    // credited.
    auto gun = [&](const char* a) { auto it = g.find(a); return std::to_string(it == g.end() ? 0 : it->second); };
    std::string sayim = doldur(R::ACIK_GUNLER, {gun("kapali"), gun("tum")});
    // The third figure is added only when open-prison days exist.
    if (g.count("acik") && g.at("acik") > 0) sayim += doldur(R::ACIK_KURUM, {gun("kurum")});
    e.push_back(Json::array({R::EK_ACIK_SAYIM, Json::array({R::ACIK_SECILEN, sayim})}));
    if (!s) return e;
    e.push_back(Json::array({R::EK_UYARILAR, s->uyarilar}));
    // When a finding brought a reasons table the record carries that instead, and listing the
    // engine's lines too would give the reasons twice.
    if (!tablo) {
        Json satirlar = Json::array();
        for (const auto& st : s->gerekce) satirlar.push_back(kirp(st));
        e.push_back(Json::array({R::EK_GEREKCE, satirlar}));
    }
    return e;
}

}  // namespace

Json rapor_kaydi(const BelgeSonucu& bs, const std::map<std::string, Sonuc>& sonuclar, const KuralSeti& kurallar,
                 const Tarih& bugun, std::string_view dosya, std::string_view surum) {
    const auto yontem = rapor_yontemi(bs, sonuclar);
    const auto lehe = lehe_yontemi(sonuclar);
    // s points into sonuclar and is null without results; the helpers below that take a pointer
    // accept null and leave their engine values blank.
    const Sonuc* s = yontem ? &sonuclar.at(*yontem) : nullptr;
    const auto [guncel, yas_gun] = guncellik(kurallar, bugun);
    Json bulgular = Json::array();
    std::optional<GerekceTablosu> tablo;
    // The first finding with a table supplies the reasons table and later tables are dropped. A
    // finding with a table adds no text to the list of findings.
    for (const auto& b : bs.bulgular) {
        if (b.tablo && !tablo) tablo = b.tablo;
        if (!b.tablo) bulgular.push_back(b.metin());
    }
    const bool sanal = bs.md.sanal.value_or(false);
    Json denetim = Json::array();
    // With sanal set, or without a result, "denetim" stays an empty array and no dates are
    // compared.
    if (!sanal && s) {
        denetim.push_back(denetim_satiri(R::HAKEDEREK, bs.md.hakederek_belge, s->hakederek));
        denetim.push_back(denetim_satiri(R::KOSULLU, bs.md.ks_belge, s->kosullu_salivere));
    }
    // "kural_uyari" is present in either case and is empty while the rules are at most
    // GUNCELLIK_SINIRI days old.
    return Json{{"dosya", dosya},
                {"kural_surumu", kurallar.surum},
                {"kural_tarihi", tr(guncel)},
                {"kural_ozet", kurallar.ozet.empty() ? std::string("?") : kurallar.ozet},
                {"kural_dosyasi", kurallar.dosya},
                {"kovelti_surumu", surum},
                {"kural_uyari", yas_gun > R::GUNCELLIK_SINIRI
                                    ? doldur(R::KURAL_ESKI, {tr(guncel), std::to_string(yas_gun)})
                                    : std::string()},
                {"kimlik", kimlik(bs.md, bugun)},
                {"genel", genel(bs, s)},
                {"sanal", sanal},
                {"ilamlar", ilamlar(kurallar, bs.md, s)},
                {"mahsup", mahsup(bs.md)},
                {"mahsup_toplam", gun_yaz(bs.md.mahsup_gun())},
                {"sonuc", s ? sonuc_haritasi(*s) : Json(nullptr)},
                {"yontemler", yontemler(bs, sonuclar, yontem.value_or(""), lehe.value_or(""))},
                {"denetim", denetim},
                {"bulgular", bulgular},
                {"gerekce_tablosu", tablo ? gerekce_tablosu_json(*tablo) : Json(nullptr)},
                {"ekler", ekler(bs, s, tablo)}};
}

}  // namespace kovelti
