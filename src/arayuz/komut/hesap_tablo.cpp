// The table commands of `kovelti-hesap`: argument reading, the newest (or a
// given) rule file, and the text or JSON output.
#include "arayuz/komut/hesap_tablo.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "application/tablo/kanun_tablosu.hpp"
#include "application/tablo/oran_tablosu.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/json.hpp"
#include "application/kural/kural_dosya.hpp"

namespace kovelti {

namespace {

// Reads the arguments, loads a rule set and prints one of two tables on standard output.
// tablo_komutu is the entry: oku turns the arguments into a TabloIstegi or refuses them, yukle
// supplies the rules, and the "oran" table goes through oran_tablosu_yaz while the "kanun" table
// is printed by tablo_komutu itself. Refusals end in hata, which picks the output stream and hands
// back the exit status. No state outlives a call.
constexpr std::string_view TABLO_KULLANIMI =
    "Kullanım: kovelti-hesap --tablo oran [SUÇ_TÜRÜ] [--json] [--kural DOSYA]\n"
    "          kovelti-hesap --tablo kanun [--json] [--kural DOSYA]";

struct TabloIstegi {
    std::string tablo;
    std::optional<std::string> tur;
    bool json = false;
    std::optional<std::string> kural;
};

// "--tablo NAME" may stand anywhere among the options; the only free
// argument is the crime type of the rate table.
std::optional<TabloIstegi> oku(const std::vector<std::string>& a) {
    TabloIstegi t;
    std::vector<std::string> konumlu;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--json") {
            t.json = true;
        } else if (a[i] == "--kural" || a[i] == "--tablo") {
            // A following word that begins with "--" counts as a missing value, so "--kural
            // --json" is refused instead of taking "--json" as the file name.
            if (i + 1 >= a.size() || a[i + 1].rfind("--", 0) == 0) return std::nullopt;
            const bool kural = a[i] == "--kural";
            if (kural ? t.kural.has_value() : !t.tablo.empty()) return std::nullopt;   // given twice
            (kural ? t.kural.emplace() : t.tablo) = a[++i];
        } else if (a[i].rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            konumlu.push_back(a[i]);
        }
    }
    // "--tablo oran" alone leaves tur empty, which later means the rows of the whole table; one
    // free word becomes tur, and two fall through to the refusal. Without "--tablo" the name stays
    // empty and matches neither table.
    if (t.tablo == "oran" && konumlu.size() <= 1) {
        if (!konumlu.empty()) t.tur = konumlu[0];
        return t;
    }
    if (t.tablo == "kanun" && konumlu.empty()) return t;
    return std::nullopt;
}

// In JSON mode the error goes to standard output, so a caller parsing that stream gets JSON on
// success and on refusal alike; plain text goes to standard error.
int hata(bool json, const std::string& mesaj, const std::string& tur, int kod) {
    if (json) {
        std::cout << json_yaz(Json{{"hata", mesaj}, {"tur", tur}}, 2) << "\n";
    } else {
        std::cerr << mesaj << "\n";
    }
    return kod;
}

std::string tur_listesi(const KuralSeti& k) {
    std::string r;
    for (const auto& t : k.suc_turleri) r += (r.empty() ? "" : ", ") + t.kod;
    return r;
}

int oran_tablosu_yaz(const KuralSeti& k, const TabloIstegi& t) {
    std::vector<OranSatiri> rows;
    if (t.tur) {
        if (!k.suc_turu(*t.tur))
            return hata(t.json, "Bilinmeyen suç türü: '" + *t.tur + "'. Kural dosyasındaki türler: " + tur_listesi(k) + ".",
                        "DegerHatasi", 2);
        rows = satirlar(k, *t.tur);
        // A type the rule set knows can still have no rows, so this case has its own message
        // instead of printing an empty table.
        if (rows.empty())
            return hata(t.json, "'" + *t.tur + "' suç türü için örnek madde yok (eşleme listesinde bu türe giden madde "
                        "bulunmuyor); oran tablosunda gösterilmez.", "DegerHatasi", 2);
    } else {
        rows = satirlar(k);
    }
    if (t.json) {
        Json j = Json::array();
        for (const auto& s : rows) j.push_back(oran_satiri_json(s));
        std::cout << json_yaz(j, 2) << "\n";
    } else {
        std::cout << metin(rows);
    }
    return 0;
}

}  // namespace

int tablo_komutu(const std::vector<std::string>& argumanlar) {
    const auto istek = oku(argumanlar);
    // Looked up in the raw arguments because a refused parse leaves no request to ask; a wrong use
    // that includes "--json" is still reported as JSON.
    const bool json = std::find(argumanlar.begin(), argumanlar.end(), "--json") != argumanlar.end();
    if (!istek) return hata(json, std::string(TABLO_KULLANIMI), "DegerHatasi", 2);
    KuralSetiPtr k;
    try {
        k = istek->kural ? yukle(std::filesystem::path(*istek->kural)) : yukle();
    } catch (const std::exception& e) {
        return hata(json, std::string("Kural dosyası yüklenemedi: ") + e.what(), hata_turu(e), 1);
    }
    // oku lets through only "oran" and "kanun", so whatever passes this line is the law table.
    if (istek->tablo == "oran") return oran_tablosu_yaz(*k, *istek);
    const KanunTablosu t = kanun_tablosu(*k);
    if (istek->json)
        std::cout << json_yaz(kanun_tablosu_json(t), 2) << "\n";
    else
        std::cout << kanun_tablosu_metni(t);
    return 0;
}

}  // namespace kovelti
