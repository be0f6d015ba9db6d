// Small recognisers the rule grammar delegates to: is it a question, small talk,
// a discipline report and its facts, a document field entry, a document topic,
// a general legislation question, a hypothetical calculation. Pure text tests on
// normalised text (dates from the raw message); none of them throws.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ortak/json.hpp"

namespace kovelti {

bool soru_mu(std::string_view normal);

// "gorev", "hal", "tesekkur", "veda", "selam", or nothing.
std::optional<std::string> gunluk_tur(std::string_view normal);
// The text with every greeting and courtesy phrase removed, trimmed.
std::string nezaket_disi(std::string_view normal);

// The discipline-kind keywords occur (disiplin, hücre, kınama, ziyaret yasağı …).
bool disiplin_turu_var(std::string_view normal);
bool disiplin_bildirimi(std::string_view normal);
std::optional<std::string> disiplin_kodu(std::string_view normal);
// {"kod", "kod_kesin", "tarihler", "bitis_mi", "sure": [n, unit]}; every key optional.
Json disiplin_cozumle(std::string_view normal, std::string_view ham, bool cevap_kipi = false);

// (field, value): "giris", "hakederek_belge", "ks_belge", "mahsup_toplam", "ceza_toplam".
std::optional<std::pair<std::string, std::string>> alan_girisi(std::string_view normal, std::string_view ham,
                                                               const std::optional<std::string>& bekleyen);

// "dogru_mu", "denetim", "cocukluk", "kurum", "kac_gun" or "liste".
std::string mahsup_odagi(std::string_view metin);

// {"konu", "odak" | "alan"} or nothing.
std::optional<Json> belge_sorusu(std::string_view normal, std::string_view ham);

bool genel_mevzuat_sorusu(std::string_view normal, std::string_view ham, const std::optional<std::string>& bekleyen,
                          bool belge_var);

// The hypothetical question of a raw message: {"kanun", "madde", "fikra", "bent", "odak",
// "yil", "ay", "gun", "suc_tarihi", "cocuk", "mukerrir", "ese_karsi", "orgut", "yalin",
// "genel"}, or nothing.
std::optional<Json> varsayim_cozumle(std::string_view ham);

// Helpers shared with the rule grammar.
// Every date of a raw message (d.m.yyyy with "." or "/"), as typed, in order.
std::vector<std::string> tarihler(std::string_view ham);
std::optional<std::string> ilk_tarih(std::string_view ham);

}  // namespace kovelti
