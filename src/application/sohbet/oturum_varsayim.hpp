// Hypothetical calculations without a document: one sentence calculated by the engine
// for every legal period its crime could lie in, and the paragraph options of an article.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "application/anlama/komut.hpp"
#include "domain/kural/kural_seti.hpp"
#include "ortak/json.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

class Oturum;

struct FikraSecenegi {
    std::string etiket;                  // "86/2 ve 86/3-a,b"
    std::string fikra;
    std::optional<std::string> bent;
    std::string tur;                     // crime type
};

// Longest hypothetical sentence calculated, in years.
inline constexpr int VARSAYIM_EN_FAZLA_YIL = 100;

// The answer for a hypothetical map; EksikBilgi when the article needs a paragraph
// and the rule set offers none. `bugun` is the conversation's today.
std::string varsayim_cevapla(const Json& harita, const KuralSeti& k, const Tarih& bugun);
// The answer for one paragraph choice; EksikBilgi naming FIKRA or BENT when one is needed.
std::string _varsayim_tek(const Json& harita, const KuralSeti& k, const Tarih& bugun);
std::vector<FikraSecenegi> fikra_secenekleri(const KuralSeti& k, const Json& harita);
// The reply for a sentence length or crime date that cannot be calculated; absent when it can.
std::optional<std::string> varsayim_sure_hatasi(const Json& harita, const std::string& ham);

std::string _k_varsayim(Oturum& o, const Komut& k);
std::string _k_varsayim_fikra(Oturum& o, const Komut& k);

}  // namespace kovelti
