// The calculation reply: run the engine with the chosen method and countdown, store the
// result, then the summary, the comparison, the reasons, the procedure paragraphs, at
// most one counting question, and the boxes that end the reply.
#include <algorithm>

#include "application/belge/belge_gerekce.hpp"
#include "application/belge/belge_isle.hpp"
#include "application/belge/belge_usul.hpp"
#include "application/cevap/konu_metinleri.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_hesap.hpp"
#include "application/sohbet/oturum_hesap_metinler.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "application/sohbet/secim_kutusu.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/hesap/hesap_sinir.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace m = hesap_metin;

namespace {

// Column width for the method names, so that the KS dates of the comparison rows line up.
constexpr std::size_t YONTEM_GENISLIGI = 42;

// What the reply adds after the reasons: paragraphs, and the boxes that end it.
struct HesapEkleri {
    // Each paragraph brings its own leading blank line, so an empty string leaves no gap in the
    // reply.
    std::string paragraflar;
    // Set by sayim_sorusu when a counting question is raised; it is printed ahead of the optional
    // procedure box.
    std::optional<SecimKutusu> zorunlu;
    std::vector<SecimSatiri> usul_satirlari;
};

// The procedure steps are switched on by a marker text inside the engine's reasons, so rewording a
// reason without its marker constant would silently drop the paragraph and its choices.
bool gerekcede(const Sonuc& s, std::string_view isaret) {
    return std::any_of(s.gerekce.begin(), s.gerekce.end(),
                       [&](const std::string& g) { return g.find(isaret) != std::string::npos; });
}

std::string karsilastirma_metni(const Karsilastirma& k) {
    std::string t(m::KARSILASTIRMA_BASI);
    for (const auto& [yontem, s] : k.sonuclar) {
        t += "\n  " + sola_yasla(yontem_adi(yontem), YONTEM_GENISLIGI) + " KS " + tr(s.kosullu_salivere) +
             "  Hakederek " + tr(s.hakederek);
        // The mark follows lehe_yontem, the same key hesabi_calistir uses to pick the stored
        // result, so the marked row and the summary agree.
        if (yontem == k.lehe_yontem) t += m::LEHE_ISARETI;
    }
    return t + "\n\n";
}

// Takes the rows by value and moves them in behind a subheading. Groups are collected in one list,
// so several procedures share a single box at the end of the reply.
void usul_grubu(HesapEkleri& e, std::string_view baslik, std::vector<SecimSatiri> satirlar) {
    e.usul_satirlari.push_back(alt_baslik(std::string(baslik) + ":"));
    for (auto& s : satirlar) e.usul_satirlari.push_back(std::move(s));
}

// Adds nothing unless the engine's reasons show that the recidivist ceiling was applied. The
// paragraph and the rows are built from the same input, method and document KS date, so their
// letters and dates describe the same variants.
void mukerrir_usulu(const Oturum& o, const Girdi& g, const Sonuc& s, HesapEkleri& e) {
    if (!gerekcede(s, MUKERRIR_TAVANI_ISARETI)) return;
    const auto& md = o.bs->md;
    e.paragraflar += "\n\n! " + mukerrir_usul_metni(o.kurallar(), g.first, g.second, s.yontem, md.ks_belge);
    std::vector<SecimSatiri> satirlar;
    for (const auto& r : mukerrir_usul_satirlari(o.kurallar(), g.first, g.second, s.yontem, md.ks_belge))
        satirlar.push_back(secenek("mükerrir usul " + r.harf,
                                   bicimle(m::MUKERRIR_SATIRI, {r.harf, r.ad, tr(r.sonuc.kosullu_salivere), r.uyum}) +
                                       (r.secili ? std::string(m::SECILI) : std::string()),
                                   bicimle(m::USUL_IPUCU, {r.gerekce, r.ictihat})));
    usul_grubu(e, m::MUKERRIR_GRUBU, std::move(satirlar));
}

// Both choices are offered as soon as the marker is present; bihakkin_42_baraj decides only which
// of the two carries the selected mark.
void baraj_usulu(const Girdi& g, const Sonuc& s, HesapEkleri& e) {
    if (!gerekcede(s, BARAJ_28_ISARETI)) return;
    e.paragraflar += "\n\n! " + std::string(m::BARAJ_PARAGRAFI) + std::string(BARAJ42);
    const std::string_view metin = BARAJ42;
    // Both tips start as the whole text, which is what they show if the " (2) " separator is
    // absent.
    std::string birinci(metin), ikinci(metin);
    // Splits a text of the form "(1) aaa (2) bbb" into "aaa" and "bbb": the separator is 5
    // characters long, hence p + 5, and the leading "(1) " is 4.
    if (const auto p = metin.find(" (2) "); p != std::string_view::npos) {
        birinci = std::string(metin.substr(0, p));
        if (baslar(birinci, "(1) ")) birinci.erase(0, 4);
        ikinci = std::string(metin.substr(p + 5));
    }
    const bool baraj = g.first.bihakkin_42_baraj;
    usul_grubu(e, m::BARAJ_GRUBU,
               {secenek("baraj yok", std::string(m::BARAJ_YOK_ETIKETI) + (baraj ? "" : std::string(m::SECILI)), birinci),
                secenek("baraj 42", std::string(m::BARAJ_42_ETIKETI) + (baraj ? std::string(m::SECILI) : ""), ikinci)});
}

// Works like mukerrir_usulu, but for the full-term date: the variants are set against the
// document's hakederek date and each row shows its own hakederek result.
void usul28(const Oturum& o, const Girdi& g, const Sonuc& s, HesapEkleri& e) {
    if (!gerekcede(s, UC_USUL_ISARETI)) return;
    const auto& md = o.bs->md;
    e.paragraflar += "\n\n! " + uc_usul_metni(o.kurallar(), g.first, g.second, s.yontem, md.hakederek_belge);
    std::vector<SecimSatiri> satirlar;
    for (const auto& r : uc_usul_satirlari(o.kurallar(), g.first, g.second, s.yontem, md.hakederek_belge))
        satirlar.push_back(secenek("usul " + r.harf,
                                   bicimle(m::USUL28_SATIRI, {r.harf, r.ad, tr(r.sonuc.hakederek), r.uyum}) +
                                       (r.secili ? std::string(m::SECILI) : std::string()),
                                   bicimle(m::USUL_IPUCU, {r.gerekce, r.ictihat})));
    usul_grubu(e, m::USUL28_GRUBU, std::move(satirlar));
}

// The first line of a text.
std::string ilk_satir(const std::string& t) { return t.substr(0, t.find('\n')); }

// At most one counting question per reply, in a fixed order.
void sayim_sorusu(Oturum& o, const Sonuc& s, HesapEkleri& e) {
    // Asked only while the user has not chosen and an open date exists. If every way of counting
    // gives one and the same date, the answer would change nothing and the next question is tried.
    if (!o.acik_sayim && s.acik_tarihi) {
        const auto t = _acik_sayim_tarihleri(o);
        if (t && t->farkli_tarih_sayisi() > 1) {
            // Records which question the session is waiting on; the required box set below offers
            // its answers. The return keeps a second question from overwriting both.
            o.bekleyen = "acik_sayim";
            e.paragraflar += "\n\n" + std::string(m::ACIK_SORU_BASI) + "\n" +
                             ilk_satir(acik_sayim_metni(acik_onceki_gunler(o.bs->md), std::nullopt, t->harita()));
            e.zorunlu = acik_sayim_kutusu(o, *t);
            return;
        }
    }
    if (!o.gm_sayim) {
        const auto t = _gm_sayim_tarihleri(o);
        // The two ways of counting must lead to different dates, otherwise there is nothing to
        // ask.
        if (t && (t->son_giris != t->onceki_dus)) {
            o.bekleyen = "gm_sayim";
            e.paragraflar += "\n\n" + std::string(m::GM_SORU_BASI) + "\n" + ilk_satir(_gm_sayim_metni(o, *t));
            e.zorunlu = gm_sayim_kutusu(*t);
            return;
        }
    }
    if (!o.onda_sayim) {
        const auto t = _onda_tarihleri(o);
        // Here the presence of a value is itself the condition; no dates are compared at this
        // point.
        if (t) {
            o.bekleyen = "onda_sayim";
            e.paragraflar += "\n\n" + std::string(m::ONDA_SORU_BASI) + "\n" + _onda_metni(o, *t);
            e.zorunlu = onda_kutusu(*t);
        }
    }
}

// Runs the engine and stores the result; the text of the four-method table, if any.
std::string hesabi_calistir(Oturum& o, const Girdi& g) {
    const std::string gs = o.geri_sayim.value_or("lehe");
    if (o.yontem == "karsilastir") {
        Karsilastirma k = karsilastir(g.first, g.second, o.kurallar(), gs, o.bugun());
        // The result is taken out of k before k is moved into the session on the next line. Later
        // answers then read the most favourable method's result as the stored one.
        o.sonuc = k.sonuc(k.lehe_yontem);
        o.karsilastirma = std::move(k);
        return karsilastirma_metni(*o.karsilastirma);
    }
    Sonuc s = hesapla(g.first, g.second, o.yontem.value_or("tefrik"), o.kurallar(), gs, o.bugun());
    // Cleared after the engine has returned, so an exception leaves the earlier result and
    // comparison together. A single-method run must not keep an old comparison beside its new
    // result.
    o.karsilastirma.reset();
    o.sonuc = std::move(s);
    return {};
}

// Fixes the order of the ending: paragraphs, finality scenarios, warning count, hint line,
// required box, optional box.
std::string son_kisim(Oturum& o, const Sonuc& s, const HesapEkleri& e) {
    std::string t = e.paragraflar;
    const std::vector<int> bilinmeyen = _kesinlesme_bilinmeyenler(o);
    if (!bilinmeyen.empty()) {
        const std::string senaryo =
            _senaryo_metni(o, _kesinlesme_senaryolari(o, bilinmeyen), bilinmeyen);
        // An empty scenario text also suppresses the heading, which would otherwise stand alone.
        if (!senaryo.empty()) t += "\n\n" + std::string(m::KESINLESME_BILINMIYOR) + senaryo;
    }
    if (!s.uyarilar.empty()) t += "\n" + bicimle(m::UYARI_SAYISI, {sayi(std::int64_t(s.uyarilar.size()))});
    t += "\n" + std::string(m::SORABILIRSINIZ);
    if (e.zorunlu) t += "\n" + secim_kutusu(*e.zorunlu);
    if (!e.usul_satirlari.empty()) {
        SecimKutusu k;
        k.baslik = std::string(m::USUL_KUTUSU);
        k.satirlar = e.usul_satirlari;
        k.alt = std::string(m::USUL_KUTUSU_ALT);
        // The procedure choices are optional: the result above already stands with the variants
        // marked as selected.
        k.zorunlu = false;
        t += "\n" + secim_kutusu(k);
    }
    return t;
}

}  // namespace

