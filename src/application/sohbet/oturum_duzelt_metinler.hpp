// Texts of the corrections and entered facts: the row prompt, the entered document
// fields, the childhood option, escape, high security, sex and special circumstances.
#pragma once
#include <array>
#include <string_view>

namespace kovelti {

// Row corrections beyond the pending-answer fields.
inline constexpr std::string_view DUZELT_ANLASILMADI =
    "Neyin düzeltileceğini anlayamadım. 'yardım' yazarak örnekleri görebilirsiniz.";
// The names listed here are typed by hand, while the check uses ISARET_ADLARI; a new mark has to
// be added in both places.
inline constexpr std::string_view ISARET_BILINMIYOR =
    "'{}' bir işaret adı değil. İşaretler: ese_karsi, yakina_karsi, savunamayan, etkin_pismanlik, "
    "orgutten_ayrildi, orgut_faaliyeti, teror, deprem.";
// The answer to an empty law name, which would otherwise be taken as the penal code.
inline constexpr std::string_view KANUN_BICIMI = "Kanunu '6136' veya 'TCK' biçiminde yazın.";
// States the limits that ilam_cezasi_makul tests; the 40 in the text does not follow
// ILAM_CEZASI_EN_COK_YIL by itself.
inline constexpr std::string_view CEZA_MAKUL_DEGIL =
    "Ceza süresini '1 yıl 8 ay 25 gün' biçiminde yazın.\nBir ilamın cezasında ay 12'den, gün 30'dan az olur ve süreli hapis 40 yılı geçmez.";
// Inclusive, and only without further months or days: 40 years passes, 40 years 1 month does not.
inline constexpr int ILAM_CEZASI_EN_COK_YIL = 40;
// Must start with the colon, because that is what the mark handler looks for; the suffix also
// shows up in the note on the row.
inline constexpr std::string_view ISARET_KALDIR_EKI = ":kaldir";

// The correction prompt.
inline constexpr std::string_view SATIR_ARALIGI_ILAM = "İlam numarası 1 ile {} arasında olmalı.";
// Six places: row number, article, its name, crime date, sentence and rate. The last three show
// "?" when the document lacks them.
inline constexpr std::string_view DUZELT_SOR_1 = "{}. ilam şu an: {} {} · suç {} · ceza {} · oran {}";
inline constexpr std::string_view DUZELT_SOR_2 = "Neyi düzelteyim? Sadece yeni değeri yazmanız yeterli, örneğin:";
// The first of two example lines; the prompt joins its parts with line breaks, so none of them
// ends with one.
inline constexpr std::string_view DUZELT_SOR_3 =
    "  '1 yıl 8 ay' (ceza süresi)   '25.06.2023' (suç tarihi)   '2/3' (oran)   '142/2-h' (madde)";
inline constexpr std::string_view DUZELT_SOR_4 =
    "  'mükerrir' / 'mükerrir değil'   'kesinleşme 01.05.2023'   ('iptal' ile vazgeçebilirsiniz)";

// Entered document fields.
inline constexpr std::string_view GUN_BICIMI = "Mahsup toplamını gün sayısı olarak yazın (örn. 124).";
// A total may carry more than 11 months or 29 days, as the example does; the limits for a single
// ilam would refuse its 40 months.
inline constexpr std::string_view TOPLAM_CEZA_BICIMI = "Toplam cezayı '5 yıl 40 ay 48 gün' biçiminde yazın.";

// The recidivism comparison of the basis sentence.
inline constexpr std::string_view TEKERRUR_LEHE_1 = "{}. ilam — tekerrüre esas ceza {} gün (5275 md. 108/2):";
// Days, rate and product, in that order.
inline constexpr std::string_view TEKERRUR_LEHE_A = "  (a) ceza {} gün × {} = {} gün";
// Five places: days, rate, product, the days added, and the sum. With 600 days, a rate of 2/3 and
// 90 days added it reads 600 × 2/3 = 400 + 90 = 490.
inline constexpr std::string_view TEKERRUR_LEHE_B = "  (b) ceza {} gün × {} = {} + {} = {} gün";
// The first place suits one of the two names below, whose own rate has to be filled in beforehand;
// the second is that option's number of days.
inline constexpr std::string_view TEKERRUR_LEHE_SON =
    "  → Hükümlü LEHİNE olan: {} ({} gün). Hesap buna göre yapılır.";
inline constexpr std::string_view TEKERRUR_LEHE_A_ADI = "(a) ceza × {}";
inline constexpr std::string_view TEKERRUR_LEHE_B_ADI = "(b) ceza × {} + tekerrüre esas ceza";

// The childhood option.
inline constexpr std::string_view COCUK_BELGE_YOK =
    "Önce bir müddetname yükleyin; çocukluk seçeneği belgeye göre uygulanır.";
inline constexpr std::string_view COCUK_SECILDI = "Çocukluk mahsubu Seçenek {} seçildi: {}.\nGerekçe: {}";
// Has a single place for the option number, unlike COCUK_SECILDI, which also names the option and
// gives a reason.
inline constexpr std::string_view COCUK_SECILDI_ETKISIZ =
    "Çocukluk mahsubu Seçenek {} seçildi.\nBu belgede 18 yaşından önce kurumda geçen süre yok; seçenek hesabı "
    "değiştirmez.";
inline constexpr std::string_view COCUK_SECENEK_BICIMI = "Çocukluk seçeneği 1, 2 veya 3 olmalı.";

// Escape reports.
struct FirarMetni {
    // The fixed value that identifies a report; metin is the wording for the user, kept without
    // capital or full stop so that it fits inside a sentence such as FIRAR_KAYDEDILDI.
    std::string_view deger;
    std::string_view metin;
};
// The size is written out: a sixth pair does not compile until the 5 is raised, and a number too
// high would leave an empty entry at the end.
inline constexpr std::array<FirarMetni, 5> FIRAR_METINLERI = {{
    {"kapali", "kapalı kurumdan firar"},
    {"acik_ilk", "açık kurumdan ilk kez firar"},
    {"yok", "firar yok"},
    {"egitimevi", "firar çocuk eğitimevinden (açığa engel değil)"},
    {"egitimevi_degil", "firar çocuk eğitimevi dışından (açığa engel)"},
}};
inline constexpr std::string_view FIRAR_KAYDEDILDI = "Kaydedildi: {}.";
inline constexpr std::string_view FIRAR_ANLASILMADI =
    "Firar bilgisini anlayamadım: 'kapalıdan firar', 'açıktan ilk firar', 'firar yok', 'eğitimevinden firar' "
    "veya 'eğitimevi dışından firar' yazın.";
// The two "egitimevi" values belong to the document, so they need one to be loaded.
inline constexpr std::string_view FIRAR_BELGE_GEREKIR =
    "Eğitimevi bilgisi belgeye yazılır: önce bir müddetname ekleyin.";

// The open-institution checklist.
inline constexpr std::string_view ACIK_GIRDI_YOK = "Açık kontrolü için önce eksik bilgileri tamamlayın ('devam').";
inline constexpr std::string_view ACIK_EKSIK = "Açık kontrolü için önce şu bilgi gerekli: {}";
inline constexpr std::string_view ACIK_BASLIK = "AÇIK KURUMA AYRILMA — en erken {} (KS {})";
// Only the KS date has a place here, because there is no earliest date to show; ACIK_BASLIK takes
// two.
inline constexpr std::string_view ACIK_BASLIK_YOK = "AÇIK KURUMA AYRILMA — AYRILAMAZ / hakkı yok (KS {})";
inline constexpr std::string_view ACIK_YONETMELIK =
    "Açık Ceza İnfaz Kurumlarına Ayrılma Yönetmeliği (son değişiklik RG 4/6/2025-32920):";
inline constexpr std::string_view ACIK_SATIR = "  {} md. {}: {}";
inline constexpr std::string_view ACIK_UYGULANANLAR = "Hesapta uygulananlar:";
inline constexpr std::array<std::string_view, 3> ACIK_NEDEN_IZLERI = {"Açık Yön", "GM10_6", "GM9_6"};

// High security, sex, special circumstances.
inline constexpr std::string_view YG_KAYDEDILDI = "Yüksek güvenlikliye giriş {} olarak kaydedildi.";
// Starts with a space so that it can follow the full stop of YG_KAYDEDILDI.
inline constexpr std::string_view YG_BELGE_YOK = " Müddetname ekleyince hesaplanır.";
inline constexpr std::string_view CINSIYET_KAYDEDILDI =
    "Hükümlünün cinsiyeti '{}' olarak kaydedildi (özel infaz usulleri ve 105/A/3 değerlendirmesinde kullanılır).";
inline constexpr std::string_view CINSIYET_ANLASILMADI = "Cinsiyeti 'kadın' veya 'erkek' olarak yazın.";

// Pairs a fixed code with the label meant for the reader; the label can be reworded without
// touching the code.
struct OzelDurumEtiketi {
    std::string_view kod;
    std::string_view etiket;
};
// As with the escape texts, the size has to grow with each new entry.
inline constexpr std::array<OzelDurumEtiketi, 2> OZEL_DURUMLAR = {{
    {"kadin_0_6", "0-6 yaş çocuğu olan kadın hükümlü (105/A/3-a; 30.03.2020 öncesi suçlarda GM 6/2)"},
    {"agir_hasta", "Ağır hastalık/engellilik/kocama (105/A/3-b)"},
}};
inline constexpr std::string_view OZEL_DURUM_EKLENDI = "Özel durum eklendi: {}";
inline constexpr std::string_view OZEL_DURUM_KALDIRILDI = "Özel durum kaldırıldı: {}";
// Names the circumstances in everyday words, so a new entry in OZEL_DURUMLAR should be mentioned
// here as well.
inline constexpr std::string_view OZEL_DURUM_BILINMIYOR =
    "Bu özel durumu tanımıyorum: '0-6 yaş çocuğu olan kadın' veya 'ağır hasta' yazın.";

}  // namespace kovelti
