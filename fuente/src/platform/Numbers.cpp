/*
 * Turns numbers into text and back through std::to_chars and std::from_chars, so the locale plays
 * no part. To write, a NumberFormat is settled first, the magnitude is rounded to a bare string of
 * digits, and the separator, zeros, exponent and sign are then put around it; the report, listing
 * and compliance writers only choose that format. To read, one template checks the text by hand,
 * rewrites it in the form from_chars takes and gives back a value or the kind of problem. The two
 * sides meet where a value is written and read back to count or cut its decimals. No state is kept
 * between calls.
 */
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

using Rounding = NumberFormat::Rounding;

// A finite |x| > 0 and its 17 significant decimal digits, the first one times 10^e:
// enough to tell a decimal half (4.25) from a binary value just below it (1.005).
struct Digits {
  double a = 0;
  std::string d;
  int e = 0;
};

// Takes a positive magnitude: a minus sign would land in s[0] and be stored as a digit. With 16
// digits after the point the text has 17 in all, so 4.25 gives d = "42500000000000000" and e = 0.
Digits expand(double a) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 16);
  const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = s.find('e');
  Digits x;
  x.a = a;
  x.d.push_back(s[0]);
  x.d.append(s.substr(2, e - 2));
  // The plus sign is stepped over because from_chars does not accept one.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), x.e);
  return x;
}

// The digits of |x| x 10^r rounded to a whole number under `rounding`; "" for zero.
std::string whole(const Digits& x, int r, Rounding rounding) {
  // 1234.5 has e = 3: at r = 1 five digits are kept, at r = -2 only the leading two. Zero or less
  // means that rounding starts at or before the first digit.
  const int k = x.e + 1 + r;  // digits kept
  if (rounding == Rounding::Binary) {
    // Room for the longest cases: 309 integer digits with 18 decimals, or the smallest double,
    // near 5e-324, written to 17 significant digits.
    char buf[400];
    std::string s;
    if (r >= 0) {
      const auto res = std::to_chars(buf, buf + sizeof buf, x.a, std::chars_format::fixed, r);
      for (const char* c = buf; c != res.ptr; ++c)
        if (*c != '.') s.push_back(*c);
    } else if (k > 0) {
      // Rounded to k significant digits; a carry into a new digit keeps the scale.
      const auto res = std::to_chars(buf, buf + sizeof buf, x.a, std::chars_format::scientific, k - 1);
      const char* e = std::find(buf, res.ptr, 'e');
      for (const char* c = buf; c != e; ++c)
        if (*c != '.') s.push_back(*c);
      int exponent = 0;
      std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), res.ptr, exponent);
      // 99960 at r = -2 keeps three digits and prints as 1.00e+05. The digits "100" stand for a
      // count of hundreds that is really 1000, so the carry adds the missing zero.
      if (exponent > x.e) s.push_back('0');
    }
    // Leading zeros go, so 0.05 at two decimals leaves "5". When there are only zeros the search
    // gives npos, which the min turns into the full length, and the result is the empty string
    // that callers take as zero.
    s.erase(0, std::min(s.find_first_not_of('0'), s.size()));
    return s;
  }
  // Below a tenth of the last place kept nothing can round up: 0.06 at r = 0 has k = -1. With k =
  // 0, as for 0.6, no digit is kept but the first one still decides, and the carry below makes
  // "1".
  if (k < 0) return "";
  const auto n = static_cast<std::size_t>(k);
  std::string s = n >= x.d.size() ? x.d + std::string(n - x.d.size(), '0') : x.d.substr(0, n);
  // The next digit alone decides, which sends halves away from zero: 4.25 at one decimal keeps
  // "42", sees 5 and becomes "43".
  if (n < x.d.size() && x.d[n] >= '5') {
    std::size_t i = s.size();
    while (i > 0 && s[i - 1] == '9') s[--i] = '0';
    // Every kept digit was a 9, or none was kept: 99.96 at one decimal goes from "999" to "000"
    // and then "1000", one digit longer than k. roundedExponent relies on that extra digit.
    if (i == 0)
      s.insert(0, 1, '1');
    else
      ++s[i - 1];
  }
  s.erase(0, std::min(s.find_first_not_of('0'), s.size()));
  return s;
}

