// The conversation's texts around a calculation: the reply, the result summary, the
// comparison with the document and the short answers that read the stored result.
#pragma once
#include <string_view>

namespace kovelti::hesap_metin {

// Calculation reply.
inline constexpr std::string_view KARSILASTIRMA_BASI = "Yöntem karşılaştırması:";
// Appended directly to a finished comparison row, which is why the spacing is part of the text.
inline constexpr std::string_view LEHE_ISARETI = "   ← LEHE";
// Printed only when the reasons summary has at least one line.
inline constexpr std::string_view GEREKCE_BASI = "GEREKÇE (robot bu sonuca nasıl ulaştı):";
// The slot takes the number of warnings; the line is left out when there are none.
inline constexpr std::string_view UYARI_SAYISI = "{} uyarı var ('uyarılar' yazarak görebilirsiniz).";
inline constexpr std::string_view SORABILIRSINIZ =
    "Sorabilirsiniz: 'açığa ne zaman?', 'neden?', 'tablo', ya da bir satırı düzeltebilirsiniz.";
// The scenario text is joined straight after the arrow, so the trailing space matters.
inline constexpr std::string_view KESINLESME_BILINMIYOR = "KESİNLEŞME TARİHİ BİLİNMİYOR → ";

// The slot takes the settings that were applied without a question.
inline constexpr std::string_view KURUM_AYARI_NOTU =
    "⚙ Kurum ayarı (sorulmadan uygulandı): {}. Değiştirmek için ⚙ Ayarlar ya da sohbetten seçin (ör. 'yöntem 2').";

// Procedure paragraphs and the optional box.
inline constexpr std::string_view MUKERRIR_GRUBU = "MÜKERRİR TAVANI (KS)";
// Group names are stored without a colon; usul_grubu adds it when it makes the subheading.
inline constexpr std::string_view BARAJ_GRUBU = "28 YIL TAVANI (HAKEDEREK)";
inline constexpr std::string_view USUL28_GRUBU = "28 YIL + FARK (HAKEDEREK)";
// The legal text BARAJ42 follows directly after this, so the closing space separates the two.
inline constexpr std::string_view BARAJ_PARAGRAFI = "28 YIL TAVANI — bihakkın için İKİ UYGULAMA: ";
// Slots in order: letter, name, KS date, and a note on agreement with the document. The last two
// slots touch, so the note has to bring its own spacing. SECILI is appended after formatting.
inline constexpr std::string_view MUKERRIR_SATIRI = "Usul {} — {}: KS {}{}";
// Same slot order as MUKERRIR_SATIRI, with the full-term date in place of the KS date. Keep the
// two in step, since their callers pass values by position.
inline constexpr std::string_view USUL28_SATIRI = "Usul {} — {}: hakederek {}{}";
// The first slot takes the reason of a variant, the second its case law; the result is the tip of
// a choice row.
inline constexpr std::string_view USUL_IPUCU = "{} İçtihat: {}";
// Marked as selected while bihakkin_42_baraj is false: 28 years plus a further 28 gives 56.
inline constexpr std::string_view BARAJ_YOK_ETIKETI = "107/6 metni — 28 + 28 = 56 yıl (ana hesap)";
// Marked as selected while bihakkin_42_baraj is true: 28 years plus 14 gives 42.
inline constexpr std::string_view BARAJ_42_ETIKETI = "Mülga 647 / içtihat — 28 + 14 = 42 yıl barajı";
// Shared by the three procedure groups and added to the label, not to the command that the row
// sends.
inline constexpr std::string_view SECILI = "  ◄ SEÇİLİ";
inline constexpr std::string_view USUL_KUTUSU = "HESAP USULÜ";
// Relies on the procedure paragraphs beginning with "! "; changing that prefix in the reply would
// make this hint wrong.
inline constexpr std::string_view USUL_KUTUSU_ALT = "Gerekçe ve içtihatlar yukarıda (! ile başlayan paragraflar).";

// Counting questions raised by the reply.
inline constexpr std::string_view ACIK_SORU_BASI =
    "! AÇIK TARİHİ MAHSUBUN SAYILIŞINA GÖRE DEĞİŞİYOR (şu an 1. seçenekle hesaplandı):";
// Followed on the next line by the first line alone of the longer question text; the choices
// themselves are in the box.
inline constexpr std::string_view GM_SORU_BASI =
    "! GM 10/6 KAPALI SÜRE ŞARTI SAYIMA GÖRE DEĞİŞİYOR (şu an 1. seçenekle hesaplandı):";
// Unlike the two questions above, this one is followed by its whole question text.
inline constexpr std::string_view ONDA_SORU_BASI =
    "! 105/A/1 ONDA BİR ŞARTI YUVARLAMAYA GÖRE DEĞİŞİYOR (şu an 1. seçenekle hesaplandı):";

// Result summary.
inline constexpr std::string_view OZET_BASI = "Hesap ({}; geri sayım: {}):";
// Summary labels carry no colon or padding, because the row builder adds both at a fixed width. A
// label longer than that width would break the column.
inline constexpr std::string_view ETIKET_HAKEDEREK = "Hakederek tahliye";
// Also used as the label of the KS line in the document comparison, so a change shows in both
// places.
inline constexpr std::string_view ETIKET_KS = "Koşullu salıverme";
inline constexpr std::string_view ETIKET_DS = "Denetimli serbestlik";
inline constexpr std::string_view ETIKET_ACIK = "Açığa ayrılma";
inline constexpr std::string_view ETIKET_KURUL = "Değerlendiren kurul";
// Shown when the engine gives no full-term date at all; a life sentence that has such a date gets
// MUEBBET_BIHAKKIN after the date instead.
inline constexpr std::string_view HAKEDEREK_YOK = "YOK (müebbet — ceza ömür boyu)";
// A life sentence still has a full-term date (art. 107 with the rule file's period).
inline constexpr std::string_view MUEBBET_BIHAKKIN = "  (müebbet — bihakkın tahliye, 5275 md. 107)";
// First slot: days from the DS date to the KS date; second slot: years of the right.
inline constexpr std::string_view DS_PARANTEZ = "  (KS'ye {} gün kala; DS hakkı {} yıl)";
inline constexpr std::string_view DS_YOK =
    "YOK (DS ihlali, DS hakkı tükenmiş veya DS tarihi KS'ye ulaşıyor — 'neden?' yazın)";
// Said only when the open date is the plain count-back from the KS date.
inline constexpr std::string_view ACIK_GERI_SAYIMLA = "  (KS'den {} yıl önce)";
// Said when another condition (closed stay, entry date, …) decided the open date.
inline constexpr std::string_view ACIK_KALA = "  (KS'ye {} gün kala; açık hakkı {} yıl)";
// Chosen when the result has no open-right years, before the open date itself is looked at.
inline constexpr std::string_view ACIK_HAKKI_YOK = "  (hakkı yok)";

// Document comparison.
inline constexpr std::string_view SANAL_DENETIM =
    "Sanal müddetname: tarihler girilen bilgilerden hesaplandı (karşılaştırılacak belge yok).";
// Heading of the comparison; the lines below it start with a sign for unreadable, same or
// different.
inline constexpr std::string_view DENETIM_BASI = "Müddetname denetimi:";
inline constexpr std::string_view DENETIM_HAKEDEREK = "Hakederek";
inline constexpr std::string_view DENETIM_MUEBBET = "  · Hakederek: müebbet — hak ederek tahliye yok";
// Appended to DENETIM_MUEBBET only if the document prints a full-term date, to say that the date
// was seen but not compared.
inline constexpr std::string_view DENETIM_MUEBBET_BELGE = " (müddetnamede {} yazıyor; karşılaştırılmadı)";
// Chosen when the document has no value for the date, so a missing date is not reported as a
// difference.
inline constexpr std::string_view DENETIM_OKUNAMADI = "  ? {}: müddetnamede okunamadı";
inline constexpr std::string_view DENETIM_AYNI = "  ✓ {}: müddetnameyle aynı ({})";
// Slots in order: label, document date, computed date, signed days. A document date three days
// later than the computed one reads "+3".
inline constexpr std::string_view DENETIM_FARK = "  ≠ {}: müddetname {}, robot {} (fark {} gün) — kontrol edilmeli";
inline constexpr std::string_view KONTROLLER = "Kontroller:";

// Date questions.
inline constexpr std::string_view SOR_ONCE_SORU = "Robotun kendi hesabı için önce aşağıdaki soruyu cevaplayın.";
inline constexpr std::string_view SOR_DS_ACIK_ONCE =
    "Denetimli serbestlik ve açık tarihleri müddetnamede yazmaz; robot hesaplar. Önce aşağıdaki soruyu cevaplayın.";
// Same two values, method and countdown, as the heading of the summary.
inline constexpr std::string_view SOR_IZ = "({}; geri sayım: {})";
inline constexpr std::string_view SOR_HAKEDEREK_YOK =
    "Hak ederek tahliye: YOK — müebbet hapis cezası ömür boyudur; koşullu salıverme tarihi {}.";
// Starts with a space because it continues the sentence of SOR_HAKEDEREK_YOK.
inline constexpr std::string_view SOR_HAKEDEREK_YOK_BELGE =
    " (Müddetnamede {} yazıyor; bu tarih kanunda tanımlı değildir, karşılaştırılmadı.)";
inline constexpr std::string_view SOR_ACIK_YOK = "Bu hükümlünün dosyalarından en az birinde açığa ayrılma hakkı yok.";
inline constexpr std::string_view SOR_DS_YOK =
    "Denetimli serbestliğe çıkamaz (DS ihlali veya DS hakkı daha önce kullanılmış); koşullu salıvermeye kadar kurumda "
    "kalır. Ayrıntı için 'neden?' yazın.";
inline constexpr std::string_view SOR_ACIK_GERI_SAYIMLA = "  (koşullu salıvermeden {} yıl önce)";
inline constexpr std::string_view DAYANAK = "Dayanak:";

// ALAN_ADI: the dates a question may ask for.
constexpr std::string_view alan_adi(std::string_view alan) {
    // The codes are matched exactly, in lower case.
    if (alan == "ks") return "Koşullu salıverme";
    if (alan == "ds") return "Denetimli serbestlik";
    if (alan == "acik") return "Açık cezaevine ayrılma";
    if (alan == "hakederek") return "Hakederek tahliye";
    // An unknown code gives an empty view, which a caller can test for instead of catching an
    // error.
    return {};
}

// Reasons, warnings, table.
inline constexpr std::string_view GEREKCE_YANIT_BASI = "Hesabın gerekçesi:";
inline constexpr std::string_view UYARILAR_BASI = "Uyarılar:";
inline constexpr std::string_view UYARI_YOK = "Uyarı yok.";
inline constexpr std::string_view BELGE_YOK = "Henüz belge yüklenmedi.";

}  // namespace kovelti::hesap_metin
