// Entry of `kovelti-hesap`: reads one calculation request as JSON (file
// argument or standard input), runs the engine and prints the result as JSON.
// Errors print {"hata", "tur"}: exit 2 for missing information and invalid
// input, 1 for anything else (rule file, unexpected failures).
// `--tablo oran|kanun` prints the rate or law table of the rule file instead.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "arayuz/komut/hesap_ek_json.hpp"
#include "arayuz/komut/hesap_json.hpp"
#include "arayuz/komut/hesap_tablo.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"
#include "application/kural/kural_dosya.hpp"

namespace {

using namespace kovelti;

int hata_yaz(const std::string& mesaj, const std::string& tur, int kod) {
    Json j = Json::object();
    j["hata"] = mesaj;
    j["tur"] = tur;
    std::cout << json_yaz(j, 2) << "\n";
    return kod;
}

// Invalid input and missing information are the caller's to fix (2);
// rule-file and unexpected failures are not (1).
int hata_kodu(const std::exception& e) {
    if (dynamic_cast<const KuralHatasi*>(&e) || dynamic_cast<const KasaHatasi*>(&e)) return 1;
    if (dynamic_cast<const DegerHatasi*>(&e)) return 2;
    return 1;
}

int calistir(int argc, char** argv) {
    const std::vector<std::string> argumanlar(argv + 1, argv + argc);
    if (std::find(argumanlar.begin(), argumanlar.end(), "--tablo") != argumanlar.end())
        return tablo_komutu(argumanlar);
    if (argc > 2) return hata_yaz("Kullanım: kovelti-hesap [girdi.json] (dosya verilmezse standart girdi okunur)",
                                  "DegerHatasi", 2);
    std::string metin;
    HesapIstegi istek;
    try {
        if (argc == 2 && std::string(argv[1]) != "-") {
            metin = dosya_oku(argv[1]);
        } else {
            metin.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        }
        istek = hesap_istegi_oku(json_coz(metin));
    } catch (const JsonYazimHatasi& e) {
        return hata_yaz(std::string("Girdi okunamadı: ") + e.what(), "JsonYazimHatasi", 2);
    } catch (const DosyaYok& e) {
        return hata_yaz(std::string("Girdi dosyası bulunamadı: ") + e.what(), "DosyaYok", 2);
    } catch (const DegerHatasi& e) {
        return hata_yaz(e.what(), e.tur(), 2);
    } catch (const std::exception& e) {
        return hata_yaz(std::string("Girdi okunamadı: ") + e.what(), hata_turu(e), 2);
    }

    KuralSetiPtr kurallar;
    try {
        kurallar = istek.kural_dosyasi ? yukle(std::filesystem::path(*istek.kural_dosyasi)) : yukle();
    } catch (const std::exception& e) {
        return hata_yaz(std::string("Kural dosyası yüklenemedi: ") + e.what(), hata_turu(e), 1);
    }

    try {
        Json cikti;
        if (istek.yontem == "karsilastir")
            cikti = karsilastirma_json(karsilastir(istek.hukumlu, istek.dosyalar, *kurallar, istek.geri_sayim, bugun()));
        else {
            const Sonuc s = hesapla(istek.hukumlu, istek.dosyalar, istek.yontem, *kurallar, istek.geri_sayim, bugun());
            cikti = sonuc_json(s);
            ek_degerlendirmeler_ekle(cikti, *kurallar, istek.hukumlu, istek.dosyalar, s);
        }
        std::cout << json_yaz(cikti, 2) << "\n";
        return 0;
    } catch (const std::exception& e) {
        return hata_yaz(e.what(), hata_turu(e), hata_kodu(e));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return calistir(argc, argv);
    } catch (...) {
        std::puts("{\"hata\": \"Beklenmeyen hata\", \"tur\": \"Hata\"}");
        return 1;
    }
}
