// values_fuzz.cpp — libFuzzer target for the readers of typed dates and
// numbers: any text must read or be refused, never crash or hang; what
// reads is a value Access can hold, and a number written back in the shop's
// format reads as the same number (to its 15 significant digits).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "jet/dates.h"
#include "jet/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  using namespace mantora::jet;
  for (auto read : {parse_date, parse_date_literal}) {
    if (auto d = read(text)) {
      if (!std::isfinite(*d) || !in_date_range(*d)) std::abort();
      (void)date_text(*d);
      (void)date_text_ymd(*d);
    }
  }
  (void)date_text_ymd(text);
  for (auto read : {parse_number, parse_invariant_number}) {
    if (auto n = read(text)) {
      if (!std::isfinite(*n)) std::abort();
    }
  }
  // The shop's format keeps 15 significant digits, as Access shows them.
  if (auto n = parse_number(text)) {
    auto again = parse_number(number_text(*n));
    if (!again || std::fabs(*again - *n) > 1e-14 * std::fabs(*n)) std::abort();
  }
  return 0;
}
