// variant.cpp — the console's Variant.
#include "data/variant.h"

#include "jet/convert.h"
#include "jet/numbers.h"

namespace mantora::data {

std::string Variant::text() const {
  if (value_.is_nothing()) return "";
  return jet::to_text(value_);
}

// Null and Empty, and any value jet::to_number rejects with ConversionError, give `fallback`.
double Variant::number_or(double fallback) const {
  if (value_.is_nothing()) return fallback;
  try {
    return jet::to_number(value_);
  } catch (const jet::ConversionError&) {
    return fallback;
  }
}

}  // namespace mantora::data
