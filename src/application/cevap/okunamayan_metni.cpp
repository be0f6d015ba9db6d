// What the reading of the document missed, and how to correct it.
#include <string>

#include "application/cevap/belge_cevaplari.hpp"
#include "application/cevap/cevap_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Lists what the reading of the document missed: general facts, gaps in each ilam, unread credit
// lines and unrecognised text. eksik_satirlari gathers these as ready lines, and both the yes/no
// test and the full answer use it, so the two cannot disagree. This limit caps only the
// unrecognised lines that are shown.
constexpr std::size_t EN_COK_TANINMAYAN = 12;

std::vector<std::string> eksik_genel(const Muddetname& md) {
    std::vector<std::string> e;
    if (!md.dogum_tarihi) e.emplace_back("Doğum tarihi");
    if (!md.giris_tarihi) e.emplace_back("Cezaevine giriş tarihi");
    if (!md.hakederek_belge) e.emplace_back("Hakederek tahliye tarihi");
    if (!md.ks_belge) e.emplace_back("Koşullu salıverme tarihi");
    if (!md.ceza_toplam) e.emplace_back("CEZASI toplamı");
    // A missing credit total is a gap only if there are credit lines to add up.
    if (!md.mahsuplar.empty() && !md.mahsup_toplam) e.emplace_back("Mahsup TOPLAMI");
    return e;
}

// "3. ilam: okunamayan → ceza" and its doubts; empty when the row is whole.
std::string ilam_eksikleri(const OkunanDosya& d) {
    std::vector<std::string> e;
    if (!d.suc_tarihi) e.emplace_back("suç tarihi");
    if (!d.madde) e.emplace_back("madde");
    // A life sentence has no length to choose, so it counts as read without secilen.
    if (!d.secilen && !d.muebbet) e.emplace_back("ceza");
    // Either form of the ratio is enough.
    if (!d.oran_belgede && !d.oran_gosterim) e.emplace_back("oran");
    std::vector<std::string> supheler;
    // Doubts that begin with "kullanıcı" are skipped. A row with only such doubts and no missing
    // field counts as whole.
    for (const auto& s : d.supheler)
        if (!baslar(s, "kullanıcı")) supheler.push_back(s);
    if (e.empty() && supheler.empty()) return "";
    // A row can have doubts with nothing missing; it then reads "okundu", followed by its doubts.
    std::string s = sayi(d.sira) + ". ilam: " + (e.empty() ? "okundu" : "okunamayan → " + birlestir(e, ", "));
    for (const auto& su : supheler) s += "\n     ! " + su;
    return s;
}

std::vector<std::string> eksik_satirlari(const Muddetname& md) {
    std::vector<std::string> r;
    if (auto g = eksik_genel(md); !g.empty()) r.push_back(bicimle(OK_GENEL, {birlestir(g, ", ")}));
    for (const auto& d : md.dosyalar)
        if (auto s = ilam_eksikleri(d); !s.empty()) r.push_back(s);
    for (const auto& m : md.mahsup_okunamayan) r.push_back(bicimle(OK_MAHSUP, {m}));
    if (!md.taninmayan.empty()) {
        std::string s(OK_TANINMAYAN);
        // Lines past the twelfth are dropped without a count, but one unrecognised line is enough
        // to make the reading incomplete.
        for (std::size_t i = 0; i < md.taninmayan.size() && i < EN_COK_TANINMAYAN; ++i) s += "\n     " + md.taninmayan[i];
        r.push_back(s);
    }
    return r;
}

}  // namespace

bool hepsi_okundu(const BelgeSonucu& bs) { return eksik_satirlari(bs.md).empty(); }

std::string okunamayan_metni(const BelgeSonucu& bs) {
    const auto satirlar = eksik_satirlari(bs.md);
    // The number given is that of raw lines, as proof of how much was read.
    if (satirlar.empty()) return bicimle(OK_HEPSI, {sayi(bs.md.ham_satirlar.size())});
    std::string s = birlestir(satirlar, "\n") + "\n\n" + std::string(OK_ORNEK);
    // The scan hint comes only with actual gaps, since a complete reading has returned already.
    if (bs.belge.kaynak == "ocr") s += "\n" + std::string(OK_OCR);
    return s;
}

}  // namespace kovelti
