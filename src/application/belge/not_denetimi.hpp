// The müddetname's NOT section: its sentences, the figures stated there checked
// against the calculation, and the sentences that answer a question about it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application/belge/belge_bulgu.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

std::vector<std::string> cumleler(const Muddetname& md);

// Findings (tamam, uyari, fark) in sentence order, repeated messages once.
std::vector<Bulgu> not_bulgulari(const Muddetname& md, const Sonuc& sonuc,
                                 const std::optional<std::string>& yontem = std::nullopt,
                                 const std::vector<std::string>& ks_yontemleri = {},
                                 const std::vector<std::string>& hakederek_yontemleri = {});

std::vector<std::string> not_ara(const Muddetname& md, std::string_view soru, int en_cok = 4, int en_az_puan = 1);

std::string not_metni(const Muddetname& md, const Sonuc* sonuc = nullptr,
                      const std::optional<std::string>& yontem = std::nullopt, std::string_view soru = {});

}  // namespace kovelti
