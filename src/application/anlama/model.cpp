// Asking the language model for one command and keeping only what the schema allows.
#include "application/anlama/model.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/model_metinler.hpp"
#include "application/anlama/normalize.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// Sends a sentence to the language model with a fixed schema and examples, then copies the JSON
// answer into a Komut. The schema and the final check of the intent use the same NIYETLER list, so
// both change together. metin_alani() and satir_alani() read the other fields by type and turn an
// absent or unsuitable value into nullopt. Nothing is calculated from the sentence except the
// "odak" entry of a document question.
template <std::size_t N>
Json secenekli(const std::array<std::string_view, N>& secenekler) {
    Json liste = Json::array();
    for (auto s : secenekler) liste.push_back(std::string(s));
    // Null is a listed choice, so the model can leave a field unused; metin_alani() later reads it
    // as nullopt.
    liste.push_back(nullptr);
    return {{"enum", liste}};
}

// The intent alone is required and cannot be null; the other properties may be missing or null.
Json sema() {
    Json niyet = Json::array();
    for (auto n : NIYETLER) niyet.push_back(std::string(n));
    Json ozellikler = Json::object();
    ozellikler["niyet"] = {{"type", "string"}, {"enum", niyet}};
    ozellikler["alan"] = secenekli(TARIH_ALANLARI);
    ozellikler["yontem"] = secenekli(MODEL_YONTEMLERI);
    ozellikler["geri_sayim"] = secenekli(GERI_SAYIMLAR);
    ozellikler["satir"] = {{"type", Json::array({"integer", "null"})}};
    ozellikler["duzeltme_alani"] = secenekli(DUZELTME_ALANLARI);
    ozellikler["deger"] = {{"type", Json::array({"string", "null"})}};
    ozellikler["konu"] = secenekli(MODEL_KONULARI);
    return {{"type", "object"}, {"properties", ozellikler}, {"required", Json::array({"niyet"})}};
}

Json komut_nesnesi(std::string_view niyet, std::initializer_list<std::pair<const char*, Json>> alanlar) {
    Json j = {{"niyet", std::string(niyet)}};
    for (const auto& [ad, deger] : alanlar) j[ad] = deger;
    return j;
}

// The sentences keep their Turkish letters, as modelle_anla() passes the user's text unfolded too.
// Asking for two dates at once is shown as "hepsi", the same result k65 gives.
std::vector<std::pair<std::string, Json>> ornekler() {
    return {
        {"bu adam açık cezaevine hangi tarihte geçebilir", komut_nesnesi("sor", {{"alan", "acik"}})},
        {"ikinci ilamda ceza aslında 1 yıl 8 ay olacak",
         komut_nesnesi("duzelt", {{"satir", 2}, {"duzeltme_alani", "ceza"}, {"deger", "1 yıl 8 ay"}})},
        {"4 numaralı dosya mükerrir sayılsın",
         komut_nesnesi("duzelt", {{"satir", 4}, {"duzeltme_alani", "mukerrir"}, {"deger", "1"}})},
        {"denetimliye ne zaman çıkar, bir de koşullu ne zaman", komut_nesnesi("sor", {{"alan", "hepsi"}})},
        {"geçici 6. madde neyi düzenliyor", komut_nesnesi("serbest_soru", {})},
        {"bu adam daha önce dışarıda denetimde kalmış mı", komut_nesnesi("belge_sor", {{"konu", "mahsup"}})},
        {"selamlar dostum", komut_nesnesi("selam", {{"deger", "selam"}})},
    };
}

std::optional<std::string> metin_alani(const Json& cevap, const char* ad) {
    if (!cevap.contains(ad)) return std::nullopt;
    const Json& v = cevap[ad];
    if (v.is_string()) return v.get<std::string>();
    // A model may answer 8 or true where text is expected; dump() turns these into "8" and "true".
    // Null, arrays and objects give nullopt.
    if (v.is_number() || v.is_boolean()) return v.dump();
    return std::nullopt;
}

// A row number as the model gave it: an integer, or a string of digits.
std::optional<int> satir_alani(const Json& cevap) {
    if (!cevap.contains("satir")) return std::nullopt;
    const Json& v = cevap["satir"];
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        // The bound is checked on the wide type, so the cast to int cannot cut the value. It does
        // not tell whether such a row exists.
        if (n >= -1000000 && n <= 1000000) return static_cast<int>(n);
        return std::nullopt;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range test comes first because casting a double outside int's range is undefined.
        // 2.0 becomes 2, while 2.5 falls through to nullopt.
        if (d >= -1e6 && d <= 1e6 && d == static_cast<double>(static_cast<int>(d))) return static_cast<int>(d);
    }
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // Six digits at most keep stoi within int, so it cannot throw: "12" gives 12, while "-3"
        // and "2. satir" give nullopt.
        if (!s.empty() && s.size() <= 6 && std::all_of(s.begin(), s.end(), ::isdigit)) return std::stoi(s);
    }
    return std::nullopt;
}

}  // namespace

Komut modelle_anla(DilModeli& llm, std::string_view metin) {
    // Schema and examples are built on the first call and reused unchanged afterwards.
    static const Json SEMA = sema();
    static const std::vector<std::pair<std::string, Json>> ORNEKLER = ornekler();
    const Json cevap = llm.json_iste(std::string(SISTEM), ORNEKLER, std::string(metin), SEMA);
    if (!cevap.is_object()) throw ModelYok("Model geçerli JSON üretmedi.");
    Komut k;
    const auto niyet = metin_alani(cevap, "niyet");
    // An intent that is missing or not in NIYETLER becomes "anlasilmadi" and raises no error.
    k.niyet = niyet && std::find(NIYETLER.begin(), NIYETLER.end(), *niyet) != NIYETLER.end() ? *niyet
                                                                                              : "anlasilmadi";
    k.alan = metin_alani(cevap, "alan");
    k.yontem = metin_alani(cevap, "yontem");
    k.geri_sayim = metin_alani(cevap, "geri_sayim");
    k.satir = satir_alani(cevap);
    k.duzeltme_alani = metin_alani(cevap, "duzeltme_alani");
    k.deger = metin_alani(cevap, "deger");
    k.kaynak = "model";
    k.ham = std::string(metin);
    // The topic comes from the model and falls back to "genel" when missing or empty, whereas the
    // focus is worked out from the user's own folded sentence.
    if (k.niyet == "belge_sor") {
        const auto konu = metin_alani(cevap, "konu");
        k.ekstra["konu"] = konu && !konu->empty() ? *konu : "genel";
        k.ekstra["odak"] = mahsup_odagi(katla(metin));
    }
    return k;
}

}  // namespace kovelti