// Exponent of |x| once rounded to `precision` significant digits (99999.6 has 5 at 5 digits).
int roundedExponent(const Digits& x, int precision, Rounding rounding) {
  // This r makes the number of digits kept equal to `precision`, so a longer result can only come
  // from a carry.
  const std::string n = whole(x, precision - 1 - x.e, rounding);
  return x.e + (static_cast<int>(n.size()) > precision ? 1 : 0);
}

// The digits of a whole number with `r` of them after the separator.
std::string withDecimals(std::string n, int r, char separator) {
  const auto dec = static_cast<std::size_t>(r);
  // Pads so that at least one digit stands before the separator: "5" with r = 2 becomes "005" and
  // then "0.05", and an empty string with r = 0 becomes "0".
  if (n.size() <= dec) n.insert(0, dec + 1 - n.size(), '0');
  if (dec > 0) n.insert(n.size() - dec, 1, separator);
  return n;
}

std::string scientific(bool negative, const Digits& x, int precision, const NumberFormat& f) {
  const int e = roundedExponent(x, precision, f.rounding);
  // A carry leaves one digit too many, always a zero at the end, and the cut drops it: 99999.6 at
  // 5 gives "100000", then "10000", written with exponent 5.
  std::string m = whole(x, precision - 1 - x.e, f.rounding).substr(0, static_cast<std::size_t>(precision));
  if (f.trimMantissa)
    while (m.size() > 1 && m.back() == '0') m.pop_back();
  if (m.size() > 1) m.insert(1, 1, f.separator);
  std::string digits = std::to_string(e < 0 ? -e : e);
  if (static_cast<int>(digits.size()) < f.exponentDigits)
    digits.insert(0, static_cast<std::size_t>(f.exponentDigits) - digits.size(), '0');
  return (negative ? "-" : "") + m + "E" + (e < 0 ? "-" : (f.plusSign ? "+" : "")) + digits;
}

}  // namespace

// Works on the magnitude and puts the sign back last. The order matters: the rounded exponent
// decides between scientific and positional form, then how many decimals `r` carry real digits,
// and only then are the digits made and padded or trimmed.
std::string formatNumber(double value, const NumberFormat& f) {
  using Notation = NumberFormat::Notation;
  if (!std::isfinite(value)) {
    if (f.nonFinite == NumberFormat::NonFinite::Name) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    if (f.nonFinite == NumberFormat::NonFinite::Text) return f.nonFiniteText;
    value = 0.0;
  }
  const int p = std::clamp(f.precision, 1, 17);
  const int d = std::clamp(f.decimals, 0, 18);
  const double a = std::fabs(value);
  // Plain fixed digits under binary rounding need neither the decimal digits nor the exponent.
  const bool plain = f.notation == Notation::Fixed && !f.scientificWhenWide && f.rounding == Rounding::Binary;
  // Zero has no leading digit to expand, so it takes empty Digits and is kept away from whole().
  // In the plain case whole() reads only the magnitude, because r is never negative there.
  const Digits x = a == 0 ? Digits{} : (plain ? Digits{a, {}, 0} : expand(a));
  // The exponent is taken after rounding: 9.99996 at five significant digits becomes 10.000, so e
  // is 1 and three decimals remain, not four.
  const int e = a == 0 || plain ? 0 : roundedExponent(x, p, f.rounding);
  // An exponent e means e + 1 integer digits, so e >= p is one digit too many. The small limit
  // looks at the unrounded magnitude and leaves zero out.
  if (a != 0 && ((f.scientificWhenWide && e >= p) || (f.notation == Notation::General && a < 0.00001)))
    return scientific(value < 0, x, p, f);
  int r = d;
  // 12345.67 at precision 5 with 2 decimals has e = 4, so r = 0 and only "12346" is real; the two
  // zeros are appended further down.
  if (f.notation == Notation::Significant) r = std::min(d, std::max(0, p - 1 - e));
  if (f.notation == Notation::General) r = std::max(0, p - 1 - e);
  const std::string n = a == 0 ? "" : whole(x, r, f.rounding);
  std::string s = withDecimals(n, r, f.separator);
  if (f.notation == Notation::General) {
    // Only digits after the separator may be trimmed; with r = 0 the same loop would turn 1200
    // into 12. The separator also stops the loop before it reaches the integer part.
    if (r > 0) {
      while (s.back() == '0') s.pop_back();
      if (s.back() == f.separator) s.pop_back();
    }
  } else if (d > r) {
    // withDecimals writes no separator for r = 0, so it has to be added before the filling zeros.
    if (r == 0) s += f.separator;
    s.append(static_cast<std::size_t>(d - r), '0');
  }
  // No sign on a value that rounds to zero.
  return (value < 0 && !n.empty() ? "-" : "") + s;
}

