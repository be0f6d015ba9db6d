// UDF: the document text sits in <content>; paragraphs and table cells under
// <elements> point into it by character offset and length.
#include <algorithm>
#include <charconv>
#include <optional>

#include "adapters/belge_okuyucu/belge_okuyucu_metin.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_tablo.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_xml.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

// A whole number as written in an attribute ("12", " 12 ", "+12"); nothing otherwise.
std::optional<long long> tam_sayi(std::string_view s) {
    // std::from_chars skips no white space, so both ends are trimmed by hand: " 12 " becomes "12".
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    // std::from_chars takes a minus sign but refuses a plus, so one leading plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    long long v = 0;
    auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Parsing stops quietly at the first non-digit, so the end pointer must reach the end of the
    // text: "12a" is refused. A number too large for long long sets the error code and is refused
    // as well.
    if (hata != std::errc() || son != s.data() + s.size()) return std::nullopt;
    return v;
}

// Holds the content as code points, because the offsets count characters and not UTF-8 bytes: "ş"
// is two bytes but one unit here. The text must keep its white space exactly, or every later
// offset would point at the wrong place.
struct UdfOkuyucu {
    std::u32string icerik;

    // The offsets' pieces of a node and its descendants, white space collapsed.
    std::string parca_metni(pugi::xml_node n) const {
        std::u32string r;
        xml_gez(n, [&](pugi::xml_node d) {
            auto a = d.attribute("startOffset"), b = d.attribute("length");
            if (!a || !b) return;
            auto bas = tam_sayi(a.value()), uz = tam_sayi(b.value());
            // A node whose numbers do not parse, are negative or have no length adds nothing; the
            // walk goes on with the others.
            if (!bas || !uz || *bas < 0 || *uz <= 0) return;
            auto boy = static_cast<long long>(icerik.size());
            // u32string::append throws when the start lies past the end, so such a piece is
            // skipped here.
            if (*bas >= boy) return;
            // The length is cut to what is left: with 10 code points, start 7 and length 9 give
            // min(9, 3) = 3. Subtracting from the size also avoids the overflow that start +
            // length could cause.
            r.append(icerik, static_cast<std::size_t>(*bas), static_cast<std::size_t>(std::min(*uz, boy - *bas)));
        });
        // White space is collapsed after joining, so a run that spans two pieces is treated as
        // one.
        return bosluk_daralt(utf8_yaz(r));
    }

    // A label column: every entry ends in a colon; each "…:" run is one entry.
    static void etiketlere_bol(std::vector<std::string>& girdiler) {
        bool dolu_var = false;
        for (const auto& g : girdiler) {
            if (g.empty()) continue;
            dolu_var = true;
            // A single filled entry without a closing colon leaves the whole list as it was, so
            // ordinary text such as "Saat: 10:30" is not cut up.
            if (!biter(kirp(g), ":")) return;
        }
        // A list of blanks only is kept unchanged.
        if (!dolu_var) return;
        std::vector<std::string> etiketler;
        for (const auto& g : girdiler) {
            std::string parca;
            for (char c : g) {
                if (c != ':') {
                    parca += c;
                    continue;
                }
                // "Adı: Soyadı:" gives "Adı:" and "Soyadı:". Of two colons in a row the second
                // adds no entry. Going byte by byte is sound because ':' never occurs inside a
                // multi-byte UTF-8 sequence.
                if (!parca.empty()) etiketler.push_back(kirp(parca + ":"));
                parca.clear();
            }
        }
        // Blank entries vanish with the replacement, and so does white space after a last colon.
        girdiler = std::move(etiketler);
    }

    std::vector<std::string> tablo(pugi::xml_node tablo_dugumu) const {
        std::vector<std::string> satirlar;
        std::vector<pugi::xml_node> sira;
        xml_gez(tablo_dugumu, [&](pugi::xml_node d) {
            // Row names match in any letter case, while the cells and paragraphs below must be
            // direct children with exactly the lowercase names.
            if (d != tablo_dugumu && kucuk_harf(d.name()) == "row") sira.push_back(d);
        });
        for (pugi::xml_node satir : sira) {
            std::vector<std::vector<std::string>> hucreler;
            for (pugi::xml_node h = satir.child("cell"); h; h = h.next_sibling("cell")) {
                std::vector<std::string> girdiler;
                for (pugi::xml_node p = h.child("paragraph"); p; p = p.next_sibling("paragraph"))
                    girdiler.push_back(parca_metni(p));
                // A cell without paragraph children may carry the offsets itself or deeper down,
                // so its whole subtree is read as one entry.
                if (!h.child("paragraph")) girdiler.push_back(parca_metni(h));
                while (!girdiler.empty() && girdiler.back().empty()) girdiler.pop_back();
                etiketlere_bol(girdiler);
                // An empty cell is still added, as an empty list, so the cells after it keep their
                // column position.
                hucreler.push_back(std::move(girdiler));
            }
            for (auto& s : tablo_satiri(hucreler, 2)) satirlar.push_back(std::move(s));
        }
        return satirlar;
    }
};

}  // namespace

std::vector<std::string> udf_xml_satirlari(std::string_view xml) {
    pugi::xml_document belge;
    // parse_ws_pcdata keeps text nodes made only of white space; pugixml drops them by default,
    // which would shift the offsets.
    pugi::xml_parse_result sonuc =
        belge.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!sonuc)
        throw BelgeHatasi(std::string("UDF dosyasındaki content.xml okunamadı (bozuk XML: ") + sonuc.description() +
                          ", bayt " + std::to_string(sonuc.offset) + ").");
    pugi::xml_node kok = belge.document_element();
    std::string icerik_metni = xml_metni(kok.child("content"));
    pugi::xml_node ogeler = kok.child("elements");
    // Without <elements> there are no offsets to follow, so the lines come from the content text
    // alone.
    if (!ogeler) return dolu_satirlar(icerik_metni);

    UdfOkuyucu okuyucu{kod_noktalari(icerik_metni)};
    std::vector<std::string> satirlar;
    for (pugi::xml_node c = ogeler.first_child(); c; c = c.next_sibling()) {
        // Keeping white space also puts text nodes between the elements; they are passed over
        // here.
        if (c.type() != pugi::node_element) continue;
        if (kucuk_harf(c.name()) != "table") {
            std::string s = okuyucu.parca_metni(c);
            if (!s.empty()) satirlar.push_back(std::move(s));
            continue;
        }
        for (auto& s : okuyucu.tablo(c)) satirlar.push_back(std::move(s));
    }
    // Elements that yield no line, for example because all their offsets lie past the end, fall
    // back to the content text too.
    if (satirlar.empty()) return dolu_satirlar(icerik_metni);
    return satirlar;
}

}  // namespace kovelti
