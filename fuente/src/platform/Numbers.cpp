#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {

namespace {
std::string_view trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r' || t.front() == '\n'))
    t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
    t.remove_suffix(1);
  return t;
}

std::string withSeparator(std::string s, char sep) {
  if (sep != '.')
    for (char& c : s)
      if (c == '.') c = sep;
  return s;
}
}  // namespace

std::string formatFixed(double value, int decimals, char decimalSeparator) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) value = 0.0;
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  std::string s(buf, res.ptr);
  // "-0.00" reads oddly in a file; keep a plain zero.
  if (!s.empty() && s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return withSeparator(std::move(s), decimalSeparator);
}

std::string formatSignificant(double value, int precision, int decimals, char decimalSeparator) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  if (precision < 1) precision = 1;
  if (decimals < 0) decimals = 0;
  const double absolute = std::fabs(value);
  const int integerDigits = absolute < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(absolute))) + 1;
  char buf[400];
  if (integerDigits > precision) {
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    std::string s(buf, res.ptr);
    for (char& c : s)
      if (c == 'e') c = 'E';
    return withSeparator(std::move(s), decimalSeparator);
  }
  const int kept = std::max(0, std::min(decimals, precision - integerDigits));
  const double scale = std::pow(10.0, kept);
  const double rounded = std::round(value * scale) / scale;
  auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
  std::string s(buf, res.ptr);
  if (!s.empty() && s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return withSeparator(std::move(s), decimalSeparator);
}

std::string formatShortest(double value, char decimalSeparator) {
  if (!std::isfinite(value)) value = 0.0;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return withSeparator(std::string(buf, res.ptr), decimalSeparator);
}

std::string formatInt(long long value) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

long long roundSaturated(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::round(value);
  // 2^63 is exact in double; every double below it converts exactly.
  constexpr double kLimite = 9223372036854775808.0;
  if (r >= kLimite) return std::numeric_limits<long long>::max();
  if (r < -kLimite) return std::numeric_limits<long long>::min();
  return static_cast<long long>(r);
}

int truncateToInt(double value) {
  if (std::isnan(value)) return 0;
  const double t = std::trunc(value);
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

std::optional<double> parseDouble(std::string_view text) {
  text = trim(text);
  if (text.empty()) return std::nullopt;
  std::string s(text);
  for (char& c : s)
    if (c == ',') c = '.';
  std::size_t start = (s[0] == '+') ? 1 : 0;
  if (start == s.size()) return std::nullopt;
  double v = 0;
  auto res = std::from_chars(s.data() + start, s.data() + s.size(), v);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<long long> parseInt(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  long long v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace platform
