// The first comment after a document is added, and the virtual form's comment.
#include "application/cevap/belge_yorumu.hpp"

#include <string>

#include "application/cevap/belge_cevaplari.hpp"
#include "application/cevap/cevap_metinler.hpp"
#include "application/cevap/cevap_yardim.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Ceiling on the findings printed in the first comment. Errors and differences are listed before
// warnings, so warnings are the first to be cut.
constexpr std::size_t YORUMDA_BULGU = 6;
constexpr std::size_t SANALDA_BULGU = 8;

// Gives a date slot a word even when the date is absent, so the sentence keeps its shape and no
// empty optional is read.
std::string tarih_ya_da_okunamadi(const std::optional<Tarih>& t) { return t ? tr(t) : std::string(OKUNAMADI); }

// A finding's text may hold several lines; the continuation lines get four spaces so they stay
// visibly under their own finding, which starts at two.
std::string girintili_bulgu(const Bulgu& b) { return "  " + degistir(b.metin(), "\n", "\n    "); }

// Each entry brings its own leading newline, so the result is appended straight after a heading
// and an empty list adds nothing. With a limit of 6, eight findings give six entries and the
// "more" line; exactly six give no such line.
std::string bulgu_listesi(const std::vector<const Bulgu*>& b, std::size_t en_cok) {
    std::string s;
    for (std::size_t i = 0; i < b.size() && i < en_cok; ++i) s += "\n" + girintili_bulgu(*b[i]);
    if (b.size() > en_cok) s += "\n" + std::string(BY_DAHA_FAZLA);
    return s;
}

// The lists hold pointers into bs.bulgular, which stays unchanged while they are in use.
std::string dogruluk(const BelgeSonucu& bs) {
    std::vector<const Bulgu*> hatalar, uyarilar;
    for (const auto& b : bs.bulgular) {
        // Errors and differences share one count. Levels outside these three are ignored, so a
        // document with only such findings still gets the all-correct sentence.
        if (b.seviye == HATA || b.seviye == FARK) hatalar.push_back(&b);
        else if (b.seviye == UYARI) uyarilar.push_back(&b);
    }
    if (hatalar.empty() && uyarilar.empty()) return std::string(BY_DOGRU);
    // Taken before the insert below: hatalar then also holds the warnings, and its size would no
    // longer be the error count.
    const std::size_t h = hatalar.size(), u = uyarilar.size();
    hatalar.insert(hatalar.end(), uyarilar.begin(), uyarilar.end());
    return bicimle(BY_BULGULAR, {sayi(h), sayi(u)}) + bulgu_listesi(hatalar, YORUMDA_BULGU);
}

// Has three outcomes: differing rates are listed, a table whose rows all match gets the "same"
// line, and a table with rows that could not be compared but none that differ gets no line. An
// empty table also gets none.
void oran_satirlari(std::vector<std::string>& s, const std::vector<IlamBilgisi>& satirlar) {
    std::vector<std::string> farkli;
    bool hepsi_ayni = !satirlar.empty();
    for (const auto& r : satirlar) {
        if (r.oran_durum == OranDurumu::farkli)
            farkli.push_back(sayi(r.no) + ". ilam belge " + r.oran_belge.value_or("?") + ", robot " +
                             r.oran_robot.value_or("?"));
        if (r.oran_durum != OranDurumu::ayni) hepsi_ayni = false;
    }
    if (!farkli.empty()) s.push_back(std::string(BY_ORAN_FARKLI) + birlestir(farkli, "; "));
    else if (hepsi_ayni) s.emplace_back(BY_ORAN_AYNI);
}

// Finds accepted recidivism by the words "kabul edildi" inside the suspicion notes. MK_KABUL
// carries these words, so rewording the notes would silently drop this line.
void mukerrir_satiri(std::vector<std::string>& s, const std::vector<IlamBilgisi>& satirlar) {
    std::vector<std::string> kabul;
    for (const auto& r : satirlar)
        for (const auto& su : r.supheler)
            if (su.find("kabul edildi") != std::string::npos) {
                kabul.push_back(sayi(r.no) + ". ilam " + sayi(r.mukerrir) + ". kez");
                // One matching note is enough; without the break an ilam with two such notes would
                // be listed twice.
                break;
            }
    if (!kabul.empty()) s.push_back(std::string(BY_MUKERRIR) + birlestir(kabul, ", ") + std::string(BY_MUKERRIR_SON));
}

std::string cocuk_satiri(const Muddetname& md, const std::vector<IlamBilgisi>& satirlar) {
    if (!md.dogum_tarihi) return std::string(BY_COCUK_DOGUM_YOK);
    std::vector<int> cocuk;
    for (const auto& r : satirlar)
        if (r.cocuk) cocuk.push_back(r.no);
    return cocuk.empty() ? std::string(BY_YETISKIN) : bicimle(BY_COCUK, {sayilar(cocuk)});
}

