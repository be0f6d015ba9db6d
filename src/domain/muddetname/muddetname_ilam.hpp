// Reading one ilam row of a müddetname (crime date, law and article, sentence,
// execution rate and remarks) into an OkunanDosya; never fails.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/muddetname/okunan_belge.hpp"
#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

// The row `sira` from its raw line and, when it came from OCR, its words.
OkunanDosya _dosya_satiri(int sira, std::string_view ham, const std::vector<Kelime>* kelimeler = nullptr);

// Sentence, rate and remarks: `n` the whole normalised line, `kalan` the part after the article.
void _sure_ve_oran(OkunanDosya& d, std::string_view n, std::string_view kalan);

}  // namespace kovelti
