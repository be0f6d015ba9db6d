// The archive side of UDF and DOCX: find the XML part, bound it, name each failure.
#include "adapters/belge_okuyucu/belge_okuyucu_xml.hpp"

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_zip.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {


// Turns the bytes of a UDF or DOCX archive into text lines. Each entry point has zip_girdisi_oku
// pick and unpack one XML part under the shared size limit, maps each failed state to a
// BelgeHatasi with a message for the user, and passes the part on to the XML reader of its format.
// The XML readers are reached only with a completely read entry.
std::string cok_buyuk_mesaji(const char* tur, const std::string& girdi) {
    return std::string(tur) + " dosyasının içindeki " + girdi + " çok büyük (en çok " +
           std::to_string(EN_BUYUK_XML_BAYT / (1024 * 1024)) + " MB okunur; bozuk veya zararlı bir dosya olabilir).";
}

}  // namespace

std::vector<std::string> udf_bayt_satirlari(std::string_view zip_bayt) {
    // The lower-cased name is matched by its ending, so the part is also found inside a folder, as
    // in "x/Content.xml".
    ZipGirdisi g = zip_girdisi_oku(
        zip_bayt, [](std::string_view ad) { return biter(kucuk_ascii(ad), "content.xml"); }, EN_BUYUK_XML_BAYT);
    switch (g.durum) {
        case ZipDurumu::zip_degil: throw BelgeHatasi(UDF_ACILAMADI);
        case ZipDurumu::girdi_yok: throw BelgeHatasi(UDF_CONTENT_YOK);
        case ZipDurumu::bozuk_girdi: throw BelgeHatasi(UDF_ACILAMADI);
        // The entry's name is filled in for this state, so the message can say which part was too
        // large.
        case ZipDurumu::cok_buyuk: throw BelgeHatasi(cok_buyuk_mesaji("UDF", g.ad));
        case ZipDurumu::tamam: break;
    }
    return udf_xml_satirlari(g.icerik);
}

std::vector<std::string> docx_bayt_satirlari(std::string_view zip_bayt) {
    // Here the full path must match exactly, letter case included.
    ZipGirdisi g = zip_girdisi_oku(
        zip_bayt, [](std::string_view ad) { return ad == "word/document.xml"; }, EN_BUYUK_XML_BAYT);
    switch (g.durum) {
        // A zip without this part is no Word document, so it gets the same message as a broken
        // archive.
        case ZipDurumu::zip_degil:
        case ZipDurumu::girdi_yok:
        case ZipDurumu::bozuk_girdi: throw BelgeHatasi(DOCX_ACILAMADI);
        case ZipDurumu::cok_buyuk: throw BelgeHatasi(cok_buyuk_mesaji("Word", g.ad));
        case ZipDurumu::tamam: break;
    }
    return docx_xml_satirlari(g.icerik);
}

}  // namespace kovelti
