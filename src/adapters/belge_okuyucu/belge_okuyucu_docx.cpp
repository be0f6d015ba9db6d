// DOCX: word/document.xml, body paragraphs and tables; runs give text, tabs and breaks.
#include "adapters/belge_okuyucu/belge_okuyucu_metin.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_tablo.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_xml.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {
namespace {

// Walks everything below the node, so text is found however deeply its run is nested. A tab
// becomes a space to keep the words on both sides apart, and a break becomes a line feed for
// parcalar_ekle to cut at.
std::string run_metni(pugi::xml_node n) {
    std::string r;
    xml_gez(n, [&](pugi::xml_node d) {
        std::string_view ad = yerel_ad(d);
        if (ad == "t") r += xml_metni(d);
        else if (ad == "tab") r += ' ';
        else if (ad == "br" || ad == "cr") r += '\n';
    });
    return r;
}

// A paragraph's run text cut at its breaks, each piece collapsed; empty pieces dropped.
void parcalar_ekle(pugi::xml_node p, std::vector<std::string>& hedef) {
    // Cutting must come before collapsing: bosluk_daralt counts a line feed as white space and
    // would join the pieces into one line.
    for (const auto& s : satirlara_bol(run_metni(p))) {
        std::string d = bosluk_daralt(s);
        if (!d.empty()) hedef.push_back(std::move(d));
    }
}

void tablo_oku(pugi::xml_node tbl, std::vector<std::string>& satirlar) {
    std::vector<pugi::xml_node> sira;
    xml_gez(tbl, [&](pugi::xml_node d) {
        if (d != tbl && yerel_ad(d) == "tr") sira.push_back(d);
    });
    for (pugi::xml_node tr : sira) {
        std::vector<std::vector<std::string>> hucreler;
        for (pugi::xml_node tc = tr.first_child(); tc; tc = tc.next_sibling()) {
            if (tc.type() != pugi::node_element || yerel_ad(tc) != "tc") continue;
            std::vector<std::string> parcalar;
            xml_gez(tc, [&](pugi::xml_node d) {
                if (yerel_ad(d) == "p") parcalar_ekle(d, parcalar);
            });
            // An empty cell is still added, as an empty list, so the cells after it keep their
            // column position.
            hucreler.push_back(std::move(parcalar));
        }
        for (auto& s : tablo_satiri(hucreler, 1)) satirlar.push_back(std::move(s));
    }
}

pugi::xml_node cocuk(pugi::xml_node n, std::string_view ad) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && yerel_ad(c) == ad) return c;
    // An empty node is harmless to the caller: it has no children, so a document without a body
    // gives no lines and no error.
    return {};
}

}  // namespace

std::vector<std::string> docx_xml_satirlari(std::string_view xml) {
    pugi::xml_document belge;
    // parse_ws_pcdata keeps text nodes made only of white space. Without it a run holding a single
    // space would vanish, and "5", " ", "yıl" would be read as "5yıl".
    pugi::xml_parse_result sonuc =
        belge.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!sonuc)
        throw BelgeHatasi(std::string("Word dosyasındaki word/document.xml okunamadı (bozuk XML: ") +
                          sonuc.description() + ", bayt " + std::to_string(sonuc.offset) + ").");
    std::vector<std::string> satirlar;
    pugi::xml_node govde = cocuk(belge.document_element(), "body");
    // Paragraphs and tables are taken in document order, so the text around a table stays before
    // and after its rows; other direct children of the body add nothing.
    for (pugi::xml_node c = govde.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        std::string_view ad = yerel_ad(c);
        if (ad == "p") parcalar_ekle(c, satirlar);
        else if (ad == "tbl") tablo_oku(c, satirlar);
    }
    return satirlar;
}

}  // namespace kovelti
