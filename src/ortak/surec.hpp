// A small runner for outside programs: both output pipes drained, a deadline that
// kills the whole process group, no console window on Windows.
#pragma once
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kovelti {

struct SurecSonucu {
    int cikis_kodu = -1;       // exit status; -1 when killed by a signal or the deadline
    bool zaman_asimi = false;  // the deadline passed and the group was killed
    std::string cikti;         // standard output, raw bytes
    std::string hata;          // standard error, raw bytes
};

struct SurecAyari {
    // Variables set (or replaced) in the child's environment; the rest is inherited.
    std::map<std::string, std::string> ortam;
    std::chrono::milliseconds sure{std::chrono::minutes(5)};
};

// The program could not be started (missing, not executable, no resources).
class SurecBaslatilamadi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs `program` (looked up on PATH when it has no folder) with its arguments and
// standard input empty; returns when it has exited or the deadline has passed.
SurecSonucu surec_calistir(const std::string& program, const std::vector<std::string>& argumanlar,
                           const SurecAyari& ayar = {});

}  // namespace kovelti
