// kovelti-belge ayristir FILE [--json]: every candidate reading is parsed, the
// best kept (as the document check does), and its müddetname printed.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "application/belge/eski_ornek14.hpp"
#include "application/belge/okuma_secimi.hpp"
#include "arayuz/komut/belge_komutlari.hpp"
#include "arayuz/komut/muddetname_ozeti.hpp"
#include "domain/muddetname/muddetname_json.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

int belge_komut_ayristir(const std::vector<std::string>& argumanlar) {
    std::string yol;
    bool json = false;
    for (const auto& a : argumanlar) {
        if (a == "--json") json = true;
        else if (yol.empty() && !baslar(a, "--")) yol = a;
        else {
            std::fprintf(stderr, "Kullanım: kovelti-belge ayristir DOSYA [--json]\n");
            return 2;
        }
    }
    if (yol.empty()) {
        std::fprintf(stderr, "Kullanım: kovelti-belge ayristir DOSYA [--json]\n");
        return 2;
    }
    std::vector<OkunanBelge> adaylar = belge_oku_adaylar(yol);
    SecilenOkuma secim = en_iyi_okuma(adaylar);
    // A PDF text layer without any ilam row may be a scan under a thin text
    // layer: recognition is tried too, and its failure leaves the text result.
    std::string ad = kucuk_genel(std::filesystem::path(yol).filename().string());
    if (adaylar[secim.sira].kaynak == "pdf_metin" && biter(ad, ".pdf") && secim.md.dosyalar.empty()) {
        try {
            auto ocr = belge_oku_adaylar(yol, {}, true);
            adaylar.insert(adaylar.end(), ocr.begin(), ocr.end());
            secim = en_iyi_okuma(adaylar);
        } catch (const std::exception&) {
        }
    }
    const OkunanBelge& belge = adaylar[secim.sira];
    if (json) {
        std::puts(json_yaz(muddetname_json(secim.md), 2).c_str());
        return 0;
    }
    std::string s = "Okuma: " + std::to_string(secim.sira + 1) + "/" + std::to_string(adaylar.size()) +
                    " (kaynak=" + belge.kaynak + (belge.ocr_ayari.empty() ? "" : " ocr_ayari=" + belge.ocr_ayari) + ")\n";
    s += muddetname_ozeti(secim.md);
    std::vector<std::string> satirlar;
    for (const auto& st : belge.satirlar) satirlar.push_back(st.metin());
    if (eski_ornek14_mi(satirlar)) {
        s += "Eski tip (Örnek:14) denetimi:\n";
        for (const auto& [duzey, mesaj] : eski_bulgular(satirlar)) s += "  [" + duzey + "] " + mesaj + "\n";
    }
    std::fputs(s.c_str(), stdout);
    return 0;
}

}  // namespace kovelti
