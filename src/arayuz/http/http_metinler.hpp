// Texts and fixed values of the local HTTP interface: the replies the page
// reads, the limits of a request and the names of the resource files.
#pragma once
#include <cstddef>

namespace kovelti {

inline constexpr const char* HTTP_ADRES = "127.0.0.1";
inline constexpr int PORT_DENEME_SAYISI = 20;
// Largest accepted request body (60 MiB).
inline constexpr std::size_t EN_BUYUK_DOSYA = 62914560;
inline constexpr std::size_t MESAJ_SINIRI = 2000;
inline constexpr std::size_t KARSI_SORU_SINIRI = 500;

inline constexpr const char* JSON_TURU = "application/json; charset=utf-8";
inline constexpr const char* HTML_TURU = "text/html; charset=utf-8";
inline constexpr const char* NDJSON_TURU = "application/x-ndjson; charset=utf-8";

inline constexpr const char* IZIN_YOK = "izin yok";
inline constexpr const char* BULUNAMADI = "bulunamadı";
inline constexpr const char* KILAVUZ_YOK = "Kullanım kılavuzu bulunamadı.";
inline constexpr const char* DOSYA_COK_BUYUK = "Dosya çok büyük (en fazla 60 MB).";
inline constexpr const char* GOVDE_EKSIK = "İstek gövdesi eksik geldi.";
inline constexpr const char* GOVDE_JSON_DEGIL = "İstek gövdesi geçerli JSON değil.";
inline constexpr const char* BOS_PORT_YOK = "Boş port bulunamadı.";
inline constexpr const char* KAPATILIYOR = "Kovelti kapatılıyor. Bu sekmeyi kapatabilirsiniz.";
inline constexpr const char* KURAL_HATASI_ONEKI = "KURAL DOSYASI HATASI: ";
inline constexpr const char* BEKLENMEYEN_HATA_ONEKI = "Beklenmeyen hata: ";

}  // namespace kovelti
