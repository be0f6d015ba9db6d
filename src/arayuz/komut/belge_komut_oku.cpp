// `kovelti-belge oku`: every candidate reading of a file, as text or JSON.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "arayuz/komut/belge_komutlari.hpp"
#include "ortak/json.hpp"

namespace kovelti {
namespace {

// Builds one candidate from the inside out: words into lines, lines into the document. Each
// finished part is moved into its parent, which avoids copying a long reading again at each level.
Json aday_json(const OkunanBelge& b) {
    Json satirlar = Json::array();
    for (const auto& s : b.satirlar) {
        Json kelimeler = Json::array();
        for (const auto& k : s.kelimeler) {
            Json kj;
            kj["metin"] = k.metin;
            // The key is left out, not set to null, when the word has no confidence value.
            if (k.guven) kj["guven"] = *k.guven;
            kelimeler.push_back(std::move(kj));
        }
        Json sj;
        sj["metin"] = s.metin();
        sj["kelimeler"] = std::move(kelimeler);
        satirlar.push_back(std::move(sj));
    }
    Json j;
    j["dosya"] = b.dosya;
    j["kaynak"] = b.kaynak;
    j["ocr_ayari"] = b.ocr_ayari;
    j["neden"] = b.neden;
    j["satirlar"] = std::move(satirlar);
    return j;
}

// Candidates are numbered from 1, so the first of two reads "Aday 1/2"; a blank line separates
// them.
void metin_yaz(const std::vector<OkunanBelge>& adaylar) {
    for (std::size_t i = 0; i < adaylar.size(); ++i) {
        const auto& b = adaylar[i];
        if (i) std::cout << '\n';
        std::cout << "=== Aday " << (i + 1) << "/" << adaylar.size() << ": kaynak=" << b.kaynak
                  << " ocr_ayari=" << (b.ocr_ayari.empty() ? "-" : b.ocr_ayari) << " ===\n";
        // The reason line appears only when there is one, while an empty OCR setting is shown as
        // "-".
        if (!b.neden.empty()) std::cout << "neden: " << b.neden << '\n';
        std::cout << "satır sayısı: " << b.satirlar.size() << '\n';
        for (const auto& s : b.satirlar) std::cout << s.metin() << '\n';
    }
}

}  // namespace

int belge_komut_oku(const std::vector<std::string>& argumanlar) {
    std::string dosya;
    bool ocr = false, json = false;
    // Stays empty unless --ayar is given, and is passed to the reader that way. Giving --ayar does
    // not turn `ocr` on.
    std::vector<OcrAyari> ayarlar;
    for (std::size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string& a = argumanlar[i];
        if (a == "--ocr") {
            ocr = true;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--ayar" && i + 1 < argumanlar.size()) {
            // Takes the next argument as the name and skips it in the loop. Settings are collected
            // in the order given, and a name given twice is added twice.
            const std::string& ad = argumanlar[++i];
            bool bulundu = false;
            for (const auto& o : OCR_AYARLARI())
                if (o.ad == ad) {
                    ayarlar.push_back(o);
                    bulundu = true;
                }
            // An unknown name stops the command before the file is read.
            if (!bulundu) {
                std::cerr << "Bilinmeyen OCR ayarı: " << ad << " (gri+keskin, siyah-beyaz, gri+sütun, "
                          << "filigran-sil, 1bit-yumusat)\n";
                return 2;
            }
        } else if (dosya.empty() && (a.empty() || a[0] != '-')) {
            // An empty argument also lands here and leaves `dosya` empty, so the check after the
            // loop answers it with the usage text.
            dosya = a;
        } else {
            // Reached by an unknown option, a second file name, or --ayar as the last argument
            // with no name after it.
            std::cerr << "Kullanım: kovelti-belge oku DOSYA [--ocr] [--json] [--ayar AD]...\n";
            return 2;
        }
    }
    if (dosya.empty()) {
        std::cerr << "Kullanım: kovelti-belge oku DOSYA [--ocr] [--json] [--ayar AD]...\n";
        return 2;
    }
    // Exceptions from the reading are not caught here and pass to the caller.
    std::vector<OkunanBelge> adaylar = belge_oku_adaylar(dosya, ayarlar, ocr);
    if (json) {
        Json j;
        // The path as typed, whereas each candidate carries its own `dosya` value from the reader.
        j["dosya"] = dosya;
        Json liste = Json::array();
        for (const auto& b : adaylar) liste.push_back(aday_json(b));
        j["adaylar"] = std::move(liste);
        std::cout << json_yaz(j, 2) << '\n';
    } else {
        metin_yaz(adaylar);
    }
    return 0;
}

}  // namespace kovelti
