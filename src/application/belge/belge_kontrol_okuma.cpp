// The check's findings about the document itself, before any calculation:
// how it was read, what is missing, and whether its totals and credits agree.
#include "application/belge/belge_cocuk.hpp"
#include "application/belge/belge_kontrol_ic.hpp"
#include "domain/muddetname/muddetname_mahsup.hpp"
#include "domain/muddetname/muddetname_metinler.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

namespace kovelti::kontrol_ic {

// Adds a finding without a table; gerekce_bulgusu builds its own because it has one.
void bulgu_ekle(BelgeSonucu& bs, std::string_view seviye, std::string mesaj) {
    bs.bulgular.push_back(Bulgu{std::string(seviye), std::move(mesaj), std::nullopt});
}

// Only a positive number needs a sign added, since to_string already writes the minus.
std::string isaretli_sayi(long long n) { return (n > 0 ? "+" : "") + std::to_string(n); }

std::string ceza_uzun(const CezaSuresi& c) {
    return std::to_string(c.yil) + " yıl " + std::to_string(c.ay) + " ay " + std::to_string(c.gun) + " gün";
}

namespace {

// The order of the tests matters: OCR is settled first by its source, then Word and UDF by the
// setting name, and a PDF text layer only if a setting is recorded and the file name does not end
// in .txt. Whatever remains is described as a text file.
std::string okuma_bicimi(const OkunanBelge& b, int okuma_sayisi) {
    if (b.kaynak == "ocr")
        return "OCR, " + std::to_string(okuma_sayisi) + " ayar denendi, en iyisi: " + b.ocr_ayari;
    if (b.ocr_ayari == "docx") return "Word (.docx) belgesinden";
    if (b.ocr_ayari == "udf" || b.kaynak == "udf") return "UDF (UYAP editör) belgesinden";
    if (b.kaynak == "pdf_metin" && !b.ocr_ayari.empty() && !biter(kucuk_genel(b.dosya), ".txt"))
        return "PDF metin katmanından (" + b.ocr_ayari + ")";
    return "metin dosyasından";
}

// Each label has its own plausible example: a copied birth-date example must not
// turn every crime into a child's.
void eksik_tarih(BelgeSonucu& bs, const std::optional<Tarih>& t, std::string_view etiket, std::string_view ornek) {
    if (t) return;
    bulgu_ekle(bs, HATA, std::string(etiket) + " okunamadı — sohbete yazarak girin, örn. '" + kucuk_tr(etiket) + " " +
                             std::string(ornek) + "'.");
}

// Compares the sum of the rows with the printed total in steps from strict to lenient: equal unit
// by unit, equal after normalising, equal under the limits for converted fines. Only when all
// three fail is a row reported as misread.
void ceza_toplami(BelgeSonucu& bs) {
    Muddetname& md = bs.md;
    if (!md.ceza_toplam) {
        bulgu_ekle(bs, UYARI, "CEZASI toplam satırı okunamadı; satırlar toplamla doğrulanamadı.");
        return;
    }
    CezaSuresi S;
    for (const auto& d : md.dosyalar) {
        // One row without a chosen sentence makes the sum meaningless, so the comparison ends
        // without a finding.
        if (!d.secilen) return;
        // Units are added separately without carrying: 1 year 8 months and 1 year 6 months give 2
        // years 14 months. The exact comparison below needs this raw form, because a document may
        // print its total the same way.
        S.yil += d.secilen->yil, S.ay += d.secilen->ay, S.gun += d.secilen->gun;
    }
    const CezaSuresi& T = *md.ceza_toplam;
    if (S == T) {
        bulgu_ekle(bs, TAMAM, "Satır toplamı CEZASI ile aynı: " + ceza_uzun(S));
    } else if (ceza_normal(S) == ceza_normal(T)) {
        bulgu_ekle(bs, TAMAM, "Satır toplamı " + ceza_uzun(S) + " = belgedeki CEZASI " + ceza_uzun(T) +
                                  " (ay/yıl çevrilmiş yazılmış)");
    } else if (_para_sinirli_toplam_tutar(md)) {
        // The call in the condition above has just stored this difference in md, so it must be
        // read after that call. A difference of up to 2 days counts as the same total; a larger
        // one that was still accepted there becomes a warning with its signed number of days.
        const int D = md._para_sinir_farki.value_or(0);
        const bool ayni = std::abs(D) <= 2;
        bulgu_ekle(bs, ayni ? TAMAM : UYARI,
                   "Satır toplamı " + ceza_yaz_kisa(S) +
                       "; paradan çevrilen hapisler 5275 md. 106/7 sınırıyla (tek hükümde 3 yıl, toplam 5 yıl) "
                       "toplandığında belgedeki CEZASI ile " +
                       (ayni ? std::string("aynı") : isaretli_sayi(D) + " gün farklı — belgedeki toplamı kontrol edin"));
    } else {
        bulgu_ekle(bs, HATA, "Satır toplamı " + ceza_yaz_kisa(S) + ", belgede CEZASI " + ceza_yaz_kisa(T) +
                                 " — bir satır yanlış okunmuş");
    }
}

// Validates each credit row against its dates and the birth date. Only the three states tested
// here give a finding; the message for an unknown state leaves out the dates.
void mahsup_bulgulari(BelgeSonucu& bs) {
    Muddetname& md = bs.md;
    for (auto& m : md.mahsuplar) {
        auto [durum, aciklama] = mahsup_dogrula(m, md.dogum_tarihi);
        if (durum == "hata" || durum == "ters")
            bulgu_ekle(bs, durum == "hata" ? HATA : UYARI,
                       "Mahsup '" + m.tur + "' " + tr(m.baslangic) + "-" + tr(m.bitis) + ": " + aciklama);
        else if (durum == "bilinmiyor")
            bulgu_ekle(bs, UYARI, "Mahsup '" + m.tur + "': " + aciklama);
    }
}

// Reports the notes from the childhood calculation, except the option rows and the selection
// prompt. Those are left out because cocuk_secenek_bulgusu later lists the options itself, with a
// KS date computed for each.
void cocuk_notlari(BelgeSonucu& bs) {
    static const Desen SECENEK_SATIRI(R"(^(?:► |  )?)" + std::string(COCUK_SECENEK) + R"(\d)");
    for (const auto& n : cocuk_ks_eki(bs.md, bs.md.dogum_tarihi).second) {
        if (SECENEK_SATIRI.bulur(n) || n == COCUK_SECIM_NOTU) continue;
        bulgu_ekle(bs, UYARI, "Çocukluk mahsubu: " + n);
    }
}

void mahsup_toplami(BelgeSonucu& bs) {
    const Muddetname& md = bs.md;
    if (md.mahsuplar.empty()) return;
    // Summed in a wider type than the printed total, so that many rows or a misread day count do
    // not overflow the sum.
    long long L = 0;
    for (const auto& m : md.mahsuplar) L += m.gun;
    const std::string l = std::to_string(L);
    if (!md.mahsup_toplam) {
        bulgu_ekle(bs, UYARI, "Mahsup TOPLAMI okunamadı; satırların toplamı " + l + " gün kullanıldı.");
    } else if (L == *md.mahsup_toplam) {
        bulgu_ekle(bs, TAMAM, "Mahsup toplamı tutarlı: " + l + " gün");
    } else if (const int T = md.toplam_tek_tarih_eksik()) {
        bulgu_ekle(bs, UYARI, "Mahsup satırları " + l + " gün, belgedeki TOPLAM " + std::to_string(*md.mahsup_toplam) +
                                  " gün: tek tarihli satır (" + std::to_string(T) +
                                  " gün) TOPLAM'a eklenmemiş. Hesapta satırların toplamı (" + l +
                                  " gün) kullanıldı — kontrol edin.");
    } else {
        bulgu_ekle(bs, HATA, "Mahsup satırları " + l + " gün, TOPLAM " + std::to_string(*md.mahsup_toplam) + " gün");
    }
}

}  // namespace

// Describes the source and the row counts. For a hand-entered record it also writes the totals
// into md, so it has to run before belge_bulgulari compares them.
void okuma_bulgulari(BelgeSonucu& bs, int okuma_sayisi) {
    Muddetname& md = bs.md;
    const std::string ilam = std::to_string(md.dosyalar.size());
    const std::string mahsup = std::to_string(md.mahsuplar.size());
    if (bs.belge.kaynak == "sanal") {
        CezaSuresi t;
        for (const auto& d : md.dosyalar)
            if (d.secilen) t.yil += d.secilen->yil, t.ay += d.secilen->ay, t.gun += d.secilen->gun;
        // A virtual record has no printed total. Its own sum is stored instead, so the later
        // comparison agrees as long as every row has a sentence; rows without one are skipped in
        // this sum.
        md.ceza_toplam = t;
        long long g = 0;
        for (const auto& m : md.mahsuplar) g += m.gun;
        md.mahsup_toplam = int(g);
        bulgu_ekle(bs, TAMAM, "Sanal müddetname kuruldu (bilgiler elle girildi): " + ilam + " ilam, " + mahsup +
                                  " mahsup satırı");
        return;
    }
    std::string m = "Belge okundu (" + okuma_bicimi(bs.belge, okuma_sayisi) + "): " + ilam + " ilam satırı, " + mahsup +
                    " mahsup satırı";
    if (md.atlanan_imza > 0) m += "; imza bloğundaki " + std::to_string(md.atlanan_imza) + " satır atlandı";
    bulgu_ekle(bs, TAMAM, std::move(m));
    // An OCR reading gets a second finding asking the user to confirm the table. The recorded
    // reason opens it when there is one, otherwise a general sentence does.
    if (bs.belge.kaynak == "ocr")
        bulgu_ekle(bs, UYARI, (bs.belge.neden.empty() ? std::string("Belge OCR ile okundu") : bs.belge.neden) +
                                  ". OCR hata yapabilir: tabloyu belgeyle karşılaştırıp ONAYLAYIN. UYAP'tan 'PDF olarak "
                                  "indir' ile alınan belge OCR gerektirmez.");
}

// Gathers everything that can be said from the document alone. Nothing here stops the check:
// missing dates and rows become findings, and kontrol_et still attempts the conversion.
void belge_bulgulari(BelgeSonucu& bs) {
    Muddetname& md = bs.md;
    eksik_tarih(bs, md.dogum_tarihi, "Doğum tarihi", "16.03.1989");
    eksik_tarih(bs, md.giris_tarihi, "Cezaevine giriş tarihi", "11.06.2025");
    if (md.dosyalar.empty()) bulgu_ekle(bs, HATA, "Hiç ilam satırı bulunamadı.");
    for (std::size_t i = 0; i < md.dosyalar.size(); ++i) {
        const OkunanDosya& d = md.dosyalar[i];
        // Uses the row number read from the document, or the position in the list when none was
        // read, so a row at index 0 without a number is called row 1.
        const int sira = d.sira > 0 ? d.sira : int(i) + 1;
        for (const auto& s : d.supheler) {
            // A key that is unreadable or ambiguous is an error; other suspicions about the row
            // are warnings.
            const bool hata = s.find(ANAHTAR_OKUNAMADI) != std::string::npos || s.find(ANAHTAR_BELIRSIZ) != std::string::npos;
            bulgu_ekle(bs, hata ? HATA : UYARI, std::to_string(sira) + ". satır (" + d.madde_metni() + "): " + s);
        }
    }
    ceza_toplami(bs);
    mahsup_bulgulari(bs);
    cocuk_notlari(bs);
    for (const auto& s : md.mahsup_okunamayan) bulgu_ekle(bs, UYARI, "Mahsup satırı okunamadı (elle kontrol edin): " + s);
    mahsup_toplami(bs);
    // Asked only while the violation question is unanswered, so the warning disappears once the
    // user has replied.
    if (md.denetim_gecmisi() && !md.ihlal_cevaplandi)
        bulgu_ekle(bs, UYARI,
                   "Mahsupta 'Denetimde geçen süre' var: hükümlü daha önce denetimli serbestliğe çıkmış. Denetimde "
                   "geçen gün DS hakkından düşülür; DS'yi İHLAL ettiği dosyalar varsa belirtilmeli (o dosyalardan "
                   "tekrar DS'ye çıkamaz).");
}

}  // namespace kovelti::kontrol_ic
