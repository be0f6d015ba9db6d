// The müddetname check: reading findings, conversion, finality scenarios, every
// method's calculation, the date comparison, reasons, childhood, notes, open
// institution and escapes, in this order.
#include "application/belge/belge_gerekce.hpp"
#include "application/belge/belge_karsilastirma.hpp"
#include "application/belge/belge_kontrol_ic.hpp"
#include "application/belge/eski_ornek14.hpp"
#include "application/belge/not_denetimi.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_acik.hpp"
#include "domain/hesap/hesap_dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

using namespace kontrol_ic;

namespace {

// Recognises the older form from the plain text of its rows and copies that form's own findings
// into the result. True tells kontrol_et to stop there, and the eski_tip flag set here later makes
// muddetname_degil accept the file without looking for any fields.
bool eski_tip_bulgulari(BelgeSonucu& bs) {
    std::vector<std::string> satirlar;
    satirlar.reserve(bs.belge.satirlar.size());
    for (const auto& s : bs.belge.satirlar) satirlar.push_back(s.metin());
    if (!eski_ornek14_mi(satirlar)) return false;
    for (auto& [seviye, mesaj] : eski_bulgular(satirlar)) bulgu_ekle(bs, seviye, std::move(mesaj));
    bs.eski_tip = true;
    return true;
}

// Warns when the credit holds supervision days that ended in a violation. The raw day count
// decides whether there is a finding at all; ds_ihlal_gunu, which also takes the rule set, decides
// the wording: above zero the days were left out of the dates, otherwise they were counted.
void ds_ihlal_bulgusu(BelgeSonucu& bs, const KuralSeti& k) {
    const int ham = ds_ihlal_ham_gunu(bs.md);
    if (ham <= 0) return;
    std::string m = "DS İHLALİ: mahsupta ihlal ile biten denetim süresi var (" + std::to_string(ham) + " gün). ";
    if (ds_ihlal_gunu(bs.md, k) > 0)
        m += "Kural dosyası gereği KS ve hakederekte SAYILMADI. ";
    else
        m += "İhlal tarihine kadar geçen bu süre KS ve hakederekte SAYILDI; ihlalden sonraki süre (açığa iade kararı "
             "DS müdürlüğüne ulaşana kadar) sayılmaz ve mahsuba girmemelidir. ";
    // The closing note is optional in the rule set; an absent key or a value that is not a string
    // adds nothing.
    if (auto it = k.ds_105A.find("ihlal_notu"); it != k.ds_105A.end() && it->is_string()) m += it->get<std::string>();
    bulgu_ekle(bs, UYARI, std::move(m));
}

void gerekce_bulgusu(BelgeSonucu& bs, const Sonuc& sonuc) {
    const std::vector<std::string> ozet = gerekce_ozeti(&sonuc, 12, "    ");
    if (ozet.empty()) return;
    std::string m = "ROBOTUN HESAP GEREKÇESİ:";
    for (const auto& s : ozet) m += "\n" + s;
    // Pushed directly because bulgu_ekle leaves the table field empty, and this finding carries
    // the reasons as a table too.
    bs.bulgular.push_back(Bulgu{std::string(TAMAM), std::move(m), gerekce_tablosu(&sonuc)});
}

// Passes on just two kinds of engine warning. The rate marker may stand anywhere in the text,
// while the GECICI5 marker must open it; a warning holding both is reported once, as UYARI. Other
// warnings add no finding here.
void uyari_bulgulari(BelgeSonucu& bs, const Sonuc& tefrik) {
    for (const auto& u : tefrik.uyarilar) {
        if (u.find(BELGE_ORAN_ISARETI) != std::string::npos) bulgu_ekle(bs, UYARI, u);
        else if (baslar(u, GECICI5_ISARETI)) bulgu_ekle(bs, FARK, u);
    }
}

// Collects the methods whose computed dates equal the printed ones, separately for KS and
// hakederek, so that the note check can tell which method the document's dates fit. One printed
// date may match several methods.
void not_bulgulari_ekle(BelgeSonucu& bs, const std::map<std::string, Sonuc>& sonuclar) {
    std::vector<std::string> ks_yontemleri, hakederek_yontemleri;
    for (std::string_view y : YONTEMLER) {
        auto it = sonuclar.find(std::string(y));
        if (it == sonuclar.end()) continue;
        // The test for a printed date comes first: a date missing from the document must not count
        // as a match.
        if (bs.md.ks_belge && it->second.kosullu_salivere == *bs.md.ks_belge) ks_yontemleri.emplace_back(y);
        if (bs.md.hakederek_belge && it->second.hakederek == bs.md.hakederek_belge) hakederek_yontemleri.emplace_back(y);
    }
    for (auto& b : not_bulgulari(bs.md, sonuclar.at("tefrik"), bs.belge_yontemi, ks_yontemleri, hakederek_yontemleri))
        bs.bulgular.push_back(std::move(b));
}

// Only conditions marked as failed become findings; those with another mark are passed over
// without a message.
void acik_kontrol_bulgulari(BelgeSonucu& bs, const Sonuc& tefrik) {
    for (const auto& s : tefrik.acik_kontrol)
        if (s.isaret == "✗") bulgu_ekle(bs, UYARI, "Açık Yön. " + s.madde + ": " + s.metin + " → AÇIĞA AYRILAMAZ");
}

}  // namespace