void mahsup_satirlari(std::vector<std::string>& s, const MahsupBilgisi& mb) {
    bool cocukken = mb.giris_cocuk > 0;
    for (const auto& r : mb.satirlar) cocukken |= r.cocuk18 > 0;
    if (cocukken) s.emplace_back(BY_COCUK_MAHSUP);
    if (mb.denetim > 0) s.push_back(bicimle(BY_DENETIM, {sayi(mb.denetim)}));
}

// A null or empty comparison adds no line, which also protects the front() call below. The virtual
// form passes false because it has no document whose method could be named.
void yontem_satirlari(std::vector<std::string>& s, const BelgeSonucu& bs, const Karsilastirma* k, bool belge_yontemi) {
    if (!k || k->sonuclar.empty()) return;
    if (belge_yontemi && bs.belge_yontemi)
        s.push_back(bicimle(BY_YONTEM, {yontem_adi(*bs.belge_yontemi)}));
    bool ayni = true;
    // Every result is compared with the first one; a single different release date switches the
    // text to the favourable method.
    for (const auto& [_, r] : k->sonuclar) ayni &= r.kosullu_salivere == k->sonuclar.front().second.kosullu_salivere;
    if (ayni) s.emplace_back(BY_YONTEM_AYNI);
    else s.push_back(bicimle(BY_LEHE, {yontem_adi(k->lehe_yontem), tr(k->sonuc(k->lehe_yontem).kosullu_salivere)}));
}

}  // namespace

std::string belge_yorumu(const BelgeSonucu& bs, const KuralSeti& kurallar, const std::vector<IlamBilgisi>& satirlar,
                         std::string_view dosya_adi, const Karsilastirma* onizleme, const Tarih& bugun) {
    // Must come first: the virtual form has its own sentences and would otherwise be described as
    // a file that was read.
    if (bs.md.sanal.value_or(false) || bs.belge.kaynak == "sanal")
        return _sanal_yorumu(bs, kurallar, satirlar, onizleme, bugun);
    const Muddetname& md = bs.md;
    const MahsupBilgisi mb = mahsup_bilgileri(md, kurallar, bugun);
    std::vector<std::string> s;
    s.push_back(bicimle(BY_EKLENDI, {dosya_adi, bs.belge.kaynak == "ocr" ? BY_OCR : BY_METIN}));
    s.push_back(bicimle(BY_OKUDUKLARIM, {sayi(md.dosyalar.size()), sayi(md.mahsuplar.size()), sayi(mb.kullanilan),
                                         tarih_ya_da_okunamadi(md.dogum_tarihi), tarih_ya_da_okunamadi(md.giris_tarihi)}));
    // birlestir already puts one newline between parts, so this extra one makes a blank line
    // before the section.
    s.push_back("\n" + dogruluk(bs));
    oran_satirlari(s, satirlar);
    mukerrir_satiri(s, satirlar);
    s.push_back(cocuk_satiri(md, satirlar));
    mahsup_satirlari(s, mb);
    yontem_satirlari(s, bs, onizleme, true);
    if (!hepsi_okundu(bs)) s.emplace_back(BY_OKUNAMAYAN);
    s.push_back("\n" + std::string(BY_SORULAR));
    return birlestir(s, "\n");
}

std::string _sanal_yorumu(const BelgeSonucu& bs, const KuralSeti& kurallar, const std::vector<IlamBilgisi>& satirlar,
                          const Karsilastirma* onizleme, const Tarih& bugun) {
    const Muddetname& md = bs.md;
    const MahsupBilgisi mb = mahsup_bilgileri(md, kurallar, bugun);
    std::vector<std::string> s;
    s.emplace_back(SY_KURULDU);
    s.push_back(bicimle(SY_GIRILENLER, {sayi(md.dosyalar.size()), sayi(md.mahsuplar.size()), sayi(mb.kullanilan),
                                        tarih_ya_da_okunamadi(md.dogum_tarihi), tarih_ya_da_okunamadi(md.giris_tarihi)}));
    std::vector<const Bulgu*> sorunlar;
    // Keeps the check's own order in a single list, unlike dogruluk, which puts errors and
    // differences ahead of warnings.
    for (const auto& b : bs.bulgular)
        if (b.seviye == HATA || b.seviye == FARK || b.seviye == UYARI) sorunlar.push_back(&b);
    s.push_back("\n" + (sorunlar.empty() ? std::string(SY_SORUNSUZ)
                                         : bicimle(SY_DIKKAT, {sayi(sorunlar.size())}) + bulgu_listesi(sorunlar, SANALDA_BULGU)));
    s.push_back(satirlar.empty() ? std::string(BY_YETISKIN) : cocuk_satiri(md, satirlar));
    if (mb.denetim > 0) s.push_back(bicimle(BY_DENETIM, {sayi(mb.denetim)}));
    yontem_satirlari(s, bs, onizleme, false);
    s.push_back("\n" + std::string(SY_ILAMLAR));
    s.push_back(ilamlar_metni(satirlar, true));
    s.push_back("\n" + std::string(SY_DUZELT));
    return birlestir(s, "\n");
}

}  // namespace kovelti
