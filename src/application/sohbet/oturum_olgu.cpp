// Facts about the convict the user reports (escape, high-security entry, sex, special
// circumstances) and the assessments built on them: the open-institution checklist,
// the high-security stay and the special execution methods.
#include <algorithm>
#include <string>
#include <vector>

#include "application/cevap/konu_metinleri.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_duzelt.hpp"
#include "application/sohbet/oturum_duzelt_metinler.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Returns a pointer into the constant table, or null for an unknown code, so callers must test it
// before use.
const FirarMetni* firar_metni(std::string_view deger) {
    for (const auto& f : FIRAR_METINLERI)
        if (f.deger == deger) return &f;
    return nullptr;
}

const OzelDurumEtiketi* ozel_durum_etiketi(std::string_view kod) {
    for (const auto& d : OZEL_DURUMLAR)
        if (d.kod == kod) return &d;
    return nullptr;
}

// A single letter standing as a word of the normalised value ("K", "E").
bool tek_harf_var(const std::string& deger, char harf) {
    // Looks for the letter with no letter or digit on either side: "K" and "E / X" match for K and
    // E, while the E in "ERDEM" does not.
    for (std::size_t i = 0; i < deger.size(); ++i) {
        if (deger[i] != harf) continue;
        // The cast matters: std::isalnum is undefined for negative char values, which the bytes of
        // non-ASCII letters can be.
        const bool bas = i == 0 || !std::isalnum(static_cast<unsigned char>(deger[i - 1]));
        const bool son = i + 1 == deger.size() || !std::isalnum(static_cast<unsigned char>(deger[i + 1]));
        if (bas && son) return true;
    }
    return false;
}

// The sex as the document's identity fields print it, or absent.
std::optional<std::string> belgedeki_cinsiyet(const Muddetname& md) {
    // The first field whose label contains CINSIYET decides. If its value cannot be read, the
    // search ends without a result instead of trying later fields.
    for (const auto& [etiket, deger] : md.alanlar) {
        if (_norm(etiket).find("CINSIYET") == std::string::npos) continue;
        const std::string v = _norm(deger);
        // Whole-word K and E cover forms that print just the letter; KAD and ERK cover the written
        // words. The female test runs first, so a value matching both yields "kadin".
        if (v.find("KAD") != std::string::npos || tek_harf_var(v, 'K')) return "kadin";
        if (v.find("ERK") != std::string::npos || tek_harf_var(v, 'E')) return "erkek";
        return std::nullopt;
    }
    return std::nullopt;
}

// Picks the reasons that concern the open institution by trace words, as the engine returns its
// reasons in one mixed list.
bool acik_nedeni(const std::string& g) {
    return std::any_of(ACIK_NEDEN_IZLERI.begin(), ACIK_NEDEN_IZLERI.end(),
                       [&](std::string_view iz) { return g.find(iz) != std::string::npos; });
}

}  // namespace

// The code is looked up before anything is stored, so an unknown value leaves the session and its
// result as they were.
std::string _k_firar_bildir(Oturum& o, const Komut& k) {
    const std::string deger = kirp(k.deger.value_or(""));
    const FirarMetni* f = firar_metni(deger);
    if (!f) return std::string(FIRAR_ANLASILMADI);
    if (deger == "egitimevi" || deger == "egitimevi_degil") {
        // The training-home fact belongs to the document's escape lines.
        if (!o.bs) return std::string(FIRAR_BELGE_GEREKIR);
        // Both training-home codes write one flag: true for "egitimevi", false for
        // "egitimevi_degil". It is stored with the document, unlike firar_secim, which needs none.
        o.bs->md.egitimevi_bildirimi = deger == "egitimevi";
    } else {
        o.firar_secim = deger;
    }
    // Escape facts are input to the calculation, so the stored result and comparison are dropped
    // before the checklist is computed afresh.
    o.sonuc.reset();
    o.karsilastirma.reset();
    std::string s = bicimle(FIRAR_KAYDEDILDI, {f->metin});
    if (o.bs) s += "\n\n" + o._acik_kontrol_metni();
    return s;
}

// Computes a result of its own for the checklist and does not store it, so asking for the list
// leaves the session's result alone.
std::string Oturum::_acik_kontrol_metni() {
    auto g = _girdi();
    if (!g) return std::string(ACIK_GIRDI_YOK);
    Sonuc s;
    try {
        // The method is fixed to "tefrik" here, whatever the session has chosen; only the
        // countdown follows the user's choice.
        s = hesapla(g->first, g->second, "tefrik", *k, geri_sayim.value_or("lehe"), bugun());
    } catch (const DegerHatasi& e) {
        // Only a DegerHatasi becomes a reply that names the problem; other exceptions pass on to
        // the caller.
        return bicimle(ACIK_EKSIK, {e.what()});
    }
    std::vector<std::string> satir;
    satir.push_back(s.acik_tarihi ? bicimle(ACIK_BASLIK, {tr(*s.acik_tarihi), tr(s.kosullu_salivere)})
                                  : bicimle(ACIK_BASLIK_YOK, {tr(s.kosullu_salivere)}));
    satir.emplace_back(ACIK_YONETMELIK);
    for (const auto& a : s.acik_kontrol) satir.push_back(bicimle(ACIK_SATIR, {a.isaret, a.madde, a.metin}));
    std::vector<std::string> uygulanan;
    for (const auto& n : s.gerekce)
        if (acik_nedeni(n)) uygulanan.push_back("  • " + kirp(n));
    // The heading is added only when at least one reason matched, so it never stands without
    // lines.
    if (!uygulanan.empty()) {
        satir.emplace_back("");
        satir.emplace_back(ACIK_UYGULANANLAR);
        satir.insert(satir.end(), uygulanan.begin(), uygulanan.end());
    }
    return birlestir(satir, "\n");
}

