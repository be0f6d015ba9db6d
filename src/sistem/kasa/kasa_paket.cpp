// The protected packet: "NVS2" | key id | nonce | HMAC tag | body, the body
// being the content XOR a SHAKE-256 stream; opening checks in a fixed order.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

#include "sistem/kasa/kasa.hpp"
#include "sistem/kasa/kasa_ic.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {

// Seals content into a self-contained packet and opens it again. sifrele lays down magic, key id
// and a random nonce, encrypts the body with a stream made from the stream subkey and that nonce,
// then tags header and encrypted body together. coz goes back the same way, decrypting only after
// the tag has matched, and gives each kind of refusal its own message. Both take their subkeys
// from ana_turevler, and failing OpenSSL calls surface as KasaHatasi.
inline constexpr const char* PAKET_DEGIL_MESAJI = "Kovelti veri dosyası değil (ya da eski sürümle şifrelenmiş)";
inline constexpr const char* FARKLI_PAROLA_MESAJI = "Bu dosya farklı bir parolayla şifrelenmiş — parola yanlış";
inline constexpr const char* BOZUK_VERI_MESAJI =
    "Veri dosyası bozulmuş ya da değiştirilmiş (bütünlük denetimi tutmadı)";

namespace {

using namespace kasa_ic;

const unsigned char* u8(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// XORs `veri` in place with SHAKE-256(stream subkey ‖ nonce).
void akis_uygula(std::string& veri, const Anahtar& akis, std::string_view nonce) {
    // Empty content needs no stream; its packet is just the 24 header bytes and the 32-byte tag,
    // the 56 that coz accepts as the minimum.
    if (veri.empty()) return;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::string akis_baytlari(veri.size(), '\0');
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_shake256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), akis.data(), akis.size()) != 1 ||
        EVP_DigestUpdate(ctx.get(), nonce.data(), nonce.size()) != 1 ||
        EVP_DigestFinalXOF(ctx.get(), reinterpret_cast<unsigned char*>(akis_baytlari.data()),
                           akis_baytlari.size()) != 1)
        throw KasaHatasi("SHAKE-256 akışı üretilemedi");
    // XOR is its own inverse, so this one function serves both sifrele and coz.
    for (std::size_t i = 0; i < veri.size(); ++i) veri[i] ^= akis_baytlari[i];
    OPENSSL_cleanse(akis_baytlari.data(), akis_baytlari.size());
}

// HMAC-SHA256(tag subkey, header ‖ body).
std::array<unsigned char, ETIKET_BOYU> etiket_hesapla(const Anahtar& etiket, std::string_view baslik,
                                                      std::string_view govde) {
    std::string mesaj;
    mesaj.reserve(baslik.size() + govde.size());
    mesaj.append(baslik).append(govde);
    std::array<unsigned char, ETIKET_BOYU> cikti{};
    unsigned int boy = 0;
    if (!HMAC(EVP_sha256(), etiket.data(), static_cast<int>(etiket.size()), u8(mesaj), mesaj.size(),
              cikti.data(), &boy) ||
        boy != cikti.size())
        throw KasaHatasi("HMAC-SHA256 hesaplanamadı");
    return cikti;
}

}  // namespace

std::string sifrele(std::string_view veri) {
    const Turevler t = ana_turevler();
    std::string paket(IMZA);
    paket.append(reinterpret_cast<const char*>(t.kimlik.data()), t.kimlik.size());
    std::string nonce(NONCE_BOYU, '\0');
    // The nonce must be fresh for each packet: under the same subkey a repeated nonce repeats the
    // stream, and XORing two such bodies would cancel it out.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), static_cast<int>(nonce.size())) != 1)
        throw KasaHatasi("Güvenli rastgele bayt üretilemedi");
    paket += nonce;
    std::string govde(veri);
    akis_uygula(govde, t.akis, nonce);
    // Here paket holds exactly the 24 header bytes that coz later cuts out as baslik; appending
    // anything earlier would make the tags differ.
    const auto etiket = etiket_hesapla(t.etiket, paket, govde);
    paket.append(reinterpret_cast<const char*>(etiket.data()), etiket.size());
    paket += govde;
    return paket;
}

std::string coz(std::string_view paket) {
    // The form is checked before the key is needed.
    if (paket.size() < EN_KUCUK_PAKET || paket.substr(0, IMZA.size()) != IMZA)
        throw KasaHatasi(PAKET_DEGIL_MESAJI);
    const Turevler t = ana_turevler();
    // The key id sits in bytes 4 to 7. Testing it before the tag lets a wrong password be told
    // apart from damaged data.
    if (CRYPTO_memcmp(paket.data() + IMZA.size(), t.kimlik.data(), KIMLIK_BOYU) != 0)
        throw KasaHatasi(FARKLI_PAROLA_MESAJI);
    const std::string_view baslik = paket.substr(0, BASLIK_BOYU);
    const std::string_view govde = paket.substr(EN_KUCUK_PAKET);
    const auto etiket = etiket_hesapla(t.etiket, baslik, govde);
    // The stored tag occupies bytes 24 to 55; CRYPTO_memcmp takes the same time wherever the first
    // difference lies.
    if (CRYPTO_memcmp(paket.data() + BASLIK_BOYU, etiket.data(), ETIKET_BOYU) != 0)
        throw KasaHatasi(BOZUK_VERI_MESAJI);
    std::string veri(govde);
    akis_uygula(veri, t.akis, paket.substr(IMZA.size() + KIMLIK_BOYU, NONCE_BOYU));
    return veri;
}

}  // namespace kovelti
