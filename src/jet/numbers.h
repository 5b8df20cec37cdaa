// numbers.h — Access numbers: text forms, reading numbers from text, rounding.
//
// The shop's number format (the point-of-sale installation runs with a
// Spanish regional format): "," is the decimal mark and "." groups
// thousands. The engine reads and writes numbers that way wherever Access
// converts between numbers and text on that installation (CStr, &, CDbl,
// IsNumeric, text stored into or compared with a column, the console's typed
// fields). The invariant forms ("." as the decimal mark, no grouping) are
// for machine-readable places: SQL literals, `mantora sql`, the queue's value
// encoding, Val and Str.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mantora::jet {

/// The shop's decimal mark and thousands separator.
inline constexpr char kDecimalMark = ',';
inline constexpr char kGroupMark = '.';

/// Shortest ordinary text of a double in the shop's format: ',' as the
/// decimal mark, at most 15 significant digits, never any grouping, as VB's
/// CStr prints it there: 10000, 1234,5, 0,75, -3, 1E+16, 1,5E-07.
std::string number_text(double d);
/// number_text written into a caller's buffer (no allocation, for per-row
/// callers); returns its length. The text is not NUL-terminated.
size_t number_text_into(double d, char (&out)[32]);
/// The same for a single-precision value: at most 7 significant digits.
std::string single_text(double d);

/// number_text and single_text with '.' as the decimal mark (Str, machine-
/// readable output): 1234.5, 0.75, 1.5E-07.
std::string invariant_number_text(double d);
std::string invariant_single_text(double d);

/// Reads a whole text as a number in the shop's format (IsNumeric's rule
/// there). Surrounding blanks are ignored; then an optional sign (blanks may
/// follow it), the digits, an optional exponent (E or D, optional sign,
/// digits). In the digits:
///   - one ',' is the decimal mark ("0,75", ",5" and "5," read too); more
///     than one is refused ("1,2,3");
///   - '.' before the decimal mark groups thousands, and grouping must be
///     well formed: a first group of 1 to 3 digits not starting with 0, then
///     groups of exactly 3 digits ("1.234.567", "1.234,5"; "1.2.3",
///     "12.34,5" and "1,234.5" are refused);
///   - a text whose only separator is a single '.' that cannot be a
///     thousands separator ("2500.5", "0.750", "1234.567", ".5") reads with
///     '.' as the decimal mark, while "150.000" is 150000.
/// Finite exponents are numbers ("1E3", "1,5E-2"); a value that overflows a
/// double ("1e309") is not, one too small for it reads as 0. "inf", "nan",
/// hexadecimal ("0x10", "&H10"), empty or blank text are not numbers.
std::optional<double> parse_number(std::string_view text);
/// Reads a whole text as a number with '.' as the decimal mark and no
/// grouping (Val's digits, machine input): the same rules otherwise.
std::optional<double> parse_invariant_number(std::string_view text);

/// Round half to even to `digits` decimals (CLng, CInt, Round).
double round_half_even(double d, int digits = 0);
/// Round half away from zero to `digits` decimals (Format).
double round_half_away(double d, int digits = 0);

}  // namespace mantora::jet
