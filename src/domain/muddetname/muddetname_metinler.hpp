// The texts the müddetname parsers write (suspicions, notes, kinds). Later
// stages match on parts of them, so each lives here once; "{}" marks a value.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace kovelti {

// Fills the "{}" marks of a template in order.
std::string doldur(std::string_view sablon, std::initializer_list<std::string_view> degerler);

// Words the document check matches on in suspicions.
inline constexpr std::string_view ANAHTAR_OKUNAMADI = "okunamadı";
// Contained in ANAHTAR_CEZA_BELIRSIZ, so a search for this word also finds the suspicions about
// ambiguous sentences.
inline constexpr std::string_view ANAHTAR_BELIRSIZ = "belirsiz";
// Has to remain a part of SUPHE_SUC_DEFTER_YILI: finding it in a suspicion is how the later passes
// know that a crime date was only assumed from the register year.
inline constexpr std::string_view ANAHTAR_DEFTER_YILI = "ilam defter yılı";
// Compared with the start of a suspicion once the printed total settles a sentence, so
// SUPHE_CEZA_BELIRSIZ must begin with exactly these words.
inline constexpr std::string_view ANAHTAR_CEZA_BELIRSIZ = "ceza süresi belirsiz";
// Same text as SUPHE_CEZA_OKUNAMADI. Change both together, or that suspicion stays on a row whose
// sentence was filled in from the joint-sentence list.
inline constexpr std::string_view ANAHTAR_CEZA_OKUNAMADI = "ceza süresi okunamadı";
inline constexpr std::string_view ANAHTAR_KABUL = "kabul edildi";
// Also part of SUPHE_GENEL_SUC_TARIHI, so a date from the joint-sentence list clears the note
// about the header date along with the older date suspicions.
inline constexpr std::string_view ANAHTAR_SUC_TARIHI = "suç tarihi";
// A bare stem that is also found inside "maddesi" and "maddeden". Clearing by it therefore removes
// SUPHE_ESKI_765 and SUPHE_ESKI_DIGER as well as the texts about unreadable articles.
inline constexpr std::string_view ANAHTAR_MADDE = "madde";
inline constexpr std::string_view ANAHTAR_TCK_DISI = "TCK dışı kanun";

// Ilam row: crime date.
inline constexpr std::string_view SUPHE_SUC_AY_YIL =
    "suç tarihi yalnız ay/yıl ({}); ayın 1'i varsayıldı — GÜNÜ GİRİN";
inline constexpr std::string_view SUPHE_SUC_YIL =
    "suç tarihi sadece yıl ({}); 01.01 varsayıldı — GÜN/AY GİRİN (28.06.2014, 30.03.2020, 31.07.2023 sınırları için önemli)";
inline constexpr std::string_view SUPHE_SUC_DEFTER_YILI =
    "suç tarihi yazmıyor; ilam defter yılı ({}) varsayıldı — SUÇ TARİHİNİ GİRİN";
inline constexpr std::string_view SUPHE_SUC_OKUNAMADI = "suç tarihi okunamadı";

// Ilam row: law and article.
inline constexpr std::string_view SUPHE_TCK_DISI = "TCK dışı kanun: {} — oran ve suç türünü kontrol edin";
inline constexpr std::string_view SUPHE_765 = "765 sayılı (mülga) TCK — 1/2 ve ayda 6 gün indirim uygulanacak";
// The first mark takes the rejected article, the second the one accepted in its place.
inline constexpr std::string_view SUPHE_MADDE_GECERSIZ =
    "madde TCK {} geçersiz (TCK 345 madde); TCK {} kabul edildi — kontrol edin";
inline constexpr std::string_view SUPHE_MADDE_BOLU = "madde '/' okunamadı, {} varsayıldı — kontrol edin";
inline constexpr std::string_view SUPHE_MADDE_OKUNAMADI = "madde/fıkra okunamadı";

