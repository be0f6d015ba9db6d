// Refusing a file that is not a müddetname: our own batch report, a legislation
// text, or a file in which nothing of a müddetname could be read.
#include <algorithm>

#include "application/belge/belge_isle.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

const std::string_view RET_TOPLU_RAPOR =
    "Bu dosya Kovelti'nin TOPLU DENETİM RAPORU; müddetname değil. Raporu Not Defteri ya da Excel ile açabilirsiniz. "
    "Denetim için müddetnamenin kendisini (UDF, PDF, Word, görüntü) ekleyin.";
const std::string_view RET_MEVZUAT =
    "Bu dosya bir MEVZUAT METNİ (kanun/yönetmelik) gibi görünüyor; müddetname değil. Mevzuat soruları için belge "
    "eklemeden doğrudan soru yazabilirsiniz (ör. 'açığa ayrılma şartları nelerdir?').";
const std::string_view RET_GENEL =
    "Bu dosyada müddetname bilgisi bulamadım: doğum tarihi, cezaevine giriş tarihi, toplam ceza, mahsup ve ilam cezası "
    "okunamadı. Dosya müddetname değilse doğru dosyayı ekleyin; müddetname ise taranmış görüntü çok bulanık olabilir — "
    "daha net bir tarama ya da UDF/PDF aslını deneyin.";

namespace {

// Recognises our own report by its file name or, if it was renamed, by the heading in its first
// line.
bool toplu_rapor_mu(std::string_view gosterilen_ad, const std::vector<std::string>& satirlar) {
    if (baslar(kucuk_genel(gosterilen_ad), "kovelti_toplu_rapor")) return true;
    static const Desen RAPOR_BASI(R"(^=== .*:\s*(?:FARKLI|TUTUYOR|AYNI|HATA))");
    return !satirlar.empty() && RAPOR_BASI.bulur(satirlar.front());
}

// A sentence row counts only if a sentence was chosen for it; rows that were found but not
// understood do not make the file a müddetname.
bool muddetname_bilgisi_var(const Muddetname& md) {
    return md.dogum_tarihi || md.giris_tarihi || md.ceza_toplam || !md.mahsuplar.empty() ||
           std::any_of(md.dosyalar.begin(), md.dosyalar.end(), [](const OkunanDosya& d) { return d.secilen.has_value(); });
}

// Accepts either of two signs of a legislation text: at least three lines that open like "Madde 5
// -", or a title word within the first six lines. One or two article lines alone are not enough.
bool mevzuat_mi(const std::vector<std::string>& satirlar) {
    static const Desen MADDE_BASI(R"(^madde\s*\d+\s*[-–—])", true);
    int madde = 0;
    for (const auto& s : satirlar)
        if (MADDE_BASI.bulur(s)) ++madde;
    if (madde >= 3) return true;
    std::string bas;
    // The first lines are joined with spaces, so the title search covers them as one text.
    for (std::size_t i = 0; i < satirlar.size() && i < 6; ++i) bas += (i ? " " : "") + satirlar[i];
    // Only the dotted capital I is folded: "YÖNETMELİK" keeps its Ö and does not match.
    bas = degistir(buyuk_genel(bas), "İ", "I");
    static const Desen BASLIK(R"(YONETMELI|KANUNU\b|TUZUG|GENELGE)");
    return BASLIK.bulur(bas);
}

}  // namespace

// Returns the refusal message, or nothing when the file may be treated as a müddetname. It relies
// on eski_tip, which kontrol_et sets, so it belongs after the check.
std::optional<std::string> muddetname_degil(const BelgeSonucu& bs, std::string_view gosterilen_ad) {
    if (bs.eski_tip) return std::nullopt;
    std::vector<std::string> satirlar;
    // Rows are trimmed and blank ones dropped, because the patterns are anchored to the start of a
    // line and the report heading is sought in the first remaining one.
    for (const auto& s : bs.md.ham_satirlar) {
        std::string k = kirp(s);
        if (!k.empty()) satirlar.push_back(std::move(k));
    }
    // Tested before the fields, since dates or sentences quoted in a report could otherwise make
    // it pass as a müddetname.
    if (toplu_rapor_mu(gosterilen_ad, satirlar)) return std::string(RET_TOPLU_RAPOR);
    // A single readable field is enough to accept the file, and it outranks the legislation test,
    // so a müddetname that cites articles is not refused.
    if (muddetname_bilgisi_var(bs.md)) return std::nullopt;
    if (mevzuat_mi(satirlar)) return std::string(RET_MEVZUAT);
    return std::string(RET_GENEL);
}

}  // namespace kovelti