std::string formatFixed(double value, int decimals, char decimalSeparator) {
  return formatNumber(value, {.decimals = decimals, .separator = decimalSeparator});
}

std::string formatSignificant(double value, int precision, int decimals, char decimalSeparator) {
  return formatNumber(value, {.notation = NumberFormat::Notation::Significant,
                              .decimals = decimals,
                              .precision = precision,
                              .separator = decimalSeparator,
                              .scientificWhenWide = true,
                              .trimMantissa = false,
                              .plusSign = true,
                              .exponentDigits = 2,
                              .rounding = Rounding::Decimal,
                              .nonFinite = NumberFormat::NonFinite::Name});
}

// to_chars chooses the shorter of fixed and scientific form, so a large value can carry an
// exponent, as in "1e+20". Non-finite values are written as 0.
std::string formatShortest(double value, char decimalSeparator) {
  if (!std::isfinite(value)) value = 0.0;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string s(buf, res.ptr);
  std::replace(s.begin(), s.end(), '.', decimalSeparator);
  return s;
}

std::string formatInt(long long value) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

namespace {
// Common base of the report and listing writers. `decimals` stays 0 here, so the callers with a
// Significant or Fixed notation must set it; General does not use it.
NumberFormat listing(NumberFormat::Notation notation, int precision, char separator, bool wide, int exponentDigits) {
  return {.notation = notation,
          .precision = precision,
          .separator = separator,
          .scientificWhenWide = wide,
          .exponentDigits = exponentDigits,
          .rounding = Rounding::Decimal,
          .nonFinite = NumberFormat::NonFinite::Text,
          .nonFiniteText = "-"};
}
}  // namespace

// Without the scientific form a large figure keeps its integer part and loses only its decimals:
// 123456.7 at 2 gives "123457,00".
std::string reportFixed(double value, int decimals) {
  NumberFormat f = listing(NumberFormat::Notation::Significant, 5, ',', false, 1);
  f.decimals = decimals;
  return formatNumber(value, f);
}

// Large figures stay positional, but General still turns scientific below 0.00001: 0.000001 gives
// "1E-6".
std::string reportGeneral(double value) {
  return formatNumber(value, listing(NumberFormat::Notation::General, 5, ',', false, 1));
}

int decimalsHeld(double value, int atLeast, int atMost) {
  if (!std::isfinite(value)) return atLeast;
  const float held = static_cast<float>(value);
  for (int d = atLeast; d < atMost; ++d) {
    // formatFixed writes a decimal point, and parseDouble takes it as one because its default rule
    // is Points::Decimal. Under Points::Typed a text such as "1.200" would be refused and the loop
    // would pass over a count that fits.
    const std::optional<double> read = parseDouble(formatFixed(value, d));
    if (read && static_cast<float>(*read) == held) return d;
  }
  // When atMost is not above atLeast the loop never runs, and atLeast is the answer.
  return std::max(atLeast, atMost);
}

int decimalsHeld(double value, int atLeast) { return decimalsHeld(value, atLeast, std::max(atLeast, 3)); }

// Fixed notation is not limited by precision, so the integer digits all show: 1234567.5 from 0
// decimals holds 1 and gives "1234567,5".
std::string reportHeld(double value, int atLeast) {
  NumberFormat f = listing(NumberFormat::Notation::Fixed, 17, ',', false, 1);
  f.decimals = decimalsHeld(value, atLeast);
  return formatNumber(value, f);
}

std::string listingFixed(double value, int precision, int decimals, char separator) {
  NumberFormat f = listing(NumberFormat::Notation::Significant, precision, separator, true, 2);
  f.decimals = decimals;
  return formatNumber(value, f);
}

std::string listingGeneral(double value, int precision, int exponentDigits, char separator) {
  return formatNumber(value, listing(NumberFormat::Notation::General, precision, separator, true, exponentDigits));
}