// Runs the whole check and also hands the result of each method to the caller through sonuclar.
// The map is emptied first, so an early return cannot leave results from a previous document in
// it.
BelgeSonucu kontrol_et(const OkunanBelge& belge, Muddetname md, const KuralSeti& k, const Tarih& bugun, int okuma_sayisi,
                       std::map<std::string, Sonuc>& sonuclar) {
    sonuclar.clear();
    BelgeSonucu bs;
    bs.belge = belge;
    bs.md = std::move(md);

    okuma_bulgulari(bs, okuma_sayisi);
    // An older form ends the check before any conversion, with an empty result map and son_sonuc
    // not assigned.
    if (eski_tip_bulgulari(bs)) return bs;
    belge_bulgulari(bs);

    Hukumlu h;
    std::vector<Dosya> dosyalar;
    try {
        std::tie(h, dosyalar) = muddetnameden_girdi(bs.md, std::nullopt, {}, k);
    } catch (const DegerHatasi& e) {
        bulgu_ekle(bs, HATA, std::string("Hesap yapılamıyor: ") + e.what());
        return bs;
    }
    // With no sentence rows there is nothing to calculate, and belge_bulgulari has already
    // reported their absence.
    if (dosyalar.empty()) return bs;
    try {
        // Must run before the methods: it may replace dosyalar with a scenario that has finality
        // dates filled in, and all the methods then calculate from that same list.
        if (!kesinlesme_bulgulari(bs, h, dosyalar, k)) return bs;
        ds_ihlal_bulgusu(bs, k);
        for (std::string_view y : YONTEMLER) sonuclar.emplace(std::string(y), hesapla(h, dosyalar, y, k, "lehe", bugun));
    } catch (const EksikBilgi& e) {
        // Methods computed before the exception are dropped too, so the caller does not receive a
        // partly filled map.
        sonuclar.clear();
        bulgu_ekle(bs, UYARI, std::string("Hesap için eksik bilgi: ") + e.what());
        return bs;
    } catch (const DegerHatasi& e) {
        // An impossible value (a misread sentence or date) stops the calculation, not the check.
        sonuclar.clear();
        bulgu_ekle(bs, HATA, std::string("Hesap yapılamıyor: ") + e.what());
        return bs;
    }

    try {
        belge_tarihlerini_karsilastir(KarsilastirmaGirdisi{bs, h, dosyalar, sonuclar, k});
    } catch (const EksikBilgi&) {
        // Missing information is passed on to the caller of kontrol_et, while an impossible value
        // costs only the date comparison and the later findings still follow.
        throw;
    } catch (const DegerHatasi& e) {
        bulgu_ekle(bs, HATA, std::string("Tarih karşılaştırması yapılamadı: ") + e.what());
    }

    // The reasons and childhood options follow the document's own method when it was recognised
    // and computed, otherwise tefrik.
    const std::string yontem = bs.belge_yontemi && sonuclar.count(*bs.belge_yontemi) ? *bs.belge_yontemi : "tefrik";
    gerekce_bulgusu(bs, sonuclar.at(yontem));
    cocuk_secenek_bulgusu(bs, h, dosyalar, k, yontem);
    cocuk_eki_bulgusu(bs, h, dosyalar, k, sonuclar);
    // Taken after cocuk_eki_bulgusu, which may store a new tefrik result with the childhood extra.
    // The warnings, notes, open conditions and son_sonuc below therefore use that result, whereas
    // the reasons above were written from the earlier one.
    const Sonuc& tefrik = sonuclar.at("tefrik");
    uyari_bulgulari(bs, tefrik);
    not_bulgulari_ekle(bs, sonuclar);
    acik_kontrol_bulgulari(bs, tefrik);
    firar_bulgulari(bs);
    bs.son_sonuc = tefrik;
    return bs;
}

BelgeSonucu kontrol_et(const OkunanBelge& belge, Muddetname md, const KuralSeti& k, const Tarih& bugun,
                       int okuma_sayisi) {
    std::map<std::string, Sonuc> sonuclar;
    return kontrol_et(belge, std::move(md), k, bugun, okuma_sayisi, sonuclar);
}

}  // namespace kovelti
