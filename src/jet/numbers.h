// numbers.h — Access numbers: text forms, reading numbers from text, rounding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mantora::jet {

/// Shortest ordinary text of a double with '.' as decimal separator and at
/// most 15 significant digits, as VB's Str/CStr print it without the
/// leading blank: 10000, 1234.5, 0.75, -3, 1E+16, 1.5E-07.
std::string number_text(double d);
/// number_text written into a caller's buffer (no allocation, for per-row
/// callers); returns its length. The text is not NUL-terminated.
size_t number_text_into(double d, char (&out)[32]);
/// The same for a single-precision value: at most 7 significant digits.
std::string single_text(double d);

/// Reads a whole text as a number (IsNumeric's rule): optional blanks,
/// optional sign, digits with optional ',' thousands separators and one '.',
/// optional exponent (E or D), optional blanks. Empty text is not a number.
std::optional<double> parse_number(std::string_view text);

/// Round half to even to `digits` decimals (CLng, CInt, Round).
double round_half_even(double d, int digits = 0);
/// Round half away from zero to `digits` decimals (Format).
double round_half_away(double d, int digits = 0);

}  // namespace mantora::jet
