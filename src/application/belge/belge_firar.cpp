// Escapes found in the credit lines and the notes, whether each counts (an
// escape from a child education house does not), and the open-institution bar.
#include "application/belge/belge_isle.hpp"
#include "application/belge/not_denetimi.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// From this age on, an escape is taken as not from an education house; below it, or with no known
// age, the text or the user's answer has to decide.
constexpr int EGITIMEVI_YAS_SINIRI = 21;
constexpr int AYNI_OLAY_GUN = 3;

bool icerir(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }

// Gives true or nothing, not false: text that doesn't name the house leaves the question open for
// the age and the answer in firar_bilgisi.
std::optional<bool> egitimevi_mi(const std::string& n) {
    if (icerir(n, "EGITIMEV")) return true;
    return std::nullopt;
}

// The first date followed, within 80 characters and no full stop, by FIRAR.
std::optional<Tarih> not_firar_tarihi(const std::string& n) {
    // The lookahead can't cross a full stop, so in "01.02.2020 … 05.03.2020 tarihinde firar" the
    // dots of the second date rule out the first one, and 05.03.2020 is taken.
    static const Desen TARIH(R"((\d{1,2})[./](\d{1,2})[./](\d{4})(?=[^.]{0,80}?FIRAR))");
    auto e = TARIH.ara(n);
    if (!e) return std::nullopt;
    return tarih_oku(e->metin(1) + "." + e->metin(2) + "." + e->metin(3));
}

std::string tarihler(const std::vector<FirarOlayi>& olaylar) {
    std::string s;
    for (const auto& o : olaylar)
        if (o.tarih) s += (s.empty() ? "" : ", ") + tr(o.tarih);
    return s;
}

}  // namespace

FirarOzeti firar_bilgisi(const Muddetname& md, const std::optional<bool>& egitimevi_cevabi) {
    FirarOzeti oz;
    for (const auto& m : md.mahsuplar) {
        const std::string n = _norm(m.tur + " " + m.ham);
        if (!icerir(n, "FIRAR")) continue;
        oz.isaret.push_back(m);
        FirarOlayi o;
        // The escape is dated by the end of the credit line, the day the stay broke off.
        o.tarih = m.bitis;
        o.metin = m.ham.empty() ? m.tur : m.ham;
        o.kaynak = "mahsup";
        o.egitimevi = egitimevi_mi(n);
        o.kapali = icerir(n, "KAPALI");
        oz.olaylar.push_back(std::move(o));
    }
    static const Desen NOT_FIRAR(R"(FIRAR ETMIS|FIRAR ETTIG|FIRAR TARIHI)");
    static const Desen KAPALIDAN(R"(KAPALI[^.]{0,60}?(?:KURUMUNDAN|CEZAEVINDEN)[^.]{0,80}?FIRAR)");
    for (const auto& c : cumleler(md)) {
        const std::string n = _norm(c);
        if (!NOT_FIRAR.bulur(n)) continue;
        const std::optional<Tarih> t = not_firar_tarihi(n);
        // A note within three days of an event already listed, from a credit line or an earlier
        // note, is the same escape: a line ending 10.05.2019 absorbs a note of 12.05.2019, but one
        // of 14.05.2019 becomes a new event. An undated note is added without this test.
        if (t && std::any_of(oz.olaylar.begin(), oz.olaylar.end(), [&](const FirarOlayi& o) {
                return o.tarih && std::llabs(gun_farki(*o.tarih, *t)) <= AYNI_OLAY_GUN;
            }))
            continue;
        FirarOlayi o;
        o.tarih = t;
        o.metin = c;
        o.kaynak = "not";
        o.egitimevi = egitimevi_mi(n);
        o.kapali = KAPALIDAN.bulur(n);
        oz.notlar.push_back(c);
        oz.olaylar.push_back(std::move(o));
    }
    for (auto& o : oz.olaylar) {
        if (md.dogum_tarihi && o.tarih) o.yas = yas(*md.dogum_tarihi, *o.tarih);
        // A house named in the text stands whatever the age, and an event without an age stays
        // open even when the user has answered.
        if (o.egitimevi || !o.yas) continue;
        if (*o.yas >= EGITIMEVI_YAS_SINIRI) o.egitimevi = false;
        else if (egitimevi_cevabi) o.egitimevi = *egitimevi_cevabi;
    }
    for (const auto& o : oz.olaylar) {
        // An empty optional doesn't equal true, so an undecided escape is counted; it also goes to
        // belirsiz below.
        if (o.egitimevi == true) continue;
        oz.sayilan.push_back(o);
        if (o.kapali) oz.kapali.push_back(o.metin);
        if (!o.egitimevi && (!o.yas || *o.yas < EGITIMEVI_YAS_SINIRI)) oz.belirsiz.push_back(o);
    }
    oz.sayi = int(oz.sayilan.size());
    return oz;
}

std::vector<AcikEngeli> acik_engelleri(const Muddetname& md, const std::optional<bool>& egitimevi_cevabi) {
    const FirarOzeti oz = firar_bilgisi(md, egitimevi_cevabi);
    const std::string t = tarihler(oz.sayilan);
    // One counted escape from a closed institution is enough, so this comes before the count of
    // two.
    if (!oz.kapali.empty())
        return {{"8/2-c", "kapalı kurumdan firar etmiş (" + (t.empty() ? std::string("NOT bölümü") : t) +
                              ") — firardan önce kesinleşmiş ve KS'ye kadar kesinleşecek cezaların tamamı kapalıda "
                              "infaz edilir"}};
    if (oz.sayi >= 2)
        return {{"8/2-c", "çocuk eğitimevi dışında " + std::to_string(oz.sayi) + " firar kaydı var (" + t +
                              ") — açıktan 2. kez veya kapalıdan firar: cezaların tamamı kapalıda infaz edilir"}};
    return {};
}

}  // namespace kovelti
