// `kovelti-sohbet konus`: one conversation on the command line, one message per line,
// for scripts and tests. Each reply is written and flushed at once.
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "arayuz/komut/sohbet_komutlari.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"
#include "sistem/yollar/yollar.hpp"

namespace {

using namespace kovelti;

// Holds one conversation over standard input and output. sohbet_komut_konus reads the options and
// calls konus, which builds the Oturum, prints the opening reply and then answers each input line
// until the input ends. Every answer is produced inside cevapla, which turns exceptions into text,
// and printed by yaz, which shares the `ilk` flag across calls to place the separators.
constexpr const char* KULLANIM =
    "Kullanım: kovelti-sohbet konus [--belge DOSYA] [--bugun YYYY-AA-GG] [--json]\n"
    "  Belgeyi ekler, cevabı yazar; sonra standart girdiden her satırı bir mesaj olarak okur.\n";
constexpr const char* AYRAC = "───";

struct Secenekler {
    std::optional<std::string> belge;
    std::optional<Tarih> bugun;
    bool json = false;
};

std::optional<Secenekler> oku(const std::vector<std::string>& a) {
    Secenekler s;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--json") s.json = true;
        else if (a[i] == "--belge" && i + 1 < a.size()) s.belge = a[++i];
        else if (a[i] == "--bugun" && i + 1 < a.size()) {
            s.bugun = iso_oku(a[++i]);
            // An unreadable date refuses the command instead of silently running without the
            // requested day.
            if (!s.bugun) return std::nullopt;
        } else return std::nullopt;
    }
    return s;
}

void yaz(Oturum& o, const std::string& cevap, bool json, bool& ilk) {
    // This marker value stands in place of a reply text, so nothing is printed and `ilk` keeps its
    // value.
    if (cevap == AKIS_YAZILDI) return;
    if (json) {
        Json j = Json::object();
        j["cevap"] = cevap;
        j["bekleyen"] = o.bekleyen ? Json(*o.bekleyen) : Json(nullptr);
        j["panel"] = o.panel();
        std::cout << json_yaz(j) << "\n";
    } else {
        // The separator goes before every text reply but the first, so three replies get two. JSON
        // mode needs none.
        if (!ilk) std::cout << AYRAC << "\n";
        std::cout << cevap << "\n";
    }
    ilk = false;
    // When the output is a pipe it is buffered; a script that waits for the reply before sending
    // its next line would block without this.
    std::cout.flush();
}

// A failure of one message becomes its reply, as the page shows it; the conversation goes on.
template <class F>
std::string cevapla(F&& f) {
    try {
        return f();
    } catch (const KuralHatasi& e) {
        return std::string("KURAL DOSYASI HATASI: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("Beklenmeyen hata: ") + hata_turu(e) + ": " + e.what();
    }
}

int konus(const Secenekler& s) {
    OturumParcalari p;
    // Loaded outside cevapla: without rules there is no conversation, so a KuralHatasi goes up to
    // the caller and gives status 1.
    p.kurallar = yukle();
    // Gives the conversation a clock that returns the same day on every call; without the option
    // p.saat keeps its default.
    if (s.bugun) p.saat = [t = *s.bugun] { return t; };
    p.bilgi_koku = KAYNAK() / "application";
    Oturum o(std::move(p));
    bool ilk = true;
    // Comes before any input is read. A document that cannot be attached yields an error text as
    // the first reply, and the loop below still runs.
    yaz(o, cevapla([&] { return s.belge ? o.belge_ekle(*s.belge) : o.karsilama(); }), s.json, ilk);
    std::string satir;
    while (std::getline(std::cin, satir)) yaz(o, cevapla([&] { return o.mesaj(satir); }), s.json, ilk);
    return 0;
}

}  // namespace

int kovelti::sohbet_komut_konus(const std::vector<std::string>& argumanlar) {
    auto s = oku(argumanlar);
    if (!s) {
        std::fputs(KULLANIM, stderr);
        return 2;
    }
    try {
        return konus(*s);
    } catch (const KuralHatasi& e) {
        std::fprintf(stderr, "KURAL DOSYASI HATASI: %s\n", e.what());
    }
    return 1;
}
