// convert.h — conversions between Access values, with Jet's rules.
//
// Each conversion either gives a value or fails with a ConversionError whose
// message names the value ("'abc' is not a number"). Null handling is the
// caller's: these functions are not called with Null unless stated.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "jet/value.h"

namespace mantora::jet {

struct ConversionError : std::runtime_error {
  int number;  // Jet/VB error number (13 type mismatch, 6 overflow, 94 null)
  ConversionError(int n, const std::string& m) : std::runtime_error(m), number(n) {}
};

/// A value quoted for an error message: 'text' when it has at most
/// `max_chars` characters, else its first `max_chars` characters, an
/// ellipsis and its length ("'abc…' (100000 characters)"), so that a long
/// typed or stored value cannot swell a message. Every message that quotes
/// a value goes through it.
std::string quoted_for_message(std::string_view text, size_t max_chars = 60);

/// Text form of a value: numbers by number_text/single_text (the shop's
/// format: 0,75), dates by date_text, Boolean "True"/"False", String as is,
/// Null/Empty "". What CStr and & write.
std::string to_text(const Value& v);
/// to_text with numbers in the invariant form (0.75): machine-readable
/// output such as `mantora sql` and the queue's value encoding.
std::string to_invariant_text(const Value& v);
/// A number from a numeric value, a Boolean (-1/0), a Date (day count) or a
/// numeric text in the shop's format (parse_number); throws
/// ConversionError(13) otherwise.
double to_number(const Value& v);
/// A date from a Date, a number (day count) or a date text; throws
/// ConversionError(13) otherwise.
double to_date(const Value& v);
/// Truth of a value: non-zero number, "True"/"False" text, numeric text.
bool to_bool(const Value& v);
/// CLng / CInt: round half to even, range check (ConversionError(6)).
int64_t to_long(const Value& v);
int64_t to_int(const Value& v);

/// VB/Jet Format(value, pattern). Numeric patterns: '0', '#', '.', ',' as
/// thousands grouping, literal text, "Fixed", "Standard", "General Number",
/// "Percent"; '#' alone prints nothing for a zero part. As in Access, the
/// pattern's '.' and ',' are placeholders that print the shop's marks:
/// Format(1234.5, "#,##0.00") is "1.234,50". Without a pattern a number
/// prints as to_text does (0,75). Date patterns:
/// d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss AM/PM, ':' '/' '-'
/// and blanks as they are; "m"/"mm" right after an hour or right before a
/// second means minutes. Named date forms "Short Date", "Long Time",
/// "Short Time". A text value that reads as a number or date is formatted as
/// such, any other text is returned as is. Rounding is half away from zero.
std::string format(const Value& v, std::string_view pattern);

}  // namespace mantora::jet
