#include "platform/Dates.h"

#include <cstdio>

namespace platform {

namespace {

// Three numbers split by `sep`, each of 1 to 4 digits; their digit counts.
bool ThreeNumbers(std::string_view t, char sep, int n[3], int digits[3]) {
  int k = 0;
  n[0] = n[1] = n[2] = 0;
  digits[0] = digits[1] = digits[2] = 0;
  for (char c : t) {
    if (c == sep) {
      if (++k > 2) return false;
    } else if (c >= '0' && c <= '9') {
      if (++digits[k] > 4) return false;
      n[k] = n[k] * 10 + (c - '0');
    } else {
      return false;
    }
  }
  return k == 2 && digits[0] > 0 && digits[1] > 0 && digits[2] > 0;
}

std::string_view Trimmed(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

}  // namespace

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<Date> readDate(std::string_view text) {
  text = Trimmed(text);
  int n[3];
  int d[3];
  Date f;
  if (ThreeNumbers(text, '-', n, d) && d[0] == 4) {
    if (d[1] > 2 || d[2] > 2) return std::nullopt;
    f = {n[0], n[1], n[2]};
  } else if (ThreeNumbers(text, '/', n, d) || ThreeNumbers(text, '-', n, d) || ThreeNumbers(text, '.', n, d)) {
    if (d[0] > 2 || d[1] > 2 || (d[2] != 2 && d[2] != 4)) return std::nullopt;
    const int year = d[2] == 2 ? (n[2] < 50 ? 2000 + n[2] : 1900 + n[2]) : n[2];
    f = {year, n[1], n[0]};
  } else {
    return std::nullopt;
  }
  if (f.year < 1 || f.day < 1 || f.day > daysInMonth(f.year, f.month)) return std::nullopt;
  return f;
}

std::optional<Date> readTypedDate(std::string_view text) {
  text = Trimmed(text);
  std::optional<Date> f;
  if (text.size() == 8 && text.find_first_not_of("0123456789") == std::string_view::npos) {
    const std::string t(text);
    f = readDate(t.substr(0, 2) + "/" + t.substr(2, 2) + "/" + t.substr(4));
  } else {
    f = readDate(text);
  }
  if (!f || f->year < 1900 || f->year > 2100) return std::nullopt;
  return f;
}

std::string formatDateIso(const Date& d) {
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.year, d.month, d.day);
  return b;
}

std::string formatDateShort(const Date& d) {
  char b[32];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d", d.day, d.month, d.year);
  return b;
}

}  // namespace platform
