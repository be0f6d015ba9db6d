// The panel beside the conversation: rule file, document data, ilam rows, credits,
// findings, every method's dates, the counting choices and the result. Each part that
// cannot be computed (missing information) is left out without touching the others.
#include "application/sohbet/oturum_panel.hpp"

#include "application/belge/belge_isle.hpp"
#include "application/cevap/cevap_yardim.hpp"
#include "application/cevap/ilam_bilgisi.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "application/sohbet/oturum_sayim_metinler.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Absent values become JSON null rather than empty text, so the panel can tell "unknown" from a
// value.
Json tarih_json(const std::optional<Tarih>& t) { return t ? Json(tr(t)) : Json(nullptr); }
Json metin_json(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }
Json yil_json(const std::optional<int>& y) { return y ? Json(*y) : Json(nullptr); }
// Differs from the other dates: a missing full-term date is sent as the text MUEBBET_YOK, not as
// null.
Json hakederek_json(const Sonuc& s) { return s.hakederek ? Json(tr(s.hakederek)) : Json(MUEBBET_YOK); }

// Reads bs without a test; panel() calls it only with a document loaded.
Json belge_haritasi(const Oturum& o) {
    const Muddetname& md = o.bs->md;
    Json b = Json::object();
    b["dosya"] = o.dosya_adi;
    b["kaynak"] = o.bs->belge.kaynak;
    b["dogum"] = tarih_json(md.dogum_tarihi);
    // The age depends on the session's current day, so it is worked out on each call and not
    // stored.
    b["yas_bugun"] = md.dogum_tarihi ? Json(yas_metni(md.dogum_tarihi, o.bugun())) : Json(nullptr);
    b["giris"] = tarih_json(md.giris_tarihi);
    b["hakederek_belge"] = tarih_json(md.hakederek_belge);
    b["ks_belge"] = tarih_json(md.ks_belge);
    b["ceza_toplam"] = md.ceza_toplam ? Json(sayi(md.ceza_toplam->yil) + " yıl " + sayi(md.ceza_toplam->ay) + " ay " +
                                             sayi(md.ceza_toplam->gun) + " gün")
                                      : Json(nullptr);
    Json alanlar = Json::object();
    // The label is the key, so a label met twice keeps its last value.
    for (const auto& [etiket, deger] : md.alanlar) alanlar[etiket] = deger;
    b["alanlar"] = std::move(alanlar);
    b["belge_yontemi"] = o.bs->belge_yontemi ? Json(std::string(yontem_adi(*o.bs->belge_yontemi))) : Json(nullptr);
    return b;
}

Json bulgular_json(const BelgeSonucu& bs) {
    Json liste = Json::array();
    for (const auto& b : bs.bulgular) {
        Json j = {{"seviye", b.seviye}, {"mesaj", b.mesaj}};
        // The table key is present only for findings that have one; readers must not expect it on
        // each entry.
        if (b.tablo) j["tablo"] = gerekce_tablosu_json(*b.tablo);
        liste.push_back(std::move(j));
    }
    return liste;
}

// The field code ("ks", "ds" or "acik") selects the reasons of one date. The entries are moved out
// of the temporary list that tarih_gerekcesi returns.
Json gerekce_json(const Sonuc& s, std::string_view alan) {
    Json j = Json::array();
    for (auto& g : tarih_gerekcesi(s, alan)) j.push_back(std::move(g));
    return j;
}

Json yontem_haritasi(const Oturum& o, const Karsilastirma& k, const std::string& kod, const Sonuc& s) {
    const auto& md = o.bs->md;
    // Three flags compare this method with different things: "lehe" with the comparison's best
    // method, "belge" with the document's KS date, "secili" with the stored result. Several
    // methods can carry "belge" if they reach the same KS date.
    return Json{{"kod", kod},
                {"ad", std::string(yontem_adi(kod))},
                {"lehe", kod == k.lehe_yontem},
                {"belge", md.ks_belge.has_value() && *md.ks_belge == s.kosullu_salivere},
                {"secili", o.sonuc.has_value() && o.sonuc->yontem == kod},
                {"hakederek", hakederek_json(s)},
                {"ks", tr(s.kosullu_salivere)},
                {"ds", tarih_json(s.denetimli_serbestlik)},
                {"ds_yil", s.ds_yil},
                {"acik", tarih_json(s.acik_tarihi)},
                {"acik_yil", yil_json(s.acik_yil)},
                {"ks_gerekce", gerekce_json(s, "ks")},
                {"ds_gerekce", gerekce_json(s, "ds")},
                {"acik_gerekce", gerekce_json(s, "acik")}};
}

// "eylem" is added only when the date of the act is known, while "bitis" is present on each entry.
Json disiplinler_json(const Oturum& o) {
    Json liste = Json::array();
    for (const auto& d : o.disiplinler) {
        Json j = {{"kod", d.kod}, {"bitis", tr(d.infaz_bitis)}};
        if (d.eylem_tarihi) j["eylem"] = tr(d.eylem_tarihi);
        liste.push_back(std::move(j));
    }
    return liste;
}

Json acik_sayim_json(const Oturum& o) {
    // The four keys read below must exist in the returned map, because at() throws on a missing
    // one.
    const auto g = acik_onceki_gunler(o.bs->md);
    return Json{{"secili", metin_json(o.acik_sayim)},
                {"kapali", g.at("kapali")},
                {"acik", g.at("acik")},
                {"kurum", g.at("kurum")},
                {"tum", g.at("tum")}};
}

