#pragma once
// Locale-independent number conversion: the C locale is set by Qt from the
// environment, and a decimal comma there must never change a file. One writer of
// numbers (formatNumber) and one reader (readNumber) for every window, report,
// table and file; the named forms below are the ones the program writes.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How a number is written.
struct NumberFormat {
  enum class Notation : unsigned char {
    Fixed,        // exactly `decimals` digits after the separator
    Significant,  // `decimals` digits after it, of which no more than `precision` significant
                  // digits survive and the rest are zeros (12345.67 at 5 and 2: "12346.00")
    General,      // `precision` significant digits, trailing zeros and a bare separator
                  // dropped; scientific below 0.00001 in magnitude
  };
  enum class Rounding : unsigned char {
    Binary,   // the double's exact value, an exact half to even, as std::to_chars: 2.5 gives 2
    Decimal,  // its 17 significant digits, halves away from zero, as a person rounds: 2.5 gives 3
  };
  enum class NonFinite : unsigned char {
    Zero,  // written as 0 in the form
    Name,  // "NAN", "INF", "-INF"
    Text,  // `nonFiniteText`
  };
  Notation notation = Notation::Fixed;
  int decimals = 0;    // 0 to 18
  int precision = 15;  // significant digits, 1 to 17
  char separator = '.';
  // Scientific when the value, rounded to `precision` digits, has more integer digits.
  bool scientificWhenWide = false;
  // The scientific form: "1.2346E+05" (untrimmed, plus sign, two digits), "1,2E05", "1E-6".
  bool trimMantissa = true;  // trailing zeros of the mantissa dropped
  bool plusSign = false;     // "+" before a positive exponent
  int exponentDigits = 1;    // at least
  Rounding rounding = Rounding::Binary;
  NonFinite nonFinite = NonFinite::Zero;
  const char* nonFiniteText = "";
};
std::string formatNumber(double value, const NumberFormat& format);

// Fixed notation with `decimals` digits after the separator ('.' or ','), rounded as
// std::to_chars does; never "-0.00", and a value that is no number is written as 0.
std::string formatFixed(double value, int decimals, char decimalSeparator = '.');
// Fixed notation with `decimals` digits of which only `precision` significant digits
// survive (the rest show as zeros), halves away from zero; scientific ("1.2346E+05")
// when the integer part has more than `precision` digits. Non-finite values give
// "NAN", "INF", "-INF".
std::string formatSignificant(double value, int precision, int decimals, char decimalSeparator = '.');
// Shortest text that reads back to the same double.
std::string formatShortest(double value, char decimalSeparator = '.');
std::string formatInt(long long value);

// The reports' variables: five significant digits, decimal comma, halves away from zero,
// the whole integer part of a large figure, "-" for a value that is no number.
std::string reportFixed(double value, int decimals);
std::string reportGeneral(double value);
// The listings' cells: the reports' rule with the cell's precision and separator, and
// scientific notation ("1,2346E05") for a figure wider than the precision; the fixed
// form has two exponent digits.
std::string listingFixed(double value, int precision, int decimals, char separator);
std::string listingGeneral(double value, int precision, int exponentDigits, char separator);
// The compliance pages and result tables: every decimal asked, and scientific
// ("1,2346E+05") with `precision` significant digits above that many integer digits;
// "0" for a value that is no number.
std::string complianceFixed(double value, int precision, int decimals, char separator);
// Up to 5 significant digits, trailing zeros dropped; scientific with three exponent
// digits ("1,2346E+005") below 0.00001 or above 5 integer digits; "0" for no number.
std::string complianceGeneral(double value, char separator);
// The decimals a typed figure holds: the fewest, from `atLeast` up to `atMost`, whose fixed text
// reads back as the same float (155.25 holds 2: at 1 decimal it would read 155.2), so a page or
// a report never shows fewer than were typed; `atMost` for a figure that needs more.
int decimalsHeld(double value, int atLeast, int atMost);
// The same up to the three decimals an entry takes: the decimals every page, report and file
// shows a typed figure with.
int decimalsHeld(double value, int atLeast);
// A typed figure in a report: decimal comma, every digit of its integer part and its decimals
// as `decimalsHeld` gives them, "-" for a value that is no number.
std::string reportHeld(double value, int atLeast);
// The value a field keeps when it shows `decimals` decimals: the number its fixed text
// reads back as (12.34 at 1 decimal: 12.3), so the model holds what a page shows.
double roundToDecimals(double value, int decimals);

