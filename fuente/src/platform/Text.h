#pragma once
// Text encodings: the program works in UTF-8; older files are Windows-1252.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
// Sequences that are valid UTF-8 are kept; each byte that is not part of one is read
// as Windows-1252 where it stands (a file of older programs, or one stray byte in a
// UTF-8 file, which must not turn the rest of its text into other characters).
struct Decoding {
  std::size_t recoded = 0;    // bytes read as Windows-1252
  std::size_t multibyte = 0;  // UTF-8 sequences of more than one byte kept
  // Both at once: a UTF-8 file with stray bytes, which the user is told of.
  bool mixed() const { return recoded > 0 && multibyte > 0; }
};
std::string toUtf8(std::string_view bytes, Decoding* decoding = nullptr);
// For peers that need 8-bit text; characters outside Windows-1252 become '?'.
std::string utf8ToWindows1252(std::string_view utf8);

// Characters that XML 1.0 does not allow (controls other than tab, line feed and
// carriage return, U+FFFE, U+FFFF) replaced: a vertical tab or form feed (what a
// word processor's line break brings when pasted) by a line feed, any other
// dropped. Takes UTF-8; returns how many were replaced or dropped.
std::size_t replaceNonXmlChars(std::string& utf8);
std::string withoutNonXmlChars(std::string_view utf8);

// ASCII case-insensitive comparison, as the XML kit and the tables use.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
