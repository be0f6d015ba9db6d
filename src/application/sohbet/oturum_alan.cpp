// The document fields the user enters (the document's own dates, the credit total,
// the total sentence) and the choice of the childhood-credit period.
#include <charconv>
#include <optional>

#include "application/belge/belge_cocuk.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_duzelt.hpp"
#include "application/sohbet/oturum_duzelt_metinler.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// The document's own dates may lie in the future; only a real date of the calendar is asked.
std::optional<Tarih> belge_tarihi(const std::string& deger) {
    // Widest calendar range accepted for a date copied from the document. Both ends count as
    // valid, so 01.01.1900 and 31.12.2200 pass, and today plays no part.
    static const Tarih EN_ERKEN{std::chrono::year{1900}, std::chrono::January, std::chrono::day{1}};
    static const Tarih EN_GEC{std::chrono::year{2200}, std::chrono::December, std::chrono::day{31}};
    auto t = tarih_oku(deger);
    if (!t || *t < EN_ERKEN || *t > EN_GEC) return std::nullopt;
    return t;
}

// Reads a day count typed with or without its unit: "120 gün" becomes "120" once the word is cut
// and the rest trimmed. What remains must be one whole number from 0 to 100000; "12,5" is refused
// because from_chars stops at the comma, before the end of the text.
std::optional<int> gun_sayisi(const std::string& deger) {
    std::string s = degistir(kucuk_tr(deger), "gün", "");
    s = kirp(s);
    int n = 0;
    const char* son = s.data() + s.size();
    auto [p, hata] = std::from_chars(s.data(), son, n);
    if (s.empty() || hata != std::errc() || p != son || n < 0 || n > 100000) return std::nullopt;
    return n;
}

// Outcome of one entry. The label and the stored value as text go into both the document note and
// the reply.
struct Girilen {
    std::string etiket;
    std::string metin;   // empty: the value was refused, `hata` says why
    std::string hata;
};

// Parses the value for the named field and writes it to `md` only after it has been accepted, so a
// refusal leaves the document's earlier value in place. A field name not handled here, the empty
// one included, ends at the last return with an error text.
Girilen alan_degeri(Muddetname& md, const std::string& alan, const std::string& deger) {
    if (alan == "hakederek_belge" || alan == "ks_belge") {
        const bool hak = alan == "hakederek_belge";
        Girilen g{hak ? "Müddetnamedeki hakederek tarihi" : "Müddetnamedeki koşullu salıverme tarihi", "", ""};
        auto t = belge_tarihi(deger);
        if (!t) return {g.etiket, "", std::string(TARIH_BICIMI_GIRIS)};
        (hak ? md.hakederek_belge : md.ks_belge) = *t;
        g.metin = tr(*t);
        return g;
    }
    if (alan == "mahsup_toplam") {
        auto n = gun_sayisi(deger);
        if (!n) return {"Mahsup toplamı", "", std::string(GUN_BICIMI)};
        md.mahsup_toplam = *n;
        return {"Mahsup toplamı", std::to_string(*n) + " gün", ""};
    }
    if (alan == "ceza_toplam") {
        auto [adaylar, duzeltildi] = ceza_adaylari(deger);
        (void)duzeltildi;
        // Exactly one reading is required. No reading and several possible readings are refused
        // alike, so an ambiguous sentence is never settled by picking the first.
        if (adaylar.size() != 1) return {"Toplam ceza (CEZASI)", "", std::string(TOPLAM_CEZA_BICIMI)};
        md.ceza_toplam = adaylar.front();
        const auto& c = adaylar.front();
        return {"Toplam ceza (CEZASI)", bicimle("{} yıl {} ay {} gün", {std::to_string(c.yil), std::to_string(c.ay),
                                                                       std::to_string(c.gun)}), ""};
    }
    return {"", "", std::string(DUZELT_ANLASILMADI)};
}

}  // namespace

// A refused value returns before the note is added and before the recheck runs. An accepted one is
// already in `md` when `_yeniden_kontrol` is called.
std::string _alan_gir_diger(Oturum& o, const Komut& k) {
    if (!o.bs) return std::string(ONCE_EKLEYIN);
    const Girilen g = alan_degeri(o.bs->md, k.alan.value_or(""), kirp(k.deger.value_or("")));
    if (g.metin.empty()) return g.hata;
    o.bs->md.notlar.push_back(bicimle(ALAN_GIRILDI_NOT, {g.etiket, g.metin}));
    return o._yeniden_kontrol(bicimle(ALAN_GIRILDI, {g.etiket, g.metin}));
}

std::string _k_cocuk_secenek(Oturum& o, const Komut& k) {
    if (!o.bs) return std::string(COCUK_BELGE_YOK);
    const std::string deger = kirp(k.deger.value_or(""));
    if (deger != "1" && deger != "2" && deger != "3") return std::string(COCUK_SECENEK_BICIMI);
    // The exact comparison above leaves a single digit, so '2' - '0' gives 2 and `no` is always 1,
    // 2 or 3.
    const int no = deger[0] - '0';
    const CocukSecenekleri cs = cocuk_secenekleri(o.bs->md, o.bs->md.dogum_tarihi);
    // Points into `cs`, which therefore has to outlive the building of the reply below.
    const CocukSecenegi* s = nullptr;
    for (const auto& t : cs.secenekler)
        if (t.no == no) s = &t;
    // Without time in an institution before 18 there is no option to show; the choice is kept all the same.
    const std::string on_mesaj =
        s ? bicimle(COCUK_SECILDI, {deger, s->ad, s->gerekce}) : bicimle(COCUK_SECILDI_ETKISIZ, {deger});
    // Stored before the recheck, so that the recheck runs on a document that already carries the
    // choice.
    o.bs->md.cocuk_secim = no;
    return o._yeniden_kontrol(on_mesaj);
}

}  // namespace kovelti
