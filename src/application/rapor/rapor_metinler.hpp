// Texts of the report record: labels of the identity, general and comparison
// lines and the annex titles; "{}" marks a value filled in order.
#pragma once
#include <array>
#include <string_view>

namespace kovelti::rapor_metin {

// These are lookup keys as well as printed labels: kimlik passes each one to md.alan, so changing
// the spelling can lose the field. Their order is the order of the rows. The array size must
// follow the list, since too small a size does not compile and too large a one adds empty labels.
inline constexpr std::array<std::string_view, 10> KIMLIK_ETIKETLERI = {
    "Adı ve Soyadı", "Adı Soyadı", "T.C. Kimlik No", "Baba Adı", "Ana Adı", "Doğum Yeri",
    "Cumhuriyet Başsavcılığı", "Cumhuriyet Başsavcılığı Dosya No", "HÜKMÜ VEREN MAHKEME", "MAHKEME KARAR BİLGİSİ"};
inline constexpr std::string_view DOGUM_TARIHI = "Doğum Tarihi";
// Filled with the birth date and then the age text, as in "04.02.1990  (bugün 35 yaş 2 ay)".
inline constexpr std::string_view DOGUM_BUGUN = "{}  (bugün {})";
inline constexpr std::string_view OKUNAMADI = "okunamadı";
inline constexpr std::string_view TOPLAM_BELGE = "Toplam ceza (müddetname)";
inline constexpr std::string_view TOPLAM_GIRILEN = "Toplam ceza (girilen)";
inline constexpr std::string_view TOPLAM_KOVELTI = "Toplam ceza (Kovelti)";
inline constexpr std::string_view GIRIS = "Cezaevine giriş tarihi";
inline constexpr std::string_view MAHSUP = "Mahsup";
inline constexpr std::string_view BELGE_YONTEMI = "Müddetnamenin hesap yöntemi";
inline constexpr std::string_view TESPIT_EDILEMEDI = "tespit edilemedi";
inline constexpr std::string_view GUN = "{} gün";
inline constexpr std::string_view HAKEDEREK = "Hakederek tahliye";
inline constexpr std::string_view KOSULLU = "Koşullu salıverme";
inline constexpr std::string_view AYNI = "✓ aynı";
// The number arrives with its sign already written, so the text adds none.
inline constexpr std::string_view FARK = "≠ FARK {} gün — kontrol edilmeli";
inline constexpr std::string_view MUEBBET_YOK = "YOK (müebbet)";
inline constexpr std::string_view GERI_SAYIM_LEHE = "hükümlü lehine";
inline constexpr std::string_view EK_DS_IHLALI = "DENETİMLİ SERBESTLİK İHLALİ";
inline constexpr std::string_view DS_DENETIMDE = "Daha önce denetimde geçen süre: {} gün (DS hakkından düşülür)";
// One place takes the whole joined list: "1, 3" gives "İhlal edilen dosyalar: 1, 3. ilam".
inline constexpr std::string_view DS_IHLAL_DOSYALARI = "İhlal edilen dosyalar: {}. ilam — koşullusu kurumda çekilir";
inline constexpr std::string_view DS_IHLAL_YOK = "İhlal edilen dosya yok olarak kaydedildi";
inline constexpr std::string_view EK_ACIK_SAYIM = "AÇIK İÇİN ÖNCEKİ SÜRELERİN SAYIMI (Açık Yön. 6/1-a)";
inline constexpr std::string_view ACIK_SECILEN = "Seçilen: sadece kapalı cezaevi ve tutuklulukta geçen süreler";
// The order of filling matters: the closed-prison days come first, then the whole credit.
inline constexpr std::string_view ACIK_GUNLER = "Sadece kapalı/tutukluluk: {} gün · Bütün mahsup (denetim hariç): {} gün";
// Begins with its own separator because it is appended directly to the filled ACIK_GUNLER.
inline constexpr std::string_view ACIK_KURUM = " · Kapalı + açık + tutukluluk (gözaltı hariç): {} gün";
// In days, compared with ">": 90 gives no warning, 91 does.
inline constexpr int GUNCELLIK_SINIRI = 90;
// Takes the date first and the age in days second.
inline constexpr std::string_view KURAL_ESKI =
    "⚠ Kural dosyası {} tarihinden beri güncellenmedi ({} gün). Bu tarihten sonra infaz mevzuatında değişiklik "
    "olduysa hesaplara yansımamıştır; Resmî Gazete'yi kontrol edip kural dosyasını güncelleyin.";
inline constexpr std::string_view EK_UYARILAR = "UYARILAR";
inline constexpr std::string_view EK_GEREKCE = "HESABIN GEREKÇESİ";

}  // namespace kovelti::rapor_metin
