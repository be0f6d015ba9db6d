// The printable page used when the PDF writer is not available: the text
// escaped in a wrapped preformatted block, printed on A4 by the browser.
#include "adapters/pdf/pdf_cikti.hpp"
#include "adapters/pdf/pdf_metinler.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

std::string html_kacis(std::string_view s) {
    std::string o;
    o.reserve(s.size() + 16);
    for (char c : s) {
        switch (c) {
            case '&': o += "&amp;"; break;
            case '<': o += "&lt;"; break;
            case '>': o += "&gt;"; break;
            case '"': o += "&quot;"; break;
            case '\'': o += "&#39;"; break;
            default: o += c;
        }
    }
    return o;
}

}  // namespace

std::string yazdirilabilir_html(const std::string& metin) {
    const std::string baslik(pdf_metin::HTML_BASLIK);
    return "<!DOCTYPE html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + baslik +
           "</title>\n<style>\n@page { size: A4; margin: 20mm; }\nbody { margin: 20mm; }\n"
           "pre { font-family: Consolas, 'DejaVu Sans Mono', monospace; font-size: 12px; "
           "white-space: pre-wrap; overflow-wrap: anywhere; }\n"
           "@media print { body { margin: 0; } }\n</style>\n</head>\n"
           "<body onload=\"window.print()\">\n<pre>" +
           html_kacis(utf8_onar(metin)) + "</pre>\n</body>\n</html>\n";
}

}  // namespace kovelti
