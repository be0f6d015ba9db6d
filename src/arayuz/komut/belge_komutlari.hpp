// Subcommands of the `kovelti-belge` program, one function (and file) each;
// each takes the arguments after its name and returns the exit status.
// Thin edges: they load the rule set and read the clock once, then call the application.
#pragma once
#include <string>
#include <vector>

namespace kovelti {

// kovelti-belge oku FILE [--ocr] [--json] [--ayar AD]...
int belge_komut_oku(const std::vector<std::string>& argumanlar);

// kovelti-belge ayristir FILE [--json]
int belge_komut_ayristir(const std::vector<std::string>& argumanlar);

// kovelti-belge denetle FILE... [--json]
int belge_komut_denetle(const std::vector<std::string>& argumanlar);

// kovelti-belge yorum FILE [--json]
int belge_komut_yorum(const std::vector<std::string>& argumanlar);

}  // namespace kovelti
