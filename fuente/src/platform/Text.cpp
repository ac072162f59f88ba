/*
 * Converts between UTF-8 and Windows-1252, strips characters XML refuses, splits lines and
 * compares names without ASCII case. sequenceLength decides what counts as well-formed UTF-8 for
 * both isValidUtf8 and toUtf8, and append1252 gives the meaning of a byte for both decoders.
 * kHigh1252 serves both directions, so a change to it alters reading and writing alike.
 */
#include "platform/Text.h"

#include <array>
#include <cstdint>

#include "platform/Lines.h"

namespace platform {

namespace {
// Code points of Windows-1252 bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kHigh1252 = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one code point in one to four bytes without checking that it is valid. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Letters are folded by range, so the result does not depend on the locale, and bytes of multibyte
// characters pass through unchanged.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

namespace {
// Length of the well-formed UTF-8 sequence at s[i], 0 when the bytes there are none.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
  // The lead byte gives the length and the top bits, and the following bytes add six bits apiece.
  // C3 A9 starts with length 2 and cp 3, then becomes 3 << 6 | 0x29 = 0xE9, and 2 is returned.
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  std::size_t len = 0;
  char32_t cp = 0;
  if ((c & 0xE0) == 0xC0) {
    len = 2;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4;
    cp = c & 0x07;
  } else {
    // A continuation byte (80..BF) or a byte from F8 up cannot start a sequence.
    return 0;
  }
  // A sequence cut off by the end of the text is refused here, before the loop reads its bytes.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Reject overlong forms, surrogates and out-of-range code points.
  if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return len;
}

void append1252(std::string& out, unsigned char c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0xA0) {
    const char32_t cp = kHigh1252[c - 0x80];
    appendUtf8(out, cp ? cp : c);  // undefined bytes keep their C1 code point
  } else {
    // From 0xA0 up the byte value is the code point itself.
    appendUtf8(out, c);
  }
}
}  // namespace

bool isValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t len = sequenceLength(s, i);
    // Stopping here also keeps the loop finite, since a length of 0 would not move i.
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string windows1252ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 8);
  for (char ch : s) append1252(out, static_cast<unsigned char>(ch));
  return out;
}

std::string toUtf8(std::string_view bytes, Decoding* decoding) {
  Decoding d;
  std::string out;
  out.reserve(bytes.size() + 8);
  for (std::size_t i = 0; i < bytes.size();) {
    if (const std::size_t len = sequenceLength(bytes, i)) {
      out.append(bytes.substr(i, len));
      i += len;
      if (len > 1) ++d.multibyte;
    } else {
      // One byte is recoded and the scan tries again at the next. E9 C3 A9 becomes "éé": E9 is
      // recoded because C3 cannot continue it, then C3 A9 is kept, so both counts are 1 and
      // mixed() is true.
      append1252(out, static_cast<unsigned char>(bytes[i++]));
      ++d.recoded;
    }
  }
  if (decoding) *decoding = d;
  return out;
}

std::size_t replaceNonXmlChars(std::string& s) {
  std::size_t n = 0;
  // The text is compacted in place: w cannot pass i, because a step writes no more bytes than it
  // reads. Looking at single bytes is enough, as a control byte cannot occur inside a multibyte
  // UTF-8 sequence.
  std::size_t w = 0;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      ++n;
      if (c == 0x0B || c == 0x0C) s[w++] = '\n';
      ++i;
      continue;
    }
    // U+FFFE and U+FFFF: EF BF BE / EF BF BF.
    if (c == 0xEF && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(s[i + 2]) == 0xBE || static_cast<unsigned char>(s[i + 2]) == 0xBF)) {
      ++n;
      i += 3;
      continue;
    }
    s[w++] = s[i++];
  }
  s.resize(w);
  return n;
}

std::string withoutNonXmlChars(std::string_view utf8) {
  std::string s(utf8);
  replaceNonXmlChars(s);
  return s;
}

std::string utf8ToWindows1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0;
    int len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
      cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
      len = 2;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
      cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3F);
      len = 3;
    } else if ((c & 0xF8) == 0xF0 && i + 3 < s.size()) {
      // Four-byte characters match nothing in the table, so the whole sequence becomes a single
      // '?'.
      cp = 0x10FFFF + 1;  // outside the code page
      len = 4;
    } else {
      // A stray continuation byte or a cut-off sequence costs one byte and gives one '?'.
      cp = '?';
    }
    i += len;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = '?';
    // Code point 0 was already written above, so the zeros that mark undefined bytes cannot match
    // here.
    for (std::size_t k = 0; k < kHigh1252.size(); ++k) {
      if (kHigh1252[k] == cp) {
        mapped = static_cast<char>(0x80 + k);
        break;
      }
    }
    out += mapped;
  }
  return out;
}

// The views point into the caller's text, which must outlive them. "a\r\n\nb\n" gives "a", "" and
// "b": a final line feed adds no empty line, and empty text gives no lines.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t f = text.find('\n', i);
    if (f == std::string_view::npos) f = text.size();
    std::string_view l = text.substr(i, f - i);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lines.push_back(l);
    i = f + 1;
  }
  return lines;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // ASCII folding keeps the length, so different sizes settle the answer. Accented letters are
  // compared byte for byte: "É" and "é" differ.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

}  // namespace platform
