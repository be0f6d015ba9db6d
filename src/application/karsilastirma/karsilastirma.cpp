// Comparing two snapshots: ilams matched by key, totals, entry date and credits,
// the documents' and the computed dates, the reasons and the conclusion.
#include <algorithm>

#include "application/karsilastirma/karsilastirma.hpp"
#include "application/karsilastirma/karsilastirma_metinler.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/isaretli.hpp"

namespace kovelti {

namespace M = karsilastirma_metin;

namespace {

// Compares an older and a newer snapshot and fills one KarsilastirmaSonucu. Ilams are paired by
// their key, credit lines by equality and dates by name. The four comparison steps share that
// result: each writes its own fields, and the first three also append to the list of reasons. The
// conclusion is drawn last, from the date differences.
const IlamAnligi* bul(const Anlik& a, const std::string& anahtar) {
    for (const auto& [k, il] : a.ilamlar)
        if (k == anahtar) return &il;
    return nullptr;
}

std::string tarih_ya_soru(const std::optional<Tarih>& t) { return t ? tr(t) : "?"; }
std::string bos_cizgi(const std::string& s) { return s.empty() ? "—" : s; }

// The returned codes are also what alan_parcasi branches on, so a new field needs a branch there;
// without one it would print the ratio. The order here is the order of the parts in the message.
std::vector<std::string> degisen_alanlar(const IlamAnligi& o, const IlamAnligi& y) {
    std::vector<std::string> d;
    if (o.madde != y.madde) d.emplace_back("madde");
    if (o.suc_tarihi != y.suc_tarihi) d.emplace_back("suc_tarihi");
    if (o.ceza != y.ceza) d.emplace_back("ceza");
    if (o.oran != y.oran) d.emplace_back("oran");
    return d;
}

// Produces the field's name and both values, as in "1/2 → 2/3" for a ratio. An empty text shows as
// a dash and an unknown date as a question mark, so neither side is ever blank.
std::string alan_parcasi(const std::string& alan, const IlamAnligi& o, const IlamAnligi& y) {
    std::string a, b;
    if (alan == "suc_tarihi") a = tarih_ya_soru(o.suc_tarihi), b = tarih_ya_soru(y.suc_tarihi);
    else if (alan == "madde") a = bos_cizgi(o.madde), b = bos_cizgi(y.madde);
    else if (alan == "ceza") a = bos_cizgi(o.ceza), b = bos_cizgi(y.ceza);
    else a = bos_cizgi(o.oran), b = bos_cizgi(y.oran);
    return std::string(alan_adi(alan)) + " " + a + " → " + b;
}

// The first pass covers every new ilam as added, changed or the same; the second only has to find
// old keys that are gone.
void ilamlari_karsilastir(const Anlik& o, const Anlik& y, KarsilastirmaSonucu& s) {
    for (const auto& [k, yi] : y.ilamlar) {
        const IlamAnligi* oi = bul(o, k);
        if (!oi) {
            s.ilamlar.push_back({"eklendi", std::nullopt, yi, {}});
            s.nedenler.push_back({"ilam_eklendi", doldur(M::ILAM_EKLENDI, {std::to_string(yi.sira), yi.madde,
                                                                            tarih_ya_soru(yi.suc_tarihi), yi.ceza})});
            continue;
        }
        auto d = degisen_alanlar(*oi, yi);
        if (!d.empty()) {
            std::string m = doldur(M::ILAM_DEGISTI, {std::to_string(yi.sira), yi.madde});
            for (std::size_t i = 0; i < d.size(); ++i) m += (i ? "; " : "") + alan_parcasi(d[i], *oi, yi);
            s.nedenler.push_back({"ilam_degisti", m});
        }
        // Unchanged ilams are recorded too, but without a reason, so the table is complete while
        // the reasons name only changes.
        s.ilamlar.push_back({d.empty() ? "ayni" : "degisti", *oi, yi, d});
    }
    for (const auto& [k, oi] : o.ilamlar) {
        if (bul(y, k)) continue;
        s.ilamlar.push_back({"cikti", oi, std::nullopt, {}});
        s.nedenler.push_back({"ilam_cikti", doldur(M::ILAM_CIKTI, {std::to_string(oi.sira), oi.madde, oi.ceza})});
    }
    // Sorting mixes the removed rows, appended last, back in by number. When an old ilam 2 is gone
    // and another ilam is now number 2, the current one comes first and the removed one after it.
    std::stable_sort(s.ilamlar.begin(), s.ilamlar.end(), [](const IlamSatiri& a, const IlamSatiri& b) {
        // Each row has at least one side, so when yeni is absent onceki is set.
        const int na = a.yeni ? a.yeni->sira : a.onceki->sira, nb = b.yeni ? b.yeni->sira : b.onceki->sira;
        if (na != nb) return na < nb;
        return (a.durum != "cikti") && (b.durum == "cikti");
    });
}

// A nominal length with 365-day years and 30-day months, good for differences but not for calendar
// dates: 1 year, 2 months and 5 days give 365 + 60 + 5 = 430.
std::int64_t ceza_gunu(const CezaSuresi& c) { return std::int64_t(c.yil) * 365 + std::int64_t(c.ay) * 30 + c.gun; }

void toplamlari_karsilastir(const Anlik& o, const Anlik& y, KarsilastirmaSonucu& s) {
    s.ceza_toplam = {ceza_metni(o.ceza_toplam), ceza_metni(y.ceza_toplam)};
    // Without both totals there is no difference to compute, and the field is not assigned.
    if (o.ceza_toplam && y.ceza_toplam) s.ceza_fark_gun = ceza_gunu(*y.ceza_toplam) - ceza_gunu(*o.ceza_toplam);
    if (s.ceza_fark_gun != 0) {
        std::int64_t n = s.ceza_fark_gun < 0 ? -s.ceza_fark_gun : s.ceza_fark_gun;
        // Reverses ceza_gunu: 430 gives 1 year, 65 days left, so 2 months and 5 days. Since 12 ×
        // 30 is less than 365, 364 days come out as 12 months and 4 days.
        const CezaSuresi c{int(n / 365), int(n % 365 / 30), int(n % 365 % 30)};
        // The parts were taken from the absolute value, so the sign is put in front once instead
        // of on each part.
        s.ceza_fark = (s.ceza_fark_gun > 0 ? "+" : "\u2212") + ceza_metni(c);
    }
    s.giris = _tarih_farki(o.giris, y.giris);
    // A date known on only one side also counts as a change and shows "?" for the other.
    if (o.giris != y.giris)
        s.nedenler.push_back({"giris", doldur(M::GIRIS_DEGISTI, {tarih_ya_soru(o.giris), tarih_ya_soru(y.giris)})});
}

bool icinde(const std::vector<MahsupAnligi>& l, const MahsupAnligi& m) {
    return std::find(l.begin(), l.end(), m) != l.end();
}

void mahsuplari_karsilastir(const Anlik& o, const Anlik& y, KarsilastirmaSonucu& s) {
    s.mahsup_gun = {o.mahsup_gun, y.mahsup_gun};
    // The difference comes from the snapshots' totals, not from adding up lines, so it can be 0
    // while lines have changed.
    s.mahsup_fark = y.mahsup_gun - o.mahsup_gun;
    std::string ayrinti;
    auto ekle = [&](const std::string& p) { ayrinti += (ayrinti.empty() ? "" : "; ") + p; };
    // Lines match only if they are equal as a whole. An edited line therefore appears twice, once
    // as added and once as removed.
    for (const auto& m : y.mahsuplar) {
        const bool ayni = icinde(o.mahsuplar, m);
        if (!ayni) ekle(doldur(M::EKLENDI, {_mahsup_metni(m)}));
        // The older side stays empty for an added line, as the newer side does for a removed one
        // below.
        s.mahsuplar.push_back({m.tur, ayni ? _mahsup_metni(m) : "", _mahsup_metni(m), ayni ? _aralik(m) : "",
                               _aralik(m), ayni ? "ayni" : "eklendi"});
    }
    for (const auto& m : o.mahsuplar) {
        if (icinde(y.mahsuplar, m)) continue;
        ekle(doldur(M::CIKARILDI, {_mahsup_metni(m)}));
        s.mahsuplar.push_back({m.tur, _mahsup_metni(m), "", _aralik(m), "", "cikti"});
    }
    // From 100 to 120 days gives the increase text with 20, followed by the changed lines if there
    // are any. The branch below covers lines that changed while the total did not.
    if (s.mahsup_fark != 0) {
        const std::string n = std::to_string(s.mahsup_fark > 0 ? s.mahsup_fark : -s.mahsup_fark);
        std::string m = doldur(s.mahsup_fark > 0 ? M::MAHSUP_ARTTI : M::MAHSUP_AZALDI, {n});
        if (!ayrinti.empty()) m += ": " + ayrinti;
        s.nedenler.push_back({"mahsup", m});
    } else if (!ayrinti.empty()) {
        s.nedenler.push_back({"mahsup", doldur(M::MAHSUP_SATIRLARI, {ayrinti})});
    }
}

std::optional<Tarih> hesap_tarihi(const Anlik& a, std::string_view ad) {
    for (const auto& [k, t] : a.kovelti)
        if (k == ad) return t;
    return std::nullopt;
}

void tarihleri_karsilastir(const Anlik& o, const Anlik& y, KarsilastirmaSonucu& s) {
    // "Koşullu" must stay first, because the fallback for the conclusion reads entry 0.
    s.belge_tarihleri = {{"Koşullu", _tarih_farki(o.ks_belge, y.ks_belge)},
                         {"Hakederek", _tarih_farki(o.hakederek_belge, y.hakederek_belge)}};
    // If either snapshot has computed dates, all names are listed, with the other side left
    // unknown; otherwise the table stays empty.
    if (!o.kovelti.empty() || !y.kovelti.empty())
        for (std::string_view ad : TARIH_ADLARI)
            s.kovelti_tarihleri.emplace_back(std::string(ad), _tarih_farki(hesap_tarihi(o, ad), hesap_tarihi(y, ad)));
    // This points into vectors held by s, and neither of them grows after it is set.
    const TarihFarki* ks = nullptr;
    for (const auto& [ad, f] : s.kovelti_tarihleri)
        if (ad == "Koşullu" && f.gun) ks = &f;
    // The computed date decides the conclusion when both snapshots have it; the documents' dates
    // are only the fallback. With neither difference known, s.sonuc is not assigned.
    if (!ks && s.belge_tarihleri[0].second.gun) ks = &s.belge_tarihleri[0].second;
    if (ks)
        s.sonuc = *ks->gun == 0 ? std::string(M::KS_DEGISMEDI)
                                : doldur(M::KS_KAYDI, {ks->sure, ks->yon, tr(ks->onceki), tr(ks->yeni)});
    const std::pair<const char*, std::optional<Tarih>> belge[] = {{"Koşullu", y.ks_belge},
                                                                  {"Hakederek", y.hakederek_belge}};
    for (const auto& [ad, t] : belge) {
        const auto h = hesap_tarihi(y, ad);
        // Only the newer snapshot is checked against its own document. A positive number means the
        // document's date is later than the computed one.
        if (t && h) s.uyum.push_back({ad, *t, *h, gun_farki(*h, *t)});
    }
}

}  // namespace

KarsilastirmaSonucu karsilastir(const Anlik& onceki, const Anlik& yeni) {
    KarsilastirmaSonucu s;
    s.onceki_ad = onceki.ad;
    s.yeni_ad = yeni.ad;
    // Two known and unequal birth dates are needed to flag a different person; an unknown one
    // raises no flag. The comparison goes on in either case.
    s.farkli_kisi = onceki.dogum && yeni.dogum && *onceki.dogum != *yeni.dogum;
    s.dogum = {onceki.dogum, yeni.dogum};
    s.ilam_sayisi = {int(onceki.ilamlar.size()), int(yeni.ilamlar.size())};
    // The call order fixes the order of the reasons: ilams, then the entry date, then credits.
    ilamlari_karsilastir(onceki, yeni, s);
    toplamlari_karsilastir(onceki, yeni, s);
    mahsuplari_karsilastir(onceki, yeni, s);
    tarihleri_karsilastir(onceki, yeni, s);
    return s;
}

}  // namespace kovelti
