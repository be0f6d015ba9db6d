// The calculation reply and the answers that read the stored result: the summary, the
// comparison with the document's own dates, the findings, dates with their basis, the
// reasons, the warnings and the ilam table. Every date comes from the engine's result.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application/anlama/komut.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"

namespace kovelti {

class Oturum;

// The comparison of the result with the document's full-term and KS dates.
std::string _denetim(const Oturum& o);
// The institution settings applied without asking, or empty text.
std::string kurum_ayari_notu(const Oturum& o);
// "Kontroller:" and one line per finding.
std::string _bulgular(const Oturum& o);

// Whether the open date is the plain count-back of its years from the KS date.
bool acik_geri_sayimla(const Sonuc& s, std::string_view geri_sayim, int yil_gun);
// The parenthesis after the open date: the count-back from the KS date when it decided
// the date, else how many days before KS it falls and the right's years.
std::string acik_parantezi(const Sonuc& s, std::string_view geri_sayim, int yil_gun);
// The parenthesis after the DS date (days before KS, the right's years); empty without a DS date.
std::string ds_parantezi(const Sonuc& s);
// "+3" / "-3" (ASCII minus, as the chat texts write it; printed reports use ortak/isaretli): document minus computed.
std::string sohbet_isaretli_gun(std::int64_t gun);

// Handlers.
std::string _k_sor(Oturum& o, const Komut& k);
std::string _k_gerekce(Oturum& o, const Komut& k);
std::string _k_uyarilar(Oturum& o, const Komut& k);
std::string _k_tablo(Oturum& o, const Komut& k);

}  // namespace kovelti
