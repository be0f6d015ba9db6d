// Per-sentence rules of the calculation: the pre-pass over the sentence list,
// crime type and law, rate, DS and open years, extra rights, special
// situations, the document rate check and the repealed code's monthly reduction.
#pragma once
#include <string_view>
#include <vector>

#include "domain/hesap/hesap_baglam.hpp"

namespace kovelti {

// Texts other modules match on, kept next to their writer.
inline constexpr std::string_view DOSYA_GEREKCESI = "[{}] {} | suç {} | {} | oran: {}";
inline constexpr std::string_view YAS_COCUK = "ÇOCUK";          // the age part of DOSYA_GEREKCESI
inline constexpr std::string_view YAS_YETISKIN = "YETİŞKİN";
inline constexpr std::string_view EK_HAK_GEREKCESI = "      [{}] DS {} yıl, açık {} | {}";
inline constexpr std::string_view BELGE_ORAN_ISARETI = "BELGEDEKİ ORAN";
inline constexpr std::string_view BELGE_ORAN_UYARISI =
    "{}: BELGEDEKİ ORAN {}, robotun bulduğu {}. Olası sebep: {}.";
static_assert(BELGE_ORAN_UYARISI.find(BELGE_ORAN_ISARETI) != std::string_view::npos);
inline constexpr std::string_view MULGA_INDIRIM_GEREKCESI =
    "      [{}] 765: yarı süre {} gün = {} ay → {} gün indirim → {} gün";
inline constexpr std::string_view FIRAR_GEREKCESI =
    "Hükümlü firar etmiş (firar dosyası var veya işaretli): 765 cezalarında ayda 6 gün indirim uygulanmadı";
inline constexpr std::string_view FIRAR_UYARISI =
    "Firar tespit edildi: 765 sayılı TCK cezaları indirimsiz 1/2 ile hesaplandı. Teyit edin.";
inline constexpr std::string_view CEK_GEREKCESI =
    "Karşılıksız çek ({}): adli para cezasından çevrilen hapis kabul edildi → 5275 md. 106/9: koşullu "
    "salıverme ve DS uygulanmaz, ceza tamamı infaz edilir (5941 md. 5/11: kamuya yararlı iş yok)";
inline constexpr std::string_view CEK_UYARISI =
    "KARŞILIKSIZ ÇEK: {} adli para cezasından çevrilen hapis sayıldı (106/9: KS ve DS yok). Belgede doğrudan "
    "hapis cezası (örn. çek yasağına aykırılık) yazıyorsa satırı düzeltin.";
inline constexpr std::string_view TAZYIK_GEREKCESI =
    "{}: {} — tazyik/disiplin/zorlama hapsi kabul edildi (denetimli serbestlik uygulanmaz)";

// Pre-pass: escape detection, converted fines, coercive imprisonment, law
// warnings. Fills b.dosyalar with the (possibly changed) copies and b.firar.
void on_gecis(Baglam& b, const std::vector<Dosya>& girdi);
// The per-sentence rule of sentence i; adds its reasoning line.
DosyaKurali dosya_kurali(Baglam& b, std::size_t i);
// Extra rights and special situations on every sentence's DS and open years.
void ek_haklari_uygula(Baglam& b);
// The repealed code's monthly reduction of sentence i's exact KS part.
Oran mulga_indirimi(Baglam& b, std::size_t i, const Oran& kesirli);

}  // namespace kovelti
