// kovelti-belge rapor FILE [--cikti REPORT.pdf] [--bugun YYYY-MM-DD] [--kayit RECORD.json]: the document
// is loaded into a conversation, its dates computed there (the document's method,
// else the favourable one, counted down in the convict's favour) and the
// conversation's report data drawn. --kayit also writes that data. When the PDF writer fails, a printable HTML page is written beside it instead.
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "adapters/pdf/pdf_cikti.hpp"
#include "application/surum/surum.hpp"
#include "application/belge/belge_isle.hpp"
#include "application/kural/kural_dosya.hpp"
#include "application/rapor/rapor_yontemi.hpp"
#include "application/sohbet/oturum.hpp"
#include "arayuz/komut/belge_komutlari.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"
#include "ortak/metin.hpp"
#include "sistem/yollar/yollar.hpp"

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

Komut secim(std::string niyet) {
    Komut k;
    k.niyet = std::move(niyet);
    return k;
}

// Answers the conversation's questions as the check itself reads the document: the
// method and the countdown given, the suggestions declined (the document as written),
// no violation, unknown finality dates, no later recidivism basis. Stops at a question
// only a person can answer (a missing date or article); the report then has no result.
void hesapla(Oturum& o, const std::string& yontem) {
    for (int i = 0; i < 12 && !o.sonuc; ++i) {
        const std::string b = o.bekleyen.value_or("");
        Komut k;
        if (b == "yontem") {
            k = secim("yontem_sec");
            k.yontem = yontem;
        } else if (b == "geri_sayim") {
            k = secim("geri_sayim_sec");
            k.geri_sayim = "lehe";
        } else if (b == "onay") {
            k = secim("red");
        } else if (b == "ihlal") {
            k = secim("ihlal");
            k.deger = "";
            k.ham = "";
        } else if (baslar(b, "kesinlesme:") || baslar(b, "tekerrur_esas:")) {
            const bool kesin = baslar(b, "kesinlesme:");
            k = secim("duzelt");
            k.satir = std::stoi(b.substr(b.find(':') + 1));
            k.duzeltme_alani = kesin ? "kesinlesme" : "tekerrur_esas_gec";
            k.deger = kesin ? "bilmiyorum" : "";
        } else if (b.empty()) {
            o.mesaj("devam");
            continue;
        } else {
            return;
        }
        o.komut_isle(std::move(k));
    }
}

Json konusarak_kayit(BelgeSonucu bs, const std::map<std::string, Sonuc>& sonuclar, const KuralSetiPtr& kurallar,
                     const Tarih& gun, const std::string& ad) {
    OturumParcalari p;
    p.kurallar = kurallar;
    p.saat = [gun] { return gun; };
    p.bilgi_koku = KAYNAK() / "application";
    p.tablo_goster = false;
    Oturum o(std::move(p));
    const std::string yontem = rapor_yontemi(bs, sonuclar).value_or("tefrik");
    o.belge_devral(std::move(bs), ad, std::nullopt);
    o.yontem = yontem;
    o.geri_sayim = "lehe";
    o._sonraki_adim();
    hesapla(o, yontem);
    return *o.rapor_verisi();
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
    const Json kayit = konusarak_kayit(std::move(bs), sonuclar, kurallar, gun, ad);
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
