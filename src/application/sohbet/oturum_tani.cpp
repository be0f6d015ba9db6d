// Recognition of one message with the conversation's pending question and model.
#include "application/anlama/anlama.hpp"
#include "application/sohbet/oturum.hpp"

namespace kovelti {

Komut Oturum::_tani(std::string_view metin) { return anla(metin, llm, bekleyen, bs.has_value()); }

}  // namespace kovelti
