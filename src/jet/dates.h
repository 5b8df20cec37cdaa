// dates.h — Access dates: days since 30 December 1899, time as the fraction.
//
// Dates run from 1 January 100 (day -657434) to 31 December 9999 (day
// 2958465). Before 30 December 1899 the day count is negative and the time
// of day is still counted forward from the day's own midnight, as Access
// stores it: the whole part is the day, the absolute fraction the time
// (-1.25 is 29/12/1899 06:00). Day 0 with a time is a time alone.
//
// Text forms follow the shop's regional settings (day first):
//   a date at midnight      -> "dd/mm/yyyy"
//   a time only (day 0)     -> "HH:MM:SS"
//   a date with a time      -> "dd/mm/yyyy HH:MM:SS"
// Readable texts: "yyyy/mm/dd", "yyyy-mm-dd", "dd/mm/yyyy", "dd/mm/yy",
// "dd-mm-yyyy", each optionally followed by a time "H:MM" or "H:MM:SS"
// (optionally with AM/PM); a time alone; surrounding blanks ignored.
// Two-digit years 00..29 mean 2000..2029, 30..99 mean 1930..1999.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mantora::jet {

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

/// Day count of a calendar date (no validation beyond what the caller did).
double date_serial(int year, int month, int day);
/// Like VB DateSerial: months and days out of range roll over (month 13 is
/// January of the next year, day 0 the last day of the previous month).
double date_serial_rolling(int year, int month, int day);
/// Fraction of a day for a time of day.
double time_serial(int hour, int minute, int second);
/// Calendar parts of an Access date (seconds rounded to the nearest second).
DateParts date_parts(double date);
/// True for a valid calendar date within Access's range (years 100..9999).
bool valid_date(int year, int month, int day);
/// True for a day count Access can hold: 1 January 100 00:00 (-657434, or
/// down to -657434.99999 with a time) to 31 December 9999 23:59:59.
bool in_date_range(double date);

/// Reads a date or time text as described above; nullopt when it is not one.
std::optional<double> parse_date(std::string_view text);
/// Reads the inside of a #...# literal: "yyyy/mm/dd", "yyyy-mm-dd" or the
/// US order "mm/dd/yyyy", optionally with a time; a first number over 12
/// reads day first ("13/03/2026" is 13 March); nullopt when invalid.
std::optional<double> parse_date_literal(std::string_view text);

/// The text form described above.
std::string date_text(double date);
/// "yyyy/mm/dd": the form statements put between # signs, followed by
/// " HH:MM:SS" when the date has a time so that no time is lost. Empty when
/// the text does not read as a date.
std::string date_text_ymd(double date);
std::string date_text_ymd(std::string_view text);

}  // namespace mantora::jet
