// The credit summary: each credit line checked and split at the 15th and 18th birthdays.
#include "application/cevap/ilam_bilgisi.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "domain/muddetname/muddetname_mahsup.hpp"

namespace kovelti {

namespace {

// Turns the credit lines of a müddetname into one summary, which is used both as text and as JSON.
// Each line is copied, checked and measured against the 15th and 18th birthdays, then added to the
// running total and to its kind. The document's own total and the days actually used are kept
// beside the sum of the lines, so that readers can compare them.
int gun_once(const Tarih& bas, const Tarih& bit, const Tarih& sinir) {
    // The range ends at bit or sinir, whichever comes first: from 1 to 20 March with a limit of 11
    // March, only 1 to 11 March is measured. A limit before bas would give a negative number,
    // which becomes 0.
    return int(std::max<std::int64_t>(0, gun_farki(bas, std::min(bit, sinir))));
}

MahsupBilgiSatiri bilgi_satiri(const MahsupSatiri& s, const std::optional<Tarih>& dogum) {
    MahsupBilgiSatiri r;
    r.tur = s.tur;
    r.tur_kodu = mahsup_turu(s.tur);
    r.baslangic = s.baslangic;
    r.bitis = s.bitis;
    r.gun = s.gun;
    r.ham = s.ham;
    MahsupSatiri kopya = s;   // the check may note a childhood extra on the line
    // r.gun was taken from s beforehand, so whatever the check writes to kopya does not reach the
    // summary.
    std::tie(r.durum, r.aciklama) = mahsup_dogrula(kopya, dogum);
    if (dogum && s.baslangic && s.bitis) {
        // The dates are put in order so that a line with start and end swapped still yields
        // childhood days.
        const Tarih bas = std::min(*s.baslangic, *s.bitis), bit = std::max(*s.baslangic, *s.bitis);
        r.cocuk15 = gun_once(bas, bit, yas_gunu(*dogum, 15));
        // Days before 15 are included here too, so cocuk15 is a part of cocuk18 and the two must
        // not be added together.
        r.cocuk18 = gun_once(bas, bit, yas_gunu(*dogum, 18));
    }
    return r;
}

// A vector rather than a map keeps the kinds in the order they first appear; the few kinds make
// the linear search cheap.
void ture_ekle(std::vector<std::pair<std::string, int>>& turler, const std::string& kod, int gun) {
    for (auto& [k, g] : turler)
        if (k == kod) {
            g += gun;
            return;
        }
    turler.emplace_back(kod, gun);
}

Json tarih_ya_da_bos(const std::optional<Tarih>& t) { return t ? Json(tr(t)) : Json(nullptr); }

}  // namespace

// An unknown code is handed back as it came. That view still points at the caller's string, which
// must outlive it.
std::string_view tur_adi(std::string_view kod) {
    if (kod == "gozalti") return "Gözaltı";
    if (kod == "tutukluluk") return "Tutukluluk";
    if (kod == "kurum") return "Cezaevinde/kurumda geçen";
    if (kod == "acik") return "Açık cezaevinde geçen";
    if (kod == "denetim") return "Denetimde geçen";
    if (kod == "diger") return "Diğer";
    return kod;
}

// Any state not named here shows as "?".
std::string_view durum_isareti(std::string_view durum) {
    if (durum == "tamam" || durum == "dahil") return "✓";
    if (durum == "ters") return "!";
    if (durum == "hata") return "✗";
    return "?";
}

MahsupBilgisi mahsup_bilgileri(const Muddetname& md, const KuralSeti&, const Tarih& bugun) {
    MahsupBilgisi m;
    for (const auto& s : md.mahsuplar) {
        m.satirlar.push_back(bilgi_satiri(s, md.dogum_tarihi));
        // This reference lasts only until the next push_back, so it is used within this pass
        // alone.
        const auto& r = m.satirlar.back();
        m.satir_toplam += r.gun;
        ture_ekle(m.turler, r.tur_kodu, r.gun);
        if (r.tur_kodu == "denetim") m.denetim += r.gun;
    }
    m.belge_toplam = md.mahsup_toplam;
    m.kullanilan = md.mahsup_gun();
    m.okunamayan = md.mahsup_okunamayan;
    // Days from entry until bugun or the 18th birthday, whichever is earlier; 0 for someone who
    // entered as an adult.
    if (md.dogum_tarihi && md.giris_tarihi)
        m.giris_cocuk = gun_once(*md.giris_tarihi, bugun, yas_gunu(*md.dogum_tarihi, 18));
    return m;
}

Json mahsup_bilgisi_json(const MahsupBilgisi& m) {
    Json satirlar = Json::array();
    for (const auto& s : m.satirlar)
        satirlar.push_back(Json{{"tur", s.tur}, {"tur_kodu", s.tur_kodu}, {"baslangic", tarih_ya_da_bos(s.baslangic)},
                                {"bitis", tarih_ya_da_bos(s.bitis)}, {"gun", s.gun}, {"durum", s.durum},
                                {"aciklama", s.aciklama}, {"ham", s.ham}, {"cocuk15", s.cocuk15},
                                {"cocuk18", s.cocuk18}});
    // Starting from an explicit object makes an empty summary serialise as {} rather than null.
    Json turler = Json::object();
    for (const auto& [k, g] : m.turler) turler[k] = g;
    return Json{{"satirlar", std::move(satirlar)},
                {"satir_toplam", m.satir_toplam},
                {"belge_toplam", m.belge_toplam ? Json(*m.belge_toplam) : Json(nullptr)},
                {"kullanilan", m.kullanilan},
                {"turler", std::move(turler)},
                {"okunamayan", m.okunamayan},
                {"denetim", m.denetim},
                {"giris_cocuk", m.giris_cocuk}};
}

}  // namespace kovelti
