#pragma once
// Line-oriented text: the lines of a file read whole.

#include <string_view>
#include <vector>

namespace platform {

// The lines of a text without their line ends ("\n" or "\r\n"); a last line
// without a line end counts, an empty text has none.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace platform
