// The texts of the law lookup and the ilam query answers ({} marks a slot
// filled by the caller, in order).
#pragma once
#include <string_view>

namespace kovelti::sorgu_metin {

// The fixed answer about Law 5275, line by line.
inline constexpr std::string_view INFAZ_5275[] = {
    "📚 5275 sayılı Ceza ve Güvenlik Tedbirlerinin İnfazı Hakkında Kanun — Kovelti'nin kullandığı hükümler",
    "",
    "Bu kanun suç tanımlamaz; cezaların NASIL infaz edileceğini düzenler. Kovelti'nin hesapları bu kanuna dayanır:",
    "• md. 9/5 — yüksek güvenlikli kurumdan gönderilme süreleri",
    "• md. 14 — açık ceza infaz kurumları (14/2: doğrudan açığa alınanlar, İİK tazyik hapsi dahil)",
    "• md. 16-17 — infazın ertelenmesi / geri bırakılması",
    "• md. 39-48 — disiplin cezaları ve kaldırılması (iyi hâl)",
    "• md. 89/3 — özel kurul / mevcut kurul (değerlendiren kurul)",
    "• md. 99 — cezaların toplanması (KS için)",
    "• md. 105/A — denetimli serbestlik (1 yıl; 105/A/3 özel durumlar; ihlal ve geri gönderme)",
    "• md. 106/9 — adli para cezasından çevrilen hapis: 1/1, KS ve DS yok",
    "• md. 107 — koşullu salıverilme oranları (1/2, 2/3, 3/4; müebbet 24/30 yıl; birden fazla cezada 28 yıl tavanı)",
    "• md. 108 — mükerrirlik (1. kez 2/3, 2. kez 3/4; 108/2 ekleme sınırı; 32 yıl tavanı)",
    "• md. 110 — özel infaz usulleri (hafta sonu, gece, konutta infaz)",
    "• Geçici 5, 6, 8, 9, 10 — dönemsel kurallar (DS 3/4 yıl, Covid izni, disiplin silinmesi, +3 yıl)",
    "",
    "Bir maddeyi sormak için örneğin: 'md. 107 nedir', 'geçici 10 nedir', 'mükerrirlik nedir', '105/A şartları'.",
    "Kanunların robotça nasıl yorumlandığı için üstteki '📚 Kanunlar' sekmesine bakabilir ya da '6136 sayılı kanun' "
    "yazabilirsiniz.",
};

// Law text from a law-table row; the "Diğer Suçlar" figures come from the rule set.
inline constexpr std::string_view KANUN_TANIMSIZ =
    "{} sayılı kanun kural dosyasında tanımlı değil. Bu kanundan bir ilam gelirse robot 'Diğer Suçlar' kuralını ({}, "
    "DS {}, açık {}) uygular ve 'suç türünü kontrol edin' uyarısı verir.";
// The slots of these texts are filled by position, so reordering a sentence means reordering the
// arguments in kanun_metni.cpp too.
inline constexpr std::string_view KANUN_BASLIK = "📚 {} — Kovelti'nin yorumu";
inline constexpr std::string_view KANUN_UYGULAMA = "► {}";
inline constexpr std::string_view SABIT_TUR = "• Suç türü: {}";
inline constexpr std::string_view SABIT_ORAN = "• KS oranı: yetişkin {} · çocuk {}";
inline constexpr std::string_view SABIT_DS_ACIK = "• Denetimli serbestlik: {} · Açık: {}";
// Rule name, then the number of groups; one GRUP_SATIRI follows for each group shown.
inline constexpr std::string_view KURAL_GRUPLAR = "• Kural: {} — {} grup:";
// Type, adult rate, child rate, DS, open prison, then the article list, which the caller has
// already shortened.
inline constexpr std::string_view GRUP_SATIRI = "   – {}: yetişkin {}, çocuk {}, DS {}, açık {}  [{}]";
inline constexpr std::string_view OZEL_DURUM = "• Özel durum: {}";
inline constexpr std::string_view ACIKLAMA = "Açıklama ve dayanak: {}";
inline constexpr std::string_view UYARI = "Uyarı: {}";
inline constexpr std::string_view MADDE_ADLARI = "Madde adları: {}";
inline constexpr std::string_view TAKMA_ADLAR = "Belgede şöyle de yazılabilir: {}";
// The dates and year counts are plain text, not read from the rule set. The only slot is the
// example near the end.
inline constexpr std::string_view GECICI_NOT =
    "Not: Buradaki DS ve açık süreleri temel kuraldır. Robot hesapta suç tarihine göre Geçici 6 (30.03.2020'ye kadarki "
    "suçlarda DS 3 yıl, bazı hâllerde 4 yıl) ve Geçici 10/6 (31.07.2023'e kadarki suçlarda DS ve açık +3 yıl) "
    "uzatmalarını da uygular; dönem dönem görmek için örneğin '{} ds kaç yıl' yazın.";
// The slot takes a complete sample question, for instance "6136 13 oranı".
inline constexpr std::string_view ORAN_ORNEGI =
    "Bir maddenin oranı için örneğin '{}' yazın. Bütün kanunların tablosu üstteki '📚 Kanunlar' sekmesinde.";
inline constexpr std::string_view TCK_DS_ORNEGI = "TCK 188";
inline constexpr std::string_view TCK_ORAN_ORNEGI = "TCK 142/2-h oranı";
// The leading blank matters, because this is glued straight onto the code and article.
inline constexpr std::string_view ORAN_ORNEGI_EKI = " oranı";
inline constexpr std::string_view DEVAMI = " …";

// Ilam query answers.
inline constexpr std::string_view SATIR_BASI = "{}. ilam — {} {}";
// Starts with a comma because the head before it is trimmed, and ends after "oran " because
// oran_kismi supplies the rest.
inline constexpr std::string_view SATIR_GOVDE = ", {}, suç {}, oran ";
inline constexpr std::string_view INDIRIM_YAZILI = "{} (belgede '{}' indirim olarak yazılı)";
// Printed in the place of a rate when the document gives none and the sentence was converted from
// a fine.
inline constexpr std::string_view BIHAKKIN_106_9 = "bihakkın (106/9 paradan çevrilen)";
inline constexpr std::string_view ILAM_YOK = "Belgede ilam bulunamadı.";
// Not only shown but searched for: muebbet_mi looks for these exact bytes in the sentence text, so
// a change here alters which ilams count as life sentences.
inline constexpr std::string_view MUEBBET = "müebbet";
// Carries its own colon and blank, since the life sentences follow on the same line, separated by
// "; ".
inline constexpr std::string_view EN_AGIR_MUEBBET = "En ağır ceza: ";
inline constexpr std::string_view CEZA_OKUNAMADI = "İlamların ceza süreleri okunamadı.";
// Has no colon, because ESIT may come in between: "En ağır (en uzun) ceza (eşit 2 ilam):".
inline constexpr std::string_view EN_AGIR = "En ağır (en uzun) ceza";
inline constexpr std::string_view EN_HAFIF = "En hafif (en kısa) ceza";
// Used only when two or more ilams tie.
inline constexpr std::string_view ESIT = " (eşit {} ilam)";
inline constexpr std::string_view TARIH_OKUNAMADI = "Suç tarihleri okunamadı.";
// The colon is added by tarih_metni, unlike EN_YUKSEK_ORAN, which contains it.
inline constexpr std::string_view EN_ESKI = "En eski suç";
inline constexpr std::string_view EN_YENI = "En yeni (son) suç";
inline constexpr std::string_view EN_YUKSEK_ORAN = "En yüksek infaz oranı:";
// The headings from here on are put into LISTE_YOK or LISTE_VAR, so they must read well before
// both: "Oranı 1/2 olan 3 ilam var:" and "Oranı 1/2 olan ilam YOK."
inline constexpr std::string_view BAS_ORAN = "Oranı {} olan";
inline constexpr std::string_view BAS_647 = "647 s.K. (ayda 6 gün indirimli, 765 dönemi) infazlı";
inline constexpr std::string_view BAS_OZEL = "TCK dışı (özel kanun)";
inline constexpr std::string_view BAS_765 = "765 sayılı (mülga) TCK";
inline constexpr std::string_view BAS_KANUN = "{} sayılı Kanun";
// The named year itself is excluded here and in BAS_YIL_SONRA.
inline constexpr std::string_view BAS_YIL_ONCE = "Suç tarihi {} öncesi";
inline constexpr std::string_view BAS_YIL_SONRA = "Suç tarihi {} sonrası";
inline constexpr std::string_view BAS_YIL = "Suç tarihi {} yılında";
inline constexpr std::string_view BAS_MUEBBET = "Müebbet";
// Only the start of the heading: madde_listesi appends the paragraph, the crime name and a dash.
inline constexpr std::string_view BAS_MADDE = "Madde {}";
// The reply to a query whose kind is missing or unknown.
inline constexpr std::string_view ANLASILMADI = "Bu sorguyu anlayamadım.";
inline constexpr std::string_view LISTE_YOK = "{} ilam YOK.";
// Heading, then the number of rows; girintili puts each row on its own indented line after the
// colon.
inline constexpr std::string_view LISTE_VAR = "{} {} ilam var:";

}  // namespace kovelti::sorgu_metin