// Ilam row: sentence, rate and remarks.
inline constexpr std::string_view SUPHE_MUEBBET_AGIR = "AĞIRLAŞTIRILMIŞ MÜEBBET";
// Also contained in SUPHE_MUEBBET_AGIR, so code that searches for this word must test for the
// aggravated form first.
inline constexpr std::string_view SUPHE_MUEBBET = "MÜEBBET";
// Starts with a space so that it reads on directly after either of the two texts above.
inline constexpr std::string_view SUPHE_MUEBBET_EK =
    " hapis cezası — KS 5275 md. 107'ye göre yıl olarak hesaplanır, bihakkın tahliye müebbette 36, ağırlaştırılmışta 45 yıl (+ süreli cezalar)";
inline constexpr std::string_view SUPHE_CEZA_OKUNAMADI = "ceza süresi okunamadı";
// Has no mark: the detail has to be appended after the colon, because doldur would drop a value
// passed for it.
inline constexpr std::string_view SUPHE_CEZA_BELIRSIZ = "ceza süresi belirsiz: ";
// Marks in order: years, months, days. A swapped argument would still give a plausible sentence.
inline constexpr std::string_view SUPHE_CEZA_OCR = "ceza süresinde OCR düzeltmesi yapıldı → {} yıl {} ay {} gün";
inline constexpr std::string_view SUPHE_TEROR =
    "infaz türü 3713 s.K. md. 17 (terör) → terör hükümlüsü olarak işaretlendi (3/4, açık yok)";
// Mentions "tekerrür" only to deny it, so a search for that word alone would wrongly count this
// row as a repeat offence.
inline constexpr std::string_view SUPHE_108_9 =
    "infaz türünde 108/9 yazıyor (102/2, 103, 104/2-3, 188 için 3/4 özel oranı) — tekerrür DEĞİL";
inline constexpr std::string_view SUPHE_108 = "infaz türünde 5275 s.K. 108 (tekerrür) yazıyor → {}. kez mükerrir olarak işaretlendi";
// A suffix with its own leading space, worded to follow SUPHE_108.
inline constexpr std::string_view SUPHE_108_3_EK = " (108/3: ikinci defa tekerrür)";
inline constexpr std::string_view SUPHE_FIRAR = "infaz türünde 'firarlı' yazıyor → 765/647 ayda 6 gün indirimi UYGULANMAZ";
inline constexpr std::string_view SUPHE_647_TCK =
    "infaz türü 647 s.K. (1/2 + ayda 6 gün): 765 dönemi infaz kuralı uygulanacak — suç türü TCK maddesine göre";
inline constexpr std::string_view SUPHE_647_765 = "infaz türü 647 s.K. 19 (1/2, ayda 6 gün) → 765 sayılı (mülga) TCK cezası";
inline constexpr std::string_view SUPHE_647_KANUN =
    "infaz türü 647 s.K. (1/2 + ayda 6 gün): {} s.K. cezası 765 dönemi kuralıyla infaz edilir";
inline constexpr std::string_view SUPHE_MUK = "infaz türünde 'Mük.' yazıyor → {}. kez mükerrir olarak işaretlendi";
// The third mark is the sentence that caps the addition, expressed in days like the second.
inline constexpr std::string_view SUPHE_MUKERRIR_EK =
    "+MÜKERRİR: belgede {} + {} gün yazıyor — 108/2 gereği tekerrür eklemesi, tekerrüre esas cezayla ({} gün) sınırlı";
// Marks in order: the printed denominator, the part to be served, the row number. A printed 1/3
// read as the part taken off leaves 2/3 to serve.
inline constexpr std::string_view SUPHE_ORAN_INDIRIM =
    "belgede oran '1/{}' yazılmış: indirilen kısım gösterimi kabul edildi → {} yatar (yanlışsa '{}. ilam oran ...' ile düzeltin)";
