#pragma once
// Locale-independent number conversion: the C locale is set by Qt from the
// environment, and a decimal comma there must never change a file.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Fixed notation with `decimals` digits after the separator ('.' or ',').
std::string formatFixed(double value, int decimals, char decimalSeparator = '.');
// Fixed notation with `decimals` digits of which only `precision` significant digits
// survive (the rest show as zeros); scientific ("1.2346E+05") when the integer part has
// more than `precision` digits. Non-finite values give "NAN", "INF", "-INF".
std::string formatSignificant(double value, int precision, int decimals, char decimalSeparator = '.');
// Shortest text that reads back to the same double.
std::string formatShortest(double value, char decimalSeparator = '.');
std::string formatInt(long long value);

// Nearest integer, halves away from zero, for every double: beyond the range of
// long long it saturates and NaN gives 0 (a plain cast would be undefined).
long long roundSaturated(double value);
// Truncation toward zero to int, saturated the same way (NaN gives 0).
int truncateToInt(double value);

// Whole text must be a number (surrounding blanks allowed); ',' is read as '.'.
std::optional<double> parseDouble(std::string_view text);
// Whole text must be an integer (surrounding blanks and a leading '+' allowed).
std::optional<long long> parseInt(std::string_view text);

}  // namespace platform
