// The texts of the hypothetical calculations: the period names, the head and focus
// lines, the table, the notes and the paragraph options.
#pragma once
#include <string_view>

namespace kovelti::varsayim_metin {

// The four period names join without a gap or an overlap: each starts the day after the one before
// ends, 31.03.2020 after 30.03.2020, 01.08.2023 after 31.07.2023 and 04.06.2025 after 03.06.2025.
// A boundary that moves has to change in both neighbouring texts.
inline constexpr std::string_view DONEM_1 = "Suç 30.03.2020 ve öncesi";
inline constexpr std::string_view DONEM_2 = "Suç 31.03.2020 – 31.07.2023";
inline constexpr std::string_view DONEM_3 = "Suç 01.08.2023 – 03.06.2025";
inline constexpr std::string_view DONEM_4 = "Suç 04.06.2025 ve sonrası";
// Its dates also lie inside the range DONEM_1 names, so this label marks off an older part of that
// period rather than extending the row of four.
inline constexpr std::string_view DONEM_765 = "765 dönemi (01.06.2005 öncesi)";
inline constexpr std::string_view DONEM_TARIHLI = "Suç tarihi {}";
// The slot takes a label, and the text splits it by the date after "kes.": 31.07.23 itself belongs
// to this side, the next day to KES_SONRA.
inline constexpr std::string_view KES_ONCE = "{} / kes. ≤31.07.23";
inline constexpr std::string_view KES_SONRA = "{} / kes. >31.07.23";
// Wraps the message of a DegerHatasi caught in cevap(); an EksikBilgi passes through there without
// this prefix.
inline constexpr std::string_view EKSIK = "Eksik bilgi: {}";

// The last two slots touch, so the repeat texts bring their own comma and space: YETISKIN followed
// by ILK_SUC reads "(yetişkin, ilk suç)".
inline constexpr std::string_view GENEL_BAS = "Suç türü yazılmadı → GENEL SUÇ varsayıldı: {} ({}{})";
inline constexpr std::string_view MADDE_BAS = "{} {} → {} ({}{})";
inline constexpr std::string_view COCUK = "ÇOCUK";
inline constexpr std::string_view YETISKIN = "yetişkin";
inline constexpr std::string_view MUKERRIR = ", {}. kez mükerrir";
inline constexpr std::string_view ILK_SUC = ", ilk suç";
inline constexpr std::string_view ESIT = " (= {})";
inline constexpr std::string_view BUTUN_DONEMLER = "{} (bütün dönemlerde)";

// The focus lines have no slot; each ends in a space so that its value can be appended directly.
inline constexpr std::string_view ODAK_ORAN = "► Koşullu salıverme (infaz) oranı: ";
inline constexpr std::string_view ODAK_KS_SURE = "► Koşullu salıvermeye kadar yatacağı süre: ";
inline constexpr std::string_view ODAK_DS = "► Denetimli serbestlik süresi: ";
inline constexpr std::string_view ODAK_ACIK = "► Açığa ayrılma: ";
inline constexpr std::string_view ODAK_GIRIS = "► Girişten sonra (mahsupsuz): ";
inline constexpr std::string_view HAKKI_YOK = "hakkı yok";
inline constexpr std::string_view KS_DEN_ONCE = "KS'den {} yıl önce";
inline constexpr std::string_view YOK = "yok";
inline constexpr std::string_view GUN_SONRA = "{} gün sonra";
inline constexpr std::string_view GUN = "{} gün";
inline constexpr std::string_view YIL = "{} yıl";
inline constexpr std::string_view SURE_GUN = "{} ({} gün)";
inline constexpr std::string_view SURE_G = "{} ({} g)";

inline constexpr std::string_view DONEM = "Dönem";
inline constexpr std::string_view KS_ORANI = "KS oranı";
inline constexpr std::string_view KS_SURESI = "KS süresi";
// One string carries two column headings, so its inner spaces are part of the table's alignment,
// as are the leading ones of GIRISTEN.
inline constexpr std::string_view DS_ACIK = "DS    Açık";
inline constexpr std::string_view GIRISTEN = "     DS (girişten)  Açık (girişten)";
inline constexpr std::string_view INDIRIM_765 = " −6g/ay";

// With the note's year of 365 and month of 30 days, 1 year 6 months is 365 + 180 = 545 days. The
// third slot follows the full stop directly, which is why ILAM_NOTU opens with a space.
// secenek_govdesi() recognises this line by its opening "Ceza:".
inline constexpr std::string_view CEZA_NOTU =
    "Ceza: {} = {} gün (yıl 365, ay 30 gün; tefrik, küsurat aşağı).{} 'Girişten' süreler mahsupsuz, tek dosya, iyi "
    "hal ve giriş = bugün varsayımıyladır.";
inline constexpr std::string_view ILAM_NOTU = " İlamda '{} yıl {} ay' yazıyorsa {} gün sayılır.";
// The tenth is rounded up here and down in ONDA_BAKANLIK: for 365 days, 36.5 becomes 37 here and
// 36 there.
inline constexpr std::string_view ONDA_SATIRI =
    "{}: 105/A/1 (7550 s.K.) — DS için KS süresinin en az onda biri kurumda geçmeli: {} gün (kanun lafzı, küsurat "
    "yukarı).";
inline constexpr std::string_view ONDA_BAKANLIK = " Bakanlık uygulamasıyla (küsurat aşağı) {} gün → DS girişten {} gün sonra.";
// secenek_govdesi() drops the line that opens with these words from each option; SECENEK_SONU
// states the rule once for the whole list.
inline constexpr std::string_view GERIYE_SAYILIR =
    "DS ve açık süreleri koşullu salıverme tarihinden geriye sayılır. GM 10/6 için tüm dosyaların 31.07.2023 ve "
    "öncesi olması gerekir; tek dosya varsayılmıştır.";
inline constexpr std::string_view GENEL_UYARI =
    "! Örgüt, terör, cinsel suç, kasten öldürme, uyuşturucu ticareti gibi suçlarda oran ve DS farklıdır; suç adını ya "
    "da maddeyi de yazın (ör. 'uyuşturucu ticareti 18 ay ds ne zaman'). Tarihli tam hesap için 'Sanal müddetname' "
    "sekmesini kullanın.";
inline constexpr std::string_view UYARILAR = "Uyarılar:";
inline constexpr std::string_view UYARI_SATIRI = "  ! {}";

inline constexpr std::string_view FIKRA_GEREKLI = "TCK {} için fıkra/bent gerekli.";
inline constexpr std::string_view SECENEK_BASI = "TCK {}. maddede infaz oranı FIKRA/BENDE göre değişiyor; seçenekler ayrı ayrı:";
// Must stay a literal part of SECENEK_BASI: the handlers search the finished reply for it to
// decide whether a paragraph choice is now pending.
inline constexpr std::string_view SECENEK_ISARETI = "FIKRA/BENDE göre değişiyor";
inline constexpr std::string_view SECENEK_SATIRI = "■ {} — {}";
inline constexpr std::string_view SECENEK_SONU =
    "DS ve açık süreleri koşullu salıverme tarihinden geriye sayılır. Tek fıkrayı görmek için 'fıkra 1' (veya '2. "
    "fıkra', '3-a') yazın.";
inline constexpr std::string_view HANGI_SUC =
    "Hangi suç için? Örneğin 'cinsel saldırı 102/1 infaz oranı' veya 'TCK 86/3-a oranı' yazın.";
// The first slot takes the error message as thrown, the second the option labels joined by commas.
inline constexpr std::string_view GECERLI_SECENEKLER = "{} Geçerli seçenekler: {}";

inline constexpr std::string_view SIFIR_CEZA =
    "Ceza süresi 0 olamaz. Süreyi yıl, ay ve gün olarak yazın (örn. '5 yıl hapis alan biri ne zaman çıkar').";
inline constexpr std::string_view SUC_TARIHI_BICIMI =
    "Suç tarihi '{}' geçerli bir tarih değil. GG.AA.YYYY biçiminde yazın ya da tarihsiz sorun (bütün dönemler "
    "hesaplanır).";
inline constexpr std::string_view COK_UZUN_CEZA =
    "Yazdığınız ceza ({}) varsayımsal hesap için fazla uzun: en çok {} yıllık bir ceza hesaplanır. Süreyi kontrol edip "
    "yeniden yazın.";

}  // namespace kovelti::varsayim_metin
