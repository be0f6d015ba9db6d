// The parsed müddetname: its records (rows, credit lines, the document), the
// normalised text every document pattern runs on, and sentence numbers.
// Parsing only: reads text lines handed to it, never a file, and computes no date.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ortak/tarih.hpp"

namespace kovelti {

// A sentence: years, months, days as printed (not normalised).
struct CezaSuresi {
    int yil = 0;
    int ay = 0;
    int gun = 0;
    bool operator==(const CezaSuresi&) const = default;
};

// An OCR word below this confidence is reported on its row.
inline constexpr double GUVEN_ESIGI = 90.0;

// One ilam row as read.
struct OkunanDosya {
    int sira = 0;
    std::string ham;
    std::optional<Tarih> suc_tarihi;
    std::optional<std::string> madde, fikra, bent;
    std::vector<CezaSuresi> adaylar;
    std::optional<CezaSuresi> secilen;
    std::optional<std::string> oran_belgede;
    bool para_cezasindan_cevrilen = false;
    bool mukerrir_belgede = false;
    int mukerrir_kez_belgede = 0;
    std::optional<int> tekerrur_ek_gun;
    std::optional<std::string> oran_gosterim;
    std::optional<std::string> muebbet;   // "muebbet" or "agir"
    bool infaz_647 = false;
    std::string adli_para_tl;
    std::string oran_indirim_gosterimi;
    std::string suc_tarihi_eksik;          // "", "ay", "yil", "yok"
    bool firar_belgede = false;
    bool tekerrur_esas_soruldu = false;
    bool tekerrur_ek_yaklasik = false;
    int firar_sayisi = 0;
    bool firar_kapali = false;
    std::string kanun = "TCK";
    std::optional<Tarih> kesinlesme_tarihi;
    std::optional<int> mukerrirlik;
    bool ds_ihlal = false;
    std::set<std::string> isaretler;
    bool ozel_infaz_belgede = false;
    bool kesinlesme_bilinmiyor = false;
    std::vector<std::string> supheler;
    bool madde_eksik = false;
    std::optional<std::string> suc_turu_elle;

    std::optional<int> yil() const { return secilen ? std::optional<int>(secilen->yil) : std::nullopt; }
    std::optional<int> ay() const { return secilen ? std::optional<int>(secilen->ay) : std::nullopt; }
    std::optional<int> gun() const { return secilen ? std::optional<int>(secilen->gun) : std::nullopt; }
    // "1y 8a 25g", "AĞ.MÜEBBET+2y6a0g", "?".
    std::string ceza_kisa() const;
    // "TCK 142/1-a", "765 TCK 448", "6136 s.K. 13/1", "?".
    std::string madde_metni() const;
};

// One credit ("mahsup") line.
struct MahsupSatiri {
    std::string tur;
    std::optional<Tarih> baslangic, bitis;
    int gun = 0;
    std::string ham;
    bool gun_yazmiyor = false;
    bool tek_tarih = false;
    bool tarihsiz = false;
    int cocuk_ek = 0;
};

// The whole parsed document, plus the user's later choices carried on it.
struct Muddetname {
    std::optional<Tarih> dogum_tarihi;
    std::optional<Tarih> giris_tarihi;
    std::optional<Tarih> hakederek_belge;
    std::optional<Tarih> ks_belge;
    std::optional<CezaSuresi> ceza_toplam;
    std::vector<OkunanDosya> dosyalar;
    std::vector<MahsupSatiri> mahsuplar;
    std::optional<int> mahsup_toplam;
    std::optional<int> mahsup_toplam_hakederek;
    std::vector<std::string> notlar;
    std::vector<std::string> belge_notlari;
    bool ihlal_cevaplandi = false;
    std::vector<std::pair<std::string, std::string>> alanlar;   // ordered, first value per label
    std::vector<std::string> ham_satirlar;
    std::vector<std::string> taninmayan;
    std::vector<std::string> mahsup_okunamayan;
    int atlanan_imza = 0;
    bool kisa_bicim = false;

    // Run-time fields, absent until set.
    std::optional<bool> sanal;
    std::optional<int> cocuk_secim;
    std::optional<bool> egitimevi_bildirimi;
    std::optional<std::string> usul28;
    std::optional<std::string> mukerrir_usul;
    std::optional<bool> baraj42;
    std::optional<int> robot_cocuk_eki;
    std::optional<int> _para_sinir_farki;

    // Parser state between lines.
    bool _not_mahsup = false;
    std::optional<std::string> _yarim_toplam;   // "HTT" or "STT"
    std::optional<int> _bekleyen_gun;

    // Value of an identity field, when stored.
    const std::string* alan(std::string_view etiket) const;
    bool denetim_gecmisi() const;
    int mahsup_gun() const;
    int toplam_tek_tarih_eksik() const;
};

// Normalised text: Turkish letters to ASCII, then general Unicode upper case.
std::string _norm(std::string_view metin);

// The whole numbers one token may stand for (OCR confusions included).
std::set<long long> _sayi_adaylari(std::string_view belirtec);

// Every plausible reading of "N YIL N AY N GUN"; second: an OCR correction was needed.
std::pair<std::vector<CezaSuresi>, bool> ceza_adaylari(std::string_view metin);

// 30 days to a month, 12 months to a year.
CezaSuresi ceza_normal(const CezaSuresi& c);
bool ceza_esit(const std::optional<CezaSuresi>& a, const std::optional<CezaSuresi>& b);

// "1y 8a 0g" (used in suspicion texts).
std::string ceza_yaz_kisa(const CezaSuresi& c);

}  // namespace kovelti