inline constexpr std::string_view SUPHE_ORAN_BOLU = "oran '/' işareti okunamadı, {} varsayıldı";
inline constexpr std::string_view SUPHE_108_1_C =
    "infaz türünde 108/1-c yazıyor, oran yok: mükerrir 2/3 kabul edildi; birden fazla süreli ceza → KS en fazla 32 yıl (108/1-c)";
inline constexpr std::string_view SUPHE_ORAN_OKUNAMADI = "infaz oranı okunamadı";
// The detail is appended after the colon, as with SUPHE_CEZA_BELIRSIZ.
inline constexpr std::string_view SUPHE_OCR_GUVEN = "OCR güveni düşük: ";

// Credit lines.
inline constexpr std::string_view MAHSUP_VARSAYILAN_TUR = "Mahsup";
inline constexpr std::string_view MAHSUP_COCUK_EKI_TUR = "Çocukluk eki (Geçici 6/4)";
inline constexpr std::string_view NOT_MAHSUP_MASKELI = "mahsup satırında tarih maskelenmiş: {}";

// Document parser: after-passes and notes.
inline constexpr std::string_view SUPHE_GENEL_SUC_TARIHI =
    "ilam satırında suç tarihi yok; CEZA BİLGİLERİ'ndeki suç tarihi ({}) kullanıldı — ilamların suç tarihleri farklıysa düzeltin";
// The mark is the row number inside a ready-made reply, so row 2 gives '2. ilam madde 448'. It
// must be the row's sira for the reply to name the right row.
inline constexpr std::string_view SUPHE_ESKI_765 =
    "eski tip müddetname: ilam maddesi yazmıyor; 765 sayılı TCK varsayıldı (oran maddeden bağımsız 1/2). DS/açık türü için madde girilebilir: '{}. ilam madde 448'";
inline constexpr std::string_view SUPHE_ESKI_DIGER =
    "eski tip müddetname: ilam maddesi yazmıyor; 'Diğer suçlar' kuralı varsayıldı. Oran ve DS/açık için maddeyi girin: '{}. ilam madde 142/1'";
// Marks in order: the parts taken over, the number of the list entry, the entry's text. The first
// may contain "madde" or "suç tarihi", so this text matches those keys itself.
inline constexpr std::string_view SUPHE_ICTIMA_LISTESI =
    "ilam satırında eksik olan {} belgenin altındaki içtima listesinden ({}. ilam: «{}») alındı — kontrol edin";
inline constexpr std::string_view NOT_KISA_BICIM =
    "Kısa biçim müddetname ('Mahkumlar İçin'): ilam satırlarında suç tarihi ve madde yazmıyor — hesap için kullanıcıya sorulur.";
inline constexpr std::string_view SUPHE_KISA_BICIM_MADDE =
    "kısa biçim: ilam maddesi yazmıyor — 'Diğer suçlar' varsayıldı; maddeyi girin ('{}. ilam madde 142/1')";
inline constexpr std::string_view SUPHE_MADDE_YAZMIYOR =
    "ilam maddesi yazmıyor; oran belgeden okundu, suç türü bilinmediği için 'Diğer suçlar' kuralı varsayıldı — DS/açık/istisna için maddeyi girin: '{}. ilam madde 142/1'";
inline constexpr std::string_view NOT_MAHSUP_TOPLAM_KULLANILDI = "mahsup satırları okunamadı; TOPLAM {} gün kullanıldı";
// Avoids the word "belirsiz", so a sentence settled by the total no longer matches
// ANAHTAR_BELIRSIZ or ANAHTAR_CEZA_BELIRSIZ through this text.
inline constexpr std::string_view SUPHE_TOPLAMLA_SECILDI = "ceza süresi CEZASI toplamıyla doğrulanarak seçildi → {} yıl {} ay {} gün";
inline constexpr std::string_view NOT_TOPLAMLA_COZULDU = "{} belirsiz ceza süresi, toplamla tutarlı tek seçenekle çözüldü.";

}  // namespace kovelti
