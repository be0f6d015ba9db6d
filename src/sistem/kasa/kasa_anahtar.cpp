// The program key: password derivation, the key file, and the process-wide
// choice made once (under a lock) and replaceable with anahtar_ayarla.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "sistem/kasa/kasa.hpp"
#include "sistem/kasa/kasa_ic.hpp"
#include "sistem/yollar/yollar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

#ifndef KOVELTI_GELISTIRME_PAROLASI
#error "KOVELTI_GELISTIRME_PAROLASI must come from the build settings"
#endif

namespace kovelti {

inline constexpr const char* KISA_PAROLA_MESAJI = "Parola en az 8 karakter olmalı";
inline constexpr const char* ANAHTAR_YOK_MESAJI =
    "Program anahtarı bulunamadı — program bozuk; yeniden derleyin";
inline constexpr const char* ANAHTAR_BOZUK_MESAJI = "Program anahtarı bozuk — yeniden derleyin";
inline constexpr const char* PAROLA_DEGISKENI = "KOVELTI_PAROLA";

namespace kasa_ic {

std::array<std::uint8_t, 32> sha256(std::string_view veri) {
    std::array<std::uint8_t, 32> ozet{};
    unsigned int boy = 0;
    if (EVP_Digest(veri.data(), veri.size(), ozet.data(), &boy, EVP_sha256(), nullptr) != 1 || boy != 32)
        throw KasaHatasi("SHA-256 hesaplanamadı");
    return ozet;
}

namespace {

Anahtar hmac(const Anahtar& anahtar, std::string_view mesaj) {
    Anahtar cikti{};
    unsigned int boy = 0;
    if (!HMAC(EVP_sha256(), anahtar.data(), static_cast<int>(anahtar.size()),
              reinterpret_cast<const unsigned char*>(mesaj.data()), mesaj.size(), cikti.data(), &boy) ||
        boy != cikti.size())
        throw KasaHatasi("HMAC-SHA256 hesaplanamadı");
    return cikti;
}

Anahtar maske() { return sha256(MASKE_METNI); }

// The key file in KAYNAK: read when packaged or when it exists.
std::optional<Anahtar> anahtar_dosyasindan() {
    const auto yol = KAYNAK() / ANAHTAR_DOSYASI;
    std::error_code hk;
    if (!DONDURULMUS() && !std::filesystem::exists(yol, hk)) return std::nullopt;
    std::string paket;
    try {
        paket = dosya_oku(yol);
    } catch (const std::exception&) {
        throw KasaHatasi(ANAHTAR_YOK_MESAJI);
    }
    if (paket.size() != ANAHTAR_PAKETI_BOYU || paket.compare(0, 4, ANAHTAR_IMZASI) != 0)
        throw KasaHatasi(ANAHTAR_BOZUK_MESAJI);
    const Anahtar m = maske();
    Anahtar a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>(paket[4 + i]) ^ m[i];
    OPENSSL_cleanse(paket.data(), paket.size());
    return a;
}

// The choice of the program key, in its order of precedence (a key set with
// anahtar_ayarla never reaches here).
Anahtar anahtar_sec() {
    if (const char* p = std::getenv(PAROLA_DEGISKENI); p && *p) return parola_anahtari(p);
    if (auto a = anahtar_dosyasindan()) return *a;
    return parola_anahtari(KOVELTI_GELISTIRME_PAROLASI);
}

// Process-wide key state. The lock is held through the first derivation, so
// concurrent first users wait for one PBKDF2 run instead of each doing one.
struct AnaDurum {
    std::mutex kilit;
    std::optional<Turevler> turevler;
};

AnaDurum& ana_durum() {
    static AnaDurum d;
    return d;
}

}  // namespace

Turevler turet(const Anahtar& anahtar) {
    Turevler t;
    t.akis = hmac(anahtar, AKIS_ETIKETI);
    t.etiket = hmac(anahtar, ETIKET_ETIKETI);
    std::string girdi(KIMLIK_ETIKETI);
    girdi.append(reinterpret_cast<const char*>(anahtar.data()), anahtar.size());
    const auto ozet = sha256(girdi);
    OPENSSL_cleanse(girdi.data(), girdi.size());
    std::copy_n(ozet.begin(), KIMLIK_BOYU, t.kimlik.begin());
    return t;
}

Turevler ana_turevler() {
    auto& d = ana_durum();
    std::lock_guard<std::mutex> k(d.kilit);
    if (!d.turevler) {
        Anahtar a = anahtar_sec();  // a failure leaves the state empty: the next use tries again
        d.turevler = turet(a);
        OPENSSL_cleanse(a.data(), a.size());
    }
    return *d.turevler;
}

}  // namespace kasa_ic

Anahtar parola_anahtari(std::string_view parola) {
    if (karakter_say(parola) < 8) throw KasaHatasi(KISA_PAROLA_MESAJI);
    Anahtar a{};
    if (PKCS5_PBKDF2_HMAC(parola.data(), static_cast<int>(parola.size()),
                          reinterpret_cast<const unsigned char*>(kasa_ic::TUZ.data()),
                          static_cast<int>(kasa_ic::TUZ.size()), kasa_ic::DOLAMA, EVP_sha256(),
                          static_cast<int>(a.size()), a.data()) != 1)
        throw KasaHatasi("Parola anahtarı türetilemedi");
    return a;
}

void anahtar_ayarla(const std::optional<Anahtar>& anahtar) {
    // Derive before taking the lock; the swap itself is one assignment.
    std::optional<kasa_ic::Turevler> yeni;
    if (anahtar) yeni = kasa_ic::turet(*anahtar);
    auto& d = kasa_ic::ana_durum();
    std::lock_guard<std::mutex> k(d.kilit);
    d.turevler = yeni;
}

std::string anahtar_paketi(const Anahtar& anahtar) {
    const Anahtar m = kasa_ic::maske();
    std::string paket(kasa_ic::ANAHTAR_IMZASI);
    for (std::size_t i = 0; i < anahtar.size(); ++i) paket.push_back(static_cast<char>(anahtar[i] ^ m[i]));
    return paket;
}

std::string anahtar_kimligi(const std::optional<Anahtar>& anahtar) {
    const auto t = anahtar ? kasa_ic::turet(*anahtar) : kasa_ic::ana_turevler();
    static constexpr char HEX[] = "0123456789abcdef";
    std::string s;
    for (auto b : t.kimlik) {
        s.push_back(HEX[b >> 4]);
        s.push_back(HEX[b & 0xF]);
    }
    return s;
}

}  // namespace kovelti
