// Process runner: POSIX with posix_spawnp, Windows with CreateProcessW.
#include "ortak/surec.hpp"

#ifndef _WIN32
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program; ortam_kur walks it up to its null
// entry.
extern char** environ;
#else
#include <thread>
#include <windows.h>
#endif

namespace kovelti {

namespace {

// The parent's environment with the given variables set or replaced.
std::vector<std::string> ortam_kur(const std::map<std::string, std::string>& ekle) {
    std::vector<std::string> r;
#ifndef _WIN32
    for (char** e = environ; e && *e; ++e) {
        std::string s(*e);
        // An entry without "=" gives npos, and substr then takes the whole entry as the name.
        auto esit = s.find('=');
        if (ekle.count(s.substr(0, esit))) continue;
        r.push_back(std::move(s));
    }
#else
    wchar_t* blok = GetEnvironmentStringsW();
    for (wchar_t* p = blok; p && *p; p += wcslen(p) + 1) {
        // With length -1 the returned size counts the terminating zero, hence n - 1 characters in
        // the string: "A=1" reports 4 and needs 3. The second call writes its zero onto the
        // string's own terminator.
        int n = WideCharToMultiByte(CP_UTF8, 0, p, -1, nullptr, 0, nullptr, nullptr);
        std::string s(n > 0 ? n - 1 : 0, '\0');
        if (n > 1) WideCharToMultiByte(CP_UTF8, 0, p, -1, s.data(), n, nullptr, nullptr);
        auto esit = s.find('=', 1);  // "=C:=..." entries start with '='
        if (ekle.count(s.substr(0, esit))) continue;
        r.push_back(std::move(s));
    }
    if (blok) FreeEnvironmentStringsW(blok);
#endif
    // Inherited entries with these names were skipped above, so the child sees one value for each
    // given name, the new one.
    for (const auto& [ad, deger] : ekle) r.push_back(ad + "=" + deger);
    return r;
}

}  // namespace

#ifndef _WIN32

namespace {

// Owns both ends of a pipe: index 0 reads, index 1 writes. -1 marks an end that is not open, so an
// end closed early is not closed again by the destructor, when its number may already belong to
// another file.
struct Boru {
    int fd[2] = {-1, -1};
    ~Boru() {
        for (int f : fd)
            if (f >= 0) ::close(f);
    }
    void kapat(int i) {
        if (fd[i] >= 0) ::close(fd[i]);
        fd[i] = -1;
    }
};

void boru_ac(Boru& b) {
    // pipe2 sets close-on-exec in the same step as creation. Setting it afterwards would leave a
    // moment in which another thread's child could inherit the ends.
    if (::pipe2(b.fd, O_CLOEXEC) != 0)
        throw SurecBaslatilamadi(std::string("Boru açılamadı: ") + std::strerror(errno));
}

}  // namespace

// Starts the child, drains both pipes with poll until each reports its end, then collects the exit
// status. One deadline covers the draining and the waiting; when it passes, the group is killed
// and the output read so far is still returned.
SurecSonucu surec_calistir(const std::string& program, const std::vector<std::string>& argumanlar,
                           const SurecAyari& ayar) {
    // Pipes are close-on-exec so that children started at the same time by other
    // threads never hold our write ends open.
    Boru cikti, hata;
    boru_ac(cikti);
    // If this second pipe fails, the exception unwinds through the first one's destructor, which
    // closes its ends.
    boru_ac(hata);

    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    posix_spawn_file_actions_addopen(&eylemler, 0, "/dev/null", O_RDONLY, 0);
    // The copies made by dup2 do not carry close-on-exec, so the child keeps 1 and 2 while the
    // original pipe ends vanish at exec.
    posix_spawn_file_actions_adddup2(&eylemler, cikti.fd[1], 1);
    posix_spawn_file_actions_adddup2(&eylemler, hata.fd[1], 2);

    posix_spawnattr_t nitelik;
    posix_spawnattr_init(&nitelik);
    sigset_t bos, varsayilan;
    // Blocked and ignored signals survive exec. An empty mask and the default SIGPIPE action give
    // the child a normal start whatever this process has set.
    sigemptyset(&bos);
    sigemptyset(&varsayilan);
    sigaddset(&varsayilan, SIGPIPE);
    posix_spawnattr_setsigmask(&nitelik, &bos);
    posix_spawnattr_setsigdefault(&nitelik, &varsayilan);
    posix_spawnattr_setpgroup(&nitelik, 0);  // own group: a timeout kills its children too
    // Each attribute set above takes effect only when its flag is given here; dropping the group
    // flag would break the kill by group id further down.
    posix_spawnattr_setflags(&nitelik, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                           POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> ortam = ortam_kur(ayar.ortam);
    std::vector<char*> envp, argv;
    // envp and argv hold pointers into these strings, so the vectors must stay unchanged and alive
    // until the spawn call returns.
    for (auto& e : ortam) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string ad = program;
    argv.push_back(ad.data());
    std::vector<std::string> args = argumanlar;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    // posix_spawnp returns the error number instead of setting errno, so the message below is
    // built from the return value.
    int hata_no = ::posix_spawnp(&pid, program.c_str(), &eylemler, &nitelik, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&eylemler);
    posix_spawnattr_destroy(&nitelik);
    if (hata_no != 0)
        throw SurecBaslatilamadi("Program başlatılamadı: " + program + ": " + std::strerror(hata_no));
    // The parent has to drop its own write ends. While they are open, read would never report the
    // end of the output and the loop would run to the deadline.
    cikti.kapat(1);
    hata.kapat(1);

    SurecSonucu sonuc;
    // The steady clock keeps the deadline right when the wall clock is changed.
    const auto son = std::chrono::steady_clock::now() + ayar.sure;
    auto kalan_ms = [&] {
        auto k = std::chrono::duration_cast<std::chrono::milliseconds>(son - std::chrono::steady_clock::now());
        // Less than a whole millisecond left counts as passed. The 60-second cap keeps the value
        // within poll's int; with a longer limit, poll simply returns 0 and the loop asks again.
        return k.count() < 0 ? 0 : static_cast<int>(std::min<long long>(k.count(), 60'000));
    };
    char tampon[65536];
    int durum = 0;
    bool bitti = false;
    while (true) {
        // The arrays are rebuilt on each round and share one index. Once standard output is
        // closed, standard error moves to slot 0 and still finds its own buffer and descriptor.
        pollfd p[2];
        int n = 0;
        std::string* hedef[2];
        int* kaynak[2];
        if (cikti.fd[0] >= 0) {
            p[n] = {cikti.fd[0], POLLIN, 0};
            hedef[n] = &sonuc.cikti;
            kaynak[n++] = &cikti.fd[0];
        }
        if (hata.fd[0] >= 0) {
            p[n] = {hata.fd[0], POLLIN, 0};
            hedef[n] = &sonuc.hata;
            kaynak[n++] = &hata.fd[0];
        }
        if (n == 0) {
            // Both pipes closed: wait for the exit, still bounded by the deadline.
            while (true) {
                // The program may close its outputs and keep running, so the wait must not block;
                // it looks every 2 ms until the deadline.
                pid_t w = ::waitpid(pid, &durum, WNOHANG);
                if (w == pid) {
                    bitti = true;
                    break;
                }
                // A wait that fails for another reason than an interruption cannot deliver a
                // status. -1 stands for that and becomes exit code -1, without the time-out mark.
                if (w < 0 && errno != EINTR) {
                    bitti = true;
                    durum = -1;
                    break;
                }
                if (kalan_ms() == 0) break;
                ::usleep(2000);
            }
            break;
        }
        int t = kalan_ms();
        if (t == 0) break;
        int r = ::poll(p, n, t);
        if (r < 0) {
            // After an interrupted poll the remaining time is computed afresh, so signals do not
            // extend the deadline.
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < n; ++i) {
            // A hang-up is also answered with a read, because data may still sit in the pipe; only
            // a read of 0 bytes shows its end.
            if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            // One read per ready pipe and round serves both in turn, so the child does not stall
            // on a full error pipe while its output is being read.
            ssize_t okunan = ::read(p[i].fd, tampon, sizeof tampon);
            if (okunan > 0) {
                hedef[i]->append(tampon, static_cast<std::size_t>(okunan));
            } else if (okunan == 0 || (errno != EINTR && errno != EAGAIN)) {
                ::close(*kaynak[i]);
                *kaynak[i] = -1;
            }
        }
    }
    if (!bitti) {
        // The leader is not reaped yet, so the group id still names our group.
        sonuc.zaman_asimi = true;
        ::kill(-pid, SIGKILL);
        // Reaps the killed leader so that no zombie stays behind; the loop only repeats
        // interrupted waits.
        while (::waitpid(pid, &durum, 0) < 0 && errno == EINTR) {
        }
        sonuc.cikis_kodu = -1;
        return sonuc;
    }
    // Death by a signal is no normal exit and gives -1. The sign test keeps the -1 of a failed
    // wait away from the status macros.
    sonuc.cikis_kodu = (durum >= 0 && WIFEXITED(durum)) ? WEXITSTATUS(durum) : -1;
    return sonuc;
}

#else  // _WIN32

namespace {

std::wstring genis(const std::string& s) {
    // The length is passed explicitly, so no terminator is counted, and an empty text gives an
    // empty result without a second call.
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring r(n, L'\0');
    if (n) MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), r.data(), n);
    return r;
}

// Quoting of one argument for CommandLineToArgvW.
void arguman_ekle(std::wstring& satir, const std::wstring& a) {
    if (!satir.empty()) satir += L' ';
    // An empty argument must be written as a pair of quotes, or it would disappear from the
    // child's list.
    if (!a.empty() && a.find_first_of(L" \t\"") == std::wstring::npos) {
        satir += a;
        return;
    }
    satir += L'"';
    // Backslashes are held back because their meaning depends on what follows: doubled plus one
    // before a quote, unchanged before other characters, doubled before the closing quote. One
    // backslash followed by a quote is thus written as three backslashes and the quote.
    std::size_t ters = 0;
    for (wchar_t c : a) {
        if (c == L'\\') {
            ++ters;
            continue;
        }
        if (c == L'"') satir.append(ters * 2 + 1, L'\\');
        else satir.append(ters, L'\\');
        ters = 0;
        satir += c;
    }
    satir.append(ters * 2, L'\\');
    satir += L'"';
}

// Closes its handle on every way out, including the exceptions below; code that closes a handle by
// hand has to set h to nullptr.
struct Tutamak {
    HANDLE h = nullptr;
    ~Tutamak() {
        if (h && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

}  // namespace

SurecSonucu surec_calistir(const std::string& program, const std::vector<std::string>& argumanlar,
                           const SurecAyari& ayar) {
    SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
    Tutamak cikti_oku, cikti_yaz, hata_oku, hata_yaz, bos;
    if (!CreatePipe(&cikti_oku.h, &cikti_yaz.h, &sa, 0) || !CreatePipe(&hata_oku.h, &hata_yaz.h, &sa, 0))
        throw SurecBaslatilamadi("Boru açılamadı");
    // Both ends were created inheritable through sa; the read ends belong to this process alone.
    SetHandleInformation(cikti_oku.h, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(hata_oku.h, HANDLE_FLAG_INHERIT, 0);
    bos.h = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr);

    // Only these three handles are inherited, even when other threads start children.
    HANDLE miras[3] = {bos.h, cikti_yaz.h, hata_yaz.h};
    SIZE_T boy = 0;
    // This first call only reports the size the list needs; the second one initialises it in the
    // buffer, which must outlive the list.
    InitializeProcThreadAttributeList(nullptr, 1, 0, &boy);
    std::vector<char> liste_bellek(boy);
    auto liste = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(liste_bellek.data());
    InitializeProcThreadAttributeList(liste, 1, 0, &boy);
    // The list keeps a pointer to miras rather than a copy, so the array must live until the
    // process is created.
    UpdateProcThreadAttribute(liste, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, miras, sizeof(miras), nullptr, nullptr);

    STARTUPINFOEXW si{};
    // The size is that of the extended structure, matching EXTENDED_STARTUPINFO_PRESENT; otherwise
    // the handle list would not be accepted.
    si.StartupInfo.cb = sizeof(si);
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = bos.h;
    si.StartupInfo.hStdOutput = cikti_yaz.h;
    si.StartupInfo.hStdError = hata_yaz.h;
    si.lpAttributeList = liste;

    std::wstring satir;
    // The program is the first word of the line. CreateProcessW gets no separate application name,
    // so it takes the name from here and does its usual search.
    arguman_ekle(satir, genis(program));
    for (const auto& a : argumanlar) arguman_ekle(satir, genis(a));
    std::wstring ortam_blok;
    // Each entry ends with a zero and one more closes the block: "A=1", zero, "B=2", zero, zero.
    for (const auto& e : ortam_kur(ayar.ortam)) {
        ortam_blok += genis(e);
        ortam_blok += L'\0';
    }
    ortam_blok += L'\0';

    // A job object stands in for the process group: closing it kills every child.
    Tutamak is;
    is.h = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION sinir{};
    sinir.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(is.h, JobObjectExtendedLimitInformation, &sinir, sizeof(sinir));

    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into the command line, hence the mutable buffer. The process starts
    // suspended so that it is in the job before it can start children of its own.
    BOOL tamam = CreateProcessW(nullptr, satir.data(), nullptr, nullptr, TRUE,
                                CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT | EXTENDED_STARTUPINFO_PRESENT |
                                    CREATE_SUSPENDED,
                                ortam_blok.data(), nullptr, &si.StartupInfo, &pi);
    DeleteProcThreadAttributeList(liste);
    if (!tamam) throw SurecBaslatilamadi("Program başlatılamadı: " + program);
    AssignProcessToJobObject(is.h, pi.hProcess);
    ResumeThread(pi.hThread);
    CloseHandle(pi.hThread);
    Tutamak surec;
    surec.h = pi.hProcess;
    // As long as this process holds the write ends, ReadFile in the threads below would not see
    // the end of the output.
    CloseHandle(cikti_yaz.h);
    cikti_yaz.h = nullptr;
    CloseHandle(hata_yaz.h);
    hata_yaz.h = nullptr;

    SurecSonucu sonuc;
    // Each pipe gets its own blocking reader, so neither can fill up while the other is being
    // read. The loop ends when the last write end is closed.
    auto oku = [](HANDLE h, std::string* hedef) {
        char tampon[65536];
        DWORD n = 0;
        while (ReadFile(h, tampon, sizeof tampon, &n, nullptr) && n > 0) hedef->append(tampon, n);
    };
    std::thread t1(oku, cikti_oku.h, &sonuc.cikti), t2(oku, hata_oku.h, &sonuc.hata);
    DWORD bekle = WaitForSingleObject(surec.h, static_cast<DWORD>(ayar.sure.count()));
    if (bekle != WAIT_OBJECT_0) {
        sonuc.zaman_asimi = true;
        TerminateJobObject(is.h, 1);
        WaitForSingleObject(surec.h, INFINITE);
    }
    TerminateJobObject(is.h, 1);  // children left behind hold the pipes open
    // The threads append to strings inside sonuc, so both must have ended before it is returned.
    t1.join();
    t2.join();
    DWORD kod = 0;
    GetExitCodeProcess(surec.h, &kod);
    sonuc.cikis_kodu = sonuc.zaman_asimi ? -1 : static_cast<int>(kod);
    return sonuc;
}

#endif

}  // namespace kovelti
