// whole_number.h — the one reader of whole numbers from text: a typed field
// (invoice numbers, document numbers) or a value read back from the database
// (flags, numbering).
#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "jet/numbers.h"

namespace mantora::data {

/// The whole number `text` holds as a T: read as a number (jet::parse_number),
/// rounded half to even as CInt and CLng round; nullopt when the text is no
/// number or T cannot hold the rounded value.
template <class T>
std::optional<T> whole_number(std::string_view text) {
  static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
  std::optional<double> n = jet::parse_number(text);
  if (!n) return std::nullopt;
  double r = jet::round_half_even(*n, 0);
  // A signed type holds [min, -min): both bounds are exact doubles, also
  // for 64 bits, where max itself is not.
  const double low = static_cast<double>(std::numeric_limits<T>::min());
  if (!(r >= low && r < -low)) return std::nullopt;  // NaN fails too
  return static_cast<T>(r);
}

}  // namespace mantora::data
