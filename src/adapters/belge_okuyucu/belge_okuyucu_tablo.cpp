// Row splitting of editor tables that store one column per cell.
#include "adapters/belge_okuyucu/belge_okuyucu_tablo.hpp"

#include <algorithm>

namespace kovelti {

// Turns the cells of a table row into lines of text and supplies small XML helpers for node text
// and tag names. tablo_satiri first counts the filled entries of each cell to decide whether the
// row is stacked, then builds either one line per entry position or a single line for the row.
std::string xml_metni(pugi::xml_node n) {
    std::string r;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) r += c.value();
    return r;
}

// The view points into the XML document's memory and must not outlive it. "w:tbl" gives "tbl".
std::string_view yerel_ad(pugi::xml_node n) {
    std::string_view ad = n.name();
    auto iki_nokta = ad.rfind(':');
    return iki_nokta == std::string_view::npos ? ad : ad.substr(iki_nokta + 1);
}

// Bytes outside A–Z are left alone, so multi-byte UTF-8 letters stay intact.
std::string kucuk_harf(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

namespace {

std::size_t dolu_sayisi(const std::vector<std::string>& h) {
    return static_cast<std::size_t>(std::count_if(h.begin(), h.end(), [](const std::string& s) { return !s.empty(); }));
}

void ekle(std::string& hedef, const std::string& parca) {
    if (parca.empty()) return;
    if (!hedef.empty()) hedef += ' ';
    hedef += parca;
}

}  // namespace

std::vector<std::string> tablo_satiri(const std::vector<std::vector<std::string>>& hucreler,
                                      std::size_t en_az_yigin) {
    std::size_t yigin = 0, ortak = 0;
    bool esit = true;
    for (const auto& h : hucreler) {
        std::size_t n = dolu_sayisi(h);
        // Cells with fewer than two filled entries have no say in the split.
        if (n < 2) continue;
        if (yigin++ == 0) ortak = n;
        else if (n != ortak) esit = false;
    }
    std::vector<std::string> r;
    // With a minimum of 2, the cells {A,B}, {1,2}, {x} give "A 1 x" and "B 2". Cells {A,B} and
    // {1,2,3} disagree and give the single line "A B 1 2 3".
    if (yigin >= en_az_yigin && yigin > 0 && esit) {
        std::size_t uzunluk = 0;
        for (const auto& h : hucreler) uzunluk = std::max(uzunluk, h.size());
        for (std::size_t i = 0; i < uzunluk; ++i) {
            std::string alt;
            for (const auto& h : hucreler)
                if (i < h.size()) ekle(alt, h[i]);
            if (!alt.empty()) r.push_back(std::move(alt));
        }
        return r;
    }
    std::string satir;
    for (const auto& h : hucreler) {
        std::string hucre;
        for (const auto& e : h) ekle(hucre, e);
        ekle(satir, hucre);
    }
    if (!satir.empty()) r.push_back(std::move(satir));
    return r;
}

}  // namespace kovelti
