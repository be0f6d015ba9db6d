// The discipline and good-conduct dialogue: the punishment table that applies to the
// convict, the working record of the dialogue, and the handlers that record punishments.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "application/anlama/komut.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "ortak/json.hpp"

namespace kovelti {

class Oturum;

// The children's list when the loaded document's convict is under 18 today, else the
// adults' list; an empty array when the rule file lacks it.
const Json& _disiplin_tablosu(const Oturum& o);
bool _disiplin_cocuk(const Oturum& o);
// "ceza 1-10 gün · iyi hal: infaz bitişinden 6 ay sonra (…)" for a table entry.
std::string _disiplin_bilgi(const Json& giris, bool cocuk);
// "5 gün", "2 ay", "1 yıl".
std::string _sure_yazi(long long sayi, const std::string& birim);

std::string _k_disiplin_sor(Oturum& o, const Komut& k);
std::string _k_disiplin_ekle(Oturum& o, const Komut& k);
std::string _k_disiplin_eylem(Oturum& o, const Komut& k);
std::string _k_iyi_hal(Oturum& o, const Komut& k);

// ---- shared by the dialogue's files ----
// The entry of `kod` in a table; nullptr when absent.
const Json* disiplin_girisi(const Json& tablo, const std::string& kod);
// A typed date with ".", "/" or "-" between its parts; absent when not a real date.
std::optional<Tarih> disiplin_tarihi(const std::string& metin);
// The act date named in a raw message ("eylem 12.05.2017", "eylem tarihi: …"), as typed.
std::optional<std::string> eylem_tarihi_metni(const std::string& ham);
// The waiting period of an entry ("6 ay", "1 yıl"), empty without one.
std::string bekleme_metni(const Json& giris);

// The good-conduct date of one record on the loaded document, with the engine's reasons.
struct IyiHalHesabi {
    std::optional<Tarih> tarih;
    std::vector<std::string> gerekce;
};
IyiHalHesabi disiplin_iyi_hal_hesabi(Oturum& o, const DisiplinKaydi& kayit);

// Step after the act date: saves the working record, reports, continues.
std::string disiplin_kaydet(Oturum& o, Json& taslak, const Json& giris);

}  // namespace kovelti