// A shortened form of a result for the two finality scenarios: no full-term date and no reasons.
Json senaryo_json(std::string ad, const Sonuc& s) {
    return Json{{"ad", std::move(ad)},
                {"ks", tr(s.kosullu_salivere)},
                {"ds", tarih_json(s.denetimli_serbestlik)},
                {"ds_yil", s.ds_yil},
                {"acik", tarih_json(s.acik_tarihi)},
                {"acik_yil", yil_json(s.acik_yil)}};
}

// Fills p in place and needs a loaded document. Parts that cannot be computed leave their key out,
// so a missing key means "not available", while null means that a value is not set.
void belge_parcalari(Oturum& o, Json& p) {
    // The preview may be absent. The ilam rows are still produced, from a null result, and only
    // the board entry is dropped.
    const std::optional<Sonuc> on = o._onizleme();
    Json ilamlar = Json::array();
    for (const auto& r : ilam_bilgileri(*o.bs, o.kurallar(), on ? &*on : nullptr)) ilamlar.push_back(ilam_bilgisi_json(r));
    p["ilamlar"] = std::move(ilamlar);
    p["mahsup"] = mahsup_bilgisi_json(mahsup_bilgileri(o.bs->md, o.kurallar(), o.bugun()));
    p["bulgular"] = bulgular_json(*o.bs);
    // The comparison is computed for display; the stored result is read only to mark the selected
    // method.
    if (const auto k = o._yontem_onizleme()) {
        Json y = Json::array();
        for (const auto& [kod, s] : k->sonuclar) y.push_back(yontem_haritasi(o, *k, kod, s));
        p["yontemler"] = std::move(y);
    }
    if (on && !on->kurul.empty()) p["kurul"] = Json{{"ad", on->kurul}, {"gerekce", on->kurul_gerekce}};
    p["disiplinler"] = disiplinler_json(o);
    p["acik_sayim"] = acik_sayim_json(o);
    p["gm_sayim"] = metin_json(o.gm_sayim);
    p["onda_sayim"] = metin_json(o.onda_sayim);
    const std::vector<int> satirlar = senaryo_satirlari(o);
    if (!satirlar.empty())
        if (const auto s = _kesinlesme_senaryolari(o, satirlar)) {
            // The same limit date goes into both names, so the two scenarios read as before and
            // after one day.
            const std::string sinir = tr(kesinlesme_siniri(o.kurallar()));
            Json secenekler = Json::array({senaryo_json(bicimle(sayim_metin::PANEL_SENARYO_ONCE, {sinir}), s->once),
                                           senaryo_json(bicimle(sayim_metin::PANEL_SENARYO_SONRA, {sinir}), s->sonra)});
            // The row numbers travel with the scenarios, so the panel can say which ilams the two
            // outcomes depend on.
            p["kesinlesme_senaryolari"] = Json{{"ilamlar", satirlar}, {"secenekler", std::move(secenekler)}};
        }
    p["cinsiyet"] = metin_json(o.cinsiyet);
    // Present only after a calculation; a preview does not count as a result here.
    if (o.sonuc) p["sonuc"] = sonuc_haritasi(*o.sonuc);
}

}  // namespace

// Flattens a result to display texts. Warnings are reduced to their number.
Json sonuc_haritasi(const Sonuc& s) {
    return Json{{"yontem", std::string(yontem_adi(s.yontem))},
                {"geri_sayim", s.geri_sayim},
                {"hakederek", hakederek_json(s)},
                {"ks", tr(s.kosullu_salivere)},
                {"ds", tarih_json(s.denetimli_serbestlik)},
                {"acik", tarih_json(s.acik_tarihi)},
                {"ds_yil", s.ds_yil},
                {"acik_yil", yil_json(s.acik_yil)},
                {"kurul", s.kurul},
                {"uyari_sayisi", s.uyarilar.size()}};
}

// Starts from the rows whose finality date is unknown and adds the row a pending question names,
// so that its scenarios show while the question is open.
std::vector<int> senaryo_satirlari(const Oturum& o) {
    std::vector<int> satirlar = _kesinlesme_bilinmeyenler(o);
    if (o.bekleyen && baslar(*o.bekleyen, "kesinlesme:")) {
        const std::string n = o.bekleyen->substr(std::string_view("kesinlesme:").size());
        // Accepts one to five digits and nothing else, so std::stoi below can neither throw nor
        // overflow. "kesinlesme:12" gives 12; "kesinlesme:" or "kesinlesme:1a" adds nothing.
        if (!n.empty() && n.size() < 6 && n.find_first_not_of("0123456789") == std::string::npos) {
            const int sira = std::stoi(n);
            // The row may already be in the list; the test keeps it from being listed twice.
            if (std::find(satirlar.begin(), satirlar.end(), sira) == satirlar.end()) satirlar.push_back(sira);
            // The added row was put at the end, so sorting restores the numeric order.
            std::sort(satirlar.begin(), satirlar.end());
        }
    }
    return satirlar;
}

Json Oturum::panel() {
    Json p = Json::object();
    p["ad"] = AD;
    // "belge" is null without a document, which tells the panel to expect none of the document
    // parts.
    p["belge"] = bs ? belge_haritasi(*this) : Json(nullptr);
    p["bekleyen"] = metin_json(bekleyen);
    const auto [tarih, gun] = guncellik(*k, bugun());
    p["kural_surumu"] = k->surum;
    p["kural_tarihi"] = tr(tarih);
    // An age equal to the limit still counts as current; the rule file is old from the next day
    // on.
    p["kural_eski"] = gun > GUNCELLIK_SINIRI;
    p["kural_gun"] = gun;
    // Comes last because it needs a document; the rule-file details above are sent with or without
    // one.
    if (bs) belge_parcalari(*this, p);
    return p;
}

}  // namespace kovelti