std::string _k_yg_giris(Oturum& o, const Komut& k) {
    std::string hata;
    const std::string deger = kirp(k.deger.value_or(""));
    // On failure _tarih_oku leaves the reply text in hata, and nothing in the session has been
    // changed yet.
    auto t = o._tarih_oku(deger, TARIH_BICIMI_KISA, hata);
    if (!t) return hata;
    o.yg_giris = *t;
    // The entry moves the open-institution date: the old result no longer holds.
    o.sonuc.reset();
    o.karsilastirma.reset();
    const std::string s = bicimle(YG_KAYDEDILDI, {tr(*t)});
    if (!o.bs) return s + std::string(YG_BELGE_YOK);
    // The assessment may be absent; the text function then receives a null pointer and words the
    // reply itself.
    const auto yg = o._yuksek_guvenlik();
    return s + "\n\n" + yuksek_guvenlik_metni(yg ? &*yg : nullptr);
}

// Needs a document with an entry date and a computable preview. The user's high-security entry
// date is passed on even when unset.
std::optional<YuksekGuvenlik> Oturum::_yuksek_guvenlik() {
    if (!bs || !bs->md.giris_tarihi) return std::nullopt;
    auto s = _onizleme();   // the result when there is one
    if (!s) return std::nullopt;
    // Total sentence and full-term date come from the preview, the entry date from the document,
    // so the three describe the same calculation.
    return yuksek_guvenlik_degerlendir(*k, s->toplam_ceza_gun, *bs->md.giris_tarihi, s->hakederek, yg_giris);
}

std::string _k_cinsiyet(Oturum& o, const Komut& k) {
    const std::string deger = kirp(k.deger.value_or(""));
    // Only the two lower-case codes are accepted, so this handler cannot store anything else in
    // cinsiyet.
    if (deger != "kadin" && deger != "erkek") return std::string(CINSIYET_ANLASILMADI);
    o.cinsiyet = deger;
    std::string s = bicimle(CINSIYET_KAYDEDILDI, {deger == "kadin" ? "kadın" : "erkek"});
    if (o.bs) {
        const auto d = o._ozel_infaz();
        s += "\n\n" + ozel_infaz_metni(d ? &*d : nullptr);
    }
    return s;
}

std::optional<OzelInfazDegerlendirme> Oturum::_ozel_infaz() {
    auto g = _girdi();
    auto on = _onizleme();
    // The lines below read bs without testing it and so depend on this exit being taken when there
    // is no input.
    if (!g || !on) return std::nullopt;
    // Order of precedence: what the user said, then the document's field, then the circumstance
    // "kadin_0_6", which implies a woman. A stated sex is therefore not overridden by the
    // document.
    std::optional<std::string> cins = cinsiyet;
    if (!cins) cins = belgedeki_cinsiyet(bs->md);
    if (!cins && ozel_durumlar.count("kadin_0_6")) cins = "kadin";
    std::vector<std::string> turler;
    // The offence types are taken from the engine's rows, not from the document, in the engine's
    // row order.
    for (const auto& d : on->dosyalar) turler.push_back(d.suc_turu);
    // Collects the numbers of the rows for which the document itself records a special execution
    // method.
    std::vector<int> belgede;
    for (const auto& d : bs->md.dosyalar)
        if (d.ozel_infaz_belgede) belgede.push_back(d.sira);
    const std::vector<std::string> durumlar(ozel_durumlar.begin(), ozel_durumlar.end());
    return ozel_infaz_degerlendir(*k, g->first.dogum_tarihi, g->second, turler, on->toplam_ceza_gun, cins, durumlar,
                                  belgede, bugun());
}

std::string _k_ozel_durum(Oturum& o, const Komut& k) {
    const std::string kod = kirp(k.deger.value_or(""));
    const OzelDurumEtiketi* e = ozel_durum_etiketi(kod);
    if (!e) return std::string(OZEL_DURUM_BILINMIYOR);
    // One command serves both directions: the same code is erased when removal was asked for and
    // inserted otherwise. Repeating either changes nothing further.
    const bool kaldir = kaldir_istendi(k);
    if (kaldir)
        o.ozel_durumlar.erase(kod);
    else
        o.ozel_durumlar.insert(kod);
    // The set of circumstances is an input, so the old result is dropped before _sonraki_adim
    // decides how to go on.
    o.sonuc.reset();
    o.karsilastirma.reset();
    std::string s = bicimle(kaldir ? OZEL_DURUM_KALDIRILDI : OZEL_DURUM_EKLENDI, {e->etiket});
    if (o.bs) s += "\n\n" + o._sonraki_adim();
    return s;
}

}  // namespace kovelti
