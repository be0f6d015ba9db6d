// The texts of the discipline and good-conduct dialogue: the questions, the refusals
// and the lines that report a recorded punishment and its effect.
#pragma once
#include <string_view>

namespace kovelti::disiplin_metin {

// Holds the wording of the dialogue as constants that live as long as the program. Each "{}" is a
// place that bicimle fills from its argument list in order, so moving or adding a place means
// changing the calls as well. Several texts are fragments that bring their own leading space, dash
// or line break and are joined into one answer. The date 01.08.2017 is written out in many of them
// and has to agree with GECICI8_SINIRI, which decides the case in the code.
inline constexpr std::string_view GUN = "{} gün";
inline constexpr std::string_view AY = "{} ay";
inline constexpr std::string_view YIL = "{} yıl";
inline constexpr std::string_view SURESIZ = "süresiz";
// First the range of the punishment, then the good-conduct rule, as in "ceza 1-10 gün · iyi hal:
// infaz bitişinden 6 ay sonra".
inline constexpr std::string_view BILGI = "ceza {} · iyi hal: {}";
// The starting point comes first and the waiting period second: "infaz bitişinden" and "6 ay" give
// "infaz bitişinden 6 ay sonra". The two starting points below already carry their case ending.
inline constexpr std::string_view IYI_HAL_SONRA = "{} {} sonra";
inline constexpr std::string_view KARARDAN = "karardan";
inline constexpr std::string_view INFAZ_BITISINDEN = "infaz bitişinden";
inline constexpr std::string_view KARARLA_KALKAR = "kararla birlikte kalkar";

// Begins with a line break, so it can follow a finished sentence directly.
inline constexpr std::string_view SURE_ONERI =
    "\n{} hücre cezası '{}' kapsamındadır. Onu kastettiyseniz '{}' yazın (süre korunur).";
// Six places; the fifth comes straight after the full stop, so its text must bring its own
// separator, as SURE_ONERI does, or be empty.
inline constexpr std::string_view SURE_UYUSMUYOR =
    "⚠ '{}' cezası kanuna göre {} olabilir ({}). Yazdığınız süre ({}) bu cezayla uyuşmuyor.{}\n"
    "Lütfen doğru süreyi yazın (örn. '{}').";

inline constexpr std::string_view TUR_GIRIS =
    "Disiplin cezası iyi hali, dolayısıyla AÇIK, DS ve KOŞULLU tarihlerini erteler (5275 md. 48). Doğru "
    "hesaplamam için birkaç bilgi soracağım.";
inline constexpr std::string_view TUR_SORU = "Hangi disiplin cezası? Numarasını yazın:";
inline constexpr std::string_view TUR_SORU_COCUK = "Hangi disiplin cezası? Numarasını yazın (ÇOCUK hükümlü cezaları):";
// The third place goes on a line of its own, indented by seven spaces.
inline constexpr std::string_view TUR_SATIRI = "  {}) {}\n       {}";
inline constexpr std::string_view TUR_SONU =
    "(Birden fazla ceza varsa birer birer ekleyeceğiz. 'iptal' ile vazgeçebilirsiniz.)";
inline constexpr std::string_view GECERSIZ_KOD = "'{}' bu hükümlü için geçerli bir disiplin cezası değil.";
inline constexpr std::string_view ETIKET_BILGI = "'{}': {}";
// The answer is a decision date, not an end of execution; kayit_basi later prints it with
// KAYIT_KARAR.
inline constexpr std::string_view COCUK_KARAR_SORU =
    "Çocuklarda süre KARAR tarihinden başlar (48/5). Disiplin kararının tarihi nedir? (GG.AA.YYYY)";
inline constexpr std::string_view VERILIS_SORU = "Bu ceza hangi tarihte verildi (kesinleşti)? GG.AA.YYYY yazın.";
inline constexpr std::string_view BASLANGIC_SORU = "Cezanın infazı hangi tarihte başladı?";
inline constexpr std::string_view BASLANGIC_SURE_SORU = "Cezanın infazı hangi tarihte başladı ve ne kadar sürdü?";
inline constexpr std::string_view ORNEK_SABIT = "  Örnek: '10.01.2026'";
inline constexpr std::string_view ORNEK_SURELI = "  Örnek: '10.01.2026 {}'";
inline constexpr std::string_view BITIS_IPUCU = "  İnfazın bittiği tarihi biliyorsanız: 'bitiş 10.03.2026'";
// Four places; the last repeats the typed date, so the user can copy the "bitiş" form when that
// date was really the end.
inline constexpr std::string_view SURE_SORU =
    "Başlangıç {}. {}\nCeza ne kadar sürdü? ({} arası)\nYazdığınız tarih aslında bitiş tarihiyse 'bitiş {}' yazın.";
inline constexpr std::string_view TARIH_BICIMI =
    "'{}' geçerli bir tarih değil. Tarihi GG.AA.YYYY biçiminde yazın (örn. '10.01.2026').";

// Opens the report; exactly one of the next three fragments follows, then KAYIT_SURE if a duration
// is known: "… — infaz 10.01.2026 – 10.03.2026 (2 ay)".
inline constexpr std::string_view KAYDEDILDI = "Disiplin cezası kaydedildi: {}";
inline constexpr std::string_view KAYIT_KARAR = " — karar {}";
inline constexpr std::string_view KAYIT_INFAZ = " — infaz {} – {}";
inline constexpr std::string_view KAYIT_BITIS = " — infaz bitişi {}";
inline constexpr std::string_view KAYIT_SURE = " ({})";
inline constexpr std::string_view GECICI8_ARANMAZ =
    "5275 Geçici 8: eylem 01.08.2017 öncesi → 48. madde süresi aranmaz, infaz edildiği için kurulun iyi hal kararıyla "
    "kaldırılabilir → İYİ HAL en erken {}.";
// The waiting period comes before the resulting date, in the same order as in MADDE_48_5, so
// etki_metni can pass both the same arguments.
inline constexpr std::string_view MADDE_48_4 =
    "5275 md. 48/4: infazın bitiminden {} sonra kaldırılır → İYİ HAL tarihi {}.";
inline constexpr std::string_view MADDE_48_5 = "5275 md. 48/5: karar tarihinden {} sonra kaldırılır → İYİ HAL tarihi {}.";
// Fills the waiting period's place when there is none, so that the sentence reads "infazın
// bitiminden hemen sonra".
inline constexpr std::string_view HEMEN = "hemen";
inline constexpr std::string_view MADDE_SATIRI = "  • {}";
inline constexpr std::string_view ONCE_OLMAZ =
    "Bu tarihten önce açığa ayrılamaz, DS'ye çıkamaz, koşullu salıverilemez (KS ertelemesi hakederek tarihini "
    "geçemez — 48/3-b).";
// The number is counted after the new record has been added, so the first punishment reports 1.
inline constexpr std::string_view KAYIT_SAYISI =
    "Kayıtlı disiplin cezası sayısı: {}. Başka ceza varsa 'disiplin cezası var' yazın; hepsini kaldırmak için "
    "'disiplin yok'. (48/2: ceza kaldırılmadan yeni eylemde bir üst ceza uygulanır.)";
// Offers "geç" for an unknown date; _k_disiplin_eylem recognises that choice as an empty value,
// not by the word.
inline constexpr std::string_view EYLEM_SORU =
    "EYLEM TARİHİ? Bu cezanın infazı 01.08.2017'ye yakın bitmiş. Neden önemli: 5275 Geçici 8 — 01.08.2017'den "
    "ÖNCEKİ eylemlerden verilen disiplin cezaları, infaz edilmişse 48. maddedeki süre beklenmeden kurulun iyi hal "
    "kararıyla kaldırılır (devlet güvenliği, TCK 220, cinsel suçlar, 3713 ve 9/3 kapsamı hariç). Eylem tarihini "
    "yazın (GG.AA.YYYY) ya da bilmiyorsanız 'geç' yazın.";
inline constexpr std::string_view BELGESIZ = "Müddetname eklediğinizde tarihler buna göre hesaplanır.";
inline constexpr std::string_view ETKI_BASI = "Tarihlere etkisi (önce → sonra):";
// Label, date before and date after; an absent date is shown as YOK.
inline constexpr std::string_view ETKI_SATIRI = "  {}: {} → {}";
inline constexpr std::string_view ERTELENDI = "   (ertelendi)";
inline constexpr std::string_view YOK = "yok";
inline constexpr std::string_view ACIK = "Açık";
inline constexpr std::string_view DS = "DS";
inline constexpr std::string_view KOSULLU = "Koşullu";

inline constexpr std::string_view KAYIT_YOK = "Kayıtlı disiplin cezası yok.";
inline constexpr std::string_view EYLEM_BILINMIYOR = "Eylem tarihi bilinmeden 48. madde süresiyle devam ediliyor.";
// The act date appears as the user typed it, the end date as the program formats it.
inline constexpr std::string_view EYLEM_SONRA =
    "Eylem tarihi ({}) infaz bitişinden ({}) sonra olamaz. Tekrar yazın ya da 'geç'.";
inline constexpr std::string_view EYLEM_BICIMI = "Eylem tarihini GG.AA.YYYY biçiminde yazın ya da bilmiyorsanız 'geç' yazın.";
inline constexpr std::string_view EYLEM_GECICI8 =
    "Eylem {}: 01.08.2017 öncesi → 5275 Geçici 8 uygulanır. 48. madde süresi aranmaz; ceza infaz edildiği için "
    "kurulun İYİ HAL KARARIYLA kaldırılabilir → iyi hal en erken {}.\n"
    "Not: hükümlü 9/3 kapsamındaysa (tehlikeli hâl nedeniyle yüksek güvenlikli) uygulanmaz.";
// Supplies both "ancak" and the closing full stop, so the reason put in must have no "ancak" of
// its own.
inline constexpr std::string_view EYLEM_ISTISNA = "Eylem {} 01.08.2017 öncesi, ancak {}.";
inline constexpr std::string_view ISTISNA_VAR = "istisna var";
inline constexpr std::string_view EYLEM_SONRASI =
    "Eylem {}: 01.08.2017 sonrası → Geçici 8 uygulanmaz; 48. madde süresi geçerli (iyi hal {}).";

inline constexpr std::string_view EKLE_BICIMI = "Tarihi GG.AA.YYYY biçiminde yazın (örn: 'disiplin ziyaretçi 10.01.2027').";
// Name, end date and the total including this one.
inline constexpr std::string_view EKLENDI =
    "Disiplin cezası eklendi: {}, infaz bitişi {} (toplam {} ceza). İyi hal tarihi 5275 md. 48'e göre hesaplanacak.";
inline constexpr std::string_view HUCRE_VARSAYILDI =
    "(44/2 mi 44/3 mü belirtilmedi; 44/2 kabul edildi — gerekirse 'disiplin hücre 44/3 GG.AA.YYYY')";

inline constexpr std::string_view IYI_HAL_BICIMI = "Tarihi GG.AA.YYYY biçiminde yazın (örn: 'iyi hal 15.03.2027').";
inline constexpr std::string_view IYI_HAL_KAYDEDILDI =
    "Disiplin: iyi hal kazanma tarihi {} olarak kaydedildi. Bu tarihten önce açık, DS ve koşullu salıvermeden "
    "yararlanılamaz.";
inline constexpr std::string_view KAYITLAR_KALDIRILDI = "Disiplin kayıtları kaldırıldı (iyi halli kabul edildi).";
// Takes the place of the next step when no document is loaded.
inline constexpr std::string_view BELGE_YUKLEYIN = "Şimdi müddetname yükleyebilirsiniz.";

}  // namespace kovelti::disiplin_metin
