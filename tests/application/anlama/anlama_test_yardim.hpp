// Small vocabularies built from in-memory knowledge files, for the tests of the
// corrector, normalisation, crime names and the catalogue.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "application/anlama/model.hpp"
#include "application/anlama/sozluk.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti::test {

// A vocabulary whose only knowledge is the given spelling list, synonyms and
// crime names; no catalogue, no protected words unless given.
inline Sozluk kucuk_sozluk(const std::vector<std::string>& yazim, const Json& es = Json::object(),
                           const Json& suclar = Json::object(), const std::vector<std::string>& korunan = {}) {
    BilgiDosyalari d;
    d.es_anlamlilar = Json::object();
    d.es_anlamlilar["es_anlamlilar"] = es;
    d.es_anlamlilar["suc_adlari"] = suclar;
    d.es_anlamlilar["yazim_sozlugu"] = yazim;
    return sozluk_kur(d, korunan);
}

// The shipped knowledge folder of the source tree.
inline std::string kaynak_bilgi_klasoru() { return std::string(KOVELTI_KAYNAK_KOKU) + "/application"; }

// Answers with a fixed object (or throws) and keeps the last request.
// A double of the language model (the server does not exist here).
class SahteModel : public DilModeli {
public:
    explicit SahteModel(Json cevap) : cevap_(std::move(cevap)) {}
    Json json_iste(const std::string& sistem, const std::vector<std::pair<std::string, Json>>& ornekler,
                   const std::string& kullanici, const Json& sema) override {
        ++cagri;
        this->sistem = sistem;
        this->ornekler = ornekler;
        this->kullanici = kullanici;
        this->sema = sema;
        if (hata) throw ModelYok("Model cevap vermedi: zaman aşımı");
        return cevap_;
    }
    bool hata = false;
    int cagri = 0;
    std::string sistem, kullanici;
    std::vector<std::pair<std::string, Json>> ornekler;
    Json sema;

private:
    Json cevap_;
};

}  // namespace kovelti::test
