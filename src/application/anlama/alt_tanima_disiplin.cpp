// Discipline sentences: the kind keywords, whether a punishment is reported,
// its code in the rule file's discipline lists, and the facts of the sentence.
#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/kural_kalip.hpp"

namespace kovelti {

namespace {

// Reads discipline punishments out of a message with a table of regular expressions that d()
// compiles once, on first use. A loose test tells whether the topic occurs at all, and a stricter
// one whether a punishment is being reported. disiplin_cozumle then builds a JSON object from the
// code, the dates and the duration it finds, leaving out the keys it has no value for. Keywords
// are matched in the normalised text, while dates are taken from the raw message.
enum class D : std::size_t {
    tur, yok, kural_sorusu, bildirim, hucre, ziyaret, madde_44_3, madde_44_kesin, bitis, sure, cevap_44,
    kinama, uyarma, etkinlik, ucretli_is, haberlesme, izin_ziyaret, ziyaretci, onarma, harcama, tesvik,
    izin_erteleme, kapali_iade, oda, SAYI
};

constexpr std::array<Kalip<D>, static_cast<std::size_t>(D::SAYI)> KALIPLAR{{
    {D::tur, R"(disiplin|hucre|kinama|ziyaret\w*\s*(?:yasa|men|kisit|yoksun|ceza)|etkinlik|\bmen\b|)"
             R"(haberles\w*\s*(?:yasa|kisit|yoksun|ceza)|ucretli is|harcama sinir|odaya kapat|uyarma cezasi)"},
    {D::yok, R"(disiplin yok|disiplin cezasi yok|disiplini yok|cezasi yok)"},
    {D::kural_sorusu, R"(nedir|ne demek|nasil|kac ay sonra|sartlar|kalkar mi|kimler|ne zaman kalk|ne kadar sure|)"
                      R"(yonetmelik|madde|olur mu|verilir mi|\bkac (?:gun|ay)\b.*olur)"},
    {D::bildirim, R"(ceza|aldi|almis|var|verildi|verilmis|yedi|men|yasak|\d)"},
    {D::hucre, R"(hucre)"},
    {D::ziyaret, R"(ziyaret)"},
    {D::madde_44_3, R"(44\s*/\s*3)"},
    {D::madde_44_kesin, R"(44\s*/\s*[23])"},
    {D::bitis, R"(bitis|bitti|sona|kalkt|tamamlan|bitecek|biter)"},
    {D::sure, R"((\d+)\s*(gun|ay|yil)\b)"},
    {D::cevap_44, R"(\s*44\s*/\s*([23])\W*)"},
    {D::kinama, R"(kinama)"},
    {D::uyarma, R"(uyarma)"},
    {D::etkinlik, R"(etkinlik|faaliyet\w* (?:men|katil))"},
    {D::ucretli_is, R"(ucret|isten yoksun|calisilan is)"},
    {D::haberlesme, R"(haberles|iletisim)"},
    // The rule file's own name of the postponement ("iznin ertelenmesi veya
    // ziyaretlerin kapalı yaptırılması") names visits too: it must not read as a visit ban.
    {D::izin_ziyaret, R"(\bizni|ziyaret\w* kapali yap)"},
    {D::ziyaretci, R"(ziyaret)"},
    {D::onarma, R"(onarma|tazmin|eski hale)"},
    {D::harcama, R"(harcama)"},
    {D::tesvik, R"(tesvik)"},
    {D::izin_erteleme, R"(izin)"},
    {D::kapali_iade, R"(iade)"},
    {D::oda, R"(oda)"},
}};
// d() uses an enumerator's value as the index into this table, so the rows must keep the order of
// D. A new kind goes in at the same place in both.
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(D s) {
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

bool var(D s, std::string_view t) { return d(s).bulur(t); }

}  // namespace

std::vector<std::string_view> alt_tanima_disiplin_kaliplari() { return kalip_metinleri(KALIPLAR); }

bool disiplin_turu_var(std::string_view normal) { return var(D::tur, normal); }

bool disiplin_bildirimi(std::string_view normal) {
    // The refusals come first because the report words are broad: a single digit satisfies
    // D::bildirim. "hucre cezasi ne zaman kalkar" contains "ceza" but is refused through "ne zaman
    // kalk", while "kinama cezasi aldi" passes.
    if (!var(D::tur, normal) || var(D::yok, normal) || var(D::kural_sorusu, normal)) return false;
    return var(D::bildirim, normal);
}

std::optional<std::string> disiplin_kodu(std::string_view normal) {
    if (var(D::hucre, normal)) {
        std::string kod = var(D::ziyaret, normal) ? "hucre_ziyaretci" : "hucre";
        // 44/2 is the default when 44/3 is not written: "hucre cezasi" gives hucre_44_2, and
        // "hucre ziyaret 44/3" gives hucre_ziyaretci_44_3.
        return kod + (var(D::madde_44_3, normal) ? "_44_3" : "_44_2");
    }
    // The first match decides, so the order is part of the rule. The plain word "izin" is tried
    // only after ziyaretci, which means a sentence with both "izin" and "ziyaret" is read as the
    // visit kind.
    static const std::pair<D, const char*> SIRA[] = {
        {D::kinama, "kinama"},         {D::uyarma, "uyarma"},         {D::etkinlik, "etkinlik"},
        {D::ucretli_is, "ucretli_is"}, {D::haberlesme, "haberlesme"}, {D::izin_ziyaret, "izin_erteleme"},
        {D::ziyaretci, "ziyaretci"},   {D::onarma, "onarma"},         {D::harcama, "harcama"},
        {D::tesvik, "tesvik"},         {D::izin_erteleme, "izin_erteleme"}, {D::kapali_iade, "kapali_iade"},
        {D::oda, "oda"}};
    for (const auto& [s, kod] : SIRA)
        if (var(s, normal)) return std::string(kod);
    return std::nullopt;
}

Json disiplin_cozumle(std::string_view normal, std::string_view ham, bool cevap_kipi) {
    Json r = Json::object();
    if (auto kod = disiplin_kodu(normal)) {
        r["kod"] = *kod;
        // False only for a cell code whose paragraph was assumed. "hucre 44/2" and "hucre cezasi"
        // give the same code, and this flag is what tells them apart.
        r["kod_kesin"] = var(D::madde_44_kesin, normal) || kod->rfind("hucre", 0) != 0;
    }
    auto t = tarihler(ham);
    if (!t.empty()) {
        r["tarihler"] = t;
        r["bitis_mi"] = var(D::bitis, normal);
    }
    if (auto e = d(D::sure).ara(normal)) {
        // "15 gun" becomes [15, "gun"]. A number of more than 9 digits is refused by tamsayi, and
        // the key is then left out.
        if (auto n = tamsayi(e->grup(1))) r["sure"] = Json::array({*n, e->metin(2)});
    }
    // A bare "44/3" names no punishment, so disiplin_kodu finds nothing in it. Only in answer mode
    // is it read as the cell paragraph.
    if (cevap_kipi && !r.contains("kod")) {
        if (auto e = d(D::cevap_44).tam(normal)) {
            r["kod"] = e->grup(1) == "3" ? "hucre_44_3" : "hucre_44_2";
            r["kod_kesin"] = true;
        }
    }
    return r;
}

}  // namespace kovelti
