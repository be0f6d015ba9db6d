// Fixtures of the calculation tests: the small rule file of tests/veri/hesap
// (and variants patched per test), and builders of convicts and sentences.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/kural/kural_seti.hpp"

namespace kovelti::ornek {

Tarih T(int y, unsigned a, unsigned g);
// The fixture rule file, optionally changed before it is checked and built.
KuralSeti kurallar(const std::function<void(Json&)>& degistir = {});
std::string kurallar_yolu();
Hukumlu hukumlu(Tarih dogum, Tarih baslangic);
Dosya dosya(std::string madde, Tarih suc, int yil, int ay = 0, int gun = 0);
// Whether a line equal to `satir` / containing `parca` is in the list.
bool var(const std::vector<std::string>& satirlar, std::string_view satir);
bool iceren(const std::vector<std::string>& satirlar, std::string_view parca);
// The lines for failure messages.
std::string hepsi(const std::vector<std::string>& satirlar);

}  // namespace kovelti::ornek
