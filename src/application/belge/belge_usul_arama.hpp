// The 108/2 limit search with the calculation passed in, so that the number of
// calculations it makes can be counted; belge_usul's search calls it with hesapla.
#pragma once
#include <functional>

#include "application/belge/belge_usul.hpp"

namespace kovelti {

using UsulHesabi = std::function<Sonuc(const Hukumlu&, const std::vector<Dosya>&, std::string_view yontem)>;

std::optional<TekerrurSiniri> _tekerrur_siniri_ara(const KuralSeti& k, const Hukumlu& h,
                                                   const std::vector<Dosya>& dosyalar, const Tarih& ks_belge,
                                                   const UsulHesabi& hesap);

}  // namespace kovelti
