// The corrections of an ilam row beyond the pending answers, the entered document
// fields and the facts about the convict the user reports (escape, high security, sex).
#pragma once
#include <string>
#include <string_view>

#include "application/anlama/komut.hpp"
#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

class Oturum;

// The row fields other than the pending answers and the sentence, rate, crime and
// finality dates: law, marks (":kaldir" removes) and the unknown field.
std::string _duzelt_diger(Oturum& o, OkunanDosya& d, std::string_view alan, const std::string& deger,
                          const Komut& k);
// Replaces the row's doubts by the user's note and re-checks the document.
std::string _satir_duzeltildi(Oturum& o, OkunanDosya& d, std::string_view alan, const std::string& deger_metni);
// The entered document fields other than the entry date.
std::string _alan_gir_diger(Oturum& o, const Komut& k);
// "{y} yıl {m} ay {d} gün" without the zero parts; "0 gün" for nothing.
std::string ceza_suresi_metni(const CezaSuresi& c);
// Whether one ilam's sentence has the shape a court writes (months under 12, days under
// 30) and stays within the longest fixed-term sentence.
bool ilam_cezasi_makul(const CezaSuresi& c);
// Whether the command asks to remove (the recognisers put a boolean "kaldir" in ekstra).
bool kaldir_istendi(const Komut& k);

std::string _k_duzelt_sor(Oturum& o, const Komut& k);
std::string _k_cocuk_secenek(Oturum& o, const Komut& k);
std::string _k_firar_bildir(Oturum& o, const Komut& k);
std::string _k_yg_giris(Oturum& o, const Komut& k);
std::string _k_cinsiyet(Oturum& o, const Komut& k);
std::string _k_ozel_durum(Oturum& o, const Komut& k);

}  // namespace kovelti
