// Subcommands of the `kovelti-sohbet` program (the conversation's parts from the
// command line, for scripts and for checking by hand), one function and file each.
#pragma once
#include <string>
#include <vector>

namespace kovelti {

// kovelti-sohbet anla [--belge] [--bekleyen ANAHTAR] METİN...
int sohbet_komut_anla(const std::vector<std::string>& argumanlar);

// kovelti-sohbet konus [--belge DOSYA] [--bugun YYYY-AA-GG] [--json]: one conversation,
// one message per line of standard input, each reply flushed at once.
int sohbet_komut_konus(const std::vector<std::string>& argumanlar);

// kovelti-sohbet kaynak-kelimeleri: the protected-word list as JSON.
int sohbet_komut_kaynak_kelimeleri(const std::vector<std::string>& argumanlar);

}  // namespace kovelti
