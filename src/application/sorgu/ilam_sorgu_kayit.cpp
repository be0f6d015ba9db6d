// The ilam query record: its closed vocabularies and its JSON keys.
#include <charconv>
#include <nlohmann/json.hpp>

#include "application/sorgu/ilam_sorgu.hpp"

namespace kovelti {

namespace {

// These texts are the values of the "sorgu" key and serve both directions, ad() and
// sorgu_turu_oku(). A kind without a row here would be written as "" and could not be read back.
constexpr std::pair<SorguTuru, std::string_view> TUR_ADLARI[] = {
    {SorguTuru::max_ceza, "max_ceza"}, {SorguTuru::min_ceza, "min_ceza"}, {SorguTuru::en_eski, "en_eski"},
    {SorguTuru::en_yeni, "en_yeni"},   {SorguTuru::max_oran, "max_oran"}, {SorguTuru::oran, "oran"},
    {SorguTuru::kanun, "kanun"},       {SorguTuru::yil, "yil"},           {SorguTuru::muebbet, "muebbet"},
    {SorguTuru::madde, "madde"},
};
constexpr std::pair<YilYonu, std::string_view> YON_ADLARI[] = {
    {YilYonu::once, "once"}, {YilYonu::sonra, "sonra"}, {YilYonu::yil, "yil"}};

// Strings come back unchanged and integers as decimal text, so a year stored as 2015 reads as
// "2015". Other JSON types count as an absent key.
std::optional<std::string> metin_al(const Json& j, const char* ad) {
    auto it = j.find(ad);
    if (it == j.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return std::nullopt;
}

}  // namespace

std::string_view ad(SorguTuru t) {
    for (const auto& [tur, a] : TUR_ADLARI)
        if (tur == t) return a;
    return "";
}

std::optional<SorguTuru> sorgu_turu_oku(std::string_view s) {
    for (const auto& [tur, a] : TUR_ADLARI)
        if (a == s) return tur;
    return std::nullopt;
}

std::string_view ad(YilYonu y) {
    for (const auto& [yon, a] : YON_ADLARI)
        if (yon == y) return a;
    return "";
}

std::optional<YilYonu> yil_yonu_oku(std::string_view s) {
    for (const auto& [yon, a] : YON_ADLARI)
        if (a == s) return yon;
    return std::nullopt;
}

Json ilam_sorgusu_json(const IlamSorgusu& s) {
    Json j = Json::object();
    j["sorgu"] = std::string(ad(s.sorgu));
    int yil = 0;
    const char* son = s.deger.data() + s.deger.size();
    // The number must use up the entire text: "2015" becomes the integer 2015, while "2015a" stops
    // early and "" fails, so both stay strings. An article "142" stays a string too, because only
    // yil writes an integer.
    auto [p, hata] = std::from_chars(s.deger.data(), son, yil);
    if (s.sorgu == SorguTuru::yil && hata == std::errc() && p == son) j["deger"] = yil;
    else j["deger"] = s.deger;
    if (s.yon) j["yon"] = std::string(ad(*s.yon));
    if (s.fikra) j["fikra"] = *s.fikra;
    if (s.ad) j["ad"] = *s.ad;
    return j;
}

std::optional<IlamSorgusu> ilam_sorgusu_oku(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    auto tur_adi = metin_al(j, "sorgu");
    auto tur = tur_adi ? sorgu_turu_oku(*tur_adi) : std::nullopt;
    if (!tur) return std::nullopt;
    IlamSorgusu s;
    s.sorgu = *tur;
    s.deger = metin_al(j, "deger").value_or("");
    // An unknown direction leaves yon empty instead of rejecting the query; yil_listesi then
    // compares for the same year.
    if (auto y = metin_al(j, "yon")) s.yon = yil_yonu_oku(*y);
    s.fikra = metin_al(j, "fikra");
    s.ad = metin_al(j, "ad");
    return s;
}

}  // namespace kovelti
