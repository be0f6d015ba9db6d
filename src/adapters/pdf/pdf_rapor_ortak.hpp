// What the two printed reports share: their paragraph styles, the standard
// table, values printed as text, the moment of writing and the page template.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "adapters/pdf/pdf_cikti.hpp"
#include "adapters/pdf/pdf_duzen.hpp"
#include "ortak/json.hpp"

namespace kovelti::rapor_ic {

struct Stiller {
    Stil baslik, alt_baslik, bolum, normal, kalin, kucuk;
};
Stiller rapor_stilleri();

inline const Renk IZGARA = Renk::hex(0x9aa6b8);
inline const Renk BASLIK_ZEMINI = Renk::hex(0xe6ebf2);
inline const Renk ILK_SUTUN_ZEMINI = Renk::hex(0xf3f5f8);

// Grid, header background, margins 3/2 pt; rows added by the caller.
Tablo standart_tablo(const Stiller& s, std::vector<double> genislikler, const std::vector<std::string>& baslik);
// A label–value table: the first column bold on its own background.
Tablo cift_tablo(const Stiller& s, double sol, double sag, const Json& ciftler);
TabloSatiri satir(const std::vector<std::string>& hucreler);

// A value as printed: strings as they are, numbers written, absent or null "—".
std::string deger(const Json& j);
std::string deger(const Json& kayit, const char* anahtar);
// A text value, or `bos` when absent, null or empty.
std::string metin_ya(const Json& kayit, const char* anahtar, std::string_view bos);
const Json& liste(const Json& kayit, const char* anahtar);
bool dogru(const Json& kayit, const char* anahtar);

// "gg.aa.yyyy ss:dd" of now in local time, or the given moment.
std::string uretim_ani(const PdfSecenekleri& s);
// The audit line from kovelti_surumu, kural_dosyasi, kural_surumu, kural_tarihi, kural_ozet.
std::string denetim_izi(const Json& kayit, const std::string& an);
SayfaSablonu sablon(std::string_view belge_basligi, std::string alt_sol, std::string iz, Renk renk);

}  // namespace kovelti::rapor_ic
