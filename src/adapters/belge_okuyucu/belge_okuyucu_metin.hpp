// Text shaping shared by every reading: line breaks, white space as Unicode
// counts it, and plain text cut into lines of words.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "domain/muddetname/okunan_belge.hpp"

namespace kovelti {

// Unicode white space (NBSP and the other wide spaces included).
bool bosluk_mu(char32_t c);
// Line-break characters (LF, CR, VT, FF, FS, GS, RS, NEL, LS, PS).
bool satir_sonu_mu(char32_t c);

// Cut at line breaks (CR LF counts once); empty pieces kept.
std::vector<std::string> satirlara_bol(std::string_view metin);
// Every run of white space made one space, ends trimmed.
std::string bosluk_daralt(std::string_view metin);
// Lines that hold more than white space.
std::vector<std::string> dolu_satirlar(std::string_view metin);
// Plain text to lines of words (no confidence); blank lines dropped.
std::vector<Satir> metinden_satirlar(std::string_view metin);
// Lines joined with line feeds, then cut again into lines of words.
std::vector<Satir> satirlardan(const std::vector<std::string>& satirlar);

}  // namespace kovelti