// Differs from listingFixed in keeping the decimals real: 12345.67 at precision 5 with 2 decimals
// gives "12345,67" here and "12346,00" there. Precision only sets the limit and the mantissa of
// the scientific form.
std::string complianceFixed(double value, int precision, int decimals, char separator) {
  return formatNumber(value, {.decimals = decimals,
                              .precision = precision,
                              .separator = separator,
                              .scientificWhenWide = true,
                              .trimMantissa = false,
                              .plusSign = true,
                              .exponentDigits = 2,
                              .nonFinite = NumberFormat::NonFinite::Text,
                              .nonFiniteText = "0"});
}

std::string complianceGeneral(double value, char separator) {
  return formatNumber(value, {.notation = NumberFormat::Notation::General,
                              .precision = 5,
                              .separator = separator,
                              .scientificWhenWide = true,
                              .plusSign = true,
                              .exponentDigits = 3,
                              .nonFinite = NumberFormat::NonFinite::Text,
                              .nonFiniteText = "0"});
}

// Going through the text gives the same rounding as the page: 2.5 at 0 decimals becomes 2. A
// non-finite value is written as "0" and so comes back as 0.
double roundToDecimals(double value, int decimals) { return parseDouble(formatFixed(value, decimals)).value_or(0.0); }

long long roundSaturated(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::round(value);
  // 2^63 is exact in double; every double below it converts exactly.
  constexpr double kLimite = 9223372036854775808.0;
  // The two tests differ because 2^63 itself does not fit in a long long while -2^63 does.
  // Infinities are caught here too, before the cast.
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

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Points between groups of three digits, the first group of one to three: "1.234.567".
bool groupsThousands(std::string_view digits) {
  std::size_t group = 0;
  bool first = true;
  for (const char c : digits) {
    if (c == '.') {
      // Checked at each point for the group just ended: ".123" fails on an empty group, "1234.567"
      // on four digits, "1.23.456" on a short group that is not the first.
      if (group == 0 || group > 3 || (!first && group != 3)) return false;
      first = false;
      group = 0;
    } else {
      ++group;
    }
  }
  // The last group has no point after it and is checked here; a text without points is not grouped
  // at all.
  return !first && group == 3;
}

}  // namespace

bool NumberText::whole() const {
  return problem == NumberProblem::None && !exponent && !fraction && !(value == 0.0 && decimals);
}

namespace {

// The reading into a T (double or float), so that a float is rounded once from the text.
template <class T>
NumberText readAs(std::string_view text, char separator, Points pointRule) {
  NumberText r;
  text = trim(text);
  if (text.empty()) return r;
  // Set in advance, so each early return below reports NotANumber unless it sets something else.
  r.problem = NumberProblem::NotANumber;
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (text[0] == '+' || text[0] == '-') ++i;
  // The integer part: digits, and points where a comma follows.
  const std::size_t integerStart = i;
  std::size_t points = 0;
  while (i < text.size() && (isDigit(text[i]) || text[i] == '.')) points += text[i++] == '.' ? 1 : 0;
  std::string_view integer = text.substr(integerStart, i - integerStart);
  std::string_view fraction;
  bool separated = false;
  if (separator == ',' && i < text.size() && text[i] == ',') {
    // Before a decimal comma a point only groups thousands.
    if (points > 0 && !groupsThousands(integer)) return r;
    separated = true;
    const std::size_t start = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    fraction = text.substr(start, i - start);
  } else if (separator == ',' && pointRule == Points::Typed && points > 0 && i == text.size() &&
             integer.front() != '0' && groupsThousands(integer)) {
    // "1.200" is 1200 to a Spanish eye and 1.2 to another: neither is taken.
    r.problem = NumberProblem::Ambiguous;
    return r;
  } else if (points > 1) {
    // Several points and no decimal comma: "1.234.567" under Points::Decimal, or badly grouped
    // text such as "1.2.3".
    return r;
  } else if (points == 1) {
    separated = true;
    const std::size_t point = integer.find('.');
    fraction = integer.substr(point + 1);
    integer = integer.substr(0, point);
  }
  std::size_t digits = fraction.size();
  for (const char c : integer) digits += isDigit(c) ? 1 : 0;
  // One digit on either side is enough: ",5" and "5," are numbers, a lone separator or sign is
  // not.
  if (digits == 0) return r;
  // The exponent, saturated: beyond a few thousand it only says too large or too small.
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool down = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t start = i;
    for (; i < text.size() && isDigit(text[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    // An exponent mark needs digits after it: "1e" and "1e+" are refused.
    if (i == start) return r;
    if (down) exponent = -exponent;
    r.exponent = true;
  }
  // Whatever stopped the scan is still there, such as the letter in "12a" or the comma in "1,5"
  // when the separator is a point.
  if (i != text.size()) return r;
  // The number as from_chars reads it: sign, digits, a point, the exponent.
  std::string plain;
  plain.reserve(text.size() + 8);
  for (const char c : integer)
    if (isDigit(c)) plain.push_back(c);
  // from_chars gets a digit before the point: ",5" is passed on as "0.5".
  if (plain.empty()) plain.push_back('0');
  if (!fraction.empty()) {
    plain.push_back('.');
    plain.append(fraction);
  }
  if (r.exponent) {
    plain.push_back('e');
    plain.append(std::to_string(exponent));
  }
  r.decimals = separated;
  r.fraction = fraction.find_first_not_of('0') != std::string_view::npos;
  T v = 0;
  const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Where the first significant digit stands tells which way it left the range.
    const std::string_view all(plain);
    // For "1e999" the mantissa ends at index 1 and the first digit is at 0, so the magnitude is
    // 999 + 1, too large. "0.001e-400" gives -400 - 3, too small.
    const std::size_t end = std::min(all.find('e'), all.size());
    const std::size_t point = std::min(all.find('.'), end);
    const std::size_t first = all.find_first_of("123456789");
    const long magnitude =
        exponent + (first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point));
    r.problem = magnitude > 0 ? NumberProblem::TooLarge : NumberProblem::TooSmall;
    const double inf = std::numeric_limits<double>::infinity();
    r.value = r.problem == NumberProblem::TooLarge ? (negative ? -inf : inf) : (negative ? -0.0 : 0.0);
    return r;
  }
  if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) return r;
  r.problem = NumberProblem::None;
  r.value = negative ? -v : v;
  return r;
}

}  // namespace

