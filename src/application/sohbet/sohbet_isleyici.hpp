// The handlers of the conversation's own commands (greeting, help, intake, the answers
// to the next-step questions) and of the commands whose work is not built yet.
#pragma once
#include <optional>
#include <string>

#include "application/anlama/komut.hpp"

namespace kovelti {

class Oturum;

// Greeting, help, leaving, not understood.
std::string _k_selam(Oturum& o, const Komut& k);
std::string _k_yardim(Oturum& o, const Komut& k);
std::string _k_cikis(Oturum& o, const Komut& k);
std::string _k_anlasilmadi(Oturum& o, const Komut& k);

// Intake and the answers to the next-step questions.
std::string _k_belge_yukle(Oturum& o, const Komut& k);
std::string _k_belge_karsilastir(Oturum& o, const Komut& k);
std::string _k_dogum_gir(Oturum& o, const Komut& k);
std::string _k_alan_gir(Oturum& o, const Komut& k);
std::string _k_duzelt(Oturum& o, const Komut& k);
std::string _k_onay(Oturum& o, const Komut& k);
std::string _k_red(Oturum& o, const Komut& k);
std::string _k_ihlal(Oturum& o, const Komut& k);
std::string _k_ihlal_sor(Oturum& o, const Komut& k);
std::string _k_yontem_sec(Oturum& o, const Komut& k);
std::string _k_geri_sayim_sec(Oturum& o, const Komut& k);

// The violation question of the next step; absent when it does not apply.
std::optional<std::string> ihlal_adimi(Oturum& o);

// Commands whose work comes later: one sentence naming what the user can do instead.
std::string _k_sonra_mevzuat(Oturum& o, const Komut& k);
std::string _k_sonra_belge(Oturum& o, const Komut& k);
std::string _k_sonra_geri_bildirim(Oturum& o, const Komut& k);
std::string _k_sonra_sanal(Oturum& o, const Komut& k);

}  // namespace kovelti
