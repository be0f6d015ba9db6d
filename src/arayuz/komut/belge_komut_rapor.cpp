// kovelti-belge rapor FILE [--cikti REPORT.pdf] [--bugun YYYY-MM-DD] [--kayit RECORD.json]: the document
// is read and checked, its dates computed (the document's method, else the
// favourable one, counted down in the convict's favour) and the report written.
// --kayit also writes the report record the PDF was drawn from. When the PDF writer fails, a printable HTML page is written beside it instead.
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "adapters/pdf/pdf_cikti.hpp"
#include "application/surum/surum.hpp"
#include "application/belge/belge_isle.hpp"
#include "application/kural/kural_dosya.hpp"
#include "application/rapor/rapor_kaydi.hpp"
#include "arayuz/komut/belge_komutlari.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

namespace fs = std::filesystem;

constexpr const char* KULLANIM = "Kullanım: kovelti-belge rapor DOSYA [--cikti RAPOR.pdf] [--bugun YYYY-AA-GG] [--kayit KAYIT.json]\n";

struct RaporArgumanlari {
    std::string dosya;
    std::optional<std::string> cikti;
    std::optional<Tarih> bugun;
    std::optional<std::string> kayit;
};

std::optional<RaporArgumanlari> oku(const std::vector<std::string>& a) {
    RaporArgumanlari r;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if ((a[i] == "--cikti" || a[i] == "--bugun" || a[i] == "--kayit") && i + 1 < a.size()) {
            if (a[i] == "--cikti") r.cikti = a[++i];
            else if (a[i] == "--kayit") r.kayit = a[++i];
            else if (!(r.bugun = iso_oku(a[++i]))) return std::nullopt;
        } else if (r.dosya.empty() && !baslar(a[i], "--")) r.dosya = a[i];
        else return std::nullopt;
    }
    if (r.dosya.empty()) return std::nullopt;
    return r;
}

// The plain summary the printable page shows when no PDF can be written.
std::string ozet_metni(const Json& k) {
    std::string s = "MÜDDETNAME DENETİM VE HESAP TABLOSU\nKaynak belge: " + k["dosya"].get<std::string>() + "\n\n";
    for (const auto& c : k["genel"]) s += c[0].get<std::string>() + ": " + c[1].get<std::string>() + "\n";
    if (k["sonuc"].is_null()) return s + "\nHesap yapılmadı.\n";
    const Json& r = k["sonuc"];
    s += "\nSeçilen yöntem: " + r["yontem"].get<std::string>() + "\nHakederek tahliye: " +
         r["hakederek"].get<std::string>() + "\nKoşullu salıverme: " + r["ks"].get<std::string>() + "\n";
    for (const auto& b : k["bulgular"]) s += b.get<std::string>() + "\n";
    return s;
}

}  // namespace

int belge_komut_rapor(const std::vector<std::string>& argumanlar) {
    const auto a = oku(argumanlar);
    if (!a) {
        std::fputs(KULLANIM, stderr);
        return 2;
    }
    const KuralSetiPtr kurallar = yukle();
    const Tarih gun = a->bugun.value_or(bugun());
    const std::string ad = fs::path(a->dosya).filename().string();
    std::map<std::string, Sonuc> sonuclar;
    BelgeSonucu bs;
    try {
        bs = belgeyi_isle(a->dosya, *kurallar, gun, std::nullopt, sonuclar);
    } catch (const EksikBilgi& e) {
        std::fprintf(stderr, "Eksik bilgi: %s\n", e.what());
        return 2;
    }
    if (auto neden = muddetname_degil(bs, ad)) {
        std::fprintf(stderr, "Müddetname değil: %s\n", neden->c_str());
        return 2;
    }
    const Json kayit = rapor_kaydi(bs, sonuclar, *kurallar, gun, ad, std::string(KOVELTI_SURUM));
    if (a->kayit) dosya_yaz(*a->kayit, json_yaz(kayit, 1) + "\n");
    const fs::path cikti = a->cikti ? fs::path(*a->cikti) : fs::path(a->dosya).replace_extension(".rapor.pdf");
    PdfSecenekleri secenek;
    secenek.iletisim = KOVELTI_DESTEK_ADRESI;
    try {
        dosya_yaz(cikti, pdf_olustur(kayit, secenek));
    } catch (const YaziciYok& e) {
        fs::path html = fs::path(cikti).replace_extension(".html");
        dosya_yaz(html, yazdirilabilir_html(ozet_metni(kayit)));
        std::fprintf(stderr, "UYARI: PDF yazılamadı (%s); yazdırılabilir sayfa: %s\n", e.what(), html.c_str());
        return 1;
    }
    std::printf("Rapor yazıldı: %s\n", cikti.c_str());
    return 0;
}

}  // namespace kovelti
