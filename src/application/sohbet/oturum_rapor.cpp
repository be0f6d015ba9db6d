// The report data the PDF report draws: the panel, plus identity and general lines,
// the document comparison and the appendices. Computes nothing the panel does not,
// except the article 10/6 and one-tenth alternatives; absent dates read "—" or "okunamadı".
#include <algorithm>

#include "application/belge/belge_isle.hpp"
#include "application/cevap/cevap_yardim.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_hesap.hpp"
#include "application/sohbet/oturum_panel.hpp"
#include "application/sohbet/oturum_rapor_metinler.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "application/sohbet/oturum_sayim_metinler.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "application/surum/surum.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/isaretli.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace r = rapor_metin;

namespace {

using Satirlar = std::vector<std::string>;

Json cift(std::string_view etiket, std::string deger) { return Json::array({std::string(etiket), std::move(deger)}); }

// Zero parts are kept: 7 years, 6 months and no days reads "7 yıl 6 ay 0 gün".
std::string ceza_metni(const CezaSuresi& c) { return bicimle(r::CEZA, {sayi(c.yil), sayi(c.ay), sayi(c.gun)}); }
std::string tarih_ya(const std::optional<Tarih>& t, std::string_view yoksa) { return t ? tr(t) : std::string(yoksa); }

// Rows follow the label order of KIMLIK_ETIKETLERI, and a label whose value is missing or blank
// after trimming gives no row. The birth date is the exception: it gets a row even when unread,
// with "okunamadı" as its value.
Json kimlik(const Oturum& o) {
    const Muddetname& md = o.bs->md;
    Json liste = Json::array();
    for (auto etiket : r::KIMLIK_ETIKETLERI)
        if (const std::string* d = md.alan(etiket); d && !kirp(*d).empty()) liste.push_back(cift(etiket, *d));
    const std::string dogum = md.dogum_tarihi
                                  ? bicimle(r::DOGUM_DEGERI, {tr(md.dogum_tarihi), yas_metni(md.dogum_tarihi, o.bugun())})
                                  : std::string(r::OKUNAMADI);
    // The birth date goes in as the third row. With fewer than two rows before it, begin() + 2
    // would run past the array, so it is appended instead.
    const auto yer = liste.size() < 2 ? liste.end() : liste.begin() + 2;
    liste.insert(yer, cift(r::DOGUM_TARIHI, dogum));
    return liste;
}

Json genel(const Oturum& o, const std::optional<Sonuc>& sonuc) {
    const Muddetname& md = o.bs->md;
    Json liste = Json::array();
    const std::string toplam = md.ceza_toplam ? ceza_metni(*md.ceza_toplam) : std::string();
    // For a virtual sheet the total was typed in, so a missing one reads "—"; for a real document
    // a missing total means it could not be read, hence "okunamadı".
    if (md.sanal.value_or(false)) liste.push_back(cift(r::TOPLAM_GIRILEN, toplam.empty() ? std::string(r::TIRE) : toplam));
    else liste.push_back(cift(r::TOPLAM_BELGE, toplam.empty() ? std::string(r::OKUNAMADI) : toplam));
    // This total comes from the calculation, or from the preview when there is no result yet, so
    // it can stand beside the document's own total in the row above.
    liste.push_back(cift(r::TOPLAM_KOVELTI, sonuc ? bicimle(r::GUN, {sayi(sonuc->toplam_ceza_gun)}) : std::string(r::TIRE)));
    liste.push_back(cift(r::GIRIS, tarih_ya(md.giris_tarihi, r::OKUNAMADI)));
    liste.push_back(cift(r::MAHSUP, bicimle(r::GUN, {sayi(md.mahsup_gun())})));
    if (!md.sanal.value_or(false))
        liste.push_back(cift(r::HESAP_YONTEMI, o.bs->belge_yontemi ? std::string(yontem_adi(*o.bs->belge_yontemi))
                                                                   : std::string(r::TESPIT_EDILEMEDI)));
    return liste;
}

// The order of the tests decides the verdict. A missing document date wins even when the computed
// one is missing too, so that row reads "—", "—", "okunamadı"; a document date without a computed
// one gets "—" as its verdict.
Json denetim_satiri(std::string_view etiket, const std::optional<Tarih>& belge, const std::optional<Tarih>& robot) {
    std::string hukum;
    if (!belge) hukum = r::OKUNAMADI;
    else if (!robot) hukum = r::TIRE;
    else if (*belge == *robot) hukum = r::AYNI;
    else {
        hukum = bicimle(r::FARK, {isaretli_gun(gun_farki(*robot, *belge))});   // document minus computed
    }
    return Json::array({std::string(etiket), tarih_ya(belge, r::TIRE), tarih_ya(robot, r::TIRE), hukum});
}

Json denetim(const Oturum& o, const std::optional<Sonuc>& sonuc) {
    Json liste = Json::array();
    const Muddetname& md = o.bs->md;
    // A virtual sheet has no printed dates to compare with, so the list stays empty.
    if (md.sanal.value_or(false)) return liste;
    liste.push_back(denetim_satiri(r::HAKEDEREK, md.hakederek_belge, sonuc ? sonuc->hakederek : std::nullopt));
    // The release date is a plain date here, unlike the optional above, so it is wrapped to give
    // both branches of the conditional the same type.
    liste.push_back(denetim_satiri(r::KS, md.ks_belge, sonuc ? std::optional<Tarih>(sonuc->kosullu_salivere) : std::nullopt));
    return liste;
}

// The adult table is searched before the juvenile one and the first entry with a text name wins. A
// matching entry without such a name is passed over, and a code found in neither table is returned
// as it is, so the line still says something.
std::string disiplin_adi(const KuralSeti& k, const std::string& kod) {
    for (const char* tablo : {"yetiskin", "cocuk"}) {
        const auto t = k.disiplin.find(tablo);
        if (t == k.disiplin.end() || !t->is_array()) continue;
        for (const auto& c : *t)
            if (c.is_object() && c.value("kod", "") == kod && c.contains("ad") && c["ad"].is_string())
                return c["ad"].get<std::string>();
    }
    return kod;
}

// Absent when the rule file has no such block or no text date in it; disiplin_eki then leaves the
// transitional note off every line.
std::optional<Tarih> gecici8_siniri(const KuralSeti& k) {
    const auto g = k.disiplin.find("gecici_8");
    if (g == k.disiplin.end() || !g->is_object() || !g->contains("eylem_once") || !(*g)["eylem_once"].is_string())
        return std::nullopt;
    return iso_oku((*g)["eylem_once"].get<std::string>());
}

// An appendix is a two-element array, the title and then its list of lines; the other functions
// below add theirs through this one.
void ek(Json& ekler, std::string_view baslik, Satirlar satirlar) {
    ekler.push_back(Json::array({std::string(baslik), std::move(satirlar)}));
}

void disiplin_eki(const Oturum& o, Json& ekler) {
    if (o.disiplinler.empty()) return;
    const auto sinir = gecici8_siniri(o.kurallar());
    Satirlar s;
    for (const auto& d : o.disiplinler) {
        std::string t = bicimle(r::DISIPLIN_SATIRI, {disiplin_adi(o.kurallar(), d.kod), tr(d.infaz_bitis)});
        if (d.eylem_tarihi) {
            t += bicimle(r::DISIPLIN_EYLEM, {tr(d.eylem_tarihi)});
            // The comparison is strict: an act on the limit day itself gets no note. The date
            // printed in the note is the limit, not the act.
            if (sinir && *d.eylem_tarihi < *sinir) t += bicimle(r::DISIPLIN_GECICI8, {tr(sinir)});
        }
        s.push_back(std::move(t));
    }
    ek(ekler, r::DISIPLIN_BASLIK, std::move(s));
}

// Name, KS and DS years must be present in the scenario, since reading a null as text or number
// throws. DS, open date and open years may be null and have their own wording.
std::string senaryo_satiri(const Json& s) {
    const auto yazi = [](const Json& j, std::string_view yoksa) { return j.is_null() ? std::string(yoksa) : j.get<std::string>(); };
    std::string t = bicimle(r::SENARYO_SATIRI, {s["ad"].get<std::string>(), s["ks"].get<std::string>(),
                                                yazi(s["ds"], r::YOK_BUYUK), sayi(s["ds_yil"].get<int>()),
                                                yazi(s["acik"], r::YOK_KUCUK)});
    if (!s["acik_yil"].is_null()) t += bicimle(r::YIL, {sayi(s["acik_yil"].get<int>())});
    return t;
}

void senaryo_eki(const Json& panel, Json& ekler) {
    // The panel is const here, and operator[] on a const object requires the key to exist, so the
    // test has to come before the lookup.
    if (!panel.contains("kesinlesme_senaryolari")) return;
    const Json& k = panel["kesinlesme_senaryolari"];
    std::vector<std::string> satirlar;
    // Numbers 1 and 3 become "1, 3", which the title turns into "(1, 3. ilam)".
    for (const auto& n : k["ilamlar"]) satirlar.push_back(sayi(n.get<int>()));
    Satirlar s;
    for (const auto& sec : k["secenekler"]) s.push_back(senaryo_satiri(sec));
    ek(ekler, bicimle(r::SENARYO_BASLIK, {birlestir(satirlar, ", ")}), std::move(s));
}

void ozel_durum_eki(const Oturum& o, Json& ekler) {
    if (o.ozel_durumlar.empty()) return;
    ek(ekler, r::OZEL_DURUMLAR, Satirlar(o.ozel_durumlar.begin(), o.ozel_durumlar.end()));   // a set: sorted
}

void ihlal_eki(const Oturum& o, const Json& panel, Json& ekler) {
    const Muddetname& md = o.bs->md;
    // A missing "denetim" key counts as 0 days.
    const int denetim = panel["mahsup"].value("denetim", 0);
    std::vector<std::string> ihlal;
    for (std::size_t i = 0; i < md.dosyalar.size(); ++i)
        if (md.dosyalar[i].ds_ihlal) ihlal.push_back(sayi(std::int64_t(i) + 1));
    // Either a breached file or earlier supervision days is enough for the appendix; without both
    // there is nothing to report.
    if (ihlal.empty() && denetim <= 0) return;
    Satirlar s{bicimle(r::IHLAL_DENETIM, {sayi(denetim)})};
    if (!ihlal.empty()) s.push_back(bicimle(r::IHLAL_DOSYALAR, {birlestir(ihlal, ", ")}));
    else s.emplace_back(md.ihlal_cevaplandi ? r::IHLAL_YOK : r::IHLAL_CEVAPSIZ);
    ek(ekler, r::IHLAL_BASLIK, std::move(s));
}

void acik_eki(const Oturum& o, Json& ekler) {
    const auto g = acik_onceki_gunler(o.bs->md);
    // No choice reads as "kapali", and the chain below gives the same text to an unknown value.
    const std::string secim = o.acik_sayim.value_or("kapali");
    const std::string_view ad = secim == "tum" ? r::ACIK_TUM : secim == "kurum" ? r::ACIK_KURUM : r::ACIK_KAPALI;
    std::string gunler = bicimle(r::ACIK_GUNLER, {sayi(g.at("kapali")), sayi(g.at("tum"))});
    // The third figure appears only with earlier open prison days, the same condition under which
    // _acik_sayim_tarihleri offers "kurum".
    if (g.at("acik") > 0) gunler += bicimle(r::ACIK_GUNLER_KURUM, {sayi(g.at("kurum"))});
    ek(ekler, r::ACIK_BASLIK, {std::string(r::SECILEN) + std::string(ad), gunler});
}

void gm_eki(Oturum& o, Json& ekler) {
    // This runs the calculation twice more; no value means article 10/6 changed nothing worth
    // showing or a calculation failed, and the appendix is dropped.
    const auto t = _gm_sayim_tarihleri(o);
    if (!t) return;
    // gm_sayim_adi may return a view into the temporary made by value_or. Copying it into a string
    // inside the same expression keeps the text alive.
    ek(ekler, r::GM_BASLIK,
       {std::string(r::SECILEN) + std::string(gm_sayim_adi(o.gm_sayim.value_or("son_giris"))),
        bicimle(r::GM_SATIRI, {t->son_giris.first, t->son_giris.second, sayi(t->onceki_gun), t->onceki_dus.first,
                               t->onceki_dus.second})});
}

void onda_eki(Oturum& o, Json& ekler) {
    const auto t = _onda_tarihleri(o);
    if (!t) return;
    // An empty optional never equals "asagi", so an unanswered question shows the upward rounding,
    // and the next line marks it as the default.
    std::string secilen(o.onda_sayim == "asagi" ? r::ONDA_ASAGI : r::ONDA_YUKARI);
    if (!o.onda_sayim) secilen += r::ONDA_VARSAYILAN;
    namespace s = sayim_metin;
    ek(ekler, r::ONDA_BASLIK,
       {secilen,
        bicimle(r::ONDA_SATIRI, {sayi(t->yukari.second), t->yukari.first, sayi(t->asagi.second), t->asagi.first}),
        bicimle("{}: {}", {s::ONDA_YUKARI_BASLIK, s::ONDA_YUKARI_GEREKCE}),
        bicimle("{}: {}", {s::ONDA_ASAGI_BASLIK, s::ONDA_ASAGI_GEREKCE})});
}

void sonuc_ekleri(const Oturum& o, const std::optional<Sonuc>& sonuc, Json& ekler) {
    if (!sonuc) return;
    // The warnings entry is added even when the list is empty.
    ek(ekler, r::UYARILAR, sonuc->uyarilar);
    // If a finding carries a reason table, bulgu_alanlari already delivers it as
    // "gerekce_tablosu", so the plain reason lines are left out to avoid giving the reasons twice.
    const bool tablolu = std::any_of(o.bs->bulgular.begin(), o.bs->bulgular.end(), [](const Bulgu& b) { return b.tablo.has_value(); });
    if (tablolu) return;
    Satirlar s;
    for (const auto& g : sonuc->gerekce) s.push_back(kirp(g));
    ek(ekler, r::GEREKCE, std::move(s));
}

// The call order is the order of the appendices in the output. The session is not const because
// the GM and one-tenth parts recalculate through it.
Json ekler(Oturum& o, const Json& panel, const std::optional<Sonuc>& sonuc) {
    Json e = Json::array();
    disiplin_eki(o, e);
    senaryo_eki(panel, e);
    ozel_durum_eki(o, e);
    ihlal_eki(o, panel, e);
    acik_eki(o, e);
    gm_eki(o, e);
    onda_eki(o, e);
    sonuc_ekleri(o, sonuc, e);
    return e;
}

// Findings without a table become texts; of those with one, the first table is kept and later ones
// are dropped. Text, table A, text, table B gives two texts and table A. Without a table the field
// is null.
void bulgu_alanlari(const BelgeSonucu& bs, Json& v) {
    Json metinler = Json::array();
    Json tablo = nullptr;
    for (const auto& b : bs.bulgular) {
        if (!b.tablo) metinler.push_back(b.metin());
        else if (tablo.is_null()) tablo = gerekce_tablosu_json(*b.tablo);
    }
    v["bulgular"] = std::move(metinler);
    v["gerekce_tablosu"] = std::move(tablo);
}

// The parentheses the summary writes after the DS and open dates, carried so the
// printed sheet says what decided each date exactly as the conversation did.
void aciklamalar(const Oturum& o, const Sonuc& s, Json& j) {
    j["ds_aciklama"] = kirp(ds_parantezi(s));
    j["acik_aciklama"] = s.acik_tarihi ? kirp(acik_parantezi(s, o.geri_sayim.value_or("lehe"), o.kurallar().yil_gun))
                                       : std::string();
}

// Adds the two explanation fields to the rows in place, pairing them with the previewed results by
// "kod". A row without a matching result, or a missing preview, is left unchanged.
void yontem_aciklamalari(Oturum& o, Json& yontemler) {
    const auto k = o._yontem_onizleme();
    if (!k) return;
    for (auto& y : yontemler)
        for (const auto& [kod, s] : k->sonuclar)
            if (y.value("kod", "") == kod) aciklamalar(o, s, y);
}

}  // namespace

