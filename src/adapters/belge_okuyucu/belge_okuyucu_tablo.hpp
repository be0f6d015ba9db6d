// Shared by the UDF and DOCX readers: XML walking without recursion, and one
// table row turned into lines (a row of stacked cells splits into sub-rows).
#pragma once
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kovelti {

// Visits `kok` and every element below it in document order (no recursion, so
// deeply nested input cannot exhaust the stack).
template <class F>
void xml_gez(pugi::xml_node kok, F&& f) {
    if (!kok) return;
    pugi::xml_node n = kok;
    while (true) {
        if (n.type() == pugi::node_element) f(n);
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != kok && !n.next_sibling()) n = n.parent();
        if (n == kok) return;
        n = n.next_sibling();
    }
}

// Every text child (plain and CDATA) of a node, concatenated.
std::string xml_metni(pugi::xml_node n);
// Tag without its namespace prefix.
std::string_view yerel_ad(pugi::xml_node n);
// ASCII lower case.
std::string kucuk_harf(std::string_view s);

// One table row from the entries of its cells. When at least `en_az_yigin` cells
// hold two or more non-empty entries, all the same number, entry i of every cell
// makes sub-row i; otherwise the whole row is one line. Empty lines are left out.
std::vector<std::string> tablo_satiri(const std::vector<std::vector<std::string>>& hucreler,
                                      std::size_t en_az_yigin);

}  // namespace kovelti
