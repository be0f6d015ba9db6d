// The corrector vocabulary: synonyms, crime names, known words and the deletion
// index of correction targets, built from the knowledge files and the words the
// recognisers' patterns rely on. Built once per process and only read afterwards.
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "application/anlama/bilgi_dosya.hpp"

namespace kovelti {

// Corrections already made (the recognisers normalise one message several times);
// its own lock, so a shared vocabulary stays safe to read from any thread.
struct DuzeltmeOnbellegi {
    std::mutex kilit;
    std::unordered_map<std::string, std::string> sonuclar;
};

struct Sozluk {
    std::vector<std::pair<std::string, std::string>> es_anlamlilar;  // (phrase, canonical), longest first
    std::vector<std::pair<std::string, std::string>> suc_adlari;     // (name, "law:article"), longest first
    std::unordered_set<std::string> bilinen;                         // never corrected
    std::vector<std::string> bilinen_sirali;                         // the same, sorted
    std::vector<std::vector<std::string>> bilinen_boylara_gore;      // the same by length in letters
    std::unordered_map<std::string, std::vector<std::string>> silme_dizini;  // variant → targets
    std::size_t en_uzun_hedef = 0;                                   // letters of the longest target
    // Shared by copies: a vocabulary is never changed once built.
    std::shared_ptr<DuzeltmeOnbellegi> onbellek = std::make_shared<DuzeltmeOnbellegi>();
};

// Everyday words that are known and are correction targets.
const std::vector<std::string_view>& genel_kelimeler();

// Misspellings the ilam query repairs itself: never known, never targets (so the
// corrector may turn them into the word they stand for).
const std::vector<std::string_view>& ilam_sorgu_yanlislari();

// Builds a vocabulary from the files read and the protected words (words the
// patterns rely on: known, never targets). Never fails.
Sozluk sozluk_kur(const BilgiDosyalari& dosyalar, const std::vector<std::string>& korunan);

// The process vocabulary, built on first use from bilgi_klasoru() and the
// recognisers' protected words.
const Sozluk& sozluk();
// The known-word set of the process vocabulary (tells words from proper names).
const std::unordered_set<std::string>& bilinen_kelimeler();

// Replaces the process vocabulary and catalogue by those of another folder (tests
// and tools, before any concurrent use).
void bilgi_klasorunden_kur(const std::filesystem::path& klasor);

}  // namespace kovelti
