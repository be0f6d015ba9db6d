// Text lines of the two zipped-XML formats: UDF (court editor) and DOCX.
// Byte-level entry points take the whole archive, as read from disk.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kovelti {

// From the archive's bytes; BelgeHatasi with the format's message when unreadable.
std::vector<std::string> udf_bayt_satirlari(std::string_view zip_bayt);
std::vector<std::string> docx_bayt_satirlari(std::string_view zip_bayt);

// From the XML part alone; BelgeHatasi when it is not well-formed.
std::vector<std::string> udf_xml_satirlari(std::string_view xml);
std::vector<std::string> docx_xml_satirlari(std::string_view xml);

// Messages of these readers.
inline constexpr const char* UDF_ACILAMADI = "UDF dosyası açılamadı (bozuk veya UDF değil).";
inline constexpr const char* UDF_CONTENT_YOK = "UDF dosyasının içinde content.xml bulunamadı.";
inline constexpr const char* DOCX_ACILAMADI =
    "Word dosyası açılamadı (bozuk veya .docx değil; eski .doc ise .docx/PDF olarak kaydedin).";

}  // namespace kovelti
