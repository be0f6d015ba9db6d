// Error kinds of the domain. Each carries its Turkish message; `tur()` names the
// kind for the catch-all reply "Beklenmeyen hata: {kind}: {message}".
#pragma once
#include <stdexcept>
#include <string>

namespace kovelti {

// A plain value error: invalid argument or invalid input value.
class DegerHatasi : public std::runtime_error {
public:
    explicit DegerHatasi(const std::string& mesaj) : std::runtime_error(mesaj) {}
    virtual const char* tur() const noexcept { return "DegerHatasi"; }
};

// Rule file error: no calculation is done while it stands.
class KuralHatasi : public DegerHatasi {
public:
    using DegerHatasi::DegerHatasi;
    const char* tur() const noexcept override { return "KuralHatasi"; }
};

// Missing information the conversation turns into a question.
class EksikBilgi : public DegerHatasi {
public:
    using DegerHatasi::DegerHatasi;
    const char* tur() const noexcept override { return "EksikBilgi"; }
};

// Protected files and the program key.
class KasaHatasi : public DegerHatasi {
public:
    using DegerHatasi::DegerHatasi;
    const char* tur() const noexcept override { return "KasaHatasi"; }
};

// An uploaded document that cannot be read.
class BelgeHatasi : public std::runtime_error {
public:
    explicit BelgeHatasi(const std::string& mesaj) : std::runtime_error(mesaj) {}
    virtual const char* tur() const noexcept { return "BelgeHatasi"; }
};

// The local language model is not available.
class ModelYok : public std::runtime_error {
public:
    explicit ModelYok(const std::string& mesaj) : std::runtime_error(mesaj) {}
    virtual const char* tur() const noexcept { return "ModelYok"; }
};

// A file that does not exist (plain path named in the message).
class DosyaYok : public std::runtime_error {
public:
    explicit DosyaYok(const std::string& yol) : std::runtime_error(yol) {}
    virtual const char* tur() const noexcept { return "DosyaYok"; }
};

// Kind name of any exception, for messages that name it.
const char* hata_turu(const std::exception& e) noexcept;

}  // namespace kovelti
