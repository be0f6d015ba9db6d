// Opening the page in the default browser, the one place that knows each
// platform's way of doing it.
#include <string>
#include <thread>

#include "arayuz/baslangic/olagan_baslangic.hpp"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace kovelti {

void tarayici_ac(const std::string& adres) {
#ifdef _WIN32
    ShellExecuteA(nullptr, "open", adres.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
#else
#ifdef __APPLE__
    const char* program = "open";
#else
    const char* program = "xdg-open";
#endif
    // Output to /dev/null and no deadline: the browser the opener starts may
    // outlive it and must not be killed with it. A missing opener is silent:
    // the banner names the address.
    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&eylemler, fd, "/dev/null", O_RDWR, 0);
    std::string a0 = program, a1 = adres;
    char* argv[] = {a0.data(), a1.data(), nullptr};
    pid_t pid = 0;
    const int h = posix_spawnp(&pid, program, &eylemler, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&eylemler);
    if (h == 0) std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
#endif
}

}  // namespace kovelti
