// Questions about a whole law ("6136 nedir", "orman kanunu nasıl uygulanıyor"):
// which law is asked, and how the program applies it, from the rule set.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "domain/kural/kural_seti.hpp"

namespace kovelti {

// The law code a question asks about, or nothing: no law named, a question about
// one article of it ("6136 sayılı kanun 13. madde"), or a long sentence with no
// question word. Never throws; a failure inside counts as no law.
std::optional<std::string> kanun_bul(std::string_view soru, const KuralSeti& k);

// The same on text already normalised (folded, corrected, synonyms applied).
std::optional<std::string> kanun_bul_normal(std::string_view normal, const KuralSeti& k);

// How the program applies the law: the fixed text for 5275, the law-table row
// otherwise, or a sentence saying the rule file does not define the code.
std::string kanun_metni(const KuralSeti& k, std::string_view kod);

}  // namespace kovelti
