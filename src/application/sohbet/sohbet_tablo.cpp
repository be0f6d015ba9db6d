// The dispatch table: one line per command name, pointing at its handler.
#include <algorithm>
#include <array>
#include <utility>

#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_disiplin.hpp"
#include "application/sohbet/oturum_duzelt.hpp"
#include "application/sohbet/oturum_hesap.hpp"
#include "application/sohbet/oturum_sayim.hpp"
#include "application/sohbet/oturum_varsayim.hpp"
#include "application/sohbet/sohbet_isleyici.hpp"

namespace kovelti {

namespace {

using KomutSatiri = std::pair<std::string_view, Isleyici>;

// Names are matched in full and the first matching row wins, so a repeated name would leave its
// later row unreachable; otherwise the order of rows has no effect. Two names may share a handler:
// belge_sor and serbest_soru both reach _k_sonra_belge. A new command needs its handler declared
// in a header included above and a row here, or isleyici_bul will not find it.
constexpr KomutSatiri KOMUTLAR[] = {
    {"selam", _k_selam},
    {"yardim", _k_yardim},
    {"cikis", _k_cikis},
    {"anlasilmadi", _k_anlasilmadi},
    {"belge_yukle", _k_belge_yukle},
    {"belge_karsilastir", _k_belge_karsilastir},
    {"dogum_gir", _k_dogum_gir},
    {"onay", _k_onay},
    {"red", _k_red},
    {"ihlal", _k_ihlal},
    {"ihlal_sor", _k_ihlal_sor},
    {"yontem_sec", _k_yontem_sec},
    {"geri_sayim_sec", _k_geri_sayim_sec},
    {"sor", _k_sor},
    {"gerekce", _k_gerekce},
    {"uyarilar", _k_uyarilar},
    {"tablo", _k_tablo},
    {"acik_sayim", _k_acik_sayim},
    {"gm_sayim", _k_gm_sayim},
    {"onda_sayim", _k_onda_sayim},
    {"mukerrir_usul_sec", _k_mukerrir_usul_sec},
    {"baraj42_sec", _k_baraj42_sec},
    {"usul28_sec", _k_usul28_sec},
    {"duzelt", _k_duzelt},
    {"alan_gir", _k_alan_gir},
    {"duzelt_sor", _k_duzelt_sor},
    {"cocuk_secenek", _k_cocuk_secenek},
    {"firar_bildir", _k_firar_bildir},
    {"yg_giris", _k_yg_giris},
    {"cinsiyet", _k_cinsiyet},
    {"ozel_durum", _k_ozel_durum},
    {"iyi_hal", _k_iyi_hal},
    {"disiplin_ekle", _k_disiplin_ekle},
    {"disiplin_sor", _k_disiplin_sor},
    {"disiplin_eylem", _k_disiplin_eylem},
    {"varsayim", _k_varsayim},
    {"varsayim_fikra", _k_varsayim_fikra},
    {"belge_sor", _k_sonra_belge},
    {"serbest_soru", _k_sonra_belge},
    {"mevzuat_metin", _k_sonra_mevzuat},
    {"kanun_bilgi", _k_sonra_mevzuat},
    {"oran_tablosu", _k_sonra_mevzuat},
    {"geri_bildirim_liste", _k_sonra_geri_bildirim},
    {"sanal_yukle", _k_sonra_sanal},
};

}  // namespace

// Gives null for a name without a row, the empty name included, so a caller must test the result
// before calling it, as _k_anlasilmadi does with a catalogue match.
Isleyici isleyici_bul(std::string_view niyet) {
    // The comparison is exact and case-sensitive: "Selam" does not find "selam".
    auto it = std::find_if(std::begin(KOMUTLAR), std::end(KOMUTLAR), [&](const KomutSatiri& s) { return s.first == niyet; });
    // The end iterator has no row behind it, so it is tested before the handler is read.
    return it == std::end(KOMUTLAR) ? nullptr : it->second;
}

}  // namespace kovelti
