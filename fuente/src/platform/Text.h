#pragma once
// Text encodings: the program works in UTF-8; older files are Windows-1252.

#include <string>
#include <string_view>

namespace platform {

bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
// Bytes that are valid UTF-8 are kept; anything else is read as Windows-1252.
std::string toUtf8(std::string_view bytes);
// For peers that need 8-bit text; characters outside Windows-1252 become '?'.
std::string utf8ToWindows1252(std::string_view utf8);

// ASCII case-insensitive comparison, as the XML kit and the tables use.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