NumberText readNumber(std::string_view text, char separator, Points points) {
  return readAs<double>(text, separator, points);
}

// The value is the float widened to double: "0,1" gives about 0.100000001, not the double nearest
// to 0.1.
NumberText readFloat(std::string_view text, char separator, Points points) {
  return readAs<float>(text, separator, points);
}

// `text` must be the one `read` came from, since the ambiguous case takes its suggestions from the
// text itself.
std::string numberProblemText(const NumberText& read, std::string_view text) {
  const std::string quoted = "'" + std::string(trim(text)) + "'";
  switch (read.problem) {
    case NumberProblem::None: return {};
    case NumberProblem::Empty: return "no hay ningún número";
    case NumberProblem::NotANumber: return quoted + " no es un número";
    case NumberProblem::TooLarge: return quoted + " es demasiado grande para guardarse";
    case NumberProblem::TooSmall: return quoted + " es demasiado próximo a cero para guardarse";
    case NumberProblem::Ambiguous: {
      // The two readings, each written as a page writes it: digits alone, and a decimal comma.
      const std::string_view t = trim(text);
      std::string miles;
      for (const char c : t)
        if (c != '.') miles.push_back(c);
      // With two or more points a decimal reading is impossible, so only the form without points
      // is offered.
      if (std::count(t.begin(), t.end(), '.') > 1) return quoted + " lleva puntos de millar (escriba " + miles + ")";
      // A plus sign typed stays on both readings, as a minus does.
      const std::string decimal = (t.front() == '+' ? "+" : "") + formatShortest(readNumber(t, '.').value, ',');
      return quoted + " puede ser " + miles + " o " + decimal + " (escriba " + miles + " o " + decimal + ")";
    }
  }
  return {};
}

// Accepts a decimal comma or point: "1,5" and "1.5" both give 1.5. Out-of-range texts give
// nullopt, although readNumber leaves an infinity or a zero in the value.
std::optional<double> parseDouble(std::string_view text) {
  const NumberText r = readNumber(text);
  if (r.problem != NumberProblem::None) return std::nullopt;
  return r.value;
}

std::optional<long long> parseInt(std::string_view text) {
  text = trim(text);
  // from_chars takes a minus sign but no plus. A lone "+" is left empty and refused on the next
  // line.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  long long v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  // Leftover characters, as in "12.0", and values outside long long both give nullopt.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace platform
