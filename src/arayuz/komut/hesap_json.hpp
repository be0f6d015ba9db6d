// JSON form of the calculation: reading a request (convict, sentences, method,
// countdown, rule file) into records, and writing results with every field.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "ortak/json.hpp"

namespace kovelti {

struct HesapIstegi {
    Hukumlu hukumlu;
    std::vector<Dosya> dosyalar;
    std::string yontem = "tefrik";          // one of YONTEMLER, or "karsilastir"
    std::string geri_sayim = "lehe";
    std::optional<std::string> kural_dosyasi;
};

// DegerHatasi with a Turkish message naming the field on any invalid value;
// unknown keys are refused so a misspelt field is never silently ignored.
// Dates are ISO ("2024-01-31") or typed ("31.1.2024").
HesapIstegi hesap_istegi_oku(const Json& girdi);
Hukumlu hukumlu_oku(const Json& j);
Dosya dosya_kaydi_oku(const Json& j, const std::string& yer);

// Every field; dates ISO (null when absent), rates "n/d".
Json sonuc_json(const Sonuc& s);
Json dosya_sonucu_json(const DosyaSonucu& d);
Json karsilastirma_json(const Karsilastirma& k);

}  // namespace kovelti