std::string Oturum::_hesapla(const Hukumlu& hukumlu, const std::vector<Dosya>& dosyalar) {
    // The next step's input completed with the conversation's decisions: _girdi builds
    // the same input with the same counting choices and completes it.
    std::optional<Girdi> tam = _girdi();
    // The arguments are used only when _girdi yields no input; otherwise its completed version
    // replaces them.
    const Girdi g = tam ? std::move(*tam) : Girdi{hukumlu, dosyalar};
    std::string cevap = hesabi_calistir(*this, g);
    // This must follow hesabi_calistir, which fills sonuc. The copy keeps the later steps on one
    // result even though several of them receive the session as mutable.
    const Sonuc s = *sonuc;
    // _ozet and _denetim read the stored result, and _denetim also dereferences bs, so a document
    // has to be loaded before this method is called.
    cevap += _ozet() + "\n" + _denetim(*this);
    if (const std::string not_ = kurum_ayari_notu(*this); !not_.empty()) cevap += "\n" + not_;
    const std::vector<std::string> gerekce = gerekce_ozeti(&s);
    if (!gerekce.empty()) cevap += "\n\n" + std::string(m::GEREKCE_BASI) + "\n" + birlestir(gerekce, "\n");
    HesapEkleri e;
    // The call order is the order of the paragraphs and of the groups in the box; the counting
    // question comes last so that its text stands nearest to the boxes.
    mukerrir_usulu(*this, g, s, e);
    baraj_usulu(g, s, e);
    usul28(*this, g, s, e);
    sayim_sorusu(*this, s, e);
    return cevap + son_kisim(*this, s, e);
}

}  // namespace kovelti
