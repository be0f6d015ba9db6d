// Childhood credit: the three periods' extra days for conditional release,
// the suggested and chosen option, the notes, and the hints for a difference.
#include "application/belge/belge_cocuk.hpp"

#include <algorithm>
#include <cstdlib>

#include "domain/hesap/hesap_metin.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/kural/madde.hpp"
#include "domain/muddetname/muddetname_mahsup.hpp"

namespace kovelti {

// Works out the extra days that time spent in an institution before the age of 18 adds to the
// conditional release credit, and explains them in notes. Dated credit lines are split at the 15th
// and 18th birthdays, the days are priced under three sets of factors, and one option is suggested
// from the crime dates. The user's choice or the document's own extra can override that
// suggestion, and the result is the number of days still to add. The difference hints run the same
// options in reverse, comparing a date difference with the extras.
const std::string_view COCUK_KURAL =
    "Kural: çocukken infaz kurumunda geçen süre HAKEDEREK (bihakkın) tahliye tarihinden 1 gün = 1 gün olarak "
    "düşülür; yalnız KOŞULLU SALIVERME hesabında 2 veya 3 ile çarpılarak düşülür (5275 md. 107/5, Geçici 6/4).";

namespace {

struct SecenekTanimi {
    // Equals the period number from cocuk_donemi, which is how an option is tied to the crime
    // dates.
    int no;
    int kat15;     // factor of a day under 15
    int kat18;     // factor of a day from 15 to 18
    bool katalog;  // the 7593 exception catalogue applies
    std::string_view ad;
    std::string_view gerekce;
};

constexpr std::array<SecenekTanimi, 3> COCUK_SECENEKLERI = {{
    {1, 3, 2, false, "DÖNEM 1 — 30.03.2020 ve öncesi suçlar (Geçici 6/4)",
     "5275 Geçici 6/4 (7242): 30.03.2020'ye kadar işlenen suçlarda KS hesabında hükümlünün 15 yaşını dolduruncaya "
     "kadar kurumda geçirdiği 1 gün 3 gün, 18 yaşını dolduruncaya kadar geçirdiği 1 gün 2 gün sayılır. Suç tarihi "
     "eski olduğu için istisna yok (TCK 81/82/83/102/103/188/220 dahil, terör/cinsel dahil)."},
    {2, 2, 1, false, "DÖNEM 2 — 31.03.2020 – 17.08.2026 arası suçlar (107/5, istisnasız)",
     "5275 107/5 (7242): 15 yaşını doldurmamış çocuğun kurumda geçirdiği 1 gün 2 gün sayılır; 15-18 yaş birebir. "
     "7593 s.K. henüz yürürlükte olmadığından istisna kataloğu çocuk aleyhine işletilmez."},
    {3, 2, 1, true, "DÖNEM 3 — 18.08.2026 ve sonrası suçlar (107/5 + 7593 istisnası)",
     "7593 s.K. (RG 18.08.2026): genel suçlarda 15 yaş altı 1 gün = 2 gün sürer; ancak TCK 81, 82, 83, 102, 103, "
     "188, 220 dosyalarında 15 yaş altı süre BİREBİR sayılır (katalog dışlama)."},
}};

constexpr std::string_view AYRI_SATIR_NOTU =
    "Belge çocukluk ekini ayrı satırda göstermiş (Geçici 6/4); robot ayrıca eklemedi.";

constexpr std::array<std::string_view, 6> COCUK_TURLERI = {"TUTUK", "CEZAEV", "MAHSUP", "KURUM", "INFAZ", "GOZALTI"};
// These win over the list above: a type containing both "INFAZ" and "DENETIM" is left out. Both
// lists are searched as substrings of the normalised type, so endings do not matter.
constexpr std::array<std::string_view, 5> COCUK_DISI_TURLER = {"DENETIM", "KONUT", "ADLI", "KAMU", "FIRAR"};

bool icerir(std::string_view metin, std::string_view parca) { return metin.find(parca) != std::string_view::npos; }

// The floor of zero makes an age band that the line does not reach count as no days instead of a
// negative number.
std::int64_t gun_arasi(const Tarih& a, const Tarih& b) { return std::max<std::int64_t>(0, gun_farki(a, b)); }

// Σ cocuk_ek of the lines once each is validated with the birth date: a line
// whose days already match a childhood factor carries its extra too.
int belge_cocuk_eki(const Muddetname& md, const std::optional<Tarih>& dogum) {
    int toplam = 0;
    // Taken by value on purpose: validation writes cocuk_ek into the line, and the document itself
    // must stay as it was read.
    for (MahsupSatiri s : md.mahsuplar) {
        mahsup_dogrula(s, dogum);
        toplam += s.cocuk_ek;
    }
    return toplam;
}

bool tarihsiz_satir_var(const Muddetname& md) {
    return std::any_of(md.mahsuplar.begin(), md.mahsuplar.end(), [](const MahsupSatiri& s) { return s.tarihsiz; });
}

// The pointer leads into cs.secenekler and holds only until that list grows or goes away. It is
// null when there is no number or no option carries it.
const CocukSecenegi* secenek(const CocukSecenekleri& cs, std::optional<int> no) {
    if (!no) return nullptr;
    for (const auto& s : cs.secenekler)
        if (s.no == *no) return &s;
    return nullptr;
}

// A stored choice outside 1 to 3 counts as no choice, so callers fall back on the document or the
// suggestion.
std::optional<int> kullanici_secimi(const Muddetname& md) {
    if (md.cocuk_secim && *md.cocuk_secim >= 1 && *md.cocuk_secim <= 3) return md.cocuk_secim;
    return std::nullopt;
}

// The penal code under any of its usual names; there is no rule set (and so
// no alias table) here, and the parser keeps a "5237 s.K." row as "5237".
bool ceza_kanunu(std::string_view kanun) {
    const std::string kod = kanun_kodu(std::optional<std::string_view>(kanun));
    return kod == "TCK" || kod == "5237" || _norm(kod) == "TURK CEZA KANUNU";
}

std::string bos_ise_tire(const std::optional<int>& n) { return n ? std::to_string(*n) : std::string("—"); }

}  // namespace

// The border days fall on different sides: COCUK_GECICI_SINIR itself is still period 1, while
// COCUK_7593_YURURLUK itself is already period 3.
int cocuk_donemi(const Tarih& suc_tarihi) {
    if (suc_tarihi <= COCUK_GECICI_SINIR) return 1;
    if (suc_tarihi < COCUK_7593_YURURLUK) return 2;
    return 3;
}

CocukSecenekleri cocuk_secenekleri(const Muddetname& md, const std::optional<Tarih>& dogum) {
    CocukSecenekleri cs;
    if (!dogum) return cs;
    const Tarih on_bes = yas_gunu(*dogum, 15), on_sekiz = yas_gunu(*dogum, 18);

    for (const auto& s : md.mahsuplar) {
        if (!s.baslangic || !s.bitis || s.tarihsiz) continue;
        // Start and end may be written in either order, so they are sorted before the age bands
        // are cut.
        const Tarih bas = std::min(*s.baslangic, *s.bitis), bit = std::max(*s.baslangic, *s.bitis);
        if (!(bas < on_sekiz)) continue;
        const std::string tur = _norm(s.tur);
        const auto var = [&](std::string_view p) { return icerir(tur, p); };
        if (!std::any_of(COCUK_TURLERI.begin(), COCUK_TURLERI.end(), var)) continue;
        if (std::any_of(COCUK_DISI_TURLER.begin(), COCUK_DISI_TURLER.end(), var)) continue;
        CocukDonemSatiri c{s, 0, 0};
        // The 15th birthday closes the first band and opens the second, so no day is lost or
        // counted twice. A line from 10 days before that birthday to 20 days after it gives alti15
        // = 10 and onbes18 = 20.
        c.alti15 = static_cast<int>(gun_arasi(bas, std::min(bit, on_bes)));
        c.onbes18 = static_cast<int>(gun_arasi(std::max(bas, on_bes), std::min(bit, on_sekiz)));
        if (c.alti15 == 0 && c.onbes18 == 0) continue;
        cs.satirlar.push_back(std::move(c));
    }
    if (cs.satirlar.empty()) return cs;

    // Four places, so that period numbers 1 to 3 index directly; place 0 is unused.
    std::array<bool, 4> donem{};
    std::vector<std::string> katalog;
    for (const auto& d : md.dosyalar) {
        // A file without a crime date marks no period. If none has one, no option is suitable and
        // the suggestion stays empty.
        if (!d.suc_tarihi) continue;
        const int n = cocuk_donemi(*d.suc_tarihi);
        donem[n] = true;
        // The exception catalogue is gathered only from penal code articles of period 3; the same
        // article in an earlier period does not count.
        if (n != 3 || !ceza_kanunu(d.kanun)) continue;
        const auto m = madde_temizle(d.madde ? std::optional<std::string_view>(*d.madde) : std::nullopt);
        if (!m || std::find(COCUK_7593_ISTISNA.begin(), COCUK_7593_ISTISNA.end(), *m) == COCUK_7593_ISTISNA.end())
            continue;
        if (std::find(katalog.begin(), katalog.end(), *m) == katalog.end()) katalog.push_back(*m);
    }

    for (const auto& t : COCUK_SECENEKLERI) {
        CocukSecenegi s;
        s.no = t.no;
        s.ad = std::string(t.ad);
        s.gerekce = std::string(t.gerekce);
        // One catalogue article is enough to drop the under-15 factor of option 3 to one for all
        // the lines, not just for the file it came from.
        const int kat15 = t.katalog && !katalog.empty() ? 1 : t.kat15;
        // The line already counts the day itself once, so only factor minus one is extra. With 10
        // days under 15 and 20 days from 15 to 18, option 1 gives 10 × 2 + 20 × 1 = 40, option 2
        // gives 10, and option 3 gives 10, or 0 with the exception.
        for (const auto& c : cs.satirlar) s.ek += c.alti15 * (kat15 - 1) + c.onbes18 * (t.kat18 - 1);
        s.uygun = donem[t.no];
        if (t.katalog) s.istisna = katalog;
        // Among options whose period has a crime, the largest extra is suggested; on a tie the
        // lower number stays. The lookup cannot be null, because a suggested option was appended
        // in an earlier round.
        if (s.uygun && (!cs.onerilen || s.ek > secenek(cs, cs.onerilen)->ek)) cs.onerilen = s.no;
        cs.secenekler.push_back(std::move(s));
    }
    return cs;
}

// The user's choice comes first, then an option whose extra equals the one in the document, then
// the suggestion. The result can be empty when none of these exists.
std::optional<int> cocuk_secili(const Muddetname& md, const CocukSecenekleri& cs, const std::optional<Tarih>& dogum) {
    if (auto secim = kullanici_secimi(md)) return secim;
    const int belgede = belge_cocuk_eki(md, dogum);
    if (belgede != 0) {
        const CocukSecenegi* uyan = nullptr;
        // Different options can give the same extra, so a suitable one replaces an unsuitable
        // match. With extras 40, 10 and 10, a document extra of 10 and crimes only in period 3,
        // option 2 is found first and then gives way to option 3.
        for (const auto& s : cs.secenekler)
            if (s.ek == belgede && (!uyan || (s.uygun && !uyan->uygun))) uyan = &s;
        if (uyan) return uyan->no;
    }
    return cs.onerilen;
}

// The number returned is what remains to be added on top of the extra the document's lines already
// carry, so it can be zero or negative. The notes are in display order.
std::pair<int, std::vector<std::string>> cocuk_ks_eki(const Muddetname& md, const std::optional<Tarih>& dogum) {
    if (!dogum) return {0, {}};
    const int belgede = belge_cocuk_eki(md, dogum);
    const CocukSecenekleri cs = cocuk_secenekleri(md, dogum);
    // No options means no dated childhood line. An extra found on the lines is then mentioned only
    // if some line has no dates, and nothing is added.
    if (cs.secenekler.empty()) {
        if (belgede != 0 && tarihsiz_satir_var(md)) return {0, {std::string(AYRI_SATIR_NOTU)}};
        return {0, {}};
    }

    const std::optional<int> secim = kullanici_secimi(md);
    const std::optional<int> secili = cocuk_secili(md, cs, dogum);
    std::vector<std::string> notlar;

    std::vector<std::string> ayrinti;
    for (const auto& c : cs.satirlar)
        ayrinti.push_back("'" + c.satir.tur + " " + tr(c.satir.baslangic) + "-" + tr(c.satir.bitis) +
                          "': " + sayi(c.alti15) + " gün 15 yaş altı, " + sayi(c.onbes18) + " gün 15-18 yaş");
    notlar.push_back("Çocukken kurumda geçen süre var (" + birlestir(ayrinti, "; ") +
                     "). ÜÇ SEÇENEK (suç tarihine göre önerilen: " + bos_ise_tire(cs.onerilen) +
                     "; seçili: " + bos_ise_tire(secili) + "):");
    for (const auto& s : cs.secenekler) {
        std::string satir = secili && *secili == s.no ? "► " : "  ";
        satir += std::string(COCUK_SECENEK) + sayi(s.no) + ": " + s.ad + " → KS için +" + sayi(s.ek) + " gün (" +
                 (s.uygun ? "suç tarihine UYGUN" : "bu dosyada bu dönemde suç yok") + ")";
        if (!s.istisna.empty()) satir += " — TCK " + birlestir(s.istisna, ", ") + " istisnası: 15 yaş altı birebir";
        satir += ". Gerekçe: " + s.gerekce;
        notlar.push_back(std::move(satir));
    }

    const auto uygun_sayisi = std::count_if(cs.secenekler.begin(), cs.secenekler.end(),
                                            [](const CocukSecenegi& s) { return s.uygun; });
    if (uygun_sayisi > 1) {
        std::vector<std::string> dagilim;
        for (int n = 1; n <= 3; ++n) {
            std::vector<std::string> ilamlar;
            // A judgment is named by its own row number, or by its position counted from 1 when
            // that number is not positive.
            for (std::size_t i = 0; i < md.dosyalar.size(); ++i)
                if (md.dosyalar[i].suc_tarihi && cocuk_donemi(*md.dosyalar[i].suc_tarihi) == n)
                    ilamlar.push_back(sayi(md.dosyalar[i].sira > 0 ? md.dosyalar[i].sira
                                                                   : static_cast<std::int64_t>(i + 1)));
            if (!ilamlar.empty()) dagilim.push_back("Dönem " + sayi(n) + ": " + birlestir(ilamlar, ", ") + ". ilam");
        }
        // More than one suitable option implies a suggestion, so this dereference has a target.
        const CocukSecenegi& oneri = *secenek(cs, cs.onerilen);
        std::vector<std::string> digerleri;
        for (const auto& s : cs.secenekler)
            if (s.uygun && s.no != oneri.no) digerleri.push_back("Seçenek " + sayi(s.no) + " +" + sayi(s.ek) + " gün");
        std::string satir = "KARIŞIK DÖNEM: aynı dosyada farklı dönemlerden suçlar var (" + birlestir(dagilim, "; ") +
                            "). Çocuk LEHİNE olan Seçenek " + sayi(oneri.no) + " önerildi (+" + sayi(oneri.ek) +
                            " gün; " + birlestir(digerleri, ", ") +
                            ") — KS için en fazla gün sayan seçenek hükümlü lehinedir. ";
        // Without a user choice, the selected option can differ from the suggestion only because
        // it matched the document's extra, so secili is set in the second branch.
        if (secim && secim != cs.onerilen) satir += "Sizin seçiminiz Seçenek " + sayi(*secim) + " ile devam ediliyor.";
        else if (!secim && secili != cs.onerilen)
            satir += "Hesap belgenin çocukluk ekiyle (Seçenek " + sayi(*secili) +
                     ") devam ediyor; başka seçenek isterseniz seçebilirsiniz.";
        else satir += "Hesap Seçenek " + sayi(oneri.no) + " ile devam ediyor; başka seçenek isterseniz seçebilirsiniz.";
        notlar.push_back(std::move(satir));
    }
    notlar.emplace_back(COCUK_SECIM_NOTU);

    // With no extra in the document, the whole extra of the selected option is still to be added,
    // or zero if none could be selected.
    if (belgede == 0) {
        const CocukSecenegi* s = secenek(cs, secili);
        return {s ? s->ek : 0, notlar};
    }

    // The document already counted childhood days: the engine takes this
    // extra (cocuk_mahsup_eki) off its own child-day count, so adding it
    // again here would count the same days twice.
    std::vector<std::string> uyan;
    for (const auto& s : cs.secenekler)
        if (s.ek == belgede) uyan.push_back(sayi(s.no));
    notlar.push_back("Belge çocukluk ekini zaten uygulamış (+" + sayi(belgede) + " gün)" +
                     (uyan.empty() ? std::string(" → hiçbir seçenekle tutmuyor, kontrol edin.")
                                   : " → Seçenek " + birlestir(uyan, ", ") + " ile uyumlu."));
    // Only an explicit user choice can correct the document's figure. If the document counted 40
    // and the chosen option gives 10, the result is -30, which takes the surplus back.
    if (const CocukSecenegi* s = secenek(cs, secim); s && s->ek != belgede) {
        notlar.push_back("Seçtiğiniz Seçenek " + sayi(s->no) + " ile ek +" + sayi(s->ek) + " gün olmalı: belge " +
                         sayi(std::abs(belgede - s->ek)) + " gün " + (belgede > s->ek ? "FAZLA" : "EKSİK") +
                         " saymış.");
        return {s->ek - belgede, notlar};
    }
    // This extends the note on the document's extra, so that note has to be the last one pushed
    // when control gets here.
    notlar.back() += " Robot ayrıca eklemedi.";
    return {0, notlar};
}

// A positive difference means the document's date is earlier than the robot's, a negative one that
// it is later. Zero or a missing birth date gives no hint, and neither does a field other than
// "hakederek" or "ks".
std::optional<std::string> _cocuk_fark_ipucu(const Muddetname& md, int fark, std::string_view alan) {
    if (fark == 0 || !md.dogum_tarihi) return std::nullopt;
    const CocukSecenekleri cs = cocuk_secenekleri(md, md.dogum_tarihi);
    if (cs.satirlar.empty()) return std::nullopt;
    const std::string kural(COCUK_KURAL);

    if (alan == "hakederek") {
        const int belgede = belge_cocuk_eki(md, md.dogum_tarihi);
        // The document's own extra is compared as well as those of the three options. Extras of
        // zero do no harm, since the difference is not zero here.
        std::vector<int> ekler{belgede};
        for (const auto& s : cs.secenekler) ekler.push_back(s.ek);
        if (std::find(ekler.begin(), ekler.end(), fark) != ekler.end()) {
            std::string t = "ÇOCUKLUK — HAKEDEREK YANLIŞ: belge hakederek tarihini robottan " + sayi(fark) +
                            " gün ERKEN bulmuş; bu fark çocukluk ekine (+" + sayi(fark) +
                            " gün) eşit. Belge KS için katlanan çocukluk süresini hakederekten de düşmüş görünüyor. " +
                            kural + " Doğru hakederek: robotun tarihi (belgedeki tarih " + sayi(fark) +
                            " gün erken → hükümlü erken tahliye riski).";
            if (md.robot_cocuk_eki && *md.robot_cocuk_eki == fark)
                t += " Belge aynı eki KS'de UYGULAMAMIŞ: ek KS yerine hakederekten düşülmüş görünüyor.";
            t += " Müddetnamenin düzeltilmesi için bilgi verin.";
            return t;
        }
        int hepsi = 0;
        bool esit = false;
        // The plain days are compared here, without factors, for single lines and for their sum.
        // With lines of 30 and 50 childhood days, a date later by 30, 50 or 80 days brings the
        // hint.
        for (const auto& c : cs.satirlar) {
            hepsi += c.alti15 + c.onbes18;
            esit = esit || -fark == c.alti15 + c.onbes18;
        }
        if (esit || -fark == hepsi)
            return "ÇOCUKLUK — HAKEDEREK: belge hakederek tarihini " + sayi(std::abs(fark)) +
                   " gün GEÇ bulmuş; fark çocukken kurumda geçen süreye eşit — belge bu süreyi hakederekten hiç "
                   "düşmemiş olabilir. " + kural;
        return std::nullopt;
    }

    if (alan != "ks") return std::nullopt;
    const std::optional<int> secim = kullanici_secimi(md);
    // The user's choice or the suggestion stands for the robot's count; an option matched only
    // through the document's extra is not considered.
    const CocukSecenegi* s = secenek(cs, secim ? secim : cs.onerilen);
    if (!s) return std::nullopt;
    // A smaller extra makes the document's date later by the gap: with 40 days for the robot and
    // 10 for the document the difference is -30, and 40 - 10 = 30 matches. Options with the same
    // extra as the robot's are skipped, since they would explain no difference.
    for (const auto& x : cs.secenekler)
        if (x.ek != s->ek && -fark == s->ek - x.ek)
            return "ÇOCUKLUK — KS YANLIŞ KATSAYI olabilir: KS farkı (" + sayi(std::abs(fark)) +
                   " gün) çocukluk ekleri farkına eşit. Robot Seçenek " + sayi(s->no) + " ile +" + sayi(s->ek) +
                   " gün saydı; belge Seçenek " + sayi(x.no) + " gibi +" + sayi(x.ek) + " gün saymış görünüyor. " +
                   kural + " Seçeneği değiştirmek için 'çocuk seçenek N' yazın.";
    // Reached for this difference only when no option has an extra of zero, because the loop above
    // would already have matched such an option.
    if (s->ek != 0 && -fark == s->ek)
        return "ÇOCUKLUK — KS EKSİK: belge KS'yi " + sayi(s->ek) +
               " gün GEÇ bulmuş; fark çocukluk ekine eşit — belge çocukken kurumda geçen süreyi KS'de katlamamış "
               "(1 gün = 1 gün saymış). " + kural + " Hükümlü aleyhine; müddetnamenin düzeltilmesi için bilgi verin.";
    return std::nullopt;
}

}  // namespace kovelti
