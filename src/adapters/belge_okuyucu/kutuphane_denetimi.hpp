// A small real round trip through the document libraries (PDF writing, PDF
// loading, text and rendering, images), for the installation self-check.
#pragma once
#include <optional>
#include <string>

namespace kovelti {

// Absent when every facility works; otherwise what failed, in Turkish.
std::optional<std::string> kutuphaneleri_denetle();

}  // namespace kovelti