// Nearest integer, halves away from zero, for every double: beyond the range of
// long long it saturates and NaN gives 0 (a plain cast would be undefined).
long long roundSaturated(double value);
// Truncation toward zero to int, saturated the same way (NaN gives 0).
int truncateToInt(double value);

// The one reader of numbers, for every entry, file and table. The whole text is
// the number, blanks around it aside: a sign, digits, one decimal separator, an
// exponent ("1,5e3"). `separator` is the text's decimal separator:
// - ',': a decimal comma, or a decimal point in a text without a comma; before a
//   comma, points mark thousands, only between groups of three digits ("1.234,5"
//   is 1234.5; "1.2,5" and "0.5,2" are no numbers);
// - '.': a decimal point; a comma makes the text no number.
// Words ("nan", "inf"), characters after the number ("12a") and an empty text are
// no numbers.
//
// `points` says what a point means in a text without a comma, under ',':
// - Decimal: always the decimal point, as in the texts a program writes ("1.250" is
//   1.25, "1.234.567" no number);
// - Typed: as a person types on a page that shows decimal commas, where "1.200" may be
//   twelve hundred written the Spanish way: groups of exactly three digits after points,
//   the first group not starting with 0 and no exponent ("1.200", "12.345.678") are
//   Ambiguous and refused; "12.5", "0.125", "1.2", "1234.567" and "1.5e3" are decimals.
enum class Points : unsigned char { Decimal, Typed };
enum class NumberProblem : unsigned char {
  None,
  Empty,       // nothing but blanks
  NotANumber,  // anything but a number written as above
  TooLarge,    // beyond the range of the value read (value: an infinity of the text's sign)
  TooSmall,    // not zero, yet held as zero by the value read (value: a zero)
  Ambiguous,   // under Points::Typed, thousands or a decimal ("1.200"): no number is taken
};
struct NumberText {
  NumberProblem problem = NumberProblem::Empty;
  double value = 0.0;
  bool exponent = false;  // written with an exponent
  bool decimals = false;  // written with a decimal separator
  bool fraction = false;  // a digit other than 0 after it
  // A whole number as written: no exponent, no fraction (however near the value held
  // lies to a whole one: "12.345.678,9" in a float), and a zero without decimals ("0",
  // "12", "2,00" are; "0,0", "1e5", "3,5" are not).
  bool whole() const;
};
NumberText readNumber(std::string_view text, char separator = ',', Points points = Points::Decimal);
// The same for a single-precision field: beyond the float's range ("1e39") is too
// large, and a value the float holds as zero ("1e-50") too small.
NumberText readFloat(std::string_view text, char separator = ',', Points points = Points::Decimal);
// What is wrong with `text` as `read` found it, in the user's words ("'12a' no es un
// número"), and for an ambiguous text how to write it: "'1.200' puede ser 1200 o 1,2
// (escriba 1200 o 1,2)", "'1.000.000' lleva puntos de millar (escriba 1000000)".
// Empty when it is a number.
std::string numberProblemText(const NumberText& read, std::string_view text);

// readNumber's value when the text is a number within the double's range.
std::optional<double> parseDouble(std::string_view text);
// Whole text must be an integer (surrounding blanks and a leading '+' allowed).
std::optional<long long> parseInt(std::string_view text);

}  // namespace platform
