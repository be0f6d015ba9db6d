// The calculation's reasons for people: a short summary for the conversation and
// the check, and a table for the panel and the report, read from the engine's lines.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/hesap/hesap_kayitlar.hpp"
#include "ortak/json.hpp"

namespace kovelti {

struct GerekceIlam {
    std::string ilam, madde, suc_tarihi, yas, suc_turu, oran, ds, acik;
    std::vector<std::string> notlar;
};

struct GerekceGenel {
    std::string konu;
    std::string aciklama;
};

struct GerekceTablosu {
    std::string yontem;
    std::vector<GerekceIlam> ilamlar;
    std::vector<GerekceGenel> genel;
    std::string kural;
};

// The table as the page and the report take it: {yontem, ilamlar, genel, kural}.
Json gerekce_tablosu_json(const GerekceTablosu& t);

// Empty without a result or without reasons.
std::vector<std::string> gerekce_ozeti(const Sonuc* sonuc, int en_cok_ilam = 12, std::string_view girinti = "  ");
std::optional<GerekceTablosu> gerekce_tablosu(const Sonuc* sonuc);

// A general reason line as (topic, explanation) pairs.
std::vector<std::pair<std::string, std::string>> _genel_satir(std::string_view satir);
// The engine's short codes of transitional articles made readable ("GM9_3" → "Geç. md. 9/3").
std::string _kod_okunur(std::string_view metin);

}  // namespace kovelti
