// The müddetname document parser: layout repairs, the line-by-line main pass
// and the passes that complete rows afterwards. Never fails.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "domain/muddetname/okunan_belge.hpp"
#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

// The record read from the lines of one reading.
Muddetname ayristir(const std::vector<Satir>& satirlar);

// A run of labels followed by a run of their values, paired up again.
std::vector<Satir> etiket_bloklarini_birlestir(const std::vector<Satir>& satirlar);
// An ilam table read column after column, rebuilt row by row.
std::vector<Satir> sutun_bloklarini_birlestir(const std::vector<Satir>& satirlar);

// Identity fields ("Label : value") of one raw line.
void _alanlari_topla(Muddetname& md, std::string_view ham);
// Ambiguous row sentences resolved against the printed total.
void _toplamla_coz(Muddetname& md);

// A line of text as a record: words at white space, no confidences.
Satir satir_yap(std::string_view metin);
std::vector<Satir> satirlara_bol(std::string_view metin);

namespace muddetname_ic {
// The passes after the main one, given every line's normalised text.
void sonraki_gecisler(Muddetname& md, const std::vector<std::string>& normal_satirlar);
// The document's header lines (section titles).
bool baslik_mi(std::string_view normal);
}  // namespace muddetname_ic

}  // namespace kovelti
