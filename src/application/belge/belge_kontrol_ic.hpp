// Pieces of the müddetname check shared by its files: the findings about the
// reading, the finality scenarios, the childhood and escape findings.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "application/belge/belge_isle.hpp"

namespace kovelti::kontrol_ic {

void bulgu_ekle(BelgeSonucu& bs, std::string_view seviye, std::string mesaj);
// "+5", "-3", "0".
std::string isaretli_sayi(long long n);
// "3 yıl 14 ay 40 gün".
std::string ceza_uzun(const CezaSuresi& c);

// How the document was read (and the virtual record's totals).
void okuma_bulgulari(BelgeSonucu& bs, int okuma_sayisi);
// Missing dates, rows, suspicions, sentence total, credit lines and totals,
// childhood notes, earlier supervision: everything before the conversion.
void belge_bulgulari(BelgeSonucu& bs);
// Finality dates: may replace the sentences with a scenario's; false when no
// scenario could be computed and the check must end.
bool kesinlesme_bulgulari(BelgeSonucu& bs, const Hukumlu& h, std::vector<Dosya>& dosyalar, const KuralSeti& k);
// The childhood options recomputed with the chosen method.
void cocuk_secenek_bulgusu(BelgeSonucu& bs, const Hukumlu& h, const std::vector<Dosya>& dosyalar, const KuralSeti& k,
                           const std::string& yontem);
// The childhood extra the document did not apply; may replace the tefrik result.
void cocuk_eki_bulgusu(BelgeSonucu& bs, const Hukumlu& h, const std::vector<Dosya>& dosyalar, const KuralSeti& k,
                       std::map<std::string, Sonuc>& sonuclar);
void firar_bulgulari(BelgeSonucu& bs);

}  // namespace kovelti::kontrol_ic
