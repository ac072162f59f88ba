#pragma once
// Calendar dates as the program's files and entries write them: one reader and one
// writer for the title page, the visits, the imports and the registry file.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

// Reads, blanks around allowed:
//   ISO "2024-03-05";
//   day first "05/03/2024", "5/3/2024", "05-03-2024", "05.03.2024" (older files were
//   written with the saving computer's short date);
//   a two-digit year in a day-first form: 00-49 is 2000-2049, 50-99 is 1950-1999
//   ("05/03/75" is 1975, "05/03/24" 2024).
// nullopt for any other text and for a day the calendar does not have ("31/02/2024",
// "29/02/2023", "00/01/2024", "5/13/2024"), a year 0 or a three-digit year.
std::optional<Date> readDate(std::string_view text);

// A date typed into an entry: any form readDate takes, and the eight digits "ddmmaaaa"
// typed without their slashes. nullopt for any other text and for a year outside
// 1900..2100 (a slip of the keys, never a certificate's or a visit's year).
std::optional<Date> readTypedDate(std::string_view text);

// "2024-03-05".
std::string formatDateIso(const Date& d);
// "05/03/2024": the form the program stores and shows.
std::string formatDateShort(const Date& d);

// Days of a month of the Gregorian calendar; 0 for a month outside 1..12.
int daysInMonth(int year, int month);

}  // namespace platform