std::optional<Json> Oturum::rapor_verisi() {
    // The helpers above dereference bs without testing it, so this check must stay ahead of them.
    if (!bs) return std::nullopt;
    const Json p = panel();
    // The preview fills in for the general lines, the comparison and the appendices. The "sonuc"
    // field below uses the real result alone and stays null until there is one.
    const std::optional<Sonuc> sonuc_ya = sonuc ? sonuc : _onizleme();
    const auto [tarih, gun] = guncellik(*k, bugun());
    Json v = Json::object();
    v["dosya"] = dosya_adi;
    v["kural_surumu"] = p["kural_surumu"];
    v["kural_tarihi"] = p["kural_tarihi"];
    v["kural_ozet"] = k->ozet;
    v["kural_dosyasi"] = k->dosya;
    v["kovelti_surumu"] = KOVELTI_SURUM;
    // The age must exceed the limit; at exactly the limit the warning is still an empty string.
    v["kural_uyari"] = gun > GUNCELLIK_SINIRI ? bicimle(GUNCELLIK_ESKI, {tr(tarih), sayi(gun)}) : std::string();
    v["kimlik"] = kimlik(*this);
    v["genel"] = genel(*this, sonuc_ya);
    v["sanal"] = bs->md.sanal.value_or(false);
    v["ilamlar"] = p["ilamlar"];
    v["mahsup"] = p["mahsup"]["satirlar"];
    v["mahsup_toplam"] = bicimle(r::GUN, {sayi(bs->md.mahsup_gun())});
    Json s = nullptr;
    if (sonuc) {
        s = sonuc_haritasi(*sonuc);
        aciklamalar(*this, *sonuc, s);
        s["kurul_gerekce"] = sonuc->kurul_gerekce;
    }
    v["sonuc"] = std::move(s);
    v["yontemler"] = p.contains("yontemler") ? p["yontemler"] : Json::array();
    // Must follow the line above, since it edits the copied rows in place; the empty array used
    // when the panel has no methods makes its loop a no-op.
    yontem_aciklamalari(*this, v["yontemler"]);
    v["denetim"] = denetim(*this, sonuc_ya);
    bulgu_alanlari(*bs, v);
    v["ekler"] = ekler(*this, p, sonuc_ya);
    return v;
}

}  // namespace kovelti
