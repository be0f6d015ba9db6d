// Open-institution conditions after the first open date: minimum time inside,
// extra-right conditions, transitional early-open rights, the regulation
// checklist and the evaluating board.
#pragma once
#include <string_view>

#include "domain/hesap/hesap_baglam.hpp"

namespace kovelti {

// The transitional-article-5 warning; the document check shows warnings that begin with the marker.
inline constexpr std::string_view GECICI5_ISARETI = "GEÇİCİ 5";
inline constexpr std::string_view GECICI5_UYARISI =
    "GEÇİCİ 5: {} suçu {} (07.11.1982 öncesi). 5275 Geçici 5'e göre bu cezada koşullu salıverildikten sonra deneme "
    "süresinde işlenen yeni suç nedeniyle KS kararı GERİ ALINMAZ. Belgede geri alma/bakiye (aynen infaz) görünüyor — "
    "hukuka aykırı olabilir; infaz hâkimliğine itiraz/düzeltme için bilgi verin.";
static_assert(GECICI5_UYARISI.starts_with(GECICI5_ISARETI));

// A DS or open date later than the KS date has no meaning: the convict goes
// straight to conditional release. Drops such a date with its reasoning line.
void ks_sonrasi_tarihler(Baglam& b, Sonuc& s);

}  // namespace kovelti
