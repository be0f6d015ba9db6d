// The texts of the report data: identity and general labels, the comparison verdicts
// and the appendix titles and lines. "{}" slots are filled in order.
#pragma once
#include <array>
#include <string_view>

namespace kovelti::rapor_metin {

// Each text is both the key looked up in the document and the label printed, so its spelling must
// match the document's field. The order is the row order. The array size is fixed: an eleventh
// label without a larger count does not compile.
inline constexpr std::array<std::string_view, 10> KIMLIK_ETIKETLERI = {
    "Adı ve Soyadı",    "Adı Soyadı", "T.C. Kimlik No", "Baba Adı", "Ana Adı", "Doğum Yeri", "Cumhuriyet Başsavcılığı",
    "Cumhuriyet Başsavcılığı Dosya No", "HÜKMÜ VEREN MAHKEME", "MAHKEME KARAR BİLGİSİ"};
inline constexpr std::string_view DOGUM_TARIHI = "Doğum Tarihi";
// Birth date first, then the age on the session's current day.
inline constexpr std::string_view DOGUM_DEGERI = "{}  (bugün {})";
// Used where the document should have given a value; the dash below is for a value that has
// nothing to show.
inline constexpr std::string_view OKUNAMADI = "okunamadı";
inline constexpr std::string_view TIRE = "—";
inline constexpr std::string_view GUN = "{} gün";
inline constexpr std::string_view CEZA = "{} yıl {} ay {} gün";

inline constexpr std::string_view TOPLAM_BELGE = "Toplam ceza (müddetname)";
inline constexpr std::string_view TOPLAM_GIRILEN = "Toplam ceza (girilen)";
inline constexpr std::string_view TOPLAM_KOVELTI = "Toplam ceza (Kovelti)";
inline constexpr std::string_view GIRIS = "Cezaevine giriş tarihi";
inline constexpr std::string_view MAHSUP = "Mahsup";
inline constexpr std::string_view HESAP_YONTEMI = "Müddetnamenin hesap yöntemi";
inline constexpr std::string_view TESPIT_EDILEMEDI = "tespit edilemedi";

inline constexpr std::string_view HAKEDEREK = "Hakederek tahliye";
inline constexpr std::string_view KS = "Koşullu salıverme";
inline constexpr std::string_view AYNI = "✓ aynı";
// The slot takes the signed day difference, so the sign tells which date is later.
inline constexpr std::string_view FARK = "≠ FARK {} gün — kontrol edilmeli";

inline constexpr std::string_view DISIPLIN_BASLIK = "DİSİPLİN CEZALARI (5275 md. 48)";
inline constexpr std::string_view DISIPLIN_SATIRI = "{} — infaz bitişi/karar {}";
inline constexpr std::string_view DISIPLIN_EYLEM = ", eylem {}";
// Appended to the action date, so it starts with a space; the slot is the limit date.
inline constexpr std::string_view DISIPLIN_GECICI8 = " (Geçici 8: {} öncesi)";

inline constexpr std::string_view SENARYO_BASLIK = "KESİNLEŞME TARİHİ BİLİNMİYOR ({}. ilam) — İKİ SEÇENEK";
// The slots are name, KS, DS, DS years and open date. Open years are not among them: YIL is
// appended after the line when they are known.
inline constexpr std::string_view SENARYO_SATIRI = "{}: KS {} · DS {} ({} yıl) · Açık {}";
inline constexpr std::string_view YIL = " ({} yıl)";
// The upper-case form stands for a missing DS date, the lower-case one for a missing open date.
inline constexpr std::string_view YOK_BUYUK = "YOK";
inline constexpr std::string_view YOK_KUCUK = "yok";

inline constexpr std::string_view OZEL_DURUMLAR = "ÖZEL DURUMLAR";

inline constexpr std::string_view IHLAL_BASLIK = "DENETİMLİ SERBESTLİK İHLALİ";
inline constexpr std::string_view IHLAL_DENETIM = "Daha önce denetimde geçen süre: {} gün (DS hakkından düşülür)";
inline constexpr std::string_view IHLAL_DOSYALAR = "İhlal edilen dosyalar: {}. ilam — koşullusu kurumda çekilir";
inline constexpr std::string_view IHLAL_YOK = "İhlal edilen dosya yok olarak kaydedildi";
inline constexpr std::string_view IHLAL_CEVAPSIZ = "İhlal sorusu henüz cevaplanmadı";

inline constexpr std::string_view ACIK_BASLIK = "AÇIK İÇİN ÖNCEKİ SÜRELERİN SAYIMI (Açık Yön. 6/1-a)";
// Ends in a space because the chosen option's name is joined to it directly.
inline constexpr std::string_view SECILEN = "Seçilen: ";
inline constexpr std::string_view ACIK_KAPALI = "sadece kapalı cezaevi ve tutuklulukta geçen süreler";
inline constexpr std::string_view ACIK_TUM = "kapalı, açık ve gözaltı dahil bütün mahsup";
inline constexpr std::string_view ACIK_KURUM = "kapalı, açık cezaevi ve tutuklulukta geçen süreler (gözaltı hariç)";
inline constexpr std::string_view ACIK_GUNLER = "Sadece kapalı/tutukluluk: {} gün · Bütün mahsup (denetim hariç): {} gün";
// Begins with the separator since it continues ACIK_GUNLER on the same line.
inline constexpr std::string_view ACIK_GUNLER_KURUM = " · Kapalı + açık + tutukluluk (gözaltı hariç): {} gün";

inline constexpr std::string_view GM_BASLIK = "GM 10/6 KAPALI SÜRE ŞARTININ SAYIMI";
// The slots are open date and DS from the last entry, then the earlier closed days, then open date
// and DS with those days deducted. Reordering them means reordering the arguments in gm_eki.
inline constexpr std::string_view GM_SATIRI =
    "Son girişten: açık {}, DS {} · Önceki kapalı süreler ({} gün) düşülerek: açık {}, DS {}";

inline constexpr std::string_view ONDA_BASLIK = "105/A/1 ONDA BİR ŞARTININ YUVARLANMASI";
// These two already contain "Seçilen:", so onda_eki adds no SECILEN before them.
inline constexpr std::string_view ONDA_YUKARI = "Seçilen: yukarı (kanun lafzı)";
inline constexpr std::string_view ONDA_ASAGI = "Seçilen: aşağı (Bakanlık açıklaması)";
inline constexpr std::string_view ONDA_VARSAYILAN = " — kurum seçimi yapılmadı, varsayılan";
// Days come before the date in both halves, upward first: the reverse of the date and days order
// inside OndaTarihleri.
inline constexpr std::string_view ONDA_SATIRI = "Yukarı: {} gün → DS {} · Aşağı: {} gün → DS {}";

inline constexpr std::string_view UYARILAR = "UYARILAR";
inline constexpr std::string_view GEREKCE = "HESABIN GEREKÇESİ";

}  // namespace kovelti::rapor_metin
