// The texts of the comparison: reasons, report lines and answers; "{}" marks a
// value filled in order.
#pragma once
#include <string_view>

namespace kovelti::karsilastirma_metin {

// Reasons.
inline constexpr std::string_view ILAM_EKLENDI = "{}. ilam eklendi: {} · suç {} · {}";
// Ends after the colon and has no slot for the changes themselves, so they have to be joined on
// after filling.
inline constexpr std::string_view ILAM_DEGISTI = "{}. ilam ({}) değişti: ";
inline constexpr std::string_view ILAM_CIKTI = "önceki {}. ilam çıkarıldı: {} · {}";
inline constexpr std::string_view GIRIS_DEGISTI = "cezaevine giriş tarihi değişti: {} → {}";
// The direction is in the wording here and in the next text, so the two must not be swapped: more
// credit brings the dates back, less moves them on.
inline constexpr std::string_view MAHSUP_ARTTI = "mahsup {} gün arttı (tarihler o kadar geri gelir)";
inline constexpr std::string_view MAHSUP_AZALDI = "mahsup {} gün azaldı (tarihler o kadar ileri gider)";
inline constexpr std::string_view MAHSUP_SATIRLARI = "mahsup satırları değişti (toplam aynı): {}";
inline constexpr std::string_view EKLENDI = "{} eklendi";
inline constexpr std::string_view CIKARILDI = "{} çıkarıldı";
inline constexpr std::string_view KS_DEGISMEDI = "koşullu salıverme tarihi değişmedi";
inline constexpr std::string_view KS_KAYDI = "koşullu salıverme {} {} kaydı ({} → {})";

// Report.
inline constexpr std::string_view BASLIK = "MÜDDETNAME KARŞILAŞTIRMASI";
inline constexpr std::string_view ONCEKI = "  Önceki: {}";
inline constexpr std::string_view YENI = "  Yeni   : {}";
// Shared by the report and by the answer about whether it is the same person, so it must read as a
// complete sentence by itself.
inline constexpr std::string_view DOGUM_FARKLI =
    "⚠ Doğum tarihleri farklı ({} / {}): iki belge AYNI hükümlüye ait olmayabilir.";
// Kept apart from the warning because only the report has a comparison following below; the
// leading space joins the two sentences.
inline constexpr std::string_view YINE_DE = " Karşılaştırma yine de aşağıda.";
inline constexpr std::string_view ILAMLAR = "İLAMLAR: önceki {}, yeni {}";
// The slots are number, article, offence date and sentence, in the order ilam_satirlari passes
// them.
inline constexpr std::string_view EKLENEN = "  ＋ EKLENEN  {}. ilam: {} · suç {} · {}";
// Same slots as for an added ilam, but the number is the one in the earlier document.
inline constexpr std::string_view CIKAN = "  － ÇIKAN    önceki {}. ilam: {} · suç {} · {}";
// The number and article come from the new document; the last slot takes the joined names of the
// changed fields.
inline constexpr std::string_view DEGISEN = "  ≠ DEĞİŞEN  {}. ilam ({}): {}";
inline constexpr std::string_view ILAMLAR_AYNI = "  İlamlar aynı.";
inline constexpr std::string_view GENEL = "GENEL";
// Stops after the second value because genel_satirlari appends either "(aynı)" or the difference.
// The three labels of this block are padded to twelve characters to keep their colons in line.
inline constexpr std::string_view TOPLAM_CEZA = "  Toplam ceza : {} → {}";
inline constexpr std::string_view GIRIS = "  Giriş tarihi: {}";
inline constexpr std::string_view MAHSUP = "  Mahsup      : {} gün → {} gün";
inline constexpr std::string_view BELGE_TARIHLERI = "MÜDDETNAMEDE YAZAN TARİHLER";
// Names the method and countdown that ortak_hesapli_anlik passes to hesapla ("tefrik", "lehe"); if
// those arguments change, this heading must change with them.
inline constexpr std::string_view HESAP_BASLIGI =
    "KOVELTİ'NİN HESABI (iki belge için de tefrik ön hesabı, hükümlü lehine geri sayım)";
inline constexpr std::string_view HESAP_YOK =
    "(Eksik bilgi nedeniyle Kovelti hesabı yapılamadı; eksikleri tamamlayıp yeniden 'karşılaştır' yazın.)";
inline constexpr std::string_view NEDEN = "NEDEN: ";
// Follows NEDEN on the same line, hence the small first letter and its own full stop.
inline constexpr std::string_view NEDEN_YOK =
    "ilam, ceza, giriş ve mahsup aynı — tarih farkı varsa müddetnamelerin hesap yönteminden kaynaklanıyor.";
// Adds the full stop after the value, as SONUC_CEVAP does for answers.
inline constexpr std::string_view SONUC = "SONUÇ: {}.";

// Answers.
inline constexpr std::string_view BAS = "(Önceki: {} · Yeni: {})";
// One slot is enough: the dates are equal, and ayni_kisi passes the first.
inline constexpr std::string_view DOGUM_AYNI =
    "Doğum tarihleri aynı ({}); belgeler aynı hükümlüye ait görünüyor. (Kimlik bilgisi karşılaştırılmaz.)";
inline constexpr std::string_view DOGUM_OKUNAMADI =
    "Belgelerden birinde doğum tarihi okunamadı; aynı kişiye ait olup olmadığı doğrulanamıyor.";
// The stand-alone form of NEDEN_YOK, used as the whole answer when no reason was recorded.
inline constexpr std::string_view DEGISEN_YOK =
    "İlamlar, toplam ceza, giriş tarihi ve mahsup aynı. Tarih farkı varsa müddetnamelerin hesap yönteminden "
    "kaynaklanıyor.";
inline constexpr std::string_view DEGISENLER = "Değişenler:";
inline constexpr std::string_view SONUC_CEVAP = "Sonuç: {}.";
// Filled by the same helper as HESAP_SATIRI, so both must keep the slot order: long date name,
// then the line from _fark_satiri.
inline constexpr std::string_view BELGE_SATIRI = "Müddetnamede yazan {}: {}";
inline constexpr std::string_view HESAP_SATIRI = "Kovelti'nin hesabı ({}): {}";
inline constexpr std::string_view TARIH_BULUNAMADI = "{} tarihi iki belgede de bulunamadı veya hesaplanamadı.";
inline constexpr std::string_view TARIH_DEGISMEDI = "{} tarihi değişmedi.";
// Appended to TARIH_DEGISMEDI, hence the leading space; the slot takes all reasons joined with ";
// ".
inline constexpr std::string_view ETKILEMEDI = " Belgedeki değişiklikler ({}) bu tarihi etkilemedi.";
// Given only for the "Açık" date, and only when it did not move.
inline constexpr std::string_view ACIK_NOTU =
    "(Açık tarihi, kapalıda geçirilmesi gereken asgari süre ya da giriş tarihi nedeniyle aynı kalabilir.)";
inline constexpr std::string_view NEDENI = "Nedeni: {}.";
inline constexpr std::string_view MAHSUP_CEVAP = "Mahsup: {} gün → {} gün";
// This and the next two are alternative endings of MAHSUP_CEVAP; each brings its own leading space
// and full stop.
inline constexpr std::string_view MAHSUP_ARTIS = " ({} gün; tarihler geri gelir).";
inline constexpr std::string_view MAHSUP_AZALIS = " ({} gün; tarihler ileri gider).";
// Also ends the answer on the total sentence when there is no difference.
inline constexpr std::string_view AYNI_NOKTA = " (aynı).";
inline constexpr std::string_view CEVAP_EKLENDI = "  ＋ eklendi: {}";
inline constexpr std::string_view CEVAP_CIKARILDI = "  － çıkarıldı: {}";
inline constexpr std::string_view TOPLAM_CEVAP = "Toplam ceza: {} → {}";
inline constexpr std::string_view GIRIS_CEVAP = "Cezaevine giriş tarihi: {}.";
inline constexpr std::string_view UYUM_YOK =
    "Yeni müddetnamede koşullu/hakederek tarihi yok veya Kovelti hesabı yapılamadı; uyum denetlenemiyor.";
// Left open after the arrow: uyum_cevabi adds one of the three verdicts below.
inline constexpr std::string_view UYUM_SATIRI = "  {}: belgede {}, Kovelti {} → ";
inline constexpr std::string_view UYUMLU = "uyumlu ✓";
// Takes the number of days without a sign, since the words in brackets give the direction; so does
// the next one.
inline constexpr std::string_view BELGE_ILERIDE = "{} gün fark (belge ileride)";
inline constexpr std::string_view BELGE_GERIDE = "{} gün fark (belge geride)";
inline constexpr std::string_view UYUM_NOTU =
    "(Kovelti tarafı tefrik ön hesabıdır; ayrıntılı denetim için yeni belgeyi denetim ekranında açın.)";
inline constexpr std::string_view ILAM_SAYISI = "İlam sayısı: önceki {}, yeni {}.";

}  // namespace kovelti::karsilastirma_metin
