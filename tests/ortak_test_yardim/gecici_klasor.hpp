// A fresh temporary folder per test, removed afterwards, with small helpers
// to lay files out in it.
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kovelti::test {

// Owns one directory for the lifetime of the object: the constructor empties and creates it, the
// destructor deletes it with its contents. The helpers resolve paths against it, and dosya_metni
// reads a file back byte for byte. Copying is deleted because two owners would remove the same
// directory.
class GeciciKlasor {
public:
    GeciciKlasor() {
        static std::atomic<int> sayac{0};
        // The process id separates test programs running in parallel, the counter separates
        // folders within one of them.
        yol_ = std::filesystem::temp_directory_path() /
               ("kovelti_test_" + std::to_string(::getpid()) + "_" + std::to_string(sayac++));
        std::filesystem::remove_all(yol_);
        std::filesystem::create_directories(yol_);
        // canonical needs an existing path, so it comes after the creation.
        yol_ = std::filesystem::canonical(yol_);
    }
    ~GeciciKlasor() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(yol_, ec);
    }
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;

    const std::filesystem::path& yol() const { return yol_; }
    std::filesystem::path operator/(const std::filesystem::path& alt) const { return yol_ / alt; }

    // Writes `icerik` to the relative path, creating folders.
    std::filesystem::path yaz(const std::filesystem::path& alt, std::string_view icerik = "x") const {
        auto p = yol_ / alt;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(icerik.data(), static_cast<std::streamsize>(icerik.size()));
        return p;
    }
    std::filesystem::path klasor(const std::filesystem::path& alt) const {
        auto p = yol_ / alt;
        std::filesystem::create_directories(p);
        return p;
    }

private:
    std::filesystem::path yol_;
};

inline std::string dosya_metni(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace kovelti::test
